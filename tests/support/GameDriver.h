#pragma once
// Drives the real main window the way a player would, for tests.

#include "MainParts.h"

#include <initializer_list>

namespace TestSupport {

class ScriptedDice;
class ScriptedMessages;

// Runs the queued calls, among them the main window's answers to moves made
// on its model from outside the window (questions asked, the windows at the
// end of a seat or a game), without running any timer.
void Settle();
// Runs the part of the start-up that the window leaves for once it shows
// (a file another program holds is waited for, damaged names repaired): it
// is a call the window posted to itself, run here at once.
void FinishStartUp(frmMain &w);
// Runs timer ticks until the running roll has finished; returns how many.
int FinishRoll(frmMain &w, int limit = 1000);
// Clicks the Roll/Accept button.
void ClickRoll(frmMain &w);
// Releases a mouse button over die i (left button unless said otherwise).
void ClickDie(frmMain &w, int i, Qt::MouseButton button = Qt::LeftButton);
// Clicks the score cell of category k.
void ClickCategory(frmMain &w, int k);
// Rolls once with the given faces for the dice in the roll row (in die
// order) and lets the roll finish.
void RollWith(frmMain &w, ScriptedDice &dice, std::initializer_list<int> faces);
// Plays one whole turn: one roll with the given five faces, accepted when it
// leaves rolls (answering the question Yes), then category k is chosen
// (answering "Take a zero?" Yes if it is asked).
void PlayTurn(frmMain &w, ScriptedDice &dice, ScriptedMessages &messages,
              std::initializer_list<int> faces, int k);
// The twips top of die i, and whether the score cell of k is raised.
int DieTop(const frmMain &w, int i);
int DieLeft(const frmMain &w, int i);
bool Raised(const frmMain &w, int k);
// Visible in the sense the game tests: the control's own shown state.
bool Shown(const QWidget *widget);

} // namespace TestSupport
