// The solver of best play: its values against figures computed elsewhere,
// its rule table against the game's own scoring, its advice against its
// table, and the game's shared solver on its worker thread.

#include "game/Scoring.h"
#include "game/Solver.h"

#include <QTest>

#include <random>

using namespace Solve;

namespace {

constexpr std::uint16_t Only(int k) { return std::uint16_t(1u << (k - 1)); }

Scoring::Dice DiceOf(int code) // 0..7775, five base-6 digits
{
    Scoring::Dice d{};
    for (int i = 0; i < 5; ++i, code /= 6)
        d[std::size_t(i)] = qint16(code % 6 + 1);
    return d;
}

std::array<int, 7> CountsOf(const Scoring::Dice &d)
{
    std::array<int, 7> c{};
    for (qint16 f : d)
        ++c[std::size_t(f)];
    return c;
}

// A sheet of a game in progress: each category filled with a chance of
// one half with a value it can hold, the bonus slot consistent with it.
Scoring::SheetRow RandomRow(std::mt19937 &rng)
{
    Scoring::SheetRow row{};
    std::uniform_int_distribution<int> coin(0, 1), n(0, 5), dice(5, 30);
    int left = 0;
    for (int k = 1; k <= 13; ++k) {
        if (coin(rng)) {
            row[std::size_t(k)] = -1;
            continue;
        }
        int v = 0;
        switch (k) {
        case 7: case 8: case 13: v = coin(rng) ? dice(rng) : 0; break;
        case 9: v = coin(rng) ? 25 : 0; break;
        case 10: v = coin(rng) ? 30 : 0; break;
        case 11: v = coin(rng) ? 35 : 0; break;
        case 12: v = coin(rng) ? 50 : 0; break;
        default: v = n(rng) * k; left += v; break;
        }
        row[std::size_t(k)] = qint16(v);
    }
    row[Scoring::BonusSlot] = qint16((left >= 63 ? 35 : 0) + (row[Scoring::Tarno] == 50 ? 100 * n(rng) : 0));
    return row;
}

SheetFacts FactsOf(const Scoring::SheetRow &row)
{
    SheetFacts f;
    for (int k = 1; k <= 13; ++k) {
        if (row[std::size_t(k)] >= 0) {
            f.filled |= Only(k);
            if (k <= 6)
                f.leftSum += row[std::size_t(k)];
        }
    }
    f.leftBonusGiven = row[Scoring::BonusSlot] % 100 != 0;
    f.boxHoldsPoints = row[Scoring::Tarno] >= 1;
    return f;
}

// Sheets that put the joker and the Left bonus to the test, then random ones.
std::vector<Scoring::SheetRow> SampleRows()
{
    std::vector<Scoring::SheetRow> rows;
    for (int tarno : {-1, 0, 50}) {
        for (int leftFilled : {-1, 60, 63}) {
            Scoring::SheetRow row{};
            row.fill(-1);
            row[Scoring::Tarno] = qint16(tarno);
            row[Scoring::BonusSlot] = qint16((leftFilled >= 63 ? 35 : 0) + (tarno == 50 ? 100 : 0));
            if (leftFilled == 60) { // Fours, Fives, Sixes: 16 + 20 + 24; 1, 2, 3 open
                row[Scoring::Fours] = 16;
                row[Scoring::Fives] = 20;
                row[Scoring::Sixes] = 24;
            } else if (leftFilled == 63) { // 3 + 6 + 9 + 12 + 15 + 18, Chance open
                for (int k = 1; k <= 6; ++k)
                    row[std::size_t(k)] = qint16(3 * k);
            }
            rows.push_back(row);
        }
    }
    std::mt19937 rng(18);
    while (rows.size() < 60)
        rows.push_back(RandomRow(rng));
    return rows;
}

} // namespace

class tst_solver : public QObject
{
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void ruleTableScoresAsTheGame();
    void solverScoresAsItsRuleTable_data();
    void solverScoresAsItsRuleTable();
    void adviceAgreesWithTheTable_data();
    void adviceAgreesWithTheTable();
    void sharedSolverWorksOnAWorkerThread();
};

