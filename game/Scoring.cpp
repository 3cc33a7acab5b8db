#include "game/Scoring.h"

#include "game/RuleSet.h"

#include <QCoreApplication>

namespace Scoring {

namespace {

std::array<int, 7> Counts(const FaceCounts &count)
{
    std::array<int, 7> c{};
    for (int f = 1; f <= 6; ++f)
        c[std::size_t(f)] = count[std::size_t(f)];
    return c;
}

// What the rule table needs to know of a row. The category asked about
// counts as open: a filled box is scored as if it were not (its own value
// still counts in the Left sum), as callers ask about any box.
Solve::SheetFacts FactsOf(const SheetRow &row, qint16 k)
{
    Solve::SheetFacts facts;
    for (int slot = Ones; slot <= Chance; ++slot) {
        const qint16 v = row[std::size_t(slot)];
        if (v < 0)
            continue;
        if (slot != k)
            facts.filled |= std::uint16_t(1u << (slot - 1));
        if (slot <= Sixes)
            facts.leftSum += v;
    }
    // Slot 14 holds 35 plus whole hundreds once the Left bonus is given.
    facts.leftBonusGiven = row[BonusSlot] % 100 != 0;
    facts.boxHoldsPoints = row[Tarno] >= 1;
    return facts;
}

} // namespace

void CountFaces(const Dice &dice, FaceCounts &count)
{
    count.fill(0);
    for (qint16 face : dice) {
        if (face >= 1 && face <= 6)
            ++count[std::size_t(face)];
    }
}

qint16 UpperScore(const FaceCounts &count, qint16 face)
{
    // The Left box of the face (category number = face).
    return face >= Ones && face <= Sixes ? qint16(Solve::RuleSet::game().baseScore(face, Counts(count))) : qint16(0);
}

bool HasExactly(const FaceCounts &count, qint16 n)
{
    for (int f = 1; f <= 6; ++f) {
        if (count[std::size_t(f)] == n)
            return true;
    }
    return false;
}

bool IsLargeStraight(const FaceCounts &count)
{
    return Solve::RuleSet::game().meets(LargeStraight, Counts(count));
}

bool IsSmallStraight(const FaceCounts &count)
{
    return Solve::RuleSet::game().meets(SmallStraight, Counts(count));
}

qint16 SumOfDice(const Dice &dice)
{
    qint16 sum = 0;
    for (qint16 face : dice)
        sum = qint16(sum + face);
    return sum;
}

void ScoreCategory(const Dice &dice, const SheetRow &row, qint16 k, qint16 &score, qint16 &bonus)
{
    FaceCounts count;
    CountFaces(dice, count);
    const Solve::CategoryOutcome o = Solve::Outcome(Solve::RuleSet::game(), k, Counts(count), FactsOf(row, k));
    score = qint16(o.score);
    bonus = qint16(o.bonus);
}

QString CategoryName(int k)
{
    return k >= 1 && k <= 13
        ? QCoreApplication::translate("Scoring", Solve::RuleSet::game().categories[std::size_t(k - 1)].name)
        : QString();
}

QString CategoryTip(int k)
{
    return k >= 1 && k <= 13
        ? QCoreApplication::translate("Scoring", Solve::RuleSet::game().categories[std::size_t(k - 1)].tip)
        : QString();
}

} // namespace Scoring
