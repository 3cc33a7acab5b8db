/*
 * Plays thirteen-turn games in which a Policy makes the decisions and one seeded generator
 * supplies the dice. play() asks up to twice which dice to keep, then for a category, and passes
 * the growing sheet to each decision. The generator runs on from one game to the next, so a repeat
 * needs the same seed and the same earlier calls.
 */
#include "game/GameSimulator.h"

#include <stdexcept>

namespace Computer {

GameSimulator::GameSimulator(std::uint64_t seed)
    : m_rng(seed)
{
}

qint16 GameSimulator::rollDie()
{
    // The top 53 bits as a value in [0, 1), scaled to six faces.
    const double u = double(m_rng() >> 11) * (1.0 / 9007199254740992.0);
    // u = 0.5 gives 1 + 3 = 4; u stays below 1, so the product truncates to at most 5 and the die
    // to at most 6.
    return qint16(1 + int(u * 6));
}

GameResult GameSimulator::play(const Policy &policy, bool recordEntries)
{
    GameResult game;
    // -1 marks an open category; the bonus slot is a running sum and has to start at 0.
    game.row.fill(-1);
    game.row[Scoring::BonusSlot] = 0;
    const auto record = [&](const Scoring::Dice &dice, int rollsDone, const Decision &d) {
        if (recordEntries)
            game.entries.push_back({dice, rollsDone, game.row, d});
    };
    for (int turn = 1; turn <= 13; ++turn) {
        Scoring::Dice dice{};
        for (qint16 &die : dice)
            die = rollDie();
        int rollsDone = 1;
        for (; rollsDone < 3; ++rollsDone) {
            const Decision d = policy.decide(dice, rollsDone, game.row);
            record(dice, rollsDone, d);
            if (d.kind != Decision::Kind::Keep)
                throw std::logic_error("a category chosen before the last roll or an accept");
            // Accepting skips the remaining rolls, and the category is still asked for below with
            // rollsDone 3.
            if (d.accepts())
                break;
            for (int i = 0; i < 5; ++i) {
                if (!(d.keepMask & (1u << i)))
                    dice[std::size_t(i)] = rollDie();
            }
        }
        const Decision d = policy.decide(dice, 3, game.row);
        record(dice, 3, d);
        if (d.kind != Decision::Kind::Choose || d.category < 1 || d.category > 13
            || game.row[std::size_t(d.category)] >= 0)
            throw std::logic_error("no open category chosen");
        qint16 score = 0, bonus = 0;
        Scoring::ScoreCategory(dice, game.row, qint16(d.category), score, bonus);
        game.row[std::size_t(d.category)] = score;
        game.row[Scoring::BonusSlot] = qint16(game.row[Scoring::BonusSlot] + bonus);
    }
    for (int slot = 1; slot <= 14; ++slot)
        game.total += game.row[std::size_t(slot)];
    return game;
}

} // namespace Computer
