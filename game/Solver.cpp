/*
 * Works out by backward induction the expected points still to come from each sheet state a
 * five-dice game can reach, and ranks the keeps or categories for a given roll by it. forEachLevel
 * walks from nearly full sheets to emptier ones, because finalRolls reads the values of sheets
 * with one more category filled. solveBatch fills the main table; solveSquare fills a second one
 * of mean squares, which needs the main one finished. Each table is read from a file or computed
 * on a worker thread, then published through a ready flag. advise and expectedFinal read the main
 * table, so it must be ready first.
 */
#include "game/Solver.h"

#include "game/SolverCache.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Solve {

namespace {

// Stands for "no choice here": it loses to any real value in a maximum, so missing parents and
// disallowed categories need no branch of their own.
constexpr double kNone = -std::numeric_limits<double>::infinity();

// Two doubles in one register: the solve runs eight states side by side
// through the keeps, which are the same for every state.
typedef double Pair __attribute__((vector_size(16), may_alias));
// State i of a batch sits in p[i / 2][i % 2]; LoadLanes and StoreLanes keep to that order.
struct Lanes
{
    Pair p[4];
};
static_assert(sizeof(Lanes) == 8 * sizeof(double));

// Both forms give b when a is not greater, so the two builds agree on ties as well.
inline Pair Max(Pair a, Pair b)
{
#if defined(__SSE2__)
    return _mm_max_pd(a, b);
#else
    return a > b ? a : b;
#endif
}
// One bit per category, with category k at bit k - 1; all 13 set means a full sheet, which has
// nothing left to earn.
constexpr std::uint16_t kAll = 0x1FFF;
constexpr std::uint16_t Bit(int k) { return std::uint16_t(1u << (k - 1)); }

// Lists every multiset of zero to five dice, 462 in all, and links each to those with one die more
// or less. The averages and maxima over keeps then become plain walks over ids instead of searches
// through combinations.
DiceSets MakeSets()
{
    DiceSets s;
    std::vector<std::array<int, 7>> all;
    std::array<int, 7> c{};
    for (c[1] = 0; c[1] <= 5; ++c[1])
        for (c[2] = 0; c[1] + c[2] <= 5; ++c[2])
            for (c[3] = 0; c[1] + c[2] + c[3] <= 5; ++c[3])
                for (c[4] = 0; c[1] + c[2] + c[3] + c[4] <= 5; ++c[4])
                    for (c[5] = 0; c[1] + c[2] + c[3] + c[4] + c[5] <= 5; ++c[5])
                        for (c[6] = 0; c[1] + c[2] + c[3] + c[4] + c[5] + c[6] <= 5; ++c[6])
                            all.push_back(c);
    // Sorting by size puts the empty set at id 0 and the 252 full rolls last. Every child thus has
    // a higher id than its set and every parent a lower one, which the single-pass loops in
    // KeepAverages, BestSubsets and solveBatch depend on.
    const auto sizeOf = [](const std::array<int, 7> &a) { return a[1] + a[2] + a[3] + a[4] + a[5] + a[6]; };
    std::stable_sort(all.begin(), all.end(), [&](const auto &a, const auto &b) { return sizeOf(a) < sizeOf(b); });

    // 46656 is 6^6: six base-6 digits, one count of 0 to 5 for each face. Codes whose counts add
    // up to more than five keep -1.
    s.idOfCode.assign(46656, -1);
    for (std::size_t id = 0; id < all.size(); ++id) {
        s.counts[id] = all[id];
        s.size[id] = sizeOf(all[id]);
        s.idOfCode[std::size_t(DiceSets::code(all[id]))] = std::int16_t(id);
    }
    for (int id = 0; id < DiceSets::kCount; ++id) {
        for (int f = 1; f <= 6; ++f) {
            std::array<int, 7> more = s.counts[std::size_t(id)];
            std::array<int, 7> fewer = more;
            ++more[std::size_t(f)];
            --fewer[std::size_t(f)];
            // A full roll has no children. The size is tested first because a sixth die of one
            // face would not fit in a base-6 digit of the code.
            s.child[std::size_t(id)][std::size_t(f - 1)] =
                s.size[std::size_t(id)] < 5 ? std::int16_t(s.idOf(more)) : std::int16_t(-1);
            // A face the set doesn't hold gives the id one past the end, where the best arrays
            // keep -infinity.
            s.parent[std::size_t(id)][std::size_t(f - 1)] =
                fewer[std::size_t(f)] >= 0 ? std::int16_t(s.idOf(fewer)) : std::int16_t(DiceSets::kCount);
        }
    }
    // 5! / (c1! ... c6!) orders of the same roll among 6^5.
    const int fact[6] = {1, 1, 2, 6, 24, 120};
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const auto &cr = s.counts[std::size_t(DiceSets::kFirstRoll + r)];
        int ways = 120;
        // Dividing step by step stays exact in integers. A roll of 1, 1, 2, 3, 4 has 120 / 2 = 60
        // orders, so its chance is 60 / 7776; five of a kind has 120 / 120 = 1.
        for (int f = 1; f <= 6; ++f)
            ways /= fact[cr[std::size_t(f)]];
        s.rollChance[std::size_t(r)] = ways / 7776.0;
    }
    return s;
}

