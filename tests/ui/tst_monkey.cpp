// A seeded random player: clicks, keys and menu commands sent to the real
// main window, modal windows and message boxes answered at random, and after
// every event the invariants a player relies on are checked.
//
//   TARNO_MONKEY_EVENTS  number of events (default 30000)
//   TARNO_MONKEY_SEED    seed (default: a fresh one, printed)
// A failure names the seed and the event number; rerun with that seed to
// replay it.

#include "GameDriver.h"
#include "TestSupport.h"

#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Controls.h"
#include "game/ShownBoard.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

using namespace TestSupport;

// Drives a frmMain window through a set number of random events and compares its controls with the
// game state after them. randomPlay installs the random source, the message box handler and the
// modal handler, then loops: draw an event, send it, call CheckInvariants, which asks StateOf
// whether the controls fit one known turn state. AnswerModal runs nested inside an event whenever
// that event opens a modal window. Event choices, answers and the program's own random numbers all
// draw from the one rng, so an added, dropped or reordered draw changes the rest of the run for a
// given seed.
class tst_monkey : public QObject
{
    Q_OBJECT
private slots:
    void randomPlay();

private:
    std::mt19937 rng;
    int modalsShown = 0;
    int gamesEnded = 0;
    // Gives 0 to n - 1. n must be at least 1, as the distribution needs its lower bound not above
    // its upper one; callers with a list check that it is not empty first.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    QString CheckInvariants(const frmMain &w) const;
    void AnswerModal(QDialog *dialog);

};

// Names the one turn state that the controls and the turn model agree on. An empty string means
// that they match none, which CheckInvariants reports as a failure; the names themselves are not
// compared there.
static QString StateOf(const frmMain &w)
{
    const bool prompt = Shown(Label(w, "lblPleaseRoll"));
    const bool marks = Shown(Label(w, "lblKeep", 0));
    const bool choosing = Shown(Label(w, "lblSelectCategory"));
    const bool enabled = RollButton(w)->isEnabled();
    const QString caption = RollButton(w)->text();
    bool allRollRowCentre = true;
    bool anyDown = false;
    for (int i = 0; i < 5; ++i) {
        if (DieTop(w, i) != 960 || DieLeft(w, i) != 1800)
            allRollRowCentre = false;
        // Top 960 is the row of dice still to be rolled, 120 the row of those kept. One die at 960
        // is enough for the button to have to say "Roll"; with all five at 120 it must say
        // "Accept".
        if (DieTop(w, i) == 960)
            anyDown = true;
    }
    // While dice roll only the disabled button is required. The labels are not looked at, and the
    // checks below do not apply until the phase is back at 0.
    if (TurnOf(w).RollPhase() > 0)
        return !enabled ? QStringLiteral("rolling") : QString();
    if (prompt && !marks && !choosing && enabled && caption == QLatin1String("Roll") && TurnOf(w).RollCount() == 0
        && allRollRowCentre)
        return QStringLiteral("waiting for the first roll");
    if (!prompt && marks && !choosing && enabled && (TurnOf(w).RollCount() == 1 || TurnOf(w).RollCount() == 2)
        && caption == (anyDown ? QLatin1String("Roll") : QLatin1String("Accept")))
        return QStringLiteral("choosing dice");
    if (!prompt && !marks && choosing && !enabled && !DiceArea(w)->isEnabled() && TurnOf(w).RollCount() == 3)
        return QStringLiteral("choosing a category");
    if (!prompt && !marks && !choosing && !enabled)
        return QStringLiteral("game over");
    return QString();
}

