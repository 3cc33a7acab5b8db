#pragma once
// The few points where the game meets the outside world without a window.
// The program uses the real ones; tests replace them. The message box and
// modal seams live with the windows, in ui/DialogSeams.h.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace Seams {

// Lines of one message are joined by carriage return and line feed.
QString JoinLines(const QStringList &lines);
// The same for one translatable text whose lines are parted by '\n'.
QString JoinLines(const QString &text);

// Uniform pseudo-random value in [0, 1).
float Rnd();
// Seeds the generator (seconds since midnight, with fractions).
void Randomize(double seed);
using RandomSource = std::function<float()>;
void SetRandomSource(RandomSource source); // empty: the seeded generator

// The current date and time, local.
QDateTime Now();
using Clock = std::function<QDateTime()>;
void SetClock(Clock clock); // empty: the system clock

// Where the data file lives: beside the program unless a test says otherwise.
QString DataFilePath();
void SetDataFilePath(const QString &path); // empty: beside the program

// The help file a test opens in place of the installed one; empty: none set,
// and the main window looks beside the program and in the install's folder.
QString HelpFilePath();
void SetHelpFilePath(const QString &path);

// Ends the program at once after the main window's shut-down has run.
void EndProgram();
using EndHandler = std::function<void()>;
// Empty: the program's own ending (SetProgramEnding), else leaving the event loop.
void SetEndProgramHandler(EndHandler handler);
// How this program ends when no test says otherwise; the windows set it.
void SetProgramEnding(EndHandler ending);

} // namespace Seams
