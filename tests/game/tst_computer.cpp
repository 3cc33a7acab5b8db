// The computer's seats played on the turn model alone, without a window:
// whole seeded games for both strengths with every decision checked against
// the policy and carried out as decided, the game flow's questions and
// records left out for the computer, stopping and holding it, and its pace.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "game/ComputerPlayer.h"
#include "game/Policy.h"
#include "game/Scoring.h"
#include "game/Seams.h"
#include "game/Solver.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"

#include <memory>
#include <optional>
#include <random>

using Strength = ComputerPlayer::Strength;

Q_DECLARE_METATYPE(ComputerPlayer::Strength)

namespace {

int FilledCount(const TurnModel &t, qint16 seat)
{
    int filled = 0;
    for (int slot = 1; slot <= 13; ++slot)
        filled += t.GameState().Score(seat, slot) >= 0 ? 1 : 0;
    return filled;
}

// What the model said and asked, answered as the main window answers it
// (Yes to every question, a new game until enough were played), and the
// totals at each game's end.
struct Flow
{
    QStringList said;
    int questions = 0;
    int gamesWanted = 1;
    QList<QList<int>> totals; // per game, per seat
    bool ended = false;
};

void AnswerAsTheWindow(TurnModel &t, Flow &flow)
{
    QObject::connect(&t, &TurnModel::acceptQuestionNeeded, &t, [&t, &flow] {
        ++flow.questions;
        t.AcceptDice();
    });
    QObject::connect(&t, &TurnModel::zeroQuestionNeeded, &t, [&t, &flow](qint16 k) {
        ++flow.questions;
        t.EnterCategory(k);
    });
    QObject::connect(&t, &TurnModel::seatFinished, &t, [&t, &flow](qint16 seat) {
        flow.said << QStringLiteral("seat %1 finished").arg(seat);
        t.PassTurn();
    }, Qt::QueuedConnection);
    QObject::connect(&t, &TurnModel::gameFinished, &t, [&t, &flow] {
        flow.said << QStringLiteral("game finished");
        QList<int> totals;
        for (qint16 p = 1; p <= t.GameState().Seats(); ++p)
            totals << t.GameState().Total(p);
        flow.totals << totals;
        if (flow.totals.size() < flow.gamesWanted)
            t.StartNewGame();
        else
            flow.ended = true;
    }, Qt::QueuedConnection);
}

// Runs the event loop until the flow has ended the run, or the time is up.
bool RunUntilEnded(Flow &flow, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!flow.ended && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return flow.ended;
}

} // namespace

class tst_computer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyDecisionFollowsThePolicy_data();
    void everyDecisionFollowsThePolicy();
    void computerSeatsAreAskedNothingAndKeepNoRecords();
    void aPersonsTurnIsLeftAlone();
    void newGameStopsTheTurnAtOnce();
    void holdKeepsItStillAndResumeGoesOn_data();
    void holdKeepsItStillAndResumeGoesOn();
    void strengthAppliesFromTheNextTurn();
    void pace_data();
    void pace();

private:
    std::mt19937 m_random;
};

void tst_computer::initTestCase()
{
    // The Expert needs the solved table; solving here keeps each test short.
    Solve::Solver::instance().waitUntilReady();
}

void tst_computer::init()
{
    m_random.seed(20261218);
    Seams::SetRandomSource([this] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random); });
}

void tst_computer::cleanup()
{
    Seams::SetRandomSource({});
}

void tst_computer::everyDecisionFollowsThePolicy_data()
{
    QTest::addColumn<Strength>("strength");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("low");  // a loose band for the average of so few games
    QTest::addColumn<int>("high");
    QTest::newRow("Expert") << Strength::Expert << 200 << 235 << 265;
    QTest::newRow("Casual") << Strength::Casual << 300 << 190 << 235;
    // Alone at the table it plays as the Expert, decision for decision.
    QTest::newRow("Expert playing to win, alone") << Strength::ExpertWin << 100 << 225 << 275;
}

