// Computer seats at the real main window: a person against the computer
// played to the end with the person's clicks only, eight computer seats with
// no input at all, the board locked during the computer's turn, New Game,
// Change Players and Exit in the middle of it, the strength submenu, the
// remembered seats and what a screen reader is told.

#include "GameDriver.h"
#include "DialogParts.h"
#include "TestSupport.h"
#include "tests/records/RecordsTestSupport.h"

#include "game/Solver.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"
#include "ui/frmPlayers.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace TestSupport;

namespace {

const QString ComputerSeat = QStringLiteral("< Computer >");

// The pause between the computer's moves in these tests: a fiftieth of the
// real one, so that a game takes seconds; the real pace is measured on the
// turn model (tst_computer).
constexpr double TestPace = 0.02;

bool SheetEmpty(const Game &g)
{
    for (int p = 1; p <= g.Seats(); ++p) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.Score(p, slot) != -1)
                return false;
        }
        if (g.Score(p, 14) != 0)
            return false;
    }
    return true;
}

int Filled(const Game &g, qint16 seat)
{
    int filled = 0;
    for (int slot = 1; slot <= 13; ++slot)
        filled += g.Score(seat, slot) >= 0 ? 1 : 0;
    return filled;
}

} // namespace

class tst_computerseats : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void personAgainstTheComputerToTheEnd();
    void eightComputerSeatsPlayThemselves();
    void boardIgnoresInputDuringTheComputersTurn();
    void stoppedInTheMiddleOfItsTurn_data();
    void stoppedInTheMiddleOfItsTurn();
    void changePlayersClosedLetsTheTurnGoOn();
    void strengthSubmenu();
    void computerSeatsAreRemembered();
    void screenReaderHearsEachDecision_data();
    void screenReaderHearsEachDecision();
    void spokenDecisionsDuringPlay();

private:
    std::unique_ptr<frmMain> w;

    void MakeWindow(const QStringList &seats)
    {
        w.reset(new frmMain);
        Action(*w, "mnuAnimation")->setChecked(false);
        ComputerOf(*w).SetPaceScale(TestPace);
        TurnOf(*w).SetSeats(seats);
        Action(*w, "mnuScoringSummary")->setEnabled(seats.size() > 1);
        Action(*w, "mnuNewGame")->trigger();
        w->show();
    }
    // Waits until it is seat 1's turn (a person) with no roll made.
    bool WaitForSeat(qint16 seat, int timeoutMs = 60000)
    {
        return QTest::qWaitFor([&] { return TurnOf(*w).CurrentPlayer() == seat && TurnOf(*w).WaitingForFirstRoll(); }, timeoutMs);
    }
    // Ann plays one turn by mouse: a roll, accepted, and category k.
    void AnnPlays(std::initializer_list<int> faces, int k)
    {
        PlayTurn(*w, *dice, *messages, faces, k);
    }
};

void tst_computerseats::initTestCase()
{
    // The Expert's first decision waits for the solver; solved here, the
    // games below wait for nothing but the computer's own pace.
    Solve::Solver::instance().waitUntilReady();
}

void tst_computerseats::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    bool added = false;
    RecordsTest::Sql(data->Path(), QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES ('Ann', 9999)"),
                     {}, &added);
    QVERIFY(added);
    QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).clear();
}

void tst_computerseats::cleanup()
{
    w.reset();
    DropDoubles();
}

