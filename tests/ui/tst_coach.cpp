// The coach window: its menu item and remembered state, its rows against the
// solver's values, and a whole two-player game followed without a stale row.

#include "CoachParts.h"
#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Language.h"
#include "game/Solver.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"
#include "GamePlay.h"
#include "game/Game.h"
#include "ui/Accessibility.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace TestSupport;

Q_DECLARE_METATYPE(QList<int>)

namespace {

Solve::Solver &TheSolver() { return Solve::Solver::instance(); }

// A sheet written as "k=score k=score ..." (slot 14 the bonus).
Scoring::SheetRow Sheet(const QString &text)
{
    Scoring::SheetRow row{};
    for (int k = 1; k <= 13; ++k)
        row[std::size_t(k)] = -1;
    row[14] = 0;
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        row[std::size_t(parts.at(0).toInt())] = qint16(parts.at(1).toInt());
    }
    return row;
}

Scoring::Dice DiceOf(const QList<int> &faces)
{
    Scoring::Dice dice{};
    for (int i = 0; i < 5; ++i)
        dice[std::size_t(i)] = qint16(faces.at(i));
    return dice;
}

QStringList Column(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

} // namespace

class tst_coach : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // First, while nothing has asked for the solver yet.
    void coachOffChangesNothing();
    void shortcutOpensAndClosesTheCoach();
    void closingTheWindowUnticksTheItemAndIsRemembered();
    void keepRowsEqualTheSolversValues_data();
    void keepRowsEqualTheSolversValues();
    void categoryRowsEqualTheSolversValues();
    void decisionsAreLoggedWithTheirCost();
    void adviceIsSpokenAfterADecisionAndOnRequest();
    void followingATurnSendsNoStateChanges();
    void aMoveShowsWhole_data();
    void aMoveShowsWhole();
    void followsAWholeTwoPlayerGame();
    void decisionsWithTheCoachClosedAreLogged();
    void numbersInTheLanguageShown_data();
    void numbersInTheLanguageShown();

private:
    std::unique_ptr<frmMain> w;

    void MakeWindow(int players = 1)
    {
        w.reset(new frmMain);
        if (players != TurnOf(*w).EditGame().Seats()) {
            TurnOf(*w).SetSeats(TestSupport::UnnamedSeats(players));
            Action(*w, "mnuNewGame")->trigger();
        }
        Action(*w, "mnuAnimation")->setChecked(false);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    frmCoach *Coach() const { return w ? w->findChild<frmCoach *>(QStringLiteral("frmCoach")) : nullptr; }
    void OpenCoach()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_H,
                        Qt::ControlModifier);
        QVERIFY(Coach());
        QVERIFY(Coach()->isVisible());
        // The game keeps the keyboard, once the platform has had its say.
        QCoreApplication::processEvents();
        QTRY_VERIFY(w->isActiveWindow());
    }
    void WaitForSolver()
    {
        QTRY_VERIFY_WITH_TIMEOUT(TheSolver().ready(), 600000);
        // The solver says so from its own thread; the window hears it queued.
        QCoreApplication::processEvents();
        QVERIFY(!Coach() || CoachProgress(*Coach())->isHidden());
    }
    void Roll(const QList<int> &faces)
    {
        for (int f : faces)
            dice->Push(f);
        ClickRoll(*w);
        FinishRoll(*w);
    }
    // What the coach must show now, worked out from the model and the solver
    // alone; fails on the first row or label that differs.
    void CheckCoachFollows(const QString &where);
};

void tst_coach::init()
{
    // The preferences start empty in a directory of the test's own.
    MakeDoubles();
    QVERIFY(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).allKeys().isEmpty());
}

void tst_coach::cleanup()
{
    w.reset();
    Language::Install(QString());
    DropDoubles();
}