// Returns the first broken rule as text for the failure message, or an empty string when all hold.
// It only reads the window, so it can run between any two events without changing the replay.
QString tst_monkey::CheckInvariants(const frmMain &w) const
{
    if (!w.isVisible())
        return QStringLiteral("the main window is hidden");
    for (int i = 0; i < 5; ++i) {
        const int top = DieTop(w, i);
        if (top != 120 && top != 960)
            return QStringLiteral("die %1 has top %2").arg(i).arg(top);
    }
    const bool choosing = Shown(Label(w, "lblSelectCategory"));
    for (int k = 1; k <= 13; ++k) {
        const CaptionLabel *cell = Cell(w, k);
        // Categories 1 to 6 and 7 to 13 each count their rows from 1. Category 9 is in row 3, so
        // it rests at 270 + 240 * 2 = 750 when flat and stands at 720 when raised.
        const int row = k <= 6 ? k : k - 6;
        const int rest = 270 + 240 * (row - 1);
        const int top = Twips::Top(cell);
        if (cell->BorderStyle() == 0 && top != rest)
            return QStringLiteral("flat cell %1 at %2, not %3").arg(k).arg(top).arg(rest);
        if (cell->BorderStyle() == 1 && top != rest - 30)
            return QStringLiteral("raised cell %1 at %2, not %3").arg(k).arg(top).arg(rest - 30);
        if (cell->BorderStyle() == 1 && !choosing)
            return QStringLiteral("cell %1 raised while no category is chosen").arg(k);
    }
    for (int p = 1; p <= TurnOf(w).GameState().Seats(); ++p) {
        for (int k = 1; k <= 13; ++k) {
            // -1 marks a category not filled yet; any other value must be one that five dice can
            // give. Category 4 takes 0, 4, 8 and so on up to 20. Categories 7 and 8 take 0 or a
            // sum from 5 to 30, while 13 has no 0, since five dice add up to at least 5.
            const int s = TurnOf(w).GameState().Score(p, k);
            bool ok = s == -1;
            if (!ok) {
                switch (k) {
                case 9: ok = s == 0 || s == 25; break;
                case 10: ok = s == 0 || s == 30; break;
                case 11: ok = s == 0 || s == 35; break;
                case 12: ok = s == 0 || s == 50; break;
                case 13: ok = s >= 5 && s <= 30; break;
                case 7: case 8: ok = s == 0 || (s >= 5 && s <= 30); break;
                default: ok = s >= 0 && s <= 5 * k && s % k == 0; break;
                }
            }
            if (!ok)
                return QStringLiteral("player %1 holds %2 in category %3").arg(p).arg(s).arg(k);
        }
        // The bonus is 35 or nothing, plus any number of hundreds: 0, 35, 100, 135 and 235 pass,
        // 70 does not.
        const int bonus = TurnOf(w).GameState().Score(p, 14);
        if (bonus < 0 || (bonus % 100 != 0 && bonus % 100 != 35))
            return QStringLiteral("player %1 has bonus %2").arg(p).arg(bonus);
    }
    if (StateOf(w).isEmpty())
        return QStringLiteral("the window matches no turn state (phase %1, rolls %2, caption %3)")
            .arg(TurnOf(w).RollPhase()).arg(TurnOf(w).RollCount()).arg(RollButton(w)->text());
    // The board shown is the current seat's, or for a moment after a seat's
    // entry that seat's, with the entry marked and nothing raised (the
    // monkey never asks to look at another board).
    const Game &game = TurnOf(w).GameState();
    const qint16 shown = TestSupport::BoardOf(w).Seat();
    if (shown != game.CurrentSeat()) {
        if (!TestSupport::BoardOf(w).Timer()->isActive())
            return QStringLiteral("seat %1's board shown in seat %2's turn").arg(shown).arg(game.CurrentSeat());
        const qint16 marked = TestSupport::BoardOf(w).Marked();
        if (marked < 1 || game.Score(shown, marked) < 0)
            return QStringLiteral("seat %1's board shown without its entry").arg(shown);
        for (int k = 1; k <= 13; ++k) {
            if (Cell(w, k)->BorderStyle() != 0)
                return QStringLiteral("cell %1 raised on seat %2's board").arg(k).arg(shown);
        }
    }
    // Compared with the seat whose board is shown, not the current seat, so the check also holds
    // while the board of the last entry lingers.
    if (Label(w, "lblTotal")->Caption() != QString::number(game.Total(shown)))
        return QStringLiteral("total shown %1, total %2").arg(Label(w, "lblTotal")->Caption()).arg(game.Total(shown));
    return QString();
}

