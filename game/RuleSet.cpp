/*
 * Holds the scoring rules as data and works out what a roll is worth under them. A category pairs
 * a pattern the dice must meet with a way to count points; Meets() and PointsOf() evaluate the two
 * separately, and baseScore() and rollPoints() combine them. Variants are made by copying a rule
 * set and changing fields: Standard() starts from Tarno(), and the other Standard forms start from
 * Standard(). Categories are numbered from 1 but stored from index 0, while counts are indexed by
 * the face itself.
 */
#include "game/RuleSet.h"

#include <QtGlobal>

namespace Solve {

namespace {

using Counts = std::array<int, 7>;

// The match is exact: five equal dice do not count as three or two of a face, so a caller wanting
// at least n has to test each count.
bool SomeFaceExactly(const Counts &count, int n)
{
    for (int f = 1; f <= 6; ++f) {
        if (count[std::size_t(f)] == n)
            return true;
    }
    return false;
}

// With exactlyOnce false a repeated face is fine: 1-2-3-4-4 passes for faces 1 to 4. Faces outside
// the range are not looked at.
bool Run(const Counts &count, int from, int to, bool exactlyOnce)
{
    for (int f = from; f <= to; ++f) {
        const int c = count[std::size_t(f)];
        if (exactlyOnce ? c != 1 : c < 1)
            return false;
    }
    return true;
}

bool Meets(Pattern pattern, const Counts &count)
{
    switch (pattern) {
    case Pattern::Always:
        return true;
    case Pattern::ThreeOfAKind:
        return SomeFaceExactly(count, 3) || SomeFaceExactly(count, 4) || SomeFaceExactly(count, 5);
    case Pattern::FourOfAKind:
        return SomeFaceExactly(count, 4) || SomeFaceExactly(count, 5);
    case Pattern::FullHouse:
        // 3-3-3-5-5 meets this; five of a kind does not, as its one face has a count of 5.
        return SomeFaceExactly(count, 3) && SomeFaceExactly(count, 2);
    case Pattern::SmallStraight:
        return Run(count, 1, 4, false) || Run(count, 2, 5, false) || Run(count, 3, 6, false);
    case Pattern::LargeStraight:
        return Run(count, 1, 5, true) || Run(count, 2, 6, true);
    case Pattern::FiveOfAKind:
        return SomeFaceExactly(count, 5);
    }
    return false;
}

// Counts points without asking whether the pattern is met, so an ordinary score needs Meets() as
// well. For FaceTotal, three fours give 3 x 4 = 12.
int PointsOf(const CategoryRule &rule, const Counts &count)
{
    switch (rule.points) {
    case Points::FaceTotal:
        return count[rule.face] * rule.face;
    case Points::DiceTotal: {
        int sum = 0;
        for (int f = 1; f <= 6; ++f)
            sum += count[std::size_t(f)] * f;
        return sum;
    }
    case Points::Fixed:
        return rule.fixed;
    }
    return 0;
}

constexpr std::uint16_t Bit(int k) { return std::uint16_t(1u << (k - 1)); }

} // namespace

RuleSet RuleSet::Tarno()
{
    RuleSet r;
    r.name = "Tarno";
    r.categories = {{
        {QT_TRANSLATE_NOOP("Scoring", "Ones"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of ones showing."),
         true, 1, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Twos"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of twos showing."),
         true, 2, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Threes"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of threes showing."),
         true, 3, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Fours"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of fours showing."),
         true, 4, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Fives"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of fives showing."),
         true, 5, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Sixes"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of sixes showing."),
         true, 6, Pattern::Always, Points::FaceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Three of a Kind"),
         QT_TRANSLATE_NOOP("Scoring", "Three of one die type. (Score total of die showing.)"),
         false, 0, Pattern::ThreeOfAKind, Points::DiceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Four of a Kind"),
         QT_TRANSLATE_NOOP("Scoring", "Four of one die type. (Score total of die showing.)"),
         false, 0, Pattern::FourOfAKind, Points::DiceTotal, 0, false},
        {QT_TRANSLATE_NOOP("Scoring", "Full House"),
         QT_TRANSLATE_NOOP("Scoring", "Two of a kind + three of a kind. (Score 25.)"),
         false, 0, Pattern::FullHouse, Points::Fixed, 25, false},
        {QT_TRANSLATE_NOOP("Scoring", "Small Straight"),
         QT_TRANSLATE_NOOP("Scoring", "1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)"),
         false, 0, Pattern::SmallStraight, Points::Fixed, 30, false},
        {QT_TRANSLATE_NOOP("Scoring", "Large Straight"),
         QT_TRANSLATE_NOOP("Scoring", "1-2-3-4-5 or 2-3-4-5-6. (Score 35.)"),
         false, 0, Pattern::LargeStraight, Points::Fixed, 35, false},
        {QT_TRANSLATE_NOOP("Scoring", "Tarno"),
         QT_TRANSLATE_NOOP("Scoring", "Five of one die type. (Score 50.)"),
         false, 0, Pattern::FiveOfAKind, Points::Fixed, 50, false},
        {QT_TRANSLATE_NOOP("Scoring", "Chance"),
         QT_TRANSLATE_NOOP("Scoring", "Score total of die showing."),
         false, 0, Pattern::Always, Points::DiceTotal, 0, false},
    }};
    // A five of a kind after a 50 earns 100 wherever it scores, and may go anywhere.
    r.joker = JokerTerms{true, 100, true, false, true};
    return r;
}