void tst_coach::coachOffChangesNothing()
{
    MakeWindow(2);
    // The item sits right after Animate Rolling, unticked, with its key.
    const QList<QAction *> items = Menu(*w, "mnuOptions")->actions();
    const qsizetype at = items.indexOf(Action(*w, "mnuAnimation"));
    QVERIFY(at >= 0 && at + 1 < items.size());
    QCOMPARE(items.at(at + 1), Action(*w, "mnuCoach"));
    QCOMPARE(Action(*w, "mnuCoach")->objectName(), QStringLiteral("mnuCoach"));
    QCOMPARE(Action(*w, "mnuCoach")->text(), QStringLiteral("&Coach"));
    QCOMPARE(Action(*w, "mnuCoach")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(Action(*w, "mnuCoach")->isCheckable());
    QVERIFY(!Action(*w, "mnuCoach")->isChecked());

    // A turn and a half without the coach: no window, no solve, no remark.
    Roll({5, 5, 2, 3, 5});
    ClickDie(*w, 2);
    Roll({5});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(3));
    ClickCategory(*w, 5);
    QCOMPARE(TurnOf(*w).EditGame().Score(1, 5), qint16(20));
    QVERIFY(!Coach());
    // Logged all the same, cheaply: the decisions wait for a solver that
    // nothing has asked for yet.
    const auto *recorder = w->findChild<Coach::Recorder *>(QStringLiteral("coachLog"));
    QVERIFY(recorder);
    QCOMPARE(recorder->Log().Of(1).size(), 3); // a keep, an acceptance, Fives
    QVERIFY(!recorder->Log().AllValued(1));
    QVERIFY(!Solve::Solver::instanceBuilt());
    QVERIFY(!Accessibility::LastAnnouncement(w.get()).contains(QStringLiteral("Coach")));
    QVERIFY(!TheSolver().ready());
    QCOMPARE(TheSolver().progressPercent(), 0);
    QVERIFY(!QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).contains(QStringLiteral("Coach/Open")));
    QCOMPARE(QApplication::topLevelWidgets().count(QApplication::activeWindow()), 1);
}

void tst_coach::shortcutOpensAndClosesTheCoach()
{
    MakeWindow();
    // Room beside it on the test's small screen.
    w->move(0, 40);
    OpenCoach();
    frmCoach *coach = Coach();
    // The first opening starts the solve; the game goes on meanwhile, and a
    // solve still running after the delay shows its progress.
    QVERIFY(!TheSolver().ready());
    QVERIFY(CoachProgress(*coach)->isHidden());
    QCOMPARE(CoachStatus(*coach)->text(), QStringLiteral("Working out best play..."));
    Roll({1, 2, 3, 4, 6});
    QVERIFY(TurnOf(*w).DiceMovable());
    QTest::qWait(frmCoach::ProgressDelayMs + 100);
    if (!TheSolver().ready())
        QVERIFY(!CoachProgress(*coach)->isHidden());
    WaitForSolver();
    QVERIFY(CoachStatus(*coach)->text().startsWith(QStringLiteral("Player 1, roll 1 of 3. Best: ")));
    QVERIFY(Action(*w, "mnuCoach")->isChecked());
    QCOMPARE(coach->windowTitle(), QStringLiteral("Tarno - Coach"));
    QVERIFY(!coach->isModal());
    // Beside the main window, not over it.
    QVERIFY(!coach->frameGeometry().intersects(w->frameGeometry()));
    QVERIFY(coach->x() > w->frameGeometry().right() || coach->frameGeometry().right() < w->x());
    QVERIFY(coach->y() <= w->y());
    QVERIFY(coach->screen()->availableGeometry().contains(coach->geometry()));

    // The same key in the coach window closes it again.
    coach->activateWindow();
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == coach);
    QCOMPARE(QApplication::focusWidget(), CoachStatus(*coach));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!coach->isVisible());
    QVERIFY(!Action(*w, "mnuCoach")->isChecked());

    // And from the main window once more.
    w->activateWindow();
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == w.get());
    OpenCoach();
    QCOMPARE(Coach(), coach);
    QVERIFY(Action(*w, "mnuCoach")->isChecked());
}

