// Playing on the main window: the clicks on the dice and the score cells,
// the steps the window runs after the model's moves, the keyboard focus, and
// the painting of the dice area and the scoreboard from the model.

#include "ui/frmMain.h"

#include "game/RuleSet.h"
#include "game/ShownBoard.h"
#include "ui/SeatEnd.h"
#include "ui/frmSummary.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/DialogSeams.h"
#include "ui/frmNewGame.h"

#include <QApplication>
#include <QPushButton>

namespace {

void SetShown(QWidget *w, bool shown)
{
    if (w->isHidden() == shown)
        w->setVisible(shown);
}

void SetEnabled(QWidget *w, bool enabled)
{
    if (w->isEnabled() != enabled)
        w->setEnabled(enabled);
}

void MoveTo(QWidget *w, int left, int top)
{
    const QPoint at(Twips::ToPx(left), Twips::ToPx(top));
    if (w->pos() != at)
        w->move(at);
}

} // namespace

// ------------------------------------------------------------ the model

CaptionLabel *frmMain::ScoreCell(int k) const { return m_cells[std::size_t(k)]; }

int frmMain::RowTop(int row) { return 270 + 240 * (row - 1); }

bool frmMain::BoardLocked() const { return m_computer->ComputerTurn(); }

void frmMain::SwitchOption(TurnModel::Option option) { m_turn->SetOption(option, !m_turn->OptionOn(option)); }

void frmMain::TakeFocus()
{
    // Fails quietly while the window is hidden or a modal window holds the input.
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    activateWindow();
    // The keyboard cursor is the focus, so that a screen reader follows it.
    if (QWidget *cursor = Accessibility::KeyCursorControl(m_access))
        cursor->setFocus(Qt::OtherFocusReason);
    else
        centralWidget()->setFocus(Qt::OtherFocusReason);
}

void frmMain::Defer(std::function<void()> step)
{
    m_flow.push_back(std::move(step));
    QMetaObject::invokeMethod(this, &frmMain::RunFlow, Qt::QueuedConnection);
}

void frmMain::RunFlow()
{
    // A step's own windows may run an event loop; the steps it leaves
    // behind follow it here, in order, rather than inside it.
    if (m_inFlow)
        return;
    m_inFlow = true;
    while (!m_flow.empty() && !m_unloaded) {
        const std::function<void()> step = std::move(m_flow.front());
        m_flow.pop_front();
        step();
    }
    m_flow.clear();
    m_inFlow = false;
}

void frmMain::ConnectTurn()
{
    TurnModel *t = m_turn;
    // The view first, so that whoever listens next finds the window in step.
    connect(t, &TurnModel::changed, this, &frmMain::ShowTurn);
    connect(t, &TurnModel::diceGathered, this, [this] {
        // The centre die lies on top of the stack, the click areas above all.
        // Placed under the lowest click area rather than raised with all of
        // them after it: raising a click area repaints the whole column it
        // covers, though nothing of it shows.
        imgDie[2]->stackUnder(lblDie[0]);
    });
    connect(t, &TurnModel::turnStarted, this, [this] {
        // There is something to skip only while a computer plays.
        mnuSkipComputers->setEnabled(m_computer->ComputerTurn());
        TakeFocus();
        Accessibility::TurnStarted(m_access);
    });
    connect(t, &TurnModel::rollFinished, this, [this] {
        Accessibility::RollFinished(m_access);
        TakeFocus();
    });
    connect(t, &TurnModel::diceAccepted, this, [this] { Accessibility::DiceAccepted(m_access); });
    connect(t, &TurnModel::diceMoved, this, [this] { Accessibility::DiceMoved(m_access); });
    connect(t, &TurnModel::dieCursorMoved, this, [this] { Accessibility::DieCursorChanged(m_access); });
    connect(t, &TurnModel::categoryCursorMoved, this, [this] { Accessibility::CategoryCursorChanged(m_access); });
    connect(t, &TurnModel::categoryChosen, this,
            [this](qint16 k, qint16 score, qint16 bonus) { Accessibility::CategoryFilled(m_access, k, score, bonus); });

    // The model holds the four options; their check marks show them. A mark
    // ticked or cleared by the menu is a request to the model, which the
    // mark then shows, so the two never differ.
    const std::pair<QAction *, TurnModel::Option> options[] = {
        {mnuRememberPlayers, TurnModel::RememberPlayers},
        {mnuUseKeyboard, TurnModel::UseKeyboard},
        {mnuScoringPreview, TurnModel::ScoringPreview},
        {mnuAnimation, TurnModel::Animation},
    };
    for (const auto &[action, option] : options) {
        action->setChecked(t->OptionOn(option));
        connect(action, &QAction::toggled, t, [t, option](bool on) { t->SetOption(option, on); });
    }
    connect(t, &TurnModel::optionChanged, this, [options](TurnModel::Option option, bool on) {
        for (const auto &[action, o] : options) {
            if (o == option && action->isChecked() != on)
                action->setChecked(on);
        }
    });
}

