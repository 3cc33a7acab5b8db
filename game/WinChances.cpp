/*
 * Turns the state of a game into each seat's chance of finishing first, or a lone seat's chance of
 * reaching a target. Each seat gets a distribution of final totals: a single point for a full
 * sheet, an exact one with few boxes open, otherwise a simulated one. These are then combined as
 * independent. WinChances runs this on one worker thread that serves only the newest request. A
 * generation number ties results to requests, so outdated ones are discarded before the signal
 * goes out.
 */
#include "game/WinChances.h"

#include "game/FinalScores.h"
#include "game/Solver.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <list>
#include <numeric>

namespace Win {

using Solve::DiceSets;
using Solve::Solver;

// ---- from distributions to chances -----------------------------------------

std::vector<double> ShareAgainst(const std::vector<Distribution> &others)
{
    // One more entry than the longest distribution: at x = top every other seat is certainly
    // below, so the share there is 1. With no other seats the result is just {1}.
    std::size_t top = 0;
    for (const Distribution &d : others)
        top = std::max(top, d.size());
    std::vector<double> share(top + 1, 0.0);
    // ties[t]: no other seat above x and t of them at x.
    std::vector<double> ties(others.size() + 1);
    std::vector<double> below(others.size(), 0.0); // each seat's chance of less than x
    for (std::size_t x = 0; x <= top; ++x) {
        std::fill(ties.begin(), ties.end(), 0.0);
        ties[0] = 1.0;
        for (std::size_t j = 0; j < others.size(); ++j) {
            const double at = x < others[j].size() ? others[j][x] : 0.0;
            // Runs downwards so that ties[t - 1] still holds the value from before seat j was
            // added.
            for (std::size_t t = j + 1; t >= 1; --t)
                ties[t] = ties[t] * below[j] + ties[t - 1] * at;
            ties[0] *= below[j];
            // Added only after use, since below[j] must exclude x itself while the ties at x are
            // worked out.
            below[j] += at;
        }
        // A first place shared with t others counts 1/(t + 1). Against one seat with 10 or 20 at
        // even odds, a total of 10 gets 0.5 / 2 = 0.25 and 20 gets 0.5 + 0.5 / 2 = 0.75.
        double split = 0;
        for (std::size_t t = 0; t < ties.size(); ++t)
            split += ties[t] / double(t + 1);
        share[x] = split;
    }
    return share;
}

QVector<double> FirstPlaceChances(const std::vector<Distribution> &finals)
{
    QVector<double> chance(int(finals.size()), 0.0);
    for (std::size_t i = 0; i < finals.size(); ++i) {
        std::vector<Distribution> others;
        for (std::size_t j = 0; j < finals.size(); ++j) {
            if (j != i)
                others.push_back(finals[j]);
        }
        const std::vector<double> share = ShareAgainst(others);
        // Weights each of the seat's own totals by its share; a total past the end of share beats
        // every other seat outright.
        double sum = 0;
        for (std::size_t x = 0; x < finals[i].size(); ++x)
            sum += finals[i][x] * (x < share.size() ? share[x] : 1.0);
        chance[int(i)] = sum;
    }
    return chance;
}

double ChanceOfReaching(const Distribution &final, int target)
{
    double sum = 0;
    for (std::size_t x = std::size_t(std::max(0, target)); x < final.size(); ++x)
        sum += final[x];
    // Rounding in the sum may carry it slightly above 1.
    return std::min(1.0, sum);
}

// Rounds down, then hands the missing points to the largest remainders, so that the whole numbers
// add up to the rounded sum. Three chances of 1/3 give 33 each, and the one point missing to 100
// goes to the first, as the stable sort keeps equal remainders in order.
QVector<int> Percentages(const QVector<double> &chances)
{
    QVector<int> whole(chances.size(), 0);
    std::vector<std::pair<double, int>> rest;
    int sum = 0;
    double exact = 0;
    for (double p : chances)
        exact += std::clamp(p, 0.0, 1.0) * 100.0;
    const int target = int(std::lround(exact));
    for (int i = 0; i < chances.size(); ++i) {
        const double p = std::clamp(chances[i], 0.0, 1.0) * 100.0;
        // The small addition keeps a product such as 0.29 * 100, which comes out just under 29,
        // from dropping to 28.
        whole[i] = int(std::floor(p + 1e-9));
        sum += whole[i];
        rest.emplace_back(p - whole[i], i);
    }
    std::stable_sort(rest.begin(), rest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t k = 0; sum < target && k < rest.size(); ++k, ++sum)
        ++whole[rest[k].second];
    return whole;
}

// ---- the estimator -----------------------------------------------------------

namespace {

Finals::Position PositionOf(const Solver &solver, const Game &game, int seat)
{
    Finals::Position p;
    p.state = Solver::StateOf(game.Row(seat));
    p.state.filled |= solver.startState().filled; // categories out of play
    // Only the seat to move, with dice rolled and nothing entered yet, is in the middle of a turn.
    // For any other seat the dice on the table don't matter, and the position keeps its defaults.
    if (seat == game.CurrentSeat() && !game.Entered() && game.RollCount() >= 1) {
        p.rollsDone = std::min(game.RollCount(), 3);
        p.roll = Solve::Sets().idOf(game.Dice()) - DiceSets::kFirstRoll;
    }
    return p;
}

// Moves a distribution of points still to come up by the points already made: with by = 100,
// later[2] lands in d[102]. by must not be negative.
Distribution Shifted(const Finals::Points &later, int by)
{
    Distribution d(std::size_t(by) + later.size(), 0.0);
    std::copy(later.begin(), later.end(), d.begin() + by);
    return d;
}

} // namespace

struct Estimator::Impl
{
    explicit Impl(const Solver &s)
        : solver(s)
        , plans(s)
        , exact(plans)
    {
    }
    // The order of these members matters: exact is built from plans, so plans must come first. The
    // solver is only referred to and must outlive the estimator.
    const Solver &solver;
    Finals::Plans plans;
    Finals::Exact exact;

