#pragma once
// What the player sees while the game waits for its data file: a busy
// cursor and a line of text over the window in front, for as long as
// another program holds the file and the game waits for it.

#include <QString>

class QWidget;

namespace WaitNotice {

// Shows the notice whenever the data file's waits begin and end. Run once
// at start-up (again does no harm).
void Install();

// The line shown: "Waiting for the data file 'Tarno.dat', which another
// program is using..."
QString Text();

// The notice while a wait is under way, else null (for tests).
QWidget *Shown();

} // namespace WaitNotice
