// The main window's game engine: a new game, the scoring of the current dice,
// the dice with their rolling animation, and the flow of turns.

#include "ui/frmMain.h"

#include "game/Seams.h"
#include "game/frmNewGame.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "records/CheckHighScore.h"
#include "records/frmPlayerResults.h"
#include "records/frmSummary.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"

#include <QAction>
#include <QPushButton>
#include <QTime>
#include <QTimer>

using namespace modGlobalVars;

namespace {
// Positions in twips. A die's Top doubles as its state: the code below tests it for RollRow or
// KeepRow to tell whether a die rolls next. CentreLeft equals ColumnLeft(2), 120 + 840 * 2 = 1800,
// which is why die 2 never moves sideways.
constexpr int KeepRow = 120;
constexpr int RollRow = 960;
constexpr int CentreLeft = 1800;
int ColumnLeft(int die) { return 120 + 840 * die; }
} // namespace

// ---------------------------------------------------------------- new game

void frmMain::StartNewGame()
{
    // This comes before the reset below because KeyCursor is shared: it holds a category while
    // choosing and a die index otherwise, so the highlight has to go while it still names the
    // category.
    if (mnuUseKeyboard->isChecked() && Shown(lblSelectCategory))
        UnhighlightCategory();
    KeyCursor = 2;
    ScoreSheet.Redim(PlayerNames.UBound());
    Seams::Randomize(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
    CurrentPlayer = 1;
    modCommon::ResetScoreSheet();
    RefreshScoreboard();
    ClearCategoryCaptions();
    GatherDice();
    StartTurn();
    // Stops a roll that is still under way; otherwise the next tick would go on moving the dice
    // that have just been stacked.
    SetRollPhase(0);
}

// ----------------------------------------------------------- scoring rules

void frmMain::CountFaces(Scoring::FaceCounts &count) const { Scoring::CountFaces(DieValues, count); }

qint16 frmMain::UpperScore(qint16 face) const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::UpperScore(count, face);
}

bool frmMain::HasExactly(qint16 n) const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::HasExactly(count, n);
}

bool frmMain::IsLargeStraight() const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::IsLargeStraight(count);
}

bool frmMain::IsSmallStraight() const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::IsSmallStraight(count);
}

qint16 frmMain::SumOfDice() const { return Scoring::SumOfDice(DieValues); }

// Writes nothing to the sheet, so it serves for previews as well as for entering. Score and bonus
// stay apart because ChooseCategory stores the score in the category's own slot and adds the bonus
// to slot 14.
void frmMain::ScoreCategory(qint16 k, qint16 &score, qint16 &bonus) const
{
    Scoring::ScoreCategory(DieValues, Scoring::RowOf(CurrentPlayer), k, score, bonus);
}

// Tells open cells from filled ones by the label, not by the sheet: a caption on a cell whose
// border style is not 1 is an entered score. A caption with border style 1 is an earlier preview
// and is worked out again.
void frmMain::RaiseOpenCategories()
{
    const bool preview = mnuScoringPreview->isChecked();
    for (qint16 k = 1; k <= 13; ++k) {
        VbLabel *cell = ScoreCell(k);
        if (!cell->Caption().isEmpty() && cell->BorderStyle() != 1)
            continue; // filled: the cell shows its score
        // Clears an old preview first, so that the cell ends up empty when the preview option is
        // off.
        cell->SetCaption(QString());
        qint16 score = 0;
        qint16 bonus = 0;
        ScoreCategory(k, score, bonus);
        const int value = score + bonus;
        if (preview)
            cell->SetCaption(QString::number(value) + QLatin1Char(' '));
        RaiseCategoryLabel(cell, value != 0);
    }
}

// -------------------------------------------------------- dice and rolling

