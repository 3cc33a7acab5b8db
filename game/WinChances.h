#pragma once
// Who is going to win: each seat's chance of finishing first when every seat
// plays on as the Expert does from the game as it stands (a tie for first
// shares it: two seats half each). With one seat, its chance of reaching a
// given total (the lowest score on the high-score list).
//
// The Expert plays each sheet for its own best expected score, whatever the
// others hold, so the seats' final totals are independent: each seat's total
// is worked out on its own as a distribution, and the chances come from
// those. A seat with at most six boxes open gets its distribution exactly
// (every roll and every decision of the rest of its game, weighed by its
// chance); any other seat's comes from simulated completions of its game,
// enough of them for every chance to be within one percentage point at 95%
// confidence. The completions of a seat use a fixed stream of dice for each
// sample (common random numbers): two positions are compared on the same
// dice, so a change between two updates is the game's, not noise.
//
// Estimator does the work on the caller's thread (tools, tests, the
// computer); WinChances runs it on a worker thread of its own for a window.

#include "game/Game.h"
#include "game/Scoring.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Solve {
class Solver;
struct State;
} // namespace Solve

namespace Win {

// Probability of each whole number of points, from 0.
using Distribution = std::vector<double>;

struct Chances
{
    // One per seat, seat 1 first, each 0..1; with two or more seats they
    // add up to 1. With one seat: its chance of reaching the target.
    QVector<double> chance;
    // Every seat's total worked out exactly (no simulation).
    bool exact = false;
    // Simulated completions per simulated seat (0 when exact).
    int samples = 0;
};

// The chance of each seat to finish first, a tie for first shared equally,
// from independent distributions of the seats' final totals.
QVector<double> FirstPlaceChances(const std::vector<Distribution> &finals);
// What a seat's total of x points is worth against the others' totals, for
// each x: its share of first place (1 when above them all). Past the end
// of the answer every x is worth 1.
std::vector<double> ShareAgainst(const std::vector<Distribution> &others);
// The chance that a total drawn from final reaches target.
double ChanceOfReaching(const Distribution &final, int target);
// Whole percentages of chances, adding up to their sum rounded (100 for
// chances of first place): each rounded down, the points left over going
// to the largest remainders.
QVector<int> Percentages(const QVector<double> &chances);

class Estimator
{
public:
    // Completions simulated for each seat: enough for 1 point in 100 at
    // 95% confidence whatever the position (1.96^2 / 4 / 0.01^2 = 9604).
    static constexpr int Samples = 9604;
    // A seat with at most this many boxes open is worked out exactly (some
    // 30 ms for six, against some 600 ms for the simulated completions).
    static constexpr int ExactOpenBoxes = 6;

    // The solver must be solved (ready()) before the first Compute.
    explicit Estimator(const Solve::Solver &solver);
    ~Estimator();
    Estimator(const Estimator &) = delete;
    Estimator &operator=(const Estimator &) = delete;

    // Every seat's chance in this game; target: with one seat, the total to
    // reach (0 or below: any total does). Returns false, leaving *out as it
    // was, when *stop became true meanwhile.
    bool Compute(const Game &game, int target, Chances *out, const std::atomic<bool> *stop = nullptr);

    // A seat's final total, from the game as it stands (the current seat from
    // its dice in play): exactly, or from samples simulated completions. The
    // same seat and position give the same figures every time.
    Distribution ExactFinal(const Game &game, int seat);
    Distribution SimulatedFinal(const Game &game, int seat, int samples, const std::atomic<bool> *stop = nullptr);
    // Whether ExactFinal is used for this seat by Compute.
    static bool WorkedOutExactly(const Game &game, int seat);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The chances for a window: Request() hands a copy of the game to a worker
// thread of its own (made at the first request; it sleeps between requests)
// and chancesReady follows, queued to this object's thread. A new request
// cancels the computation in progress: only the chances of the latest
// request are ever delivered, each with the generation Request returned.
class WinChances : public QObject
{
    Q_OBJECT
public:
    explicit WinChances(QObject *parent = nullptr); // the game's shared solver
    // Tests: another solver (solved before the first request).
    explicit WinChances(const Solve::Solver &solver, QObject *parent = nullptr);
    ~WinChances() override;

    // Starts on this state (target as for Estimator::Compute) and returns its
    // generation, one more than the last.
    quint64 request(const Game &game, int target = 0);
    // Drops the computation in progress, if any: nothing is delivered until
    // the next request.
    void cancel();
    quint64 generation() const { return m_generation.load(); }
    // A request is being worked on (its chances not delivered yet).
    bool busy() const { return m_busy; }
    // Computations the worker dropped because a newer request or a cancel
    // came before they finished (or before they began).
    int dropped() const { return m_dropped.load(); }
    // Computations the worker finished and posted to this object's thread
    // (delivered there only if no request or cancel came since).
    int posted() const { return m_posted.load(); }

signals:
    // Emitted in this object's thread, for the latest request only.
    void chancesReady(quint64 generation, const QVector<double> &chances, bool exact);

private:
    void Run();
    void Deliver(quint64 generation, const Chances &chances);

    const Solve::Solver *m_solver;
    std::atomic<quint64> m_generation{0};
    std::atomic<int> m_dropped{0};
    std::atomic<int> m_posted{0};
    bool m_busy = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_pending = false;
    Game m_game;
    int m_target = 0;
    quint64 m_pendingGeneration = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};

} // namespace Win