// Value of keeping each multiset and rolling the rest once, from the value of
// each roll: a multiset short of five is worth the average over the face of
// one more die.
void KeepAverages(const double *rollValue, double *keep)
{
    const DiceSets &s = Sets();
    for (int r = 0; r < DiceSets::kRolls; ++r)
        keep[DiceSets::kFirstRoll + r] = rollValue[r];
    // Goes downwards so that all six children are done before their set. A set of three dice
    // averages six four-dice averages, which weighs all 36 ordered results of the two missing dice
    // equally. keep[0] ends as the value of rolling all five.
    for (int id = DiceSets::kFirstRoll - 1; id >= 0; --id) {
        const auto &ch = s.child[std::size_t(id)];
        keep[id] = (keep[ch[0]] + keep[ch[1]] + keep[ch[2]] + keep[ch[3]] + keep[ch[4]] + keep[ch[5]]) * (1.0 / 6.0);
    }
}

// best[id] = the best keep among the sub-multisets of id (value, and which).
// A missing parent points past the end, where best holds -infinity.
void BestSubsets(const double *keep, double *best)
{
    const DiceSets &s = Sets();
    best[DiceSets::kCount] = kNone;
    // Goes upwards so that the parents are done first. Each parent's best already covers all of
    // its own subsets, so looking one die down is enough to cover every subset of id.
    for (int id = 0; id < DiceSets::kCount; ++id) {
        const auto &p = s.parent[std::size_t(id)];
        const double a = std::max(std::max(best[p[0]], best[p[1]]), std::max(best[p[2]], best[p[3]]));
        best[id] = std::max(std::max(keep[id], a), std::max(best[p[4]], best[p[5]]));
    }
}

// Also records which keep gives the best value, for solveSquare. The comparison is strict, so on a
// tie the set itself wins over its subsets, and among parents the lowest face removed wins. The
// entry past the end is never taken, so which needs no slot for it.
void BestSubsets(const double *keep, double *best, std::int16_t *which)
{
    const DiceSets &s = Sets();
    best[DiceSets::kCount] = kNone;
    for (int id = 0; id < DiceSets::kCount; ++id) {
        double m = keep[id];
        std::int16_t w = std::int16_t(id);
        for (std::int16_t p : s.parent[std::size_t(id)]) {
            if (best[p] > m) {
                m = best[p];
                w = which[p];
            }
        }
        best[id] = m;
        which[id] = w;
    }
}

Lanes LoadLanes(const double *from)
{
    Lanes l;
    for (int j = 0; j < 4; ++j)
        l.p[j] = Pair{from[2 * j], from[2 * j + 1]};
    return l;
}

void StoreLanes(const Lanes &l, double *to)
{
    for (int j = 0; j < 4; ++j) {
        to[2 * j] = l.p[j][0];
        to[2 * j + 1] = l.p[j][1];
    }
}

} // namespace

// Face 1 is the lowest digit: two ones and three sixes give 2 + 3 * 7776 = 23330. Each count must
// be 0 to 5 for the code to be unique.
int DiceSets::code(const std::array<int, 7> &counts)
{
    int c = 0;
    for (int f = 6; f >= 1; --f)
        c = c * 6 + counts[std::size_t(f)];
    return c;
}

// Bit i of the mask takes die i, whatever its face, so different masks can give the same id when
// dice are equal.
int DiceSets::idOf(const Scoring::Dice &dice, unsigned mask) const
{
    std::array<int, 7> c{};
    for (int i = 0; i < 5; ++i) {
        if (mask & (1u << i))
            ++c[std::size_t(dice[std::size_t(i)])];
    }
    return idOf(c);
}

const DiceSets &Sets()
{
    static const DiceSets sets = MakeSets();
    return sets;
}

// Scratch space for one thread. forEachLevel gives each of its threads its own, so the batches
// need no locks and no allocation per state.
struct Solver::Work
{
    // kLanes states at once: the keeps are the same for every state, so their
    // loops run over the lanes (a vector of doubles) instead of one value.
    Lanes laneKeep[DiceSets::kCount];
    // One entry more than there are sets, for the -infinity that missing parents point to.
    Lanes laneBest[DiceSets::kCount + 1];
    std::array<double, DiceSets::kRolls * kLanes> lane; // roll r, state i at r * kLanes + i

    // Expected points to come by roll: e3 once the third roll lies, e2 once the second lies.
    // solveSquare borrows e1 to hold squares between its two passes.
    double e3[DiceSets::kRolls];
    double e2[DiceSets::kRolls];
    double e1[DiceSets::kRolls];
    double keep[DiceSets::kCount];
    double best[DiceSets::kCount + 1];
    // Second moment
    int cat[DiceSets::kRolls];
    // The keep chosen for each set before the third roll (which2) and before the second (which1),
    // as multiset ids.
    std::int16_t which2[DiceSets::kCount];
    std::int16_t which1[DiceSets::kCount];
    // Mean squares by roll, and by keep in qkeep, carried along the plays that the expected values
    // chose.
    double q[DiceSets::kRolls];
    double qkeep[DiceSets::kCount];
};

