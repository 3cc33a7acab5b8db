// The solver of best play: its values against figures computed elsewhere,
// its rule table against the game's own scoring, its advice against its
// table, and the game's shared solver on its worker thread.

#include "RuleSheets.h"

#include "game/Scoring.h"
#include "game/Solver.h"

#include <QTest>

#include <limits>
#include <memory>
#include <random>
#include <set>
#include <tuple>

using namespace Solve;
using namespace RuleSheets;

namespace {

constexpr std::uint16_t Only(int k) { return std::uint16_t(1u << (k - 1)); }

QString Describe(int k, const Scoring::Dice &dice, const Scoring::SheetRow &row)
{
    QString sheet;
    for (int slot = 1; slot <= 14; ++slot)
        sheet += QString::number(row[std::size_t(slot)]) + QLatin1Char(slot < 14 ? ' ' : '.');
    return QString("category %1, dice %2%3%4%5%6, sheet %7")
        .arg(k).arg(dice[0]).arg(dice[1]).arg(dice[2]).arg(dice[3]).arg(dice[4]).arg(sheet);
}

} // namespace

class tst_solver : public QObject
{
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void ruleTableScoresAsTheGame();
    void ruleTableScoresAsStatedOnEverySheetThatMatters();
    void everyOrderOfTheDiceIsItsRoll();
    void solverScoresAsItsRuleTable_data();
    void solverScoresAsItsRuleTable();
    void sharedSolverWorksOnAWorkerThread();
    void finalRollsAgreeWithTheTable_data();
    void finalRollsAgreeWithTheTable();
    void adviceAgreesWithTheTable_data();
    void adviceAgreesWithTheTable();
};

void tst_solver::checks_data()
{
    QTest::addColumn<int>("rules"); // 0 Tarno, 1 standard, 2 standard without the joker
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("within");
    // Keep a die from 5 up after the first roll, from 4 up after the second: 14/3 a die.
    QTest::newRow("Chance only") << 0 << int(Only(Scoring::Chance)) << 70.0 / 3.0 << 0.0005;
    // Five of a kind within three rolls: 2,783,176 / 60,466,176.
    QTest::newRow("Tarno only") << 0 << int(Only(Scoring::Tarno)) << 50.0 * 2783176.0 / 60466176.0 << 50 * 0.0000005;
    QTest::newRow("standard variant") << 1 << 0x1FFF << 254.5877 << 0.0005;
    QTest::newRow("standard without joker") << 2 << 0x1FFF << 245.87 << 0.005;
    // (The same with a five of a kind whose Left box is filled free to go in
    // any open box, 254.5891, is in the benchmark: one more whole solve.)
}

void tst_solver::checks()
{
    QFETCH(int, rules);
    QFETCH(int, inPlay);
    QFETCH(double, expected);
    QFETCH(double, within);
    const RuleSet base = rules == 0 ? RuleSet::Tarno() : rules == 1 ? RuleSet::Standard() : RuleSet::StandardWithoutJoker();
    Solver solver(base.only(std::uint16_t(inPlay)));
    solver.solve();
    const double value = solver.startValue();
    qInfo("%s: %.6f", QTest::currentDataTag(), value);
    QVERIFY2(std::abs(value - expected) <= within,
             qPrintable(QString("%1, expected %2").arg(value, 0, 'f', 6).arg(expected, 0, 'f', 6)));
}

// Every roll, every category, sheets with the Tarno box open, zero and 50,
// the Left bonus due, given or out of reach: the game's scoring of a sheet,
// the rule table, and the rules stated from the faces shown agree.
void tst_solver::ruleTableScoresAsTheGame()
{
    const RuleSet rules = RuleSet::Tarno();
    for (const Scoring::SheetRow &row : SampleRows()) {
        const SheetFacts facts = FactsOf(row);
        for (int code = 0; code < 7776; ++code) {
            const Scoring::Dice dice = DiceOf(code);
            const auto counts = CountsOf(dice);
            for (qint16 k = 1; k <= 13; ++k) {
                if (row[std::size_t(k)] >= 0)
                    continue;
                qint16 score = 0, bonus = 0;
                Scoring::ScoreCategory(dice, row, k, score, bonus);
                const CategoryOutcome o = Outcome(rules, k, counts, facts);
                const Stated e = StatedOutcome(dice, row, k);
                if (!o.allowed || o.score != score || o.bonus != bonus || e.score != score || e.bonus != bonus) {
                    QFAIL(qPrintable(QString("%1: game %2+%3, table %4+%5, stated %6+%7")
                                         .arg(Describe(k, dice, row))
                                         .arg(score).arg(bonus).arg(o.score).arg(o.bonus).arg(e.score).arg(e.bonus)));
                }
            }
        }
    }
}

