/*
 * Works out the exact chances of a sheet's final total by mutual recursion. From looks a position
 * up in the memo or solves it: a full sheet yields its one total, an unrolled one weighs every
 * first throw, and otherwise the Expert's decision goes to After. After plays that decision out
 * and calls From on the positions it leads to. The recursion ends because each turn fills a box.
 */
#include "ExpertEnumeration.h"

#include "game/Policy.h"
#include "game/Solver.h"

#include <array>

#include <algorithm>
#include <vector>

namespace TestSupport {

namespace {

struct Throw
{
    std::vector<qint16> faces; // in face order
    double chance = 0;
};

// Every outcome of rolling n dice, as the faces shown in order, with its chance.
const std::vector<Throw> &Throws(int n)
{
    static std::vector<std::vector<Throw>> all = [] {
        std::vector<std::vector<Throw>> byCount(6);
        for (int n = 0; n <= 5; ++n) {
            // Sorted faces as the key merge rolls that differ only in order: the 7776 rolls of
            // five dice become 252 hands. With n at 0 the one outcome has no faces and chance 1.
            std::map<std::vector<qint16>, double> seen;
            int ways = 1;
            for (int i = 0; i < n; ++i)
                ways *= 6;
            for (int code = 0; code < ways; ++code) {
                std::vector<qint16> faces;
                // The base 6 digits of code are the dice: for n = 2, code 8 gives 3 and 2, code 13
                // gives 2 and 3. Both land under {2, 3}, whose chance becomes 2/36.
                for (int i = 0, c = code; i < n; ++i, c /= 6)
                    faces.push_back(qint16(1 + c % 6));
                std::sort(faces.begin(), faces.end());
                seen[faces] += 1.0 / ways;
            }
            for (const auto &[faces, chance] : seen)
                byCount[std::size_t(n)].push_back({faces, chance});
        }
        return byCount;
    }();
    return all[std::size_t(n)];
}

using Key = std::array<qint16, 21>; // the sheet, the dice in face order, the rolls done

Key KeyOf(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone)
{
    Key key{};
    for (int slot = 1; slot <= 14; ++slot)
        key[std::size_t(slot - 1)] = row[std::size_t(slot)];
    for (int i = 0; i < 5; ++i)
        key[std::size_t(14 + i)] = dice[std::size_t(i)];
    key[19] = qint16(rollsDone);
    return key;
}

// An open box is negative, so a box scored 0 counts as filled; the bonus slot 14 is not looked at.
bool Full(const Scoring::SheetRow &row)
{
    for (int k = 1; k <= 13; ++k) {
        if (row[std::size_t(k)] < 0)
            return false;
    }
    return true;
}

// Chances of the totals low, low + 1, ...
struct Dense
{
    int low = 0;
    std::vector<double> p;
};

// Sums of weighed distributions, over every total a sheet can reach.
struct Sum
{
    std::vector<double> p = std::vector<double>(2048, 0.0);
    // Start values beyond either end let the first Add set both; Done needs at least one Add, or
    // the range it copies would run backwards.
    int low = 2048, high = -1;
    void Add(const Dense &d, double weight)
    {
        for (std::size_t i = 0; i < d.p.size(); ++i)
            p[std::size_t(d.low) + i] += weight * d.p[i];
        low = std::min(low, d.low);
        high = std::max(high, d.low + int(d.p.size()) - 1);
    }
    Dense Done() const
    {
        Dense d;
        d.low = low;
        d.p.assign(p.begin() + low, p.begin() + high + 1);
        return d;
    }
};

struct Enumeration
{
    const Solve::Solver &solver;
    std::map<Key, Dense> memo;

    const Dense &From(const Scoring::SheetRow &row, Scoring::Dice dice, int rollsDone)
    {
        // Dice mean nothing before the first roll or on a full sheet; clearing them lets such
        // positions share one memo entry.
        if (rollsDone == 0 || Full(row))
            dice = {};
        // After then reads keepMask against this sorted order, the same one the policy is shown.
        std::sort(dice.begin(), dice.end());
        const Key key = KeyOf(row, dice, Full(row) ? 0 : rollsDone);
        const auto known = memo.find(key);
        if (known != memo.end())
            return known->second;
        Dense out;
        if (Full(row)) {
            out.low = SheetTotal(row);
            out.p = {1.0};
        } else if (rollsDone == 0) {
            Sum sum;
            for (const Throw &t : Throws(5))
                sum.Add(From(row, {t.faces[0], t.faces[1], t.faces[2], t.faces[3], t.faces[4]}, 1), t.chance);
            out = sum.Done();
        } else {
            const Computer::ExpertPolicy expert(solver);
            out = After(row, dice, rollsDone, expert.decideAtTable(PositionGame(row, dice, rollsDone)));
        }
        // Stored only once the recursion is done; std::map keeps references valid through later
        // inserts, so the one returned stays good.
        return memo.emplace(key, std::move(out)).first->second;
    }