Solver::Solver(RuleSet rules)
    : m_rules(std::move(rules))
{
    const DiceSets &sets = Sets();
    // Categories the rules leave out count as filled from the start, so no loop ever offers them
    // and a sheet is over when all 13 bits are set.
    m_outOfPlay = std::uint16_t(kAll & ~m_rules.inPlay);
    for (int k = 1; k <= kCategories; ++k) {
        const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
        for (int r = 0; r < DiceSets::kRolls; ++r) {
            const RollPoints p = m_rules.rollPoints(k, sets.counts[std::size_t(DiceSets::kFirstRoll + r)]);
            m_points[std::size_t(k - 1)][std::size_t(r)] = p;
            m_baseValue[std::size_t(k - 1)][std::size_t(r)] = p.score;
        }
        if (rule.left) {
            // A Left box scores by how many dice show its face alone.
            for (int n = 0; n <= 5; ++n) {
                std::array<int, 7> c{};
                c[rule.face] = n;
                // The other dice go on the next face, wrapping from 6 to 1: for face 6 with n = 2
                // that is two sixes and three ones. They must not land on the box's own face, or
                // the count would be wrong.
                c[rule.face % 6 + 1] = 5 - n;
                m_leftScore[std::size_t(k - 1)][std::size_t(n)] = std::uint8_t(m_rules.baseScore(k, c));
            }
        }
    }
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const auto &c = sets.counts[std::size_t(DiceSets::kFirstRoll + r)];
        for (int f = 1; f <= 6; ++f) {
            m_faceCount[std::size_t(f)][std::size_t(r)] = std::uint8_t(c[std::size_t(f)]);
            // Remembers where each five of a kind sits among the rolls, so finalRolls can score
            // those six again under the joker's terms.
            if (c[std::size_t(f)] == 5)
                m_fiveRoll[f] = r;
        }
    }
    // Which Left sums the filled Left boxes can add up to (capped at the target).
    const int target = std::min(m_rules.leftTarget, 63);
    // Bit u of m_reachLeft[L] says that the boxes in L can add up to u. With no box filled only 0
    // is possible, hence the value 1.
    m_reachLeft[0] = 1;
    for (unsigned L = 1; L < 64; ++L) {
        const int c = std::countr_zero(L) + 1; // category c = face c
        // L & (L - 1) drops the lowest box, whose set was worked out earlier because its index is
        // smaller. For boxes 1 and 3, the sums of box 3 alone are 0, 3, 6, 9, 12 and 15; adding 0
        // to 5 ones gives every sum from 0 to 20.
        const std::uint64_t before = m_reachLeft[L & (L - 1)];
        const bool inPlay = m_rules.inPlay & Bit(c);
        std::uint64_t reach = 0;
        for (int u = 0; u < 64; ++u) {
            if (!(before & (std::uint64_t(1) << u)))
                continue;
            // A box out of play is filled but can add nothing, so only n = 0 is tried. The cap
            // keeps the shift below 64.
            for (int n = 0; n <= (inPlay ? 5 : 0); ++n)
                reach |= std::uint64_t(1) << std::min(target, u + n * c);
        }
        m_reachLeft[L] = reach;
    }
    // 2^20 entries: 13 bits of filled categories, 6 of Left sum and one for the box's points. Full
    // sheets are never solved, so the zeros set here are their final values.
    m_table.assign(std::size_t(1) << 20, 0.0f);
}

Solver::~Solver()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
    if (m_squareWorker.joinable())
        m_squareWorker.join();
}

namespace {
// Lets instanceBuilt() answer without calling instance(), which would build the solver just to
// find out.
std::atomic<bool> g_instanceBuilt{false};
std::function<QString()> &InstanceCacheFile()
{
    static std::function<QString()> file;
    return file;
}
} // namespace

Solver &Solver::instance()
{
    static Solver solver = [] {
        g_instanceBuilt.store(true, std::memory_order_relaxed);
        return Solver(RuleSet::Tarno());
    }();
    return solver;
}

void Solver::setInstanceCacheFile(std::function<QString()> file) { InstanceCacheFile() = std::move(file); }

bool Solver::instanceBuilt() { return g_instanceBuilt.load(std::memory_order_relaxed); }

// Starts the worker at most once: its thread stays joinable after finishing, so later calls return
// at once. The worker takes the table from the cache file if it can, and otherwise solves and
// writes it.
void Solver::solveAsync()
{
    std::lock_guard lock(m_startMutex);
    if (m_worker.joinable() || ready())
        return;
    // Only the shared solver takes the shared cache file. instanceBuilt() is asked first so that a
    // separate Solver doesn't build the shared one merely by comparing addresses.
    if (m_cacheFile.isEmpty() && instanceBuilt() && this == &instance() && InstanceCacheFile())
        m_cacheFile = InstanceCacheFile()();
    m_worker = std::thread([this] {
        if (readCache()) {
            m_progress.store(100, std::memory_order_relaxed);
            emit m_signals.progressChanged(100);
        } else {
            solve(0, [this](int percent) {
                m_progress.store(percent, std::memory_order_relaxed);
                emit m_signals.progressChanged(percent);
            });
            // A cancelled solve leaves the table part filled, so it is neither written to the file
            // nor declared ready.
            if (m_cancel)
                return;
            writeCache();
        }
        {
            // The flag is raised under the mutex the waiters use. Otherwise it could change
            // between a waiter's test and its sleep, and the notification would be lost.
            std::lock_guard doneLock(m_doneMutex);
            m_ready.store(true, std::memory_order_release);
        }
        m_doneCondition.notify_all();
        emit m_signals.ready();
    });
}

void Solver::waitUntilReady()
{
    if (ready())
        return;
    solveAsync();
    std::unique_lock lock(m_doneMutex);
    m_doneCondition.wait(lock, [this] { return ready(); });
}

State Solver::startState() const
{
    return State{m_outOfPlay, 0, false};
}

// A negative entry means an open box, while 0 is a filled one. A box crossed out with 0 is
// therefore filled but holds no points. Categories out of play are not marked here; callers add
// m_outOfPlay.
State Solver::StateOf(const Scoring::SheetRow &row)
{
    State s;
    int left = 0;
    for (int k = 1; k <= kCategories; ++k) {
        if (row[std::size_t(k)] >= 0) {
            s.filled |= Bit(k);
            if (k <= 6)
                left += row[std::size_t(k)];
        }
    }
    s.left = std::min(left, 63);
    s.boxHoldsPoints = row[Scoring::Tarno] >= 1;
    return s;
}