void tst_coach::closingTheWindowUnticksTheItemAndIsRemembered()
{
    // The data file's own tables stay as they are: the item lives elsewhere.
    QVERIFY(data->CreateFresh());
    MakeWindow();
    OpenCoach();
    // Remembered at once, so that the next start opens it.
    const QSettings store(QStringLiteral("Tarno"), QStringLiteral("Tarno"));
    QCOMPARE(store.value(QStringLiteral("Coach/Open")), QVariant(true));
    w->close();
    QCOMPARE(store.value(QStringLiteral("Coach/Open")), QVariant(true)); // the program's end closes no coach
    w.reset();
    MakeWindow();
    QVERIFY(Action(*w, "mnuCoach")->isChecked());
    QTRY_VERIFY(Coach() && Coach()->isVisible());

    QVERIFY(Coach()->close());
    QVERIFY(!Action(*w, "mnuCoach")->isChecked());
    QCOMPARE(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).value(QStringLiteral("Coach/Open")), QVariant(false));
    w.reset();
    MakeWindow();
    QVERIFY(!Action(*w, "mnuCoach")->isChecked());
    QTest::qWait(50);
    QVERIFY(!Coach());
}

void tst_coach::keepRowsEqualTheSolversValues_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QList<int>>("first");    // faces of the first roll
    QTest::addColumn<QList<int>>("down");     // dice moved to the roll row after it
    QTest::addColumn<QList<int>>("second");   // faces of the re-rolled dice, empty: no second roll
    QTest::addColumn<QList<int>>("downNext"); // dice moved down after the second roll

    QTest::newRow("empty sheet, three fives") << QString() << QList<int>{5, 2, 5, 6, 5} << QList<int>{} << QList<int>{}
                                              << QList<int>{1, 3};
    QTest::newRow("two categories left") << QStringLiteral("1=3 2=6 3=9 4=12 5=15 6=18 7=20 8=0 9=25 10=30 11=35 14=35")
                                         << QList<int>{1, 1, 4, 6, 6} << QList<int>{2} << QList<int>{6}
                                         << QList<int>{0, 1};
    QTest::newRow("joker in reach") << QStringLiteral("12=50 13=22") << QList<int>{3, 3, 3, 3, 1}
                                    << QList<int>{4} << QList<int>{2} << QList<int>{};
    QTest::newRow("Left bonus at stake") << QStringLiteral("1=2 2=6 3=12 4=12 5=15 7=17 9=25")
                                         << QList<int>{6, 6, 2, 6, 3} << QList<int>{2, 4} << QList<int>{6, 1}
                                         << QList<int>{0};
}

void tst_coach::keepRowsEqualTheSolversValues()
{
    QFETCH(QString, sheet);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, down);
    QFETCH(QList<int>, second);
    QFETCH(QList<int>, downNext);

    MakeWindow();
    OpenCoach();
    WaitForSolver();
    const Scoring::SheetRow row = Sheet(sheet);
    for (int k = 1; k <= 14; ++k)
        TurnOf(*w).EditGame().SetScore(1, k, row[std::size_t(k)]);
    TurnOf(*w).RefreshScoreboard();

    Roll(first);
    for (int i : down)
        ClickDie(*w, i);
    CheckCoachFollows(QStringLiteral("after the first roll"));
    if (!second.isEmpty()) {
        Roll(second);
        for (int i : downNext)
            ClickDie(*w, i);
        CheckCoachFollows(QStringLiteral("after the second roll"));
    }

    // The list against the solver's own list, row by row.
    frmCoach *coach = Coach();
    const Solve::Advice advice = TheSolver().advise(TurnOf(*w).DieValues(), TurnOf(*w).RollCount(), row);
    QVERIFY(advice.keeps.size() > std::size_t(frmCoach::KeepRows));
    const QStringList expected = Column(CoachOptionRows(*coach), 1);
    for (int i = 0; i < frmCoach::KeepRows; ++i)
        QCOMPARE(expected.at(i), Coach::Points(advice.keeps[std::size_t(i)].expectedFinal));
    // Accepting is always listed, at its value.
    bool acceptShown = false;
    for (const Solve::KeepOption &o : advice.keeps) {
        if (o.mask != 0x1F)
            continue;
        for (int i = 0; i < CoachOptionRows(*coach)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = CoachOptionRows(*coach)->topLevelItem(i);
            if (item->text(0).startsWith(QStringLiteral("Keep all and accept"))) {
                acceptShown = true;
                QCOMPARE(item->text(1), Coach::Points(o.expectedFinal));
            }
        }
    }
    QVERIFY(acceptShown);
}

