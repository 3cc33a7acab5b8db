/*
 * Turns the solver's values into one fixed way of playing each turn, and from it tells how many
 * points are still to come: by playing a game out with random dice, as an exact distribution, or
 * as a mean and mean square. Plans works out and caches a TurnPlan for each sheet state, and the
 * sampled, exact and keep-by-keep results read their choices from it, so they describe the same
 * player. Dice are handled as set ids: those below kFirst are parts of a roll, and kFirst + r is
 * the whole roll r. Results count points from the given position on, without those already scored.
 */
#include "game/FinalScores.h"

#include <algorithm>
#include <bit>

namespace Win::Finals {

using Solve::DiceSets;
using Solve::Sets;
using Solve::Solver;
using Solve::State;

namespace {

constexpr int kRolls = DiceSets::kRolls;
constexpr int kFirst = DiceSets::kFirstRoll;
constexpr int kCount = DiceSets::kCount;

// Worth of keeping each part and rolling the rest once, from the worth of
// each roll.
void Averages(const double *rollValue, double *keep)
{
    const DiceSets &sets = Sets();
    for (int r = 0; r < kRolls; ++r)
        keep[kFirst + r] = rollValue[r];
    // Each child is the set with one more die and has a higher id, so going downwards finds all
    // six children already worked out. With four dice kept this is the plain mean of six whole
    // rolls; with three it is the mean of six such means.
    for (int id = kFirst - 1; id >= 0; --id) {
        const auto &c = sets.child[std::size_t(id)];
        keep[id] = (keep[c[0]] + keep[c[1]] + keep[c[2]] + keep[c[3]] + keep[c[4]] + keep[c[5]]) * (1.0 / 6.0);
    }
}

// Lists, for each roll, the distinct sets of dice that can be kept from it. Equal dice make many
// masks give the same set: five equal dice have 32 masks but only 6 parts. The order is that of
// the first mask, so keeping nothing comes first and the whole roll last.
std::vector<std::vector<std::int16_t>> MakeParts()
{
    const DiceSets &sets = Sets();
    std::vector<std::vector<std::int16_t>> parts(kRolls);
    for (int r = 0; r < kRolls; ++r) {
        Scoring::Dice dice{};
        int i = 0;
        for (int f = 1; f <= 6; ++f) {
            for (int n = 0; n < sets.counts[std::size_t(kFirst + r)][std::size_t(f)]; ++n)
                dice[std::size_t(i++)] = qint16(f);
        }
        std::vector<bool> seen(kCount, false);
        for (unsigned mask = 0; mask < 32; ++mask) {
            const int id = sets.idOf(dice, mask);
            if (!seen[std::size_t(id)]) {
                seen[std::size_t(id)] = true;
                parts[std::size_t(r)].push_back(std::int16_t(id));
            }
        }
    }
    return parts;
}

// The first part of highest worth, as the advice's stable order puts it.
std::int16_t BestPart(int roll, const double *keep, double accept, double *value)
{
    std::int16_t best = -1;
    double bestValue = 0;
    for (std::int16_t id : PartsOf(roll)) {
        const double v = id == kFirst + roll ? accept : keep[id];
        // Only a strictly higher worth replaces the best so far, so a tie goes to the earlier
        // part. The whole roll, being last, is accepted only when it beats every reroll. The test
        // on best takes the first part whatever its worth.
        if (best < 0 || v > bestValue) {
            best = id;
            bestValue = v;
        }
    }
    if (value)
        *value = bestValue;
    return best;
}

// A small generator of its own (splitmix64): a seed is a whole stream, and
// two streams of nearby seeds have nothing in common.
struct Stream
{
    explicit Stream(std::uint64_t seed)
        : x(seed)
    {
        x = Next(); // nearby seeds start far apart
    }
    std::uint64_t x;
    std::uint64_t bits = 0;
    int left = 0;
    std::uint64_t Next()
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Face()
    {
        if (left == 0) {
            bits = Next();
            left = 2;
        }
        // One 64-bit number serves two dice, low half first. Multiplying by 6 and keeping the
        // upper 32 bits scales the half to 0..5: 0x80000000 gives 3, and so face 4.
        const std::uint32_t u = std::uint32_t(bits);
        bits >>= 32;
        --left;
        return 1 + int((std::uint64_t(u) * 6u) >> 32);
    }
};

// Adds one random die at a time until the set has five, then returns the roll's index rather than
// its set id. Id 0 is the empty set, so it rolls all five dice; a whole roll comes back unchanged
// and draws nothing.
int RollRest(int id, Stream &stream)
{
    const DiceSets &sets = Sets();
    while (sets.size[std::size_t(id)] < 5)
        id = sets.child[std::size_t(id)][std::size_t(stream.Face() - 1)];
    return id - kFirst;
}

// Index i of a distribution is the chance of i points, so scoring shift points moves every entry
// up by that many. The target needs room for from.size() + shift entries.
void AddShifted(const Points &from, int shift, double weight, double *to)
{
    for (std::size_t i = 0; i < from.size(); ++i)
        to[i + std::size_t(shift)] += weight * from[i];
}

} // namespace

const std::vector<std::int16_t> &PartsOf(int roll)
{
    static const std::vector<std::vector<std::int16_t>> parts = MakeParts();
    return parts[std::size_t(roll)];
}

bool Full(const State &s) { return s.filled == 0x1FFF; }
int OpenBoxes(const State &s) { return 13 - std::popcount(unsigned(s.filled)); }

// Works backwards through the turn: the worth of each final roll gives the best keep after two
// rolls, and the worth of that choice (e2) gives the best keep after one.
TurnPlan MakePlan(const Solver &solver, const State &s)
{
    TurnPlan plan;
    double e3[kRolls];
    int category[kRolls];
    solver.finalRolls(s, e3, category);
    double keep[kCount];
    double e2[kRolls];
    Averages(e3, keep);
    for (int r = 0; r < kRolls; ++r) {
        plan.category[std::size_t(r)] = std::int8_t(category[r]);
        plan.keep2[std::size_t(r)] = BestPart(r, keep, e3[r], &e2[r]);
    }
    Averages(e2, keep);
    // Accepting is still valued with e3, not with the e2 now in keep for whole rolls: an accepted
    // first roll goes straight to its category and has no second choice.
    for (int r = 0; r < kRolls; ++r)
        plan.keep1[std::size_t(r)] = BestPart(r, keep, e3[r], nullptr);
    return plan;
}

const TurnPlan &Plans::Of(const State &s)
{
    const std::uint32_t key = Key(s);
    auto it = m_plans.find(key);
    if (it != m_plans.end())
        return it->second;
    // The cache is emptied as a whole when full, so a reference returned earlier may dangle after
    // a call for another state.
    if (m_plans.size() >= Kept)
        m_plans.clear();
    return m_plans.emplace(key, MakePlan(m_solver, s)).first->second;
}

// Plays one random game to its end and returns the points added on the way, bonus included; a full
// sheet gives 0. It can join a turn at any stage, and from.roll is not used when no roll has been
// made. The same position and seed give the same result.
int Complete(Plans &plans, const Position &from, std::uint64_t seed)
{
    const Solver &solver = plans.solver();
    Stream stream(seed);
    State s = from.state;
    int rollsDone = from.rollsDone;
    int roll = from.roll;
    int points = 0;
    while (!Full(s)) {
        const TurnPlan &plan = plans.Of(s);
        if (rollsDone == 0) {
            roll = RollRest(0, stream);
            rollsDone = 1;
        }
        if (rollsDone == 1) {
            const int keep = plan.keep1[std::size_t(roll)];
            if (keep == kFirst + roll) {
                // Accepting skips the second keep, which could otherwise roll dice again.
                rollsDone = 3;
            } else {
                roll = RollRest(keep, stream);
                rollsDone = 2;
            }
        }
        if (rollsDone == 2) {
            const int keep = plan.keep2[std::size_t(roll)];
            if (keep != kFirst + roll)
                roll = RollRest(keep, stream);
        }
        const int k = plan.category[std::size_t(roll)];
        const Solve::CategoryOutcome o = solver.outcome(k, roll, s);
        points += o.score + o.bonus;
        s = solver.after(s, k, o.score);
        rollsDone = 0;
    }
    return points;
}

// ---- exact distributions -------------------------------------------------

struct Exact::Turn
{
    int length = 0;
    std::vector<double> final3; // [roll][points]: after the final roll, its category entered
    std::vector<double> keep2;  // [id][points]: keeping id after two rolls (rolls: as final3)
    std::vector<double> keep1;  // [id < kFirst][points]: keeping id after one roll
    double *Final(int r) { return &final3[std::size_t(r * length)]; }
    double *Keep2(int id) { return &keep2[std::size_t(id * length)]; }
    double *Keep1(int id) { return &keep1[std::size_t(id * length)]; }
};

// upTo: the rolls done whose keeps are wanted (3: the final rolls alone,
// 2: and the keeps after two rolls, 1: all).
void Exact::Work(const State &s, int upTo, Turn &t)
{
    const Solver &solver = m_plans.solver();
    const DiceSets &sets = Sets();
    // A copy, not a reference: the recursion through FromTurnStart below asks for other plans and
    // may empty the cache.
    const TurnPlan plan = m_plans.Of(s);
    std::array<const Points *, kRolls> after{};
    std::array<int, kRolls> points{};
    int length = 1;
    for (int r = 0; r < kRolls; ++r) {
        const int k = plan.category[std::size_t(r)];
        const Solve::CategoryOutcome o = solver.outcome(k, r, s);
        points[std::size_t(r)] = o.score + o.bonus;
        after[std::size_t(r)] = &FromTurnStart(solver.after(s, k, o.score));
        // All rows share one length, set by the longest. A roll entered for 25 on the last open
        // box has its whole chance at index 25 and so needs 26 entries.
        length = std::max(length, points[std::size_t(r)] + int(after[std::size_t(r)]->size()));
    }
    t.length = length;
    t.final3.assign(std::size_t(kRolls * length), 0.0);
    for (int r = 0; r < kRolls; ++r)
        AddShifted(*after[std::size_t(r)], points[std::size_t(r)], 1.0, t.Final(r));
    if (upTo > 2)
        return;
    const std::size_t L = std::size_t(length);
    t.keep2.assign(std::size_t(kCount) * L, 0.0);
    // Keeping the whole roll means accepting it, so these rows are the final ones. They must be in
    // place before the loop below averages them.
    std::copy(t.final3.begin(), t.final3.end(), t.keep2.begin() + std::ptrdiff_t(std::size_t(kFirst) * L));
    const auto average = [L](double *to, const double *const from[6]) {
        for (std::size_t i = 0; i < L; ++i)
            to[i] = (from[0][i] + from[1][i] + from[2][i] + from[3][i] + from[4][i] + from[5][i]) * (1.0 / 6.0);
    };
    for (int id = kFirst - 1; id >= 0; --id) {
        const auto &c = sets.child[std::size_t(id)];
        const double *from[6] = {t.Keep2(c[0]), t.Keep2(c[1]), t.Keep2(c[2]), t.Keep2(c[3]), t.Keep2(c[4]), t.Keep2(c[5])};
        average(t.Keep2(id), from);
    }
    if (upTo > 1)
        return;
    // After two rolls the plan's keep; after one, each part rolled again.
    t.keep1.assign(std::size_t(kFirst) * L, 0.0);
    // A whole second roll continues with the keep planned for it. A smaller set is still being
    // rolled, and its row is already filled because the ids run downwards.
    const auto second = [&](int id) -> const double * {
        return id >= kFirst ? t.Keep2(plan.keep2[std::size_t(id - kFirst)]) : t.Keep1(id);
    };
    for (int id = kFirst - 1; id >= 0; --id) {
        const auto &c = sets.child[std::size_t(id)];
        const double *from[6] = {second(c[0]), second(c[1]), second(c[2]), second(c[3]), second(c[4]), second(c[5])};
        average(t.Keep1(id), from);
    }
}

// Mixes the outcomes of the planned first keeps by the chance of each first roll. Work calls back
// here for the states one box further on, so the recursion ends at the full sheet, and the memo
// lets each state be worked out once.
const Points &Exact::FromTurnStart(const State &s)
{
    const std::uint32_t key = Key(s);
    auto it = m_memo.find(key);
    if (it != m_memo.end())
        return it->second;
    // Nothing is left to score: 0 points with certainty.
    if (Full(s))
        return m_memo.emplace(key, Points{1.0}).first->second;
    Turn t;
    Work(s, 1, t);
    const TurnPlan &plan = m_plans.Of(s);
    Points d(std::size_t(t.length), 0.0);
    const DiceSets &sets = Sets();
    for (int r = 0; r < kRolls; ++r) {
        const int keep = plan.keep1[std::size_t(r)];
        const double *from = keep == kFirst + r ? t.Final(r) : t.Keep1(keep);
        const double p = sets.rollChance[std::size_t(r)];
        for (int i = 0; i < t.length; ++i)
            d[std::size_t(i)] += p * from[i];
    }
    // Zeros at the end are cut so that they don't lengthen every earlier state's rows. One entry
    // stays, as a distribution is never empty.
    while (d.size() > 1 && d.back() == 0.0)
        d.pop_back();
    return m_memo.emplace(key, std::move(d)).first->second;
}

namespace {
Points Row(const double *from, int length)
{
    Points d(from, from + length);
    while (d.size() > 1 && d.back() == 0.0)
        d.pop_back();
    return d;
}
} // namespace

Points Exact::AfterCategory(const Position &p, int k)
{
    const Solver &solver = m_plans.solver();
    const Solve::CategoryOutcome o = solver.outcome(k, p.roll, p.state);
    const Points &later = FromTurnStart(solver.after(p.state, k, o.score));
    Points d(later.size() + std::size_t(o.score + o.bonus), 0.0);
    AddShifted(later, o.score + o.bonus, 1.0, d.data());
    return d;
}

Points Exact::AfterKeep(const Position &p, int id) { return AfterKeeps(p, {id}).front(); }

std::vector<Points> Exact::AfterKeeps(const Position &p, const std::vector<int> &ids)
{
    std::vector<Points> out;
    Turn t;
    for (int id : ids) {
        if (id == kFirst + p.roll) {
            out.push_back(AfterCategory(p, m_plans.Of(p.state).category[std::size_t(p.roll)]));
            continue;
        }
        // The tables are built once for all the ids, and only if one of them rolls dice again;
        // Work leaves a length of at least 1. Such an id needs rollsDone below 3, since with 3
        // Work stops before the keep rows.
        if (t.length == 0)
            Work(p.state, p.rollsDone, t);
        out.push_back(Row(p.rollsDone >= 2 ? t.Keep2(id) : t.Keep1(id), t.length));
    }
    return out;
}

void Exact::Trim()
{
    // Work holds pointers into the memo during its recursion, so it is emptied here, before a
    // query starts, and not while one runs.
    if (m_memo.size() >= Kept)
        m_memo.clear();
}

Points Exact::From(const Position &p)
{
    Trim();
    if (p.rollsDone == 0)
        return FromTurnStart(p.state);
    const TurnPlan &plan = m_plans.Of(p.state);
    if (p.rollsDone >= 3)
        return AfterCategory(p, plan.category[std::size_t(p.roll)]);
    const int keep = p.rollsDone == 1 ? plan.keep1[std::size_t(p.roll)] : plan.keep2[std::size_t(p.roll)];
    return AfterKeep(p, keep);
}

// ---- moments ---------------------------------------------------------------

namespace {
double Later(const Solver &solver, const State &s) { return Full(s) ? 0.0 : solver.future(s); }
double LaterSquare(const Solver &solver, const State &s) { return Full(s) ? 0.0 : solver.futureSquare(s); }
} // namespace

Moments MomentsFromTurnStart(const Solver &solver, const State &s) { return {Later(solver, s), LaterSquare(solver, s)}; }

Moments MomentsAfterCategory(const Solver &solver, const Position &p, int k)
{
    const Solve::CategoryOutcome o = solver.outcome(k, p.roll, p.state);
    const State next = solver.after(p.state, k, o.score);
    const double points = o.score + o.bonus;
    const double mean = Later(solver, next);
    // The square of points plus later points, multiplied out. With 10 points now and a later mean
    // of 20 and mean square of 500, the mean is 30 and the square 100 + 400 + 500 = 1000.
    return {points + mean, points * points + 2 * points * mean + LaterSquare(solver, next)};
}

// Fills out only for the parts of the roll showing and leaves other entries as they were. It
// carries mean squares rather than variances because these average over the dice just as means do,
// while a variance would also need the spread between the branches.
void KeepMoments(Plans &plans, const Position &p, std::array<Moments, kCount> &out)
{
    const Solver &solver = plans.solver();
    const TurnPlan &plan = plans.Of(p.state);
    double mean3[kRolls], square3[kRolls];
    for (int r = 0; r < kRolls; ++r) {
        const Moments m = MomentsAfterCategory(solver, Position{p.state, 3, r}, plan.category[std::size_t(r)]);
        mean3[r] = m.mean;
        square3[r] = m.square;
    }
    double mean[kCount], square[kCount];
    Averages(mean3, mean);
    Averages(square3, square);
    // With two rolls left, each second roll takes the value of its planned keep before the dice
    // are averaged once more.
    if (p.rollsDone == 1) {
        double mean2[kRolls], square2[kRolls];
        for (int r = 0; r < kRolls; ++r) {
            mean2[r] = mean[plan.keep2[std::size_t(r)]];
            square2[r] = square[plan.keep2[std::size_t(r)]];
        }
        Averages(mean2, mean);
        Averages(square2, square);
    }
    for (std::int16_t id : PartsOf(p.roll)) {
        // The whole roll takes its final values directly, because after the extra pass mean and
        // square hold those of playing on from it.
        if (id == kFirst + p.roll)
            out[std::size_t(id)] = {mean3[p.roll], square3[p.roll]};
        else
            out[std::size_t(id)] = {mean[id], square[id]};
    }
}

} // namespace Win::Finals
