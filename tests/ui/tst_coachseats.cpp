// The coach's log for any seat: a chooser above the log, the current
// player's at first, any seat's decisions on request; the units in the
// column heads.

#include "CoachParts.h"
#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "ui/Accessibility.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Controls.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace TestSupport;

class tst_coachseats : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase() { Solve::Solver::instance().waitUntilReady(); }
    void init();
    void cleanup();
    void logOfAnySeat();
    void unitsInTheColumnHeads();
    void hintsOnTheBoard_data();
    void hintsOnTheBoard();

private:
    std::unique_ptr<frmMain> w;
    frmCoach *coach = nullptr;
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < CoachSeat(*coach)->count(); ++i)
            entries.append(CoachSeat(*coach)->itemText(i));
        return entries;
    }
    // One turn: a roll, dice 0 and 1 rolled again, accepted, category k.
    void Turn(int k)
    {
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        ClickDie(*w, 0);
        ClickDie(*w, 1);
        RollWith(*w, *dice, {5, 5});
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        ClickCategory(*w, k);
    }
};

void tst_coachseats::init()
{
    MakeDoubles();
    w.reset(new frmMain);
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    TurnOf(*w).SetSeats({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    Action(*w, "mnuNewGame")->trigger();
    w->move(0, 40);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->findChild<QAction *>(QStringLiteral("mnuCoach"))->trigger();
    coach = w->findChild<frmCoach *>(QStringLiteral("frmCoach"));
    QVERIFY(coach);
    QCoreApplication::processEvents();
}

void tst_coachseats::cleanup()
{
    w.reset();
    coach = nullptr;
    DropDoubles();
}

void tst_coachseats::logOfAnySeat()
{
    QCOMPARE(Entries(), (QStringList{"Current player", "Ann", "Bob", "Cy"}));
    QCOMPARE(CoachSeat(*coach)->currentIndex(), 0);

    Turn(5); // Ann: two keeps and an entry
    QCOMPARE(TurnOf(*w).GameState().CurrentSeat(), qint16(2));
    // Following the current seat: Bob's, empty so far.
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 0);
    QCOMPARE(CoachLogCaption(*coach)->text(), QStringLiteral("&Decisions of Bob in this game:"));

    // Ann's decisions stay to be looked at.
    CoachSeat(*coach)->setCurrentIndex(1);
    QCOMPARE(CoachLogCaption(*coach)->text(), QStringLiteral("&Decisions of Ann in this game:"));
    const int annDecisions = CoachLogRows(*coach)->topLevelItemCount();
    QCOMPARE(annDecisions, int(coach->Log().Of(1).size()));
    QVERIFY(annDecisions >= 2);
    QCOMPARE(CoachLogRows(*coach)->topLevelItem(annDecisions - 1)->text(1), QStringLiteral("Fives (10)"));

    // Bob plays: the chooser keeps to Ann.
    Turn(6);
    QCOMPARE(TurnOf(*w).GameState().CurrentSeat(), qint16(3));
    QCOMPARE(CoachSeat(*coach)->currentIndex(), 1);
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), annDecisions);
    QCOMPARE(CoachLogCaption(*coach)->text(), QStringLiteral("&Decisions of Ann in this game:"));

    // Bob's own, by name.
    CoachSeat(*coach)->setCurrentIndex(2);
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), int(coach->Log().Of(2).size()));
    QCOMPARE(CoachLogRows(*coach)->topLevelItem(CoachLogRows(*coach)->topLevelItemCount() - 1)->text(1),
             QStringLiteral("Sixes (6)"));

    // Back to following: Cy's, whose turn it is.
    CoachSeat(*coach)->setCurrentIndex(0);
    QCOMPARE(CoachLogCaption(*coach)->text(), QStringLiteral("&Decisions of Cy in this game:"));
    QCOMPARE(CoachLogRows(*coach)->topLevelItemCount(), 0);

    // Fewer seats: a chosen seat no longer there gives way to the current one.
    CoachSeat(*coach)->setCurrentIndex(3);
    TurnOf(*w).SetSeats({QStringLiteral("Ann"), QStringLiteral("Bob")});
    Action(*w, "mnuNewGame")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(Entries(), (QStringList{"Current player", "Ann", "Bob"}));
    QCOMPARE(CoachSeat(*coach)->currentIndex(), 0);
}

