/*
 * Picks, among the few options the solver rates highest, the one with the best chance of finishing
 * first. The other seats' final totals become distributions, folded into one table that says what
 * each total of this seat is worth. Each option is then turned into a distribution of this seat's
 * own final total and averaged over that table. Sheets with few boxes open get exact distributions
 * from a per-thread cache, fuller futures a normal approximation from the solver's mean and second
 * moment. The solver must be ready before advice is asked, and its second moments before any
 * approximation.
 */
#include "game/WinPolicy.h"

#include "game/FinalScores.h"
#include "game/Game.h"
#include "game/Solver.h"
#include "game/WinChances.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Computer {

using Solve::DiceSets;
using Solve::Solver;
using Win::Distribution;

namespace {

// A total of that mean and variance, in whole points.
Distribution Normal(double mean, double variance)
{
    // Subtracting the squared mean from the mean square can come out slightly below zero by
    // rounding, hence the clamp before the root.
    const double sd = std::sqrt(std::max(0.0, variance));
    // Under half a point of spread, all the weight goes on the nearest whole total, which also
    // keeps the division by sd below away from zero.
    if (sd < 0.5) {
        Distribution d(std::size_t(std::max(0L, std::lround(mean))) + 1, 0.0);
        d.back() = 1.0;
        return d;
    }
    const int low = std::max(0, int(std::floor(mean - 6 * sd)));
    const int high = int(std::ceil(mean + 6 * sd));
    Distribution d(std::size_t(high) + 1, 0.0);
    const double scale = 1.0 / (sd * std::sqrt(2.0));
    // Starting from 0 when low is 0 puts the whole tail below zero into the entry for 0 points.
    // Otherwise the sum starts at the lower edge of low's one-point interval. With mean 200 and sd
    // 20, x runs from 80 to 320, and 200 gets the weight between 199.5 and 200.5, about 0.02.
    double before = low == 0 ? 0.0 : 0.5 * std::erfc(-(low - 0.5 - mean) * scale);
    double sum = 0;
    for (int x = low; x <= high; ++x) {
        const double upTo = 0.5 * std::erfc(-(x + 0.5 - mean) * scale);
        d[std::size_t(x)] = upTo - before;
        sum += upTo - before;
        before = upTo;
    }
    // The tails beyond six deviations are cut off, so the rest is scaled to add up to 1 again.
    for (double &p : d)
        p /= sum;
    return d;
}

// Moves a distribution of points still to come up by the points already scored. With by = 150,
// weights at 0 and 1 land at 150 and 151. by must not be negative, as it becomes a size and an
// offset.
Distribution Shifted(const Win::Finals::Points &later, int by)
{
    Distribution d(std::size_t(by) + later.size(), 0.0);
    std::copy(later.begin(), later.end(), d.begin() + by);
    return d;
}

// The expected share of first place. Against one seat certain to end on 200, a total of 200 is
// worth 0.5 and anything past the table 1, so an even chance of 200 or 210 gives 0.75.
double Against(const Distribution &mine, const std::vector<double> &share)
{
    double sum = 0;
    for (std::size_t x = 0; x < mine.size(); ++x)
        sum += mine[x] * (x < share.size() ? share[x] : 1.0);
    return sum;
}

} // namespace

// exact is constructed from plans, and members are initialized in declaration order, so plans has
// to stay declared first.
struct ExpertWinCache
{
    explicit ExpertWinCache(const Solver &solver)
        : plans(solver)
        , exact(plans)
    {
    }
    Win::Finals::Plans plans;
    Win::Finals::Exact exact;
};

namespace {
// The plans and exact distributions a thread has worked out, one set a
// solver: the decisions of a game share most of them.
ExpertWinCache &CacheOf(const Solver &solver)
{
    // One list per thread, so no lock is needed. The unique_ptr keeps a returned reference valid
    // when the vector grows and moves its elements.
    thread_local std::vector<std::pair<const Solver *, std::unique_ptr<ExpertWinCache>>> caches;
    for (auto &c : caches) {
        if (c.first == &solver)
            return *c.second;
    }
    caches.emplace_back(&solver, std::make_unique<ExpertWinCache>(solver));
    return *caches.back().second;
}
} // namespace

ExpertWinPolicy::ExpertWinPolicy()
    : m_solver(nullptr)
{
}

ExpertWinPolicy::ExpertWinPolicy(Solver &solver)
    : m_solver(&solver)
{
}

ExpertWinPolicy::~ExpertWinPolicy() = default;

bool ExpertWinPolicy::Ready(bool atTable)
{
    Solver &solver = Solver::instance();
    if (!solver.ready())
        solver.solveAsync();
    if (atTable && !solver.secondMomentReady())
        solver.solveSecondMomentAsync();
    return solver.ready() && (!atTable || solver.secondMomentReady());
}

