// What the board shows of where the game stands: the round, the roll and
// the Left section's progress toward its bonus, beside the scoreboard.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Language.h"
#include "game/ShownBoard.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace TestSupport;

class tst_board : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void standingCaptions_data();
    void standingCaptions();
    void captionsFitAndKeepClearOfTheRows();
    void computerEntryStaysInView();
    void entryStaysInViewUntilTheNextAction_data();
    void entryStaysInViewUntilTheNextAction();
    void anySeatsBoardCanBeLookedAt_data();
    void anySeatsBoardCanBeLookedAt();

private:
    std::unique_ptr<frmMain> w;
    QString Caption(const char *name) const
    {
        auto *label = w->findChild<CaptionLabel *>(QLatin1String(name));
        return label ? label->Caption() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // Runs the steps of a row: "roll 1 2 3 4 5" (the faces of the dice in the
    // roll row), "accept", "keep 0 1" (dice moved to the keep row... or back),
    // "enter k", "moment" (the entry shown has had its time), "sheet seat k=score ..." (written behind the game's back,
    // then the board redrawn).
    void Run(const QStringList &steps);
};

void tst_board::init()
{
    MakeDoubles();
    w.reset(new frmMain);
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    TurnOf(*w).SetSeats({QStringLiteral("Ann"), QStringLiteral("Bob")});
    Action(*w, "mnuNewGame")->trigger();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void tst_board::cleanup()
{
    w.reset();
    Language::Install(QString());
    DropDoubles();
}

void tst_board::Run(const QStringList &steps)
{
    for (const QString &step : steps) {
        QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.takeFirst();
        if (verb == QLatin1String("roll")) {
            for (const QString &f : words)
                dice->Push(f.toInt());
            ClickRoll(*w);
            FinishRoll(*w);
        } else if (verb == QLatin1String("accept")) {
            messages->Answer(QMessageBox::Yes);
            ClickRoll(*w);
        } else if (verb == QLatin1String("toggle")) {
            for (const QString &i : words)
                ClickDie(*w, i.toInt());
        } else if (verb == QLatin1String("enter")) {
            ClickCategory(*w, words.at(0).toInt());
        } else if (verb == QLatin1String("moment")) {
            // The entry shown runs its time out at once.
            QTimer *shown = w->findChild<QTimer *>(QStringLiteral("tmrEntryShown"));
            QVERIFY(shown->isActive());
            QSignalSpy expired(shown, &QTimer::timeout);
            shown->start(0);
            QVERIFY(expired.wait(5000));
        } else if (verb == QLatin1String("sheet")) {
            const int seat = words.takeFirst().toInt();
            for (const QString &entry : words) {
                const QStringList kv = entry.split(QLatin1Char('='));
                TurnOf(*w).EditGame().SetScore(seat, kv.at(0).toInt(), qint16(kv.at(1).toInt()));
            }
            TurnOf(*w).RefreshScoreboard();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

void tst_board::standingCaptions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("round");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("left");

    QTest::newRow("first turn, before the first roll") << QStringList{} << "Round 1 of 13" << "" << "Left 0 of 63";
    QTest::newRow("after the first roll") << QStringList{"roll 1 2 3 4 6"} << "Round 1 of 13" << "Roll 1 of 3"
                                          << "Left 0 of 63";
    QTest::newRow("after the second roll")
        << QStringList{"roll 1 2 3 4 6", "toggle 0", "roll 5"} << "Round 1 of 13" << "Roll 2 of 3" << "Left 0 of 63";
    QTest::newRow("after the third roll, choosing")
        << QStringList{"roll 1 2 3 4 6", "toggle 0", "roll 5", "toggle 1", "roll 5"} << "Round 1 of 13"
        << "Roll 3 of 3" << "Left 0 of 63";
    // An accepted roll is no roll of its own.
    QTest::newRow("first roll accepted") << QStringList{"roll 5 5 5 2 1", "accept"} << "Round 1 of 13" << "Roll 1 of 3"
                                         << "Left 0 of 63";
    QTest::newRow("second roll accepted")
        << QStringList{"roll 5 5 5 2 1", "toggle 3 4", "roll 5 4", "accept"} << "Round 1 of 13" << "Roll 2 of 3"
        << "Left 0 of 63";
    QTest::newRow("the next seat's turn, same round")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5", "moment"} << "Round 1 of 13" << "" << "Left 0 of 63";
    // Meanwhile the entering seat's board, its progress with it, is in view.
    QTest::newRow("the entry in view, its seat's progress")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5"} << "Round 1 of 13" << "" << "Left 15 of 63";
    QTest::newRow("the next round, the first seat's own progress")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5", "roll 6 6 2 2 1", "accept", "enter 6", "moment"}
        << "Round 2 of 13" << "" << "Left 15 of 63";
    QTest::newRow("the second seat's own progress, its roll")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5", "roll 6 6 2 2 1"} << "Round 1 of 13" << "Roll 1 of 3"
        << "Left 0 of 63";
    QTest::newRow("just short of the bonus")
        << QStringList{"sheet 1 1=3 2=6 3=9 4=12 5=15 6=17"} << "Round 7 of 13" << "" << "Left 62 of 63";
    QTest::newRow("the bonus reached, more than needed")
        << QStringList{"sheet 1 1=4 2=8 3=12 4=16 5=25 14=35"} << "Round 6 of 13" << "" << "Left 63 of 63";
    QTest::newRow("the last round")
        << QStringList{"sheet 1 1=1 2=2 3=3 4=4 5=5 6=6 7=10 8=0 9=25 10=30 11=0 12=0"} << "Round 13 of 13" << ""
        << "Left 21 of 63";
}

void tst_board::standingCaptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, round);
    QFETCH(QString, roll);
    QFETCH(QString, left);
    Run(steps);
    QCOMPARE(Caption("lblRound"), round);
    QCOMPARE(Caption("lblRollCount"), roll);
    QCOMPARE(Caption("lblLeftProgress"), left);
}

// The widest captions fit their labels, which stand in rows of the
// scoreboard that no category or total uses.
void tst_board::captionsFitAndKeepClearOfTheRows()
{
    Run({"sheet 1 1=4 2=8 3=12 4=16 5=20 6=24 7=10 8=0 9=25 10=30 11=0 12=0"});
    Run({"roll 1 2 3 4 6", "toggle 0", "roll 5", "toggle 1", "roll 5"});
    QCOMPARE(Caption("lblRound"), QStringLiteral("Round 13 of 13"));
    for (const char *name : {"lblRound", "lblRollCount", "lblLeftProgress"}) {
        auto *label = w->findChild<CaptionLabel *>(QLatin1String(name));
        QVERIFY2(label->CaptionFits(), name);
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        for (auto *other : label->parentWidget()->findChildren<CaptionLabel *>()) {
            if (other != label && !other->isHidden())
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(QLatin1String(name) + QLatin1String(" meets ") + other->objectName()));
        }
    }
}

