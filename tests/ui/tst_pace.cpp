// The computer's pace, picked in Options > Computer Strength and kept across
// runs, and Skip to my turn, which plays the computer's seats at once up to
// the next person's turn.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/ComputerPlayer.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Accessibility.h"
#include "ui/frmMain.h"

#include <QAccessibleEvent>
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace TestSupport;

namespace {
QSettings Preferences() { return QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")); }
const QString ComputerSeat = QStringLiteral("< Computer >");
} // namespace

class tst_pace : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuItems();
    void paceIsPickedKeptAndApplied_data();
    void paceIsPickedKeptAndApplied();
    void storedPaceOfNoMeaningIsNormal();
    void skipPlaysToThePersonsTurn_data();
    void skipPlaysToThePersonsTurn();
    void skipDoesNothingOnAPersonsTurn();

private:
    std::unique_ptr<frmMain> w;
    QAction *Action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    QTimer *ComputerTimer() const { return w->findChild<QTimer *>(QStringLiteral("tmrComputer")); }
    void MakeWindow(const QStringList &seats, bool animated)
    {
        w.reset(new frmMain);
        Action("mnuAnimation")->setChecked(animated);
        // The Casual decides without the solver.
        TestSupport::Action(*w, "mnuCasual")->trigger();
        TurnOf(*w).SetSeats(seats);
        TestSupport::Action(*w, "mnuNewGame")->trigger();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
};

void tst_pace::init()
{
    MakeDoubles();
    QVERIFY(Preferences().allKeys().isEmpty());
}

void tst_pace::cleanup()
{
    w.reset();
    Accessibility::SetEventObserver({});
    DropDoubles();
}

void tst_pace::menuItems()
{
    MakeWindow({QStringLiteral("Ann")}, true);
    struct Item { const char *name; const char *text; bool checked; };
    const Item items[] = {{"mnuPaceSlow", "&Slow", false}, {"mnuPaceNormal", "&Normal", true},
                          {"mnuPaceFast", "&Fast", false}};
    QMenu *strength = w->findChild<QMenu *>(QStringLiteral("mnuComputerStrength"));
    QVERIFY(strength);
    for (const Item &item : items) {
        QAction *a = Action(item.name);
        QVERIFY2(a, item.name);
        QCOMPARE(a->text(), QLatin1String(item.text));
        QVERIFY(a->isCheckable());
        QCOMPARE(a->isChecked(), item.checked);
        QVERIFY(strength->actions().contains(a));
    }
    QAction *skip = Action("mnuSkipComputers");
    QVERIFY(skip);
    QCOMPARE(skip->text(), QStringLiteral("Skip to my turn"));
    QCOMPARE(skip->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Space));
    QVERIFY(strength->actions().contains(skip));
    // Nothing to skip with no computer at the table.
    QVERIFY(!skip->isEnabled());
}

void tst_pace::paceIsPickedKeptAndApplied_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("decision");
    QTest::addColumn<int>("entry");
    QTest::newRow("slow") << "mnuPaceSlow" << true << "Slow" << 500 << 1200 << 2500;
    QTest::newRow("slow, rolls not animated") << "mnuPaceSlow" << false << "Slow" << 500 << 1200 << 2500;
    QTest::newRow("normal") << "mnuPaceNormal" << true << "Normal" << 250 << 600 << 1500;
    QTest::newRow("normal, rolls not animated") << "mnuPaceNormal" << false << "Normal" << 100 << 100 << 600;
    QTest::newRow("fast") << "mnuPaceFast" << true << "Fast" << 50 << 50 << 400;
    QTest::newRow("fast, rolls not animated") << "mnuPaceFast" << false << "Fast" << 50 << 50 << 400;
}

// The item picked is ticked alone, kept in the settings and back at the next
// start, and the computer waits as long as it says: after a person's entry
// (the board shows it meanwhile), before each decision and between the dice
// it moves.
void tst_pace::paceIsPickedKeptAndApplied()
{
    QFETCH(QString, item);
    QFETCH(bool, animated);
    QFETCH(QString, stored);
    QFETCH(int, move);
    QFETCH(int, decision);
    QFETCH(int, entry);
    MakeWindow({QStringLiteral("Ann"), ComputerSeat}, animated);
    Action(qPrintable(item))->trigger();
    for (const char *name : {"mnuPaceSlow", "mnuPaceNormal", "mnuPaceFast"})
        QCOMPARE(Action(name)->isChecked(), item == QLatin1String(name));
    QCOMPARE(Preferences().value(QStringLiteral("Computer/Pace")).toString(), stored);

    const ComputerPlayer::Pace pace = ComputerOf(*w).CurrentPace();
    QCOMPARE(pace.move, move);
    QCOMPARE(pace.decision, decision);
    QCOMPARE(pace.entry, entry);

    // Ann's entry: the computer's first move waits while the board shows it.
    PlayTurn(*w, *dice, *messages, {2, 2, 2, 3, 4}, 2);
    QCOMPARE(TurnOf(*w).EditGame().CurrentSeat(), qint16(2));
    QVERIFY(ComputerTimer()->isActive());
    QCOMPARE(ComputerTimer()->interval(), qMax(decision, entry));

    // A restart ticks the same item.
    w.reset(new frmMain);
    for (const char *name : {"mnuPaceSlow", "mnuPaceNormal", "mnuPaceFast"})
        QCOMPARE(Action(name)->isChecked(), item == QLatin1String(name));
    QCOMPARE(ComputerOf(*w).CurrentPaceChoice() == ComputerPlayer::PaceChoice::Normal, stored == QLatin1String("Normal"));
}

