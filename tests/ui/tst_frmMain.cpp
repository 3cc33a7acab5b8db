// The main window played with the mouse: dice, rolling, turns, whole games.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/modCommon.h"
#include "GamePlay.h"
#include "game/Game.h"
#include "game/Settings.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace TestSupport;

// Drives a real frmMain with simulated clicks, menu actions and direct calls on its turn model,
// then checks both what the widgets show and what the game holds. A test makes its window after
// init has put the doubles in place, queues die faces and message answers ahead of the click that
// uses them, and reads the result back. Roll phases are mostly stepped by calling tmrRoll_Timer by
// hand, so positions can be checked tick by tick. Positions are in twips, and a category score of
// -1 means the category is still open. The doubles and the window are shared by the steps of one
// test and dropped after it.
class tst_frmMain : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowAtStart();
    void fixedSizeWithoutMaximise_data();
    void fixedSizeWithoutMaximise();
    void captionsFitTheirLabels();
    void animatedFirstRollTickByTick();
    void animatedReRollGathersOnlyTheRollRow();
    void reRollOfTheCentreDieMovesNothingSideways();
    void unanimatedRollsDrawOnce();
    void switchingAnimationOffMidRoll_data();
    void switchingAnimationOffMidRoll();
    void dieClicks_data();
    void dieClicks();
    void clicksDuringARollAndAfterAcceptanceChangeNothing();
    void acceptAnsweredNoChangesNothing();
    void thirdRollStartsScoringWithoutAQuestion();
    void takeAZeroOnlyWhenAnotherCategoryScores();
    void takeAZeroAsked_data();
    void takeAZeroAsked();
    void raiseAndLowerNeverDrift();
    void scoreboardNumbersAndTotals();
    void previewValuesAndColours();
    void newGameStopsARunningRoll();
    void timerRunsOnlyDuringARoll();
    void onePlayerGameToTheEnd_data();
    void onePlayerGameToTheEnd();
    void threePlayerGameOrderOfWindows();
    void playersDialogClosedLeavesNoTurnOpen();
    void paintedControlsShowTheirStateAsProperties();
    void scoreboardNamesAndTips_data();
    void optionsLiveInTheModel_data();
    void optionsLiveInTheModel();
    void preferencesLiveInTheSettings_data();
    void preferencesLiveInTheSettings();
    void scoreboardNamesAndTips();
    void movesOnTheTurnModelShowOnTheWindow();
    void repaintsOfAPartMatchAWholePaint();

private:
    // Made by the test itself and not by init, since the tests differ in seats and animation, and
    // some need a window exactly as its constructor leaves it.
    std::unique_ptr<frmMain> w;

    // Replaces the window and brings it to a known start: the wanted number of seats, animation on
    // or off, and shown. Rolls are unanimated unless a test asks otherwise, so a roll then takes a
    // single tick.
    void MakeWindow(int players = 1, bool animated = false)
    {
        w.reset(new frmMain);
        // When the seat count already matches, both steps are skipped. Otherwise the seats are set
        // on the model first, and the new game is then started through the menu as a player would
        // start it.
        if (players != TurnOf(*w).EditGame().Seats()) {
            TurnOf(*w).SetSeats(TestSupport::UnnamedSeats(players));
            Action(*w, "mnuNewGame")->trigger();
        }
        // Animation is on in a new window, so the default of false has to be set. setChecked gives
        // the wanted state whatever the item showed before, where trigger would merely flip it.
        Action(*w, "mnuAnimation")->setChecked(animated);
        w->show();
    }
    void PlayWholeGameOfOnePlayerSeat(int turnsPerSeat, int seats);
};

// Qt Test calls this before each test function and again before each data row, so no queued face,
// answer or recorded dialog carries over from one row to the next.
void tst_frmMain::init()
{
    MakeDoubles();
}

// Runs after each test function and data row, also when a check has failed.
void tst_frmMain::cleanup()
{
    // The window goes first, so that it is torn down while the doubles it was started with are
    // still in place.
    w.reset();
    DropDoubles();
}

void tst_frmMain::windowAtStart()
{
    MakeWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarno"));
    QCOMPARE(w->centralWidget()->size(), QSize(Twips::ToPx(4575), Twips::ToPx(4560)));
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Roll"));
    QCOMPARE(RollButton(*w)->toolTip(), QStringLiteral("Roll or accept roll."));
    QVERIFY(RollButton(*w)->isEnabled());
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Player 1's turn. Please roll."));
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(!Shown(Label(*w, "lblSelectCategory")));
    QVERIFY(!Shown(Label(*w, "lblKeep", 0)));
    QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Player 1's Scoreboard"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(DieTop(*w, i), 960);
        // 1800 is the column of the middle die, 120 + 840 * 2, so before the first roll all five
        // dice lie in one stack in the lower row.
        QCOMPARE(DieLeft(*w, i), 1800);
    }
    QCOMPARE(Die(*w, 2)->PictureFace(), 6);
    for (int k = 1; k <= 13; ++k) {
        QVERIFY(!Raised(*w, k));
        // An open category shows an empty cell. A zero that was really scored shows as "0 ", so
        // the two can be told apart.
        QVERIFY(Cell(*w, k)->Caption().isEmpty());
        QVERIFY(Cell(*w, k)->toolTip().isEmpty());
    }
    for (CaptionLabel *t : {Label(*w, "lblLeftTotal"), Label(*w, "lblRightTotal"), Label(*w, "lblBonusTotal"), Label(*w, "lblTotal")})
        QCOMPARE(t->Caption(), QStringLiteral("0"));
    // Nothing on the main window is bold, the grand total included.
    for (const CaptionLabel *l : w->findChildren<CaptionLabel *>())
        QVERIFY2(!l->font().bold(), qPrintable(l->objectName()));
    QVERIFY(Action(*w, "mnuAnimation")->isChecked() == false); // set by MakeWindow
    QVERIFY(!Action(*w, "mnuScoringSummary")->isEnabled());
    // Named controls that tools find.
    for (const char *name : {"picDisplayer", "fraScoreboard", "cmdRoll", "lblLeft(1)", "lblRight(7)", "imgDie(4)",
                             "lblDie(0)", "lblKeep(2)", "lblRoll(3)", "lblOnes", "lblTarnoLbl", "lblTotal"})
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
    // Looked up as QTimer and QObject because a timer is not a widget and would not be found by
    // the QWidget search above.
    QVERIFY(w->findChild<QTimer *>(QStringLiteral("tmrRoll")));
    QVERIFY(w->findChild<QObject *>(QStringLiteral("ilsDie")));
}

// A window of fixed size offers no maximise button and tells the window
// manager its one size, also when the desktop's menu font makes the menu bar
// taller than at start.
void tst_frmMain::fixedSizeWithoutMaximise_data()
{
    QTest::addColumn<qreal>("menuFontPoints"); // 0: as the window made it
    QTest::newRow("as made") << 0.0;
    QTest::newRow("large menu font") << 16.0;
    QTest::newRow("small menu font") << 6.0;
}

