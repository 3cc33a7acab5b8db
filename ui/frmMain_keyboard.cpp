// Playing with the arrow keys and Enter.

#include "ui/frmMain.h"

#include "game/Seams.h"
#include "game/modGlobalVars.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"

#include <QAction>

using namespace modGlobalVars;

namespace {

// Where the category cursor goes: each column wraps on itself, left and right
// jump to the same row of the other column, Chance has no partner.
qint16 MoveCategoryCursor(qint16 cursor, int key)
{
    const bool leftColumn = cursor <= 6;
    switch (key) {
    case Qt::Key_Up:
        if (leftColumn)
            return cursor == 1 ? 6 : qint16(cursor - 1);
        return cursor == 7 ? 13 : qint16(cursor - 1);
    case Qt::Key_Down:
        if (leftColumn)
            return cursor == 6 ? 1 : qint16(cursor + 1);
        return cursor == 13 ? 7 : qint16(cursor + 1);
    default: // left or right arrow
        if (leftColumn)
            return qint16(cursor + 6);
        return cursor == 13 ? 13 : qint16(cursor - 6);
    }
}

} // namespace

bool frmMain::Form_KeyDown(int keyCode, Qt::KeyboardModifiers)
{
    const bool enter = keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter;
    const bool arrow = keyCode == Qt::Key_Left || keyCode == Qt::Key_Right || keyCode == Qt::Key_Up
                       || keyCode == Qt::Key_Down;
    if (!enter && !arrow)
        return false;

    if (enter && (Shown(lblKeep[0]) || Shown(lblPleaseRoll))) {
        RollOrAccept();
        return true;
    }

    if (mnuUseKeyboard->isChecked()) {
        if (Shown(lblKeep[0])) {
            if (KeyCursor < 0 || KeyCursor > 4)
                return true;
            DieImage *die = imgDie[std::size_t(KeyCursor)];
            switch (keyCode) {
            case Qt::Key_Right:
            case Qt::Key_Left:
                UnhighlightDie();
                KeyCursor = qint16((KeyCursor + (keyCode == Qt::Key_Right ? 1 : 4)) % 5);
                HighlightDie();
                break;
            case Qt::Key_Up:
                Twips::SetTop(die, 120);
                UpdateRollButton();
                break;
            case Qt::Key_Down:
                Twips::SetTop(die, 960);
                UpdateRollButton();
                break;
            default:
                break;
            }
        } else if (Shown(lblSelectCategory) && KeyCursor >= 1 && KeyCursor <= 13) {
            if (arrow) {
                UnhighlightCategory();
                KeyCursor = MoveCategoryCursor(KeyCursor, keyCode);
                HighlightCategory();
            } else if (KeyCursor <= 6) {
                lblLeft_Click(KeyCursor);
            } else {
                lblRight_Click(KeyCursor - 6);
            }
        }
        return true;
    }

    if (!enter && !KeyboardOffered) {
        const auto answer = Seams::MsgBox(this, QStringLiteral("Tarno - Enable Keyboard"),
                                          QStringLiteral("Do you want to enable keyboard use?"),
                                          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        KeyboardOffered = true;
        if (answer == QMessageBox::Yes)
            mnuUseKeyboard_Click();
    }
    return true;
}

void frmMain::HighlightCategory()
{
    if (KeyCursor < 1 || KeyCursor > 13)
        return;
    VbLabel *cell = ScoreCell(KeyCursor);
    cell->SetBackColor(Palette::DarkGrey);
    cell->SetForeColor(Palette::White);
    Accessibility::CategoryCursorChanged(this);
}

void frmMain::UnhighlightCategory()
{
    if (KeyCursor < 1 || KeyCursor > 13)
        return;
    VbLabel *cell = ScoreCell(KeyCursor);
    qint16 score = 0;
    qint16 bonus = 0;
    ScoreCategory(KeyCursor, score, bonus);
    cell->SetBackColor(IsRaised(cell) && score + bonus != 0 ? Palette::White : Palette::LightGrey);
    cell->SetForeColor(Palette::Black);
    Accessibility::CategoryCursorChanged(this);
}
