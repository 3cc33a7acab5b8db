#pragma once
// What five dice are worth in each of the thirteen categories, for the
// game's sheets: the rule table (RuleSet::game()) read through the sheet's row.

#include <QString>
#include <QtGlobal>
#include <array>

namespace Scoring {

using Dice = std::array<qint16, 5>;
// Index 1..6: how many dice show that face; index 0 unused.
using FaceCounts = std::array<qint16, 7>;
// Index 1..14: one player's row of the score sheet; index 0 unused.
using SheetRow = std::array<qint16, 15>;

enum Category : qint16 {
    Ones = 1, Twos, Threes, Fours, Fives, Sixes,
    ThreeOfAKind, FourOfAKind, FullHouse, SmallStraight, LargeStraight, Tarno, Chance,
    BonusSlot
};

// The name of category k (1..13) as players say it: "Full House"; empty otherwise.
QString CategoryName(int k);
// The scoreboard's tooltip for category k (1..13); empty otherwise.
QString CategoryTip(int k);

void CountFaces(const Dice &dice, FaceCounts &count);
qint16 UpperScore(const FaceCounts &count, qint16 face);
bool HasExactly(const FaceCounts &count, qint16 n);
bool IsLargeStraight(const FaceCounts &count);
bool IsSmallStraight(const FaceCounts &count);
qint16 SumOfDice(const Dice &dice);

// Score and bonus of category k (1..13) for the player whose row is given.
void ScoreCategory(const Dice &dice, const SheetRow &row, qint16 k, qint16 &score, qint16 &bonus);

} // namespace Scoring