// A single row tells nothing of the other seats' totals, so there is no chance of first place to
// weigh here.
Decision ExpertWinPolicy::decide(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const
{
    return ExpertPolicy(m_solver ? *m_solver : Solver::instance()).decide(dice, rollsDone, row);
}

Decision ExpertWinPolicy::decideAtTable(const Game &game) const
{
    Solver &solver = m_solver ? *m_solver : Solver::instance();
    solver.waitUntilReady();
    const int me = game.CurrentSeat();
    const int rollsDone = std::min(game.RollCount(), 3);
    const Scoring::SheetRow row = game.Row(me);
    const Solve::Advice advice = solver.advise(game.Dice(), rollsDone, row);
    const bool choosing = rollsDone >= 3;
    const Decision expert = choosing ? Decision::Choose(advice.categories.front().category)
                                     : Decision::Keep(advice.keeps.front().mask);
    const int options = int(choosing ? advice.categories.size() : advice.keeps.size());
    // Returning here, before the wait for the second moments, spares a lone player or a forced
    // move that delay.
    if (game.Seats() < 2 || options < 2)
        return expert;

    solver.waitForSecondMoment();

    ExpertWinCache &cache = CacheOf(solver);
    cache.exact.Trim();
    // Boxes the solver's start state already counts as filled are marked filled in each seat's
    // state too, so they don't count as open.
    const std::uint16_t outOfPlay = solver.startState().filled;

    // A sheet with five boxes open costs up to some 60 ms to work out the
    // first time, four some 10 ms: the others' sheets are worked out from
    // four boxes (at a table of four or more from three), so that a
    // decision stays well within its time.
    const int othersExact = game.Seats() <= 3 ? ExactOpenBoxes - 1 : 3;

    // What each total of this seat is worth against the others' totals.
    std::vector<Distribution> others;
    for (int seat = 1; seat <= game.Seats(); ++seat) {
        if (seat == me)
            continue;
        const int total = game.Total(seat);
        Solve::State s = Solver::StateOf(game.Row(seat));
        s.filled |= outOfPlay;
        if (Win::Finals::Full(s)) {
            Distribution point(std::size_t(total) + 1, 0.0);
            point.back() = 1.0;
            others.push_back(std::move(point));
        } else if (Win::Finals::OpenBoxes(s) <= othersExact) {
            // Another seat has no dice in play, so its future is taken from the start of a turn.
            others.push_back(Shifted(cache.exact.FromTurnStart(s), total));
        } else {
            const Win::Finals::Moments m = Win::Finals::MomentsFromTurnStart(solver, s);
            // Points already scored shift the mean but leave the variance alone. A mean of 100 and
            // a mean square of 10400 give a variance of 400, an sd of 20.
            others.push_back(Normal(total + m.mean, m.square - m.mean * m.mean));
        }
    }
    const std::vector<double> share = Win::ShareAgainst(others);

    // This seat's total after each of the best few options.
    Win::Finals::Position p;
    p.state = Solver::StateOf(row);
    p.state.filled |= outOfPlay;
    p.rollsDone = rollsDone;
    // The position numbers rolls from 0, while the dice set ids of full rolls begin at kFirstRoll.
    p.roll = Solve::Sets().idOf(game.Dice()) - DiceSets::kFirstRoll;
    const int total = Solver::TotalOf(row);
    const int n = std::min(options, Candidates);
    const bool exact = Win::Finals::OpenBoxes(p.state) <= ExactOpenBoxes;
    std::vector<Distribution> mine;
    if (choosing) {
        for (int i = 0; i < n; ++i) {
            const int k = advice.categories[std::size_t(i)].category;
            if (exact) {
                mine.push_back(Shifted(cache.exact.AfterCategory(p, k), total));
            } else {
                const Win::Finals::Moments m = Win::Finals::MomentsAfterCategory(solver, p, k);
                mine.push_back(Normal(total + m.mean, m.square - m.mean * m.mean));
            }
        }
    } else {
        const Solve::DiceSets &sets = Solve::Sets();
        std::vector<int> ids;
        // Same order as advice.keeps, so that entry i of mine still belongs to option i when the
        // best one is looked up.
        for (int i = 0; i < n; ++i)
            ids.push_back(sets.idOf(game.Dice(), advice.keeps[std::size_t(i)].mask));
        if (exact) {
            for (const Win::Finals::Points &later : cache.exact.AfterKeeps(p, ids))
                mine.push_back(Shifted(later, total));
        } else {
            // Filled for the position as a whole and indexed by dice set id; only the candidates'
            // entries are read.
            std::array<Win::Finals::Moments, DiceSets::kCount> moments;
            Win::Finals::KeepMoments(cache.plans, p, moments);
            for (int id : ids) {
                const Win::Finals::Moments &m = moments[std::size_t(id)];
                mine.push_back(Normal(total + m.mean, m.square - m.mean * m.mean));
            }
        }
    }
    int best = 0;
    // Below any real chance, so the first option, the Expert's own choice, is taken first and
    // stays unless a later one beats it.
    double bestChance = -1;
    for (int i = 0; i < n; ++i) {
        const double chance = Against(mine[std::size_t(i)], share);
        // A gain within rounding is no reason to leave the higher expected score.
        if (chance > bestChance + 1e-9) {
            best = i;
            bestChance = chance;
        }
    }
    return choosing ? Decision::Choose(advice.categories[std::size_t(best)].category)
                    : Decision::Keep(advice.keeps[std::size_t(best)].mask);
}

} // namespace Computer
