#pragma once
// What the screen reader layer sees of a main window: its board's controls,
// the turn in play, and the two presses a screen reader can make. The main
// window implements it; Accessibility knows nothing more of that window.

#include <array>

class QMainWindow;
class QMenu;
class QWidget;
class TurnModel;

// The board's controls, set once the window is built.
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

class BoardView
{
public:
    virtual QMainWindow *BoardWindow() const = 0;
    virtual TurnModel &Turn() const = 0;
    virtual const BoardControls &Controls() const = 0;
    // What a click does: a die (0..4) moves between the rows, a category
    // (1..13) is chosen; nothing while the board takes no input.
    virtual void PressDie(int index) = 0;
    virtual void PressCategory(int k) = 0;

protected:
    BoardView() = default;
    BoardView(const BoardView &) = delete;
    BoardView &operator=(const BoardView &) = delete;
    ~BoardView() = default;
};
