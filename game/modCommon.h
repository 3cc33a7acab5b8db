#pragma once
// The names of seats, as the roster and the game write them.

#include <QString>

namespace modCommon {

// A list entry as the player reads it: the stored placeholders
// ("< Player 1 >", "< None >", "< Computer >") in the language shown, a name as it is.
QString ShownEntry(const QString &entry);
// The display rule for any entry: "< Player 1 >" shows as "Player 1", a
// roster name as itself.
QString DisplayNameOf(const QString &entry);
// The placeholder entry of a seat: "< Player 3 >".
QString PlaceholderName(int seat);
// The entry of a seat the computer plays, in a game's seats and PlayersInUse.
// The name rules refuse "<", so no roster name can ever equal it.
QString ComputerName(); // "< Computer >"

} // namespace modCommon