void frmMain::SetRollPhase(qint32 phase)
{
    RollPhase = phase;
    // The timer only runs while a roll is under way, so an idle game wakes nothing.
    if (phase >= 1 && phase <= 4) {
        // Starting a running QTimer again would restart its interval, so a change of phase in the
        // middle of a roll leaves it ticking.
        if (!tmrRoll->isActive())
            tmrRoll->start();
    } else {
        tmrRoll->stop();
    }
}

void frmMain::cmdRoll_Click() { RollOrAccept(); }

void frmMain::imgDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    // The button's enabled state also guards the dice: it is off during a roll and while a
    // category is being chosen.
    if (!cmdRoll->isEnabled())
        return;
    // Before the first roll there is nothing to keep, so a click on a die acts as the Roll button.
    // The right button does so at any point where the button is enabled.
    if (Shown(lblPleaseRoll) || button == Qt::RightButton) {
        cmdRoll_Click();
        return;
    }
    // The keep and roll marks are shown and hidden together, so testing one of them is enough to
    // know that the dice may be moved.
    if (Shown(lblKeep[2])) {
        DieImage *die = imgDie[std::size_t(index)];
        Twips::SetTop(die, Twips::Top(die) == KeepRow ? RollRow : KeepRow);
        UpdateRollButton();
    }
}

void frmMain::lblDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    imgDie_MouseUp(index, button, shift, x, y);
}

// The caption is more than text: RollOrAccept reads it to decide what a press means. One die in
// the roll row is enough for "Roll"; with none there it becomes "Accept".
void frmMain::UpdateRollButton()
{
    // Called right after a die has moved between the rows.
    Accessibility::DiceMoved(this);
    for (DieImage *die : imgDie) {
        if (Twips::Top(die) == RollRow) {
            cmdRoll->setText(QStringLiteral("Roll"));
            return;
        }
    }
    cmdRoll->setText(QStringLiteral("Accept"));
}