namespace {

// Timer events that reach the window or anything it holds.
class TimerEventCount : public QObject
{
public:
    explicit TimerEventCount(QObject *window) : m_window(window) { qApp->installEventFilter(this); }
    ~TimerEventCount() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            for (QObject *o = watched; o; o = o->parent()) {
                if (o == m_window) {
                    ++count;
                    break;
                }
            }
        }
        return false;
    }

private:
    QObject *m_window;
};


bool Marked(frmMain &w, int k)
{
    const CaptionLabel *cell = Cell(w, k);
    // On the dice tray's felt, flat on its row.
    return cell->Opaque() && cell->BorderStyle() == 0 && cell->BackRgb() == QColor(34, 94, 58);
}

} // namespace

// A computer's entry, as a person's, stays in view on its board, marked, while the next
// seat's turn begins: until that seat's first move, or for a moment
// (counted on the board's own timer) when it makes none; then nothing is
// left running.
void tst_board::computerEntryStaysInView()
{
    w.reset(new frmMain);
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    Action(*w, "mnuCasual")->trigger();
    TurnOf(*w).SetSeats({QStringLiteral("Ann"), modCommon::ComputerName(), modCommon::ComputerName()});
    Action(*w, "mnuNewGame")->trigger();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTimer *shown = w->findChild<QTimer *>(QStringLiteral("tmrEntryShown"));
    QVERIFY(shown);
    QSignalSpy expired(shown, &QTimer::timeout);

    // What the board shows as each turn begins, just after the entry before it.
    struct Seen { qint16 seat; QString caption; QString total; int marked; bool raised; bool timer; };
    QList<Seen> seen;
    connect(&TurnOf(*w), &TurnModel::turnStarted, this, [&] {
        Seen s{TurnOf(*w).EditGame().CurrentSeat(), Scoreboard(*w)->Caption(), Label(*w, "lblTotal")->Caption(), 0, false, shown->isActive()};
        for (int k = 1; k <= 13; ++k) {
            s.marked = Marked(*w, k) ? k : s.marked;
            s.raised = s.raised || Cell(*w, k)->BorderStyle() != 0;
        }
        seen.append(s);
    });

    // Ann's own entry stays in view as the computer's turn begins.
    ComputerOf(*w).SetPaceScale(0);
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 1, 2}, 4);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, QStringLiteral("Ann's Scoreboard"));
    QCOMPARE(seen[0].marked, 4);
    QVERIFY(seen[0].timer);

    // Computer 2's entry stays in view when Computer 3's turn begins.
    QVERIFY(QTest::qWaitFor([&] { return seen.size() == 2; }, 30000));
    // Computer 3 waits a fifth of its pace: it moves before the moment is over.
    ComputerOf(*w).SetPaceScale(0.2);
    QCOMPARE(seen[1].seat, qint16(3));
    QCOMPARE(seen[1].caption, QStringLiteral("Computer 2's Scoreboard"));
    QCOMPARE(seen[1].total, QString::number(TurnOf(*w).EditGame().Total(2)));
    QVERIFY(seen[1].marked >= 1);
    QVERIFY(TurnOf(*w).EditGame().Score(2, seen[1].marked) >= 0);
    QVERIFY(!seen[1].raised);
    QVERIFY(seen[1].timer);
    QCOMPARE(shown->interval(), 1500);
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Computer 3's turn. Please roll."));

    // Its first move brings its own board.
    QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).RollsMade() > 0 || TurnOf(*w).RollPhase() != 0; }, 30000));
    QVERIFY(TestSupport::BoardOf(*w).Current());
    QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Computer 3's Scoreboard"));
    QVERIFY(!shown->isActive());
    QCOMPARE(expired.count(), 0);

    // Computer 3's entry: Ann makes no move, and the moment ends by itself.
    ComputerOf(*w).SetPaceScale(0);
    QVERIFY(QTest::qWaitFor([&] { return seen.size() == 3; }, 30000));
    QCOMPARE(seen[2].seat, qint16(1));
    QCOMPARE(seen[2].caption, QStringLiteral("Computer 3's Scoreboard"));
    QVERIFY(seen[2].marked >= 1);
    QVERIFY(QTest::qWaitFor([&] { return expired.count() > 0; }, 30000));
    QCOMPARE(expired.count(), 1);
    QVERIFY(TestSupport::BoardOf(*w).Current());
    QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Ann's Scoreboard"));
    for (int k = 1; k <= 13; ++k)
        QVERIFY(!Marked(*w, k));

    // At rest: no timer of the window runs, none wakes it.
    QVERIFY(!shown->isActive());
    QVERIFY(!TurnOf(*w).Timer()->isActive());
    QVERIFY(!w->findChild<QTimer *>(QStringLiteral("tmrComputer"))->isActive());
    TimerEventCount wakeUps(w.get());
    QTest::qWait(200);
    QCOMPARE(wakeUps.count, 0);
}