void tst_coachseats::unitsInTheColumnHeads()
{
    QCOMPARE(CoachLogRows(*coach)->headerItem()->text(3), QStringLiteral("Cost (points)"));
    RollWith(*w, *dice, {1, 2, 3, 4, 6});
    QCoreApplication::processEvents();
    QCOMPARE(CoachOptionRows(*coach)->headerItem()->text(1), QStringLiteral("Expected (points)"));
    QCOMPARE(CoachOptionRows(*coach)->headerItem()->text(2), QStringLiteral("Short by (points)"));
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QCoreApplication::processEvents();
    QCOMPARE(CoachOptionRows(*coach)->headerItem()->text(1), QStringLiteral("Scores now (points)"));
    QCOMPARE(CoachOptionRows(*coach)->headerItem()->text(2), QStringLiteral("Expected (points)"));
}

void tst_coachseats::hintsOnTheBoard_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("hints");  // the option ticked
    QTest::addColumn<bool>("coachOpen");
    QTest::addColumn<int>("rollAgain"); // bit i: die i marked
    QTest::addColumn<int>("category");  // the category marked, or 0
    QTest::newRow("four sixes: roll the one again") << QList<int>{6, 6, 6, 6, 1} << false << true << true << 0x10 << 0;
    QTest::newRow("a large straight: keep them all") << QList<int>{1, 2, 3, 4, 5} << false << true << true << 0 << 0;
    QTest::newRow("five sixes, choosing: Tarno") << QList<int>{6, 6, 6, 6, 6} << true << true << true << 0 << 12;
    QTest::newRow("a large straight, choosing") << QList<int>{2, 3, 4, 5, 6} << true << true << true << 0 << 11;
    QTest::newRow("the option off") << QList<int>{6, 6, 6, 6, 1} << false << false << true << 0 << 0;
    QTest::newRow("the option off, choosing") << QList<int>{6, 6, 6, 6, 6} << true << false << true << 0 << 0;
    QTest::newRow("the coach closed") << QList<int>{6, 6, 6, 6, 1} << false << true << false << 0 << 0;
}

// With the coach open and the option ticked, the board marks the dice best
// play would roll again, or the category it would choose; the marks are
// apart from the cursor's and the screen reader hears nothing of them.
void tst_coachseats::hintsOnTheBoard()
{
    QFETCH(QList<int>, faces);
    QFETCH(bool, accept);
    QFETCH(bool, hints);
    QFETCH(bool, coachOpen);
    QFETCH(int, rollAgain);
    QFETCH(int, category);
    QAction *option = w->findChild<QAction *>(QStringLiteral("mnuHints"));
    QVERIFY(option);
    QVERIFY(!option->isChecked()); // off at first
    option->setChecked(hints);
    w->findChild<QAction *>(QStringLiteral("mnuUseKeyboard"))->setChecked(true);
    if (!coachOpen)
        w->findChild<QAction *>(QStringLiteral("mnuCoach"))->trigger();
    QCOMPARE(coach->isVisible(), coachOpen);
    dice->Push({faces[0], faces[1], faces[2], faces[3], faces[4]});
    ClickRoll(*w);
    FinishRoll(*w);
    if (accept) {
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
    }
    const QString said = Accessibility::LastAnnouncement(w.get());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Die(*w, i)->HintMark(), bool((rollAgain >> i) & 1));
    for (int k = 1; k <= 13; ++k)
        QCOMPARE(Cell(*w, k)->HintMark(), k == category);
    // The keyboard cursor keeps its own mark.
    if (!accept)
        QVERIFY(Die(*w, 2)->PictureInverted());
    // Ticking the option tells nothing new.
    option->setChecked(!hints);
    QCOMPARE(Accessibility::LastAnnouncement(w.get()), said);
    QVERIFY(!said.contains(QStringLiteral("hint"), Qt::CaseInsensitive));
}

QTEST_MAIN(tst_coachseats)
#include "tst_coachseats.moc"