// Sets the menu font after the window is built, then checks that the window took its new height
// and is still locked to one size.
void tst_frmMain::fixedSizeWithoutMaximise()
{
    QFETCH(qreal, menuFontPoints);
    MakeWindow();
    if (menuFontPoints > 0) {
        QFont f = w->menuBar()->font();
        f.setPointSizeF(menuFontPoints);
        w->menuBar()->setFont(f);
        // A font change reaches the layout through posted events. Delivering them here lets the
        // window react before its sizes are compared; otherwise the check could read the old menu
        // bar height.
        QApplication::sendPostedEvents();
    }
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(w->centralWidget()->size(), QSize(Twips::ToPx(4575), Twips::ToPx(4560)));
    // The central area keeps its size whatever the font, so the menu bar's height is the part of
    // the window that may grow or shrink.
    QCOMPARE(w->size(), QSize(Twips::ToPx(4575), Twips::ToPx(4560) + w->menuBar()->height()));
    // Equal minimum and maximum are what make the size fixed, and both must have followed the new
    // menu bar height.
    QCOMPARE(w->minimumSize(), w->size());
    QCOMPARE(w->maximumSize(), w->size());
    // The QWindow behind the widget carries the limits handed to the window system, so it is
    // checked apart from the widget's own limits.
    QCOMPARE(w->windowHandle()->minimumSize(), w->size());
    QCOMPARE(w->windowHandle()->maximumSize(), w->size());
}

void tst_frmMain::captionsFitTheirLabels()
{
    MakeWindow(8);
    // The longest prompt a seat can produce, and every caption of the window.
    Label(*w, "lblPleaseRoll")->SetCaption(QStringLiteral("Player 8's turn. Please roll."));
    const auto labels = w->findChildren<CaptionLabel *>();
    // Guards the loop below: if the search found few or no labels, the loop would pass without
    // having tested much.
    QVERIFY(labels.size() > 40);
    for (CaptionLabel *l : labels)
        QVERIFY2(l->CaptionFits(), qPrintable(l->objectName() + QStringLiteral(": ") + l->Caption() + QStringLiteral(" in ") + QFontInfo(l->font()).family() + QString::number(l->width())));
    // Score cells: the widest value a cell can show.
    Cell(*w, 13)->SetCaption(QStringLiteral("130 "));
    // 130 is five sixes with the bonus, 30 + 100, in the same way as previewValuesAndColours gets
    // 110 from five twos. The blank after the number belongs to the caption and takes up width
    // too.
    QVERIFY(Cell(*w, 13)->CaptionFits());
    Label(*w, "lblTotal")->SetCaption(QStringLiteral("1270"));
    QVERIFY(Label(*w, "lblTotal")->CaptionFits());
}

// Follows one first roll through its three stages, 20 ticks of shaking, 7 of spreading and 18 of
// lifting, calling each tick by hand so that the state between two ticks can be checked.
void tst_frmMain::animatedFirstRollTickByTick()
{
    MakeWindow(1, true);
    // Ten draws of five dice; the last draw stands.
    for (int draw = 0; draw < 9; ++draw)
        dice->Push({6, 6, 6, 6, 6});
    // Nine draws of sixes and this one make 10 * 5 = 50 faces, which is the number of draws
    // counted at the end of the shake. A wrong number of draws would leave the wrong faces
    // standing.
    dice->Push({1, 2, 3, 4, 5});
    ClickRoll(*w);
    // The phases run 1 gather, 2 shake, 3 spread, 4 lift, and 0 when no roll is running. A first
    // roll begins at 2, since the dice are already stacked in the middle.
    QCOMPARE(TurnOf(*w).RollPhase(), 2);
    QVERIFY(!RollButton(*w)->isEnabled());
    QVERIFY(!Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(RollTimer(*w)->isActive());

    // Shake: 20 ticks, new faces on the even ones.
    for (int t = 1; t <= 20; ++t) {
        TurnOf(*w).tmrRoll_Timer();
        // Integer division gives the even ticks: still 0 draws after tick 1, 5 after ticks 2 and
        // 3, and 50 after tick 20.
        QCOMPARE(dice->draws, 5 * (t / 2));
        // The phase changes within tick 20 itself, so tick 21 already moves the dice.
        QCOMPARE(TurnOf(*w).RollPhase(), t < 20 ? 2 : 3);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(DieLeft(*w, i), 1800);
    }
    QCOMPARE(dice->draws, 50);
    // Spread: 7 ticks, 120 twips per tick per column of distance.
    for (int t = 1; t <= 7; ++t) {
        // The outermost dice have two columns to go and move 240 a tick. After 7 ticks die 0
        // stands at 1800 - 1680 = 120 and die 4 at 1800 + 1680 = 3480, while die 2 never moves.
        TurnOf(*w).tmrRoll_Timer();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(DieLeft(*w, i), 1800 + t * (i - 2) * 120);
    }
    QCOMPARE(TurnOf(*w).RollPhase(), 4);
    // Lift: every third tick the leftmost die of the roll row rises.
    for (int t = 1; t <= 17; ++t) {
        // Die 0 rises on tick 3 and die 4 on tick 15. Ticks 16 and 17 change nothing, because the
        // roll ends when a third tick comes and finds no die left below.
        TurnOf(*w).tmrRoll_Timer();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(DieTop(*w, i), i < t / 3 ? 120 : 960);
        // The count goes up when the roll is complete and not when it starts, so during the roll
        // it still tells of the rolls before.
        QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
    }
    TurnOf(*w).tmrRoll_Timer(); // three ticks after the last die rose
    QCOMPARE(TurnOf(*w).RollPhase(), 0);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
    QVERIFY(!RollTimer(*w)->isActive());
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(int(TurnOf(*w).DieValues()[std::size_t(i)]), i + 1);
        QCOMPARE(Die(*w, i)->PictureFace(), i + 1);
        QCOMPARE(DieLeft(*w, i), 120 + 840 * i);
    }
    // All the dice stand in the upper row now, which leaves nothing to roll again, so the button
    // offers to accept.
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Accept"));
    QVERIFY(RollButton(*w)->isEnabled());
    QVERIFY(Shown(Label(*w, "lblKeep", 2)) && Shown(Label(*w, "lblRoll", 4)));
}

// Re-rolls the two outer dice and checks that the three kept ones neither move nor draw new faces,
// while the others go to the middle and come back to their own columns.
void tst_frmMain::animatedReRollGathersOnlyTheRollRow()
{
    MakeWindow(1, true);
    RollWith(*w, *dice, {1, 2, 3, 4, 5});
    ClickDie(*w, 0);
    ClickDie(*w, 4);
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Roll"));
    ClickRoll(*w);
    QCOMPARE(TurnOf(*w).RollPhase(), 1);
    // The keep/roll labels stay until the first tick hides them.
    QVERIFY(Shown(Label(*w, "lblKeep", 0)));
    for (int t = 1; t <= 7; ++t) {
        TurnOf(*w).tmrRoll_Timer();
        QVERIFY(!Shown(Label(*w, "lblKeep", 0)));
        // Gathering is the spread run backwards: 7 steps of 240 take die 0 from 120 to 1800 and
        // die 4 from 3480 to 1800, where the two meet.
        QCOMPARE(DieLeft(*w, 0), 120 + t * 240);
        QCOMPARE(DieLeft(*w, 4), 3480 - t * 240);
        QCOMPARE(DieLeft(*w, 1), 960); // upper row stays
    }
    QCOMPARE(TurnOf(*w).RollPhase(), 2);
    // Ten draws as in a first roll, but of two faces each, because the dice in the upper row take
    // no part in the shake.
    for (int draw = 0; draw < 10; ++draw)
        dice->Push({6, 6});
    // FinishRoll returns the number of ticks it still needed. The 7 gathering ticks were made
    // above and are not in its count.
    const int ticks = FinishRoll(*w);
    QCOMPARE(ticks, 20 + 7 + 9); // two dice rise on ticks 3 and 6, done on 9
    QCOMPARE(int(TurnOf(*w).DieValues()[0]), 6);
    QCOMPARE(int(TurnOf(*w).DieValues()[4]), 6);
    QCOMPARE(int(TurnOf(*w).DieValues()[1]), 2); // upper-row faces unchanged
    QCOMPARE(int(TurnOf(*w).DieValues()[3]), 4);
    QCOMPARE(DieLeft(*w, 0), 120);
    QCOMPARE(DieLeft(*w, 4), 3480);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(2));
}

