// The coach's chances of winning: a row a seat, "computing" until the
// engine answers, the engine's figures for the state asked about and never
// an older one's, a new request after every roll and every entry and none
// while the coach is closed; the lone seat's chance of a high score; the
// chances said after each turn and with the advice; and the best option of
// a seat that plays to win.

#include "CoachParts.h"
#include "FakeChances.h"
#include "GameDriver.h"
#include "GamePlay.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "game/CoachLog.h"
#include "game/Language.h"
#include "game/Solver.h"
#include "game/TurnModel.h"
#include "ui/Accessibility.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace TestSupport;

namespace {

Solve::Solver &TheSolver() { return Solve::Solver::instance(); }

QStringList Column(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}

// A sheet written as "k=score k=score ..." (slot 14 the bonus), the rest open.
void SetSheet(Game &game, int seat, const QString &text)
{
    for (int k = 1; k <= 13; ++k)
        game.SetScore(seat, k, -1);
    game.SetScore(seat, 14, 0);
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        game.SetScore(seat, parts.at(0).toInt(), qint16(parts.at(1).toInt()));
    }
}

} // namespace

class tst_coachchances : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase() { TheSolver().waitUntilReady(); }
    void init();
    void cleanup();

    void rowsShowComputingThenTheEnginesFigures_data();
    void rowsShowComputingThenTheEnginesFigures();
    void figuresOfAnOlderStateAreDropped();
    void askedAfterEveryRollAndEveryEntryOnly();
    void aBurstOfStatesIsAskedAboutOnceItStands();
    void unwatchedComputerPlayAsksForNothing_data();
    void unwatchedComputerPlayAsksForNothing();
    void aClosedCoachAsksForNothing();
    void loneSeatAimsAtTheHighScoreTable_data();
    void loneSeatAimsAtTheHighScoreTable();
    void chancesAreSaidAfterEachTurnAndWithTheAdvice();
    void percentInTheLanguageShown_data();
    void percentInTheLanguageShown();
    void bestOptionSaysWhichViewItFollows_data();
    void bestOptionSaysWhichViewItFollows();
    void gameEnginesFiguresForAKnownEndgame();

private:
    std::unique_ptr<frmMain> w;
    FakeChances *fake = nullptr; // owned by the coach

    void MakeWindow(const QStringList &seats)
    {
        w.reset(new frmMain);
        Action(*w, "mnuAnimation")->setChecked(false);
        ComputerOf(*w).SetPaceScale(0);
        TurnOf(*w).SetSeats(seats);
        Action(*w, "mnuNewGame")->trigger();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    frmCoach *Coach() const { return w ? CoachOf(*w) : nullptr; }
    // Opens the coach by its key, with the fake engine in place of the game's.
    void OpenCoach(bool withFake = true)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_H,
                        Qt::ControlModifier);
        QVERIFY(Coach());
        QVERIFY(Coach()->isVisible());
        if (withFake) {
            // Asked at once, not once the state has stood a moment.
            Coach()->SetChancesDelay(0);
            auto engine = std::make_unique<FakeChances>();
            fake = engine.get();
            Coach()->SetChancesEngine(std::move(engine));
        }
        QCoreApplication::processEvents();
    }
    void Roll(const QList<int> &faces)
    {
        for (int f : faces)
            dice->Push(f);
        ClickRoll(*w);
        FinishRoll(*w);
    }
    QTreeWidget *Rows() const { return CoachChanceRows(*Coach()); }
    QString Status() const { return CoachStatus(*Coach())->text(); }
};

void tst_coachchances::init()
{
    MakeDoubles();
    QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).clear();
}

void tst_coachchances::cleanup()
{
    w.reset();
    fake = nullptr;
    Language::Install(QString());
    DropDoubles();
}

