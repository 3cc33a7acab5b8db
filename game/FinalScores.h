#pragma once
// The final totals of one sheet played on by the Expert: the Expert's plan
// for a whole turn, completions of a game simulated with it, and the exact
// distribution of the points still to come. Shared by the chances of
// winning (WinChances) and the Expert that plays to win (WinPolicy).

#include "game/Solver.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Win::Finals {

// Whole points from 0: the chance of each.
using Points = std::vector<double>;

// The Expert's every decision of one turn from a start-of-turn state, each
// the one the solver's advice puts first for the roll's dice in face order.
struct TurnPlan
{
    std::array<std::int8_t, Solve::DiceSets::kRolls> category{}; // for each final roll
    // The dice kept (an id of DiceSets) for each roll after one and after two
    // rolls; the roll's own id (all five) accepts it.
    std::array<std::int16_t, Solve::DiceSets::kRolls> keep1{};
    std::array<std::int16_t, Solve::DiceSets::kRolls> keep2{};
};

// A turn in progress: the state at its start, and the dice after rollsDone
// rolls (0: not rolled yet; 3: a category to choose).
struct Position
{
    Solve::State state;
    int rollsDone = 0;
    int roll = 0; // 0..251, the dice as a roll of DiceSets (from kFirstRoll)
};

// The turn-start states: a packed key.
inline std::uint32_t Key(const Solve::State &s)
{
    return (std::uint32_t(s.filled) << 7) | (std::uint32_t(s.left) << 1) | (s.boxHoldsPoints ? 1u : 0u);
}
int OpenBoxes(const Solve::State &s);
bool Full(const Solve::State &s);

class Plans
{
public:
    explicit Plans(const Solve::Solver &solver) : m_solver(solver) {}
    const TurnPlan &Of(const Solve::State &s);
    const Solve::Solver &solver() const { return m_solver; }
    // Plans kept at most; the oldest go first past that.
    static constexpr std::size_t Kept = 4096;

private:
    const Solve::Solver &m_solver;
    std::unordered_map<std::uint32_t, TurnPlan> m_plans;
};
TurnPlan MakePlan(const Solve::Solver &solver, const Solve::State &s);

// One completion of the game from the position, its dice from the stream
// seeded with seed: the points still to come.
int Complete(Plans &plans, const Position &from, std::uint64_t seed);

// The exact distribution of the points still to come, under the same plans.
class Exact
{
public:
    explicit Exact(Plans &plans) : m_plans(plans) {}
    // From the start of a turn.
    const Points &FromTurnStart(const Solve::State &s);
    // From a position in the middle of a turn.
    Points From(const Position &p);
    // The options of a decision in the middle of a turn: rollsDone 1 or 2,
    // keeping the dice of id (a part of the roll; the roll itself accepts
    // it); rollsDone 3, entering category k.
    Points AfterKeep(const Position &p, int id);
    Points AfterCategory(const Position &p, int k);
    // AfterKeep for each of ids, the turn worked out once.
    std::vector<Points> AfterKeeps(const Position &p, const std::vector<int> &ids);
    // Forgets what it worked out once that is past Kept states (between two
    // uses of what it returned).
    void Trim();
    static constexpr std::size_t Kept = 1024;

private:
    struct Turn; // the distributions of one turn, keep by keep
    void Work(const Solve::State &s, int upTo, Turn &t);
    Plans &m_plans;
    std::unordered_map<std::uint32_t, Points> m_memo;
};

// Mean and second moment of the points still to come, option by option,
// under the same plans: the solver's table of second moments must be solved.
struct Moments
{
    double mean = 0;
    double square = 0;
};
// Every keep of the position (rollsDone 1 or 2), indexed by the id kept.
void KeepMoments(Plans &plans, const Position &p, std::array<Moments, Solve::DiceSets::kCount> &out);
Moments MomentsAfterCategory(const Solve::Solver &solver, const Position &p, int k);
Moments MomentsFromTurnStart(const Solve::Solver &solver, const Solve::State &s);

// The distinct parts of a roll's dice (ids of DiceSets), in the order the
// solver's advice lists them for the dice in face order.
const std::vector<std::int16_t> &PartsOf(int roll);

} // namespace Win::Finals
