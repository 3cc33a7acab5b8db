#pragma once
// What a screen reader finds in the program: the roles, names and state
// descriptions of the program's own controls (labels, frames, lines and dice
// paint themselves, so Qt knows nothing of them), and the announcements of
// the game's state changes.
//
// The dependency runs one way: the main window hands over its board (the
// window, its turn model and its controls) and calls the hooks below where
// the state a sighted player sees changes; this layer reads the model and
// calls nothing of the window. A press that a screen reader makes on a die
// or a score cell comes back as a signal of BoardAccess, which the window
// connects to its own input.
//
// A new announcement goes here: a hook below (or a new one) that the window
// calls from its handler of the model's signal, its text made in this file. A screen reader on Qt 6.4 speaks two things
// at the moment they happen: a change of the keyboard focus (the focused
// object's name and role) and a notification that shows (its text). So the
// keyboard cursor is the keyboard focus on the die or score cell under it,
// whose name carries its state ("Die 3: five, kept", "Full House: would
// score 25"), and the game's news (the faces of a roll, a die moved, a score
// entered, whose turn it is, an option switched) are the text of a
// notification object that is shown once for each piece of news.

#include <QObject>

#include <array>
#include <functional>

class QAccessibleEvent;
class QAction;
class QMainWindow;
class QMenu;
class QString;
class QWidget;
class TurnModel;

// The board's controls, as the main window hands them over once it is built.
struct BoardControls
{
    QWidget *diceArea = nullptr;
    QWidget *scoreboard = nullptr;
    // "Please roll" and "Select a category": told through the news instead.
    std::array<QWidget *, 2> prompts{};
    std::array<QWidget *, 5> dice{};
    // Beside each die: its face label, its Roll row and its Keep row.
    std::array<std::array<QWidget *, 3>, 5> dieCaptions{};
    // Score cells and name labels of categories 1..13 (index 0 unused).
    std::array<QWidget *, 14> cells{};
    std::array<QWidget *, 14> categoryNames{};
    // Left, Right, Bonus and Total: the figures and their captions.
    std::array<QWidget *, 4> totals{};
    std::array<QWidget *, 4> totalCaptions{};
    std::array<QMenu *, 3> menus{};
};

// What the screen reader layer keeps of one main window (a child of that
// window, made by Accessibility::AttachMainWindow).
class BoardAccess : public QObject
{
    Q_OBJECT
public:
    QMainWindow *mainWindow() const { return m_window; }
    TurnModel &turn() const { return m_turn; }
    const BoardControls &controls() const { return m_controls; }

signals:
    // A screen reader pressed die index (0..4) or the score cell of
    // category k (1..13): the window acts as on a left click there.
    void diePressed(int index);
    void categoryPressed(int k);

protected:
    BoardAccess(QMainWindow *window, TurnModel &turn, const BoardControls &controls);

private:
    QMainWindow *m_window;
    TurnModel &m_turn;
    BoardControls m_controls;
};

namespace Accessibility {

// Installs the accessible interfaces of CaptionLabel, CaptionFrame, RuleLine and DieView.
// The main window calls it before it builds a control; calling it again does nothing.
void Install();

// Names a label after what it shows, behind a fixed prefix: "Line 3 score:
// 250", or the prefix alone while the label is empty. For grids of labels
// whose captions repeat from line to line.
void NameByCaption(QWidget *label, const QString &prefix);

// ---- the main window's hooks
// At the end of building the window: names the controls and returns the
// board's access, a child of the window, which the other hooks take.
BoardAccess *AttachMainWindow(QMainWindow *window, TurnModel &turn, const BoardControls &controls);
// End of StartTurn: the prompt with the player's name, with what the last
// choice of a category scored in front of it.
void TurnStarted(BoardAccess *w);
// RollOrAccept, when the player accepts the dice (before RollFinished).
void DiceAccepted(BoardAccess *w);
// RollFinished, before the window takes the focus: the new faces, once a roll.
void RollFinished(BoardAccess *w);
// End of UpdateRollButton: a die moved between the rows.
void DiceMoved(BoardAccess *w);
// End of HighlightDie and UnhighlightDie.
void DieCursorChanged(BoardAccess *w);
// End of HighlightCategory and UnhighlightCategory.
void CategoryCursorChanged(BoardAccess *w);
// ChooseCategory, once the score is written into the score sheet.
void CategoryFilled(BoardAccess *w, qint16 k, qint16 score, qint16 bonus);
// "Undone: 7 in Chance."
void EntryUndone(BoardAccess *w, qint16 k, qint16 value);

// A computer seat's decision between rolls, before its dice move: "Computer 2
// keeps four, four, four and rolls two dice." (bit i of keepMask: die i kept).
void ComputerKept(BoardAccess *w, qint16 seat, const std::array<qint16, 5> &dice, unsigned keepMask);
// The sentence itself.
QString ComputerKeepText(const QString &name, const std::array<qint16, 5> &dice, unsigned keepMask);
// The coach's words for the player: said now (on request), or with the
// window's next piece of news (after a decision, so that one notification
// carries both).
void CoachRemark(BoardAccess *w, const QString &text, bool now);

// The menu command of an option has switched it.
void OptionSwitched(BoardAccess *w, const QAction *option);
// The windows have been zoomed: "Zoom 200%."
void ZoomChanged(BoardAccess *w, int percent);

// The die or score cell under the keyboard cursor while the cursor shows
// there, else null: the window puts its focus there.
QWidget *KeyCursorControl(const BoardAccess *w);

// The latest announcement of a main window, and the object that carries it.
QString LastAnnouncement(const QWidget *window);
QWidget *NewsObject(const QWidget *window);
// The spoken name of category k (1..13): "Full House".
QString CategoryName(int k);

// Sees every accessibility event the program raises itself, whether or not
// an assistive technology is listening (Qt drops them when none is); for
// tests. An empty function removes the observer.
using EventObserver = std::function<void(QAccessibleEvent *event)>;
void SetEventObserver(EventObserver observer);

} // namespace Accessibility