// Ann against the computer: she clicks her own thirteen turns and nothing
// else; the computer plays its thirteen in between. She gets her results
// and her high score; the computer only its place on the board and in the
// summary.
void tst_computerseats::personAgainstTheComputerToTheEnd()
{
    const auto sharedRowBefore = RecordsTest::Sql(data->Path(), QStringLiteral("SELECT * FROM Player WHERE PlayerName = '< Player >'"));
    MakeWindow({QStringLiteral("Ann"), ComputerSeat});

    QStringList scored;
    modals->OnEvery(QStringLiteral("frmPlayerResults"), [&](QDialog *dlg) {
        scored << RecordsTest::Lbl(dlg, QStringLiteral("lblScored"))->Caption();
        RecordsTest::Find<QPushButton>(dlg, QStringLiteral("cmdOK"))->click();
    });
    modals->OnEvery(QStringLiteral("frmHighScoreNotify"), [](QDialog *dlg) {
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
    });
    QStringList summaryNames, summaryTotals;
    modals->OnNext(QStringLiteral("frmSummary"), [&](QDialog *dlg) {
        for (int i = 0; i < 2; ++i) {
            summaryNames << RecordsTest::Lbl(dlg, QStringLiteral("lblName(%1)").arg(i))->Caption();
            summaryTotals << RecordsTest::Lbl(dlg, QStringLiteral("lblTotal(%1)").arg(i))->Caption().trimmed();
        }
    });
    bool anotherAsked = false;
    QList<int> finalTotals;
    modals->OnNext(QStringLiteral("frmNewGame"), [&](QDialog *dlg) {
        anotherAsked = true;
        finalTotals = {TurnOf(*w).EditGame().Total(1), TurnOf(*w).EditGame().Total(2)};
        RecordsTest::Find<QPushButton>(dlg, QStringLiteral("cmdYes"))->click();
    });
    QStringList computerPrompts;
    connect(&TurnOf(*w), &TurnModel::turnStarted, this, [&] {
        if (TurnOf(*w).CurrentPlayer() == 2)
            computerPrompts << Label(*w, "lblPleaseRoll")->Caption() + QLatin1Char('|') + Scoreboard(*w)->Caption();
    });

    for (int round = 1; round <= 13; ++round) {
        QVERIFY2(WaitForSeat(1), qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(Filled(TurnOf(*w).GameState(), 2), round - 1);
        AnnPlays({6, 6, 6, 6, 6}, round);
    }
    QVERIFY(QTest::qWaitFor([&] { return anotherAsked; }, 60000));

    QCOMPARE(modals->shown, (QStringList{"frmPlayerResults", "frmHighScoreNotify", "frmHighScores", "frmSummary",
                                         "frmNewGame"}));
    QCOMPARE(scored, (QStringList{QStringLiteral("Ann Scored: %1").arg(finalTotals[0])}));
    QCOMPARE(summaryNames, (QStringList{"Ann", "Computer 2"}));
    QCOMPARE(summaryTotals, (QStringList{QString::number(finalTotals[0]), QString::number(finalTotals[1])}));
    QVERIFY(finalTotals[1] > 0);
    QCOMPARE(computerPrompts.size(), 13);
    QCOMPARE(computerPrompts.first(), QStringLiteral("Computer 2's turn. Please roll.|Ann's Scoreboard"));
    // The computer was asked nothing: the questions were Ann's, her thirteen
    // acceptances and her zeros.
    int acceptances = 0;
    for (const AskedMessage &m : messages->asked) {
        if (m.text == QLatin1String("No dice selected.\r\nAre you satisfied with the roll?"))
            ++acceptances;
        else
            QCOMPARE(m.text, QStringLiteral("Take a zero?"));
    }
    QCOMPARE(acceptances, 13);
    // Five sixes score nothing in Ones to Fives, Full House and the straights.
    QCOMPARE(int(messages->asked.size()) - acceptances, 8);

    // Records: Ann's row, Ann's high score; nothing of the computer.
    const auto ann = RecordsTest::Sql(data->Path(), QStringLiteral("SELECT GamesPlayed FROM Player WHERE PlayerName = 'Ann'"));
    QCOMPARE(ann.value(0).value(0).toInt(), 1);
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT * FROM Player WHERE PlayerName = '< Player >'")),
             sharedRowBefore);
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT count(*) FROM Player WHERE PlayerName LIKE '%Computer%'"))
                 .value(0).value(0).toInt(), 0);
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT count(*) FROM HighScores WHERE Player LIKE '%Computer%'"))
                 .value(0).value(0).toInt(), 0);
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT count(*) FROM HighScores WHERE Player = 'Ann'"))
                 .value(0).value(0).toInt(), 1);
    QCOMPARE(TurnOf(*w).EditGame().Session(1).SessionGames, 1);
    QCOMPARE(TurnOf(*w).EditGame().Session(2).SessionGames, 0);
    QCOMPARE(TurnOf(*w).EditGame().Session(2).SessionLow, qint16(9999));

    // Yes: a new game, Ann first.
    QVERIFY(SheetEmpty(TurnOf(*w).GameState()));
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(1));
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Ann's turn. Please roll."));
}

