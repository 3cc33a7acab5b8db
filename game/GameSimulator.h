#pragma once
// Whole one-player games played by a policy without any window: the dice
// from a seeded generator, the scores from the game's own Scoring.

#include "game/Policy.h"
#include "game/Scoring.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Computer {

// One decision of a game, with what the policy saw.
struct Entry
{
    Scoring::Dice dice{};
    int rollsDone = 0;
    Scoring::SheetRow row{};
    Decision decision;
};

struct GameResult
{
    Scoring::SheetRow row{};  // the filled sheet, slot 14 the bonus points
    int total = 0;            // slots 1..14 added up
    std::vector<Entry> entries; // every decision, if asked for
};

class GameSimulator
{
public:
    explicit GameSimulator(std::uint64_t seed);
    // Plays a game of thirteen turns. Throws std::logic_error if the policy
    // keeps a die out of range or chooses a filled category.
    GameResult play(const Policy &policy, bool recordEntries = false);

private:
    qint16 rollDie();
    std::mt19937_64 m_rng;
};

} // namespace Computer