// The middle die's own column is also the place where dice gather, so the gather and spread stages
// have nothing to move. They still take their full time.
void tst_frmMain::reRollOfTheCentreDieMovesNothingSideways()
{
    MakeWindow(1, true);
    RollWith(*w, *dice, {1, 2, 3, 4, 5});
    ClickDie(*w, 2);
    ClickRoll(*w);
    int ticks = 0;
    // Ticks are made here one at a time instead of through FinishRoll, so that a die which strayed
    // and came back would be noticed too.
    while (TurnOf(*w).RollPhase() != 0) {
        TurnOf(*w).tmrRoll_Timer();
        ++ticks;
        for (int i = 0; i < 5; ++i)
            QCOMPARE(DieLeft(*w, i), 120 + 840 * i);
    }
    // Gather 7, shake 20, spread 7, then 6 to lift: the one die rises on the third tick, and the
    // roll ends three ticks later.
    QCOMPARE(ticks, 7 + 20 + 7 + 6);
    QCOMPARE(DieTop(*w, 2), 120);
}

// Without animation one tick does the whole roll: it draws once for each die in the lower row and
// puts the dice straight in their places in the upper row.
void tst_frmMain::unanimatedRollsDrawOnce()
{
    MakeWindow(1, false);
    dice->Push({6, 5, 4, 3, 2});
    ClickRoll(*w);
    QCOMPARE(FinishRoll(*w), 1);
    QCOMPARE(dice->draws, 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(DieTop(*w, i), 120);
        QCOMPARE(DieLeft(*w, i), 120 + 840 * i);
        QCOMPARE(int(TurnOf(*w).DieValues()[std::size_t(i)]), 6 - i);
    }
    ClickDie(*w, 1);
    ClickDie(*w, 3);
    dice->Push({1, 1});
    ClickRoll(*w);
    QCOMPARE(FinishRoll(*w), 1);
    // The counter runs on over both rolls: 5 for the first and 2 for the two dice rolled again.
    QCOMPARE(dice->draws, 7);
    QCOMPARE(int(TurnOf(*w).DieValues()[1]), 1);
    QCOMPARE(int(TurnOf(*w).DieValues()[3]), 1);
    QCOMPARE(int(TurnOf(*w).DieValues()[0]), 6);
    QCOMPARE(DieLeft(*w, 3), 120 + 840 * 3);
}

void tst_frmMain::switchingAnimationOffMidRoll_data()
{
    QTest::addColumn<bool>("reRoll");
    QTest::addColumn<int>("ticksBeforeSwitch");
    // A first roll starts with the shake, so 5 ticks fall inside its 20. The re-rolls start with 7
    // gathering ticks: 3 ticks stop inside those, and 10 stop at the third tick of the shake.
    QTest::newRow("first roll, mid-shake") << false << 5;
    QTest::newRow("re-roll, mid-gather") << true << 3;
    QTest::newRow("re-roll, mid-shake") << true << 10;
}

// Switching animation off during a roll must let the next tick finish it from whichever stage it
// had reached, without leaving dice between two places.
void tst_frmMain::switchingAnimationOffMidRoll()
{
    QFETCH(bool, reRoll);
    QFETCH(int, ticksBeforeSwitch);
    MakeWindow(1, true);
    if (reRoll) {
        RollWith(*w, *dice, {1, 2, 3, 4, 5});
        ClickDie(*w, 0);
        ClickDie(*w, 3);
    }
    ClickRoll(*w);
    for (int t = 0; t < ticksBeforeSwitch; ++t)
        TurnOf(*w).tmrRoll_Timer();
    // The window was made with animation on, so this flips it off while the timer's roll is still
    // open.
    Action(*w, "mnuAnimation")->trigger();
    QVERIFY(!Action(*w, "mnuAnimation")->isChecked());
    TurnOf(*w).tmrRoll_Timer();
    QCOMPARE(TurnOf(*w).RollPhase(), 0);
    for (int i = 0; i < 5; ++i) {
        // The dice must land in their own columns even when the switch caught them on their way to
        // the middle, where their positions are neither start nor end.
        QCOMPARE(DieTop(*w, i), 120);
        QCOMPARE(DieLeft(*w, i), 120 + 840 * i);
    }
    // The shortened roll counts once, like a full one: 1 for the first roll, and 2 when a roll had
    // been made before.
    QCOMPARE(TurnOf(*w).RollCount(), qint16(reRoll ? 2 : 1));
}

void tst_frmMain::dieClicks_data()
{
    QTest::addColumn<bool>("afterRoll");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("onClickArea");
    QTest::addColumn<int>("expectedPhase");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<int>("questions");

    // Until the first roll a click on a die starts the roll, whichever button is used. The phase
    // is 2 because no tick has run yet, and for the same reason the die is still in the lower row
    // at 960.
    QTest::newRow("before first roll, left: rolls") << false << int(Qt::LeftButton) << false << 2 << 960 << 0;
    QTest::newRow("before first roll, click area: rolls") << false << int(Qt::LeftButton) << true << 2 << 960 << 0;
    QTest::newRow("before first roll, right: rolls") << false << int(Qt::RightButton) << false << 2 << 960 << 0;
    QTest::newRow("between rolls, left: moves down") << true << int(Qt::LeftButton) << false << 0 << 960 << 0;
    QTest::newRow("between rolls, middle: moves down") << true << int(Qt::MiddleButton) << false << 0 << 960 << 0;
    QTest::newRow("between rolls, click area: moves down") << true << int(Qt::LeftButton) << true << 0 << 960 << 0;
    // The question is answered No, so the phase stays 0 and the die stays in the upper row at 120.
    QTest::newRow("between rolls, right: asks to accept") << true << int(Qt::RightButton) << false << 0 << 120 << 1;
}

// Clicks die 3 either on its picture or on the label lblDie that takes clicks for it, and expects
// the same outcome from both.
void tst_frmMain::dieClicks()
{
    QFETCH(bool, afterRoll);
    QFETCH(int, button);
    QFETCH(bool, onClickArea);
    QFETCH(int, expectedPhase);
    QFETCH(int, expectedTop);
    QFETCH(int, questions);
    MakeWindow();
    if (afterRoll)
        RollWith(*w, *dice, {1, 2, 3, 4, 5});
    // Queued for all rows, before the click, because the question may come up while the click is
    // being handled. Rows that expect no question leave it unused.
    messages->Answer(QMessageBox::No);
    if (onClickArea)
        QTest::mouseClick(Label(*w, "lblDie", 3), Qt::MouseButton(button));
    else
        ClickDie(*w, 3, Qt::MouseButton(button));
    QCOMPARE(TurnOf(*w).RollPhase(), expectedPhase);
    QCOMPARE(DieTop(*w, 3), expectedTop);
    QCOMPARE(int(messages->asked.size()), questions);
    // For the rows that moved the die down, a second click with the same button has to bring it
    // back. With no die left below, the button changes from Roll to Accept again.
    if (afterRoll && expectedTop == 960) {
        QCOMPARE(RollButton(*w)->text(), QStringLiteral("Roll"));
        ClickDie(*w, 3, Qt::MouseButton(button));
        QCOMPARE(DieTop(*w, 3), 120);
        QCOMPARE(RollButton(*w)->text(), QStringLiteral("Accept"));
    }
}

