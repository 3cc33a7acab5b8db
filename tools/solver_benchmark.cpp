// Figures of the solver of best play and of the computer players: solve
// time, table memory, advice time, the expected score of best play with its
// standard deviation, and long runs of simulated games. A developer's tool,
// not a test: ./build/solver_benchmark [games]

#include "game/GameSimulator.h"
#include "game/Policy.h"
#include "game/Solver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

using namespace Solve;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The seconds are wall-clock time for the whole run, not the sum of what each thread spent.
struct RunFigures
{
    double mean = 0, sd = 0, seconds = 0;
    int low = 0, high = 0;
};

// Games seeded by their number, shared among threads: the figures do not
// depend on the number of threads.
RunFigures Run(const Computer::Policy &policy, int games, int threads, std::uint64_t seed)
{
    // One slot per game, allocated before any thread starts. Each slot is written by the one
    // thread that drew its number, so the vector needs no lock and must not be resized while the
    // pool runs.
    std::vector<int> totals(std::size_t(games), 0);
    std::atomic<int> next{0};
    const auto t = Clock::now();
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&] {
            // fetch_add hands out each game number once, and a thread stops at the first number
            // past the end. With 10000 games and 8 threads the counter finishes at 10008.
            for (int g; (g = next.fetch_add(1)) < games;) {
                Computer::GameSimulator sim(seed + std::uint64_t(g));
                totals[std::size_t(g)] = sim.play(policy).total;
            }
        });
    }
    // The totals may be read only after every thread has been joined; the time taken next
    // therefore includes starting and joining the pool.
    for (auto &th : pool)
        th.join();
    RunFigures f;
    f.seconds = Seconds(t);
    double sum = 0, sq = 0;
    for (int v : totals) {
        sum += v;
        sq += double(v) * v;
    }
    f.mean = sum / games;
    // Mean square minus squared mean, scaled by n/(n-1) to the sample variance. Totals 200 and 220
    // give 44200 - 44100 = 100, times 2/1 = 200, so sd 14.14. The inner max stops rounding from
    // putting a negative under the root; the outer one makes a single game yield 0 instead of
    // dividing by zero.
    f.sd = std::sqrt(std::max(0.0, sq / games - f.mean * f.mean) * games / std::max(1, games - 1));
    f.low = *std::min_element(totals.begin(), totals.end());
    f.high = *std::max_element(totals.begin(), totals.end());
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    // hardware_concurrency may return 0 when the count is unknown; at least one thread is needed
    // to play the games.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("Solver of best play, Tarno's rules (%d cores)\n", cores);

    Solver one(RuleSet::Tarno());
    auto t = Clock::now();
    one.solve(1);
    const double oneCore = Seconds(t);

    double best = 1e9;
    Solver all(RuleSet::Tarno());
    // The shortest of five runs is the one least disturbed by other load. The same solver then
    // serves the advice and moment figures below.
    for (int i = 0; i < 5; ++i) {
        t = Clock::now();
        all.solve(cores);
        best = std::min(best, Seconds(t));
    }
    std::printf("  solve, all states, %2d threads   %7.3f s (best of 5)\n", cores, best);
    std::printf("  solve, all states,  1 thread    %7.3f s\n", oneCore);
    std::printf("  table in memory                 %7.2f MB\n", double(all.tableBytes()) / (1024.0 * 1024.0));

    // Advice for positions of real games: the dice and sheets Casual meets.
    std::vector<Computer::Entry> positions;
    {
        // The positions are gathered before the clock starts, so playing these games does not
        // count as advice time.
        Computer::CasualPolicy casual;
        for (int g = 0; g < 200; ++g) {
            Computer::GameSimulator sim(std::uint64_t(900000 + g));
            for (const Computer::Entry &e : sim.play(casual, true).entries)
                positions.push_back(e);
        }
    }
    for (int rolls = 1; rolls <= 3; ++rolls) {
        double worst = 0, total = 0;
        int n = 0;
        for (const Computer::Entry &e : positions) {
            t = Clock::now();
            const Advice a = all.advise(e.dice, rolls, e.row);
            const double s = Seconds(t);
            // Checked after the time is taken, so the test itself is not measured.
            if (a.keeps.empty() && a.categories.empty())
                std::abort();
            worst = std::max(worst, s);
            total += s;
            ++n;
        }
        std::printf("  advice after roll %d             %7.1f us average, %7.1f us worst (%d positions)\n", rolls,
                    total / n * 1e6, worst * 1e6, n);
    }

    t = Clock::now();
    all.solveSecondMoment(cores);
    const double momentTime = Seconds(t);
    const double mean = all.startValue();
    // Root of the mean square minus the squared mean: a mean of 200 with a mean square of 43600
    // would give 60.
    const double sd = std::sqrt(all.futureSquare(all.startState()) - mean * mean);
    std::printf("  expected score of best play     %11.4f\n", mean);
    std::printf("  standard deviation              %11.4f (exact, second moment solved in %.3f s)\n", sd, momentTime);

    for (const RuleSet &rules : {RuleSet::Standard(), RuleSet::StandardWithoutJoker()}) {
        Solver check(rules);
        t = Clock::now();
        check.solve(cores);
        // Taken before the second moment is solved, so the printed time covers the solve alone.
        const double s = Seconds(t);
        check.solveSecondMoment(cores);
        const double m = check.startValue();
        std::printf("  check: %-24s %9.4f, sd %.2f (%.3f s)\n", rules.name.c_str(), m,
                    std::sqrt(check.futureSquare(check.startState()) - m * m), s);
    }

    // Waiting here keeps the shared solver's preparation out of the timed runs.
    Solver::instance().waitUntilReady();
    std::printf("\nSimulated one-player games, %d each, seeded, %d threads\n", games, cores);
    const Computer::ExpertPolicy expert;
    const Computer::CasualPolicy casual;
    for (int single = 0; single <= 1; ++single) {
        const int threads = single ? 1 : cores;
        const RunFigures e = Run(expert, games, threads, 1);
        const RunFigures c = Run(casual, games, threads, 1);
        std::printf("  on %2d thread(s):\n", threads);
        // The standard error shows how much of the difference chance explains: an sd of 60 over
        // 10000 games gives 0.6.
        std::printf("    Expert  average %8.3f  sd %6.2f  range %d..%d  (%.2f s; solver %.4f, difference %+.3f, "
                    "standard error %.3f)\n",
                    e.mean, e.sd, e.low, e.high, e.seconds, mean, e.mean - mean, e.sd / std::sqrt(games));
        std::printf("    Casual  average %8.3f  sd %6.2f  range %d..%d  (%.2f s)\n", c.mean, c.sd, c.low, c.high,
                    c.seconds);
    }
    return 0;
}
