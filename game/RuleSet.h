#pragma once
// The scoring rules as one table: what each category is called, what it asks
// of the dice, what it scores, the Left bonus and the joker. The game's
// scoring (Scoring::ScoreCategory), its scoreboard's captions and tooltips,
// the coach and the solver of best play all read them from here; the other
// rule sets serve to check the solver against figures computed elsewhere.
//
// A new rule variant is a new RuleSet function here; the Left section's
// boxes always score their face's total (the solver's state is the Left sum).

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
    const char *name;    // as players say it: "Full House"
    const char *tip;     // the scoreboard's tooltip for it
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
constexpr std::uint16_t RuleBit(int k) { return std::uint16_t(1u << (k - 1)); }

// What a roll is worth in one category before the sheet is looked at.
struct RollPoints
{
    std::uint8_t score = 0;     // its pattern met: the points, else 0
    std::uint8_t fullScore = 0; // the points as if the pattern held (a joker's)
    std::uint8_t fiveFace = 0;  // the face of a five of a kind, else 0
};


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
    // The same, made once: what the game scores with.
    static const RuleSet &game();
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
    // Whether the dice meet category k's pattern (Ones to Sixes and Chance always).
    bool meets(int k, const std::array<int, 7> &count) const;
    // The roll's points in category k (1..13), for Outcome.
    RollPoints rollPoints(int k, const std::array<int, 7> &count) const;

    // The Left bonus earned by a Left box scoring `score` on a sheet whose
    // filled Left boxes add up to leftSum, the bonus not given yet.
    int leftBonusEarned(int leftSum, bool given, int score) const
    {
        return !given && leftSum + score >= leftTarget ? leftBonus : 0;
    }
    // The joker's bonus for a five of a kind entered in category k scoring
    // `score`, while the five-of-a-kind box holds its points or not.
    int jokerBonus(int k, bool fiveOfAKind, bool boxHoldsPoints, int score) const
    {
        return joker.enabled && fiveOfAKind && boxHoldsPoints && k != fiveOfAKindBox
                && (!joker.bonusOnlyWhereItScores || score >= 1)
            ? joker.bonus
            : 0;
    }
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
// The one statement of the rules: everything that scores a category calls it
// or is checked against it.
CategoryOutcome Outcome(const RuleSet &rules, int k, const std::array<int, 7> &count, const SheetFacts &facts);
// The same from the roll's points in category k (rules.rollPoints(k, count)),
// for callers that have them at hand (the solver, in its inner loop).
inline CategoryOutcome Outcome(const RuleSet &rules, int k, const RollPoints &roll, const SheetFacts &facts)
{
    CategoryOutcome out;
    if (k < 1 || k > kCategories || (facts.filled & RuleBit(k)) || !(rules.inPlay & RuleBit(k)))
        return out;
    const CategoryRule &rule = rules.categories[std::size_t(k - 1)];

    const int fiveFace = roll.fiveFace;
    const bool boxFilled = facts.filled & RuleBit(rules.fiveOfAKindBox);
    const bool jokerTerms = rules.joker.enabled && fiveFace != 0 && boxFilled && rules.joker.forcedPlacement;

    out.allowed = true;
    if (jokerTerms) {
        int ownLeft = 0;
        bool rightOpen = false;
        for (int c = 1; c <= kCategories; ++c) {
            const CategoryRule &other = rules.categories[std::size_t(c - 1)];
            const bool open = !(facts.filled & RuleBit(c)) && (rules.inPlay & RuleBit(c));
            if (other.left && other.face == fiveFace && open)
                ownLeft = c;
            if (!other.left && open)
                rightOpen = true;
        }
        if (ownLeft != 0)
            out.allowed = k == ownLeft;
        else if (rightOpen && rules.joker.rightBeforeLeft)
            out.allowed = !rule.left;
        else if (!rightOpen)
            out.allowed = rule.left;
    }

    out.score = jokerTerms && rule.fullUnderJoker ? roll.fullScore : roll.score;
    out.bonus = rules.jokerBonus(k, fiveFace != 0, facts.boxHoldsPoints, out.score);
    if (rule.left)
        out.bonus += rules.leftBonusEarned(facts.leftSum, facts.leftBonusGiven, out.score);
    return out;
}


} // namespace Solve