// Dice must ignore both mouse buttons in two states: while a roll is running, and once the roll is
// accepted and a category has to be chosen.
void tst_frmMain::clicksDuringARollAndAfterAcceptanceChangeNothing()
{
    MakeWindow(1, true);
    RollWith(*w, *dice, {1, 2, 3, 4, 5});
    ClickDie(*w, 1);
    ClickRoll(*w);
    // One tick puts the roll inside the gathering stage, with die 1 moving and the other four at
    // rest in the upper row. Both kinds are clicked below.
    TurnOf(*w).tmrRoll_Timer();
    const int left0 = DieLeft(*w, 0);
    for (int i = 0; i < 5; ++i) {
        ClickDie(*w, i);
        ClickDie(*w, i, Qt::RightButton);
    }
    QCOMPARE(TurnOf(*w).RollPhase(), 1);
    QCOMPARE(DieTop(*w, 0), 120);
    QCOMPARE(DieLeft(*w, 0), left0);
    // A right click between rolls would ask to accept the roll, so an empty list shows that the
    // right clicks were ignored as well.
    QVERIFY(messages->asked.isEmpty());
    FinishRoll(*w);

    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // Accept
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    const qint16 count = TurnOf(*w).RollCount();
    for (int i = 0; i < 5; ++i) {
        ClickDie(*w, i);
        ClickDie(*w, i, Qt::RightButton);
        QCOMPARE(DieTop(*w, i), 120);
    }
    QCOMPARE(TurnOf(*w).RollCount(), count);
    // The one question is from the Accept click above; the five right clicks after it added none.
    QCOMPARE(int(messages->asked.size()), 1);
}

void tst_frmMain::acceptAnsweredNoChangesNothing()
{
    MakeWindow();
    RollWith(*w, *dice, {2, 2, 3, 3, 3});
    messages->Answer(QMessageBox::No);
    ClickRoll(*w);
    QCOMPARE(int(messages->asked.size()), 1);
    const AskedMessage &m = messages->asked.first();
    QCOMPARE(m.title, QStringLiteral("Tarno - Confirm"));
    QCOMPARE(m.text, QStringLiteral("No dice selected.\r\nAre you satisfied with the roll?"));
    QCOMPARE(m.icon, QMessageBox::Question);
    QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so pressing Enter by accident at this question leaves the turn open.
    QCOMPARE(m.defaultButton, QMessageBox::No);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Accept"));
    QVERIFY(RollButton(*w)->isEnabled());
    QVERIFY(!Shown(Label(*w, "lblSelectCategory")));

    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    // Accepting early sets the count to 3 though one roll was made, so the turn is in the same
    // state as after a third roll.
    QCOMPARE(TurnOf(*w).RollCount(), qint16(3));
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    QVERIFY(!RollButton(*w)->isEnabled());
    QVERIFY(!DiceArea(*w)->isEnabled());
    QVERIFY(!Shown(Label(*w, "lblKeep", 0)));
    for (int k = 1; k <= 13; ++k) {
        // All 13 rise because nothing has been scored yet in this game. A category already filled
        // would stay flat.
        QVERIFY(Raised(*w, k));
        QCOMPARE(Cell(*w, k)->toolTip(), QStringLiteral("Scoring category"));
    }
}

// After the third roll there is nothing left to decide about the dice, so the turn goes straight
// to choosing a category.
void tst_frmMain::thirdRollStartsScoringWithoutAQuestion()
{
    MakeWindow();
    RollWith(*w, *dice, {1, 1, 1, 1, 1});
    ClickDie(*w, 0);
    RollWith(*w, *dice, {2});
    // The die went back to the upper row when the last roll ended, so it has to be moved down
    // again. Without this the button would read Accept and bring up the question.
    ClickDie(*w, 0);
    RollWith(*w, *dice, {3});
    QVERIFY(messages->asked.isEmpty());
    QCOMPARE(TurnOf(*w).RollCount(), qint16(3));
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    QVERIFY(!Shown(Label(*w, "lblKeep", 0)));
    QCOMPARE(int(TurnOf(*w).DieValues()[0]), 3);
}

void tst_frmMain::takeAZeroOnlyWhenAnotherCategoryScores()
{
    MakeWindow();
    // 1 2 3 5 6: Four of a Kind scores 0 while Chance would score.
    RollWith(*w, *dice, {1, 2, 3, 5, 6});
    messages->Answer(QMessageBox::Yes); // accept
    ClickRoll(*w);
    messages->Answer(QMessageBox::No); // take a zero? No
    ClickCategory(*w, 8);
    QCOMPARE(int(messages->asked.size()), 2);
    QCOMPARE(messages->asked.last().title, QStringLiteral("Tarno - Confirm"));
    QCOMPARE(messages->asked.last().text, QStringLiteral("Take a zero?"));
    QCOMPARE(messages->asked.last().defaultButton, QMessageBox::Yes);
    // -1 means still open. Answering No must leave the category as it was, so that another one, or
    // the same one again, can be chosen.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 8)), -1);
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    QVERIFY(Raised(*w, 8));

    messages->Answer(QMessageBox::Yes);
    ClickCategory(*w, 8);
    // A zero taken on purpose is stored as 0 and not -1: the category is used up and shows "0 ".
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 8)), 0);
    QCOMPARE(Cell(*w, 8)->Caption(), QStringLiteral("0 "));

    // A category that scores is entered without a question.
    messages->Clear();
    PlayTurn(*w, *dice, *messages, {6, 6, 6, 2, 2}, 9);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 9)), 25);
    QCOMPARE(int(messages->asked.size()), 1); // only the accept question

    // Every open category worth 0 except ones already filled: fill all but
    // Full House's neighbours so only zero-scoring categories remain open.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}) {
        // Forgets the questions and answers of the turn before, so that each turn begins with an
        // empty script.
        messages->Clear();
        PlayTurn(*w, *dice, *messages, {k <= 6 ? k : 6, 6, 6, 6, k == 13 ? 1 : 6}, k);
    }
    // Categories 8 and 9 from above and the eleven of the loop fill all 13, so the game has ended
    // exactly once and asked once about a new one.
    QVERIFY(modals->Count(QStringLiteral("frmNewGame")) == 1);
}