void tst_pace::storedPaceOfNoMeaningIsNormal()
{
    Preferences().setValue(QStringLiteral("Computer/Pace"), QStringLiteral("Ludicrous"));
    w.reset(new frmMain);
    QVERIFY(Action("mnuPaceNormal")->isChecked());
    QVERIFY(!Action("mnuPaceSlow")->isChecked());
    QVERIFY(!Action("mnuPaceFast")->isChecked());
    QVERIFY(ComputerOf(*w).CurrentPaceChoice() == ComputerPlayer::PaceChoice::Normal);
}

void tst_pace::skipPlaysToThePersonsTurn_data()
{
    QTest::addColumn<bool>("duringARoll");
    QTest::newRow("waiting for its first move") << false;
    QTest::newRow("while its dice roll") << true;
}

// Ctrl+Space in a computer's turn plays both computer seats through to Ann's
// next turn at once; each entry is made and told as at the computer's pace.
void tst_pace::skipPlaysToThePersonsTurn()
{
    QFETCH(bool, duringARoll);
    MakeWindow({QStringLiteral("Ann"), ComputerSeat, ComputerSeat}, true);
    QStringList told;
    Accessibility::SetEventObserver([&](QAccessibleEvent *event) {
        if (event->type() == QAccessible::ObjectShow)
            told.append(Accessibility::LastAnnouncement(w.get()));
    });
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 1, 2}, 4);
    QCOMPARE(TurnOf(*w).EditGame().CurrentSeat(), qint16(2));
    QVERIFY(Action("mnuSkipComputers")->isEnabled());
    if (duringARoll) {
        // The computer at ten times its pace, until its first roll runs.
        ComputerOf(*w).SetPaceScale(0.1);
        QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).RollPhase() != 0; }, 30000));
        ComputerOf(*w).SetPaceScale(1.0);
    }

    // Every roll of the skip ends at once: the roll timer never ticks.
    QSignalSpy ticks(TurnOf(*w).Timer(), &QTimer::timeout);
    QTest::keyClick(w->centralWidget(), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(ComputerOf(*w).Skipping());
    // No pause longer than the event loop's own: waits on nothing else.
    QTRY_VERIFY_WITH_TIMEOUT(TurnOf(*w).EditGame().CurrentSeat() == 1 && TurnOf(*w).WaitingForFirstRoll(), 30000);

    for (int seat = 2; seat <= 3; ++seat) {
        int filled = 0;
        for (int k = 1; k <= 13; ++k)
            filled += TurnOf(*w).EditGame().Score(seat, k) >= 0 ? 1 : 0;
        QCOMPARE(filled, 1);
        QVERIFY2(std::any_of(told.begin(), told.end(),
                             [&](const QString &t) { return t.contains(QStringLiteral("Computer %1 scored").arg(seat)); }),
                 qPrintable(told.join(QLatin1Char('\n'))));
    }
    QVERIFY(told.last().endsWith(QStringLiteral("Ann's turn. Please roll.")));
    QCOMPARE(ticks.count(), 0);
    // At Ann's turn: the skip is over, nothing is left running.
    QVERIFY(!ComputerOf(*w).Skipping());
    QVERIFY(!Action("mnuSkipComputers")->isEnabled());
    QVERIFY(!ComputerTimer()->isActive());
    QVERIFY(!TurnOf(*w).Timer()->isActive());
    // The next computer turns go at the pace again.
    PlayTurn(*w, *dice, *messages, {5, 5, 5, 1, 2}, 5);
    QCOMPARE(TurnOf(*w).EditGame().CurrentSeat(), qint16(2));
    QVERIFY(!ComputerOf(*w).Skipping());
    QCOMPARE(ComputerTimer()->interval(), 1500);
}

void tst_pace::skipDoesNothingOnAPersonsTurn()
{
    MakeWindow({QStringLiteral("Ann"), ComputerSeat}, true);
    QVERIFY(!Action("mnuSkipComputers")->isEnabled());
    ComputerOf(*w).SkipToPerson();
    QVERIFY(!ComputerOf(*w).Skipping());
    QVERIFY(TurnOf(*w).WaitingForFirstRoll());
    QCOMPARE(TurnOf(*w).EditGame().CurrentSeat(), qint16(1));
}

QTEST_MAIN(tst_pace)
#include "tst_pace.moc"