void frmMain::RollOrAccept()
{
    // Enter reaches here by the keep/roll marks, which stay up until a
    // re-roll's first tick; a second start or an acceptance then would count
    // the roll twice.
    if (RollPhase != 0)
        return;
    if (cmdRoll->text() != QLatin1String("Accept")) {
        AnimationTick = 0;
        // Disabled at once rather than at the first tick, so neither a click on the button nor one
        // on a die gets through in between.
        cmdRoll->setEnabled(false);
        if (mnuUseKeyboard->isChecked())
            UnhighlightDie();
        // With the marks up, this is a re-roll and the dice lie in their columns, so they have to
        // be gathered first. On a first roll GatherDice has already stacked them, and the shake
        // can begin directly.
        if (Shown(lblKeep[2])) {
            SetRollPhase(1);
        } else {
            SetRollPhase(2);
            lblPleaseRoll->hide();
        }
        return;
    }

    const auto answer = Seams::MsgBox(this, QStringLiteral("Tarno - Confirm"),
                                      Seams::JoinLines({QStringLiteral("No dice selected."),
                                                        QStringLiteral("Are you satisfied with the roll?")}),
                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer but Yes leaves the turn as it was, with the dice still movable.
    if (answer != QMessageBox::Yes)
        return;
    cmdRoll->setEnabled(false);
    picDisplayer->setEnabled(false);
    if (mnuUseKeyboard->isChecked())
        UnhighlightDie();
    HideKeepRollLabels();
    Accessibility::DiceAccepted(this);
    // RollFinished adds one, which makes 3 and leads straight to scoring, even if the dice were
    // accepted after the first roll.
    RollCount = 2;
    RollFinished();
}

// Gives new faces to the dice in the roll row and leaves kept dice alone. Callers must therefore
// roll before they lift the dice to the keep row.
void frmMain::RollDice()
{
    for (int i = 0; i < 5; ++i) {
        DieImage *die = imgDie[std::size_t(i)];
        if (Twips::Top(die) != RollRow)
            continue;
        const float r = Seams::Rnd();
        // Scales the random number to a face: 0.5 gives 3.0, then 3, then face 4. The bound keeps
        // the result within 1..6 even for a number of 1.0, which would otherwise give 7.
        DieValues[std::size_t(i)] = qint16(qBound(0, int(r * 6.0f), 5) + 1);
        die->SetPicture(ilsDie->ListImages(DieValues[std::size_t(i)]), DieValues[std::size_t(i)], false);
    }
}

// One tick of the roll. Animated, it goes through phase 1 (gather, re-rolls only), 2 (shake), 3
// (spread) and 4 (lift); without animation, phases 1 and 2 each finish the roll in a single tick.
// Both ways leave all five dice in the keep row and the phase at 0 before RollFinished runs.
void frmMain::tmrRoll_Timer()
{
    // Read afresh on each tick, so switching the option during phase 1 or 2 takes effect at the
    // next one.
    const bool animated = mnuAnimation->isChecked();
    switch (RollPhase) {
    case 1:
        cmdRoll->setEnabled(false);
        picDisplayer->setEnabled(false);
        HideKeepRollLabels();
        if (!animated) {
            RollDice();
            // Straight up into the die's own column: this also settles dice
            // that were half-way to the centre when the animation was switched off.
            for (int i = 0; i < 5; ++i) {
                DieImage *die = imgDie[std::size_t(i)];
                if (Twips::Top(die) == RollRow) {
                    Twips::SetTop(die, KeepRow);
                    Twips::SetLeft(die, ColumnLeft(i));
                }
            }
            SetRollPhase(0);
            RollFinished();
            break;
        }
        // The seventh tick changes the phase but still makes its move below. Die 0 thus travels 7
        // * 240 twips, from 120 to 1800, and die 4 from 3480 back to 1800.
        if (++AnimationTick >= 7) {
            SetRollPhase(2);
            AnimationTick = 0;
        }
        for (int i = 0; i < 5; ++i) {
            DieImage *die = imgDie[std::size_t(i)];
            if (i != 2 && Twips::Top(die) == RollRow)
                Twips::SetLeft(die, Twips::Left(die) + (2 - i) * 120);
        }
        break;
    case 2:
        if (!animated) {
            RollDice();
            for (int i = 0; i < 5; ++i) {
                DieImage *die = imgDie[std::size_t(i)];
                if (Twips::Top(die) != RollRow)
                    continue;
                die->hide();
                Twips::SetTop(die, KeepRow);
                // The dice are stacked at the centre in this phase, so one jump reaches the
                // column: die 0 goes from 1800 to 1800 - 1680 = 120.
                Twips::SetLeft(die, Twips::Left(die) + (i - 2) * 840);
                die->show();
            }
            SetRollPhase(0);
            RollFinished();
            break;
        }
        if (++AnimationTick >= 20) {
            SetRollPhase(3);
            AnimationTick = 0;
        }
        // Faces change on every second tick. On the twentieth the counter has just gone back to 0,
        // which is even, so a last roll happens there and sets the final faces.
        if (AnimationTick % 2 == 0)
            RollDice();
        break;
    case 3:
        if (++AnimationTick >= 7) {
            SetRollPhase(4);
            AnimationTick = 0;
        }
        // The gathering in reverse: the same seven steps per die, so each one ends exactly in its
        // own column.
        for (int i = 0; i < 5; ++i) {
            DieImage *die = imgDie[std::size_t(i)];
            if (i != 2 && Twips::Top(die) == RollRow)
                Twips::SetLeft(die, Twips::Left(die) + (i - 2) * 120);
        }
        break;
    case 4: {
        ++AnimationTick;
        // Every third tick lifts one die, in index order. The first such tick that finds none left
        // ends the roll: five dice take 15 + 3 = 18 ticks, two dice take 9.
        if (AnimationTick % 3 != 0)
            break;
        DieImage *lowest = nullptr;
        for (DieImage *die : imgDie) {
            if (Twips::Top(die) == RollRow) {
                lowest = die;
                break;
            }
        }
        if (lowest) {
            Twips::SetTop(lowest, KeepRow);
        } else {
            // The phase goes to 0 first because RollOrAccept ignores presses while it is anything
            // else, and RollFinished enables the button again.
            SetRollPhase(0);
            RollFinished();
        }
        break;
    }
    default:
        SetRollPhase(0);
        break;
    }
}

// Shared end of a real roll and of an acceptance. After the first and second roll the player may
// move dice again; at a count of 3 the button and the dice area stay disabled until StartTurn.
void frmMain::RollFinished()
{
    ++RollCount;
    if (RollCount < 3) {
        cmdRoll->setEnabled(true);
        picDisplayer->setEnabled(true);
        ShowKeepRollLabels();
        // The roll has left all the dice in the keep row, so a press now would accept them until
        // one is moved down.
        cmdRoll->setText(QStringLiteral("Accept"));
        if (mnuUseKeyboard->isChecked())
            HighlightDie();
    } else {
        StartScoring();
    }
    Accessibility::RollFinished(this);
    TakeFocus();
}

// Puts all five dice in the roll row, which is what makes the first roll of a turn roll every one
// of them.
void frmMain::GatherDice()
{
    for (DieImage *die : imgDie) {
        die->hide();
        Twips::SetTop(die, RollRow);
        Twips::SetLeft(die, CentreLeft);
        die->show();
    }
    // The centre die lies on top of the stack, the click areas above all.
    imgDie[2]->raise();
    for (VbLabel *area : lblDie)
        area->raise();
}

void frmMain::ShowKeepRollLabels()
{
    for (int i = 0; i < 5; ++i) {
        lblKeep[std::size_t(i)]->show();
        lblRoll[std::size_t(i)]->show();
    }
}

void frmMain::HideKeepRollLabels()
{
    for (int i = 0; i < 5; ++i) {
        lblKeep[std::size_t(i)]->hide();
        lblRoll[std::size_t(i)]->hide();
    }
}

void frmMain::HighlightDie()
{
    // KeyCursor may hold a category up to 13, which must not be used as an index into the five
    // dice.
    if (KeyCursor < 0 || KeyCursor > 4)
        return;
    const qint16 face = DieValues[std::size_t(KeyCursor)];
    if (face >= 1)
        imgDie[std::size_t(KeyCursor)]->SetPicture(ilsDieInv->ListImages(face), face, true);
    Accessibility::DieCursorChanged(this);
}

// Has to run before KeyCursor moves on, since it restores the picture of the die the cursor names
// at that moment.
void frmMain::UnhighlightDie()
{
    if (KeyCursor < 0 || KeyCursor > 4)
        return;
    const qint16 face = DieValues[std::size_t(KeyCursor)];
    if (face >= 1)
        imgDie[std::size_t(KeyCursor)]->SetPicture(ilsDie->ListImages(face), face, false);
    Accessibility::DieCursorChanged(this);
}

// --------------------------------------------------------------- turn flow

namespace {
void SetScoreCellTooltips(frmMain *w, const QString &tip)
{
    for (int k = 1; k <= 13; ++k)
        w->ScoreCell(k)->setToolTip(tip);
}
} // namespace

// CurrentPlayer must already be set, as the prompt is built from it. The entered scores are not
// touched here.
void frmMain::StartTurn()
{
    GatherDice();
    cmdRoll->setEnabled(true);
    picDisplayer->setEnabled(true);
    cmdRoll->setText(QStringLiteral("Roll"));
    HideKeepRollLabels();
    LowerAllCategoryLabels();
    // Only the picture on top of the stack is set to a six; DieValues keeps its numbers until the
    // next roll.
    imgDie[2]->SetPicture(ilsDie->ListImages(6), 6, false);
    lblSelectCategory->hide();
    SetScoreCellTooltips(this, QString());
    lblPleaseRoll->SetCaption(modCommon::PlayerDisplayName(CurrentPlayer) + QStringLiteral("'s turn. Please roll."));
    lblPleaseRoll->show();
    TakeFocus();
    RollCount = 0;
    Accessibility::TurnStarted(this);
}

void frmMain::StartScoring()
{
    lblSelectCategory->show();
    SetScoreCellTooltips(this, QStringLiteral("Scoring category"));
    RaiseOpenCategories();
    // From here the cursor counts categories, starting at the first, and it must be set before the
    // highlight is drawn.
    KeyCursor = 1;
    if (mnuUseKeyboard->isChecked())
        HighlightCategory();
}

void frmMain::lblLeft_Click(int index)
{
    if (IsRaised(lblLeft(index)))
        ChooseCategory(qint16(index));
}

void frmMain::lblRight_Click(int index)
{
    // The left column holds categories 1 to 6, so right index 1 is category 7 and index 7 is
    // category 13.
    if (IsRaised(lblRight(index)))
        ChooseCategory(qint16(index + 6));
}

// Looks only at raised cells, so it has a meaning only after RaiseOpenCategories and before
// StartTurn lowers them.
bool frmMain::AnyOpenCategoryScores() const
{
    for (qint16 k = 1; k <= 13; ++k) {
        if (!IsRaised(ScoreCell(k)))
            continue;
        qint16 score = 0;
        qint16 bonus = 0;
        ScoreCategory(k, score, bonus);
        if (score + bonus > 0)
            return true;
    }
    return false;
}

bool frmMain::PlayerSheetFull() const
{
    for (int slot = 1; slot <= 13; ++slot) {
        // -1 marks an open slot, so a zero that was taken counts as filled. Slot 14, the bonus
        // total, is not looked at.
        if (ScoreSheet(CurrentPlayer, slot) == -1)
            return false;
    }
    return true;
}

void frmMain::ChooseCategory(qint16 k)
{
    qint16 score = 0;
    qint16 bonus = 0;
    ScoreCategory(k, score, bonus);
    // The question comes only if some other open category would score. When every choice is worth
    // nothing, the zero is entered without asking.
    if (score + bonus == 0 && AnyOpenCategoryScores()) {
        const auto answer = Seams::MsgBox(this, QStringLiteral("Tarno - Confirm"), QStringLiteral("Take a zero?"),
                                          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    if (mnuUseKeyboard->isChecked())
        UnhighlightCategory();
    KeyCursor = 2;
    ScoreSheet(CurrentPlayer, k) = score;
    // Bonuses add up in slot 14 over the game, while the category's own slot holds the score
    // without its bonus.
    ScoreSheet(CurrentPlayer, 14) = qint16(ScoreSheet(CurrentPlayer, 14) + bonus);
    Accessibility::CategoryFilled(this, k, score, bonus);

    if (PlayerSheetFull()) {
        RefreshScoreboard();
        lblSelectCategory->hide();
        SetScoreCellTooltips(this, QString());
        {
            frmPlayerResults results(this);
            results.ShowValues();
            Seams::ShowModal(&results, this);
        }
        CheckHighScore(CurrentPlayer, this);
        // Seats play in order, one category a turn, so when the last seat's sheet is full the
        // earlier ones are too and the game is over. An earlier seat falls through to the next
        // player's turn.
        if (CurrentPlayer == PlayerNames.UBound()) {
            if (PlayerNames.UBound() > 1) {
                frmSummary summary(this);
                Seams::ShowModal(&summary, this);
            }
            {
                frmNewGame another(this);
                Seams::ShowModal(&another, this);
            }
            if (NewGameAnswer == 1)
                StartNewGame();
            else if (NewGameAnswer == 2)
                Unload();
            else
                ShowPlayersDialog();
            // Leaves here because StartNewGame has already begun a turn for player 1; going on
            // would advance the player and start another.
            return;
        }
    }

    ++CurrentPlayer;
    // Wraps after the last seat; with a single player the turn comes back to player 1.
    if (CurrentPlayer > PlayerNames.UBound())
        CurrentPlayer = 1;
    RefreshScoreboard();
    StartTurn();
}
