// The Expert that plays to win against the Expert, measured: whole seeded
// games on the Game value, two seats (seats alternating who starts) and
// three (one plays to win, its seat going round), with the win rate and its
// 99% confidence interval, each strategy's mean score, the CPU time of a
// decision, and the time the chances of winning take to work out.
//
//   ./build/win_benchmark [games] [seed] [threads]   (100,000 games by default)

#include "game/Game.h"
#include "game/Policy.h"
#include "game/Solver.h"
#include "game/WinChances.h"
#include "game/WinPolicy.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

// Counts only the calling thread's CPU time, so other workers competing for the same cores do not
// lengthen a measured decision. Work handed to another thread would not be counted. Only the
// difference of two readings taken on the same thread means anything.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The monotonic clock has no fixed origin and does not jump when the system time is set, so use it
// only for differences.
double WallS()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Holds raw sums, not means, so that tallies from several threads can be merged by adding; Report
// does the dividing. Each worker fills its own and needs no lock while playing.
struct Tally
{
    double share = 0;       // the to-win seat's share of first place, summed
    double shareSquare = 0; // its squares, for the variance
    long games = 0;
    double winScore = 0;    // the to-win seat's totals, summed
    double expertScore = 0; // the Experts' totals, summed
    long expertSeats = 0;
    double decisionMs = 0;
    long decisions = 0;
    double worstMs = 0;
    // PlayGame stores only times over 5 ms here, which keeps the list short. Counts taken from it
    // hold only for limits of 5 ms or more.
    std::vector<double> slowest; // per thread, merged: the decisions' times for the percentiles
    void Add(const Tally &o)
    {
        share += o.share;
        shareSquare += o.shareSquare;
        games += o.games;
        winScore += o.winScore;
        expertScore += o.expertScore;
        expertSeats += o.expertSeats;
        decisionMs += o.decisionMs;
        decisions += o.decisions;
        worstMs = std::max(worstMs, o.worstMs);
        slowest.insert(slowest.end(), o.slowest.begin(), o.slowest.end());
    }
};

// Draws five values on every call, including for dice that are kept, so each roll advances the
// generator by the same amount.
Scoring::Dice Faces(std::mt19937_64 &rng)
{
    Scoring::Dice d{};
    for (qint16 &f : d)
        f = qint16(1 + int(rng() % 6));
    return d;
}

// One game: seat `winner` plays to win, the others as the Expert.
void PlayGame(int seats, int winner, std::uint64_t seed, const Computer::Policy &toWin,
              const Computer::Policy &expert, Tally &t)
{
    QStringList entries;
    for (int s = 1; s <= seats; ++s)
        entries << QStringLiteral("< Computer >");
    Game game(entries);
    std::mt19937_64 rng(seed);
    // Only the to-win seat is timed. Its category choices count as decisions as well as its keep
    // choices, so a turn can add up to three.
    const auto decide = [&](int seat) {
        if (seat != winner)
            return expert.decideAtTable(game);
        const double before = ThreadCpuMs();
        const Computer::Decision d = toWin.decideAtTable(game);
        const double ms = ThreadCpuMs() - before;
        t.decisionMs += ms;
        ++t.decisions;
        t.worstMs = std::max(t.worstMs, ms);
        if (ms > 5.0)
            t.slowest.push_back(ms);
        return d;
    };
    while (!game.Finished()) {
        const int seat = game.CurrentSeat();
        game.Roll(Faces(rng));
        // At most two keep decisions follow the first roll. Accepting leaves the loop early, and
        // the policy is then asked once more, for the category.
        while (game.RollCount() < 3) {
            const Computer::Decision d = decide(seat);
            if (d.accepts()) {
                game.Accept();
                break;
            }
            // Bit i of the mask stands for die i: a mask of 5 (binary 00101) keeps dice 0 and 2
            // and frees 1, 3 and 4.
            for (int i = 0; i < 5; ++i)
                game.SetKept(i, (d.keepMask >> i) & 1u);
            game.Roll(Faces(rng));
        }
        const Computer::Decision d = decide(seat);
        // A refused category ends the whole process, since the turn could not be completed and the
        // figures would be worthless.
        if (!game.Choose(qint16(d.category))) {
            std::fprintf(stderr, "category %d refused\n", d.category);
            std::exit(1);
        }
    }
    int best = 0;
    for (int s = 1; s <= seats; ++s)
        best = std::max(best, int(game.Total(s)));
    int atBest = 0;
    for (int s = 1; s <= seats; ++s)
        atBest += game.Total(s) == best ? 1 : 0;
    // A tie splits first place: two seats level at the top give 0.5 each, three give a third, and
    // a beaten seat gets 0. The shares of one game thus add up to 1, which is why Report compares
    // with 1 / seats.
    const double share = game.Total(winner) == best ? 1.0 / atBest : 0.0;
    t.share += share;
    t.shareSquare += share * share;
    ++t.games;
    for (int s = 1; s <= seats; ++s) {
        if (s == winner) {
            t.winScore += game.Total(s);
        } else {
            // Counted per seat, not per game: a three-seat game adds two, and the Expert's mean is
            // divided by this count.
            t.expertScore += game.Total(s);
            ++t.expertSeats;
        }
    }
}

Tally Run(int seats, long games, std::uint64_t seed, int threads)
{
    std::atomic<long> next{0};
    std::mutex mutex;
    Tally all;
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) {
        pool.emplace_back([&] {
            const Computer::ExpertWinPolicy toWin(Solve::Solver::instance());
            const Computer::ExpertPolicy expert(Solve::Solver::instance());
            Tally t;
            // Threads draw game numbers from the shared counter until it reaches the total. Seed
            // and to-win seat depend on the number alone, not on the thread: with three seats,
            // game 4 goes to seat 4 % 3 + 1 = 2.
            for (long g; (g = next.fetch_add(1)) < games;)
                PlayGame(seats, int(g % seats) + 1, seed + std::uint64_t(g), toWin, expert, t);
            std::lock_guard lock(mutex);
            all.Add(t);
        });
    }
    // The workers hold references to this function's locals, so all must be joined before it
    // returns.
    for (auto &th : pool)
        th.join();
    return all;
}

