#include "ExpertEnumeration.h"

#include "game/Policy.h"
#include "game/Solver.h"

#include <QString>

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
            std::map<std::vector<qint16>, double> seen;
            int ways = 1;
            for (int i = 0; i < n; ++i)
                ways *= 6;
            for (int code = 0; code < ways; ++code) {
                std::vector<qint16> faces;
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

QString KeyOf(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone)
{
    QString key;
    for (int slot = 1; slot <= 14; ++slot)
        key += QString::number(row[std::size_t(slot)]) + QLatin1Char(',');
    for (qint16 f : dice)
        key += QString::number(f);
    return key + QLatin1Char('/') + QString::number(rollsDone);
}

bool Full(const Scoring::SheetRow &row)
{
    for (int k = 1; k <= 13; ++k) {
        if (row[std::size_t(k)] < 0)
            return false;
    }
    return true;
}

struct Enumeration
{
    const Solve::Solver &solver;
    std::map<QString, Finals> memo;

    Finals From(const Scoring::SheetRow &row, Scoring::Dice dice, int rollsDone)
    {
        if (Full(row))
            return {{SheetTotal(row), 1.0}};
        if (rollsDone == 0)
            dice = {};
        std::sort(dice.begin(), dice.end());
        const QString key = KeyOf(row, dice, rollsDone);
        const auto known = memo.find(key);
        if (known != memo.end())
            return known->second;
        Finals out;
        const auto add = [&out](const Finals &f, double weight) {
            for (const auto &[total, chance] : f)
                out[total] += weight * chance;
        };
        if (rollsDone == 0) {
            for (const Throw &t : Throws(5))
                add(From(row, {t.faces[0], t.faces[1], t.faces[2], t.faces[3], t.faces[4]}, 1), t.chance);
        } else {
            const Computer::ExpertPolicy expert(solver);
            out = After(row, dice, rollsDone, expert.decideAtTable(PositionGame(row, dice, rollsDone)));
        }
        memo.emplace(key, out);
        return out;
    }

    Finals After(const Scoring::SheetRow &row, const Scoring::Dice &dice, int rollsDone, const Computer::Decision &d)
    {
        Finals out;
        const auto add = [&out](const Finals &f, double weight) {
            for (const auto &[total, chance] : f)
                out[total] += weight * chance;
        };
        if (rollsDone >= 3) {
            Game game = PositionGame(row, dice, rollsDone);
            game.Enter(qint16(d.category));
            add(From(game.Row(1), {}, 0), 1.0);
        } else if (d.accepts()) {
            add(From(row, dice, 3), 1.0);
        } else {
            std::vector<qint16> kept;
            for (int i = 0; i < 5; ++i) {
                if (d.keepMask & (1u << i))
                    kept.push_back(dice[std::size_t(i)]);
            }
            for (const Throw &t : Throws(5 - int(kept.size()))) {
                Scoring::Dice next{};
                std::size_t i = 0;
                for (qint16 f : kept)
                    next[i++] = f;
                for (qint16 f : t.faces)
                    next[i++] = f;
                add(From(row, next, rollsDone + 1), t.chance);
            }
        }
        return out;
    }
};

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
    return e.From(row, dice, rollsDone);
}

Finals EnumerateAfter(const Solve::Solver &solver, const Scoring::SheetRow &row, const Scoring::Dice &dice,
                      int rollsDone, const Computer::Decision &decision)
{
    Enumeration e{solver, {}};
    return e.After(row, dice, rollsDone, decision);
}

Scoring::SheetRow SheetWithOpen(std::initializer_list<int> open)
{
    static constexpr qint16 filled[14] = {0, 3, 6, 9, 12, 15, 18, 20, 18, 25, 30, 40, 50, 22};
    Scoring::SheetRow row{};
    for (int k = 1; k <= 13; ++k)
        row[std::size_t(k)] = filled[k];
    for (int k : open)
        row[std::size_t(k)] = -1;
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