void tst_coach::categoryRowsEqualTheSolversValues()
{
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    const Scoring::SheetRow row = Sheet(QStringLiteral("1=2 4=16 9=25 12=50 14=0"));
    for (int k = 1; k <= 14; ++k)
        TurnOf(*w).EditGame().SetScore(1, k, row[std::size_t(k)]);
    TurnOf(*w).RefreshScoreboard();
    Roll({4, 4, 4, 4, 4});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QVERIFY(TurnOf(*w).ChoosingCategory());

    const Solve::Advice advice = TheSolver().advise(DiceOf({4, 4, 4, 4, 4}), 3, row);
    frmCoach *coach = Coach();
    QCOMPARE(CoachOptionRows(*coach)->topLevelItemCount(), 9); // the open ones
    QCOMPARE(int(advice.categories.size()), 9);
    for (int i = 0; i < 9; ++i) {
        const Solve::CategoryOption &o = advice.categories[std::size_t(i)];
        const QTreeWidgetItem *item = CoachOptionRows(*coach)->topLevelItem(i);
        QCOMPARE(item->text(0), Coach::CategoryText(qint16(o.category)));
        QCOMPARE(item->text(1), QString::number(o.score + o.bonus));
        QCOMPARE(item->text(2), Coach::Points(o.expectedFinal));
    }
    // A joker of fours: the Left box of fours is filled, so 100 comes with any box that scores.
    QCOMPARE(CoachOptionRows(*coach)->topLevelItem(0)->text(1).toInt() >= 100, true);
}

void tst_coach::decisionsAreLoggedWithTheirCost()
{
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    frmCoach *coach = Coach();
    const Scoring::SheetRow empty = Sheet(QString());

    // Roll 1: 6 6 6 2 1, keep only the 1: a poor keep.
    Roll({6, 6, 6, 2, 1});
    for (int i : {0, 1, 2, 3})
        ClickDie(*w, i);
    const Solve::Advice first = TheSolver().advise(DiceOf({6, 6, 6, 2, 1}), 1, empty);
    double keptOne = 0;
    for (const Solve::KeepOption &o : first.keeps) {
        if (o.mask != 0x1F && o.kept == Coach::CountsOf(DiceOf({6, 6, 6, 2, 1}), 0x10))
            keptOne = o.expectedFinal;
    }
    QVERIFY(keptOne > 0);
    // The set-up falls short by exactly what the solver says.
    QCOMPARE(CoachSetup(*coach)->text(),
             QStringLiteral("Set up now: keep 1, %1 points short of the best.")
                 .arg(Coach::Points(first.keeps.front().expectedFinal - keptOne)));
    Roll({3, 3, 3, 3});
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 1);
    const QTreeWidgetItem *keep = CoachLogRows(*coach)->topLevelItem(0);
    QCOMPARE(keep->text(0), QStringLiteral("1"));
    QCOMPARE(keep->text(1), QStringLiteral("Roll 1: kept 1"));
    QCOMPARE(keep->text(2), Coach::KeepText(first.keeps.front().kept, first.keeps.front().mask == 0x1F));
    QCOMPARE(keep->text(3), Coach::Points(first.keeps.front().expectedFinal - keptOne));

    // Roll 2: 3 3 3 3 1 accepted; then the best category: no cost shown.
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 2);
    const Solve::Advice cats = TheSolver().advise(TurnOf(*w).DieValues(), 3, empty);
    ClickCategory(*w, qint16(cats.categories.front().category));
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 3);
    QCOMPARE(CoachLogRows(*coach)->topLevelItem(2)->text(3), QString());
    QCOMPARE(CoachLogRows(*coach)->topLevelItem(2)->text(2),
             Coach::CategoryText(qint16(cats.categories.front().category)));
    const double total = coach->Log().TotalCost(1);
    QCOMPARE(CoachTotal(*coach)->text(), QStringLiteral("Cost so far: %1 points.").arg(Coach::Points(total)));
    QVERIFY(total > 0.05);

    // A new game starts the log afresh.
    QTest::keyClick(w.get(), Qt::Key_F3);
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 0);
    QVERIFY(coach->Log().Empty());
}