// A few hundred seeded games of one computer seat, one after another as
// "Play another game?" answered Yes would start them. At each decision the
// policy is asked again on its own for the same dice, roll and sheet, and
// the model must then show the decision carried out: the kept dice kept,
// the chosen category scored as the rules score it.
void tst_computer::everyDecisionFollowsThePolicy()
{
    QFETCH(Strength, strength);
    QFETCH(int, games);
    QFETCH(int, low);
    QFETCH(int, high);

    TurnModel t;
    t.SetSeats({modCommon::ComputerName()});
    t.SetOption(TurnModel::Animation, false);
    Flow flow;
    flow.gamesWanted = games;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0);
    computer.SetInstantRolls(true);
    computer.SetStrength(strength);

    std::unique_ptr<Computer::Policy> policy;
    if (strength == Strength::Expert || strength == Strength::ExpertWin)
        policy = std::make_unique<Computer::ExpertPolicy>();
    else
        policy = std::make_unique<Computer::CasualPolicy>();

    int keeps = 0, choices = 0, wrong = 0;
    QString firstWrong;
    const auto fault = [&](const QString &what) {
        if (wrong++ == 0)
            firstWrong = what;
    };
    std::optional<std::pair<Scoring::Dice, unsigned>> pendingKeep;
    connect(&computer, &ComputerPlayer::keepDecided, this,
            [&](qint16 seat, const Scoring::Dice &dice, unsigned mask) {
                ++keeps;
                if (dice != t.DieValues() || t.RollCount() < 1 || t.RollCount() > 2)
                    fault(QStringLiteral("a keep decided on other dice than the model's"));
                const Computer::Decision d = policy->decide(dice, t.RollCount(), t.GameState().Row(seat));
                if (d.kind != Computer::Decision::Kind::Keep || d.keepMask != mask)
                    fault(QStringLiteral("kept %1 where the policy keeps %2").arg(mask).arg(d.keepMask));
                pendingKeep = std::make_pair(dice, mask);
            });
    connect(&t, &TurnModel::rollFinished, this, [&] {
        if (!pendingKeep)
            return;
        const auto [before, mask] = *pendingKeep;
        pendingKeep.reset();
        for (int i = 0; i < 5; ++i) {
            if (((mask >> i) & 1u) && t.DieValues()[std::size_t(i)] != before[std::size_t(i)])
                fault(QStringLiteral("die %1 was kept but changed").arg(i));
        }
    });
    qint16 decided = 0, expectedScore = 0, expectedBonus = 0;
    connect(&computer, &ComputerPlayer::categoryDecided, this, [&](qint16 seat, qint16 k) {
        ++choices;
        const Computer::Decision d = policy->decide(t.DieValues(), 3, t.GameState().Row(seat));
        if (d.kind != Computer::Decision::Kind::Choose || d.category != k)
            fault(QStringLiteral("chose %1 where the policy chooses %2").arg(k).arg(d.category));
        if (t.GameState().Score(seat, k) != -1)
            fault(QStringLiteral("chose the filled category %1").arg(k));
        decided = k;
        Scoring::ScoreCategory(t.DieValues(), t.GameState().Row(seat), k, expectedScore, expectedBonus);
    });
    connect(&t, &TurnModel::categoryChosen, this, [&](qint16 k, qint16 score, qint16 bonus) {
        if (k != decided || score != expectedScore || bonus != expectedBonus)
            fault(QStringLiteral("entered %1 (%2 + %3) after deciding %4").arg(k).arg(score).arg(bonus).arg(decided));
        decided = 0;
    });

    // Its rolls end at once: no move leaves a roll under way for a view to show.
    connect(&t, &TurnModel::moveEnded, this, [&] {
        if (t.RollPhase() != 0)
            fault(QStringLiteral("a move ended with a roll under way"));
    });

    t.StartNewGame();
    QVERIFY2(RunUntilEnded(flow, 120000), qPrintable(QStringLiteral("%1 games done").arg(flow.totals.size())));
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 faults, the first: %2").arg(wrong).arg(firstWrong)));
    QCOMPARE(int(flow.totals.size()), games);
    QCOMPARE(choices, 13 * games);
    QVERIFY(keeps >= choices); // at least one decision between rolls per turn
    double sum = 0;
    for (const QList<int> &game : flow.totals)
        sum += game.at(0);
    const double average = sum / games;
    qInfo("%s: average %.1f over %d games", QTest::currentDataTag(), average, games);
    QVERIFY2(average >= low && average <= high, qPrintable(QString::number(average)));
    QCOMPARE(flow.questions, 0);
    // A lone computer: each game's end, and nothing else to answer.
    QCOMPARE(flow.said.size(), 2 * games);
    QCOMPARE(flow.said.count(QStringLiteral("game finished")), games);
    QVERIFY(!computer.Waiting());
    QVERIFY(!t.Timer()->isActive());
}

