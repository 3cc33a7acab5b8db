#pragma once
// Exact best play for one player alone: the expected final score of every
// position at the start of a turn, and from it the worth of every keep and
// every category in the middle of a turn.
//
// A start-of-turn state is which categories are filled, the Left section's
// sum capped at its target (63) and whether the five-of-a-kind box holds its
// 50. The table holds, for each, the expected points still to come (scores,
// Left bonus, joker bonuses) under best play, as a float: 2^13 * 64 * 2
// entries, 4 MB. Levels (number of filled categories) are solved from the
// full sheet down; the states of one level are independent, so a level is
// shared among threads.

#include "game/RuleSet.h"
#include "game/Scoring.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Solve {

// The 462 distinct multisets of zero to five dice, ordered by size, so the
// 252 distinct rolls of five dice are the last 252 (ids 210..461).
struct DiceSets
{
    static constexpr int kCount = 462;
    static constexpr int kRolls = 252;
    static constexpr int kFirstRoll = 210;

    std::array<std::array<int, 7>, kCount> counts{}; // counts[id][1..6]
    std::array<int, kCount> size{};
    std::array<std::array<std::int16_t, 6>, kCount> child{};  // one more die of face f+1; -1 at size 5
    std::array<std::array<std::int16_t, 6>, kCount> parent{}; // one die of face f+1 fewer; kCount if none
    std::array<double, kRolls> rollChance{};                  // chance of each roll of five fresh dice
    std::vector<std::int16_t> idOfCode;                       // base-6 code of the counts -> id

    static int code(const std::array<int, 7> &counts);
    int idOf(const std::array<int, 7> &counts) const { return idOfCode[std::size_t(code(counts))]; }
    int idOf(const Scoring::Dice &dice, unsigned mask = 0x1F) const;
};
const DiceSets &Sets();

struct State
{
    std::uint16_t filled = 0; // bit k-1: category k filled
    int left = 0;             // Left section's sum, capped at 63
    bool boxHoldsPoints = false;
};

struct KeepOption
{
    unsigned mask = 0;        // dice positions kept (one choice among equal faces); 0x1F = accept
    std::array<int, 7> kept{}; // the kept faces' counts
    double expectedFinal = 0; // current total + expected points still to come
};

struct CategoryOption
{
    int category = 0;         // 1..13
    int score = 0;            // what goes into the box now
    int bonus = 0;            // Left bonus and joker bonus now
    double expectedFinal = 0; // current total + score + bonus + expected points after it
};

struct Advice
{
    int total = 0;                        // the sheet's total before this decision
    std::vector<KeepOption> keeps;        // between rolls: each distinct keep, best first
    std::vector<CategoryOption> categories; // when choosing: each open category, best first
};

class Solver;

// Signals of the game's shared solver (Solver::instance()); emitted on the
// worker thread, so receivers in the GUI thread get them queued.
class SolverSignals : public QObject
{
    Q_OBJECT
signals:
    void progressChanged(int percent);
    void ready();
};

class Solver
{
public:
    explicit Solver(RuleSet rules = RuleSet::Tarno());
    ~Solver();
    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    // The game's own solver (Tarno's rules). Solved on a worker thread by
    // solveAsync(); never blocks the caller.
    static Solver &instance();
    // Whether instance() has been built: its tables cost start-up time and
    // memory, so the game builds it only once something needs it.
    static bool instanceBuilt();
    void solveAsync();
    bool ready() const { return m_ready.load(std::memory_order_acquire); }
    int progressPercent() const { return m_progress.load(std::memory_order_relaxed); }
    SolverSignals *notifier() { return &m_signals; }
    // Starts the solve if needed and waits for it (tools, tests, simulations;
    // never the GUI thread).
    void waitUntilReady();

    // Keeps the table in that file between runs (SolverCache): solveAsync
    // reads it from there when the file holds this solver's table whole, and
    // otherwise solves and writes it. Before solveAsync; empty: no file.
    void setCacheFile(const QString &file) { m_cacheFile = file; }
    // The file instance() keeps its table in, asked for when it first
    // solves (the program names the platform's cache location; tests none).
    static void setInstanceCacheFile(std::function<QString()> file);
    enum class Origin { None, Solved, Cache };
    // Where the table came from (None until ready).
    Origin origin() const { return m_origin.load(std::memory_order_acquire); }
    // Recomputes that many reachable states (chosen by a fixed sequence, the
    // last turns' first) from the table's own later states; true when each
    // matches what the table holds. A table read from a file must pass.
    bool checkTable(int samples);

    // Solves every reachable state on this thread and threads - 1 helpers
    // (0: one per core). progress(percent) is called from the solving threads.
    void solve(int threads = 0, const std::function<void(int)> &progress = {});