namespace {
// Every switch of a widget's enabled state, which Qt passes on to a screen
// reader as a state change of the widget.
class EnabledChanges : public QObject
{
public:
    QStringList seen;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::EnabledChange)
            seen.append(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName());
        return false;
    }
};
} // namespace

// A screen reader drops the game's news when too many events crowd in; the
// coach's list greys out between decisions without a state change for the
// list and each of its parts.
void tst_coach::followingATurnSendsNoStateChanges()
{
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    EnabledChanges changes;
    const QList<QWidget *> parts = Coach()->findChildren<QWidget *>();
    for (QWidget *part : parts)
        part->installEventFilter(&changes);
    QVERIFY(!Coach()->OptionsUsable()); // nothing to choose before the roll
    Roll({2, 2, 4, 5, 1});
    QVERIFY(Coach()->OptionsUsable());
    QVERIFY(CoachOptionRows(*Coach())->topLevelItemCount() > 0);
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    ClickCategory(*w, 2);
    QVERIFY(!Coach()->OptionsUsable()); // the next turn: nothing to choose yet
    QCOMPARE(changes.seen, QStringList());
}

void tst_coach::aMoveShowsWhole_data()
{
    // What the options list's rows go through in one input: each kind of
    // change once, however many rows it touched.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("rowsWent");
    // The keeps' rows become the categories' and more are added; none goes.
    QTest::newRow("acceptance") << QStringLiteral("accept") << QStringList({"added", "changed"});
    // The next turn has nothing to choose: the rows go, nothing is written
    // into them first.
    QTest::newRow("entry") << QStringLiteral("enter") << QStringList({"removed"});
}

