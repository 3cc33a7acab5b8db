#include "game/Solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Solve {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();
constexpr std::uint16_t kAll = 0x1FFF;
constexpr std::uint16_t Bit(int k) { return std::uint16_t(1u << (k - 1)); }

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
    const auto sizeOf = [](const std::array<int, 7> &a) { return a[1] + a[2] + a[3] + a[4] + a[5] + a[6]; };
    std::stable_sort(all.begin(), all.end(), [&](const auto &a, const auto &b) { return sizeOf(a) < sizeOf(b); });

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
            s.child[std::size_t(id)][std::size_t(f - 1)] =
                s.size[std::size_t(id)] < 5 ? std::int16_t(s.idOf(more)) : std::int16_t(-1);
            s.parent[std::size_t(id)][std::size_t(f - 1)] =
                fewer[std::size_t(f)] >= 0 ? std::int16_t(s.idOf(fewer)) : std::int16_t(DiceSets::kCount);
        }
    }
    // 5! / (c1! ... c6!) orders of the same roll among 6^5.
    const int fact[6] = {1, 1, 2, 6, 24, 120};
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const auto &cr = s.counts[std::size_t(DiceSets::kFirstRoll + r)];
        int ways = 120;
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
    for (int id = 0; id < DiceSets::kCount; ++id) {
        const auto &p = s.parent[std::size_t(id)];
        const double a = std::max(std::max(best[p[0]], best[p[1]]), std::max(best[p[2]], best[p[3]]));
        best[id] = std::max(std::max(keep[id], a), std::max(best[p[4]], best[p[5]]));
    }
}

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

} // namespace

int DiceSets::code(const std::array<int, 7> &counts)
{
    int c = 0;
    for (int f = 6; f >= 1; --f)
        c = c * 6 + counts[std::size_t(f)];
    return c;
}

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

struct Solver::Work
{
    double e3[DiceSets::kRolls];
    double e2[DiceSets::kRolls];
    double e1[DiceSets::kRolls];
    double keep[DiceSets::kCount];
    double best[DiceSets::kCount + 1];
    // Second moment
    int cat[DiceSets::kRolls];
    std::int16_t which2[DiceSets::kCount];
    std::int16_t which1[DiceSets::kCount];
    double q[DiceSets::kRolls];
    double qkeep[DiceSets::kCount];
};

Solver::Solver(RuleSet rules)
    : m_rules(std::move(rules))
{
    const DiceSets &sets = Sets();
    m_outOfPlay = std::uint16_t(kAll & ~m_rules.inPlay);
    for (int k = 1; k <= kCategories; ++k) {
        const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
        if (rule.left && (m_rules.inPlay & Bit(k)))
            m_leftCategory[rule.face] = k;
        for (int r = 0; r < DiceSets::kRolls; ++r)
            m_base[std::size_t(k - 1)][std::size_t(r)] =
                std::uint8_t(m_rules.baseScore(k, sets.counts[std::size_t(DiceSets::kFirstRoll + r)]));
        for (int y = 1; y <= 6; ++y) {
            // The points of the category as if its pattern held.
            RuleSet always = m_rules;
            always.categories[std::size_t(k - 1)].pattern = Pattern::Always;
            std::array<int, 7> five{};
            five[std::size_t(y)] = 5;
            m_jokerFull[std::size_t(k - 1)][std::size_t(y - 1)] = std::uint8_t(always.baseScore(k, five));
        }
    }
    // Which Left sums the filled Left boxes can add up to (capped at the target).
    const int target = std::min(m_rules.leftTarget, 63);
    m_reachLeft[0] = 1;
    for (unsigned L = 1; L < 64; ++L) {
        const int c = std::countr_zero(L) + 1; // category c = face c
        const std::uint64_t before = m_reachLeft[L & (L - 1)];
        const bool inPlay = m_rules.inPlay & Bit(c);
        std::uint64_t reach = 0;
        for (int u = 0; u < 64; ++u) {
            if (!(before & (std::uint64_t(1) << u)))
                continue;
            for (int n = 0; n <= (inPlay ? 5 : 0); ++n)
                reach |= std::uint64_t(1) << std::min(target, u + n * c);
        }
        m_reachLeft[L] = reach;
    }
    m_table.assign(std::size_t(1) << 20, 0.0f);
}