    const RuleSet &rules() const { return m_rules; }
    std::size_t tableBytes() const { return m_table.size() * sizeof(float); }
    // The rules as this solver plays them (every category's outcome for every
    // roll in a spread of sheets, the start and the table's size) and the
    // solver's own version: a kept table solved under anything else,
    // whatever the rules were called, has another fingerprint.
    std::uint64_t fingerprint() const;
    // The same for the table of second moments kept beside it.
    std::uint64_t secondMomentFingerprint() const;

    // Expected points still to come from the start of a turn in state s.
    double future(const State &s) const { return m_table[index(s)]; }
    // The state the game starts in (categories out of play count as filled).
    State startState() const;
    // Expected final score of a whole game under best play.
    double startValue() const { return future(startState()); }

    static State StateOf(const Scoring::SheetRow &row);
    static int TotalOf(const Scoring::SheetRow &row);
    // Expected final score of a sheet at the start of its next turn.
    double expectedFinal(const Scoring::SheetRow &row) const;

    // Every option of a decision. rollsDone 1 or 2: the keeps (keeping all
    // five means accepting); 3 (or after accepting): the categories. Only
    // once solved (ready(), or after solve()); a sheet is read as a game
    // leaves it: the Left bonus is taken as given once the Left sum is 63.
    Advice advise(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const;

    // Scoring of category k with the roll (id within DiceSets) in state s:
    // the rule table's Outcome for the state's facts (allowed false: filled,
    // out of play, or refused by the joker's placement).
    CategoryOutcome outcome(int k, int rollId, const State &s) const;
    // The state after entering `score` in category k (open in s).
    State after(const State &s, int k, int score) const;
    // The rule table's facts of a state (the Left bonus given once the
    // capped sum reaches the target).
    SheetFacts FactsOf(const State &s) const;

    // Best value of each final roll (third roll or accepted: its best
    // category's score and bonus plus the points still to come after it)
    // and, if asked, each roll's best category. The solve's fast path; once
    // solved it must agree with outcome() and future() for every state.
    void finalRolls(const State &s, double *value, int *bestCategory) const;

    // Second moment of the points still to come under best play (by expected
    // value), for the standard deviation of the final score. Solved on demand.
    void solveSecondMoment(int threads = 0);
    double futureSquare(const State &s) const { return m_square[index(s)]; }
    // The same on a worker thread of its own, after the table (solveAsync
    // first if need be): read from the file beside the table's when that
    // holds them whole and they pass their check, else solved and written
    // there. Never blocks the caller.
    void solveSecondMomentAsync();
    bool secondMomentReady() const { return m_squareReady.load(std::memory_order_acquire); }
    // Where they came from (None until ready).
    Origin secondMomentOrigin() const { return m_squareOrigin.load(std::memory_order_acquire); }
    void waitForSecondMoment(); // tools, tests, simulations
    // Recomputes that many reachable states' second moments from their
    // successors; true when each matches the table.
    bool checkSecondMoment(int samples);
    // The file that keeps the second moments, for a table kept in file.
    static QString SecondMomentFile(const QString &file) { return file + QStringLiteral(".squares"); }

private:
    static std::size_t index(const State &s)
    {
        return (std::size_t(s.filled) << 7) | (std::size_t(s.left) << 1) | (s.boxHoldsPoints ? 1u : 0u);
    }
    static constexpr int kLanes = 8;
    struct Work;
    void solveBatch(const State *states, int n, Work &w);
    double solveSquare(const State &s, Work &w) const;
    template<class F>
    void forEachLevel(int threads, const std::function<void(int)> &progress, F &&perState);
    bool readCache();
    void writeCache();
    std::vector<State> SampleStates(int samples) const;

    RuleSet m_rules;
    std::uint16_t m_outOfPlay = 0;
    std::array<std::array<RollPoints, DiceSets::kRolls>, kCategories> m_points{}; // from the rule table
    alignas(16) std::array<std::array<double, DiceSets::kRolls>, kCategories> m_baseValue{};
    std::array<std::array<std::uint8_t, 6>, kCategories> m_leftScore{}; // Left box: its score by the face's count
    std::array<std::array<std::uint8_t, DiceSets::kRolls>, 7> m_faceCount{}; // face -> its count in each roll
    int m_fiveRoll[7]{};                                                       // face -> the roll of five of it
    std::array<std::uint64_t, 64> m_reachLeft{}; // Left boxes filled (bits) -> reachable sums
    std::vector<float> m_table;
    std::vector<float> m_square;

    QString m_cacheFile;
    std::uint64_t m_fingerprint = 0;
    std::atomic<Origin> m_origin{Origin::None};

    std::atomic<bool> m_squareReady{false};
    std::atomic<Origin> m_squareOrigin{Origin::None};
    std::thread m_squareWorker;
    std::condition_variable m_squareCondition;

    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_progress{0};
    std::mutex m_startMutex;
    std::thread m_worker;
    std::mutex m_doneMutex;
    std::condition_variable m_doneCondition;
    SolverSignals m_signals;
};

} // namespace Solve
