/*
 * Turns dice, the rolls done and a score row into a Decision: the dice to keep, bit i for die i,
 * or after three rolls a category. ExpertPolicy takes the first entry of the solver's advice.
 * CasualPolicy applies fixed rules to the present dice and row, without weighing later rolls.
 * decideAtTable feeds either from the current seat of a Game.
 */
#include "game/Policy.h"

#include "game/Game.h"
#include "game/Solver.h"

namespace Computer {

using Scoring::Dice;
using Scoring::SheetRow;

// The shared solver is built on the first decision, not here: building it
// allocates its tables, and the game makes its computer player before its
// first frame.
ExpertPolicy::ExpertPolicy()
    : m_solver(nullptr)
{
}

// Only the address is held, so the solver must outlive the policy.
ExpertPolicy::ExpertPolicy(const Solve::Solver &solver)
    : m_solver(&solver)
{
}

Decision Policy::decideAtTable(const Game &game) const
{
    const int seat = game.CurrentSeat();
    return decide(game.Dice(), game.RollCount(), game.Row(seat));
}

Decision ExpertPolicy::decide(const Dice &dice, int rollsDone, const SheetRow &row) const
{
    Solve::Solver &shared = Solve::Solver::instance();
    const Solve::Solver *solver = m_solver ? m_solver : &shared;
    // Only the shared solver is waited for; one passed in must already be able to advise.
    if (solver == &shared)
        shared.waitUntilReady();
    const Solve::Advice advice = solver->advise(dice, rollsDone, row);
    if (rollsDone >= 3)
        return Decision::Choose(advice.categories.front().category);
    return Decision::Keep(advice.keeps.front().mask);
}

namespace {

// A filled category may hold 0, so only a negative score means open.
bool Open(const SheetRow &row, int k) { return row[std::size_t(k)] < 0; }

// The highest four faces in a row that the dice show (its lowest face), or 0.
int FourInARow(const Scoring::FaceCounts &count)
{
    // Going down from 3 makes the higher run win: 1 2 3 4 5 gives 2.
    for (int low = 3; low >= 1; --low) {
        if (count[std::size_t(low)] && count[std::size_t(low + 1)] && count[std::size_t(low + 2)]
            && count[std::size_t(low + 3)])
            return low;
    }
    return 0;
}

} // namespace

int CasualPolicy::SacrificeOrder(int category)
{
    static constexpr int order[14] = {0, 1, 3, 8, 10, 11, 12, 9, 5, 6, 7, 4, 2, 13};
    return order[category];
}

unsigned CasualPolicy::Keep(const Dice &dice, const SheetRow &row)
{
    Scoring::FaceCounts count;
    Scoring::CountFaces(dice, count);
    using namespace Scoring;

    // 1. Dice already worth taking.
    const bool accept = HasExactly(count, 5) || (IsLargeStraight(count) && Open(row, LargeStraight))
        || (IsSmallStraight(count) && Open(row, SmallStraight) && !Open(row, LargeStraight))
        || (HasExactly(count, 3) && HasExactly(count, 2) && Open(row, FullHouse));
    if (accept)
        return 0x1F;

    // 2. Four in a row toward a straight: one die of each of the four faces.
    const int low = FourInARow(count);
    if (low != 0 && (Open(row, SmallStraight) || Open(row, LargeStraight))) {
        unsigned mask = 0;
        for (int f = low; f < low + 4; ++f) {
            // The break leaves duplicates to be rolled again: 2 3 3 4 5 gives bits 0, 1, 3 and 4,
            // mask 27.
            for (int i = 0; i < 5; ++i) {
                if (dice[std::size_t(i)] == f) {
                    mask |= 1u << i;
                    break;
                }
            }
        }
        return mask;
    }

    // 3. The most common face.
    int face = 0;
    // On equal counts the higher face stays unless it is filled and the lower is open: 5 5 2 2 1
    // with Fives filled keeps the twos.
    for (int f = 6; f >= 1; --f) {
        if (face == 0 || count[std::size_t(f)] > count[std::size_t(face)]
            || (count[std::size_t(f)] == count[std::size_t(face)] && Open(row, f) && !Open(row, face)))
            face = f;
    }
    if (count[std::size_t(face)] < 2)
        return 0;
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i) {
        if (dice[std::size_t(i)] == face)
            mask |= 1u << i;
    }
    return mask;
}

int CasualPolicy::Worth(const Dice &dice, const SheetRow &row, int category)
{
    qint16 score = 0, bonus = 0;
    Scoring::ScoreCategory(dice, row, qint16(category), score, bonus);
    // Ranks differ, so two zero entries never tie; the lowest rank is given up first.
    if (score + bonus == 0)
        return -SacrificeOrder(category);
    int worth = score + bonus;
    // Two sixes without bonus are worth 12 + 6 * (2 - 3) = 6, one six -6.
    if (category <= Scoring::Sixes)
        worth += category * (score / category - 3); // ahead of or behind three of the face
    else if (category == Scoring::Chance)
        worth -= 15;
    return worth;
}

int CasualPolicy::Choose(const Dice &dice, const SheetRow &row)
{
    int best = 0;
    int bestWorth = 0;
    for (int k = 1; k <= 13; ++k) {
        if (!Open(row, k))
            continue;
        const int w = Worth(dice, row, k);
        // Worths can be negative, so the first open category is taken unconditionally; ties keep
        // the lower number, and a full row yields 0.
        if (best == 0 || w > bestWorth) {
            best = k;
            bestWorth = w;
        }
    }
    return best;
}

Decision CasualPolicy::decide(const Dice &dice, int rollsDone, const SheetRow &row) const
{
    if (rollsDone >= 3)
        return Decision::Choose(Choose(dice, row));
    return Decision::Keep(Keep(dice, row));
}

} // namespace Computer
