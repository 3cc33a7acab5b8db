// The chances of winning: the exact figures against an enumeration of every
// roll, the simulated figures against the exact ones, what the chances add
// up to, the end of a game, and the worker thread that never delivers the
// chances of a state that has moved on.

#include "ExpertEnumeration.h"
#include "GamePlay.h"

#include "game/Game.h"
#include "game/Solver.h"
#include "game/WinChances.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <cmath>
#include <thread>
#include <numeric>

using namespace TestSupport;
using Scoring::Dice;
using Scoring::SheetRow;

namespace {

// Waiting on each call means a caller can use the solver at once, whichever test runs first or
// alone.
Solve::Solver &Shared()
{
    Solve::Solver &solver = Solve::Solver::instance();
    solver.waitUntilReady();
    return solver;
}

// A game of `totals.size() + 1` seats: the seats before the last finished
// with those totals (all of it in one box: only the total counts), the last
// one to play from row at the position given.
Game Endgame(const QList<int> &totals, const SheetRow &row, const Dice &dice, int rollsDone)
{
    // Empty totals give a game of one seat, and the loop over finished seats below does not run at
    // all.
    Game game(UnnamedSeats(int(totals.size()) + 1));
    const int last = game.Seats();
    for (int seat = 1; seat < last; ++seat) {
        // The zeros close every slot of the seat, since a negative score marks an open box. They
        // must go in before Chance is set, or they would wipe out the total.
        for (int slot = 1; slot <= 14; ++slot)
            game.SetScore(seat, slot, 0);
        game.SetScore(seat, Scoring::Chance, qint16(totals[seat - 1]));
    }
    // The row is indexed by slot number, so its element 0 is not used. Boxes still open in the row
    // stay open in the game.
    for (int slot = 1; slot <= 14; ++slot)
        game.SetScore(last, slot, row[std::size_t(slot)]);
    // The seat is made current before the rolls so that they count as its own.
    game.SetCurrentSeat(qint16(last));
    // Each roll throws the same five dice, so the position ends with exactly these dice whatever
    // the count. With rollsDone 0 the dice are not used.
    for (int r = 0; r < rollsDone; ++r)
        game.Roll(dice);
    return game;
}

// The last seat's share of first place against finished totals, a tie shared.
double ShareAgainstTotals(const Finals &finals, const QList<int> &totals)
{
    // totals must not be empty, because the result of max_element is dereferenced. The caller that
    // also handles a lone seat returns before it gets here.
    const int best = *std::max_element(totals.begin(), totals.end());
    const int atBest = int(std::count(totals.begin(), totals.end(), best));
    double share = 0;
    // A final above the best total counts in full, one level with it is split among all the seats
    // there, and one below adds nothing. Against {280, 280}, atBest is 2, so a final of 280 with
    // chance 0.3 adds 0.1.
    for (const auto &[total, chance] : finals) {
        if (total > best)
            share += chance;
        else if (total == best)
            share += chance / (atBest + 1);
    }
    return share;
}

// The start value is 0.0 and not 0: accumulate adds in the type of its start value, and an int
// would cut every chance below 1 down to 0.
double Sum(const QVector<double> &v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

// QTest columns carry their values as QVariant, so the types used in addColumn and QFETCH must be
// known to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SheetRow)
Q_DECLARE_METATYPE(Dice)
Q_DECLARE_METATYPE(QList<QList<double>>)

class tst_winchances : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the wait for the solver falls here and not
    // inside a test.
    void initTestCase() { Shared(); }
    void exactEndgameAgreesWithEveryRoll_data();
    void exactEndgameAgreesWithEveryRoll();
    void simulatedAgreesWithExact_data();
    void simulatedAgreesWithExact();
    void chancesAddUpToOne_data();
    void chancesAddUpToOne();
    void theWinnerHasItAllAtTheEnd_data();
    void theWinnerHasItAllAtTheEnd();
    void sameDiceForEveryPosition();
    void firstPlaceSharesTies_data();
    void firstPlaceSharesTies();
    void percentagesAddUpToAHundred_data();
    void percentagesAddUpToAHundred();
    void onlyTheLatestRequestIsDelivered();
    void aCancelledRequestIsNeverDelivered();
    void chancesPostedBeforeACancelAreNotDelivered();
};

void tst_winchances::exactEndgameAgreesWithEveryRoll_data()
{
    QTest::addColumn<QList<int>>("totals"); // of the finished seats; empty: one seat with a target
    QTest::addColumn<int>("target");
    QTest::addColumn<SheetRow>("row");
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("rollsDone");
    // Goes with rollsDone 0 only, where Endgame does not throw the dice.
    const Dice none{};
    // The full sheet scores 303 (Chance 22); the finished seats' totals are
    // near what the last seat can reach.
    QTest::newRow("Chance open, before the roll") << QList<int>{306} << 0 << SheetWithOpen({13}) << none << 0;
    // Without its Chance the sheet scores 303 - 22 = 281, so 24 points in Chance tie with 305 and
    // 25 or more win. The 6 and the 5 already give 11.
    QTest::newRow("Chance open, a tie in reach") << QList<int>{305} << 0 << SheetWithOpen({13}) << Dice{6, 5, 1, 1, 2} << 1;
    QTest::newRow("five of a kind open, three alike after one roll")
        << QList<int>{280} << 0 << SheetWithOpen({12}) << Dice{6, 6, 2, 6, 3} << 1;
    QTest::newRow("five of a kind open, last roll to come")
        << QList<int>{263} << 0 << SheetWithOpen({12}) << Dice{4, 4, 4, 4, 1} << 2;
    QTest::newRow("Sixes and Full House open, the Left bonus at stake")
        << QList<int>{270} << 0 << SheetWithOpen({6, 9}) << none << 0;
    QTest::newRow("Ones, Small Straight and Chance open, after two rolls")
        << QList<int>{288} << 0 << SheetWithOpen({1, 10, 13}) << Dice{2, 3, 4, 6, 6} << 2;
    // A tie here is between three seats, so the last one gets a third of it and not a half.
    QTest::newRow("two seats finished level") << QList<int>{280, 280} << 0 << SheetWithOpen({11, 13}) << none << 0;
    // Only the 250 counts for the last seat's share; the seats at 240 and 235 cannot come first.
    QTest::newRow("three seats, one ahead") << QList<int>{240, 250, 235} << 0 << SheetWithOpen({8, 12}) << Dice{3, 3, 3, 5, 5} << 1;
    // No finished seats, so the target decides: the chance is that of ending on 260 or more.
    QTest::newRow("alone, reaching 260") << QList<int>{} << 260 << SheetWithOpen({7, 12, 13}) << Dice{1, 1, 1, 5, 6} << 2;
    // After three rolls the dice are final. The choice of box is all that is left of this turn,
    // with two more turns to follow.
    QTest::newRow("alone, a category to choose")
        << QList<int>{} << 296 << SheetWithOpen({3, 7, 13}) << Dice{3, 3, 3, 2, 2} << 3;
}

void tst_winchances::exactEndgameAgreesWithEveryRoll()
{
    QFETCH(QList<int>, totals);
    QFETCH(int, target);
    QFETCH(SheetRow, row);
    QFETCH(Dice, dice);
    QFETCH(int, rollsDone);
    const Game game = Endgame(totals, row, dice, rollsDone);
    // The enumeration starts from the same row, dice and roll count as the game, so both sides
    // describe one position.
    const Finals finals = EnumerateFinals(Shared(), row, dice, rollsDone);
    Win::Estimator estimator(Shared());
    Win::Chances c;
    QVERIFY(estimator.Compute(game, target, &c));
    // Checked on its own, so that a fall back to simulation shows as such and not as a small
    // numeric difference below.
    QVERIFY(c.exact);
    QCOMPARE(c.chance.size(), game.Seats());
    // A lone seat has nobody to beat: its chance is the weight of all finals at or above the
    // target, with the target itself counted as reached.
    if (totals.isEmpty()) {
        double reach = 0;
        for (const auto &[total, chance] : finals)
            reach += total >= target ? chance : 0.0;
        QVERIFY2(std::abs(c.chance[0] - reach) < 1e-9, qPrintable(QString("%1 against %2").arg(c.chance[0]).arg(reach)));
        QVERIFY(reach > 0.01 && reach < 0.99); // a case that decides something
        return;
    }
    // From here on totals is not empty, as ShareAgainstTotals requires.
    const double last = ShareAgainstTotals(finals, totals);
    QVERIFY2(std::abs(c.chance.back() - last) < 1e-9, qPrintable(QString("%1 against %2").arg(c.chance.back()).arg(last)));
    QVERIFY(last > 0.01 && last < 0.99);
    // And the distribution itself, total by total.
    const Win::Distribution exact = estimator.ExactFinal(game, game.Seats());
    double sum = 0;
    // The distribution is indexed by total. A total the enumeration does not contain must have
    // chance 0 here, so extra totals are caught as well as wrong chances.
    for (std::size_t x = 0; x < exact.size(); ++x) {
        const auto it = finals.find(int(x));
        const double expected = it == finals.end() ? 0.0 : it->second;
        QVERIFY2(std::abs(exact[x] - expected) < 1e-9, qPrintable(QString("total %1").arg(x)));
        sum += exact[x];
    }
    // The loop stops at the end of exact and would miss an enumerated total beyond it. Such a
    // total would leave the sum short of 1, and that shows here.
    QVERIFY(std::abs(sum - 1.0) < 1e-9);
}

void tst_winchances::simulatedAgreesWithExact_data()
{
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<SheetRow>("row");
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("rollsDone");
    const Dice none{};
    // The rows go from one open box to six. Each total has to leave the last seat between 0.05 and
    // 0.95, which the test checks, as near 0 or 1 the two methods would agree too easily.
    QTest::newRow("one box") << QList<int>{306} << SheetWithOpen({13}) << none << 0;
    QTest::newRow("two boxes") << QList<int>{259} << SheetWithOpen({9, 11}) << none << 0;
    QTest::newRow("three boxes") << QList<int>{236} << SheetWithOpen({4, 10, 12}) << Dice{4, 4, 2, 3, 1} << 1;
    QTest::newRow("four boxes") << QList<int>{288} << SheetWithOpen({1, 6, 8, 13}) << none << 0;
    QTest::newRow("four boxes, three seats") << QList<int>{222, 228} << SheetWithOpen({2, 5, 9, 12}) << none << 0;
    QTest::newRow("five boxes") << QList<int>{222} << SheetWithOpen({3, 7, 10, 11, 12}) << Dice{5, 5, 6, 6, 1} << 2;
    QTest::newRow("six boxes") << QList<int>{212} << SheetWithOpen({1, 2, 6, 8, 11, 12}) << none << 0;
}

void tst_winchances::simulatedAgreesWithExact()
{
    QFETCH(QList<int>, totals);
    QFETCH(SheetRow, row);
    QFETCH(Dice, dice);
    QFETCH(int, rollsDone);
    const Game game = Endgame(totals, row, dice, rollsDone);
    const int last = game.Seats();
    Win::Estimator estimator(Shared());
    std::vector<Win::Distribution> exact, simulated;
    // The finished seats get the same distribution in both lists, so any difference in the chances
    // comes from simulating the last seat. The lists are in seat order, which makes back() the
    // last seat.
    for (int seat = 1; seat <= last; ++seat) {
        exact.push_back(estimator.ExactFinal(game, seat));
        simulated.push_back(seat == last ? estimator.SimulatedFinal(game, seat, Win::Estimator::Samples) : exact.back());
    }
    const QVector<double> e = Win::FirstPlaceChances(exact);
    const QVector<double> s = Win::FirstPlaceChances(simulated);
    qInfo("exact %.4f, simulated %.4f", e.back(), s.back());
    QVERIFY(e.back() > 0.05 && e.back() < 0.95);
    // Within one point in a hundred (95% confidence); these seeds are well inside.
    QVERIFY2(std::abs(e.back() - s.back()) <= 0.01, qPrintable(QString("%1 against %2").arg(s.back()).arg(e.back())));
    // The mean of the simulated totals within 4 standard errors of the exact one.
    double me = 0, ms = 0, m2 = 0;
    // me gathers the mean and m2 the mean square, so m2 - me * me is the variance of the exact
    // total.
    for (std::size_t x = 0; x < exact.back().size(); ++x) {
        me += x * exact.back()[x];
        m2 += double(x) * x * exact.back()[x];
    }
    // A loop of its own, because the simulated distribution need not be as long as the exact one.
    for (std::size_t x = 0; x < simulated.back().size(); ++x)
        ms += x * simulated.back()[x];
    // The standard error of a mean over Samples games. For example, a standard deviation of 20
    // points over 10000 games would give 0.2, and so a permitted gap of 0.8.
    const double se = std::sqrt((m2 - me * me) / Win::Estimator::Samples);
    // The added 1e-9 keeps rounding from failing the strict comparison when the spread is close to
    // zero.
    QVERIFY2(std::abs(ms - me) < 4 * se + 1e-9, qPrintable(QString("mean %1 against %2").arg(ms).arg(me)));
}

void tst_winchances::chancesAddUpToOne_data()
{
    QTest::addColumn<int>("seats");
    QTest::addColumn<int>("steps"); // of a plain player, from the start
    QTest::newRow("two seats, first roll") << 2 << 1;
    QTest::newRow("three seats, mid-game") << 3 << 50;
    QTest::newRow("five seats, late") << 5 << 150;
    QTest::newRow("two seats, the last turns (exact)") << 2 << 70;
}

void tst_winchances::chancesAddUpToOne()
{
    QFETCH(int, seats);
    QFETCH(int, steps);
    Game game(UnnamedSeats(seats));
    // The seed depends on the step count, so each row replays the same game on every run and rows
    // of different length get different dice.
    DiceStream dice(20270102u + unsigned(steps));
    for (int i = 0; i < steps; ++i)
        QVERIFY(PlayStep(game, dice));
    // The steps must stop short of the end, or the row would test a final result and not chances
    // still open.
    QVERIFY(!game.Finished());
    Win::Estimator estimator(Shared());
    Win::Chances c;
    QVERIFY(estimator.Compute(game, 0, &c));
    QCOMPARE(c.chance.size(), seats);
    for (double p : c.chance)
        QVERIFY(p >= 0.0 && p <= 1.0);
    // Printed with 17 digits, since the default format would show a sum that is off by 1e-9 as
    // plain 1.
    QVERIFY2(std::abs(Sum(c.chance) - 1.0) < 1e-9, qPrintable(QString::number(Sum(c.chance), 'g', 17)));
    // The result may call itself exact only when every seat was worked out exactly. One simulated
    // seat is enough to clear the flag and to make samples the full count instead of 0.
    bool allExact = true;
    for (int seat = 1; seat <= seats; ++seat)
        allExact = allExact && Win::Estimator::WorkedOutExactly(game, seat);
    QCOMPARE(c.exact, allExact);
    QCOMPARE(c.samples, allExact ? 0 : Win::Estimator::Samples);
}

void tst_winchances::theWinnerHasItAllAtTheEnd_data()
{
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("two seats") << QList<int>{250, 251} << QVector<double>{0, 1};
    QTest::newRow("three seats, a tie for second") << QList<int>{300, 200, 200} << QVector<double>{1, 0, 0};
    QTest::newRow("a tie for first") << QList<int>{240, 260, 260} << QVector<double>{0, 0.5, 0.5};
    QTest::newRow("all three level") << QList<int>{222, 222, 222} << QVector<double>{1.0 / 3, 1.0 / 3, 1.0 / 3};
}

void tst_winchances::theWinnerHasItAllAtTheEnd()
{
    QFETCH(QList<int>, totals);
    QFETCH(QVector<double>, expected);
    // The last seat's last entry brings it to its total.
    QList<int> before = totals;
    // The last total is taken off because Endgame adds the last seat itself; 250 and 251 become
    // {250} and a seat still to play.
    before.removeLast();
    Game game = Endgame(before, SheetWithOpen({13}), Dice{1, 1, 1, 1, 1}, 3);
    // Every slot of the last seat is written over, so the row and dice handed to Endgame do not
    // affect its total. Closing the open Chance box is what finishes the game.
    for (int slot = 1; slot <= 14; ++slot)
        game.SetScore(game.Seats(), slot, 0);
    game.SetScore(game.Seats(), Scoring::Chance, qint16(totals.back()));
    QVERIFY(game.Finished());
    Win::Estimator estimator(Shared());
    Win::Chances c;
    QVERIFY(estimator.Compute(game, 0, &c));
    QVERIFY(c.exact);
    // Nothing is left to chance, so the tolerance covers only the rounding of fractions such as a
    // third.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(c.chance[i] - expected[i]) < 1e-12, qPrintable(QString("seat %1: %2").arg(i + 1).arg(c.chance[i])));
    // Alone: the target reached or not.
    Game alone(UnnamedSeats(1));
    // A sheet with no box open, worth 303. The two targets below lie on either side of the edge:
    // 303 is reached, 304 is missed by one point.
    for (int slot = 1; slot <= 14; ++slot)
        alone.SetScore(1, slot, SheetWithOpen({})[std::size_t(slot)]);
    // c still holds the chances of the game above, so comparing with a list of one also checks
    // that Compute replaces them and does not append.
    QVERIFY(estimator.Compute(alone, 303, &c));
    QCOMPARE(c.chance, QVector<double>{1.0});
    QVERIFY(estimator.Compute(alone, 304, &c));
    QCOMPARE(c.chance, QVector<double>{0.0});
}

void tst_winchances::sameDiceForEveryPosition()
{
    // Two positions of a game that differ in the current seat's dice alone:
    // the other seat's completions are the same ones, and the same position
    // gives the same figures, whoever works them out.
    Game game(UnnamedSeats(2));
    DiceStream dice(7u);
    for (int i = 0; i < 40; ++i)
        QVERIFY(PlayStep(game, dice));
    // Plays on to a position just after a first roll, where dice can still be kept or released and
    // thrown again.
    while (game.RollCount() != 1)
        QVERIFY(PlayStep(game, dice));
    // The seat not to move: 1 gives 2, and 2 gives 1.
    const int other = game.CurrentSeat() % 2 + 1;
    // If the other seat were worked out exactly, the comparison of simulated figures would say
    // little about how Compute treats it.
    QVERIFY(!Win::Estimator::WorkedOutExactly(game, other));
    Game moved = game;
    // Two dice are released so that the next roll has something to throw, whatever the player had
    // kept.
    moved.SetKept(0, false);
    moved.SetKept(1, false);
    moved.Roll(Dice{6, 6, 6, 6, 6});
    Win::Estimator a(Shared()), b(Shared());
    const int n = 2000;
    // Compared for equality and not closeness: both estimators must draw the same dice for this
    // seat, although the games differ at the other one. That is why a small sample is enough.
    QCOMPARE(a.SimulatedFinal(game, other, n), b.SimulatedFinal(moved, other, n));
    const Win::Distribution mine = a.SimulatedFinal(game, game.CurrentSeat(), n);
    QCOMPARE(b.SimulatedFinal(game, game.CurrentSeat(), n), mine);
    // The counterpart of the checks above: a simulation that ignored the current seat's dice would
    // pass those but fail here.
    QVERIFY(a.SimulatedFinal(moved, game.CurrentSeat(), n) != mine);
    Win::Chances c1, c2;
    QVERIFY(a.Compute(game, 0, &c1));
    QVERIFY(b.Compute(game, 0, &c2));
    QCOMPARE(c1.chance, c2.chance);
}

void tst_winchances::firstPlaceSharesTies_data()
{
    QTest::addColumn<QList<QList<double>>>("finals"); // chance of 0, 1, 2, ... points
    QTest::addColumn<QVector<double>>("expected");
    // Seat 1: 1 or 2 points; seat 2: 2 points. 1/2 * 0 + 1/2 * 1/2 for seat 1.
    QTest::newRow("a tie half the time") << QList<QList<double>>{{0, 0.5, 0.5}, {0, 0, 1}} << QVector<double>{0.25, 0.75};
    // Three seats 0..2 each a third: seat's share = sum over x of 1/3 * E[1/(1+ties) ; none above].
    // By symmetry a third each.
    QTest::newRow("three alike") << QList<QList<double>>{{1.0 / 3, 1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3, 1.0 / 3}}
                                 << QVector<double>{1.0 / 3, 1.0 / 3, 1.0 / 3};
    // Seat 3 certain of 1: seat 1 (0 or 2) wins at 2 unless seat 2 also has 2 (half then).
    // Seat 1: 1/2 * (1/2 + 1/2 * 1/2) = 3/8; seat 2 the same; seat 3 wins when both have 0 (1/4),
    // no tie possible at 1: 1/4.
    QTest::newRow("three, one certain") << QList<QList<double>>{{0.5, 0, 0.5}, {0.5, 0, 0.5}, {0, 1}}
                                        << QVector<double>{0.375, 0.375, 0.25};
}

void tst_winchances::firstPlaceSharesTies()
{
    QFETCH(QList<QList<double>>, finals);
    QFETCH(QVector<double>, expected);
    // The lists may differ in length: in the last row seat 3 has no entry for 2 points, and that
    // has to count as chance 0.
    std::vector<Win::Distribution> d;
    for (const QList<double> &f : finals)
        d.emplace_back(f.begin(), f.end());
    const QVector<double> c = Win::FirstPlaceChances(d);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(c[i] - expected[i]) < 1e-12, qPrintable(QString("seat %1: %2").arg(i + 1).arg(c[i])));
}