void tst_computerseats::eightComputerSeatsPlayThemselves()
{
    MakeWindow(QStringList(8, ComputerSeat));
    QStringList names;
    modals->OnNext(QStringLiteral("frmSummary"), [&](QDialog *dlg) {
        for (int i = 0; i < 8; ++i)
            names << RecordsTest::Lbl(dlg, QStringLiteral("lblName(%1)").arg(i))->Caption();
    });
    QList<int> totals;
    modals->OnNext(QStringLiteral("frmNewGame"), [&](QDialog *dlg) {
        for (qint16 p = 1; p <= 8; ++p)
            totals << TurnOf(*w).EditGame().Total(p);
        RecordsTest::Find<QPushButton>(dlg, QStringLiteral("cmdNo"))->click();
    });
    QVERIFY(QTest::qWaitFor([&] { return end->count > 0; }, 120000));

    QCOMPARE(modals->shown, (QStringList{"frmSummary", "frmNewGame"}));
    QStringList expected;
    for (int p = 1; p <= 8; ++p)
        expected << QStringLiteral("Computer %1").arg(p);
    QCOMPARE(names, expected);
    QCOMPARE(int(totals.size()), 8);
    for (qint16 p = 1; p <= 8; ++p) {
        QCOMPARE(Filled(TurnOf(*w).GameState(), p), 13);
        QVERIFY(totals[p - 1] > 0);
    }
    QVERIFY(messages->asked.isEmpty());
    // No answered No: the run ended, and nothing runs on.
    QVERIFY(!ComputerOf(*w).Waiting());
    QVERIFY(!TurnOf(*w).Timer()->isActive());
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT PlayerName FROM PlayersInUse ORDER BY PlayerNumber")).size(), 8);
}

// While the computer plays, clicks on the dice, the button and the cells and
// the game's keys do nothing; the computer is held still meanwhile, so that
// any change could only have come from the input.
void tst_computerseats::boardIgnoresInputDuringTheComputersTurn()
{
    MakeWindow({QStringLiteral("Ann"), ComputerSeat});
    if (!Action(*w, "mnuUseKeyboard")->isChecked())
        Action(*w, "mnuUseKeyboard")->trigger();
    messages->Answer(QMessageBox::Yes); // the enable-keyboard question, if asked
    AnnPlays({1, 2, 3, 4, 6}, Scoring::Chance);
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
    // Wait for the computer's first roll, then hold it.
    QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).RollCount() == 1 && TurnOf(*w).RollPhase() == 0; }, 60000));
    messages->Clear();
    {
        const ComputerPlayer::Hold hold(&ComputerOf(*w));
        const Scoring::Dice dice = TurnOf(*w).DieValues();
        QList<int> tops;
        for (int i = 0; i < 5; ++i)
            tops << DieTop(*w, i);
        const qint16 rolls = TurnOf(*w).RollCount();

        for (int i = 0; i < 5; ++i)
            ClickDie(*w, i);
        ClickDie(*w, 2, Qt::RightButton);
        ClickRoll(*w);
        for (int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Return})
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key(key));
        QTest::qWait(50);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(DieTop(*w, i), tops[i]);
        QCOMPARE(TurnOf(*w).DieValues(), dice);
        QCOMPARE(TurnOf(*w).RollCount(), rolls);
        QCOMPARE(TurnOf(*w).RollPhase(), 0);
        QVERIFY(messages->asked.isEmpty());
    }
    // Its choice of a category: clicks on the cells do nothing either.
    QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).ChoosingCategory(); }, 60000));
    {
        const ComputerPlayer::Hold hold(&ComputerOf(*w));
        for (int k = 1; k <= 13; ++k)
            ClickCategory(*w, k);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Return);
        QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 0);
        QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
    }
    // Released, it enters its own choice and the board is Ann's again.
    QVERIFY(WaitForSeat(1));
    QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 1);
    AnnPlays({2, 2, 2, 5, 5}, Scoring::FullHouse);
    QCOMPARE(TurnOf(*w).EditGame().Score(1, Scoring::FullHouse), qint16(25));
}

void tst_computerseats::stoppedInTheMiddleOfItsTurn_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New Game") << "new game";
    QTest::newRow("Change Players, Play") << "players";
    QTest::newRow("Exit") << "exit";
}