// Runs to slot 14, one beyond the categories. Negative slots are skipped so that open boxes don't
// lower the total.
int Solver::TotalOf(const Scoring::SheetRow &row)
{
    int total = 0;
    for (int slot = 1; slot <= 14; ++slot) {
        if (row[std::size_t(slot)] >= 0)
            total += row[std::size_t(slot)];
    }
    return total;
}

// Points already on the sheet plus the expected rest, so it can be compared with a final total.
double Solver::expectedFinal(const Scoring::SheetRow &row) const
{
    State s = StateOf(row);
    s.filled |= m_outOfPlay;
    return TotalOf(row) + (s.filled == kAll ? 0.0 : future(s));
}

SheetFacts Solver::FactsOf(const State &s) const
{
    SheetFacts facts;
    facts.filled = s.filled;
    facts.leftSum = s.left;
    facts.leftBonusGiven = s.left >= m_rules.leftTarget;
    facts.boxHoldsPoints = s.boxHoldsPoints;
    return facts;
}

// The Left sum is capped because sums beyond the target all play on alike: with a target of 63, a
// sum of 60 and a score of 8 give 63, not 68. Only an entry in the five-of-a-kind box can change
// boxHoldsPoints.
State Solver::after(const State &s, int k, int score) const
{
    const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
    return State{std::uint16_t(s.filled | Bit(k)),
                 rule.left ? std::min(std::min(m_rules.leftTarget, 63), s.left + score) : s.left,
                 k == m_rules.fiveOfAKindBox ? score >= 1 : s.boxHoldsPoints};
}

// rollId counts the full rolls from 0, so it is the multiset id less kFirstRoll. A k outside the
// categories gives a default outcome instead of reading past the arrays.
CategoryOutcome Solver::outcome(int k, int rollId, const State &s) const
{
    if (k < 1 || k > kCategories)
        return {};
    return Outcome(m_rules, k, m_points[std::size_t(k - 1)][std::size_t(rollId)], FactsOf(s));
}

// Gives each roll the value of its best entry once no rolls are left: score, bonus and the
// expected rest from the sheet that results. At least one category must be open, or the values
// stay at -infinity. The table must already hold the sheets with one more category filled. Passing
// bestCategory also reports the choice; on a tie the lowest category wins.
void Solver::finalRolls(const State &s, double *value, int *bestCategory) const
{
    constexpr int kPairs = DiceSets::kRolls / 2;
    const int target = std::min(m_rules.leftTarget, 63);
    const auto V = [&](std::uint16_t filled, int left, bool holds) {
        return double(m_table[index(State{filled, left, holds})]);
    };
    Pair acc[kPairs];
    for (Pair &a : acc)
        a = Pair{} + kNone;
    if (bestCategory)
        std::fill(value, value + DiceSets::kRolls, kNone);
    for (int k = 1; k <= kCategories; ++k) {
        if (s.filled & Bit(k))
            continue;
        const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
        const std::uint16_t next = std::uint16_t(s.filled | Bit(k));
        // Reads the base scores two at a time, so the array must be aligned to 16 bytes as Pair
        // requires.
        const Pair *base = reinterpret_cast<const Pair *>(m_baseValue[std::size_t(k - 1)].data());
        Pair v[kPairs];
        if (rule.left) {
            // Only the number of dice showing the face matters (a five of a
            // kind is scored again below, with the joker's terms).
            const bool given = s.left >= m_rules.leftTarget;
            // At most six different results exist for a Left box, so the table is read six times
            // instead of once for each roll.
            double byCount[6];
            for (int n = 0; n <= 5; ++n) {
                const int score = m_leftScore[std::size_t(k - 1)][std::size_t(n)];
                const int bonus = m_rules.leftBonusEarned(s.left, given, score);
                byCount[n] = score + bonus + V(next, std::min(target, s.left + score), s.boxHoldsPoints);
            }
            const std::uint8_t *n = m_faceCount[rule.face].data();
            for (int j = 0; j < kPairs; ++j)
                v[j] = Pair{byCount[n[2 * j]], byCount[n[2 * j + 1]]};
        } else if (k == m_rules.fiveOfAKindBox) {
            // The sheet that follows depends on the roll here: a score of at least 1 leads to a
            // box with points, a 0 to one without.
            const double zero = V(next, s.left, false);
            const double held = V(next, s.left, true);
            for (int j = 0; j < kPairs; ++j)
                v[j] = base[j] + Pair{base[j][0] >= 1 ? held : zero, base[j][1] >= 1 ? held : zero};
        } else {
            const Pair after = Pair{} + V(next, s.left, s.boxHoldsPoints);
            for (int j = 0; j < kPairs; ++j)
                v[j] = base[j] + after;
        }
        // The category has to be tracked roll by roll. Without it the rolls go two at a time
        // through Max, which is the path solveBatch takes for every state.
        if (bestCategory) {
            for (int r = 0; r < DiceSets::kRolls; ++r) {
                if (v[r / 2][r % 2] > value[r]) {
                    value[r] = v[r / 2][r % 2];
                    bestCategory[r] = k;
                }
            }
        } else {
            for (int j = 0; j < kPairs; ++j)
                acc[j] = Max(acc[j], v[j]);
        }
    }
    if (!bestCategory) {
        for (int j = 0; j < kPairs; ++j) {
            value[2 * j] = acc[j][0];
            value[2 * j + 1] = acc[j][1];
        }
    }

    // Five of a kind: the joker's terms change scores, bonuses and where it may go.
    const JokerTerms &joker = m_rules.joker;
    // Without points in the box or a forced placement into a filled one, the values found above
    // hold for five of a kind too.
    const bool jokerMatters = joker.enabled
        && (s.boxHoldsPoints || (joker.forcedPlacement && (s.filled & Bit(m_rules.fiveOfAKindBox))));
    if (!jokerMatters)
        return;
    const SheetFacts facts = FactsOf(s);
    for (int y = 1; y <= 6; ++y) {
        const int r = m_fiveRoll[y];
        // The ordinary value is thrown away, not just improved on, because it may come from a
        // category the joker's terms forbid.
        value[r] = kNone;
        for (int k = 1; k <= kCategories; ++k) {
            const CategoryOutcome o = Outcome(m_rules, k, m_points[std::size_t(k - 1)][std::size_t(r)], facts);
            if (!o.allowed)
                continue;
            const double v = o.score + o.bonus + double(m_table[index(after(s, k, o.score))]);
            if (v > value[r]) {
                value[r] = v;
                if (bestCategory)
                    bestCategory[r] = k;
            }
        }
    }
}