// A move's midst is not drawn: the model tells of a change before each of
// its other signals, when the move is half made (dice accepted, categories
// not yet open; a category entered, the next turn not yet begun).
void tst_coach::aMoveShowsWhole()
{
    QFETCH(QString, input);
    QFETCH(QStringList, rowsWent);
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    Roll({2, 2, 4, 5, 1});
    messages->Answer(QMessageBox::Yes);
    if (input == QLatin1String("enter"))
        ClickRoll(*w);
    QAbstractItemModel *rows = CoachOptionRows(*Coach())->model();
    QStringList went;
    const auto note = [&went](const char *what) {
        if (!went.contains(QLatin1String(what)))
            went.append(QLatin1String(what));
    };
    connect(rows, &QAbstractItemModel::rowsInserted, this, [&] { note("added"); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [&] { note("removed"); });
    connect(rows, &QAbstractItemModel::dataChanged, this, [&] { note("changed"); });
    if (input == QLatin1String("accept"))
        ClickRoll(*w);
    else
        ClickCategory(*w, 2);
    QCoreApplication::processEvents();
    rows->disconnect(this);
    went.sort();
    QCOMPARE(went.join(QLatin1Char(' ')), rowsWent.join(QLatin1Char(' ')));
    // And what is shown is the state the move left.
    CheckCoachFollows(input);
}

void tst_coach::adviceIsSpokenAfterADecisionAndOnRequest()
{
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    Roll({2, 3, 4, 5, 1});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // a large straight accepted: best play, no cost
    QVERIFY(TurnOf(*w).ChoosingCategory());
    ClickCategory(*w, 13); // Chance instead of the straight: a cost
    const QString said = Accessibility::LastAnnouncement(w.get());
    const QList<Coach::Decision> &log = Coach()->Log().Of(1);
    QCOMPARE(log.size(), 2);
    QVERIFY2(said.contains(QStringLiteral("Coach: accepted was best play.")) || said.contains(QStringLiteral("Coach:")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Chance (15) cost %1 points; best was Large Straight")
                               .arg(Coach::Points(log.at(1).Cost()))),
             qPrintable(said));
    // The game's own words come first.
    QVERIFY2(said.startsWith(QStringLiteral("Player 1 scored 15 in Chance")), qPrintable(said));

    // On request, from the main window's keys.
    Roll({6, 6, 1, 2, 6});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    const QString advice = Accessibility::LastAnnouncement(w.get());
    QCOMPARE(advice, Coach()->AdviceText());
    QVERIFY2(advice.startsWith(QStringLiteral("Player 1, roll 1 of 3. Best: keep ")), qPrintable(advice));
    QVERIFY2(advice.contains(QStringLiteral("Last decision: Chance (15) cost")), qPrintable(advice));
}

void tst_coach::CheckCoachFollows(const QString &where)
{
    frmCoach *coach = Coach();
    QVERIFY2(coach, qPrintable(where));
    const TurnModel &m = TurnOf(*w);
    const qint16 seat = m.CurrentPlayer();
    const QString name = TurnOf(*w).EditGame().DisplayName(seat);
    const Scoring::SheetRow row = m.GameState().Row(seat);
    const QString status = CoachStatus(*coach)->text();
    const QString context = where + QStringLiteral(": ") + status;
    QVERIFY2(status.startsWith(name), qPrintable(context));
    QVERIFY2(CoachLogCaption(*coach)->text().contains(name), qPrintable(context));
    const QTreeWidget *options = CoachOptionRows(*coach);
    if (m.ChoosingCategory()) {
        const Solve::Advice advice = TheSolver().advise(m.DieValues(), 3, row);
        QCOMPARE(options->topLevelItemCount(), int(advice.categories.size()));
        QCOMPARE(options->headerItem()->text(0), QStringLiteral("Category"));
        for (int i = 0; i < options->topLevelItemCount(); ++i)
            QCOMPARE(options->topLevelItem(i)->text(2), Coach::Points(advice.categories[std::size_t(i)].expectedFinal));
        QVERIFY2(CoachSetup(*coach)->isHidden(), qPrintable(context));
    } else if (m.DiceMovable() && m.RollPhase() == 0) {
        const Solve::Advice advice = TheSolver().advise(m.DieValues(), m.RollCount(), row);
        QCOMPARE(options->headerItem()->text(0), QStringLiteral("Keep"));
        QCOMPARE(options->topLevelItem(0)->text(1), Coach::Points(advice.keeps.front().expectedFinal));
        QVERIFY2(status.contains(QStringLiteral("roll %1 of 3").arg(m.RollCount())), qPrintable(context));
        // Exactly one row is what the keep row holds now.
        QCOMPARE(Column(options, 0).filter(QStringLiteral("(set up now)")).size(), 1);
        QVERIFY2(!CoachSetup(*coach)->isHidden(), qPrintable(context));
    } else {
        QCOMPARE(options->topLevelItemCount(), 0);
        if (m.WaitingForFirstRoll())
            QVERIFY2(status.contains(Coach::Points(TheSolver().expectedFinal(row))), qPrintable(context));
    }
    // The log shows the current seat's decisions, each valued.
    const QList<Coach::Decision> &log = coach->Log().Of(seat);
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), int(log.size()));
    for (int i = 0; i < int(log.size()); ++i) {
        const Coach::Decision &d = log.at(i);
        QVERIFY2(d.valued, qPrintable(context));
        QCOMPARE(CoachLogRows(*coach)->topLevelItem(i)->text(3),
                 d.Cost() > Coach::ShownCost ? Coach::Points(d.Cost()) : QString());
    }
}