// The computer has rolled and begun to move its dice when the command comes:
// it stops at once, no timer is left running, and nothing of its half turn
// is entered, now or later.
void tst_computerseats::stoppedInTheMiddleOfItsTurn()
{
    QFETCH(QString, command);
    MakeWindow({QStringLiteral("Ann"), ComputerSeat});
    Action(*w, "mnuAnimation")->setChecked(true); // a roll under way when it comes, at times
    AnnPlays({6, 5, 4, 3, 1}, Scoring::SmallStraight);
    int moves = 0;
    connect(&TurnOf(*w), &TurnModel::diceMoved, this, [&] { ++moves; });
    QVERIFY(QTest::qWaitFor([&] { return moves >= 1 || TurnOf(*w).ChoosingCategory(); }, 60000));
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));

    if (command == QLatin1String("new game")) {
        Action(*w, "mnuNewGame")->trigger();
    } else if (command == QLatin1String("players")) {
        modals->OnNext(QStringLiteral("frmPlayers"), [&](QDialog *dlg) {
            // Held while the dialog is open.
            QVERIFY(!ComputerOf(*w).Waiting());
            TestSupport::Button(*qobject_cast<frmPlayers *>(dlg), "cmdPlay")->click();
        });
        Action(*w, "mnuNewPlayers")->trigger();
        QCOMPARE(modals->Count(QStringLiteral("frmPlayers")), 1);
    } else {
        Action(*w, "mnuExit")->trigger();
        QCOMPARE(end->count, 1);
    }

    QVERIFY(!ComputerOf(*w).Waiting());
    QVERIFY(!TurnOf(*w).Timer()->isActive());
    const int movesThen = moves;
    if (command == QLatin1String("exit")) {
        QTest::qWait(300);
        QCOMPARE(moves, movesThen);
        QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 0);
        const auto inUse = RecordsTest::Sql(data->Path(), QStringLiteral("SELECT PlayerName FROM PlayersInUse ORDER BY PlayerNumber"));
        QCOMPARE(inUse, (QList<QVariantList>{{QStringLiteral("Ann")}, {ComputerSeat}}));
        return;
    }
    // A clean new game: Ann first, every box open, the dice gathered.
    QVERIFY(SheetEmpty(TurnOf(*w).GameState()));
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(1));
    QVERIFY(TurnOf(*w).WaitingForFirstRoll());
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Ann's turn. Please roll."));
    QCOMPARE(Scoreboard(*w)->Caption(), QStringLiteral("Ann's Scoreboard"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(DieTop(*w, i), 960);
    QTest::qWait(300);
    QCOMPARE(moves, movesThen);
    QVERIFY(SheetEmpty(TurnOf(*w).GameState()));
    QVERIFY(TurnOf(*w).WaitingForFirstRoll());
    // And the new game plays on: Ann, then the computer.
    Action(*w, "mnuAnimation")->setChecked(false);
    AnnPlays({3, 3, 3, 2, 2}, Scoring::FullHouse);
    QVERIFY(WaitForSeat(1));
    QCOMPARE(Filled(TurnOf(*w).GameState(), 1), 1);
    QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 1);
}

void tst_computerseats::changePlayersClosedLetsTheTurnGoOn()
{
    MakeWindow({QStringLiteral("Ann"), ComputerSeat});
    AnnPlays({6, 5, 4, 3, 1}, Scoring::SmallStraight);
    QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).RollCount() >= 1; }, 60000));
    modals->OnNext(QStringLiteral("frmPlayers"), [&](QDialog *dlg) {
        QVERIFY(!ComputerOf(*w).Waiting());
        QTest::qWait(100);
        QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
        TestSupport::Button(*qobject_cast<frmPlayers *>(dlg), "cmdCancel")->click();
    });
    Action(*w, "mnuNewPlayers")->trigger();
    QVERIFY(ComputerOf(*w).Waiting() || TurnOf(*w).RollPhase() != 0);
    QVERIFY(WaitForSeat(1));
    QCOMPARE(Filled(TurnOf(*w).GameState(), 1), 1);
    QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 1);
}