void frmMain::ShowTurn()
{
    ShowDice();
    ShowScoreboard();
    ShowHints();
}

void frmMain::ShowDice()
{
    const TurnModel &t = *m_turn;
    DiceShown now;
    for (int i = 0; i < 5; ++i) {
        now.left[std::size_t(i)] = t.DieLeft(i);
        now.top[std::size_t(i)] = t.DieTop(i);
        now.face[std::size_t(i)] = t.PictureFace(i);
        now.inverted[std::size_t(i)] = t.PictureInverted(i);
    }
    now.movable = t.DiceMovable();
    now.waiting = t.WaitingForFirstRoll();
    now.choosing = t.ChoosingCategory();
    now.rollEnabled = t.RollEnabled();
    now.diceEnabled = t.DiceEnabled();
    now.prompt = t.PleaseRollText();
    now.rollCaption = t.RollCaption();
    now.scale = Twips::Scale();
    if (m_diceShown && *m_diceShown == now)
        return;
    m_diceShown = now;
    for (int i = 0; i < 5; ++i) {
        DieView *die = imgDie[std::size_t(i)];
        MoveTo(die, t.DieLeft(i), t.DieTop(i));
        const qint16 face = t.PictureFace(i);
        const bool inverted = t.PictureInverted(i);
        if (die->PictureFace() != face || die->PictureInverted() != inverted)
            die->SetPicture((inverted ? ilsDieInv : ilsDie)->ListImages(face), face, inverted);
        SetShown(lblKeep[std::size_t(i)], t.DiceMovable());
        SetShown(lblRoll[std::size_t(i)], t.DiceMovable());
    }
    lblPleaseRoll->SetCaption(now.prompt);
    SetShown(lblPleaseRoll, now.waiting);
    SetShown(lblSelectCategory, now.choosing);
    SetEnabled(cmdRoll, now.rollEnabled);
    if (cmdRoll->text() != now.rollCaption)
        cmdRoll->setText(now.rollCaption);
    SetEnabled(picDisplayer, now.diceEnabled);
}