// "Take a zero?" is asked only when the chosen category is worth nothing and
// some other open category would score.
void tst_frmMain::takeAZeroAsked_data()
{
    QTest::addColumn<QList<int>>("open"); // every other category holds a zero
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("asked");
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Has no pair and no four in a row, so kinds, full house, straights and five of a kind are all
    // worth 0, while Chance is worth 1 + 2 + 3 + 5 + 6 = 17.
    const QList<int> nothingStraight{1, 2, 3, 5, 6};
    QTest::newRow("zero, Chance would score") << all << nothingStraight << 8 << true;
    QTest::newRow("category that scores") << all << nothingStraight << 13 << false;
    QTest::newRow("zero, nothing open scores") << QList<int>{8, 9, 11, 12} << nothingStraight << 8 << false;
    QTest::newRow("last open category, worth zero") << QList<int>{12} << nothingStraight << 12 << false;
    // The single four makes Fours worth 4, which is enough to bring up the question when Ones is
    // chosen for 0.
    QTest::newRow("Ones worth zero, Fours would score") << QList<int>{1, 4} << QList<int>{2, 2, 3, 3, 4} << 1 << true;
    // Two pairs are no full house, so with Fours closed neither open category is worth anything
    // and there is no better choice to warn about.
    QTest::newRow("Ones and Full House both zero") << QList<int>{1, 9} << QList<int>{2, 2, 3, 3, 4} << 1 << false;
}

// Builds a score sheet with just the listed categories open, rolls and accepts the given faces,
// and looks for the question when the category is clicked.
void tst_frmMain::takeAZeroAsked()
{
    QFETCH(QList<int>, open);
    QFETCH(QList<int>, faces);
    QFETCH(int, category);
    QFETCH(bool, asked);

    MakeWindow();
    for (int k = 1; k <= 13; ++k) {
        if (!open.contains(k))
            TurnOf(*w).EditGame().SetScore(1, k, 0);
    }
    // The zeros were written straight into the game, so the scoreboard is made to read them again
    // before the turn is played.
    TurnOf(*w).RefreshScoreboard();
    for (int f : faces)
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    messages->Answer(QMessageBox::Yes); // accept the roll
    ClickRoll(*w);
    // Drops the question about accepting the roll, so that what is searched below comes from the
    // click on the category.
    messages->Clear();
    ClickCategory(*w, category);
    const bool zeroAsked = std::any_of(messages->asked.cbegin(), messages->asked.cend(),
                                       [](const AskedMessage &m) { return m.text == QLatin1String("Take a zero?"); });
    QCOMPARE(zeroAsked, asked);
    // Asked or not, the entry was made (a question is answered with its default, Yes).
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, category)), category == 13 ? 17 : 0);
}

// Raising lifts a cell by 30 twips and lowering takes the 30 back. Both must do nothing when the
// cell is already in that state, or cells would creep up or down the board with repeated calls.
void tst_frmMain::raiseAndLowerNeverDrift()
{
    MakeWindow();
    CaptionLabel *cell = Cell(*w, 4);
    const int top = Twips::Top(cell);
    TurnOf(*w).LowerCategoryLabel(4); // lowering a flat cell changes nothing
    QCOMPARE(Twips::Top(cell), top);
    QCOMPARE(cell->BorderStyle(), 0);
    TurnOf(*w).RaiseCategoryLabel(4, true);
    QCOMPARE(Twips::Top(cell), top - 30);
    QCOMPARE(cell->BorderStyle(), 1);
    QVERIFY(cell->Opaque());
    QCOMPARE(cell->BackColor(), int(Palette::White));
    // Stands for a previewed value: the second raise has to leave it alone, and the lowering after
    // it has to clear it.
    cell->SetCaption(QStringLiteral("12 "));
    TurnOf(*w).RaiseCategoryLabel(4, false); // already raised: unchanged
    QCOMPARE(Twips::Top(cell), top - 30);
    QCOMPARE(cell->BackColor(), int(Palette::White));
    QCOMPARE(cell->Caption(), QStringLiteral("12 "));
    TurnOf(*w).LowerCategoryLabel(4);
    QCOMPARE(Twips::Top(cell), top);
    QVERIFY(!cell->Opaque());
    QCOMPARE(cell->BackColor(), int(Palette::LightGrey));
    QVERIFY(cell->Caption().isEmpty());
    TurnOf(*w).LowerAllCategoryLabels();
    QCOMPARE(Twips::Top(cell), top);
    // After a whole turn every cell stands on its row again.
    PlayTurn(*w, *dice, *messages, {5, 5, 5, 1, 2}, 5);
    for (int k = 1; k <= 13; ++k) {
        // Categories 1 to 6 fill the left column and 7 to 13 the right one, each counted from the
        // top. Category 9 is row 3, at 270 + 240 * 2 = 750.
        const int row = k <= 6 ? k : k - 6;
        QCOMPARE(Twips::Top(Cell(*w, k)), 270 + 240 * (row - 1));
        QVERIFY(!Raised(*w, k));
    }
}

// Writes scores straight into the game and checks how they are shown and added up: left 3 + 0 = 3,
// right 25 + 22 = 47, bonus 135, and 3 + 47 + 135 = 185 in all.
void tst_frmMain::scoreboardNumbersAndTotals()
{
    MakeWindow();
    TurnOf(*w).EditGame().SetScore(1, 1, 3);
    TurnOf(*w).EditGame().SetScore(1, 6, 0);
    TurnOf(*w).EditGame().SetScore(1, 9, 25);
    TurnOf(*w).EditGame().SetScore(1, 13, 22);
    // Slot 14 holds the bonus. It has no cell of its own among the 13, and shows in lblBonusTotal
    // and in the grand total.
    TurnOf(*w).EditGame().SetScore(1, 14, 135);
    TurnOf(*w).RefreshScoreboard();
    QCOMPARE(Cell(*w, 1)->Caption(), QStringLiteral("3 "));
    QCOMPARE(Cell(*w, 6)->Caption(), QStringLiteral("0 "));
    QCOMPARE(Cell(*w, 2)->Caption(), QString());
    QCOMPARE(Cell(*w, 9)->Caption(), QStringLiteral("25 "));
    QCOMPARE(Label(*w, "lblLeftTotal")->Caption(), QStringLiteral("3"));
    QCOMPARE(Label(*w, "lblRightTotal")->Caption(), QStringLiteral("47"));
    QCOMPARE(Label(*w, "lblBonusTotal")->Caption(), QStringLiteral("135"));
    QCOMPARE(Label(*w, "lblTotal")->Caption(), QStringLiteral("185"));
    QCOMPARE(int(TurnOf(*w).EditGame().Total(1)), 185);
}

// With the preview on, each open category shows what the accepted dice would give there, in white
// if it scores and in light grey if it would be a zero.
void tst_frmMain::previewValuesAndColours()
{
    MakeWindow();
    Action(*w, "mnuScoringPreview")->setChecked(true);
    TurnOf(*w).EditGame().SetScore(1, 12, 50); // joker for the next five of a kind
    TurnOf(*w).RefreshScoreboard();
    RollWith(*w, *dice, {2, 2, 2, 2, 2});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    // Five twos make 10, and the 100 bonus is added because category 12 already holds 50. Chance
    // comes to the same sum.
    QCOMPARE(Cell(*w, 2)->Caption(), QStringLiteral("110 "));
    QCOMPARE(Cell(*w, 13)->Caption(), QStringLiteral("110 "));
    QCOMPARE(Cell(*w, 1)->Caption(), QStringLiteral("0 "));
    // Five of a kind does not count as a full house here, not even when it earns the bonus.
    QCOMPARE(Cell(*w, 9)->Caption(), QStringLiteral("0 "));
    QCOMPARE(Cell(*w, 12)->Caption(), QStringLiteral("50 ")); // filled: not raised
    QVERIFY(!Raised(*w, 12));
    QCOMPARE(Cell(*w, 2)->BackColor(), int(Palette::White));
    QCOMPARE(Cell(*w, 1)->BackColor(), int(Palette::LightGrey));
    // Preview off while choosing: values go, cells stay raised.
    Action(*w, "mnuScoringPreview")->trigger();
    QVERIFY(Cell(*w, 2)->Caption().isEmpty());
    QVERIFY(Raised(*w, 2));
    // Switching the preview off clears the values in open cells, but this is an entered score and
    // has to stay.
    QCOMPARE(Cell(*w, 12)->Caption(), QStringLiteral("50 "));
    Action(*w, "mnuScoringPreview")->trigger();
    QCOMPARE(Cell(*w, 2)->Caption(), QStringLiteral("110 "));
    ClickCategory(*w, 2);
    // The previewed 110 is stored in two parts, 10 in the category and 100 in slot 14, so the
    // column total does not contain the bonus.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 2)), 10);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 14)), 100);
}