// Solves up to kLanes states together and writes their table entries. All table reads happen in
// finalRolls before the first write, so states of one batch don't see each other's new values. In
// a short batch the spare lanes hold 0 and are not stored.
void Solver::solveBatch(const State *states, int n, Work &w)
{
    const DiceSets &sets = Sets();
    Lanes *keep = w.laneKeep;
    Lanes *best = w.laneBest;
    for (int i = 0; i < kLanes; ++i) {
        if (i < n)
            finalRolls(states[i], w.e3, nullptr);
        for (int r = 0; r < DiceSets::kRolls; ++r)
            w.lane[std::size_t(r * kLanes + i)] = i < n ? w.e3[r] : 0.0;
    }
    for (int r = 0; r < DiceSets::kRolls; ++r)
        keep[DiceSets::kFirstRoll + r] = LoadLanes(&w.lane[std::size_t(r * kLanes)]);
    const Pair sixth = Pair{} + 1.0 / 6.0;
    const Pair none = Pair{} + kNone;
    best[DiceSets::kCount] = Lanes{{none, none, none, none}};
    // The first pass turns values after the third roll into values after the second, and the next
    // pass turns those into values after the first. rollChance then weighs the first roll itself.
    for (int roll = 0; roll < 2; ++roll) {
        for (int id = DiceSets::kFirstRoll - 1; id >= 0; --id) {
            const auto &ch = sets.child[std::size_t(id)];
            const Lanes &c0 = keep[ch[0]], &c1 = keep[ch[1]], &c2 = keep[ch[2]], &c3 = keep[ch[3]],
                        &c4 = keep[ch[4]], &c5 = keep[ch[5]];
            Lanes &k = keep[id];
            k.p[0] = (c0.p[0] + c1.p[0] + c2.p[0] + c3.p[0] + c4.p[0] + c5.p[0]) * sixth;
            k.p[1] = (c0.p[1] + c1.p[1] + c2.p[1] + c3.p[1] + c4.p[1] + c5.p[1]) * sixth;
            k.p[2] = (c0.p[2] + c1.p[2] + c2.p[2] + c3.p[2] + c4.p[2] + c5.p[2]) * sixth;
            k.p[3] = (c0.p[3] + c1.p[3] + c2.p[3] + c3.p[3] + c4.p[3] + c5.p[3]) * sixth;
        }
        for (int id = 0; id < DiceSets::kCount; ++id) {
            const auto &p = sets.parent[std::size_t(id)];
            const Lanes &p0 = best[p[0]], &p1 = best[p[1]], &p2 = best[p[2]], &p3 = best[p[3]], &p4 = best[p[4]],
                        &p5 = best[p[5]];
            const Lanes &k = keep[id];
            Lanes &m = best[id];
            m.p[0] = Max(Max(Max(k.p[0], p0.p[0]), Max(p1.p[0], p2.p[0])), Max(Max(p3.p[0], p4.p[0]), p5.p[0]));
            m.p[1] = Max(Max(Max(k.p[1], p0.p[1]), Max(p1.p[1], p2.p[1])), Max(Max(p3.p[1], p4.p[1]), p5.p[1]));
            m.p[2] = Max(Max(Max(k.p[2], p0.p[2]), Max(p1.p[2], p2.p[2])), Max(Max(p3.p[2], p4.p[2]), p5.p[2]));
            m.p[3] = Max(Max(Max(k.p[3], p0.p[3]), Max(p1.p[3], p2.p[3])), Max(Max(p3.p[3], p4.p[3]), p5.p[3]));
        }
        // The best keep of each roll is the value of that roll one roll earlier.
        std::copy(best + DiceSets::kFirstRoll, best + DiceSets::kCount, keep + DiceSets::kFirstRoll);
    }
    for (int r = 0; r < DiceSets::kRolls; ++r)
        StoreLanes(keep[DiceSets::kFirstRoll + r], &w.lane[std::size_t(r * kLanes)]);
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int r = 0; r < DiceSets::kRolls; ++r)
            sum += sets.rollChance[std::size_t(r)] * w.lane[std::size_t(r * kLanes + i)];
        m_table[index(states[i])] = float(sum);
    }
}