// The same on every sheet state that can change an outcome, for each
// distinct roll (the order of the dice changes nothing: see above).
void tst_solver::ruleTableScoresAsStatedOnEverySheetThatMatters()
{
    const RuleSet rules = RuleSet::Tarno();
    const DiceSets &sets = Sets();
    std::array<std::array<int, 14>, DiceSets::kRolls> stated{};
    std::array<Scoring::Dice, DiceSets::kRolls> dice{};
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        dice[std::size_t(r)] = DiceOfCounts(sets.counts[std::size_t(DiceSets::kFirstRoll + r)]);
        for (int k = 1; k <= 13; ++k)
            stated[std::size_t(r)][std::size_t(k)] = StatedScore(dice[std::size_t(r)], k);
    }
    const std::vector<Scoring::SheetRow> sheets = SheetsThatMatter();
    QVERIFY(sheets.size() > 10000);
    int leftBonusReachedWithLeftOpen = 0;
    for (const Scoring::SheetRow &row : sheets) {
        const SheetFacts facts = FactsOf(row);
        leftBonusReachedWithLeftOpen += facts.leftBonusGiven && (facts.filled & 0x3F) != 0x3F;
        for (int r = 0; r < DiceSets::kRolls; ++r) {
            const auto &counts = sets.counts[std::size_t(DiceSets::kFirstRoll + r)];
            const bool fiveAlike = stated[std::size_t(r)][Scoring::Tarno] == 50;
            for (qint16 k = 1; k <= 13; ++k) {
                if (row[std::size_t(k)] >= 0)
                    continue;
                const CategoryOutcome o = Outcome(rules, k, counts, facts);
                const Stated e = StatedOutcome(fiveAlike, stated[std::size_t(r)][std::size_t(k)], row, k);
                qint16 score = 0, bonus = 0;
                Scoring::ScoreCategory(dice[std::size_t(r)], row, k, score, bonus);
                if (!o.allowed || o.score != e.score || o.bonus != e.bonus || score != e.score || bonus != e.bonus) {
                    QFAIL(qPrintable(QString("%1: table %2+%3, game %4+%5, stated %6+%7")
                                         .arg(Describe(k, dice[std::size_t(r)], row))
                                         .arg(o.score).arg(o.bonus).arg(score).arg(bonus).arg(e.score).arg(e.bonus)));
                }
            }
        }
    }
    QVERIFY(leftBonusReachedWithLeftOpen > 500);
}

void tst_solver::solverScoresAsItsRuleTable_data()
{
    QTest::addColumn<int>("rules");
    QTest::newRow("Tarno") << 0;
    QTest::newRow("standard") << 1;
    QTest::newRow("standard, free joker") << 2;
}

// The solver's scoring of a game's sheet against the table's, with the
// forced joker of the standard variant (its placement) as well: the sheet
// read into the solver's state (the Left sum capped) must score as the sheet
// itself, on every sheet state that matters, those whose Left bonus is
// already reached among them.
void tst_solver::solverScoresAsItsRuleTable()
{
    QFETCH(int, rules);
    const RuleSet table = rules == 0 ? RuleSet::Tarno() : rules == 1 ? RuleSet::Standard() : RuleSet::StandardAnyBoxAfterOwnLeft();
    const Solver solver(table);
    const DiceSets &sets = Sets();
    std::vector<Scoring::SheetRow> rows = SampleRows();
    // Right section full but for one box, and the whole Left filled: where may a five of a kind go?
    Scoring::SheetRow rightFull{};
    rightFull.fill(0);
    rightFull[Scoring::Tarno] = 50;
    rightFull[Scoring::Twos] = -1;
    rightFull[Scoring::Chance] = -1;
    rows.push_back(rightFull);
    rightFull[Scoring::Chance] = 20;
    rows.push_back(rightFull);
    for (const Scoring::SheetRow &row : SheetsThatMatter())
        rows.push_back(row);
    int refused = 0;
    int bonusReached = 0;
    for (const Scoring::SheetRow &row : rows) {
        const SheetFacts facts = FactsOf(row);
        const State s = Solver::StateOf(row);
        QCOMPARE(s.filled, facts.filled);
        QCOMPARE(s.boxHoldsPoints, facts.boxHoldsPoints);
        bonusReached += facts.leftBonusGiven;
        for (int r = 0; r < DiceSets::kRolls; ++r) {
            const auto &counts = sets.counts[std::size_t(DiceSets::kFirstRoll + r)];
            for (int k = 1; k <= 13; ++k) {
                const CategoryOutcome a = Outcome(table, k, counts, facts);
                const CategoryOutcome b = solver.outcome(k, r, s);
                refused += !a.allowed && row[std::size_t(k)] < 0;
                if (b.allowed != a.allowed || b.score != a.score || b.bonus != a.bonus) {
                    QFAIL(qPrintable(QString("%1: table %2 %3+%4, solver %5 %6+%7")
                                         .arg(Describe(k, DiceOfCounts(counts), row))
                                         .arg(a.allowed ? "allowed" : "refused").arg(a.score).arg(a.bonus)
                                         .arg(b.allowed ? "allowed" : "refused").arg(b.score).arg(b.bonus)));
                }
            }
        }
    }
    QVERIFY(bonusReached > 500);
    QCOMPARE(refused > 0, rules >= 1); // only the standard variant forces a joker's box
}