Solver::~Solver()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

Solver &Solver::instance()
{
    static Solver solver(RuleSet::Tarno());
    return solver;
}

void Solver::solveAsync()
{
    std::lock_guard lock(m_startMutex);
    if (m_worker.joinable() || ready())
        return;
    m_worker = std::thread([this] {
        solve(0, [this](int percent) {
            m_progress.store(percent, std::memory_order_relaxed);
            emit m_signals.progressChanged(percent);
        });
        if (m_cancel)
            return;
        m_ready.store(true, std::memory_order_release);
        emit m_signals.ready();
    });
}

void Solver::waitUntilReady()
{
    if (ready())
        return;
    solveAsync();
    std::lock_guard lock(m_startMutex);
    if (m_worker.joinable())
        m_worker.join();
}

State Solver::startState() const
{
    return State{m_outOfPlay, 0, false};
}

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

int Solver::TotalOf(const Scoring::SheetRow &row)
{
    int total = 0;
    for (int slot = 1; slot <= 14; ++slot) {
        if (row[std::size_t(slot)] >= 0)
            total += row[std::size_t(slot)];
    }
    return total;
}

double Solver::expectedFinal(const Scoring::SheetRow &row) const
{
    State s = StateOf(row);
    s.filled |= m_outOfPlay;
    return TotalOf(row) + (s.filled == kAll ? 0.0 : future(s));
}

CategoryOutcome Solver::outcome(int k, int rollId, const State &s) const
{
    CategoryOutcome out;
    if (k < 1 || k > kCategories || (s.filled & Bit(k)))
        return out;
    const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
    const auto &count = Sets().counts[std::size_t(DiceSets::kFirstRoll + rollId)];
    int y = 0;
    for (int f = 1; f <= 6; ++f) {
        if (count[std::size_t(f)] == 5)
            y = f;
    }
    const JokerTerms &joker = m_rules.joker;
    const bool terms = joker.enabled && joker.forcedPlacement && y != 0 && (s.filled & Bit(m_rules.fiveOfAKindBox));

    out.allowed = true;
    if (terms) {
        const int own = m_leftCategory[y];
        std::uint16_t rightOpen = 0;
        for (int c = 1; c <= kCategories; ++c) {
            if (!m_rules.categories[std::size_t(c - 1)].left && !(s.filled & Bit(c)))
                rightOpen = 1;
        }
        if (own != 0 && !(s.filled & Bit(own)))
            out.allowed = k == own;
        else if (rightOpen && joker.rightBeforeLeft)
            out.allowed = !rule.left;
        else if (!rightOpen)
            out.allowed = rule.left;
    }
    out.score = terms && rule.fullUnderJoker ? m_jokerFull[std::size_t(k - 1)][std::size_t(y - 1)]
                                             : m_base[std::size_t(k - 1)][std::size_t(rollId)];
    if (joker.enabled && y != 0 && s.boxHoldsPoints && k != m_rules.fiveOfAKindBox
        && (!joker.bonusOnlyWhereItScores || out.score >= 1))
        out.bonus += joker.bonus;
    if (rule.left && s.left < m_rules.leftTarget && s.left + out.score >= m_rules.leftTarget)
        out.bonus += m_rules.leftBonus;
    return out;
}

