#pragma once
// How a computer seat plays: at each decision of its turn it is shown the
// dice, how many rolls are done and its own row of the score sheet, and
// answers with the dice to keep or the category to fill.

#include "game/Scoring.h"

#include <array>

class Game;

namespace Solve {
class Solver;
}

namespace Computer {

struct Decision
{
    enum class Kind { Keep, Choose };
    Kind kind = Kind::Keep;
    // Keep: bit i set = die i stays (goes to the keep row); 0x1F keeps all
    // five, which accepts the roll. Choose: unused.
    unsigned keepMask = 0;
    // Choose: the category, 1..13, always open on the row given.
    int category = 0;

    static Decision Keep(unsigned mask) { return {Kind::Keep, mask & 0x1Fu, 0}; }
    static Decision Choose(int k) { return {Kind::Choose, 0, k}; }
    bool accepts() const { return kind == Kind::Keep && keepMask == 0x1F; }
};

class Policy
{
public:
    virtual ~Policy() = default;
    // rollsDone 1 or 2: the dice to keep (all five = accept). 3, or after
    // the policy accepted: the category. row is the seat's sheet row
    // (slots 1..13, -1 open; slot 14 the bonus points).
    virtual Decision decide(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const = 0;
    // The same decision with the whole table in view: the current seat of
    // the game decides (RollCount() 1 or 2: the dice to keep; 3: the
    // category). A policy that plays its own row alone answers as decide()
    // does with that seat's dice and row.
    virtual Decision decideAtTable(const Game &game) const;
};

// At every decision the option of highest expected final score. Needs the
// solver solved: a seat should wait for its ready() before the first
// decision; decide() otherwise waits for the solve itself (about a second).
class ExpertPolicy : public Policy
{
public:
    ExpertPolicy(); // the game's shared solver, built at the first decision
    explicit ExpertPolicy(const Solve::Solver &solver);
    Decision decide(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const override;

private:
    const Solve::Solver *m_solver;
};

// A fair home player. Between rolls, the first rule that applies:
//  1. Accept five of a kind; a Large Straight while its box is open; a Small
//     Straight while its box is open and the Large one is filled; a Full
//     House while its box is open.
//  2. With either straight box open and four faces in a row among the dice,
//     keep one die of each of those four (the highest such run).
//  3. Keep every die of the most common face (a tie goes to a face whose
//     Left box is open, then to the higher face); with no face shown twice,
//     roll all five again.
// Choosing, the open category of highest worth (a tie goes to the lower
// category number). Worth = what the category scores now with its bonus
// (Left bonus and joker), and then: a Left box scoring n dice of face f adds
// f x (n - 3), ahead of or behind the pace of three of each face that earns
// the Left bonus; Chance counts 15 less, kept for a poor roll; a box that
// would get a zero counts as minus its place in the order of sacrifice
// (Ones 1, Tarno 2, Twos 3, Large Straight 4, Four of a Kind 5, Full House 6,
// Small Straight 7, Threes 8, Three of a Kind 9, Fours 10, Fives 11,
// Sixes 12, Chance 13).
class CasualPolicy : public Policy
{
public:
    Decision decide(const Scoring::Dice &dice, int rollsDone, const Scoring::SheetRow &row) const override;

    // The parts of the decision, for tests and for the help's wording.
    static unsigned Keep(const Scoring::Dice &dice, const Scoring::SheetRow &row);
    static int Choose(const Scoring::Dice &dice, const Scoring::SheetRow &row);
    static int Worth(const Scoring::Dice &dice, const Scoring::SheetRow &row, int category);
    static int SacrificeOrder(int category); // 1..13
};

} // namespace Computer