void tst_coachchances::rowsShowComputingThenTheEnginesFigures_data()
{
    QTest::addColumn<QStringList>("seats");
    QTest::addColumn<QVector<double>>("chances");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("said");
    QTest::newRow("two seats") << QStringList{"< Player 1 >", "< Player 2 >"} << QVector<double>{0.62, 0.38}
                               << QStringList{"62%", "38%"} << QStringLiteral("Chances: Player 1 62%, Player 2 38%.");
    QTest::newRow("three seats, a computer among them")
        << QStringList{"< Player 1 >", "< Computer >", "< Player 3 >"} << QVector<double>{0.25, 0.5, 0.25}
        << QStringList{"25%", "50%", "25%"} << QStringLiteral("Chances: Player 1 25%, Computer 2 50%, Player 3 25%.");
    // Whole percents that add up to 100: the point left over goes to the
    // largest remainder.
    QTest::newRow("three even seats") << QStringList{"< Player 1 >", "< Player 2 >", "< Player 3 >"}
                                      << QVector<double>{0.3334, 0.3333, 0.3333} << QStringList{"34%", "33%", "33%"}
                                      << QStringLiteral("Chances: Player 1 34%, Player 2 33%, Player 3 33%.");
    QTest::newRow("certain") << QStringList{"< Player 1 >", "< Player 2 >"} << QVector<double>{0.0, 1.0}
                             << QStringList{"0%", "100%"} << QStringLiteral("Chances: Player 1 0%, Player 2 100%.");
}

void tst_coachchances::rowsShowComputingThenTheEnginesFigures()
{
    QFETCH(QStringList, seats);
    QFETCH(QVector<double>, chances);
    QFETCH(QStringList, shown);
    QFETCH(QString, said);
    MakeWindow(seats);
    ComputerOf(*w).Pause(); // the computer's seat waits for the test
    OpenCoach();
    QCOMPARE(Rows()->objectName(), QStringLiteral("lvwCoachChances"));
    // Asked once, about the game as it stands.
    QCOMPARE(fake->asked.size(), 1);
    QVERIFY(fake->asked.at(0).game == TurnOf(*w).GameState());
    QCOMPARE(fake->asked.at(0).target, 0);
    QCOMPARE(Rows()->topLevelItemCount(), seats.size());
    QStringList names;
    for (int seat = 1; seat <= seats.size(); ++seat)
        names << TurnOf(*w).GameState().DisplayName(seat);
    QCOMPARE(Column(Rows(), 0), names);
    QCOMPARE(Column(Rows(), 1), QStringList(QVector<QString>(seats.size(), QStringLiteral("computing")).toList()));
    QCOMPARE(Rows()->headerItem()->text(1), QStringLiteral("Chance of winning"));
    QCOMPARE(Coach()->ChancesText(), QStringLiteral("Chances: computing."));
    QVERIFY(!Coach()->ChancesShown());

    fake->AnswerLatest(chances);
    QCOMPARE(Column(Rows(), 0), names);
    QCOMPARE(Column(Rows(), 1), shown);
    QCOMPARE(Coach()->ChancesText(), said);
    QVERIFY(Coach()->ChancesShown());
    // A screen reader reads each row whole.
    QCOMPARE(Rows()->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("%1: %2").arg(names.at(0), shown.at(0)));
    // Nothing of the game was asked twice.
    QCOMPARE(fake->asked.size(), 1);
}

void tst_coachchances::figuresOfAnOlderStateAreDropped()
{
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    QCOMPARE(fake->asked.size(), 1);
    const quint64 before = fake->Latest();
    Roll({6, 6, 6, 2, 1});
    QCOMPARE(fake->asked.size(), 2);
    const quint64 after = fake->Latest();
    QVERIFY(after != before);
    QCOMPARE(fake->asked.last().game.RollCount(), 1);

    // The answer about the state before the roll comes late: dropped.
    fake->Answer(before, {0.9, 0.1});
    QCOMPARE(Column(Rows(), 1), QStringList({"computing", "computing"}));
    fake->Answer(after, {0.3, 0.7});
    QCOMPARE(Column(Rows(), 1), QStringList({"30%", "70%"}));
    // Neither a second answer to it nor the older one changes what shows.
    fake->Answer(after, {0.6, 0.4});
    fake->Answer(before, {0.9, 0.1});
    QCOMPARE(Column(Rows(), 1), QStringList({"30%", "70%"}));
    // Nor an answer to no request, or one of the wrong size.
    ClickDie(*w, 4);
    Roll({5});
    fake->Answer(0, {0.5, 0.5});
    fake->Answer(fake->Latest() + 1, {0.5, 0.5});
    fake->AnswerLatest({1.0});
    QCOMPARE(Column(Rows(), 1), QStringList({"computing", "computing"}));
    fake->AnswerLatest({0.45, 0.55});
    QCOMPARE(Column(Rows(), 1), QStringList({"45%", "55%"}));
}

