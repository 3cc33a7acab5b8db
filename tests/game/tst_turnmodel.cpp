// Whole games played on the turn model alone: no window, no widget, only a
// core application. Every entry is judged against the scoring rules.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "game/Scoring.h"
#include "game/Seams.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"

#include <random>

namespace {

// What the model said, in order ("seat 2 finished", "game finished"), and
// the questions it asked, answered at once as the main window would.
struct Flow
{
    QStringList said;
    int acceptQuestions = 0;
    int zeroQuestions = 0;
    bool answerZero = true;
};

void AnswerAsTheWindow(TurnModel &t, Flow &flow)
{
    QObject::connect(&t, &TurnModel::acceptQuestionNeeded, &t, [&t, &flow] {
        ++flow.acceptQuestions;
        t.AcceptDice();
    });
    QObject::connect(&t, &TurnModel::zeroQuestionNeeded, &t, [&t, &flow](qint16 k) {
        ++flow.zeroQuestions;
        if (flow.answerZero)
            t.EnterCategory(k);
    });
    QObject::connect(&t, &TurnModel::seatFinished, &t, [&t, &flow](qint16 seat) {
        flow.said << QStringLiteral("seat %1 finished").arg(seat);
        t.PassTurn();
    });
    QObject::connect(&t, &TurnModel::gameFinished, &t, [&flow] { flow.said << QStringLiteral("game finished"); });
}

// The value of category k with the model's dice for the current player.
int Value(const TurnModel &t, qint16 k)
{
    qint16 score = 0;
    qint16 bonus = 0;
    Scoring::ScoreCategory(t.DieValues(), t.GameState().Row(t.CurrentPlayer()), k, score, bonus);
    return score + bonus;
}

// Three or more of a face go to that face's open Left category, which earns
// the Left bonus now and then; otherwise the open category worth most (the
// lowest one among equals).
qint16 ChosenCategory(const TurnModel &t)
{
    Scoring::FaceCounts count;
    t.CountFaces(count);
    for (qint16 face = 6; face >= 1; --face) {
        if (count[std::size_t(face)] >= 3 && t.GameState().Score(t.CurrentPlayer(), face) == -1)
            return face;
    }
    qint16 best = 0;
    for (qint16 k = 1; k <= 13; ++k) {
        if (t.GameState().Score(t.CurrentPlayer(), k) != -1)
            continue;
        if (best == 0 || Value(t, k) > Value(t, best))
            best = k;
    }
    return best;
}

} // namespace

class tst_turnmodel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeGames_data();
    void wholeGames();
    void rerollKeepsTheKeepRow();
    void takeAZeroAnsweredNo();
    void timerRunsOnlyDuringARoll();

private:
    std::mt19937 rng;
    // Above 0: every draw shows this face.
    int loadedFace = 0;
};

void tst_turnmodel::init()
{
    // No window exists in this program: the game needs none.
    QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication"));
    rng.seed(20261218u);
    loadedFace = 0;
    Seams::SetRandomSource([this] {
        if (loadedFace > 0)
            return (float(loadedFace) - 0.5f) / 6.0f;
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
    });
}

void tst_turnmodel::cleanup()
{
    Seams::SetRandomSource({});
}

void tst_turnmodel::wholeGames_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("endings");
    QTest::newRow("one player")
        << 1 << false << false << QStringList{"seat 1 finished", "game finished"};
    // Turn n throws five of face (n - 1) % 6 + 1: the Left bonus, then jokers.
    QTest::newRow("one player, five of a kind every turn")
        << 1 << false << true << QStringList{"seat 1 finished", "game finished"};
    QTest::newRow("three players, animated")
        << 3 << true << false
        << QStringList{"seat 1 finished", "seat 2 finished", "seat 3 finished", "game finished"};
}