void tst_coach::followsAWholeTwoPlayerGame()
{
    MakeWindow(2);
    OpenCoach();
    WaitForSolver();
    frmCoach *coach = Coach();
    std::array<int, 3> decisions{};
    std::array<QString, 3> totals;
    std::array<int, 3> scores{};
    modals->OnEvery(QStringLiteral("frmPlayerResults"), [&](QDialog *) {
        // Behind the results window the coach shows the finished seat's game.
        const int seat = TurnOf(*w).CurrentPlayer();
        totals[std::size_t(seat)] = CoachTotal(*coach)->text();
        scores[std::size_t(seat)] = TurnOf(*w).GameState().Total(seat);
        QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), decisions[std::size_t(seat)]);
    });
    modals->OnEvery(QStringLiteral("frmNewGame"), [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdYes")), Qt::LeftButton);
    });
    QStringList remarks;
    connect(coach, &frmCoach::speak, this, [&](const QString &text, bool) { remarks << text; });
    CheckCoachFollows(QStringLiteral("at the start"));
    // Varied turns: a keep and a re-roll, an acceptance, a third roll, and the
    // categories in an order that costs something now and then.
    const int order[2][13] = {{13, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {6, 5, 4, 3, 2, 1, 7, 8, 9, 10, 11, 12, 13}};
    for (int turn = 0; turn < 13; ++turn) {
        for (int seat = 1; seat <= 2; ++seat) {
            const QString where = QStringLiteral("turn %1 seat %2").arg(turn + 1).arg(seat);
            QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(seat));
            CheckCoachFollows(where + QStringLiteral(" waiting"));
            Roll({1 + (turn + seat) % 6, 1 + (turn * 2) % 6, 3, 1 + (turn * 5 + seat) % 6, 6});
            CheckCoachFollows(where + QStringLiteral(" roll 1"));
            if ((turn + seat) % 3 == 0) {
                messages->Answer(QMessageBox::Yes);
                ClickRoll(*w);
                decisions[std::size_t(seat)] += 1;
            } else {
                ClickDie(*w, 1);
                ClickDie(*w, 3);
                CheckCoachFollows(where + QStringLiteral(" dice moved"));
                Roll({1 + turn % 6, 2});
                decisions[std::size_t(seat)] += 1;
                CheckCoachFollows(where + QStringLiteral(" roll 2"));
                ClickDie(*w, 0);
                Roll({4});
                decisions[std::size_t(seat)] += 1;
            }
            CheckCoachFollows(where + QStringLiteral(" choosing"));
            // Counted first: the results window opens during the last entry.
            decisions[std::size_t(seat)] += 1;
            ClickCategory(*w, qint16(order[seat - 1][turn]));
            if (turn < 12 || seat < 2)
                CheckCoachFollows(where + QStringLiteral(" chosen"));
        }
    }
    // Both seats' game figures were there at their ends.
    for (int seat = 1; seat <= 2; ++seat) {
        // Said in a player's words: the total against best play's value from the start.
        const double start = TheSolver().startValue();
        const int total = scores[std::size_t(seat)];
        QVERIFY(total > 0);
        QCOMPARE(totals[std::size_t(seat)],
                 total <= start ? QStringLiteral("You lost %1 points to best play this game: %2% of its value.")
                                      .arg(start - total, 0, 'f', 1).arg(100.0 * total / start, 0, 'f', 1)
                                : QStringLiteral("You scored %1 points above best play's value this game: %2% of it.")
                                      .arg(total - start, 0, 'f', 1).arg(100.0 * total / start, 0, 'f', 1));
    }
    // Each seat's last entry was told with its game's figures, those the
    // coach's window showed.
    for (int seat = 1; seat <= 2; ++seat)
        QCOMPARE(remarks.filter(totals[std::size_t(seat)]).size(), 1);
    QCOMPARE(remarks.filter(QStringLiteral(" this game: ")).size(), 2);
    // The answer Yes began a new game: the log is empty, the coach at its start.
    QCOMPARE(modals->Count(QStringLiteral("frmNewGame")), 1);
    QVERIFY(coach->Log().Empty());
    CheckCoachFollows(QStringLiteral("new game"));
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 0);
}