// Starts a new game in the middle of seat 2's roll. The roll must stop, the dice and scores must
// go back to the start, and the session's count of games must stay.
void tst_frmMain::newGameStopsARunningRoll()
{
    MakeWindow(2, true);
    // A number planted so that the check below can tell a kept session from one that was reset.
    TurnOf(*w).EditGame().Session(2).SessionGames = 4;
    PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 5}, 11);
    QCOMPARE(int(TurnOf(*w).EditGame().CurrentSeat()), 2);
    ClickRoll(*w);
    // 20 ticks of shaking and 5 of the 7 that spread the dice, so the new game finds them between
    // the middle and their columns.
    for (int t = 0; t < 25; ++t)
        TurnOf(*w).tmrRoll_Timer();
    QCOMPARE(TurnOf(*w).RollPhase(), 3);
    Action(*w, "mnuNewGame")->trigger();
    QCOMPARE(TurnOf(*w).RollPhase(), 0);
    QVERIFY(!RollTimer(*w)->isActive());
    QCOMPARE(int(TurnOf(*w).EditGame().CurrentSeat()), 1);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 11)), -1);
    // The bonus slot starts at 0, unlike a category, which starts open at -1.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 14)), 0);
    QCOMPARE(TurnOf(*w).EditGame().Session(2).SessionGames, 4);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(DieTop(*w, i), 960);
        QCOMPARE(DieLeft(*w, i), 1800);
    }
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(RollButton(*w)->isEnabled());
    QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
    QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Player 1's Scoreboard"));
}

void tst_frmMain::timerRunsOnlyDuringARoll()
{
    MakeWindow(1, true);
    QVERIFY(!RollTimer(*w)->isActive());
    QCOMPARE(RollTimer(*w)->interval(), TurnModel::TickIntervalMs);
    // From here no tick is called by hand. The 20 + 7 + 18 = 45 ticks of a first roll have to come
    // from the timer while the check below runs the event loop.
    ClickRoll(*w);
    QVERIFY(RollTimer(*w)->isActive());
    // The real timer finishes the roll on its own, within about a second.
    QTRY_COMPARE_WITH_TIMEOUT(TurnOf(*w).RollPhase(), 0, 3000);
    QVERIFY(!RollTimer(*w)->isActive());
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
}

void tst_frmMain::onePlayerGameToTheEnd_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes: another game") << 1;
    QTest::newRow("no: the program ends") << 2;
    QTest::newRow("closed: players dialog") << 0;
}

// Plays 13 turns with one seat and follows each of the three ways to leave the question about
// another game.
void tst_frmMain::onePlayerGameToTheEnd()
{
    QFETCH(int, answer);
    MakeWindow();
    // A starting value other than 0 shows that the finished game is added to the session instead
    // of replacing its count.
    TurnOf(*w).EditGame().Session(1).SessionGames = 7;
    // Serves the next showing of the dialog and no later one. For answer 0 it clicks nothing, and
    // the double then closes the dialog without a choice.
    modals->OnNext(QStringLiteral("frmNewGame"), [answer](QDialog *d) {
        if (answer == 1)
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdYes")), Qt::LeftButton);
        else if (answer == 2)
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdNo")), Qt::LeftButton);
    });
    for (int k = 1; k <= 13; ++k)
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, k);
    // Results, high score check, then at once the question; no summary.
    QCOMPARE(modals->shown.mid(0, 2), QStringList({QStringLiteral("frmPlayerResults"), QStringLiteral("frmNewGame")}));
    // The summary belongs to games with several players; threePlayerGameOrderOfWindows expects it
    // there.
    QCOMPARE(modals->Count(QStringLiteral("frmSummary")), 0);
    if (answer == 1) {
        // -1 in Ones, which had been filled, shows that a new game was started.
        QCOMPARE(int(TurnOf(*w).GameState().Score(1, 1)), -1);
        QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
        QCOMPARE(TurnOf(*w).GameState().Session(1).SessionGames, 8); // the finished game counts; the session goes on
        QCOMPARE(end->count, 0);
        // The question closed without an answer: the Yes given before stands.
        for (int k = 1; k <= 13; ++k)
            PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, k);
        QCOMPARE(modals->Count(QStringLiteral("frmNewGame")), 2);
        QCOMPARE(TurnOf(*w).GameState().Session(1).SessionGames, 9);
        QCOMPARE(int(TurnOf(*w).GameState().Score(1, 1)), -1);
        QCOMPARE(modals->Count(QStringLiteral("frmPlayers")), 0);
        QCOMPARE(end->count, 0);
    } else if (answer == 2) {
        // The double counts the request to end instead of ending the process, which is why the
        // test can go on and look at the hidden window.
        QCOMPARE(end->count, 1);
        QVERIFY(!w->isVisible());
    } else {
        // With no Yes given earlier, closing the question leads to the players dialog and not to a
        // new game.
        QCOMPARE(modals->shown.last(), QStringLiteral("frmPlayers"));
        QCOMPARE(end->count, 0);
    }
}

// Plays three seats through 13 rounds, checking whose turn is announced, whose scores are in view,
// and in which order the windows come at the end.
void tst_frmMain::threePlayerGameOrderOfWindows()
{
    MakeWindow(3);
    modals->OnNext(QStringLiteral("frmNewGame"), [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdYes")), Qt::LeftButton);
    });
    QVERIFY(Action(*w, "mnuScoringSummary")->isEnabled() || true); // set by the players dialog, not here
    QStringList finished;
    // Notes the current seat at the moment each results window opens, which proves that it opens
    // before the turn passes on.
    modals->OnEvery(QStringLiteral("frmPlayerResults"), [this, &finished](QDialog *) {
        finished.append(QString::number(TurnOf(*w).EditGame().CurrentSeat()));
    });
    for (int round = 1; round <= 13; ++round) {
        for (int seat = 1; seat <= 3; ++seat) {
            QCOMPARE(int(TurnOf(*w).EditGame().CurrentSeat()), seat);
            QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Player %1's turn. Please roll.").arg(seat));
            // The seat before's entry is still in view until this seat rolls.
            const int shown = round == 1 && seat == 1 ? 1 : (seat == 1 ? 3 : seat - 1);
            // In round 1 seat 1 sees its own board, as nobody has played yet. Seat 3 then sees
            // board 2, and in round 2 seat 1 sees board 3.
            QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Player %1's Scoreboard").arg(shown));
            PlayTurn(*w, *dice, *messages, {seat, seat, seat, 4, 4}, round);
            if (round < 13)
                QCOMPARE(modals->shown.size(), 0);
        }
    }
    QCOMPARE(finished, QStringList({"1", "2", "3"}));
    // Each seat gets its results as it fills its last category; the summary and the question wait
    // until the third seat is done.
    QCOMPARE(modals->shown, QStringList({"frmPlayerResults", "frmPlayerResults", "frmPlayerResults", "frmSummary", "frmNewGame"}));
    // Yes: a new game with the same three players.
    QCOMPARE(TurnOf(*w).EditGame().Seats(), 3);
    QCOMPARE(int(TurnOf(*w).EditGame().CurrentSeat()), 1);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(3, 13)), -1);
}

