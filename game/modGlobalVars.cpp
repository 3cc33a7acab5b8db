/*
 * Defines the state every window shares and the reset that returns it to its starting values; a
 * bounds failure reported here ends the program through qFatal.
 */
#include "game/modGlobalVars.h"

#include <QtGlobal>

namespace tarno {

void BoundsFailure(const char *what, int index, int lower, int upper)
{
    qFatal("Index %d outside %s bounds %d..%d", index, what, lower, upper);
}

} // namespace tarno

namespace modGlobalVars {

tarno::OneBasedArray<QString> PlayerNames;
tarno::ScoreTable ScoreSheet;
tarno::OneBasedArray<SessionRecord> SessionStats;
qint16 CurrentPlayer = 1;
qint16 NewGameAnswer = 0;
bool KeyboardOffered = false;
QString HighScoreName;

void ResetAll()
{
    // Keep these values equal to the initialisers above.
    PlayerNames = {};
    ScoreSheet = {};
    SessionStats = {};
    CurrentPlayer = 1;
    NewGameAnswer = 0;
    KeyboardOffered = false;
    HighScoreName.clear();
}

} // namespace modGlobalVars
