#pragma once
// Scoring rules as a table, so that the solver of best play can be run on
// other rule sets than the game's own (the others serve to check it against
// figures computed elsewhere).

#include <array>
#include <cstdint>
#include <string>

namespace Solve {

// What a category asks of the dice before it scores.
enum class Pattern : std::uint8_t {
    Always,        // Ones to Sixes and Chance
    ThreeOfAKind,  // some face shows exactly 3, 4 or 5 times
    FourOfAKind,   // some face shows exactly 4 or 5 times
    FullHouse,     // one face exactly 3 times and another exactly 2 times
    SmallStraight, // four faces in a row, each at least once
    LargeStraight, // five faces in a row, each exactly once
    FiveOfAKind,   // one face five times
};

// What the category scores when its pattern is met.
enum class Points : std::uint8_t {
    FaceTotal, // the dice showing the category's face, added up
    DiceTotal, // all five dice added up
    Fixed,     // a fixed number of points
};

struct CategoryRule
{
    const char *name;
    bool left;           // in the Left section (counts toward the Left bonus)
    std::uint8_t face;   // Left section: the face counted
    Pattern pattern;
    Points points;
    std::uint8_t fixed;  // Points::Fixed: the points
    bool fullUnderJoker; // a joker meets the pattern (it scores as if the pattern held)
};

// What a further five of a kind earns once the five-of-a-kind box is filled.
struct JokerTerms
{
    bool enabled = true;
    int bonus = 100;              // given only while the box holds its points (not 0)
    bool bonusOnlyWhereItScores = true; // the category chosen must score 1 or more
    // Placement: the Left box of its face if open, else any open Right box,
    // else an open Left box (scoring 0). Holds once the box is filled, with
    // its points or with 0; the scoring of fullUnderJoker categories likewise.
    bool forcedPlacement = false;
    // With its own Left box filled: true, the Right section first and a
    // Left box only when the Right is full; false, any open box.
    bool rightBeforeLeft = true;
};

constexpr int kCategories = 13;

struct RuleSet
{
    std::string name;
    std::array<CategoryRule, kCategories> categories; // index 0 = category 1
    int fiveOfAKindBox = 12;  // category number (1..13) whose 50 starts the joker
    int leftBonus = 35;
    int leftTarget = 63;
    JokerTerms joker;
    // Categories in play (bit k-1 for category k); the others count as filled
    // from the start and score nothing. The checks play one-category games.
    std::uint16_t inPlay = 0x1FFF;

    // The game's own rules.
    static RuleSet Tarno();
    // The widely analysed variant used only to check the solver: Large
    // Straight 40 and the forced joker (see JokerTerms::forcedPlacement).
    static RuleSet Standard();
    // Standard() with a joker free to go anywhere once its own Left box is filled.
    static RuleSet StandardAnyBoxAfterOwnLeft();
    // Standard() without the joker and its 100.
    static RuleSet StandardWithoutJoker();
    // The same rules with only the given categories in play.
    RuleSet only(std::uint16_t categoriesInPlay) const;

    // Score of category k (1..13) for face counts count[1..6] if the rolled
    // dice are not a joker (the box/bonus terms aside).
    int baseScore(int k, const std::array<int, 7> &count) const;
};

// A position's facts that the scoring of one category needs.
struct SheetFacts
{
    std::uint16_t filled = 0; // bit k-1: category k filled
    int leftSum = 0;          // filled Left boxes added up (any size; only >= target matters)
    bool leftBonusGiven = false;
    bool boxHoldsPoints = false; // the five-of-a-kind box holds its points (not 0)
};

struct CategoryOutcome
{
    bool allowed = false; // the category may be chosen with these dice
    int score = 0;        // goes into the category's box
    int bonus = 0;        // Left bonus and joker bonus
};

// The full scoring of category k: pattern, joker terms, placement, Left bonus.
CategoryOutcome Outcome(const RuleSet &rules, int k, const std::array<int, 7> &count, const SheetFacts &facts);

} // namespace Solve