void Solver::finalRolls(const State &s, double *value, int *bestCategory) const
{
    const DiceSets &sets = Sets();
    const int target = std::min(m_rules.leftTarget, 63);
    std::fill(value, value + DiceSets::kRolls, kNone);
    const auto V = [&](std::uint16_t filled, int left, bool holds) {
        return double(m_table[index(State{filled, left, holds})]);
    };
    for (int k = 1; k <= kCategories; ++k) {
        if (s.filled & Bit(k))
            continue;
        const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
        const std::uint16_t next = std::uint16_t(s.filled | Bit(k));
        const auto &base = m_base[std::size_t(k - 1)];
        double v[DiceSets::kRolls];
        if (rule.left) {
            // Only the number of dice showing the face matters: the box
            // scores n times its face (the Left section's only rule).
            double byCount[6];
            for (int n = 0; n <= 5; ++n) {
                const int score = n * rule.face;
                const int bonus = s.left < target && s.left + score >= target ? m_rules.leftBonus : 0;
                byCount[n] = score + bonus + V(next, std::min(target, s.left + score), s.boxHoldsPoints);
            }
            for (int r = 0; r < DiceSets::kRolls; ++r)
                v[r] = byCount[sets.counts[std::size_t(DiceSets::kFirstRoll + r)][rule.face]];
        } else if (k == m_rules.fiveOfAKindBox) {
            const double zero = V(next, s.left, false);
            const double held = V(next, s.left, true);
            for (int r = 0; r < DiceSets::kRolls; ++r)
                v[r] = base[std::size_t(r)] + (base[std::size_t(r)] >= 1 ? held : zero);
        } else {
            const double after = V(next, s.left, s.boxHoldsPoints);
            for (int r = 0; r < DiceSets::kRolls; ++r)
                v[r] = base[std::size_t(r)] + after;
        }
        if (bestCategory) {
            for (int r = 0; r < DiceSets::kRolls; ++r) {
                if (v[r] > value[r]) {
                    value[r] = v[r];
                    bestCategory[r] = k;
                }
            }
        } else {
            for (int r = 0; r < DiceSets::kRolls; ++r)
                value[r] = std::max(value[r], v[r]);
        }
    }

    // Five of a kind: the joker's terms change scores, bonuses and where it may go.
    const JokerTerms &joker = m_rules.joker;
    const bool jokerMatters = joker.enabled
        && (s.boxHoldsPoints || (joker.forcedPlacement && (s.filled & Bit(m_rules.fiveOfAKindBox))));
    if (!jokerMatters)
        return;
    for (int y = 1; y <= 6; ++y) {
        std::array<int, 7> five{};
        five[std::size_t(y)] = 5;
        const int r = sets.idOf(five) - DiceSets::kFirstRoll;
        value[r] = kNone;
        for (int k = 1; k <= kCategories; ++k) {
            const CategoryOutcome o = outcome(k, r, s);
            if (!o.allowed)
                continue;
            const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
            const int left = rule.left ? std::min(target, s.left + o.score) : s.left;
            const bool holds = k == m_rules.fiveOfAKindBox ? o.score >= 1 : s.boxHoldsPoints;
            const double v = o.score + o.bonus + V(std::uint16_t(s.filled | Bit(k)), left, holds);
            if (v > value[r]) {
                value[r] = v;
                if (bestCategory)
                    bestCategory[r] = k;
            }
        }
    }
}

double Solver::solveState(const State &s, Work &w) const
{
    finalRolls(s, w.e3, nullptr);
    KeepAverages(w.e3, w.keep);
    BestSubsets(w.keep, w.best);
    std::copy(w.best + DiceSets::kFirstRoll, w.best + DiceSets::kCount, w.e2);
    KeepAverages(w.e2, w.keep);
    BestSubsets(w.keep, w.best);
    double sum = 0;
    const auto &chance = Sets().rollChance;
    for (int r = 0; r < DiceSets::kRolls; ++r)
        sum += chance[std::size_t(r)] * w.best[DiceSets::kFirstRoll + r];
    return sum;
}