void tst_computerseats::strengthSubmenu()
{
    MakeWindow({QStringLiteral("Ann")});
    QMenu *menu = Menu(*w, "mnuComputerStrength");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Computer S&trength"));
    QCOMPARE(menu->objectName(), QStringLiteral("mnuComputerStrength"));
    QCOMPARE(Action(*w, "mnuExpert")->text(), QStringLiteral("&Expert"));
    QCOMPARE(Action(*w, "mnuCasual")->text(), QStringLiteral("&Casual"));
    QVERIFY(Action(*w, "mnuExpert")->actionGroup() && Action(*w, "mnuExpert")->actionGroup() == Action(*w, "mnuCasual")->actionGroup());
    QVERIFY(Action(*w, "mnuExpert")->actionGroup()->isExclusive());
    QAction *toWin = Action(*w, "mnuExpertWin");
    QCOMPARE(toWin->text(), QStringLiteral("Expert (plays to &win)"));
    QVERIFY(toWin->isCheckable());
    QVERIFY(!toWin->isChecked());
    QCOMPARE(toWin->actionGroup(), Action(*w, "mnuExpert")->actionGroup());
    // In this order, the paces after them.
    QCOMPARE(menu->actions().mid(0, 3), QList<QAction *>({Action(*w, "mnuExpert"), Action(*w, "mnuCasual"), toWin}));
    // Expert at first.
    QVERIFY(Action(*w, "mnuExpert")->isChecked());
    QVERIFY(!Action(*w, "mnuCasual")->isChecked());

    Action(*w, "mnuCasual")->trigger();
    QVERIFY(Action(*w, "mnuCasual")->isChecked());
    QVERIFY(!Action(*w, "mnuExpert")->isChecked());
    Action(*w, "mnuCasual")->trigger(); // choosing it again keeps it chosen
    QVERIFY(Action(*w, "mnuCasual")->isChecked());
    QCOMPARE(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).value("Computer/Strength").toString(),
             QStringLiteral("Casual"));
    // Remembered: the next run starts with it, and plays it.
    w.reset();
    MakeWindow({ComputerSeat});
    QVERIFY(Action(*w, "mnuCasual")->isChecked());
    QVERIFY(!Action(*w, "mnuExpert")->isChecked());
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength::Casual);
    // Changed in the middle of a turn: from the next one on.
    Action(*w, "mnuExpert")->trigger();
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength::Casual);
    QVERIFY(QTest::qWaitFor([&] { return Filled(TurnOf(*w).GameState(), 1) == 1 && TurnOf(*w).WaitingForFirstRoll(); }, 60000));
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength::Expert);
    // The Expert that plays to win likewise, and the Expert goes on
    // maximising the expected score once chosen again.
    Action(*w, "mnuExpertWin")->trigger();
    QVERIFY(Action(*w, "mnuExpertWin")->isChecked());
    QVERIFY(!Action(*w, "mnuExpert")->isChecked() && !Action(*w, "mnuCasual")->isChecked());
    QCOMPARE(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).value("Computer/Strength").toString(),
             QStringLiteral("ExpertWin"));
    QVERIFY(QTest::qWaitFor([&] { return Filled(TurnOf(*w).GameState(), 1) == 2 && TurnOf(*w).WaitingForFirstRoll(); }, 60000));
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength::ExpertWin);
    w.reset();
    MakeWindow({ComputerSeat, ComputerSeat});
    QVERIFY(Action(*w, "mnuExpertWin")->isChecked());
    QVERIFY(!Action(*w, "mnuExpert")->isChecked() && !Action(*w, "mnuCasual")->isChecked());
    QVERIFY(QTest::qWaitFor([&] { return Filled(TurnOf(*w).GameState(), 1) == 1; }, 60000));
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength::ExpertWin);
    Action(*w, "mnuExpert")->trigger();
    QCOMPARE(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).value("Computer/Strength").toString(),
             QStringLiteral("Expert"));
    // Nothing of it goes into the data file.
    QCOMPARE(RecordsTest::Sql(data->Path(), QStringLiteral("SELECT count(*) FROM Setup")).value(0).value(0).toInt(), 0);
}

// The players dialog's "< Computer >" is played, written to PlayersInUse at
// the exit and brought back by the next start.
void tst_computerseats::computerSeatsAreRemembered()
{
    w.reset(new frmMain);
    ComputerOf(*w).SetPaceScale(TestPace);
    Action(*w, "mnuAnimation")->setChecked(false);
    Action(*w, "mnuRememberPlayers")->trigger();
    QVERIFY(Action(*w, "mnuRememberPlayers")->isChecked());
    modals->OnNext(QStringLiteral("frmPlayers"), [&](QDialog *dlg) {
        auto *d = qobject_cast<frmPlayers *>(dlg);
        QComboBox *row = TestSupport::SeatRow(*d, 1);
        const int at = row->findText(ComputerSeat);
        // Just below the row's own placeholder, under "< None >".
        QCOMPARE(at, 2);
        QCOMPARE(row->itemText(0), QStringLiteral("< None >"));
        QCOMPARE(row->itemText(1), modCommon::PlaceholderName(2));
        row->setCurrentIndex(at);
        TestSupport::Button(*d, "cmdPlay")->click();
    });
    Action(*w, "mnuNewPlayers")->trigger();
    QCOMPARE(TurnOf(*w).GameState().Seats(), 2);
    QCOMPARE(TurnOf(*w).GameState().Entry(2), ComputerSeat);
    QVERIFY(Action(*w, "mnuScoringSummary")->isEnabled());
    Action(*w, "mnuExit")->trigger();
    QCOMPARE(end->count, 1);
    w.reset();

    w.reset(new frmMain);
    QCOMPARE(TurnOf(*w).GameState().Seats(), 2);
    QCOMPARE(TurnOf(*w).GameState().Entry(2), ComputerSeat);
    QCOMPARE(TurnOf(*w).EditGame().DisplayName(2), QStringLiteral("Computer 2"));
    ComputerOf(*w).SetPaceScale(TestPace);
    w->show();
    AnnPlays({1, 1, 1, 1, 2}, Scoring::Ones);
    QVERIFY(WaitForSeat(1));
    QCOMPARE(Filled(TurnOf(*w).GameState(), 2), 1);
}

