#pragma once
// The Expert that plays to win: at a table of two or more it takes, among
// the few options of highest expected score, the one with the highest chance
// of finishing first, the other seats taken to play as the Expert does and
// itself to play on as the Expert after this decision. Alone at the table,
// or shown only its own row, it is the Expert.
//
// The chance of an option comes from the distribution of the seat's final
// total after it and of every other seat's (their totals are independent:
// the others play their own sheets): exact for a sheet with at most
// ExactOpenBoxes boxes open (every roll and decision to come, weighed by its
// chance), otherwise a normal distribution of the mean and the variance the
// solver's tables give for the rest of the game. Each decision takes well
// a millisecond or two on average and well under 200 ms at worst, the
// first time a seat's last five turns are worked out. It needs the solver solved and
// its second moments (Ready()); decideAtTable otherwise waits for them.

#include "game/Policy.h"

namespace Solve {
class Solver;
}

namespace Computer {

class ExpertWinPolicy : public Policy
{
public:
    ExpertWinPolicy(); // the game's shared solver
    explicit ExpertWinPolicy(Solve::Solver &solver);
    ~ExpertWinPolicy() override;

    // Alone: the Expert's decision.
    Decision decide(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const override;
    Decision decideAtTable(const Game &game) const override;

    // Options by expected score considered at each decision.
    static constexpr int Candidates = 5;
    // Its own sheet with at most this many boxes open is worked out exactly;
    // the others' with one box fewer (at a table of four or more, three).
    static constexpr int ExactOpenBoxes = 5;

    // Whether the shared solver and, for a table of two or more, its second
    // moments are ready; starts whatever is missing on its worker thread
    // and never blocks.
    static bool Ready(bool atTable = true);

private:
    Solve::Solver *m_solver;
};

} // namespace Computer