void tst_turnmodel::wholeGames()
{
    QFETCH(int, players);
    QFETCH(bool, animated);
    QFETCH(bool, loaded);
    QFETCH(QStringList, endings);

    QStringList seats;
    for (int p = 1; p <= players; ++p)
        seats << modCommon::PlaceholderName(p);
    TurnModel t;
    t.SetSeats(seats);
    Flow flow;
    AnswerAsTheWindow(t, flow);
    t.SetOption(TurnModel::Animation, animated);
    QSignalSpy chosen(&t, &TurnModel::categoryChosen);
    // A changed() that goes out in a move's midst is followed by moveEnded()
    // once the move is whole, for views that show whole moves only.
    bool halfShown = false;
    connect(&t, &TurnModel::changed, this, [&] { halfShown = halfShown || t.InMove(); });
    connect(&t, &TurnModel::moveEnded, this, [&] {
        if (!t.InMove())
            halfShown = false;
    });
    t.StartNewGame();

    std::vector<int> expectedTotal(std::size_t(players) + 1, 0);
    int turns = 0;
    int expectedAccepts = 0;
    int bonuses = 0;
    while (!flow.said.contains(QStringLiteral("game finished"))) {
        QVERIFY2(++turns <= 13 * players, "the game did not end after thirteen rounds");
        const qint16 seat = t.CurrentPlayer();
        QCOMPARE(int(seat), (turns - 1) % players + 1);
        QVERIFY(t.WaitingForFirstRoll());
        QCOMPARE(t.PleaseRollText(), QStringLiteral("Player %1's turn. Please roll.").arg(seat));
        QCOMPARE(t.RollCount(), qint16(0));
        if (loaded)
            loadedFace = (turns - 1) % 6 + 1;

        // Roll, keep the dice of the commonest face, roll the rest; on the
        // odd turns accept after the second roll.
        t.RollOrAccept();
        t.FinishRoll();
        while (t.RollCount() < 3) {
            QVERIFY(t.DiceMovable());
            QCOMPARE(t.RollCaption(), TurnModel::AcceptText);
            Scoring::FaceCounts count;
            t.CountFaces(count);
            int face = 1;
            for (int f = 2; f <= 6; ++f)
                face = count[std::size_t(f)] >= count[std::size_t(face)] ? f : face;
            for (int i = 0; i < 5; ++i)
                t.PutDie(i, t.DieValues()[std::size_t(i)] == face);
            if (t.RollCount() == 2 && turns % 2 == 1) {
                for (int i = 0; i < 5; ++i)
                    t.PutDie(i, true);
            }
            // Every die kept: the button accepts, after a question.
            const bool accepting = t.RollCaption() == TurnModel::AcceptText;
            QCOMPARE(accepting, t.DieKept(0) && t.DieKept(1) && t.DieKept(2) && t.DieKept(3) && t.DieKept(4));
            expectedAccepts += accepting ? 1 : 0;
            t.RollOrAccept();
            t.FinishRoll();
            QVERIFY(!halfShown);
            // The game holds the dice as they came to rest, and the rolls made.
            QCOMPARE(t.GameState().Dice(), t.DieValues());
            QCOMPARE(t.GameState().RollCount(), int(t.RollCount()));
        }
        QVERIFY(t.ChoosingCategory());
        QCOMPARE(t.RollPhase(), 0);

        // Every open category, and only they, may be chosen.
        for (qint16 k = 1; k <= 13; ++k) {
            QCOMPARE(t.CategorySelectable(k), t.GameState().Score(seat, k) == -1);
            QCOMPARE(t.CategoryOpen(k), t.GameState().Score(seat, k) == -1);
            QCOMPARE(int(t.CategoryValue(k)), Value(t, k));
        }

        const qint16 k = ChosenCategory(t);
        qint16 score = 0;
        qint16 bonus = 0;
        Scoring::ScoreCategory(t.DieValues(), t.GameState().Row(seat), k, score, bonus);
        const int bonusBefore = t.GameState().Score(seat, 14);
        const int entries = int(chosen.size());
        t.ClickCategory(k);
        QVERIFY(!halfShown);

        QCOMPARE(int(chosen.size()), entries + 1);
        QCOMPARE(chosen.last().at(0).value<qint16>(), k);
        QCOMPARE(chosen.last().at(1).value<qint16>(), score);
        QCOMPARE(chosen.last().at(2).value<qint16>(), bonus);
        QCOMPARE(t.GameState().Score(seat, k), score);
        QCOMPARE(int(t.GameState().Score(seat, 14)), bonusBefore + bonus);
        expectedTotal[std::size_t(seat)] += score + bonus;
        bonuses += bonus > 0 ? 1 : 0;
        QCOMPARE(int(t.GameState().Total(seat)), expectedTotal[std::size_t(seat)]);
    }

    QCOMPARE(turns, 13 * players);
    QCOMPARE(flow.said, endings);
    QCOMPARE(flow.acceptQuestions, expectedAccepts);
    QVERIFY(expectedAccepts >= (13 * players + 1) / 2);
    if (loaded) {
        // 105 in the Left section with its bonus, Tarno's 50, then a joker in
        // Three and Four of a Kind and Chance; Full House and the straights
        // take zeros without a question, since nothing open scores then.
        QCOMPARE(int(t.GameState().Score(1, 14)), 35 + 100 * 3);
        QCOMPARE(bonuses, 4);
    }
    for (int p = 1; p <= players; ++p) {
        for (int k = 1; k <= 13; ++k)
            QVERIFY(t.GameState().Score(p, k) >= 0);
    }
}

