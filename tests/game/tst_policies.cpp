// The computer players over whole seeded games without a window: every
// decision of Expert is the solver's best, every decision of Casual is its
// written rule, and the games themselves are scored as the game scores.

#include "game/GameSimulator.h"
#include "game/Policy.h"
#include "game/Solver.h"

#include <QTest>

#include <cmath>
#include <stdexcept>

using namespace Computer;
using Scoring::Dice;
using Scoring::SheetRow;

namespace {

// A score of 0 is a filled box; only a negative value marks an open one.
bool Open(const SheetRow &row, int k) { return row[std::size_t(k)] < 0; }

std::array<int, 7> Counts(const Dice &dice)
{
    // Indexed by the face itself, so place 0 stays unused and searches over the counts start at
    // begin() + 1. The dice 2 2 3 4 5 give c[2] = 2 and 1 for faces 3, 4 and 5.
    std::array<int, 7> c{};
    for (qint16 f : dice)
        ++c[std::size_t(f)];
    return c;
}

// Bit i of the mask stands for die i: dice 4 1 4 2 6 with mask 5 keep two fours. Decisions are
// compared by these counts because dice with the same face are interchangeable, so different masks
// can mean the same choice.
std::array<int, 7> KeptCounts(const Dice &dice, unsigned mask)
{
    std::array<int, 7> c{};
    for (int i = 0; i < 5; ++i) {
        if (mask & (1u << i))
            ++c[std::size_t(dice[std::size_t(i)])];
    }
    return c;
}

// Casual's rule between rolls, as its documentation words it: the counts of
// the dice it keeps.
std::array<int, 7> CasualKeeps(const Dice &dice, const SheetRow &row)
{
    const auto c = Counts(dice);
    int most = 0;
    for (int f = 1; f <= 6; ++f)
        most = std::max(most, c[std::size_t(f)]);
    const bool distinctRun5 = (c[1] == 1 || c[6] == 1) && c[2] == 1 && c[3] == 1 && c[4] == 1 && c[5] == 1;
    int run4 = 0; // lowest face of the highest four in a row
    // A later run replaces an earlier one: 1 2 3 4 5 contains the runs from 1 and from 2, and run4
    // ends as 2.
    for (int low = 1; low <= 3; ++low) {
        if (c[std::size_t(low)] && c[std::size_t(low + 1)] && c[std::size_t(low + 2)] && c[std::size_t(low + 3)])
            run4 = low;
    }
    const bool fullHouse = most == 3 && std::count(c.begin() + 1, c.end(), 2) == 1;
    // Returning all the counts means accepting the roll. Four in a row is accepted only once
    // category 11 is filled; while that is open, the fifth die is rolled again for the longer run.
    if (most == 5 || (distinctRun5 && Open(row, 11)) || (run4 && Open(row, 10) && !Open(row, 11))
        || (fullHouse && Open(row, 9)))
        return c;
    std::array<int, 7> keep{};
    // One die of each face in the run is kept, so 2 3 4 5 5 keeps 2 3 4 5 and rolls the second
    // five. A run with only category 10 open has already returned above, so category 11 is open
    // here.
    if (run4 && (Open(row, 10) || Open(row, 11))) {
        for (int f = run4; f < run4 + 4; ++f)
            keep[std::size_t(f)] = 1;
        return keep;
    }
    // Five different faces without a run to go for: all the dice are rolled again.
    if (most < 2)
        return keep;
    int face = 0;
    for (int f = 1; f <= 6; ++f) { // most common; then Left box open; then higher
        if (c[std::size_t(f)] != most)
            continue;
        // With 3 3 5 5 1 the fives replace the threes unless the Fives are filled and the Threes
        // still open.
        if (face == 0 || Open(row, f) || !Open(row, face))
            face = f;
    }
    keep[std::size_t(face)] = most;
    return keep;
}

// Casual's worth of a category, as documented.
int CasualWorth(const Dice &dice, const SheetRow &row, int k)
{
    // The order in which boxes are given up when they would score nothing. The rank is returned
    // negated, so the lowest goes first: Ones at -1, then Tarno at -2, with Chance last at -13.
    static const int sacrifice[14] = {0, 1, 3, 8, 10, 11, 12, 9, 5, 6, 7, 4, 2, 13};
    qint16 score = 0, bonus = 0;
    Scoring::ScoreCategory(dice, row, qint16(k), score, bonus);
    if (score + bonus == 0)
        return -sacrifice[k];
    // Three of a face is par for a Left box: four fives are worth 20 + 5 = 25, two fives only 10 -
    // 5 = 5. Chance is marked down by 15, so that it is saved for rolls that fit nowhere else.
    if (k <= 6)
        return score + bonus + k * (Counts(dice)[std::size_t(k)] - 3);
    return score + bonus - (k == 13 ? 15 : 0);
}

// Keeps running sums instead of the values. sd is the sample deviation, dividing by n - 1, so it
// needs at least two values: 1, 2, 3 give (14 - 36 / 3) / 2 = 1.
struct Mean
{
    double sum = 0, sq = 0;
    int n = 0;
    void add(double v) { sum += v; sq += v * v; ++n; }
    double mean() const { return sum / n; }
    double sd() const { return std::sqrt((sq - sum * sum / n) / (n - 1)); }
};

// A policy that fills Chance every turn: the simulator must refuse its second choice.
class ChanceAlways : public Policy
{
public:
    Decision decide(const Dice &, int rollsDone, const SheetRow &) const override
    {
        // 0x1F keeps all five dice. The row is ignored, so the second turn picks Chance again
        // although the first has filled it.
        return rollsDone >= 3 ? Decision::Choose(Scoring::Chance) : Decision::Keep(0x1F);
    }
};

} // namespace