void tst_computer::computerSeatsAreAskedNothingAndKeepNoRecords()
{
    TurnModel t;
    t.SetSeats({modCommon::ComputerName(), modCommon::ComputerName(), modCommon::ComputerName()});
    t.SetOption(TurnModel::Animation, false);
    Flow flow;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0);
    computer.SetInstantRolls(true);
    computer.SetStrength(Strength::Casual);
    t.StartNewGame();
    QVERIFY(RunUntilEnded(flow, 60000));
    QCOMPARE(flow.said, (QStringList{QStringLiteral("seat 1 finished"), QStringLiteral("seat 2 finished"),
                                     QStringLiteral("seat 3 finished"), QStringLiteral("game finished")}));
    QCOMPARE(flow.questions, 0);
    QCOMPARE(int(flow.totals.size()), 1);
    for (qint16 p = 1; p <= 3; ++p) {
        for (int slot = 1; slot <= 13; ++slot)
            QVERIFY(t.GameState().Score(p, slot) >= 0);
        QCOMPARE(t.GameState().DisplayName(p), QStringLiteral("Computer %1").arg(p));
    }
}

// A person's seat beside the computer's: the computer never moves for it,
// and the person's records are kept as ever.
void tst_computer::aPersonsTurnIsLeftAlone()
{
    TurnModel t;
    t.SetSeats({modCommon::ComputerName(), QStringLiteral("Ann")});
    t.SetOption(TurnModel::Animation, false);
    Flow flow;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0);
    computer.SetInstantRolls(true);
    computer.SetStrength(Strength::Casual);
    QObject::connect(&t, &TurnModel::turnStarted, this, [&] {
        if (t.CurrentPlayer() != 2)
            return;
        // Ann's turn: nothing happens by itself.
        QTest::qWait(30);
        QVERIFY(t.WaitingForFirstRoll());
        QCOMPARE(t.CurrentPlayer(), qint16(2));
        QVERIFY(!computer.Waiting());
        t.RollOrAccept();
        t.FinishRoll();
        t.RollOrAccept(); // Accept, answered Yes
        for (qint16 k = 13; k >= 1; --k) {
            if (t.CategorySelectable(k)) {
                t.ClickCategory(k);
                break;
            }
        }
    }, Qt::QueuedConnection);
    t.StartNewGame();
    QVERIFY(RunUntilEnded(flow, 60000));
    QCOMPARE(flow.said, (QStringList{QStringLiteral("seat 1 finished"), QStringLiteral("seat 2 finished"),
                                     QStringLiteral("game finished")}));
    QVERIFY(flow.questions >= 13); // Ann's acceptances at least
}

void tst_computer::newGameStopsTheTurnAtOnce()
{
    TurnModel t;
    t.SetSeats({QStringLiteral("Ann"), modCommon::ComputerName()});
    Flow flow;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0.05);
    t.StartNewGame();
    // Ann enters a Chance; the computer's turn begins.
    t.RollOrAccept();
    t.FinishRoll();
    t.RollOrAccept();
    t.ClickCategory(Scoring::Chance);
    QCOMPARE(t.CurrentPlayer(), qint16(2));
    QVERIFY(computer.Waiting());
    // Let it roll and move a die or two.
    int moved = 0;
    connect(&t, &TurnModel::diceMoved, this, [&] { ++moved; });
    QTRY_VERIFY_WITH_TIMEOUT(moved >= 1 || t.ChoosingCategory(), 10000);

    t.StartNewGame();
    QCOMPARE(t.CurrentPlayer(), qint16(1));
    QVERIFY(!computer.Waiting());
    QVERIFY(!t.Timer()->isActive());
    QVERIFY(t.WaitingForFirstRoll());
    QCOMPARE(t.RollCount(), qint16(0));
    for (qint16 p = 1; p <= 2; ++p) {
        for (int slot = 1; slot <= 13; ++slot)
            QCOMPARE(t.GameState().Score(p, slot), qint16(-1));
        QCOMPARE(t.GameState().Score(p, 14), qint16(0));
    }
    // Nothing of the stopped turn comes back later.
    const int movesThen = moved;
    QTest::qWait(200);
    QCOMPARE(moved, movesThen);
    QCOMPARE(t.CurrentPlayer(), qint16(1));
    QVERIFY(t.WaitingForFirstRoll());
}