void frmMain::ShowScoreboard()
{
    const TurnModel &t = *m_turn;
    // The board of the seat whose turn it is, or, read-only, another seat's:
    // the one that has just made an entry, or one the player looks at.
    const bool own = m_board->Current();
    const qint16 marked = m_board->Marked();
    if (own) {
        BoardShown now;
        for (int k = 1; k <= 13; ++k) {
            now.raised[std::size_t(k)] = t.CategorySelectable(k);
            now.scores[std::size_t(k)] = t.CategoryScores(k);
            now.highlighted[std::size_t(k)] = t.CategoryHighlighted(k);
            now.captions[std::size_t(k)] = t.CategoryCaption(k);
        }
        now.tip = t.CategoryTip();
        now.caption = t.ScoreboardCaption();
        now.figures = {t.LeftTotal(), t.RightTotal(), t.BonusTotal(), t.GrandTotal(), t.Round(), t.RollsMade(), marked};
        now.scale = Twips::Scale();
        if (m_boardShown && *m_boardShown == now)
            return;
        m_boardShown = std::move(now);
    } else {
        // Another seat's board: drawn afresh, and the current seat's after it.
        m_boardShown.reset();
    }
    const ShownBoard::Board other = own ? ShownBoard::Board() : ShownBoard::Of(m_turn->GameState(), m_board->Seat());
    for (int k = 1; k <= 13; ++k) {
        CaptionLabel *cell = ScoreCell(k);
        const bool raised = own && t.CategorySelectable(k);
        const bool cursor = own && t.CategoryHighlighted(k);
        // The entry shown: on the felt of the dice it came from.
        const bool entry = k == marked && !raised && !cursor;
        cell->SetCaption(own ? t.CategoryCaption(k) : other.cells[std::size_t(k)]);
        cell->SetBorderStyle(raised ? 1 : 0);
        cell->SetOpaque(raised || entry);
        // The cursor is white on dark grey; a raised cell worth something is white.
        cell->SetBackColor(cursor ? Palette::DarkGrey
                                  : (raised && t.CategoryScores(k) ? Palette::White : Palette::LightGrey));
        cell->SetBackRgb(entry ? Palette::FeltColour : QColor());
        if (entry)
            cell->SetForeRgb(Palette::FeltText);
        else
            cell->SetForeColor(cursor ? Palette::White : Palette::Black);
        MoveTo(cell, Twips::Left(cell), RowTop(k <= 6 ? k : k - 6) - (raised ? TurnModel::RaiseTwips : 0));
        const QString tip = own ? t.CategoryTip() : QString();
        if (cell->toolTip() != tip)
            cell->setToolTip(tip);
    }
    fraScoreboard->SetCaption(own ? t.ScoreboardCaption() : other.caption);
    const qint16 left = own ? t.LeftTotal() : other.left;
    lblLeftTotal->SetCaption(QString::number(left));
    lblRightTotal->SetCaption(QString::number(own ? t.RightTotal() : other.right));
    lblBonusTotal->SetCaption(QString::number(own ? t.BonusTotal() : other.bonus));
    lblTotal->SetCaption(QString::number(own ? t.GrandTotal() : other.total));
    m_lblRound->SetCaption(tr("Round %1 of %2").arg(t.Round()).arg(Solve::kCategories));
    // Before the first roll the prompt says what comes.
    m_lblRollCount->SetCaption(t.RollsMade() > 0 ? tr("Roll %1 of %2").arg(t.RollsMade()).arg(3) : QString());
    // Once reached, the bonus is won: the way to it is complete.
    static const int target = Solve::RuleSet::Tarno().leftTarget;
    m_lblLeftProgress->SetCaption(tr("Left %1 of %2").arg(qMin<int>(left, target)).arg(target));
}

// ---------------------------------------------------------------- new game

void frmMain::StartNewGame() { m_turn->StartNewGame(); }

// -------------------------------------------------------------- the dice

void frmMain::cmdRoll_Click()
{
    if (!BoardLocked())
        m_turn->RollOrAccept();
    RunFlow();
}

void frmMain::imgDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers, int, int)
{
    if (!BoardLocked())
        m_turn->ClickDie(index, button == Qt::RightButton);
    RunFlow();
}

void frmMain::lblDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    imgDie_MouseUp(index, button, shift, x, y);
}

// ------------------------------------------------------- the score cells

void frmMain::lblLeft_Click(int index)
{
    // Another seat's board is only looked at: a click there brings back the
    // current seat's, where the choice is made.
    if (!m_board->Current())
        m_board->Return();
    else if (!BoardLocked())
        m_turn->ClickCategory(qint16(index));
    RunFlow();
}

void frmMain::lblRight_Click(int index)
{
    if (!m_board->Current())
        m_board->Return();
    else if (!BoardLocked())
        m_turn->ClickCategory(qint16(index + 6));
    RunFlow();
}
