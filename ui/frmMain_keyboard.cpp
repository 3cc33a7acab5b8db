// Playing with the arrow keys and Enter.

#include "ui/frmMain.h"

#include "game/ShownBoard.h"
#include "ui/Accessibility.h"
#include "ui/DialogSeams.h"

#include <QAction>


// Turns a key press into a move in the game and returns true when the key is used up, false when
// it is left to others. The tests run from general to particular: looking at boards works even in
// the computer's turn, then the lock swallows arrows and Enter, then Enter rolls or accepts, and
// only then does the UseKeyboard option decide what the arrows do. While that option is off, an
// arrow leads to an offer to switch it on through the menu item's handler.
bool frmMain::Form_KeyDown(int keyCode, Qt::KeyboardModifiers)
{
    // Page Down and Page Up look at the next or the previous seat's board,
    // also while the computer plays; Escape comes back to the current one.
    if (keyCode == Qt::Key_PageDown || keyCode == Qt::Key_PageUp) {
        m_board->Browse(keyCode == Qt::Key_PageDown ? 1 : -1);
        return true;
    }
    // On the current seat's board Escape has nothing to undo and falls through to the false below.
    if (keyCode == Qt::Key_Escape && !m_board->Current()) {
        m_board->Return();
        return true;
    }
    const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
    const bool arrow = keyCode == Qt::Key_Left || keyCode == Qt::Key_Right || keyCode == Qt::Key_Up
                       || keyCode == Qt::Key_Down;
    if (!enter && !arrow)
        return false;
    // The computer's turn: the game's keys do nothing (and reach no control).
    if (BoardLocked())
        return true;

    TurnModel &t = *m_turn;
    // The category cursor lies on the current seat's board: a key for it
    // first brings that board back.
    if (!m_board->Current() && t.ChoosingCategory()) {
        m_board->Return();
        return true;
    }
    // Ahead of the option test, so Enter rolls or accepts even with UseKeyboard off.
    if (enter && (t.DiceMovable() || t.WaitingForFirstRoll())) {
        t.RollOrAccept();
        return true;
    }

    if (t.OptionOn(TurnModel::UseKeyboard)) {
        const qint16 cursor = t.KeyCursor();
        if (t.DiceMovable()) {
            if (cursor < 0 || cursor > 4)
                return true;
            switch (keyCode) {
            case Qt::Key_Right: t.MoveDieCursor(1); break;
            case Qt::Key_Left: t.MoveDieCursor(-1); break;
            case Qt::Key_Up: t.PutDie(cursor, true); break;
            case Qt::Key_Down: t.PutDie(cursor, false); break;
            default: break;
            }
        } else if (t.ChoosingCategory() && cursor >= 1 && cursor <= 13) {
            using Direction = TurnModel::Direction;
            switch (keyCode) {
            case Qt::Key_Up: t.MoveCategoryCursor(Direction::Up); break;
            case Qt::Key_Down: t.MoveCategoryCursor(Direction::Down); break;
            case Qt::Key_Left: t.MoveCategoryCursor(Direction::Left); break;
            case Qt::Key_Right: t.MoveCategoryCursor(Direction::Right); break;
            default:
                // Only Enter gets here. The right column counts from 1 again: cursor 9 becomes
                // lblRight_Click(3), which adds the 6 back and chooses category 9.
                if (cursor <= 6)
                    lblLeft_Click(cursor);
                else
                    lblRight_Click(cursor - 6);
                break;
            }
        }
        return true;
    }

    // The option is off here, so the handler's switch turns it on. The arrow that brought up the
    // question moves nothing.
    if (!enter && !m_keyboardOffered) {
        const auto answer = Seams::MsgBox(this, tr("Tarno - Enable Keyboard"),
                                          tr("Do you want to enable keyboard use?"),
                                          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        m_keyboardOffered = true;
        if (answer == QMessageBox::Yes)
            mnuUseKeyboard_Click();
    }
    return true;
}


void frmMain::mnuUseKeyboard_Click()
{
    SwitchOption(TurnModel::UseKeyboard);
    Accessibility::OptionSwitched(m_access, mnuUseKeyboard);
    TurnModel &t = *m_turn;
    // Read after the switch, so this is the new state; before the first roll there is no cursor to
    // show or clear.
    if (t.OptionOn(TurnModel::UseKeyboard)) {
        if (t.DiceMovable())
            t.HighlightDie();
        else if (t.ChoosingCategory())
            t.HighlightCategory();
    } else {
        if (t.DiceMovable())
            t.UnhighlightDie();
        else if (t.ChoosingCategory())
            t.UnhighlightCategory();
    }
}
