#pragma once
// What a screen reader finds in the program: the roles, names and state
// descriptions of the program's own controls (labels, frames, lines and dice
// paint themselves, so Qt knows nothing of them), and the announcements of
// the game's state changes.
//
// The main window's procedures call the hooks below where the state a
// sighted player sees changes. A screen reader on Qt 6.4 speaks two things
// at the moment they happen: a change of the keyboard focus (the focused
// object's name and role) and a notification that shows (its text). So the
// keyboard cursor is the keyboard focus on the die or score cell under it,
// whose name carries its state ("Die 3: five, kept", "Full House: would
// score 25"), and the game's news (the faces of a roll, a die moved, a score
// entered, whose turn it is, an option switched) are the text of a
// notification object that is shown once for each piece of news.

#include <QtGlobal>

#include <array>
#include <functional>

class QAccessibleEvent;
class QAction;
class QString;
class QWidget;
class BoardView;

namespace Accessibility {

// Installs the accessible interfaces of CaptionLabel, CaptionFrame, RuleLine and DieView.
// BoardView calls it before it builds a control; calling it again does nothing.
void Install();

// Names a label after what it shows, behind a fixed prefix: "Line 3 score:
// 250", or the prefix alone while the label is empty. For grids of labels
// whose captions repeat from line to line.
void NameByCaption(QWidget *label, const QString &prefix);

// ---- the main window's hooks
// At the end of building the window: names the controls.
void AttachMainWindow(BoardView *w);
// End of StartTurn: the prompt with the player's name, with what the last
// choice of a category scored in front of it.
void TurnStarted(BoardView *w);
// RollOrAccept, when the player accepts the dice (before RollFinished).
void DiceAccepted(BoardView *w);
// RollFinished, before the window takes the focus: the new faces, once a roll.
void RollFinished(BoardView *w);
// End of UpdateRollButton: a die moved between the rows.
void DiceMoved(BoardView *w);
// End of HighlightDie and UnhighlightDie.
void DieCursorChanged(BoardView *w);
// End of HighlightCategory and UnhighlightCategory.
void CategoryCursorChanged(BoardView *w);
// ChooseCategory, once the score is written into the score sheet.
void CategoryFilled(BoardView *w, qint16 k, qint16 score, qint16 bonus);
// "Undone: 7 in Chance."
void EntryUndone(BoardView *w, qint16 k, qint16 value);

// A computer seat's decision between rolls, before its dice move: "Computer 2
// keeps four, four, four and rolls two dice." (bit i of keepMask: die i kept).
void ComputerKept(BoardView *w, qint16 seat, const std::array<qint16, 5> &dice, unsigned keepMask);
// The sentence itself.
QString ComputerKeepText(const QString &name, const std::array<qint16, 5> &dice, unsigned keepMask);
// The coach's words for the player: said now (on request), or with the
// window's next piece of news (after a decision, so that one notification
// carries both).
void CoachRemark(BoardView *w, const QString &text, bool now);

// The menu command of an option has switched it.
void OptionSwitched(BoardView *w, const QAction *option);
// The windows have been zoomed: "Zoom 200%."
void ZoomChanged(BoardView *w, int percent);

// The die or score cell under the keyboard cursor while the cursor shows
// there, else null: the window puts its focus there.
QWidget *KeyCursorControl(const BoardView *w);

// The latest announcement of the window, and the object that carries it.
QString LastAnnouncement(const BoardView *w);
QWidget *NewsObject(const BoardView *w);
// The spoken name of category k (1..13): "Full House".
QString CategoryName(int k);

// Sees every accessibility event the program raises itself, whether or not
// an assistive technology is listening (Qt drops them when none is); for
// tests. An empty function removes the observer.
using EventObserver = std::function<void(QAccessibleEvent *event)>;
void SetEventObserver(EventObserver observer);

} // namespace Accessibility