void tst_computer::holdKeepsItStillAndResumeGoesOn_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("duringARoll"); // held while the computer's roll runs on the model's timer
    QTest::newRow("between moves") << false << false;
    QTest::newRow("during a roll") << false << true;
    QTest::newRow("during an animated roll") << true << true;
}

void tst_computer::holdKeepsItStillAndResumeGoesOn()
{
    QFETCH(bool, animated);
    QFETCH(bool, duringARoll);
    TurnModel t;
    t.SetSeats({modCommon::ComputerName()});
    t.SetOption(TurnModel::Animation, animated);
    Flow flow;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0.05);
    // Keeps nothing: it rolls again twice.
    struct RollAll : Computer::Policy
    {
        Computer::Decision decide(const Scoring::Dice &, int rollsDone, const Scoring::SheetRow &) const override
        {
            return rollsDone < 3 ? Computer::Decision::Keep(0) : Computer::Decision::Choose(Scoring::Chance);
        }
    };
    computer.SetPolicy(Strength::Expert, {std::make_shared<RollAll>(), {}});
    // The hold begins from the event loop, as a menu's window opens: at the
    // first change after the second roll has started, or after the first
    // roll has ended.
    std::optional<ComputerPlayer::Hold> outer;
    bool asked = false;
    bool rollingBefore = false;
    int phaseAfter = -1;
    bool tickingAfter = true, waitingAfter = true;
    connect(&t, &TurnModel::changed, this, [&] {
        const bool now = duringARoll ? t.RollCount() == 1 && t.RollPhase() != 0 : t.RollCount() == 1;
        if (now && !asked) {
            asked = true;
            QMetaObject::invokeMethod(this, [&] {
                rollingBefore = t.RollPhase() != 0;
                outer.emplace(&computer);
                // Nothing is left to move it: neither the computer's timer nor a roll.
                phaseAfter = t.RollPhase();
                tickingAfter = t.Timer()->isActive();
                waitingAfter = computer.Waiting();
            }, Qt::QueuedConnection);
        }
    });
    t.StartNewGame();
    QTRY_VERIFY_WITH_TIMEOUT(outer.has_value(), 10000);
    QCOMPARE(rollingBefore, duringARoll);
    QCOMPARE(phaseAfter, 0);
    QVERIFY(!tickingAfter);
    QVERIFY(!waitingAfter);
    QCOMPARE(t.RollCount(), qint16(duringARoll ? 2 : 1));
    {
        const ComputerPlayer::Hold inner(&computer);
        QVERIFY(!computer.Waiting());
    }
    // Still held by the outer one.
    QVERIFY(!computer.Waiting());
    const Scoring::Dice dice = t.DieValues();
    const qint16 rolls = t.RollCount();
    QTest::qWait(100);
    QCOMPARE(t.RollCount(), rolls);
    QCOMPARE(t.DieValues(), dice);
    QVERIFY(!t.Timer()->isActive());
    outer.reset();
    QVERIFY(computer.Waiting());
    // It goes on to the end of its turn.
    QTRY_VERIFY_WITH_TIMEOUT(FilledCount(t, 1) == 1, 10000);
    QVERIFY(t.GameState().Score(1, Scoring::Chance) >= 0);
}