void tst_turnmodel::rerollKeepsTheKeepRow()
{
    TurnModel t;
    t.SetSeats({modCommon::PlaceholderName(1)});
    Flow flow;
    AnswerAsTheWindow(t, flow);
    t.StartNewGame();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(t.DieTop(i), TurnModel::RollRow);
        QCOMPARE(t.DieLeft(i), TurnModel::CentreLeft);
    }
    t.RollOrAccept();
    t.FinishRoll();
    const Scoring::Dice first = t.DieValues();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(t.DieTop(i), TurnModel::KeepRow);
        QCOMPARE(t.DieLeft(i), TurnModel::ColumnLeft(i));
    }
    t.ToggleDie(1);
    t.ToggleDie(3);
    QCOMPARE(t.RollCaption(), TurnModel::RollText);
    t.RollOrAccept();
    t.FinishRoll();
    QCOMPARE(t.RollCount(), qint16(2));
    for (int i : {0, 2, 4})
        QCOMPARE(t.DieValues()[std::size_t(i)], first[std::size_t(i)]);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(t.DieLeft(i), TurnModel::ColumnLeft(i));
}

void tst_turnmodel::takeAZeroAnsweredNo()
{
    TurnModel t;
    t.SetSeats({modCommon::PlaceholderName(1)});
    Flow flow;
    AnswerAsTheWindow(t, flow);
    t.StartNewGame();
    // 6 6 6 6 6 from five draws just below 1.
    Seams::SetRandomSource([] { return 0.99f; });
    for (int roll = 0; roll < 3; ++roll) {
        if (roll > 0) {
            for (int i = 0; i < 5; ++i)
                t.PutDie(i, false);
        }
        t.RollOrAccept();
        t.FinishRoll();
    }
    QCOMPARE(t.DieValues(), (Scoring::Dice{6, 6, 6, 6, 6}));
    flow.answerZero = false;
    t.ClickCategory(Scoring::Ones);
    QCOMPARE(flow.zeroQuestions, 1);
    QCOMPARE(t.GameState().Score(1, 1), qint16(-1));
    QVERIFY(t.ChoosingCategory());
    flow.answerZero = true;
    t.ClickCategory(Scoring::Ones);
    QCOMPARE(flow.zeroQuestions, 2);
    QCOMPARE(t.GameState().Score(1, 1), qint16(0));
    QVERIFY(t.WaitingForFirstRoll());
}

void tst_turnmodel::timerRunsOnlyDuringARoll()
{
    TurnModel t;
    t.SetSeats({modCommon::PlaceholderName(1)});
    t.StartNewGame();
    QCOMPARE(t.Timer()->interval(), TurnModel::TickIntervalMs);
    QVERIFY(!t.Timer()->isActive());
    t.RollOrAccept();
    QCOMPARE(t.RollPhase(), 2);
    QVERIFY(t.Timer()->isActive());
    // The timer finishes the roll on its own: 20 + 7 + 18 ticks.
    QTRY_COMPARE_WITH_TIMEOUT(t.RollPhase(), 0, 5000);
    QVERIFY(!t.Timer()->isActive());
    QCOMPARE(t.RollCount(), qint16(1));
}

QTEST_GUILESS_MAIN(tst_turnmodel)
#include "tst_turnmodel.moc"