void tst_computerseats::screenReaderHearsEachDecision_data()
{
    QTest::addColumn<int>("seat");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("text");
    const QList<int> dice{4, 2, 4, 1, 4};
    QTest::newRow("three kept") << 2 << dice << 0b10101 << "Computer 2 keeps four, four, four and rolls two dice.";
    QTest::newRow("one rolled") << 3 << dice << 0b11101 << "Computer 3 keeps four, four, one, four and rolls one die.";
    QTest::newRow("none kept") << 1 << dice << 0 << "Computer 1 rolls all five dice again.";
    QTest::newRow("all kept") << 2 << dice << 0b11111 << "Computer 2 keeps all five dice.";
}

void tst_computerseats::screenReaderHearsEachDecision()
{
    QFETCH(int, seat);
    QFETCH(QList<int>, faces);
    QFETCH(int, mask);
    QFETCH(QString, text);
    const Game game({ComputerSeat, ComputerSeat, ComputerSeat});
    Scoring::Dice dice{};
    for (int i = 0; i < 5; ++i)
        dice[std::size_t(i)] = qint16(faces[i]);
    QCOMPARE(Accessibility::ComputerKeepText(game.DisplayName(seat), dice, unsigned(mask)), text);
}

// During play: each keep is said before the dice move and is not talked
// over by the moves; each choice is said with the next turn's prompt.
void tst_computerseats::spokenDecisionsDuringPlay()
{
    MakeWindow({QStringLiteral("Ann"), ComputerSeat});
    QStringList keeps, afterMoves;
    connect(&ComputerOf(*w), &ComputerPlayer::keepDecided, this,
            [&](qint16 seat, const Scoring::Dice &dice, unsigned mask) {
                QCOMPARE(Accessibility::LastAnnouncement(w.get()), Accessibility::ComputerKeepText(TurnOf(*w).GameState().DisplayName(seat), dice, mask));
                keeps << Accessibility::LastAnnouncement(w.get());
            });
    connect(&TurnOf(*w), &TurnModel::diceMoved, this, [&] {
        if (TurnOf(*w).CurrentPlayer() == 2)
            afterMoves << Accessibility::LastAnnouncement(w.get());
    }, Qt::QueuedConnection);
    AnnPlays({6, 5, 4, 3, 1}, Scoring::SmallStraight);
    QVERIFY(WaitForSeat(1));
    QVERIFY(!keeps.isEmpty());
    for (const QString &k : keeps)
        QVERIFY2(k.startsWith(QLatin1String("Computer 2 ")), qPrintable(k));
    for (const QString &said : afterMoves)
        QVERIFY2(!said.startsWith(QLatin1String("Die ")), qPrintable(said));
    // "Computer 2 scored 24 in Three of a Kind, total 24." with Ann's prompt.
    int k = 1;
    while (TurnOf(*w).EditGame().Score(2, k) < 0)
        ++k;
    const QString said = Accessibility::LastAnnouncement(w.get());
    const QString expected = QStringLiteral("Computer 2 scored %1 in %2").arg(TurnOf(*w).EditGame().Score(2, k)).arg(Accessibility::CategoryName(k));
    QVERIFY2(said.startsWith(expected), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("total %1.").arg(TurnOf(*w).EditGame().Total(2))), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("Ann's turn. Please roll.")), qPrintable(said));
}

QTEST_MAIN(tst_computerseats)
#include "tst_computerseats.moc"