// Gives the mean of the square of the points still to come from s. It needs the finished main
// table and the squares of every sheet with one more category filled.
double Solver::solveSquare(const State &s, Work &w) const
{
    // The plays are those of best expected value; only their squares are new.
    const DiceSets &sets = Sets();
    finalRolls(s, w.e3, w.cat);
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const int k = w.cat[r];
        const CategoryOutcome o = outcome(k, r, s);
        const State next = after(s, k, o.score);
        const double p = o.score + o.bonus;
        // With p scored now and F still to come, the mean of (p + F)^2 is p^2 + 2p * mean(F) +
        // mean(F^2). For p = 10 and F of 5 or 15 with equal chance: 100 + 200 + 125 = 425, the
        // same as (225 + 625) / 2.
        w.q[r] = p * p + 2 * p * future(next) + futureSquare(next);
    }
    // Second roll: which keep each roll takes.
    KeepAverages(w.e3, w.keep);
    BestSubsets(w.keep, w.best, w.which2);
    std::copy(w.best + DiceSets::kFirstRoll, w.best + DiceSets::kCount, w.e2);
    KeepAverages(w.q, w.qkeep);
    // Each roll takes the square of the keep chosen by expected value. Picking the highest square
    // instead would describe a different way of playing.
    for (int r = 0; r < DiceSets::kRolls; ++r)
        w.e1[r] = w.qkeep[w.which2[DiceSets::kFirstRoll + r]]; // squares after the second roll
    std::copy(w.e1, w.e1 + DiceSets::kRolls, w.q);
    // First roll.
    KeepAverages(w.e2, w.keep);
    BestSubsets(w.keep, w.best, w.which1);
    KeepAverages(w.q, w.qkeep);
    double sum = 0;
    for (int r = 0; r < DiceSets::kRolls; ++r)
        sum += sets.rollChance[std::size_t(r)] * w.qkeep[w.which1[DiceSets::kFirstRoll + r]];
    return sum;
}

// Calls perBatch for each reachable unfinished state, fullest sheets first, with at most kLanes
// states a call. Calls run on several threads at once, so perBatch may write only the entries of
// its own states. That is enough without locks, because the entries it reads belong to a level
// already finished.
template<class F>
void Solver::forEachLevel(int threads, const std::function<void(int)> &progress, F &&perBatch)
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const int box = m_rules.fiveOfAKindBox;
    const bool boxInPlay = m_rules.inPlay & Bit(box);

    // The (filled, Left sum) pairs of each level that a game can reach.
    std::vector<std::vector<std::uint32_t>> levels(kCategories + 1);
    std::size_t total = 0;
    for (unsigned filled = 0; filled < (1u << kCategories); ++filled) {
        if ((filled & m_outOfPlay) != m_outOfPlay || filled == kAll)
            continue;
        const std::uint64_t reach = m_reachLeft[filled & 63u];
        for (int u = 0; u < 64; ++u) {
            if (reach & (std::uint64_t(1) << u)) {
                // Packs the pair into one number, with the sum in the low 7 bits; the loop below
                // takes it apart with >> 7 and & 127.
                levels[std::size_t(std::popcount(filled))].push_back((filled << 7) | unsigned(u));
                ++total;
            }
        }
    }
    std::atomic<std::size_t> done{0};
    int lastPercent = -1;
    std::mutex progressMutex;
    for (int level = kCategories - 1; level >= 0 && !m_cancel; --level) {
        const auto &items = levels[std::size_t(level)];
        std::atomic<std::size_t> nextItem{0};
        const auto run = [&] {
            const auto w = std::make_unique<Work>();
            State batch[kLanes];
            int inBatch = 0;
            constexpr std::size_t chunk = 64;
            for (;;) {
                const std::size_t from = nextItem.fetch_add(chunk);
                if (from >= items.size() || m_cancel)
                    break;
                const std::size_t to = std::min(items.size(), from + chunk);
                for (std::size_t i = from; i < to; ++i) {
                    const std::uint16_t filled = std::uint16_t(items[i] >> 7);
                    const int u = int(items[i] & 127u);
                    batch[inBatch++] = State{filled, u, false};
                    if (inBatch == kLanes) {
                        perBatch(batch, inBatch, *w);
                        inBatch = 0;
                    }
                    // The box can hold points only if it is in play and filled, so only then does
                    // the pair stand for two states.
                    if (boxInPlay && (filled & Bit(box))) {
                        batch[inBatch++] = State{filled, u, true};
                        if (inBatch == kLanes) {
                            perBatch(batch, inBatch, *w);
                            inBatch = 0;
                        }
                    }
                }
                // Flushed after every chunk, so that done counts only finished work and nothing is
                // left in the batch when the thread ends.
                if (inBatch > 0) {
                    perBatch(batch, inBatch, *w);
                    inBatch = 0;
                }
                const std::size_t now = done.fetch_add(to - from) + (to - from);
                if (progress) {
                    const int percent = int(now * 100 / total);
                    std::lock_guard lock(progressMutex);
                    // Threads may get here out of order; the test under the lock keeps the
                    // reported percentage rising and reports none twice.
                    if (percent > lastPercent) {
                        lastPercent = percent;
                        progress(percent);
                    }
                }
            }
        };
        // The calling thread works too, hence the -1, and small levels get fewer threads: 130
        // items allow at most 130 / 64 + 1 = 3, two of them helpers.
        const int helpers = int(std::min<std::size_t>(std::size_t(threads), items.size() / 64 + 1)) - 1;
        std::vector<std::thread> pool;
        pool.reserve(std::size_t(std::max(0, helpers)));
        for (int t = 0; t < helpers; ++t)
            pool.emplace_back(run);
        run();
        // The whole level must be done before the next begins, as the next one reads its values.
        for (auto &t : pool)
            t.join();
    }
}