    // Simulated seats of the last computations: the same seat in the same
    // position has the same completions.
    struct Sample
    {
        int seat;
        std::uint32_t state;
        int rollsDone, roll, samples;
        Finals::Points later;
    };
    // Most recently used first; the last one goes when there are more than KeptSamples.
    std::list<Sample> simulated;
    static constexpr std::size_t KeptSamples = 24;
};

Estimator::Estimator(const Solver &solver)
    : d(std::make_unique<Impl>(solver))
{
}

Estimator::~Estimator() = default;

bool Estimator::WorkedOutExactly(const Game &game, int seat)
{
    int open = 0;
    // A negative score marks a box not yet filled.
    for (int k = 1; k <= 13; ++k)
        open += game.Score(seat, k) < 0 ? 1 : 0;
    return open <= ExactOpenBoxes;
}

Distribution Estimator::ExactFinal(const Game &game, int seat)
{
    const Finals::Position p = PositionOf(d->solver, game, seat);
    return Shifted(d->exact.From(p), Solver::TotalOf(game.Row(seat)));
}

Distribution Estimator::SimulatedFinal(const Game &game, int seat, int samples, const std::atomic<bool> *stop)
{
    const Finals::Position p = PositionOf(d->solver, game, seat);
    const int total = Solver::TotalOf(game.Row(seat));
    // The cached points leave out the total already made, which is added on each return, so the
    // total needn't be part of the match.
    const std::uint32_t key = Finals::Key(p.state);
    for (auto it = d->simulated.begin(); it != d->simulated.end(); ++it) {
        if (it->seat == seat && it->state == key && it->rollsDone == p.rollsDone && it->roll == p.roll
            && it->samples == samples) {
            d->simulated.splice(d->simulated.begin(), d->simulated, it);
            return Shifted(it->later, total);
        }
    }
    std::vector<int> counts;
    for (int i = 0; i < samples; ++i) {
        // Looks at the flag every 64 samples. An empty result means stopped; a finished one has at
        // least one entry.
        if (stop && (i & 63) == 0 && stop->load(std::memory_order_relaxed))
            return {};
        // Sample i of seat s: the same dice whatever the position.
        const std::uint64_t seed = (std::uint64_t(seat) << 32) ^ std::uint64_t(i) ^ 0x7A52C0DE00000000ull;
        const int points = Finals::Complete(d->plans, p, seed);
        if (std::size_t(points) >= counts.size())
            counts.resize(std::size_t(points) + 1, 0);
        ++counts[std::size_t(points)];
    }
    Finals::Points later(counts.size(), 0.0);
    for (std::size_t x = 0; x < counts.size(); ++x)
        later[x] = double(counts[x]) / samples;
    d->simulated.push_front({seat, key, p.rollsDone, p.roll, samples, later});
    if (d->simulated.size() > Impl::KeptSamples)
        d->simulated.pop_back();
    return Shifted(later, total);
}

// Returns false when stopped, leaving *out untouched. The target counts only with a single seat,
// and one simulated seat is enough to make the whole result inexact.
bool Estimator::Compute(const Game &game, int target, Chances *out, const std::atomic<bool> *stop)
{
    const int seats = game.Seats();
    std::vector<Distribution> finals;
    Chances c;
    c.exact = true;
    for (int seat = 1; seat <= seats; ++seat) {
        if (game.SheetFull(seat)) {
            Distribution point(std::size_t(game.Total(seat)) + 1, 0.0);
            point.back() = 1.0;
            finals.push_back(std::move(point));
        } else if (WorkedOutExactly(game, seat)) {
            finals.push_back(ExactFinal(game, seat));
        } else {
            Distribution sim = SimulatedFinal(game, seat, Samples, stop);
            if (sim.empty())
                return false;
            finals.push_back(std::move(sim));
            c.exact = false;
            c.samples = Samples;
        }
        // The exact computation isn't given the flag, so it is checked again between seats.
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
    }
    if (seats == 1)
        c.chance = {ChanceOfReaching(finals.front(), target)};
    else
        c.chance = FirstPlaceChances(finals);
    *out = c;
    return true;
}

// ---- the worker thread ---------------------------------------------------------

WinChances::WinChances(QObject *parent)
    : QObject(parent)
    , m_solver(nullptr)
{
}

WinChances::WinChances(const Solver &solver, QObject *parent)
    : QObject(parent)
    , m_solver(&solver)
{
}

WinChances::~WinChances()
{
    {
        // Set under the lock so that the worker can't miss the wake-up between testing its
        // condition and going to sleep. m_stop cuts short a computation under way, which the join
        // would otherwise wait out.
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

// Returns the generation that chancesReady will carry. A request still waiting is replaced, not
// queued, and the thread starts with the first request.
quint64 WinChances::request(const Game &game, int target)
{
    quint64 generation;
    {
        std::lock_guard lock(m_mutex);
        if (m_pending)
            ++m_dropped; // never begun
        m_game = game;
        m_target = target;
        m_pending = true;
        generation = ++m_generation;
        m_pendingGeneration = generation;
        m_stop = true; // the computation in progress, if any, ends
        if (!m_worker.joinable())
            m_worker = std::thread([this] { Run(); });
    }
    m_busy = true;
    m_wake.notify_one();
    return generation;
}

void WinChances::cancel()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_pending)
            ++m_dropped;
        m_pending = false;
        // Moving the generation on makes a result already computed or posted count as outdated.
        ++m_generation;
        m_stop = true;
    }
    m_busy = false;
}