// A whole game played with the coach closed but for its last turn: the log
// and the game's figures cover every turn, each cost the solver's own.
void tst_coach::decisionsWithTheCoachClosedAreLogged()
{
    MakeWindow();
    WaitForSolver();
    QString total;
    modals->OnEvery(QStringLiteral("frmPlayerResults"), [&](QDialog *) { total = CoachTotal(*Coach())->text(); });
    double cost = 0;
    for (int turn = 1; turn <= 13; ++turn) {
        if (turn == 13)
            OpenCoach();
        const Scoring::SheetRow row = TurnOf(*w).GameState().Row(1);
        const QList<int> faces{1 + turn % 6, 1 + (turn * 2) % 6, 3, 1 + (turn * 5) % 6, 6};
        const Scoring::Dice rolled = DiceOf(faces);
        Roll(faces);
        // Accepted at once, whatever the roll: now and then a poor choice.
        const Solve::Advice keeps = TheSolver().advise(rolled, 1, row);
        for (const Solve::KeepOption &o : keeps.keeps) {
            if (o.mask == 0x1F)
                cost += keeps.keeps.front().expectedFinal - o.expectedFinal;
        }
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        // The categories in turn: Ones first, Chance last.
        const Solve::Advice categories = TheSolver().advise(rolled, 3, row);
        for (const Solve::CategoryOption &o : categories.categories) {
            if (o.category == turn)
                cost += categories.categories.front().expectedFinal - o.expectedFinal;
        }
        ClickCategory(*w, turn);
    }
    const QList<Coach::Decision> &log = Coach()->Log().Of(1);
    QCOMPARE(log.size(), 26);
    QVERIFY(Coach()->Log().AllValued(1));
    QCOMPARE(log.constFirst().before.Filled(), 0);
    QVERIFY(cost > 1.0);
    QCOMPARE(Coach()->Log().StartValue(1), TheSolver().startValue());
    const double start = TheSolver().startValue();
    // The cost of the whole game, each decision's own from the solver.
    QVERIFY2(qAbs(Coach()->Log().TotalCost(1) - cost) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2").arg(Coach()->Log().TotalCost(1)).arg(cost)));
    // The verdict against best play's value from the game's first turn.
    const int score = TurnOf(*w).GameState().Total(1);
    QVERIFY(score > 0);
    QCOMPARE(total, score <= start ? QStringLiteral("You lost %1 points to best play this game: %2% of its value.")
                                         .arg(start - score, 0, 'f', 1).arg(100.0 * score / start, 0, 'f', 1)
                                   : QStringLiteral("You scored %1 points above best play's value this game: %2% of it.")
                                         .arg(score - start, 0, 'f', 1).arg(100.0 * score / start, 0, 'f', 1));
}

void tst_coach::numbersInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("English") << QString() << QStringLiteral(".");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral(",");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral(",");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral(",");
}

// Point figures are written as the language shown writes numbers, in the
// window and in what is spoken.
void tst_coach::numbersInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, decimal);
    QVERIFY(Language::Install(language));
    MakeWindow();
    OpenCoach();
    WaitForSolver();
    Roll({5, 2, 5, 6, 5});
    const Solve::Advice advice = TheSolver().advise(TurnOf(*w).DieValues(), TurnOf(*w).RollCount(), Sheet(QString()));
    QVERIFY(!advice.keeps.empty());
    const QString best = QString::number(advice.keeps.front().expectedFinal, 'f', 2).replace(QLatin1Char('.'), decimal);
    const QTreeWidgetItem *top = CoachOptionRows(*Coach())->topLevelItem(0);
    QVERIFY(top);
    QCOMPARE(top->text(1), best);
    const QString spoken = top->data(0, Qt::AccessibleTextRole).toString();
    QVERIFY2(spoken.endsWith(best), qPrintable(spoken));
    const QString said = Coach()->AdviceText();
    QVERIFY2(said.contains(best), qPrintable(said));
}

QTEST_MAIN(tst_coach)
#include "tst_coach.moc"
