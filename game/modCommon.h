#pragma once
// Small procedures over the shared game data.

#include <QString>

namespace modCommon {

// Slots 1..13 of every player become -1 (open), slot 14 becomes 0.
void ResetScoreSheet();
// The name shown to users for PlayerNames(player): "< Player 1 >" shows as
// "Player 1", a computer seat as "Computer 2" (its seat number).
QString PlayerDisplayName(qint16 player);
// The display rule on its own, for any entry.
// A list entry as the player reads it: the stored placeholders
// ("< Player 1 >", "< None >", "< Computer >") in the language shown, a name as it is.
QString ShownEntry(const QString &entry);
QString DisplayNameOf(const QString &entry);
// SessionStats anew for every seat of PlayerNames; SessionLow starts at 9999.
void InitSessionStats();
// Sum of the filled slots 1..14 of the player.
qint16 TotalScore(qint16 player);
// The placeholder entry of a seat: "< Player 3 >".
QString PlaceholderName(int seat);
// The entry of a seat the computer plays, in PlayerNames and PlayersInUse.
// The name rules refuse "<", so no roster name can ever equal it.
QString ComputerName(); // "< Computer >"
// True when the computer plays that seat of the current game.
bool IsComputer(qint16 player);

} // namespace modCommon