void tst_board::entryStaysInViewUntilTheNextAction_data()
{
    QTest::addColumn<QStringList>("seats");   // "C": a computer seat
    QTest::addColumn<QString>("ending");      // what ends the moment
    QTest::addColumn<QString>("heldCaption"); // the board in view meanwhile
    QTest::addColumn<QString>("heldCell");    // the entry on it
    QTest::addColumn<QString>("prompt");      // already the next turn's
    QTest::addColumn<QString>("nextCaption"); // the board after the moment
    QTest::addColumn<QString>("language");    // shown in; English where empty

    const QStringList people{"Ann", "Bob"};
    const QStringList computerFirst{"C", "Bob"};
    const QStringList alone{"Ann"};
    for (const char *ending : {"timeout", "roll click", "Enter", "die click"}) {
        QTest::addRow("a person's entry, %s", ending)
            << people << ending << "Ann's Scoreboard" << "15 " << "Bob's turn. Please roll." << "Bob's Scoreboard" << "";
        QTest::addRow("a computer's entry, %s", ending)
            << computerFirst << ending << "Computer 1's Scoreboard" << "" << "Bob's turn. Please roll."
            << "Bob's Scoreboard" << "";
    }
    // Alone, the board in view is the player's own, its entry marked.
    QTest::newRow("one player, timeout") << alone << "timeout" << "Ann's Scoreboard" << "15 "
                                         << "Ann's turn. Please roll." << "Ann's Scoreboard" << "";
    QTest::newRow("one player, roll click") << alone << "roll click" << "Ann's Scoreboard" << "15 "
                                            << "Ann's turn. Please roll." << "Ann's Scoreboard" << "";
    // Another seat's board is named in the language shown, the computer's too.
    QTest::newRow("a computer's entry, in German")
        << computerFirst << "timeout" << "Spielzettel von Computer 1" << "" << "Bob ist dran. Bitte würfeln."
        << "Spielzettel von Bob" << "de";
    QTest::newRow("a computer's entry, in French")
        << computerFirst << "roll click" << "Feuille de score : Ordinateur 1" << "" << "À Bob de jouer. Lancez les dés."
        << "Feuille de score : Bob" << "fr";
    QTest::newRow("a person's entry, in Spanish")
        << people << "Enter" << "Hoja de Ann" << "15 " << "Turno de Bob. Tire los dados." << "Hoja de Bob" << "es";
}