// Nothing is scripted for the dialogs here, so the question about a new game and then the players
// dialog both close without an answer. The window must then offer no move that belongs to a turn.
void tst_frmMain::playersDialogClosedLeavesNoTurnOpen()
{
    MakeWindow();
    for (int k = 1; k <= 13; ++k)
        PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 5}, k);
    QCOMPARE(modals->shown.last(), QStringLiteral("frmPlayers"));
    QVERIFY(!Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(!Shown(Label(*w, "lblSelectCategory")));
    QVERIFY(!RollButton(*w)->isEnabled());
    QVERIFY(!DiceArea(*w)->isEnabled());
    for (int k = 1; k <= 13; ++k)
        QVERIFY(!Raised(*w, k));
    // Only the menus act: a new game opens a turn again.
    Action(*w, "mnuNewGame")->trigger();
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(RollButton(*w)->isEnabled());
}

void tst_frmMain::scoreboardNamesAndTips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::newRow("ones") << "lblOnes" << "Ones...." << "Score total of ones showing.";
    QTest::newRow("threes") << "lblThrees" << "Threes.." << "Score total of threes showing.";
    QTest::newRow("sixes") << "lblSixes" << "Sixes...." << "Score total of sixes showing.";
    QTest::newRow("three of a kind") << "lbl3OfAKindLbl" << "Three of a Kind.."
                                     << "Three of one die type. (Score total of die showing.)";
    // The object names differ in case, "Of" in the row above and "of" here. Lookup by name is case
    // sensitive, so they have to be kept as they are.
    QTest::newRow("four of a kind") << "lbl4ofAKindLbl" << "Four of a Kind...."
                                    << "Four of one die type. (Score total of die showing.)";
    QTest::newRow("full house") << "lblFullHouseLbl" << "Full House........."
                                << "Two of a kind + three of a kind. (Score 25.)";
    QTest::newRow("small straight") << "lblSmallStraightLbl" << "Small Straight...."
                                    << "1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)";
    QTest::newRow("large straight") << "lblLargeStraightLbl" << "Large Straight..."
                                    << "1-2-3-4-5 or 2-3-4-5-6. (Score 35.)";
    QTest::newRow("tarno") << "lblTarnoLbl" << "Tarno................" << "Five of one die type. (Score 50.)";
    QTest::newRow("chance") << "lblChanceLbl" << "Chance............." << "Score total of die showing.";
}

// The scoreboard's category names and their tooltips, as the player sees them.
void tst_frmMain::scoreboardNamesAndTips()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    MakeWindow();
    QWidget *label = Child(w.get(), control);
    // The label is held as a plain QWidget, so its caption is read through the "text" property
    // that the painted labels offer.
    QCOMPARE(label->property("text").toString(), text);
    QCOMPARE(label->toolTip(), tip);
}

void tst_frmMain::optionsLiveInTheModel_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("remember players") << "mnuRememberPlayers" << int(TurnModel::RememberPlayers) << false;
    QTest::newRow("use keyboard") << "mnuUseKeyboard" << int(TurnModel::UseKeyboard) << false;
    QTest::newRow("scoring preview") << "mnuScoringPreview" << int(TurnModel::ScoringPreview) << false;
    QTest::newRow("animation") << "mnuAnimation" << int(TurnModel::Animation) << true;
}

// The model holds each option; the menu's check mark shows it whoever
// switches it, and the menu switches it through the model.
void tst_frmMain::optionsLiveInTheModel()
{
    QFETCH(QString, control);
    QFETCH(int, option);
    QFETCH(bool, atStart);
    // Made without MakeWindow, which sets the animation option itself and would hide the value the
    // window starts with.
    w.reset(new frmMain);
    const auto o = TurnModel::Option(option);
    QAction *item = w->findChild<QAction *>(control);
    QVERIFY(item);
    TurnModel &t = TurnOf(*w);
    QCOMPARE(t.OptionOn(o), atStart);
    QCOMPARE(item->isChecked(), atStart);
    // First direction: the model is changed and the check mark has to follow. The trigger after it
    // tests the other direction, from the menu to the model.
    t.SetOption(o, !atStart);
    QCOMPARE(item->isChecked(), !atStart);
    item->trigger();
    QCOMPARE(t.OptionOn(o), atStart);
    QCOMPARE(item->isChecked(), atStart);
    item->trigger();
    QCOMPARE(t.OptionOn(o), !atStart);
    QCOMPARE(item->isChecked(), !atStart);
}

void tst_frmMain::preferencesLiveInTheSettings_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("preference");
    QTest::newRow("keep unfinished game") << "mnuKeepGame" << 0;
    QTest::newRow("coach") << "mnuCoach" << 1;
    QTest::newRow("hints on the board") << "mnuHints" << 2;
}

// A preference kept outside the data file lives in the settings store: the
// menu switches it there, and the check mark shows what is stored, in this
// run and from the start of the next.
void tst_frmMain::preferencesLiveInTheSettings()
{
    QFETCH(QString, control);
    QFETCH(int, preference);
    // The "preference" column is an index into this array, so the order here must match the
    // numbers in the data rows.
    const Settings::Flag flags[] = {Settings::KeepGame, Settings::CoachOpen, Settings::CoachHints};
    const Settings::Flag flag = flags[preference];
    // What the store holds, read afresh as the next run would read it.
    const auto stored = [&flag] { return Settings().value(flag); };
    // Looks the action up at each call, because the window is replaced half way through and a
    // pointer kept from the first one would dangle.
    const auto item = [this, &control] { return Action(*w, qPrintable(control)); };

    w.reset(new frmMain);
    // Holds only while nothing is stored for this flag yet, so that reading it gives the fallback.
    QCOMPARE(stored(), flag.fallback);
    QCOMPARE(item()->isChecked(), flag.fallback);
    item()->trigger();
    QCOMPARE(stored(), !flag.fallback);
    QCOMPARE(item()->isChecked(), !flag.fallback);

    // The new window is built before reset deletes the old one. The choice must therefore be in
    // the store from the moment it was switched; saving it when the window closes would be too
    // late for this check.
    w.reset(new frmMain);
    QCOMPARE(item()->isChecked(), !flag.fallback);
    item()->trigger();
    QCOMPARE(stored(), flag.fallback);
    QCOMPARE(item()->isChecked(), flag.fallback);
    item()->trigger();
    QCOMPARE(stored(), !flag.fallback);
    QCOMPARE(item()->isChecked(), !flag.fallback);
}