class tst_policies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void expertTakesTheBestOptionEveryTime();
    void casualFollowsItsRule();
    void gamesAreScoredAsTheGameScores_data();
    void gamesAreScoredAsTheGameScores();
    void aFilledCategoryIsRefused();
};

void tst_policies::initTestCase()
{
    // Runs once before the tests, so that none of them asks the solver for advice before it is
    // ready.
    Solve::Solver::instance().waitUntilReady();
}

void tst_policies::expertTakesTheBestOptionEveryTime()
{
    const Solve::Solver &solver = Solve::Solver::instance();
    const ExpertPolicy expert;
    Mean totals;
    for (int g = 0; g < 400; ++g) {
        GameSimulator sim(std::uint64_t(5000 + g));
        const GameResult game = sim.play(expert, true);
        totals.add(game.total);
        for (const Entry &e : game.entries) {
            // The entry holds the dice, roll count and row the policy faced, so the solver is
            // asked about the very same position.
            const Solve::Advice advice = solver.advise(e.dice, e.rollsDone, e.row);
            if (e.rollsDone < 3) {
                QVERIFY(e.decision.kind == Decision::Kind::Keep);
                const auto kept = KeptCounts(e.dice, e.decision.keepMask);
                const auto chosen = std::find_if(advice.keeps.begin(), advice.keeps.end(),
                                                 [&](const Solve::KeepOption &k) { return k.kept == kept; });
                QVERIFY(chosen != advice.keeps.end());
                // The value is compared, not the option itself, since several keeps may tie for
                // best and Expert may take any of them.
                QCOMPARE(chosen->expectedFinal, advice.keeps.front().expectedFinal);
                for (const Solve::KeepOption &k : advice.keeps)
                    QVERIFY(k.expectedFinal <= chosen->expectedFinal);
            } else {
                QVERIFY(e.decision.kind == Decision::Kind::Choose);
                QVERIFY(Open(e.row, e.decision.category));
                for (const Solve::CategoryOption &c : advice.categories) {
                    if (c.category == e.decision.category)
                        QCOMPARE(c.expectedFinal, advice.categories.front().expectedFinal);
                    QVERIFY(c.expectedFinal <= advice.categories.front().expectedFinal);
                }
            }
        }
    }
    // Four standard errors: a fault that costs Expert a few points a game shows.
    const double value = solver.startValue();
    const double bound = 4 * totals.sd() / std::sqrt(totals.n);
    qInfo("Expert over %d games: %.2f (solver %.4f, bound %.2f)", totals.n, totals.mean(), value, bound);
    QVERIFY2(std::abs(totals.mean() - value) <= bound, qPrintable(QString::number(totals.mean())));
}