void tst_monkey::AnswerModal(QDialog *dialog)
{
    // The players dialog: now and then change a seat first.
    const auto combos = dialog->findChildren<QComboBox *>();
    // Zero to two tries. A hidden, empty or editable box uses up its try without a change.
    for (int n = Pick(3); n > 0 && !combos.isEmpty(); --n) {
        QComboBox *combo = combos.at(Pick(int(combos.size())));
        if (!combo->isHidden() && combo->count() > 0 && !combo->isEditable())
            combo->setCurrentIndex(Pick(combo->count()));
    }
    if (Chance(0.15))
        return; // left open: closed as by its close box
    // Collected after the seat changes above, so that only buttons enabled at this moment can be
    // drawn.
    QList<QPushButton *> buttons;
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (!b->isHidden() && b->isEnabled())
            buttons.append(b);
    }
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons.at(Pick(int(buttons.size()))), Qt::LeftButton);
}

void tst_monkey::randomPlay()
{
    const int events = qEnvironmentVariableIsSet("TARNO_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("TARNO_MONKEY_EVENTS") : 30000;
    const quint32 seed = qEnvironmentVariableIsSet("TARNO_MONKEY_SEED")
                             ? quint32(qEnvironmentVariable("TARNO_MONKEY_SEED").toULong())
                             : std::random_device{}();
    // Printed before the window is built, so the seed is known even if the run crashes and never
    // reaches the failure message.
    qInfo("monkey: seed %u, %d events", seed, events);
    rng.seed(seed);

    TempDataFile data;
    QVERIFY(data.CreateFresh());
    RecordedEnd end;
    Seams::SetRandomSource([this] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); });
    Seams::SetMessageBoxHandler([this](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
        if (buttons.testFlag(QMessageBox::Yes))
            return Chance(0.6) ? QMessageBox::Yes : QMessageBox::No;
        return QMessageBox::Ok;
    });
    Seams::SetModalHandler([this](QDialog *dialog, QWidget *) {
        ++modalsShown;
        if (QLatin1String(dialog->metaObject()->className()) == QLatin1String("frmNewGame"))
            ++gamesEnded;
        // exec() would clear the result before showing the dialog, but show() does not. Without
        // this, a result kept from earlier could be returned for a dialog closed with no button
        // pressed.
        dialog->setResult(0);
        dialog->show();
        AnswerModal(dialog);
        // Covers both a dialog left open on purpose and a click on a button that does not close
        // it.
        if (dialog->isVisible())
            dialog->close();
        return dialog->result();
    });

    // Computer seats the players dialog may set up play at once, and the
    // Casual player needs no solve.
    const auto start = [] {
        // The pace and strength belong to this window's computer player, so they are set again for
        // every window started, and before it is shown.
        auto window = std::make_unique<frmMain>();
        ComputerOf(*window).SetPaceScale(0);
        ComputerOf(*window).SetStrength(ComputerPlayer::Strength::Casual);
        window->show();
        return window;
    };
    auto w = start();
    int restarts = 0;
    // Checked after the loop: a run of 5000 events or more must pass events / 500 turns, so the
    // default 30000 events need more than 60.
    int turns = 0;
    qint16 lastRollCount = 0;
    qint16 lastPlayer = 1;
    QString what;
    // Each run ends the program once, through its shut-down.
    int ended = 0;
    for (int n = 1; n <= events; ++n) {
        // The assignment builds the new window first and deletes the ended one afterwards, so both
        // exist for a moment.
        if (end.count > ended) {
            ended = end.count;
            // "No" ended the program: start it again, as a player would.
            w = start();
            ++restarts;
        }
        // Out of 100 events about 35 are ticks, 15 dice clicks, 12 category clicks, 8 roll button
        // clicks, 27 keys and 3 menu commands. They are sent whatever the turn state, so input
        // that does not fit the moment is tried too.
        const int kind = Pick(100);
        if (kind < 35) {
            what = QStringLiteral("tick");
            // Called directly instead of waiting for the timer, so a roll moves on without real
            // time passing.
            TurnOf(*w).tmrRoll_Timer();
            // A computer seat's moves wait for the event loop.
            if (ComputerOf(*w).ComputerTurn())
                QCoreApplication::processEvents();
        } else if (kind < 50) {
            const int i = Pick(5);
            // Left stands twice, so half the clicks are left ones and a quarter each middle and
            // right.
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton, Qt::RightButton};
            const Qt::MouseButton b = buttons[Pick(4)];
            what = QStringLiteral("die %1 button %2").arg(i).arg(int(b));
            QTest::mouseClick(Chance(0.5) ? static_cast<QWidget *>(Die(*w, i))
                                          : static_cast<QWidget *>(Label(*w, "lblDie", i)), b);
        } else if (kind < 62) {
            const int k = Pick(13) + 1;
            what = QStringLiteral("category %1").arg(k);
            QTest::mouseClick(Cell(*w, k), Qt::LeftButton);
        } else if (kind < 70) {
            what = QStringLiteral("roll button");
            QTest::mouseClick(RollButton(*w), Qt::LeftButton);
        } else if (kind < 97) {
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return,
                                    Qt::Key_Enter, Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_A, Qt::Key_Escape};
            // The bound must equal the length of keys. Return and Down stand in it twice and so
            // come up twice as often as the others.
            const Qt::Key key = keys[Pick(11)];
            what = QStringLiteral("key %1").arg(int(key));
            QTest::keyClick(w->centralWidget(), key, Chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            // New games are rare so that games also reach their end.
            QAction *const commands[] = {Action(*w, "mnuNewPlayers"), Action(*w, "mnuRememberPlayers"), Action(*w, "mnuUseKeyboard"),
                                         Action(*w, "mnuUseKeyboard"), Action(*w, "mnuUseKeyboard"), Action(*w, "mnuScoringPreview"),
                                         Action(*w, "mnuScoringPreview"), Action(*w, "mnuAnimation"), Action(*w, "mnuAnimation"),
                                         Action(*w, "mnuScoringSummary"), Action(*w, "mnuHighScores"), Action(*w, "mnuAbout"), Action(*w, "mnuInstructions")};
            // A new game comes up in 3% of the 3% of menu events, about 27 times in 30000 events.
            // The 13 must equal the length of commands, where repeated entries are drawn more
            // often.
            QAction *a = Chance(0.03) ? Action(*w, "mnuNewGame") : commands[Pick(13)];
            what = QStringLiteral("menu %1").arg(a->objectName());
            if (a->isEnabled())
                a->trigger();
        }
        // The event ended the program, so the old window is not checked; the next pass replaces
        // it.
        if (end.count > ended)
            continue;
        if (TurnOf(*w).RollCount() != lastRollCount || TurnOf(*w).CurrentPlayer() != lastPlayer) {
            // A lone player never changes seat, so a falling roll count, such as 3 to 0, also
            // marks a new turn. A restart or new game can count as well, hence "about" in the
            // report.
            if (TurnOf(*w).CurrentPlayer() != lastPlayer || TurnOf(*w).RollCount() < lastRollCount)
                ++turns;
            lastRollCount = TurnOf(*w).RollCount();
            lastPlayer = TurnOf(*w).CurrentPlayer();
        }
        const QString broken = CheckInvariants(*w);
        // The two texts go in through one arg() call, so a percent sign in either is not taken for
        // a place marker.
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(n).arg(what, broken)));
    }
    qInfo("monkey: %d events, about %d turns, %d games to the end, %d restarts, %d windows shown", events, turns,
          gamesEnded, restarts, modalsShown);
    // A driver that never gets past the first roll proves nothing.
    QVERIFY(events < 5000 || turns > events / 500);
    Seams::SetRandomSource({});
    Seams::SetMessageBoxHandler({});
    Seams::SetModalHandler({});
}

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