const RuleSet &RuleSet::game()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const RuleSet rules = Tarno();
    return rules;
}

RuleSet RuleSet::Standard()
{
    RuleSet r = Tarno();
    r.name = "Standard";
    // Index 10 is category 11, the Large Straight, worth 35 in the set copied above.
    r.categories[10].fixed = 40;
    r.categories[10].tip = "1-2-3-4-5 or 2-3-4-5-6. (Score 40.)";
    // Full House, Small Straight and Large Straight: the fixed-point categories other than five of
    // a kind.
    for (int k : {9, 10, 11})
        r.categories[std::size_t(k - 1)].fullUnderJoker = true;
    r.joker = JokerTerms{true, 100, false, true, true};
    return r;
}

RuleSet RuleSet::StandardAnyBoxAfterOwnLeft()
{
    RuleSet r = Standard();
    r.name = "Standard, joker in any box after its own";
    r.joker.rightBeforeLeft = false;
    return r;
}

RuleSet RuleSet::StandardWithoutJoker()
{
    RuleSet r = Standard();
    r.name = "Standard without joker";
    r.joker.enabled = false;
    return r;
}

// Returns a changed copy; the rule set it is called on keeps its own categories in play.
RuleSet RuleSet::only(std::uint16_t categoriesInPlay) const
{
    RuleSet r = *this;
    r.inPlay = categoriesInPlay;
    return r;
}

// k has to be within 1..kCategories, as the index is taken from it directly.
int RuleSet::baseScore(int k, const std::array<int, 7> &count) const
{
    const CategoryRule &rule = categories[std::size_t(k - 1)];
    return Meets(rule.pattern, count) ? PointsOf(rule, count) : 0;
}

bool RuleSet::meets(int k, const std::array<int, 7> &count) const
{
    return k >= 1 && k <= kCategories && Meets(categories[std::size_t(k - 1)].pattern, count);
}

// Gathers what a roll gives in one category regardless of the sheet. A k out of range returns the
// default RollPoints.
RollPoints RuleSet::rollPoints(int k, const std::array<int, 7> &count) const
{
    RollPoints p;
    if (k < 1 || k > kCategories)
        return p;
    const CategoryRule &rule = categories[std::size_t(k - 1)];
    // Kept whether or not the pattern is met: five fours in Large Straight under Tarno() give
    // fullScore 35, score 0 and fiveFace 4. The highest points in the sets built here are 50,
    // which fits 8 bits.
    p.fullScore = std::uint8_t(PointsOf(rule, count));
    p.score = Meets(rule.pattern, count) ? p.fullScore : 0;
    for (int f = 1; f <= 6; ++f) {
        if (count[std::size_t(f)] == 5)
            p.fiveFace = std::uint8_t(f);
    }
    return p;
}

// Works out the part that depends on the dice alone, then leaves the sheet facts to the overload
// that takes RollPoints.
CategoryOutcome Outcome(const RuleSet &rules, int k, const std::array<int, 7> &count, const SheetFacts &facts)
{
    return Outcome(rules, k, rules.rollPoints(k, count), facts);
}

} // namespace Solve