void tst_coachchances::askedAfterEveryRollAndEveryEntryOnly()
{
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    QList<int> rolls{fake->asked.last().game.RollCount()};
    const auto asked = [&] { return int(fake->asked.size()); };
    QCOMPARE(asked(), 1);
    Roll({6, 6, 6, 2, 1});
    rolls << fake->asked.last().game.RollCount();
    // Moving dice between the rows changes nothing the Expert would play on.
    ClickDie(*w, 3);
    ClickDie(*w, 4);
    QCOMPARE(asked(), 2);
    Roll({6, 4});
    rolls << fake->asked.last().game.RollCount();
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // accepted: a category to be chosen now
    QVERIFY(TurnOf(*w).ChoosingCategory());
    rolls << fake->asked.last().game.RollCount();
    QCOMPARE(asked(), 4);
    ClickCategory(*w, 6);
    QCOMPARE(asked(), 5);
    QCOMPARE(fake->asked.last().game.CurrentSeat(), qint16(2));
    QCOMPARE(fake->asked.last().game.Score(1, 6), qint16(24));
    rolls << fake->asked.last().game.RollCount();
    QCOMPARE(rolls, QList<int>({0, 1, 2, 3, 0}));
    // Each new state told the engine to stop working on the one before.
    QCOMPARE(fake->cancels, asked() - 1);
    // While a roll is under way the rows keep the figures they had.
    fake->AnswerLatest({0.5, 0.5});
    Action(*w, "mnuAnimation")->setChecked(true);
    dice->Push({1, 2, 3, 4, 5});
    ClickRoll(*w);
    QVERIFY(TurnOf(*w).RollPhase() != 0);
    QCOMPARE(asked(), 5);
    QCOMPARE(Column(Rows(), 1), QStringList({"50%", "50%"}));
    FinishRoll(*w);
    QCOMPARE(asked(), 6);
    QCOMPARE(Column(Rows(), 1), QStringList({"computing", "computing"}));
}

// Computers playing without a pause pass through many states a second: the
// chances are asked for once a state has stood for a moment, of that state.
void tst_coachchances::aBurstOfStatesIsAskedAboutOnceItStands()
{
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    fake->AnswerLatest({0.5, 0.5});
    Coach()->SetChancesDelay(frmCoach::ChancesDelayMs);
    Roll({6, 6, 6, 2, 1});
    for (int i : {3, 4})
        ClickDie(*w, i);
    Roll({1, 1});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    ClickCategory(*w, 13);
    Roll({2, 3, 4, 5, 6});
    // Nothing asked yet, and the rows say so at once.
    QCOMPARE(fake->asked.size(), 1);
    QCOMPARE(Column(Rows(), 1), QStringList({"computing", "computing"}));
    QTRY_COMPARE(fake->asked.size(), 2);
    QVERIFY(fake->asked.last().game == TurnOf(*w).GameState());
    fake->AnswerLatest({0.4, 0.6});
    QCOMPARE(Column(Rows(), 1), QStringList({"40%", "60%"}));
    // The player's own moves between rolls ask for nothing more.
    ClickDie(*w, 0);
    QCoreApplication::processEvents();
    QCOMPARE(fake->asked.size(), 2);
}

void tst_coachchances::unwatchedComputerPlayAsksForNothing_data()
{
    QTest::addColumn<bool>("skip");
    QTest::newRow("no pause at all") << false;
    QTest::newRow("Skip to my turn") << true;
}