void tst_winchances::percentagesAddUpToAHundred_data()
{
    QTest::addColumn<QVector<double>>("chances");
    QTest::addColumn<QVector<int>>("expected");
    // Each third is 33.33, and the whole parts add up to 99. The remainders are equal, so the
    // missing point is expected at the first seat.
    QTest::newRow("thirds") << QVector<double>{1.0 / 3, 1.0 / 3, 1.0 / 3} << QVector<int>{34, 33, 33};
    // The whole parts of 62.4, 18.6 and 19.0 are 62, 18 and 19, together 99. The missing point
    // goes to 18.6, which has the largest remainder.
    QTest::newRow("largest remainders") << QVector<double>{0.624, 0.186, 0.190} << QVector<int>{62, 19, 19};
    QTest::newRow("a certain winner") << QVector<double>{0, 1, 0} << QVector<int>{0, 100, 0};
    // A lone chance is not filled up to 100 but rounded to the nearest: 44.49 gives 44, and 99.6
    // in the next row gives 100.
    QTest::newRow("alone") << QVector<double>{0.4449} << QVector<int>{44};
    QTest::newRow("alone, rounded up") << QVector<double>{0.996} << QVector<int>{100};
}

void tst_winchances::percentagesAddUpToAHundred()
{
    QFETCH(QVector<double>, chances);
    QFETCH(QVector<int>, expected);
    QCOMPARE(Win::Percentages(chances), expected);
}