void tst_solver::checks_data()
{
    QTest::addColumn<int>("rules"); // 0 Tarno, 1 standard, 2 standard without the joker, 3 free joker
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("within");
    // Keep a die from 5 up after the first roll, from 4 up after the second: 14/3 a die.
    QTest::newRow("Chance only") << 0 << int(Only(Scoring::Chance)) << 70.0 / 3.0 << 0.0005;
    // Five of a kind within three rolls: 2,783,176 / 60,466,176.
    QTest::newRow("Tarno only") << 0 << int(Only(Scoring::Tarno)) << 50.0 * 2783176.0 / 60466176.0 << 50 * 0.0000005;
    QTest::newRow("standard variant") << 1 << 0x1FFF << 254.5877 << 0.0005;
    QTest::newRow("standard without joker") << 2 << 0x1FFF << 245.87 << 0.005;
    // The same with a five of a kind whose Left box is filled free to go in any open box.
    QTest::newRow("standard, free joker") << 3 << 0x1FFF << 254.5891 << 0.0005;
}

void tst_solver::checks()
{
    QFETCH(int, rules);
    QFETCH(int, inPlay);
    QFETCH(double, expected);
    QFETCH(double, within);
    const RuleSet base = rules == 0   ? RuleSet::Tarno()
                         : rules == 1 ? RuleSet::Standard()
                         : rules == 2 ? RuleSet::StandardWithoutJoker()
                                      : RuleSet::StandardAnyBoxAfterOwnLeft();
    Solver solver(base.only(std::uint16_t(inPlay)));
    solver.solve();
    const double value = solver.startValue();
    qInfo("%s: %.6f", QTest::currentDataTag(), value);
    QVERIFY2(std::abs(value - expected) <= within,
             qPrintable(QString("%1, expected %2").arg(value, 0, 'f', 6).arg(expected, 0, 'f', 6)));
}

// Every roll, every category, sheets with the Tarno box open, zero and 50,
// the Left bonus due, given or out of reach.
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
                if (!o.allowed || o.score != score || o.bonus != bonus) {
                    QFAIL(qPrintable(QString("category %1, dice %2%3%4%5%6, Tarno slot %7, bonus slot %8: "
                                             "game %9+%10, table %11+%12")
                                         .arg(k).arg(dice[0]).arg(dice[1]).arg(dice[2]).arg(dice[3]).arg(dice[4])
                                         .arg(row[Scoring::Tarno]).arg(row[Scoring::BonusSlot])
                                         .arg(score).arg(bonus).arg(o.score).arg(o.bonus)));
                }
            }
        }
    }
}

void tst_solver::solverScoresAsItsRuleTable_data()
{
    QTest::addColumn<int>("rules");
    QTest::newRow("Tarno") << 0;
    QTest::newRow("standard") << 1;
    QTest::newRow("standard, free joker") << 2;
}

// The solver's own fast scoring against the table's, with the forced joker
// of the standard variant (its placement) as well.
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
    int refused = 0;
    for (const Scoring::SheetRow &row : rows) {
        const SheetFacts facts = FactsOf(row);
        const State s = Solver::StateOf(row);
        if (facts.leftBonusGiven != (s.left >= 63))
            continue; // the solver's state holds the bonus as the capped sum
        for (int r = 0; r < DiceSets::kRolls; ++r) {
            for (int k = 1; k <= 13; ++k) {
                const CategoryOutcome a = Outcome(table, k, sets.counts[std::size_t(DiceSets::kFirstRoll + r)], facts);
                const CategoryOutcome b = solver.outcome(k, r, s);
                QCOMPARE(b.allowed, a.allowed);
                refused += !a.allowed && row[std::size_t(k)] < 0;
                if (a.allowed) {
                    QCOMPARE(b.score, a.score);
                    QCOMPARE(b.bonus, a.bonus);
                }
            }
        }
    }
    QCOMPARE(refused > 0, rules >= 1); // only the standard variant forces a joker's box
}

void tst_solver::adviceAgreesWithTheTable_data()
{
    QTest::addColumn<int>("sheet");
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(QString("sheet %1").arg(i))) << i;
}

// The start-of-turn value is the average over the first roll of its best
// keep, and each keep's worth comes out of the same table: the advice and the
// table must agree to float precision.
void tst_solver::adviceAgreesWithTheTable()
{
    QFETCH(int, sheet);
    Solver &solver = Solver::instance();
    solver.waitUntilReady();
    std::mt19937 rng(std::uint32_t(100 + sheet));
    Scoring::SheetRow row = sheet == 0 ? Scoring::SheetRow{} : RandomRow(rng);
    if (sheet == 0) {
        row.fill(-1);
        row[Scoring::BonusSlot] = 0;
    }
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
    Solver solver(RuleSet::Tarno());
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
    Solver::instance().waitUntilReady();
    QCOMPARE(solver.startValue(), Solver::instance().startValue());
}

QTEST_GUILESS_MAIN(tst_solver)
#include "tst_solver.moc"
