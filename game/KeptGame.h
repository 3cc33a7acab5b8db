#pragma once
// The unfinished game kept between two runs (Options > Keep Unfinished Game):
// the Game's saved form in one file of the application's data folder, apart
// from the data file. It is written whole or not at all (a save file renamed
// into place), so a run killed mid-write leaves the last complete game or
// none. Restoring takes the file away: a game goes on from a kept copy once.

#include "game/Game.h"

#include <QString>

#include <functional>
#include <optional>

namespace KeptGame {

// <AppDataLocation>/unfinished-game.json
QString FilePath();
bool Exists();

// Whether a game is worth keeping: begun (a roll made or a category filled)
// and not finished.
bool InProgress(const Game &game);

// Writes the game's saved form in place of the one kept; false (the one
// kept before left whole) when it cannot be written.
bool Save(const Game &game);
// Removes the game kept, if any.
void Remove();

enum class Refusal { None, Damaged, OtherVersion, NotInRoster };
struct Taken
{
    std::optional<Game> game; // the game to go on with
    Refusal refusal = Refusal::None;
    QString name;             // NotInRoster: the player who is not
};
// Reads the game kept and removes the file. A file that is damaged, from
// another version, holds a finished game or names a player for whom
// inRoster says false is refused (no game, the refusal said).
Taken Take(const std::function<bool(const QString &name)> &inRoster);

} // namespace KeptGame
