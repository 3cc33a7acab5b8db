#include "game/Scoring.h"

#include <QCoreApplication>

#include "game/modGlobalVars.h"

namespace Scoring {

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
    return qint16(count[std::size_t(face)] * face);
}

bool HasExactly(const FaceCounts &count, qint16 n)
{
    for (int f = 1; f <= 6; ++f) {
        if (count[std::size_t(f)] == n)
            return true;
    }
    return false;
}

static bool EachExactlyOnce(const FaceCounts &count, int from, int to)
{
    for (int f = from; f <= to; ++f) {
        if (count[std::size_t(f)] != 1)
            return false;
    }
    return true;
}

static bool EachAtLeastOnce(const FaceCounts &count, int from, int to)
{
    for (int f = from; f <= to; ++f) {
        if (count[std::size_t(f)] < 1)
            return false;
    }
    return true;
}

bool IsLargeStraight(const FaceCounts &count)
{
    return EachExactlyOnce(count, 1, 5) || EachExactlyOnce(count, 2, 6);
}

bool IsSmallStraight(const FaceCounts &count)
{
    return EachAtLeastOnce(count, 1, 4) || EachAtLeastOnce(count, 2, 5) || EachAtLeastOnce(count, 3, 6);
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
    score = 0;
    bonus = 0;
    FaceCounts count;
    CountFaces(dice, count);

    // A five of a kind after the Tarno category holds its 50 is a joker
    // wherever it scores.
    const auto joker = [&] { return row[Tarno] >= 1 && HasExactly(count, 5) && score >= 1; };

    switch (k) {
    case Ones: case Twos: case Threes: case Fours: case Fives: case Sixes: {
        score = UpperScore(count, k);
        if (joker())
            bonus = 100;
        int upper = 0;
        for (int slot = Ones; slot <= Sixes; ++slot) {
            if (row[std::size_t(slot)] >= 0)
                upper += row[std::size_t(slot)];
        }
        // Slot 14 holds 35 plus whole hundreds once the Left bonus is given.
        if (row[BonusSlot] % 100 == 0 && score + upper >= 63)
            bonus = qint16(bonus + 35);
        break;
    }
    case ThreeOfAKind:
        if (HasExactly(count, 3) || HasExactly(count, 4) || HasExactly(count, 5))
            score = SumOfDice(dice);
        if (joker())
            bonus = 100;
        break;
    case FourOfAKind:
        if (HasExactly(count, 4) || HasExactly(count, 5))
            score = SumOfDice(dice);
        if (joker())
            bonus = 100;
        break;
    case FullHouse:
        if (HasExactly(count, 3) && HasExactly(count, 2))
            score = 25;
        break;
    case SmallStraight:
        if (IsSmallStraight(count))
            score = 30;
        break;
    case LargeStraight:
        if (IsLargeStraight(count))
            score = 35;
        break;
    case Tarno:
        if (HasExactly(count, 5))
            score = 50;
        break;
    case Chance:
        score = SumOfDice(dice);
        if (joker())
            bonus = 100;
        break;
    default:
        break;
    }
}

QString CategoryName(int k)
{
    static const char *const names[14] = {
        nullptr,
        QT_TRANSLATE_NOOP("Scoring", "Ones"), QT_TRANSLATE_NOOP("Scoring", "Twos"), QT_TRANSLATE_NOOP("Scoring", "Threes"),
        QT_TRANSLATE_NOOP("Scoring", "Fours"), QT_TRANSLATE_NOOP("Scoring", "Fives"), QT_TRANSLATE_NOOP("Scoring", "Sixes"),
        QT_TRANSLATE_NOOP("Scoring", "Three of a Kind"), QT_TRANSLATE_NOOP("Scoring", "Four of a Kind"), QT_TRANSLATE_NOOP("Scoring", "Full House"),
        QT_TRANSLATE_NOOP("Scoring", "Small Straight"), QT_TRANSLATE_NOOP("Scoring", "Large Straight"), QT_TRANSLATE_NOOP("Scoring", "Tarno"),
        QT_TRANSLATE_NOOP("Scoring", "Chance"),
    };
    return k >= 1 && k <= 13 ? QCoreApplication::translate("Scoring", names[k]) : QString();
}

SheetRow RowOf(qint16 player)
{
    SheetRow row{};
    for (int slot = 1; slot <= 14; ++slot)
        row[std::size_t(slot)] = modGlobalVars::ScoreSheet(player, slot);
    return row;
}

} // namespace Scoring