// Each of the 7776 orders of five dice is the roll of its faces: the solver
// scores rolls as multisets, and every order must land on its own.
void tst_solver::everyOrderOfTheDiceIsItsRoll()
{
    const DiceSets &sets = Sets();
    std::array<int, DiceSets::kRolls> orders{};
    for (int code = 0; code < 7776; ++code) {
        const Scoring::Dice dice = DiceOf(code);
        const int id = sets.idOf(dice);
        QVERIFY(id >= DiceSets::kFirstRoll && id < DiceSets::kCount);
        QCOMPARE(sets.counts[std::size_t(id)], CountsOf(dice));
        ++orders[std::size_t(id - DiceSets::kFirstRoll)];
    }
    for (int r = 0; r < DiceSets::kRolls; ++r)
        QCOMPARE(orders[std::size_t(r)] / 7776.0, sets.rollChance[std::size_t(r)]);
}

// The solve's fast path against the table: every final roll's value is its
// best allowed category's score and bonus plus the points still to come
// after it, on every sheet state that matters.
void tst_solver::finalRollsAgreeWithTheTable_data()
{
    QTest::addColumn<int>("rules");
    QTest::newRow("Tarno") << 0;
    QTest::newRow("standard") << 1;
}

void tst_solver::finalRollsAgreeWithTheTable()
{
    QFETCH(int, rules);
    std::unique_ptr<Solver> own;
    if (rules == 1) {
        own = std::make_unique<Solver>(RuleSet::Standard());
        own->solve();
    } else {
        Solver::instance().waitUntilReady();
    }
    const Solver &solver = own ? *own : Solver::instance();
    std::set<std::tuple<int, int, bool>> seen;
    std::array<double, DiceSets::kRolls> value{};
    std::array<int, DiceSets::kRolls> best{};
    std::array<double, DiceSets::kRolls> fast{};
    int states = 0;
    for (const Scoring::SheetRow &row : SheetsThatMatter()) {
        const State s = Solver::StateOf(row);
        if (s.filled == 0x1FFF || !seen.insert({s.filled, s.left, s.boxHoldsPoints}).second)
            continue;
        ++states;
        solver.finalRolls(s, fast.data(), nullptr);
        solver.finalRolls(s, value.data(), best.data());
        for (int r = 0; r < DiceSets::kRolls; ++r) {
            double expected = -std::numeric_limits<double>::infinity();
            int category = 0;
            for (int k = 1; k <= 13; ++k) {
                const CategoryOutcome o = solver.outcome(k, r, s);
                if (!o.allowed)
                    continue;
                const State next = solver.after(s, k, o.score);
                const double v = o.score + o.bonus + solver.future(next);
                if (v > expected) {
                    expected = v;
                    category = k;
                }
            }
            if (fast[std::size_t(r)] != expected || value[std::size_t(r)] != expected) {
                QFAIL(qPrintable(QString("%1: fast path %2 and %3 (category %4), table %5 (category %6)")
                                     .arg(Describe(0, DiceOfCounts(Sets().counts[std::size_t(DiceSets::kFirstRoll + r)]), row))
                                     .arg(fast[std::size_t(r)], 0, 'f', 6).arg(value[std::size_t(r)], 0, 'f', 6)
                                     .arg(best[std::size_t(r)]).arg(expected, 0, 'f', 6).arg(category)));
            }
            const CategoryOutcome chosen = solver.outcome(best[std::size_t(r)], r, s);
            QVERIFY(chosen.allowed);
            QCOMPARE(chosen.score + chosen.bonus + solver.future(solver.after(s, best[std::size_t(r)], chosen.score)),
                     expected);
        }
    }
    QVERIFY(states > 1000);
}