void Report(const char *title, int seats, const Tally &t, double seconds, int threads)
{
    const double n = double(t.games);
    const double p = t.share / n;
    // Rounding can push the difference slightly below zero when the shares hardly vary; the square
    // root below must not see that.
    const double variance = std::max(0.0, t.shareSquare / n - p * p);
    // 2.5758 is the two-sided 99% point of the normal distribution. With p = 0.5, no ties and
    // 100,000 games, the variance is 0.25 and the half width about 0.0041, or 0.41 percentage
    // points.
    const double half = 2.5758 * std::sqrt(variance / n);
    const double baseline = 1.0 / seats;
    std::printf("%s: %ld games in %.0f s on %d threads\n", title, t.games, seconds, threads);
    std::printf("  to-win seat's share of first place %.3f%%, 99%% interval %.3f%% to %.3f%% (baseline %.3f%%): %s\n",
                100 * p, 100 * (p - half), 100 * (p + half), 100 * baseline,
                p - half > baseline ? "above" : "NOT above");
    std::printf("  mean score: to win %.2f, Expert %.2f\n", t.winScore / n, t.expertScore / double(t.expertSeats));
    std::vector<double> slow = t.slowest;
    std::sort(slow.begin(), slow.end());
    // Counts times strictly greater than the limit; the binary search relies on the sort above.
    const auto above = [&](double ms) {
        return long(slow.end() - std::upper_bound(slow.begin(), slow.end(), ms));
    };
    std::printf("  to-win decision CPU: mean %.3f ms, worst %.1f ms (%ld decisions; over 50 ms: %ld, over 200 ms: %ld)\n",
                t.decisionMs / double(t.decisions), t.worstMs, t.decisions, above(50.0), above(200.0));
}

void MeasureChances()
{
    Solve::Solver &solver = Solve::Solver::instance();
    Win::Estimator estimator(solver);
    // A fixed seed, so the same dice are thrown on every run whatever the command line says.
    std::mt19937_64 rng(7);
    for (int seats : {1, 2, 3}) {
        QStringList entries;
        for (int s = 1; s <= seats; ++s)
            entries << QStringLiteral("< Computer >");
        Game game(entries);
        game.Roll(Faces(rng));
        Win::Chances c;
        double before = ThreadCpuMs();
        estimator.Compute(game, 250, &c);
        const double cold = ThreadCpuMs() - before;
        // The next roll of the same seat: the others' completions are kept.
        game.SetKept(0, false);
        game.Roll(Faces(rng));
        before = ThreadCpuMs();
        estimator.Compute(game, 250, &c);
        const double warm = ThreadCpuMs() - before;
        std::printf("chances at a game's first roll, %d seat%s: %.0f ms CPU (next roll %.0f ms), %d completions a seat\n",
                    seats, seats > 1 ? "s" : "", cold, warm, c.samples);
    }
    // The last seat with three boxes open, the other finished: exact.
    Game game(QStringList{QStringLiteral("A"), QStringLiteral("B")});
    // Boxes 1 to 6 get 3 + 6 + 9 + 12 + 15 + 18 = 63, which earns the 35 bonus entered by hand
    // below. With 22 in box 13 and zeros between, this seat ends on 120.
    for (int k = 1; k <= 13; ++k)
        game.SetScore(1, k, qint16(k <= 6 ? 3 * k : k == 13 ? 22 : 0));
    for (int k = 1; k <= 10; ++k)
        game.SetScore(2, k, qint16(k <= 6 ? 3 * k : 20));
    game.SetScore(1, Scoring::BonusSlot, 35);
    game.SetScore(2, Scoring::BonusSlot, 35);
    game.SetCurrentSeat(2);
    // A new estimator, so that nothing kept from the games above shortens this timing.
    Win::Estimator fresh(solver);
    Win::Chances c;
    const double before = ThreadCpuMs();
    fresh.Compute(game, 0, &c);
    std::printf("chances, the last seat with three boxes open (exact%s): %.1f ms CPU\n", c.exact ? "" : "?!",
                ThreadCpuMs() - before);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const long games = argc > 1 ? std::atol(argv[1]) : 100000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20270102;
    // hardware_concurrency may return 0 when the number is unknown; at least one worker is then
    // used.
    const int threads = argc > 3 ? std::atoi(argv[3]) : int(std::max(1u, std::thread::hardware_concurrency()));
    double start = WallS();
    Solve::Solver &solver = Solve::Solver::instance();
    // Both waits come before any measurement, so solving is timed on its own and does not slow the
    // decisions.
    solver.waitUntilReady();
    solver.waitForSecondMoment();
    std::printf("solved with second moments in %.1f s\n", WallS() - start);
    MeasureChances();
    // A count of 0, which atol also gives for text that is no number, stops after the solving time
    // and the chances.
    if (games <= 0)
        return 0;
    start = WallS();
    const Tally two = Run(2, games, seed, threads);
    Report("two seats, to win against the Expert", 2, two, WallS() - start, threads);
    std::fflush(stdout);
    start = WallS();
    // Game g uses seed + g, so the large offset keeps this run's seeds apart from the two-seat
    // run's for any count up to 1,000,000,007.
    const Tally three = Run(3, games, seed + 1000000007ull, threads);
    Report("three seats, to win against two Experts", 3, three, WallS() - start, threads);
    return 0;
}