void tst_winchances::onlyTheLatestRequestIsDelivered()
{
    // A request at the start of a game (seconds of simulation), then one of
    // an endgame: only the endgame's chances come, and the first computation
    // is dropped.
    Win::WinChances chances(Shared());
    // The spy is connected before the first request, so no delivery can slip past it.
    QSignalSpy ready(&chances, &Win::WinChances::chancesReady);
    Game start(UnnamedSeats(3));
    start.Roll(Dice{1, 2, 3, 4, 6});
    const SheetRow row = SheetWithOpen({12, 13});
    const Game endgame = Endgame({280}, row, Dice{}, 0);
    const quint64 first = chances.request(start);
    const quint64 second = chances.request(endgame);
    // Request numbers go up by one, which lets a receiver tell which request a signal answers.
    QCOMPARE(second, first + 1);
    QVERIFY(chances.busy());
    // wait runs the event loop, which the chances need to get from the worker thread to this one.
    QVERIFY(ready.wait(60000));
    // The first computation may be given up before or after the second is delivered, so the count
    // is polled. Only then does a single signal prove that the first request was not delivered.
    QTRY_COMPARE_WITH_TIMEOUT(chances.dropped(), 1, 60000);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<quint64>(), second);
    // The signal carries the request number, the chances by seat and the exact flag. Index 1 is
    // seat 2, the one still playing.
    const QVector<double> got = ready.at(0).at(1).value<QVector<double>>();
    const double expected = ShareAgainstTotals(EnumerateFinals(Shared(), row, Dice{}, 0), {280});
    QVERIFY(std::abs(got[1] - expected) < 1e-9);
    QCOMPARE(ready.at(0).at(2).toBool(), true);
    QVERIFY(!chances.busy());
}

