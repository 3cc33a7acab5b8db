/*
 * Builds dice and score sheets for rule tests and states the expected score and bonuses for a
 * category. The sheet builders share one convention: -1 marks an open category, 0 a filled one
 * without points, and the bonus slot holds 35 for the Left plus hundreds for jokers. FactsOf
 * condenses such a row into Solve's form, while StatedOutcome takes the row itself and adds up
 * what a choice would earn.
 */
#include "RuleSheets.h"

#include <algorithm>
#include <map>
#include <set>

namespace RuleSheets {

using Scoring::SheetRow;

// Reads the code as five base-6 digits, lowest first, so 0 to 7775 covers each ordered throw once.
// Code 8 gives 3 2 1 1 1.
Scoring::Dice DiceOf(int code)
{
    Scoring::Dice d{};
    for (int i = 0; i < 5; ++i, code /= 6)
        d[std::size_t(i)] = qint16(code % 6 + 1);
    return d;
}

std::array<int, 7> CountsOf(const Scoring::Dice &dice)
{
    // Indexed by face; entry 0 stays zero because faces start at 1.
    std::array<int, 7> c{};
    for (qint16 f : dice)
        ++c[std::size_t(f)];
    return c;
}

Scoring::Dice DiceOfCounts(const std::array<int, 7> &counts)
{
    Scoring::Dice dice{};
    std::size_t i = 0;
    for (int f = 1; f <= 6; ++f) {
        // The dice come out in ascending order: two ones and three fours give 1 1 4 4 4. Counts
        // beyond five dice are cut off, and with fewer the remaining dice stay 0.
        for (int n = 0; n < counts[std::size_t(f)] && i < 5; ++n)
            dice[i++] = qint16(f);
    }
    return dice;
}

SheetRow OpenRow()
{
    SheetRow row{};
    row.fill(-1);
    row[Scoring::BonusSlot] = 0;
    return row;
}

Solve::SheetFacts FactsOf(const SheetRow &row)
{
    Solve::SheetFacts f;
    for (int k = 1; k <= 13; ++k) {
        if (row[std::size_t(k)] >= 0) {
            // Category k takes bit k - 1. A score of 0 sets the bit too, since the category is
            // used up.
            f.filled |= std::uint16_t(1u << (k - 1));
            if (k <= 6)
                f.leftSum += row[std::size_t(k)];
        }
    }
    // The remainder strips the joker hundreds: 235 means the Left bonus was given, 200 means it
    // was not.
    f.leftBonusGiven = row[Scoring::BonusSlot] % 100 != 0;
    f.boxHoldsPoints = row[Scoring::Tarno] >= 1;
    return f;
}

SheetRow RandomRow(std::mt19937 &rng)
{
    SheetRow row{};
    std::uniform_int_distribution<int> coin(0, 1), n(0, 5), dice(5, 30);
    int left = 0;
    for (int k = 1; k <= 13; ++k) {
        if (coin(rng)) {
            row[std::size_t(k)] = -1;
            continue;
        }
        int v = 0;
        switch (k) {
        case 7: case 8: case 13: v = coin(rng) ? dice(rng) : 0; break;
        case 9: v = coin(rng) ? 25 : 0; break;
        case 10: v = coin(rng) ? 30 : 0; break;
        case 11: v = coin(rng) ? 35 : 0; break;
        case 12: v = coin(rng) ? 50 : 0; break;
        default: v = n(rng) * k; left += v; break;
        }
        row[std::size_t(k)] = qint16(v);
    }
    // The bonus slot has to agree with the boxes drawn above: 35 from a Left sum of 63, and
    // hundreds only with 50 in the Tarno box. An open or zeroed Tarno box draws no number here.
    row[Scoring::BonusSlot] = qint16((left >= 63 ? 35 : 0) + (row[Scoring::Tarno] == 50 ? 100 * n(rng) : 0));
    return row;
}

std::vector<SheetRow> SampleRows()
{
    // The Left boxes filled, Ones to Sixes (-1 open).
    const std::array<std::array<int, 6>, 5> lefts = {{
        {-1, -1, -1, -1, -1, -1},
        {-1, -1, -1, 16, 20, 24}, // 60: the bonus due for some scores of Ones to Threes
        {-1, -1, -1, 20, 25, 18}, // 63: given, Ones to Threes open
        {-1, -1, -1, 20, 20, 30}, // 70: given, Ones to Threes open
        {3, 6, 9, 12, 15, 18},    // 63 with the whole Left filled
    }};
    std::vector<SheetRow> rows;
    // Three states of the Tarno box (open, zeroed, scored) times five Left fillings give 15 rows,
    // and the 51 random ones bring the total to 66.
    for (int tarno : {-1, 0, 50}) {
        for (const auto &boxes : lefts) {
            SheetRow row = OpenRow();
            int left = 0;
            for (int k = 1; k <= 6; ++k) {
                row[std::size_t(k)] = qint16(boxes[std::size_t(k - 1)]);
                left += std::max(0, boxes[std::size_t(k - 1)]);
            }
            row[Scoring::Tarno] = qint16(tarno);
            row[Scoring::BonusSlot] = qint16((left >= 63 ? 35 : 0) + (tarno == 50 ? 100 : 0));
            rows.push_back(row);
        }
    }
    // The fixed seed makes the random rows repeat from run to run.
    std::mt19937 rng(18);
    for (int i = 0; i < 51; ++i)
        rows.push_back(RandomRow(rng));
    return rows;
}

std::vector<SheetRow> SheetsThatMatter()
{
    std::vector<SheetRow> rows;
    // Each bit of left says whether one Left box is filled, so the loop visits all 64
    // combinations.
    for (unsigned left = 0; left < 64; ++left) {
        // Each sum the filled Left boxes can add up to, with one way to fill them.
        std::map<int, std::array<qint16, 7>> ways{{0, {}}};
        for (int face = 1; face <= 6; ++face) {
            if (!(left & (1u << (face - 1))))
                continue;
            std::map<int, std::array<qint16, 7>> next;
            for (const auto &[sum, boxes] : ways) {
                for (int n = 0; n <= 5; ++n) {
                    auto b = boxes;
                    b[std::size_t(face)] = qint16(n * face);
                    // emplace keeps the first filling found for a sum. With Ones and Twos filled,
                    // sum 2 is reached first as no ones and one two, and the later two ones are
                    // ignored.
                    next.emplace(sum + n * face, b);
                }
            }
            // The map is replaced only after the pass, so that a box is not counted twice.
            ways = std::move(next);
        }
        // One sum below 33 stands for the rest, and it is 0 because the map is ordered and each
        // box may be zero. Sums from 33 to 63 are all kept, then the first above 63 and the
        // largest. With the whole Left filled that means 0, 33 to 63, 64 and 105; with Sixes alone
        // only 0 remains.
        std::vector<int> sums;
        const auto firstBelow = std::find_if(ways.begin(), ways.end(), [](const auto &w) { return w.first < 33; });
        if (firstBelow != ways.end())
            sums.push_back(firstBelow->first);
        for (const auto &[sum, boxes] : ways) {
            if (sum >= 33 && sum <= 63)
                sums.push_back(sum);
        }
        const auto above = ways.upper_bound(63);
        if (above != ways.end()) {
            sums.push_back(above->first);
            if (ways.rbegin()->first != above->first)
                sums.push_back(ways.rbegin()->first);
        }
        for (int sum : sums) {
            const auto &boxes = ways.at(sum);
            for (int tarno : {-1, 0, 50}) {
                // Stage 0 leaves the right side open apart from the Tarno box, stage 1 fills it
                // except for Chance, and stage 2 fills Chance as well.
                for (int right = 0; right < 3; ++right) {
                    SheetRow row = OpenRow();
                    for (int face = 1; face <= 6; ++face) {
                        if (left & (1u << (face - 1)))
                            row[std::size_t(face)] = boxes[std::size_t(face)];
                    }
                    if (right >= 1) {
                        row[Scoring::ThreeOfAKind] = 20;
                        row[Scoring::FourOfAKind] = 0;
                        row[Scoring::FullHouse] = 25;
                        row[Scoring::SmallStraight] = 30;
                        row[Scoring::LargeStraight] = 0;
                    }
                    if (right == 2)
                        row[Scoring::Chance] = 22;
                    row[Scoring::Tarno] = qint16(tarno);
                    // A joker hundred needs a scored Tarno box and a category where it could have
                    // been earned outside the Left, here from stage 1 on. Sum 64 at stage 1 with
                    // 50 gives 135.
                    row[Scoring::BonusSlot] = qint16((sum >= 63 ? 35 : 0) + (tarno == 50 && right >= 1 ? 100 : 0));
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

int StatedScore(const Scoring::Dice &dice, int k)
{
    std::map<int, int> shown; // face -> how many dice
    int sum = 0;
    for (qint16 f : dice) {
        ++shown[f];
        sum += f;
    }
    std::vector<int> counts; // of the faces shown, largest first
    for (const auto &[face, n] : shown)
        counts.push_back(n);
    // Sorting through reverse iterators puts the largest count first, which the comparisons with
    // {3, 2} and {5} rely on.
    std::sort(counts.rbegin(), counts.rend());
    std::set<int> faces;
    for (const auto &[face, n] : shown)
        faces.insert(face);
    const auto holds = [&](std::initializer_list<int> run) {
        return std::all_of(run.begin(), run.end(), [&](int f) { return faces.count(f) == 1; });
    };
    if (k >= 1 && k <= 6)
        return shown.count(k) ? shown.at(k) * k : 0;
    switch (k) {
    case Scoring::ThreeOfAKind: return counts.front() >= 3 ? sum : 0;
    case Scoring::FourOfAKind: return counts.front() >= 4 ? sum : 0;
    // The counts must match exactly, so 3 3 3 5 5 scores 25 but five alike, counted as {5}, scores
    // 0.
    case Scoring::FullHouse: return counts == std::vector<int>{3, 2} ? 25 : 0;
    case Scoring::SmallStraight: return holds({1, 2, 3, 4}) || holds({2, 3, 4, 5}) || holds({3, 4, 5, 6}) ? 30 : 0;
    case Scoring::LargeStraight:
        return faces == std::set<int>{1, 2, 3, 4, 5} || faces == std::set<int>{2, 3, 4, 5, 6} ? 35 : 0;
    case Scoring::Tarno: return counts == std::vector<int>{5} ? 50 : 0;
    case Scoring::Chance: return sum;
    default: return 0;
    }
}

Stated StatedOutcome(bool fiveAlike, int score, const SheetRow &row, int k)
{
    Stated e;
    e.score = score;
    const bool jokerCategory = (k >= 1 && k <= 8) || k == Scoring::Chance;
    // A joker needs points in both places: five fours put in Sixes score 0 and earn no hundred,
    // nor do they while the Tarno box is open or zeroed.
    if (jokerCategory && row[Scoring::Tarno] >= 1 && fiveAlike && score > 0)
        e.bonus = 100;
    if (k >= 1 && k <= 6) {
        int left = 0;
        // Open boxes hold -1 and must count as 0, or each would lower the sum.
        for (int s = 1; s <= 6; ++s)
            left += row[std::size_t(s)] >= 0 ? row[std::size_t(s)] : 0;
        // With 60 in the Left, three ones reach 63 and add 35, while two stop at 62. Five threes
        // with a scored Tarno box earn both bonuses, 135.
        if (row[Scoring::BonusSlot] % 100 == 0 && left + score >= 63)
            e.bonus += 35;
    }
    return e;
}

Stated StatedOutcome(const Scoring::Dice &dice, const SheetRow &row, int k)
{
    const bool fiveAlike = std::all_of(dice.begin(), dice.end(), [&](qint16 f) { return f == dice[0]; });
    return StatedOutcome(fiveAlike, StatedScore(dice, k), row, k);
}

} // namespace RuleSheets