void WinChances::Run()
{
    // Lives as long as the thread, so its simulated samples serve later requests too.
    std::unique_ptr<Estimator> estimator;
    for (;;) {
        Game game;
        int target = 0;
        quint64 generation = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_pending; });
            if (m_quit)
                return;
            game = m_game;
            target = m_target;
            generation = m_pendingGeneration;
            m_pending = false;
            // Cleared under the same lock that takes the request, so a stop raised by a later
            // request or cancel isn't lost.
            m_stop = false;
        }
        if (!estimator) {
            const Solver *solver = m_solver;
            if (!solver) {
                Solver &shared = Solver::instance();
                // Waiting for the shared solver happens here on the worker, so request() returns
                // without it.
                shared.waitUntilReady();
                solver = &shared;
            }
            estimator = std::make_unique<Estimator>(*solver);
        }
        Chances chances;
        // The generation is compared as well because a newer request may arrive after the last
        // look at the stop flag.
        if (!estimator->Compute(game, target, &chances, &m_stop) || generation != m_generation.load()) {
            ++m_dropped;
            continue;
        }
        ++m_posted; // first: whoever sees the chances delivered sees them counted
        // Queued, so Deliver runs in the thread this object belongs to, with its own copy of the
        // chances.
        QMetaObject::invokeMethod(
            this, [this, generation, chances] { Deliver(generation, chances); }, Qt::QueuedConnection);
    }
}

void WinChances::Deliver(quint64 generation, const Chances &chances)
{
    // A request or cancel may have come while the call was queued. m_busy is then left alone, as
    // it already reflects the later call.
    if (generation != m_generation.load()) {
        ++m_dropped;
        return;
    }
    m_busy = false;
    emit chancesReady(generation, chances.chance, chances.exact);
}

} // namespace Win