// Solves on the calling thread and its helpers and returns when done. It doesn't raise the ready
// flag; solveAsync does that.
void Solver::solve(int threads, const std::function<void(int)> &progress)
{
    forEachLevel(threads, progress, [this](const State *states, int n, Work &w) {
        solveBatch(states, n, w);
    });
    m_progress = 100;
    m_origin.store(Origin::Solved, std::memory_order_release);
}

namespace {
// Raised whenever the solver computes its table another way with the same
// rules: every table kept under the old way is then refused.
constexpr std::uint64_t SolverVersion = 1;
} // namespace

// Hashes what the rules do to sample sheets, so a rule change that alters any of these outcomes
// refuses the old file without anyone raising a number.
std::uint64_t Solver::fingerprint() const
{
    SolverCache::Mix mix;
    mix.Add(SolverVersion);
    mix.Add(tableBytes());
    const State start = startState();
    mix.Add(start.filled);
    mix.Add(std::uint64_t(start.left));
    // Sheets that reach every kind of outcome: nothing filled, the
    // five-of-a-kind box filled with and without its points, each section
    // full but one box, and Left sums short of, just short of and at the
    // bonus.
    const std::uint16_t none = start.filled;
    // In the numbering of Bit, 0x0800 is category 12, 0x003E is categories 2 to 6 and 0x0FC0 is
    // categories 7 to 12.
    const std::uint16_t sheets[] = {none, std::uint16_t(none | 0x0800), std::uint16_t(none | 0x003E),
                                    std::uint16_t(none | 0x0FC0)};
    for (std::uint16_t filled : sheets) {
        for (int left : {0, 60, 62, 63}) {
            for (bool holds : {false, true}) {
                const State s{filled, left, holds};
                for (int k = 1; k <= 13; ++k) {
                    for (int r = 0; r < DiceSets::kRolls; ++r) {
                        const CategoryOutcome o = outcome(k, r, s);
                        // Keeps the three parts in separate bits: an allowed score of 25 without
                        // bonus gives 2^40 + 25 * 2^20.
                        mix.Add((std::uint64_t(o.allowed) << 40) ^ (std::uint64_t(std::uint32_t(o.score)) << 20)
                                ^ std::uint64_t(std::uint32_t(o.bonus)));
                    }
                }
            }
        }
    }
    return mix.h;
}

std::uint64_t Solver::secondMomentFingerprint() const
{
    SolverCache::Mix mix;
    // Built on the main fingerprint, because the squares follow the plays of that table and are
    // stale whenever it is.
    mix.Add(fingerprint());
    mix.Add(0x5351554152455331ull); // "SQUARES1": raised with the way they are computed
    return mix.h;
}

bool Solver::readCache()
{
    if (m_cacheFile.isEmpty())
        return false;
    // Kept in the member because writeCache uses it when this read fails.
    m_fingerprint = fingerprint();
    if (SolverCache::Read(m_cacheFile, m_fingerprint, m_table) != SolverCache::ReadResult::Read)
        return false;
    // Whole and of these rules by its header; of this solver only if its
    // own states agree with it.
    if (!checkTable(256)) {
        // Solving never writes the entries of full sheets but reads them as 0, so nothing of the
        // refused table may stay.
        std::fill(m_table.begin(), m_table.end(), 0.0f);
        return false;
    }
    m_origin.store(Origin::Cache, std::memory_order_release);
    return true;
}

void Solver::writeCache()
{
    if (!m_cacheFile.isEmpty())
        SolverCache::Write(m_cacheFile, m_fingerprint, m_table); // without it the next run solves again
}

// Picks only states that forEachLevel solves, since the other entries stay 0 and would fail any
// comparison. The seed is fixed, so each run checks the same states. It may return fewer than
// asked, because full sheets are skipped and the tries are limited.
std::vector<State> Solver::SampleStates(int samples) const
{
    const int box = m_rules.fiveOfAKindBox;
    const bool boxInPlay = m_rules.inPlay & Bit(box);
    std::vector<State> states;
    std::uint32_t seed = 20261219u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped.
        return seed >> 8;
    };
    for (int tries = 0; int(states.size()) < samples && tries < samples * 20; ++tries) {
        // Every fourth from the last two turns, where a wrong table shows first.
        std::uint16_t filled = std::uint16_t((next() & kAll) | m_outOfPlay);
        if (tries % 4 == 0) {
            filled = kAll;
            for (int open = 1 + int(next() % 2); open > 0; --open)
                filled = std::uint16_t(filled & ~Bit(1 + int(next() % kCategories)));
            filled |= m_outOfPlay;
        }
        if (filled == kAll)
            continue;
        const std::uint64_t reach = m_reachLeft[filled & 63u];
        const int sums = std::popcount(reach);
        // Picks among the reachable sums only: with 0, 3 and 6 possible, a pick of 1 passes over 0
        // and stops at 3. The sum 0 is always reachable, so the divisor is never 0.
        int pick = int(next() % unsigned(sums));
        int left = 0;
        for (; left < 64; ++left) {
            if ((reach >> left) & 1u) {
                if (pick-- == 0)
                    break;
            }
        }
        const bool holds = boxInPlay && (filled & Bit(box)) && (next() & 1u);
        states.push_back(State{filled, left, holds});
    }
    // Later states first: each is recomputed from states still as read.
    std::stable_sort(states.begin(), states.end(), [](const State &a, const State &b) {
        return std::popcount(a.filled) > std::popcount(b.filled);
    });
    return states;
}