// The computer's turns played with nobody to watch them ask for nothing; the
// person's turn that follows does.
void tst_coachchances::unwatchedComputerPlayAsksForNothing()
{
    QFETCH(bool, skip);
    MakeWindow({QStringLiteral("< Player 1 >"), QStringLiteral("< Computer >")});
    ComputerOf(*w).SetPaceScale(skip ? 1.0 : 0.0);
    ComputerOf(*w).SetInstantRolls(!skip);
    OpenCoach();
    PlayTurn(*w, *dice, *messages, {2, 2, 3, 3, 3}, 9);
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
    if (skip) {
        // The computer's turn, seen: its first state is asked about.
        QCOMPARE(fake->asked.last().game.CurrentSeat(), qint16(2));
        Action(*w, "mnuSkipComputers")->trigger();
    }
    QVERIFY(QTest::qWaitFor([&] { return TurnOf(*w).CurrentPlayer() == 1; }, 20000));
    int computerStates = 0;
    for (const FakeChances::Asked &a : fake->asked)
        computerStates += a.game.CurrentSeat() == 2 && a.game.RollCount() > 0;
    QCOMPARE(computerStates, 0);
    QVERIFY(fake->asked.last().game == TurnOf(*w).GameState());
    // The computer did play its turn meanwhile.
    int filled = 0;
    for (int k = 1; k <= 13; ++k)
        filled += TurnOf(*w).GameState().Score(2, k) >= 0;
    QCOMPARE(filled, 1);
}

void tst_coachchances::aClosedCoachAsksForNothing()
{
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    QCOMPARE(fake->asked.size(), 1);
    // Closed while the engine works: it is told to stop.
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!Coach()->isVisible());
    QCOMPARE(fake->cancels, 1);
    // An answer arriving after that shows nowhere; the game goes on unasked.
    fake->AnswerLatest({0.5, 0.5});
    PlayTurn(*w, *dice, *messages, {3, 3, 3, 2, 2}, 9);
    Roll({1, 2, 3, 4, 5});
    QCOMPARE(fake->asked.size(), 1);
    QCOMPARE(fake->cancels, 1);
    // Opened again: asked about the game as it stands now, computing first.
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(Coach()->isVisible());
    QCOMPARE(fake->asked.size(), 2);
    QVERIFY(fake->asked.last().game == TurnOf(*w).GameState());
    QCOMPARE(Column(Rows(), 1), QStringList({"computing", "computing"}));
    // Closed with the figures in: nothing to stop.
    fake->AnswerLatest({0.5, 0.5});
    QTest::keyClick(w.get(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(fake->cancels, 1);
}

void tst_coachchances::loneSeatAimsAtTheHighScoreTable_data()
{
    QTest::addColumn<bool>("dataFile");
    QTest::newRow("fresh data file") << true;
    QTest::newRow("no data file") << false;
}

void tst_coachchances::loneSeatAimsAtTheHighScoreTable()
{
    QFETCH(bool, dataFile);
    if (dataFile)
        QVERIFY(data->CreateFresh());
    MakeWindow(UnnamedSeats(1));
    OpenCoach();
    QCOMPARE(Rows()->topLevelItemCount(), 1);
    QCOMPARE(Rows()->headerItem()->text(1), QStringLiteral("Chance of a high score"));
    QCOMPARE(Rows()->topLevelItem(0)->text(0), QStringLiteral("Player 1"));
    if (!dataFile) {
        // No table to aim at: nothing is worked out, nothing is said.
        QCOMPARE(fake->asked.size(), 0);
        QCOMPARE(Rows()->topLevelItem(0)->text(1), QStringLiteral("\u2014"));
        QCOMPARE(Rows()->toolTip(), QStringLiteral("The high score table cannot be read now."));
        QCOMPARE(Coach()->ChancesText(), QString());
        return;
    }
    // The fresh file's lowest high score is 120: a total of 121 enters.
    QCOMPARE(fake->asked.size(), 1);
    QCOMPARE(fake->asked.at(0).target, 121);
    QVERIFY(Rows()->toolTip().contains(QStringLiteral("above 120")));
    QCOMPARE(Rows()->topLevelItem(0)->text(1), QStringLiteral("computing"));
    fake->AnswerLatest({0.257});
    QCOMPARE(Rows()->topLevelItem(0)->text(1), QStringLiteral("26%"));
    QCOMPARE(Coach()->ChancesText(), QStringLiteral("Chance of a high score: 26%."));
    // Each roll asks again, with the same target.
    Roll({2, 2, 2, 4, 4});
    QCOMPARE(fake->asked.size(), 2);
    QCOMPARE(fake->asked.at(1).target, 121);
}

void tst_coachchances::chancesAreSaidAfterEachTurnAndWithTheAdvice()
{
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    // Opening the coach says nothing of the chances by itself.
    fake->AnswerLatest({0.5, 0.5});
    QVERIFY(!Accessibility::LastAnnouncement(w.get()).contains(QStringLiteral("Chances")));
    // Nor does a roll.
    Roll({4, 4, 4, 1, 2});
    fake->AnswerLatest({0.55, 0.45});
    QVERIFY(Accessibility::LastAnnouncement(w.get()).startsWith(QStringLiteral("Roll 1 of 3")));

    // After the turn, once the figures are in: one brief line.
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    ClickCategory(*w, 7);
    const QString turnNews = Accessibility::LastAnnouncement(w.get());
    QVERIFY(turnNews.contains(QStringLiteral("Player 2's turn")));
    QVERIFY(!turnNews.contains(QStringLiteral("Chances")));
    fake->AnswerLatest({0.62, 0.38});
    QCOMPARE(Accessibility::LastAnnouncement(w.get()), QStringLiteral("Chances: Player 1 62%, Player 2 38%."));
    // Said once a turn: the next figures, after a roll, are not.
    Roll({1, 1, 2, 3, 6});
    fake->AnswerLatest({0.6, 0.4});
    QVERIFY(Accessibility::LastAnnouncement(w.get()).startsWith(QStringLiteral("Roll 1 of 3")));

    // Ctrl+B: the advice, then the chances.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QString said = Accessibility::LastAnnouncement(w.get());
    QVERIFY2(said.startsWith(QStringLiteral("Player 2, roll 1 of 3. Best: ")), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral(" Chances: Player 1 60%, Player 2 40%.")), qPrintable(said));
    // And while they are worked out, that they are.
    for (int i : {2, 3, 4})
        ClickDie(*w, i);
    Roll({5, 5, 5});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    said = Accessibility::LastAnnouncement(w.get());
    QVERIFY2(said.endsWith(QStringLiteral(" Chances: computing.")), qPrintable(said));
}