double Solver::solveSquare(const State &s, Work &w) const
{
    // The plays are those of best expected value; only their squares are new.
    const DiceSets &sets = Sets();
    const int target = std::min(m_rules.leftTarget, 63);
    finalRolls(s, w.e3, w.cat);
    for (int r = 0; r < DiceSets::kRolls; ++r) {
        const int k = w.cat[r];
        const CategoryOutcome o = outcome(k, r, s);
        const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
        const State next{std::uint16_t(s.filled | Bit(k)), rule.left ? std::min(target, s.left + o.score) : s.left,
                         k == m_rules.fiveOfAKindBox ? o.score >= 1 : s.boxHoldsPoints};
        const double p = o.score + o.bonus;
        w.q[r] = p * p + 2 * p * future(next) + futureSquare(next);
    }
    // Second roll: which keep each roll takes.
    KeepAverages(w.e3, w.keep);
    BestSubsets(w.keep, w.best, w.which2);
    std::copy(w.best + DiceSets::kFirstRoll, w.best + DiceSets::kCount, w.e2);
    KeepAverages(w.q, w.qkeep);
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

template<class F>
void Solver::forEachLevel(int threads, const std::function<void(int)> &progress, F &&perState)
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
            Work w;
            constexpr std::size_t chunk = 64;
            for (;;) {
                const std::size_t from = nextItem.fetch_add(chunk);
                if (from >= items.size() || m_cancel)
                    break;
                const std::size_t to = std::min(items.size(), from + chunk);
                for (std::size_t i = from; i < to; ++i) {
                    const std::uint16_t filled = std::uint16_t(items[i] >> 7);
                    const int u = int(items[i] & 127u);
                    perState(State{filled, u, false}, w);
                    if (boxInPlay && (filled & Bit(box)))
                        perState(State{filled, u, true}, w);
                }
                const std::size_t now = done.fetch_add(to - from) + (to - from);
                if (progress) {
                    const int percent = int(now * 100 / total);
                    std::lock_guard lock(progressMutex);
                    if (percent > lastPercent) {
                        lastPercent = percent;
                        progress(percent);
                    }
                }
            }
        };
        const int helpers = int(std::min<std::size_t>(std::size_t(threads), items.size() / 64 + 1)) - 1;
        std::vector<std::thread> pool;
        pool.reserve(std::size_t(std::max(0, helpers)));
        for (int t = 0; t < helpers; ++t)
            pool.emplace_back(run);
        run();
        for (auto &t : pool)
            t.join();
    }
}

void Solver::solve(int threads, const std::function<void(int)> &progress)
{
    forEachLevel(threads, progress, [this](const State &s, Work &w) {
        m_table[index(s)] = float(solveState(s, w));
    });
    m_progress = 100;
}

void Solver::solveSecondMoment(int threads)
{
    m_square.assign(m_table.size(), 0.0f);
    forEachLevel(threads, {}, [this](const State &s, Work &w) {
        m_square[index(s)] = float(solveSquare(s, w));
    });
}

Advice Solver::advise(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const
{
    const DiceSets &sets = Sets();
    Advice advice;
    advice.total = TotalOf(row);
    State s = StateOf(row);
    s.filled |= m_outOfPlay;
    if (s.filled == kAll)
        return advice;
    const int target = std::min(m_rules.leftTarget, 63);
    const int roll = sets.idOf(dice) - DiceSets::kFirstRoll;

    if (rollsDone >= 3) {
        for (int k = 1; k <= kCategories; ++k) {
            const CategoryOutcome o = outcome(k, roll, s);
            if (!o.allowed)
                continue;
            const CategoryRule &rule = m_rules.categories[std::size_t(k - 1)];
            const State next{std::uint16_t(s.filled | Bit(k)), rule.left ? std::min(target, s.left + o.score) : s.left,
                             k == m_rules.fiveOfAKindBox ? o.score >= 1 : s.boxHoldsPoints};
            const double after = next.filled == kAll ? 0.0 : future(next);
            advice.categories.push_back({k, o.score, o.bonus, advice.total + o.score + o.bonus + after});
        }
        std::stable_sort(advice.categories.begin(), advice.categories.end(),
                         [](const auto &a, const auto &b) { return a.expectedFinal > b.expectedFinal; });
        return advice;
    }

    double e3[DiceSets::kRolls];
    double keep[DiceSets::kCount];
    finalRolls(s, e3, nullptr);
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