void tst_policies::casualFollowsItsRule()
{
    const CasualPolicy casual;
    Mean totals;
    int keeps = 0, accepts = 0, straights = 0, nothing = 0, zeros = 0;
    for (int g = 0; g < 400; ++g) {
        GameSimulator sim(std::uint64_t(7000 + g));
        const GameResult game = sim.play(casual, true);
        totals.add(game.total);
        for (const Entry &e : game.entries) {
            if (e.rollsDone < 3) {
                QVERIFY(e.decision.kind == Decision::Kind::Keep);
                const auto kept = KeptCounts(e.dice, e.decision.keepMask);
                QCOMPARE(kept, CasualKeeps(e.dice, e.row));
                ++keeps;
                accepts += e.decision.accepts();
                nothing += e.decision.keepMask == 0;
                // Four faces kept once each can only be a run of four. An accepted straight has
                // five such faces, and an accepted 2 3 4 5 5 has three.
                straights += std::count(kept.begin() + 1, kept.end(), 1) == 4;
            } else {
                QVERIFY(e.decision.kind == Decision::Kind::Choose);
                int best = 0;
                for (int k = 1; k <= 13; ++k) {
                    // The comparison is strict, so when two categories are worth the same the
                    // lower number wins; Casual must break ties the same way.
                    if (Open(e.row, k) && (best == 0 || CasualWorth(e.dice, e.row, k) > CasualWorth(e.dice, e.row, best)))
                        best = k;
                }
                QCOMPARE(e.decision.category, best);
                qint16 score = 0, bonus = 0;
                Scoring::ScoreCategory(e.dice, e.row, qint16(best), score, bonus);
                zeros += score == 0;
            }
        }
    }
    // Every branch of the rule came up.
    QVERIFY(accepts > 0 && straights > 0 && nothing > 0 && zeros > 0 && keeps > accepts + straights + nothing);
    // The long run (10,000 games, in the benchmark) lands between 200 and 225;
    // 400 games stay within a few standard errors of it.
    qInfo("Casual over %d games: %.2f", totals.n, totals.mean());
    QVERIFY2(totals.mean() > 190 && totals.mean() < 235, qPrintable(QString::number(totals.mean())));
}

void tst_policies::gamesAreScoredAsTheGameScores_data()
{
    QTest::addColumn<int>("strength"); // 0 Expert, 1 Casual
    QTest::newRow("Expert") << 0;
    QTest::newRow("Casual") << 1;
}

// A game is thirteen turns of up to three rolls; every category is filled
// once; the bonus slot holds 35 exactly when the Left section reached 63,
// plus 100 for each joker; the same seed plays the same game.
void tst_policies::gamesAreScoredAsTheGameScores()
{
    QFETCH(int, strength);
    const ExpertPolicy expert;
    const CasualPolicy casual;
    // The cast gives both branches a common type; the two policy classes would not convert to each
    // other.
    const Policy &policy = strength == 0 ? static_cast<const Policy &>(expert) : casual;
    int jokers = 0;
    for (int g = 0; g < 100; ++g) {
        // Two simulators from one seed, each playing a single game, so neither starts from dice
        // the other has used.
        GameSimulator sim{std::uint64_t(g)}, again{std::uint64_t(g)};
        const GameResult game = sim.play(policy, true);
        QCOMPARE(again.play(policy).row, game.row);
        int left = 0, total = 0, chooses = 0, rollsInTurn = 0, expectedBonus = 0;
        for (const Entry &e : game.entries) {
            if (e.rollsDone < 3) {
                // The keep decisions of a turn must come after roll 1, then roll 2, with none left
                // out or repeated; the choice of a category sets the counter back.
                QCOMPARE(e.rollsDone, ++rollsInTurn);
                continue;
            }
            rollsInTurn = 0;
            ++chooses;
            const auto c = Counts(e.dice);
            const bool five = std::find(c.begin() + 1, c.end(), 5) != c.end();
            qint16 score = 0, bonus = 0;
            Scoring::ScoreCategory(e.dice, e.row, qint16(e.decision.category), score, bonus);
            // The row is the one before the entry, so the roll that fills the Tarno box is not
            // itself a joker. A five of a kind entered for 0 earns no 100 either.
            if (five && e.row[Scoring::Tarno] == 50 && score > 0) {
                expectedBonus += 100;
                ++jokers;
            }
        }
        QCOMPARE(chooses, 13);
        for (int k = 1; k <= 13; ++k) {
            QVERIFY(game.row[std::size_t(k)] >= 0);
            if (k <= 6)
                left += game.row[std::size_t(k)];
        }
        for (int slot = 1; slot <= 14; ++slot)
            total += game.row[std::size_t(slot)];
        // Taken once from the finished row, as the Left bonus is paid at most once a game while
        // the jokers add up.
        expectedBonus += left >= 63 ? 35 : 0;
        QCOMPARE(int(game.row[Scoring::BonusSlot]), expectedBonus);
        QCOMPARE(game.total, total);
    }
    qInfo("%d jokers in 100 games", jokers);
}

void tst_policies::aFilledCategoryIsRefused()
{
    GameSimulator sim(1);
    // The check passes only for std::logic_error or a type derived from it; a game played to its
    // end or another exception fails it.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, sim.play(ChanceAlways()));
}

QTEST_GUILESS_MAIN(tst_policies)
#include "tst_policies.moc"
