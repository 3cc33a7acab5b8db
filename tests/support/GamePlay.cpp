/*
 * Plays games directly on Game, with throws drawn from a seeded generator; a caller repeats
 * PlayStep, which picks the next move from the game's current state alone.
 */
#include "GamePlay.h"

#include "game/modCommon.h"

namespace TestSupport {

QStringList UnnamedSeats(int n)
{
    QStringList seats;
    for (int p = 1; p <= n; ++p)
        seats << modCommon::PlaceholderName(p);
    return seats;
}

Scoring::Dice DiceStream::Next()
{
    std::uniform_int_distribution<int> face(1, 6);
    Scoring::Dice d{};
    for (qint16 &f : d)
        f = qint16(face(m_random));
    return d;
}

bool PlayStep(Game &game, DiceStream &dice)
{
    if (game.RollCount() == 0)
        return game.Roll(dice.Next());
    if (game.RollCount() < Game::MaxRolls && !game.Entered()) {
        std::array<int, 7> count{};
        for (qint16 f : game.Dice())
            ++count[std::size_t(f)];
        int common = 6;
        for (int f = 6; f >= 1; --f) {
            // Counting down with a strict comparison settles ties upwards: 2 2 5 5 1 keeps the
            // fives.
            if (count[std::size_t(f)] > count[std::size_t(common)])
                common = f;
        }
        if (count[std::size_t(common)] == 5)
            return game.Accept();
        for (int i = 0; i < 5; ++i) {
            if (!game.SetKept(i, game.Dice()[std::size_t(i)] == common))
                return false;
        }
        return game.Roll(dice.Next());
    }
    // Zero stands for no open category found, which makes the step return false. The strict
    // comparison below leaves the lower category in place when two are worth the same.
    qint16 best = 0;
    for (qint16 k = 1; k <= 13; ++k) {
        if (game.Score(game.CurrentSeat(), k) != -1)
            continue;
        if (best == 0 || game.Value(k) > game.Value(best))
            best = k;
    }
    return best != 0 && game.Choose(best);
}

} // namespace TestSupport
