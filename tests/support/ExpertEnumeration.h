#pragma once
// The final total of a sheet played to its end as the Expert decides, found
// by going through every roll the dice can show: each position is a game of
// one seat that the Expert's policy decides on and the game scores, each
// roll weighed by its chance. Slow (seconds for three boxes open), and
// independent of the game's own working-out of the same figures.

#include "game/Game.h"
#include "game/Scoring.h"

#include <map>
#include <memory>

namespace Solve {
class Solver;
}
namespace Computer {
struct Decision;
}

namespace TestSupport {

// Total -> its chance.
using Finals = std::map<int, double>;

// A game of one seat holding row, its dice after rollsDone rolls (0..3; the
// third may be an accepted roll) showing dice in the order given.
Game PositionGame(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone);

// The sheet's final total from that position (dice ignored before the first
// roll), the Expert deciding every keep and category from it.
Finals EnumerateFinals(const Solve::Solver &solver, const Scoring::SheetRow &row, const Scoring::Dice &dice,
                       int rollsDone);

// The same after one given decision at that position (rollsDone 1 or 2: a
// keep, all five accepting; 3: a category), the Expert deciding after it.
Finals EnumerateAfter(const Solve::Solver &solver, const Scoring::SheetRow &row, const Scoring::Dice &dice,
                      int rollsDone, const Computer::Decision &decision);

// Both of the above with one memory of the positions gone through, for
// several questions about one sheet.
class ExpertEnumerator
{
public:
    explicit ExpertEnumerator(const Solve::Solver &solver);
    ~ExpertEnumerator();
    Finals Final(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone);
    Finals After(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone, const Computer::Decision &d);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// A sheet with every box filled as a good game fills it (Left 3 of each
// face, bonus earned; 20, 18, 25, 30, 40, 50, 22 on the right), then the
// listed boxes opened, and the bonus slot set as a game would leave it.
Scoring::SheetRow SheetWithOpen(std::initializer_list<int> open);
// The total of a sheet's filled slots.
int SheetTotal(const Scoring::SheetRow &row);

} // namespace TestSupport