void tst_solver::adviceAgreesWithTheTable_data()
{
    QTest::addColumn<int>("sheet");  // 0: every box open; 1..5: random sheets
    QTest::addColumn<int>("sample"); // else one of SampleRows()
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QString("sheet %1").arg(i))) << i << -1;
    QTest::newRow("Left 60, the bonus due for some scores") << 0 << 1;
    QTest::newRow("Left 63, the bonus given, Ones to Threes open") << 0 << 2;
    QTest::newRow("Left 70, the bonus given, Tarno 50") << 0 << 13;
    QTest::newRow("Left 63, Tarno 0") << 0 << 7;
}

// The start-of-turn value is the average over the first roll of its best
// keep, and each keep's worth comes out of the same table: the advice and the
// table must agree to float precision.
void tst_solver::adviceAgreesWithTheTable()
{
    QFETCH(int, sheet);
    QFETCH(int, sample);
    Solver &solver = Solver::instance();
    solver.waitUntilReady();
    std::mt19937 rng(std::uint32_t(100 + sheet));
    Scoring::SheetRow row = sheet == 0 ? OpenRow() : RandomRow(rng);
    if (sample >= 0)
        row = SampleRows()[std::size_t(sample)];
    if (Solver::StateOf(row).filled == 0x1FFF)
        row[Scoring::Chance] = -1;

    const DiceSets &sets = Sets();
    double average = 0;
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const auto &c = sets.counts[std::size_t(DiceSets::kFirstRoll + r)];
        Scoring::Dice dice{};
        for (int f = 1, i = 0; f <= 6; ++f)
            for (int n = 0; n < c[std::size_t(f)]; ++n)
                dice[std::size_t(i++)] = qint16(f);
        const Advice first = solver.advise(dice, 1, row);
        QVERIFY(!first.keeps.empty());
        average += sets.rollChance[std::size_t(r)] * first.keeps.front().expectedFinal;

        // Accepting is worth the best category; the best keep is never worse.
        const Advice choose = solver.advise(dice, 3, row);
        QVERIFY(!choose.categories.empty());
        for (const Advice &a : {first, solver.advise(dice, 2, row)}) {
            const auto accept = std::find_if(a.keeps.begin(), a.keeps.end(), [](const KeepOption &k) { return k.mask == 0x1F; });
            QVERIFY(accept != a.keeps.end());
            QCOMPARE(float(accept->expectedFinal), float(choose.categories.front().expectedFinal));
            QVERIFY(a.keeps.front().expectedFinal >= accept->expectedFinal);
        }
        for (const CategoryOption &c : choose.categories) {
            qint16 score = 0, bonus = 0;
            Scoring::ScoreCategory(dice, row, qint16(c.category), score, bonus);
            QCOMPARE(c.score, int(score));
            QCOMPARE(c.bonus, int(bonus));
        }
    }
    QVERIFY2(std::abs(average - solver.expectedFinal(row)) < 1e-3,
             qPrintable(QString("%1 against %2").arg(average, 0, 'f', 6).arg(solver.expectedFinal(row), 0, 'f', 6)));
}

// The game asks for the solve on its worker thread and hears when it is done.
void tst_solver::sharedSolverWorksOnAWorkerThread()
{
    Solver &solver = Solver::instance();
    QVERIFY(!solver.ready());
    // Received here, queued from the worker thread.
    QList<int> progress;
    int ready = 0;
    connect(solver.notifier(), &SolverSignals::progressChanged, this, [&](int percent) { progress.append(percent); });
    connect(solver.notifier(), &SolverSignals::ready, this, [&] { ++ready; });
    solver.solveAsync();
    solver.solveAsync(); // a second request starts nothing more
    QTRY_VERIFY_WITH_TIMEOUT(ready > 0, 120000);
    QVERIFY(solver.ready());
    QCOMPARE(solver.progressPercent(), 100);
    QTest::qWait(50);
    QCOMPARE(ready, 1);
    QVERIFY(progress.size() >= 2);
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(progress[i] > progress[i - 1]);
    QCOMPARE(progress.last(), 100);
    solver.solveAsync(); // solved: nothing more
    QTest::qWait(20);
    QCOMPARE(ready, 1);
    solver.notifier()->disconnect(this);
}

QTEST_GUILESS_MAIN(tst_solver)
#include "tst_solver.moc"