// After any seat's entry its board stays in view, the entry marked, while
// the next turn has begun (prompt and all): until that seat's first action
// or for a moment (the board's own timer), whichever comes first.
void tst_board::entryStaysInViewUntilTheNextAction()
{
    QFETCH(QStringList, seats);
    QFETCH(QString, ending);
    QFETCH(QString, heldCaption);
    QFETCH(QString, heldCell);
    QFETCH(QString, prompt);
    QFETCH(QString, nextCaption);
    QFETCH(QString, language);
    QVERIFY(Language::Install(language));
    w.reset(new frmMain);
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    Action(*w, "mnuCasual")->trigger();
    ComputerOf(*w).SetPaceScale(0);
    QStringList names;
    for (const QString &seat : seats)
        names << (seat == QLatin1String("C") ? modCommon::ComputerName() : seat);
    TurnOf(*w).SetSeats(names);
    Action(*w, "mnuNewGame")->trigger();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTimer *shown = w->findChild<QTimer *>(QStringLiteral("tmrEntryShown"));
    QVERIFY(shown);
    QSignalSpy expired(shown, &QTimer::timeout);

    int entered = 5;
    if (seats.first() == QLatin1String("C")) {
        QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).CurrentPlayer() == 2; }, 30000));
        entered = 0;
        for (int k = 1; k <= 13; ++k)
            entered = TurnOf(*w).EditGame().Score(1, k) >= 0 ? k : entered;
        QVERIFY(entered > 0);
        heldCell = QString::number(TurnOf(*w).EditGame().Score(1, entered)) + QLatin1Char(' ');
    } else {
        Run({"roll 5 5 5 2 1", "accept", "enter 5"});
    }

    // Held: the entering seat's board, the entry on the felt, the turn passed.
    QCOMPARE(Scoreboard(*w)->Caption(), heldCaption);
    QCOMPARE(TestSupport::BoardOf(*w).Marked(), qint16(entered));
    QCOMPARE(Cell(*w, entered)->Caption(), heldCell);
    QVERIFY(Marked(*w, entered));
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), prompt);
    QVERIFY(shown->isActive());
    QCOMPARE(shown->interval(), ShownBoard::EntryShownMs);
    QCOMPARE(TurnOf(*w).RollsMade(), 0);

    if (ending == QLatin1String("timeout")) {
        // The moment passes without waiting it out: the running timer is
        // brought to its end.
        shown->start(0);
        QVERIFY(expired.wait(5000));
        QCOMPARE(TurnOf(*w).RollsMade(), 0);
        QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), prompt);
    } else {
        for (int f : {1, 2, 3, 4, 6})
            dice->Push(f);
        if (ending == QLatin1String("roll click"))
            ClickRoll(*w);
        else if (ending == QLatin1String("Enter"))
            QTest::keyClick(w->centralWidget(), Qt::Key_Return);
        else
            ClickDie(*w, 2);
        QVERIFY(TurnOf(*w).RollPhase() != 0 || TurnOf(*w).RollsMade() == 1);
        QCOMPARE(expired.count(), 0);
    }
    QVERIFY(TestSupport::BoardOf(*w).Current());
    QCOMPARE(Scoreboard(*w)->Caption(), nextCaption);
    QCOMPARE(TestSupport::BoardOf(*w).Marked(), qint16(0));
    for (int k = 1; k <= 13; ++k)
        QVERIFY(!Marked(*w, k));
    QVERIFY(!shown->isActive());
}

void tst_board::anySeatsBoardCanBeLookedAt_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("shownSeat"); // whose board shows after the steps
    QTest::addColumn<bool>("choosing");  // Ann is choosing a category first
    QTest::newRow("Page Down: the next seat") << QStringList{"PageDown"} << 2 << false;
    QTest::newRow("twice: the one after") << QStringList{"PageDown", "PageDown"} << 3 << false;
    QTest::newRow("round to the current seat") << QStringList{"PageDown", "PageDown", "PageDown"} << 1 << false;
    QTest::newRow("Page Up: the last seat") << QStringList{"PageUp"} << 3 << false;
    QTest::newRow("Escape comes back") << QStringList{"PageDown", "Escape"} << 1 << false;
    QTest::newRow("a click on the seat's name") << QStringList{"caption"} << 2 << false;
    QTest::newRow("two clicks") << QStringList{"caption", "caption"} << 3 << false;
    QTest::newRow("a roll brings back the current seat") << QStringList{"PageDown", "roll"} << 1 << false;
    QTest::newRow("looked at while choosing") << QStringList{"PageDown"} << 2 << true;
    // A click on a cell of a board looked at enters nothing there.
    QTest::newRow("a cell clicked while looking") << QStringList{"PageDown", "cell 7"} << 1 << true;
    QTest::newRow("Enter while looking") << QStringList{"PageDown", "Return"} << 1 << true;
}