void tst_computer::strengthAppliesFromTheNextTurn()
{
    TurnModel t;
    t.SetSeats({modCommon::ComputerName()});
    Flow flow;
    AnswerAsTheWindow(t, flow);
    ComputerPlayer computer(&t);
    computer.SetPaceScale(0);
    // A policy that says who decided.
    struct Marked : Computer::Policy
    {
        int category;
        Computer::Decision decide(const Scoring::Dice &, int rollsDone, const Scoring::SheetRow &) const override
        {
            return rollsDone < 3 ? Computer::Decision::Keep(0x1F) : Computer::Decision::Choose(category);
        }
    };
    auto expert = std::make_shared<Marked>();
    expert->category = Scoring::Chance;
    auto casual = std::make_shared<Marked>();
    casual->category = Scoring::Ones;
    computer.SetPolicy(Strength::Expert, {expert, {}});
    computer.SetPolicy(Strength::Casual, {casual, {}});
    computer.SetStrength(Strength::Expert);
    t.StartNewGame();
    QCOMPARE(computer.CurrentStrength(), Strength::Expert);
    computer.SetStrength(Strength::Casual); // in the middle of the turn
    QTRY_VERIFY_WITH_TIMEOUT(t.GameState().Score(1, Scoring::Chance) >= 0, 5000);
    QCOMPARE(t.GameState().Score(1, Scoring::Ones), qint16(-1));
    QTRY_VERIFY_WITH_TIMEOUT(t.GameState().Score(1, Scoring::Ones) >= 0, 5000);
    QCOMPARE(computer.CurrentStrength(), Strength::Casual);
}

void tst_computer::pace_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("listener");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("decision");
    QTest::newRow("Animate Rolling on") << true << false << 250 << 600;
    QTest::newRow("Animate Rolling off") << false << false << 100 << 100;
    // A screen reader needs the time to say each decision.
    QTest::newRow("off, with a screen reader") << false << true << 250 << 600;
}

// The real pace, as the computer's timer runs it: the dice it rolls again
// move one at a time, a move apart; it waits a decision's time before each
// roll, before accepting and before choosing. Each wait is read from the
// timer when it starts, so a busy machine changes nothing here.
void tst_computer::pace()
{
    QFETCH(bool, animated);
    QFETCH(bool, listener);
    QFETCH(int, move);
    QFETCH(int, decision);
    TurnModel t;
    t.SetSeats({modCommon::ComputerName()});
    t.SetOption(TurnModel::Animation, animated);
    Flow flow;
    AnswerAsTheWindow(t, flow);
    // What happened, in order, with each wait between; the model's news
    // reach the list before the computer hears them and starts its wait.
    QStringList timeline;
    bool chosen = false;
    connect(&t, &TurnModel::diceMoved, this, [&] { timeline << QStringLiteral("move"); });
    connect(&t, &TurnModel::rollFinished, this, [&] {
        if (t.RollCount() < 3)
            timeline << QStringLiteral("rolled");
    });
    connect(&t, &TurnModel::diceAccepted, this, [&] { timeline << QStringLiteral("accept"); });
    connect(&t, &TurnModel::categoryChosen, this, [&] {
        if (!chosen)
            timeline << QStringLiteral("choose");
        chosen = true;
    });
    ComputerPlayer computer(&t);
    connect(&computer, &ComputerPlayer::waitStarted, this, [&](int ms) {
        if (!chosen)
            timeline << QStringLiteral("wait %1").arg(ms);
    });
    computer.SetListenerPresent([listener] { return listener; });
    // First roll: keep dice 0 and 1, roll three. Second: accept. Then Chance.
    struct Scripted : Computer::Policy
    {
        Computer::Decision decide(const Scoring::Dice &, int rollsDone, const Scoring::SheetRow &) const override
        {
            if (rollsDone == 1)
                return Computer::Decision::Keep(0x03);
            if (rollsDone == 2)
                return Computer::Decision::Keep(0x1F);
            return Computer::Decision::Choose(Scoring::Chance);
        }
    };
    computer.SetPolicy(Strength::Expert, {std::make_shared<Scripted>(), {}});
    QCOMPARE(computer.CurrentPace().move, move);
    QCOMPARE(computer.CurrentPace().decision, decision);

    t.StartNewGame();
    QTRY_VERIFY_WITH_TIMEOUT(chosen, 20000);

    const QString m = QStringLiteral("wait %1").arg(move), d = QStringLiteral("wait %1").arg(decision);
    const QStringList expected{
        d, QStringLiteral("rolled"),                      // the first roll
        d, m, QStringLiteral("move"), m, QStringLiteral("move"), m, QStringLiteral("move"),
        m, QStringLiteral("rolled"),                      // three dice down, then the second roll
        d, QStringLiteral("accept"),                      // accepted
        d, QStringLiteral("choose")};                     // Chance
    QCOMPARE(timeline, expected);
}

QTEST_GUILESS_MAIN(tst_computer)
#include "tst_computer.moc"
