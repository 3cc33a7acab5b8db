#pragma once
// Plays games on the Game value alone, for tests: a dice stream that two
// copies can share, and a plain way of playing a turn with it.

#include "game/Game.h"

#include <QStringList>

#include <random>

namespace TestSupport {

// Entries of n unnamed seats: "< Player 1 >", ...
QStringList UnnamedSeats(int n);

// Faces from a fixed seed; a copy goes on with the very same faces.
class DiceStream
{
public:
    explicit DiceStream(unsigned seed) : m_random(seed) {}
    Scoring::Dice Next();

private:
    std::mt19937 m_random;
};

// One step of a plain player: before the third roll it rolls again every
// die that does not show the commonest face (highest among equals), or
// accepts once all five show it; then it chooses the open category worth
// most (the lowest among equals). Returns false when the game refused a move.
bool PlayStep(Game &game, DiceStream &dice);

} // namespace TestSupport