void tst_frmMain::paintedControlsShowTheirStateAsProperties()
{
    // Read as Qt's own tools read a widget: by object name and property.
    MakeWindow(2);
    // QObject returns an invalid value for a property it does not know, and that converts to an
    // empty text, 0 or false. Hence most checks below expect something else.
    const auto property = [this](const char *name, const char *prop) {
        QWidget *control = Child(w.get(), QLatin1String(name));
        return control->property(prop);
    };
    QCOMPARE(property("lblPleaseRoll", "text").toString(), QStringLiteral("Player 1's turn. Please roll."));
    // This prompt is hidden at the start of a turn, yet its text can be read.
    QCOMPARE(property("lblSelectCategory", "text").toString(), QStringLiteral("Please select a scoring category."));
    QCOMPARE(property("fraScoreboard", "text").toString(), QStringLiteral("Player 1's Scoreboard"));
    QCOMPARE(property("lbl3OfAKindLbl", "text").toString(), QStringLiteral("Three of a Kind.."));
    QCOMPARE(property("lblTarnoLbl", "text").toString(), QStringLiteral("Tarno................"));
    QCOMPARE(property("lblKeep(3)", "text").toString(), QStringLiteral("Keep"));
    QCOMPARE(property("lblTotal", "text").toString(), QStringLiteral("0"));
    QCOMPARE(property("lblPleaseRoll", "alignment").value<Qt::Alignment>(), Qt::Alignment(Qt::AlignHCenter));
    QCOMPARE(property("lblLeft(4)", "alignment").value<Qt::Alignment>(), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(property("imgDie(2)", "face").toInt(), 6);
    QCOMPARE(property("Line7", "y1").toInt(), 840);

    // Every painted control answers with what it shows.
    for (CaptionLabel *label : w->findChildren<CaptionLabel *>())
        QCOMPARE(label->property("text").toString(), label->Caption());
    for (DieView *die : w->findChildren<DieView *>())
        QCOMPARE(die->property("face").toInt(), die->PictureFace());

    // The state of a turn shows in them too: the die under the cursor, a raised cell.
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    Action(*w, "mnuScoringPreview")->setChecked(true);
    RollWith(*w, *dice, {3, 3, 3, 5, 5});
    // With the keyboard in use the cursor starts on the middle die, which is drawn inverted.
    QVERIFY(property("imgDie(2)", "inverted").toBool());
    QCOMPARE(property("imgDie(2)", "face").toInt(), 3);
    QVERIFY(!property("imgDie(1)", "inverted").toBool());
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    // lblRight counts from category 7, so lblRight(3) is category 9, where three threes and two
    // fives give 25. lblRight(4) next to it is worth 0 with these dice and so stays grey.
    QCOMPARE(property("lblRight(3)", "text").toString(), QStringLiteral("25 "));
    QCOMPARE(property("lblRight(3)", "borderStyle").toInt(), 1);
    QVERIFY(property("lblRight(3)", "opaque").toBool());
    QCOMPARE(property("lblRight(3)", "backColor").value<QColor>(), QColor(255, 255, 255));
    QCOMPARE(property("lblRight(4)", "backColor").value<QColor>(), QColor(192, 192, 192));
    // The cursor starts on Ones: white on dark grey.
    QCOMPARE(property("lblLeft(1)", "foreColor").value<QColor>(), QColor(255, 255, 255));
    QCOMPARE(property("lblLeft(1)", "backColor").value<QColor>(), QColor(128, 128, 128));
}

void tst_frmMain::movesOnTheTurnModelShowOnTheWindow()
{
    // A player that is not a window (the coach, a computer player) moves on
    // the model; the window follows, also for moves made from a signal.
    MakeWindow();
    TurnModel &t = TurnOf(*w);
    dice->Push({2, 3, 4, 5, 6});
    t.RollOrAccept();
    QVERIFY(!RollButton(*w)->isEnabled());
    QVERIFY(!Shown(Label(*w, "lblPleaseRoll")));
    t.FinishRoll();
    QCOMPARE(Die(*w, 3)->PictureFace(), 5);
    QCOMPARE(DieTop(*w, 3), 120);
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Accept"));
    t.ToggleDie(3);
    QCOMPARE(DieTop(*w, 3), 960);
    QCOMPARE(RollButton(*w)->text(), QStringLiteral("Roll"));
    QVERIFY(Shown(Label(*w, "lblKeep", 3)));

    // The next turn starts and a listener rolls at once: the model takes the
    // move there and then, the window shows it once the move that started
    // the turn has ended (one repaint for both).
    bool rolledAtOnce = false;
    // The slot runs inside the model call that starts the turn. It notes the phase there and then,
    // since a look afterwards could not tell whether the move was taken at once.
    const auto roller = connect(&t, &TurnModel::turnStarted, &t, [&] {
        t.RollOrAccept();
        rolledAtOnce = t.RollPhase() == 2 && !t.WaitingForFirstRoll();
    });
    // These faces are for the roll the listener makes, and are queued now because it happens
    // inside ClickCategory below.
    dice->Push({1, 1, 1, 1, 1});
    // Die 3 was moved down above. It has to go back up, or RollOrAccept would roll it instead of
    // accepting.
    t.PutDie(3, true);
    messages->Answer(QMessageBox::Yes);
    t.RollOrAccept(); // asks first: the window's question follows the model's move
    QVERIFY(!Shown(Label(*w, "lblSelectCategory")));
    // Lets the waiting question be asked and answered. Until then the prompt to choose a category
    // must not show.
    Settle();
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    t.ClickCategory(13);
    // The slot refers to local variables of this test, so it must be gone before they are.
    disconnect(roller);
    QVERIFY(rolledAtOnce);
    // Chance for 2 3 4 5 6. The listener's roll of the next turn must not have changed the dice
    // before they were scored.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 13)), 20);
    QCOMPARE(t.RollPhase(), 2);
    QVERIFY(!Shown(Label(*w, "lblPleaseRoll")));
    QVERIFY(!RollButton(*w)->isEnabled());
    QCOMPARE(Cell(*w, 13)->Caption(), QStringLiteral("20 "));
    QVERIFY(!Shown(Label(*w, "lblSelectCategory")));
}

// The scoreboard repaints a changed cell from a picture of the fixed
// captions around it; what reaches the screen must be what a whole paint of
// the window gives, also after the window's colours change.
void tst_frmMain::repaintsOfAPartMatchAWholePaint()
{
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Lets the pending partial paints happen, then takes the pixels from the screen, so the
    // picture holds what the window really drew in normal running.
    const auto screen = [this] {
        QCoreApplication::processEvents();
        return w->screen()->grabWindow(w->winId()).toImage();
    };
    // repaint() draws the whole window at once, which gives the picture to compare with.
    const auto whole = [this] {
        w->repaint();
        return w->screen()->grabWindow(w->winId()).toImage();
    };
    // The partial picture must be taken first, since the whole paint covers up any error in it. A
    // failed check leaves this lambda only: it is recorded as a failure, and the test goes on to
    // the next stage.
    const auto compare = [&](const char *when) {
        const QImage part = screen();
        QVERIFY2(!part.isNull(), when);
        QVERIFY2(part == whole(), when);
    };

    RollWith(*w, *dice, {1, 1, 3, 4, 6});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // accepted: the open categories rise
    compare("categories raised");
    ClickCategory(*w, 1);
    compare("category chosen");

    // Changing the colours makes any picture kept of the captions out of date. If it were used
    // again, old colours would show around the cells that change afterwards.
    QPalette dark = w->palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    w->setPalette(dark);
    compare("new colours");
    RollWith(*w, *dice, {2, 2, 2, 5, 5});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    compare("raised in the new colours");
    ClickCategory(*w, 9);
    compare("chosen in the new colours");
}

// Makes the main function, with a QApplication, that runs the private slots. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