void tst_coachchances::percentInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("computing");
    QTest::newRow("English") << QString() << QStringLiteral("62%") << QStringLiteral("computing");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("62\u00A0%") << QStringLiteral("wird berechnet");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("62\u00A0%") << QStringLiteral("calcul en cours");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("62\u00A0%") << QStringLiteral("calculando");
}

void tst_coachchances::percentInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, percent);
    QFETCH(QString, computing);
    QVERIFY(Language::Install(language));
    QCOMPARE(frmCoach::PercentText(62), percent);
    MakeWindow(UnnamedSeats(2));
    OpenCoach();
    QCOMPARE(Rows()->topLevelItem(0)->text(1), computing);
    fake->AnswerLatest({0.62, 0.38});
    QCOMPARE(Rows()->topLevelItem(0)->text(1), percent);
    // The column has room for its widest text.
    const int room = Rows()->header()->sectionSize(1);
    const QFontMetrics metrics(Rows()->font());
    for (const QString &text : {computing, frmCoach::PercentText(100), Rows()->headerItem()->text(1)})
        QVERIFY2(metrics.horizontalAdvance(text) < room, qPrintable(text));
}

void tst_coachchances::bestOptionSaysWhichViewItFollows_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("waiting");  // the status before the adviser answers
    QTest::addColumn<QString>("keeping");  // after it, between rolls
    QTest::addColumn<QString>("choosing"); // after it, choosing a category
    QTest::newRow("Expert: expected score")
        << int(ComputerPlayer::Strength::Expert) << QStringLiteral("Computer 2, roll 1 of 3. Best: ")
        << QStringLiteral("Computer 2, roll 1 of 3. Best: ") << QStringLiteral("Computer 2, choose a category. Best: ");
    QTest::newRow("plays to win") << int(ComputerPlayer::Strength::ExpertWin)
                                  << QStringLiteral("Computer 2, roll 1 of 3. Plays to win: working it out...")
                                  << QStringLiteral("Computer 2, roll 1 of 3. Plays to win: keep 5 5 5.")
                                  << QStringLiteral("Computer 2, choose a category. Plays to win: Fives, scoring 15.");
}

