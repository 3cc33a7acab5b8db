#pragma once
// The data of the game in progress, shared by every window for the whole run.

#include "game/OneBased.h"

#include <QString>

namespace modGlobalVars {

struct SessionRecord
{
    qint16 SessionHigh = 0;
    qint16 SessionLow = 0;
    double SessionAverage = 0.0;
    qint32 SessionGames = 0;
};

// The current game's players, 1..n (n = 1..8): roster names or "< Player k >".
extern tarno::OneBasedArray<QString> PlayerNames;
// (player, slot): slots 1..13 the categories (-1 = open), 14 the bonus points.
extern tarno::ScoreTable ScoreSheet;
// Per seat, since the list of players was last set.
extern tarno::OneBasedArray<SessionRecord> SessionStats;
// Seat whose turn it is, 1-based.
extern qint16 CurrentPlayer;
// "Play another game?": 0 never answered, 1 Yes, 2 No.
extern qint16 NewGameAnswer;
// True once the enable-keyboard question has been asked in this run.
extern bool KeyboardOffered;
// Carries the proposed name into the high score dialog and the typed one out.
extern QString HighScoreName;

// Puts every piece above back to its value at the start of a run (no
// players, no sheet, seat 1, no answers). Tests start each case from it.
void ResetAll();

} // namespace modGlobalVars
