#pragma once
// Dice and sheets for the checks of the scoring rules: every roll, sheets of
// games in progress, and every sheet state that can change a category's
// outcome. With them, the rules stated once more in other terms than the
// game's rule table, so that the table has something to be checked against.

#include "game/RuleSet.h"
#include "game/Scoring.h"

#include <array>
#include <random>
#include <vector>

namespace RuleSheets {

// Roll number code (0..7775, five base-6 digits) of all 6^5 ordered rolls.
Scoring::Dice DiceOf(int code);
std::array<int, 7> CountsOf(const Scoring::Dice &dice);
// Five dice showing the given face counts, in face order.
Scoring::Dice DiceOfCounts(const std::array<int, 7> &counts);

// A row with every category open and nothing in the bonus slot.
Scoring::SheetRow OpenRow();
// The rule table's facts of a row, read as the sheet shows them: the bonus
// slot says whether the Left bonus was given.
Solve::SheetFacts FactsOf(const Scoring::SheetRow &row);

// A sheet of a game in progress: each category filled with a chance of one
// half with a value it can hold, the bonus slot consistent with it.
Scoring::SheetRow RandomRow(std::mt19937 &rng);
// Sheets that put the joker and the Left bonus to the test (among them
// sheets whose Left bonus is reached, with Left boxes still open), then
// random ones: 66 in all.
std::vector<Scoring::SheetRow> SampleRows();
// Every sheet state that can change a category's outcome for some roll:
// the Tarno box open, 0 or 50; each set of filled Left boxes with each sum
// they can add up to from 33 on (from where one box can reach 63) to 63, the
// smallest sum below that and the smallest and largest beyond 63; the Right
// section open, full but for Chance, and full. The bonus slot as a game
// leaves it. About ten thousand sheets.
std::vector<Scoring::SheetRow> SheetsThatMatter();

// The game's rules stated from the faces shown (how many dice show each
// face, the set of faces) and the sheet, without the rule table.
struct Stated
{
    int score = 0;
    int bonus = 0;
};
int StatedScore(const Scoring::Dice &dice, int k);
Stated StatedOutcome(const Scoring::Dice &dice, const Scoring::SheetRow &row, int k);
// The same with the roll's score in category k already stated.
Stated StatedOutcome(bool fiveAlike, int score, const Scoring::SheetRow &row, int k);

} // namespace RuleSheets