void tst_coachchances::bestOptionSaysWhichViewItFollows()
{
    QFETCH(int, strength);
    QFETCH(QString, waiting);
    QFETCH(QString, keeping);
    QFETCH(QString, choosing);
    const bool toWin = strength == int(ComputerPlayer::Strength::ExpertWin);
    MakeWindow({QStringLiteral("< Player 1 >"), QStringLiteral("< Computer >")});
    Action(*w, strength == int(ComputerPlayer::Strength::ExpertWin) ? "mnuExpertWin" : "mnuExpert")->trigger();
    OpenCoach();
    auto adviser = std::make_unique<FakeAdviser>();
    FakeAdviser *advice = adviser.get();
    Coach()->SetAdviser(std::move(adviser));
    // A person's turn follows the expected score whatever the computer plays.
    Roll({5, 5, 5, 2, 3});
    QVERIFY(Status().startsWith(QStringLiteral("Player 1, roll 1 of 3. Best: ")));
    QCOMPARE(advice->asked.size(), 0);
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    ClickCategory(*w, 13);

    // The computer's turn, held from its start: the test makes its moves on
    // the model, as the computer would.
    ComputerOf(*w).Pause();
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
    QCOMPARE(ComputerOf(*w).CurrentStrength(), ComputerPlayer::Strength(strength));
    dice->Push({5, 5, 5, 2, 3});
    TurnOf(*w).RollOrAccept();
    TurnOf(*w).FinishRoll();
    QVERIFY(TurnOf(*w).DiceMovable());
    QVERIFY2(Status().startsWith(waiting), qPrintable(Status()));
    QCOMPARE(advice->asked.size(), toWin ? 1 : 0);
    if (toWin) {
        QVERIFY(advice->asked.last() == TurnOf(*w).GameState());
        advice->AnswerLatest(Computer::Decision::Keep(0x07));
    }
    QVERIFY2(Status().startsWith(keeping), qPrintable(Status()));
    // Ctrl+B says the same best option.
    QVERIFY(Coach()->AdviceText().startsWith(keeping));
    // Moving the dice is no new position to advise on.
    TurnOf(*w).PutDie(4, false);
    QCOMPARE(advice->asked.size(), toWin ? 1 : 0);
    TurnOf(*w).PutDie(4, true);

    TurnOf(*w).RollOrAccept(); // all five kept: accepted
    QVERIFY(TurnOf(*w).ChoosingCategory());
    if (toWin) {
        QCOMPARE(advice->asked.size(), 2);
        QVERIFY2(Status()
                     == QStringLiteral("Computer 2, choose a category. Plays to win: working it out..."),
                 qPrintable(Status()));
        // An answer to the position before is dropped.
        advice->Answer(1, Computer::Decision::Keep(0x1F));
        QVERIFY(Status().endsWith(QStringLiteral("working it out...")));
        advice->AnswerLatest(Computer::Decision::Choose(5));
    }
    QVERIFY2(Status().startsWith(choosing), qPrintable(Status()));
    ComputerOf(*w).Resume();
}

// The game's own engine on a position whose chances are known: Player 2 has
// only the five-of-a-kind box open and wins with it (220 against 200), which
// best play makes in three rolls with a chance of 4.603%.
void tst_coachchances::gameEnginesFiguresForAKnownEndgame()
{
    MakeWindow(UnnamedSeats(2));
    Game &game = TurnOf(*w).EditGame();
    SetSheet(game, 1, QStringLiteral("1=3 2=6 3=9 4=12 5=15 6=18 14=35 7=20 8=0 9=25 10=30 11=0 12=0 13=27"));
    SetSheet(game, 2, QStringLiteral("1=3 2=6 3=9 4=12 5=15 6=18 14=35 7=20 8=0 9=25 10=0 11=0 13=27"));
    QCOMPARE(game.Total(1), qint16(200));
    QCOMPARE(game.Total(2), qint16(170));
    game.SetCurrentSeat(2);
    TurnOf(*w).RefreshScoreboard();
    OpenCoach(false);
    Coach()->Follow();
    QVERIFY(QTest::qWaitFor([&] { return Coach()->ChancesShown(); }, 60000));
    QCOMPARE(Column(Rows(), 1), QStringList({"95%", "5%"}));

    // Over: the winner has it all.
    game.SetScore(2, 12, 0);
    TurnOf(*w).RefreshScoreboard();
    Coach()->Follow();
    QVERIFY(QTest::qWaitFor([&] { return Coach()->ChancesShown(); }, 60000));
    QCOMPARE(Column(Rows(), 1), QStringList({"100%", "0%"}));
}

QTEST_MAIN(tst_coachchances)
#include "tst_coachchances.moc"