// Solves the samples again and compares them with the values read. solveBatch overwrites the
// entries it checks, so this must not run while others read the table.
bool Solver::checkTable(int samples)
{
    const std::vector<State> states = SampleStates(samples);
    const auto w = std::make_unique<Work>();
    for (std::size_t from = 0; from < states.size(); from += kLanes) {
        const int n = int(std::min<std::size_t>(kLanes, states.size() - from));
        float before[kLanes];
        for (int i = 0; i < n; ++i)
            before[i] = m_table[index(states[from + std::size_t(i)])];
        solveBatch(&states[from], n, *w);
        for (int i = 0; i < n; ++i) {
            // Exact comparison works because the same arithmetic on the same entries gives the
            // same float.
            if (m_table[index(states[from + std::size_t(i)])] != before[i])
                return false;
        }
    }
    return true;
}

// Needs the complete main table, as both the plays and the 2p * mean(F) term come from it. The
// zeros set first serve as the squares of full sheets.
void Solver::solveSecondMoment(int threads)
{
    m_square.assign(m_table.size(), 0.0f);
    forEachLevel(threads, {}, [this](const State *states, int n, Work &w) {
        for (int i = 0; i < n; ++i)
            m_square[index(states[i])] = float(solveSquare(states[i], w));
    });
}

// Unlike checkTable this writes nothing to the table, so the order of the samples doesn't matter.
bool Solver::checkSecondMoment(int samples)
{
    if (m_square.size() != m_table.size())
        return false;
    const auto w = std::make_unique<Work>();
    for (const State &s : SampleStates(samples)) {
        if (float(solveSquare(s, *w)) != m_square[index(s)])
            return false;
    }
    return true;
}

void Solver::solveSecondMomentAsync()
{
    std::lock_guard lock(m_startMutex);
    if (m_squareWorker.joinable() || secondMomentReady())
        return;
    m_squareWorker = std::thread([this] {
        // Done on the worker, not under the lock above: it calls solveAsync, which takes the same
        // m_startMutex. It also settles m_cacheFile, from which the second file's name is made.
        waitUntilReady();
        if (m_cancel)
            return;
        const QString file = m_cacheFile.isEmpty() ? QString() : SecondMomentFile(m_cacheFile);
        const std::uint64_t fingerprint = secondMomentFingerprint();
        bool read = false;
        if (!file.isEmpty()) {
            m_square.assign(m_table.size(), 0.0f);
            read = SolverCache::Read(file, fingerprint, m_square, SolverCache::HighestSquare)
                    == SolverCache::ReadResult::Read
                && checkSecondMoment(256);
        }
        if (!read) {
            solveSecondMoment(0);
            if (m_cancel)
                return;
            if (!file.isEmpty())
                SolverCache::Write(file, fingerprint, m_square);
        }
        m_squareOrigin.store(read ? Origin::Cache : Origin::Solved, std::memory_order_release);
        {
            std::lock_guard doneLock(m_doneMutex);
            m_squareReady.store(true, std::memory_order_release);
        }
        m_squareCondition.notify_all();
    });
}

void Solver::waitForSecondMoment()
{
    if (secondMomentReady())
        return;
    solveSecondMomentAsync();
    std::unique_lock lock(m_doneMutex);
    m_squareCondition.wait(lock, [this] { return secondMomentReady(); });
}

// With three rolls done it ranks the allowed categories, otherwise the keeps, best expected final
// total first. A full sheet gives only the total and empty lists.
Advice Solver::advise(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const
{
    const DiceSets &sets = Sets();
    Advice advice;
    advice.total = TotalOf(row);
    State s = StateOf(row);
    s.filled |= m_outOfPlay;
    if (s.filled == kAll)
        return advice;
    const int roll = sets.idOf(dice) - DiceSets::kFirstRoll;

    if (rollsDone >= 3) {
        for (int k = 1; k <= kCategories; ++k) {
            const CategoryOutcome o = outcome(k, roll, s);
            if (!o.allowed)
                continue;
            const State next = after(s, k, o.score);
            const double later = next.filled == kAll ? 0.0 : future(next);
            advice.categories.push_back({k, o.score, o.bonus, advice.total + o.score + o.bonus + later});
        }
        std::stable_sort(advice.categories.begin(), advice.categories.end(),
                         [](const auto &a, const auto &b) { return a.expectedFinal > b.expectedFinal; });
        return advice;
    }

    double e3[DiceSets::kRolls];
    double keep[DiceSets::kCount];
    finalRolls(s, e3, nullptr);
    // One roll left needs one round of averages. Otherwise two are left, and the best keep after
    // the next roll has to be found in between.
    if (rollsDone == 2) {
        KeepAverages(e3, keep);
    } else {
        double best[DiceSets::kCount + 1];
        double e2[DiceSets::kRolls];
        KeepAverages(e3, keep);
        BestSubsets(keep, best);
        std::copy(best + DiceSets::kFirstRoll, best + DiceSets::kCount, e2);
        KeepAverages(e2, keep);
    }
    // Keeping all five accepts the roll: no further roll is made.
    keep[DiceSets::kFirstRoll + roll] = e3[roll];

    std::array<bool, DiceSets::kCount> seen{};
    for (unsigned mask = 0; mask < 32; ++mask) {
        const int id = sets.idOf(dice, mask);
        // Equal dice make masks that keep the same faces; only the first is listed. For 3, 3, 5,
        // 5, 5 the 32 masks come down to 3 * 4 = 12 keeps.
        if (seen[std::size_t(id)])
            continue;
        seen[std::size_t(id)] = true;
        advice.keeps.push_back({mask, sets.counts[std::size_t(id)], advice.total + keep[id]});
    }
    std::stable_sort(advice.keeps.begin(), advice.keeps.end(),
                     [](const auto &a, const auto &b) { return a.expectedFinal > b.expectedFinal; });
    return advice;
}

} // namespace Solve