// Any seat's board can be looked at, read-only, by keys or by a click on
// its caption; the seat's last entry is marked; the current seat's returns
// at the next move.
void tst_board::anySeatsBoardCanBeLookedAt()
{
    QFETCH(QStringList, steps);
    QFETCH(int, shownSeat);
    QFETCH(bool, choosing);
    TurnOf(*w).SetSeats({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    Action(*w, "mnuNewGame")->trigger();
    w->findChild<QAction *>(QStringLiteral("mnuUseKeyboard"))->setChecked(true);
    Run({"roll 4 4 4 1 2", "accept", "enter 4", "roll 5 5 2 2 1", "accept", "enter 5", "roll 6 6 6 6 1", "accept",
         "enter 6", "moment"});
    if (choosing)
        Run({"roll 3 3 3 3 3", "accept"});
    QVERIFY(TestSupport::BoardOf(*w).Current());
    const int rollsBefore = TurnOf(*w).RollsMade();

    for (const QString &step : steps) {
        if (step == QLatin1String("PageDown"))
            QTest::keyClick(w->centralWidget(), Qt::Key_PageDown);
        else if (step == QLatin1String("PageUp"))
            QTest::keyClick(w->centralWidget(), Qt::Key_PageUp);
        else if (step == QLatin1String("Escape"))
            QTest::keyClick(w->centralWidget(), Qt::Key_Escape);
        else if (step == QLatin1String("Return"))
            QTest::keyClick(w->centralWidget(), Qt::Key_Return);
        else if (step == QLatin1String("caption"))
            QTest::mouseClick(Scoreboard(*w), Qt::LeftButton, {}, Scoreboard(*w)->CaptionRect().center());
        else if (step == QLatin1String("roll"))
            Run({"roll 1 2 3 4 5"});
        else if (step.startsWith(QLatin1String("cell ")))
            ClickCategory(*w, step.mid(5).toInt());
    }

    const QString names[4] = {QString(), QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    QCOMPARE(TestSupport::BoardOf(*w).Seat(), qint16(shownSeat));
    QCOMPARE(Scoreboard(*w)->Caption(), names[shownSeat] + QStringLiteral("'s Scoreboard"));
    QCOMPARE(Label(*w, "lblTotal")->Caption(), QString::number(TurnOf(*w).EditGame().Total(qint16(shownSeat))));
    // Ann's turn goes on as it stood: nothing entered for her.
    QCOMPARE(TurnOf(*w).EditGame().CurrentSeat(), qint16(1));
    for (int k = 1; k <= 13; ++k) {
        if (k != 4)
            QCOMPARE(TurnOf(*w).EditGame().Score(1, k), qint16(-1));
    }
    QCOMPARE(TurnOf(*w).ChoosingCategory(), choosing);
    if (shownSeat != 1) {
        // Read-only: the seat's figures, nothing raised, its last entry marked.
        const int entered = shownSeat + 3;
        for (int k = 1; k <= 13; ++k) {
            const qint16 s = TurnOf(*w).EditGame().Score(shownSeat, k);
            QCOMPARE(Cell(*w, k)->Caption(), s < 0 ? QString() : QString::number(s) + QLatin1Char(' '));
            QCOMPARE(Cell(*w, k)->BorderStyle(), 0);
            QCOMPARE(Marked(*w, k), k == entered);
        }
    } else {
        for (int k = 1; k <= 13; ++k) {
            QVERIFY(!Marked(*w, k));
            QCOMPARE(Cell(*w, k)->BorderStyle() == 1, choosing && k != 4);
        }
    }
    if (steps.contains(QStringLiteral("roll")))
        QCOMPARE(TurnOf(*w).RollsMade(), rollsBefore + 1);
    // Looking starts no timer.
    QVERIFY(!w->findChild<QTimer *>(QStringLiteral("tmrEntryShown"))->isActive());
}

QTEST_MAIN(tst_board)
#include "tst_board.moc"