    Dense After(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone, const Computer::Decision &d)
    {
        if (rollsDone >= 3) {
            // The game does the scoring, and the sheet it leaves starts the next turn with no dice
            // rolled.
            Game game = PositionGame(row, dice, rollsDone);
            game.Enter(qint16(d.category));
            return From(game.Row(1), {}, 0);
        }
        // Accepting jumps to the third-roll position, where From asks the Expert for the category.
        if (d.accepts())
            return From(row, dice, 3);
        // Bit i of keepMask stands for dice[i] as passed in. With 2, 2, 5, 6, 6 and mask 24 the
        // two sixes stay and Throws(3) fills the other three places.
        std::vector<qint16> kept;
        for (int i = 0; i < 5; ++i) {
            if (d.keepMask & (1u << i))
                kept.push_back(dice[std::size_t(i)]);
        }
        Sum sum;
        for (const Throw &t : Throws(5 - int(kept.size()))) {
            Scoring::Dice next{};
            std::size_t i = 0;
            for (qint16 f : kept)
                next[i++] = f;
            for (qint16 f : t.faces)
                next[i++] = f;
            sum.Add(From(row, next, rollsDone + 1), t.chance);
        }
        return sum.Done();
    }
};

Finals AsFinals(const Dense &d)
{
    Finals f;
    for (std::size_t i = 0; i < d.p.size(); ++i) {
        // Totals between the lowest and highest that cannot be reached stay out of the map.
        if (d.p[i] != 0.0)
            f[d.low + int(i)] = d.p[i];
    }
    return f;
}

} // namespace

Game PositionGame(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone)
{
    Game game(QStringList{QStringLiteral("A")});
    for (int slot = 1; slot <= 14; ++slot)
        game.SetScore(1, slot, row[std::size_t(slot)]);
    for (int r = 0; r < std::min(rollsDone, 3); ++r) {
        // After the first roll every die is kept: the later rolls count and change nothing.
        game.Roll(dice);
    }
    return game;
}

Finals EnumerateFinals(const Solve::Solver &solver, const Scoring::SheetRow &row, const Scoring::Dice &dice,
                       int rollsDone)
{
    Enumeration e{solver, {}};
    return AsFinals(e.From(row, dice, rollsDone));
}

Finals EnumerateAfter(const Solve::Solver &solver, const Scoring::SheetRow &row, const Scoring::Dice &dice,
                      int rollsDone, const Computer::Decision &decision)
{
    Enumeration e{solver, {}};
    return AsFinals(e.After(row, dice, rollsDone, decision));
}

struct ExpertEnumerator::Impl
{
    Enumeration e;
};

ExpertEnumerator::ExpertEnumerator(const Solve::Solver &solver)
    : m(new Impl{Enumeration{solver, {}}})
{
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ExpertEnumerator::~ExpertEnumerator() = default;

Finals ExpertEnumerator::Final(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone)
{
    return AsFinals(m->e.From(row, dice, rollsDone));
}

Finals ExpertEnumerator::After(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone,
                               const Computer::Decision &d)
{
    return AsFinals(m->e.After(row, dice, rollsDone, d));
}

Scoring::SheetRow SheetWithOpen(std::initializer_list<int> open)
{
    static constexpr qint16 filled[14] = {0, 3, 6, 9, 12, 15, 18, 20, 18, 25, 30, 40, 50, 22};
    Scoring::SheetRow row{};
    for (int k = 1; k <= 13; ++k)
        row[std::size_t(k)] = filled[k];
    for (int k : open)
        row[std::size_t(k)] = -1;
    // Open boxes count 0 here, not -1. All six filled make 63 and earn 35; opening box 3 leaves 54
    // and no bonus.
    int left = 0;
    for (int k = 1; k <= 6; ++k)
        left += std::max<int>(0, row[std::size_t(k)]);
    row[Scoring::BonusSlot] = qint16(left >= 63 ? 35 : 0);
    return row;
}

int SheetTotal(const Scoring::SheetRow &row)
{
    int total = 0;
    for (int slot = 1; slot <= 14; ++slot)
        total += std::max<int>(0, row[std::size_t(slot)]);
    return total;
}

} // namespace TestSupport