void tst_winchances::aCancelledRequestIsNeverDelivered()
{
    Win::WinChances chances(Shared());
    QSignalSpy ready(&chances, &Win::WinChances::chancesReady);
    const Game a = Endgame({300}, SheetWithOpen({13}), Dice{}, 0);
    const Game b = Endgame({250}, SheetWithOpen({13}), Dice{}, 0);
    chances.request(a);
    chances.cancel();
    // A cancel ends busy at once, whether or not the worker has stopped computing.
    QVERIFY(!chances.busy());
    const quint64 last = chances.request(b);
    QVERIFY(ready.wait(60000));
    // Whatever became of a, only b's chances arrive.
    QCoreApplication::processEvents();
    // wait returns at the first signal, so the events still queued are processed before counting,
    // to bring out a second delivery.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<quint64>(), last);
    // The two games give different figures: b's seat has 281 before Chance and is past 250
    // whatever it rolls, so its chance is 1, while a's seat can still fall short of 300.
    const double expected = ShareAgainstTotals(EnumerateFinals(Shared(), SheetWithOpen({13}), Dice{}, 0), {250});
    QVERIFY(std::abs(ready.at(0).at(1).value<QVector<double>>()[1] - expected) < 1e-9);
}

void tst_winchances::chancesPostedBeforeACancelAreNotDelivered()
{
    // The worker finishes and posts a's chances while this thread is busy
    // (no events processed); then the state moves on before they arrive.
    Win::WinChances chances(Shared());
    QSignalSpy ready(&chances, &Win::WinChances::chancesReady);
    const Game a = Endgame({300}, SheetWithOpen({13}), Dice{}, 0);
    const Game b = Endgame({250}, SheetWithOpen({13}), Dice{}, 0);
    // Both ways of moving on are tried: a cancel followed by a new request, and a new request
    // alone.
    for (bool cancelFirst : {true, false}) {
        ready.clear();
        // posted counts on across the passes of the loop, so each pass measures from its own
        // start.
        const int before = chances.posted();
        chances.request(a);
        // Waits up to 6000 times 10 ms, a minute. A plain sleep is needed here: a wait that
        // processes events would deliver a's chances and spoil the case.
        for (int i = 0; i < 6000 && chances.posted() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QCOMPARE(chances.posted(), before + 1);
        if (cancelFirst)
            chances.cancel();
        // Still no event has been processed since a's chances were posted, so they are in the
        // queue when b is requested.
        const quint64 last = chances.request(b);
        // The event loop now meets a's chances first. They must be discarded without a signal, so
        // that the first signal seen is b's.
        QVERIFY(ready.wait(60000));
        QCoreApplication::processEvents();
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).value<quint64>(), last);
    }
}

// Supplies a main with a QCoreApplication but no GUI, which is enough for the event loop the
// worker tests rely on.
QTEST_GUILESS_MAIN(tst_winchances)
#include "tst_winchances.moc"
