/*
 * Runs one player's turn after another: it holds the dice, the scoreboard cells and the button
 * state that a view shows, while m_game holds the sheets and rolls. A turn goes from StartTurn()
 * through RollOrAccept() and the timer's roll phases to AfterRoll(), which offers another roll or
 * calls StartScoring(); EnterCategory() then fills a box and PassTurn() moves on. Questions to a
 * person go out as signals, and the action waits for a separate call. m_keyCursor is shared: it is
 * a die index 0..4 while rolling and a category 1..13 while scoring, so a highlight must be
 * removed before the cursor changes meaning.
 */
#include "game/TurnModel.h"

#include "game/OneBased.h"
#include "game/Seams.h"

#include <QTime>
#include <QTimer>

// The English texts; what is shown is their translation (RollCaption(),
// SelectCategoryCaption(), CellTip()).
const QString TurnModel::RollText = QStringLiteral(QT_TRANSLATE_NOOP("TurnModel", "Roll"));
const QString TurnModel::AcceptText = QStringLiteral(QT_TRANSLATE_NOOP("TurnModel", "Accept"));
const QString TurnModel::SelectCategoryText = QStringLiteral(QT_TRANSLATE_NOOP("TurnModel", "Please select a scoring category."));
const QString TurnModel::ScoringCategoryTip = QStringLiteral(QT_TRANSLATE_NOOP("TurnModel", "Scoring category"));

// tr() looks the text up by its source characters; the temporary byte array lives until the call
// has returned.
QString TurnModel::Shown(const QString &text) { return tr(text.toLatin1().constData()); }

// Everything Undo() puts back after an entry. The options and the roll phase are not in it:
// options keep their present setting, and Undo() refuses to run during a roll. EnterCategory()
// fills it by position, so a field added or moved here must be added or moved there as well.
struct TurnModel::Snapshot
{
    Game game;
    Scoring::Dice dieValues;
    std::array<int, 5> dieLeft, dieTop;
    std::array<qint16, 5> pictureFace;
    std::array<bool, 5> pictureInverted;
    qint16 rollsMade, keyCursor;
    bool accepted, rollEnabled, diceEnabled, accept, pleaseRollShown, keepRollShown, selectCategoryShown;
    QString pleaseRollText;
    std::array<CellState, 14> cells;
    QString cellTip, scoreboardCaption;
    qint16 leftTotal, rightTotal, bonusTotal, grandTotal;
    qint16 category = 0, value = 0;
};

TurnModel::TurnModel(QObject *parent)
    : QObject(parent)
{
    // Before the first roll of the run die i shows face i + 1 in its own column.
    for (int i = 0; i < 5; ++i) {
        m_dieLeft[std::size_t(i)] = ColumnLeft(i);
        m_dieTop[std::size_t(i)] = KeepRow;
        m_pictureFace[std::size_t(i)] = qint16(i + 1);
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("tmrRoll"));
    m_timer->setInterval(TickIntervalMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TurnModel::tmrRoll_Timer);
}

TurnModel::~TurnModel() = default;

qint16 TurnModel::CurrentPlayer() const { return m_game.CurrentSeat(); }

// Slot 0 of the 14 cells is unused, so k is the category number itself.
const TurnModel::CellState &TurnModel::Cell(int k) const
{
    if (k < 1 || k > 13)
        tarno::BoundsFailure("category", k, 1, 13);
    return m_cells[std::size_t(k)];
}

TurnModel::CellState &TurnModel::Cell(int k)
{
    return const_cast<CellState &>(std::as_const(*this).Cell(k));
}

void TurnModel::SetOption(Option option, bool on)
{
    // Setting the value an option already has emits nothing.
    if (m_options[std::size_t(option)] == on)
        return;
    m_options[std::size_t(option)] = on;
    Changed();
    Flush();
    emit optionChanged(option, on);
}

// ---------------------------------------------------------------- new game

void TurnModel::StartNewGame()
{
    const Move move(this);
    // This has to come before the cursor reset and NewGame(): it clears the cell the cursor still
    // points at and rescores it with the old sheet.
    if (OptionOn(UseKeyboard) && m_selectCategoryShown)
        UnhighlightCategory();
    DropUndo();
    // From here the cursor means a die again, and 2 is the middle one.
    m_keyCursor = 2;
    Seams::Randomize(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
    m_game.NewGame();
    RefreshScoreboard();
    ClearCategoryCaptions();
    GatherDice();
    StartTurn();
    // Stops a roll of the previous game that may still be under way.
    SetRollPhase(0);
    Changed();
}

// ----------------------------------------------------------- scoring rules

void TurnModel::CountFaces(Scoring::FaceCounts &count) const { Scoring::CountFaces(m_dieValues, count); }

qint16 TurnModel::UpperScore(qint16 face) const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::UpperScore(count, face);
}

bool TurnModel::HasExactly(qint16 n) const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::HasExactly(count, n);
}

bool TurnModel::IsLargeStraight() const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::IsLargeStraight(count);
}

bool TurnModel::IsSmallStraight() const
{
    Scoring::FaceCounts count;
    CountFaces(count);
    return Scoring::IsSmallStraight(count);
}

qint16 TurnModel::SumOfDice() const { return Scoring::SumOfDice(m_dieValues); }

void TurnModel::ScoreCategory(qint16 k, qint16 &score, qint16 &bonus) const
{
    Scoring::ScoreCategory(m_dieValues, m_game.Row(m_game.CurrentSeat()), k, score, bonus);
}

// Can be called again while cells are raised: their captions are rewritten to follow the preview
// option, but RaiseCategoryLabel() leaves the scores flag of a raised cell as it was.
void TurnModel::RaiseOpenCategories()
{
    const Move move(this);
    const bool preview = OptionOn(ScoringPreview);
    for (qint16 k = 1; k <= 13; ++k) {
        CellState &cell = Cell(k);
        // A caption alone does not mean filled, since a raised cell may carry a preview; only a
        // lowered cell with text holds an entered score.
        if (!cell.caption.isEmpty() && !cell.raised)
            continue; // filled: the cell shows its score
        cell.caption.clear();
        qint16 score = 0;
        qint16 bonus = 0;
        ScoreCategory(k, score, bonus);
        const int value = score + bonus;
        if (preview)
            cell.caption = QString::number(value) + QLatin1Char(' ');
        RaiseCategoryLabel(k, value != 0);
    }
    Changed();
    Flush();
    emit scoreboardChanged();
}

// -------------------------------------------------------- scoreboard state

void TurnModel::RefreshScoreboard()
{
    const Move move(this);
    // Lowering must come before the loop, because it clears the caption of each raised cell. Done
    // afterwards, it would wipe a score just written to the box that was chosen.
    LowerAllCategoryLabels();
    const qint16 player = m_game.CurrentSeat();
    m_scoreboardCaption = tr("%1's Scoreboard").arg(m_game.DisplayName(player));
    int upper = 0;
    int lower = 0;
    for (int c = 1; c <= 13; ++c) {
        const qint16 s = m_game.Score(player, c);
        // A negative score marks an open box, which stays blank and adds nothing to the totals.
        if (s < 0) {
            Cell(c).caption.clear();
            continue;
        }
        Cell(c).caption = QString::number(s) + QLatin1Char(' ');
        (c <= 6 ? upper : lower) += s;
    }
    const int bonus = m_game.Score(player, Scoring::BonusSlot);
    m_leftTotal = qint16(upper);
    m_rightTotal = qint16(lower);
    m_bonusTotal = qint16(bonus);
    // The Left total is shown without the bonus, which is added only here.
    m_grandTotal = qint16(upper + lower + bonus);
    Changed();
    Flush();
    emit scoreboardChanged();
}

void TurnModel::RaiseCategoryLabel(int k, bool scores)
{
    CellState &cell = Cell(k);
    if (cell.raised)
        return;
    cell.raised = true;
    cell.scores = scores;
    Changed();
}

void TurnModel::LowerCategoryLabel(int k)
{
    CellState &cell = Cell(k);
    // Cells that are not raised are left alone, so the scores of filled boxes survive.
    if (!cell.raised)
        return;
    cell.raised = false;
    cell.scores = false;
    cell.caption.clear();
    Changed();
}

void TurnModel::LowerAllCategoryLabels()
{
    const Move move(this);
    for (int k = 1; k <= 13; ++k)
        LowerCategoryLabel(k);
}

void TurnModel::ClearCategoryCaptions()
{
    for (int k = 1; k <= 13; ++k)
        Cell(k).caption.clear();
    Changed();
}

// -------------------------------------------------------- dice and rolling

void TurnModel::SetRollPhase(qint32 phase)
{
    // Phase 0 is idle, 1 slides the dice to the centre, 2 tumbles them, 3 slides them back to
    // their columns and 4 lifts them into the keep row.
    m_rollPhase = phase;
    // The timer only runs while a roll is under way, so an idle game wakes nothing.
    if (phase >= 1 && phase <= 4) {
        // Starting a running QTimer begins its interval anew, so moving from one phase to the next
        // leaves it running.
        if (!m_timer->isActive())
            m_timer->start();
    } else {
        m_timer->stop();
    }
}

void TurnModel::ClickDie(int i, bool secondary)
{
    const Move move(this);
    if (!m_rollEnabled)
        return;
    // While the first roll is awaited there is nothing to keep, so a click on a die rolls; the
    // secondary click does what the button does at any roll.
    if (m_pleaseRollShown || secondary) {
        RollOrAccept();
        return;
    }
    ToggleDie(i);
}

void TurnModel::ToggleDie(int i)
{
    const Move move(this);
    if (!m_keepRollShown)
        return;
    PutDie(i, !DieKept(i));
}

void TurnModel::PutDie(int i, bool keep)
{
    const Move move(this);
    // Dice change rows only between rolls, while the keep and roll marks are up.
    if (!m_keepRollShown)
        return;
    // Putting a die where it already lies is not counted as a move.
    if (DieKept(i) != keep)
        ++m_moves;
    m_dieTop[std::size_t(i)] = keep ? KeepRow : RollRow;
    // The game keeps its own record of kept dice, from which Resume() rebuilds the rows, so both
    // must change together.
    m_game.SetKept(i, keep);
    UpdateRollButton();
}

void TurnModel::UpdateRollButton()
{
    const Move move(this);
    // Called right after a die has moved between the rows.
    m_accept = true;
    for (int i = 0; i < 5; ++i) {
        if (DieTop(i) == RollRow) {
            m_accept = false;
            break;
        }
    }
    Changed();
    Flush();
    emit diceMoved();
}

void TurnModel::RollOrAccept()
{
    const Move move(this);
    // Enter reaches here by the keep/roll marks, which stay up until a
    // re-roll's first tick; a second start or an acceptance then would count
    // the roll twice.
    if (m_rollPhase != 0)
        return;
    if (!m_accept) {
        DropUndo(); // a roll begins: the entry before it stands
        ++m_moves;
        m_animationTick = 0;
        m_rollEnabled = false;
        if (OptionOn(UseKeyboard))
            UnhighlightDie();
        // For a re-roll the dice lie in their columns and must first slide to the centre. At the
        // first roll GatherDice() has already put them there, so phase 1 is skipped.
        if (m_keepRollShown) {
            SetRollPhase(1);
        } else {
            SetRollPhase(2);
            m_pleaseRollShown = false;
        }
        Changed();
        return;
    }

    // The computer knows what it does: it is asked nothing.
    if (!m_game.IsComputer(CurrentPlayer())) {
        // Nothing is accepted yet: the signal only asks, and the dice stay as they are until
        // AcceptDice() is called.
        Flush();
        emit acceptQuestionNeeded();
        return;
    }
    AcceptDice();
}

void TurnModel::AcceptDice()
{
    const Move move(this);
    // Checked again because the state may have changed between the question and its answer.
    if (m_rollPhase != 0 || !m_accept || !m_keepRollShown)
        return;
    ++m_moves;
    // Set before AfterRoll(), which then leaves m_rollsMade at the number of rolls really thrown.
    m_accepted = true;
    m_rollEnabled = false;
    m_diceEnabled = false;
    if (OptionOn(UseKeyboard))
        UnhighlightDie();
    HideKeepRollLabels();
    Changed();
    Flush();
    emit diceAccepted();
    m_game.Accept();
    AfterRoll();
}

// Gives new faces to the dice in the roll row only. m_game is not told: during the animation this
// runs many times, and RollFinished() passes on the last result.
void TurnModel::RollDice()
{
    for (int i = 0; i < 5; ++i) {
        if (DieTop(i) != RollRow)
            continue;
        const float r = Seams::Rnd();
        // Scales r to 0..5 and adds 1: 0.5 gives 3 and so face 4. The clamp keeps an r of 1.0 at
        // face 6.
        const qint16 face = qint16(qBound(0, int(r * 6.0f), 5) + 1);
        m_dieValues[std::size_t(i)] = face;
        m_pictureFace[std::size_t(i)] = face;
        m_pictureInverted[std::size_t(i)] = false;
    }
}

// One step of the roll per tick. Each phase counts its own ticks in m_animationTick and resets it
// when handing over to the next. The Animation option is read at each tick, so switching it off
// during phase 1 or 2 ends the roll at once, while phases 3 and 4 run to their end.
void TurnModel::tmrRoll_Timer()
{
    const Move move(this);
    const bool animated = OptionOn(Animation);
    switch (m_rollPhase) {
    case 1:
        m_rollEnabled = false;
        m_diceEnabled = false;
        HideKeepRollLabels();
        if (!animated) {
            RollDice();
            // Straight up into the die's own column: this also settles dice
            // that were half-way to the centre when the animation was switched off.
            for (int i = 0; i < 5; ++i) {
                if (DieTop(i) == RollRow) {
                    m_dieTop[std::size_t(i)] = KeepRow;
                    m_dieLeft[std::size_t(i)] = ColumnLeft(i);
                }
            }
            SetRollPhase(0);
            RollFinished();
            break;
        }
        // The seventh tick changes the phase but still moves the dice below, so there are 7 moves
        // of 120 for each column of distance from the middle: 840 in all, or 1680 for die 0.
        if (++m_animationTick >= 7) {
            SetRollPhase(2);
            m_animationTick = 0;
        }
        for (int i = 0; i < 5; ++i) {
            if (i != 2 && DieTop(i) == RollRow)
                m_dieLeft[std::size_t(i)] += (2 - i) * 120;
        }
        break;
    case 2:
        if (!animated) {
            RollDice();
            for (int i = 0; i < 5; ++i) {
                if (DieTop(i) != RollRow)
                    continue;
                m_dieTop[std::size_t(i)] = KeepRow;
                // The dice are at the centre here, so one jump of 840 per column replaces the
                // seven steps of phase 3.
                m_dieLeft[std::size_t(i)] += (i - 2) * 840;
            }
            SetRollPhase(0);
            RollFinished();
            break;
        }
        if (++m_animationTick >= 20) {
            SetRollPhase(3);
            m_animationTick = 0;
        }
        // Faces change on even ticks. On the 20th the counter has just been reset to 0, which also
        // counts as even, so the tenth and last throw happens there and decides the result.
        if (m_animationTick % 2 == 0)
            RollDice();
        break;
    case 3:
        if (++m_animationTick >= 7) {
            SetRollPhase(4);
            m_animationTick = 0;
        }
        // The mirror of phase 1: seven equal steps outward bring each die back to the column it
        // came from.
        for (int i = 0; i < 5; ++i) {
            if (i != 2 && DieTop(i) == RollRow)
                m_dieLeft[std::size_t(i)] += (i - 2) * 120;
        }
        break;
    case 4: {
        ++m_animationTick;
        // Every third tick lifts the leftmost die still in the roll row. The roll ends three ticks
        // after the last lift: five dice rise at ticks 3 to 15 and it finishes at 18.
        if (m_animationTick % 3 != 0)
            break;
        int lowest = -1;
        for (int i = 0; i < 5; ++i) {
            if (DieTop(i) == RollRow) {
                lowest = i;
                break;
            }
        }
        if (lowest >= 0) {
            m_dieTop[std::size_t(lowest)] = KeepRow;
        } else {
            SetRollPhase(0);
            RollFinished();
        }
        break;
    }
    default:
        SetRollPhase(0);
        break;
    }
    Changed();
}

void TurnModel::FinishRoll()
{
    // The longest animated roll takes 7 + 20 + 7 + 18 = 52 ticks, so the limit of 1000 only guards
    // against a loop that never ends.
    const Move move(this);
    // A roll of any length ends: the lift raises one die every third tick.
    for (int ticks = 0; m_rollPhase != 0 && ticks < 1000; ++ticks)
        tmrRoll_Timer();
}

void TurnModel::RollAtOnce()
{
    const Move move(this);
    RollOrAccept();
    // If the button meant Accept, no phase has started and there is nothing to finish.
    if (m_rollPhase != 0)
        FinishRoll();
}

void TurnModel::RollFinished()
{
    const Move move(this);
    // The game receives the faces once per roll, here, after the last throw.
    m_game.Roll(m_dieValues);
    AfterRoll();
}

void TurnModel::AfterRoll()
{
    const Move move(this);
    // After an acceptance the count stays at the rolls really thrown.
    if (!m_accepted)
        m_rollsMade = RollCount();
    if (m_game.RollCount() < Game::MaxRolls) {
        m_rollEnabled = true;
        m_diceEnabled = true;
        ShowKeepRollLabels();
        // A finished roll leaves all five dice in the keep row, so the button starts as Accept
        // until one is moved down.
        m_accept = true;
        Changed();
        if (OptionOn(UseKeyboard))
            HighlightDie();
    } else {
        StartScoring();
    }
    Changed();
    Flush();
    emit rollFinished();
}

void TurnModel::GatherDice()
{
    const Move move(this);
    for (int i = 0; i < 5; ++i) {
        m_dieTop[std::size_t(i)] = RollRow;
        m_dieLeft[std::size_t(i)] = CentreLeft;
    }
    Changed();
    Flush();
    emit diceGathered();
}

void TurnModel::ShowKeepRollLabels()
{
    m_keepRollShown = true;
    Changed();
}

void TurnModel::HideKeepRollLabels()
{
    m_keepRollShown = false;
    Changed();
}

void TurnModel::HighlightDie() { DrawDieCursor(true); }

void TurnModel::UnhighlightDie() { DrawDieCursor(false); }

void TurnModel::DrawDieCursor(bool inverted)
{
    // A cursor outside 0..4 names no die and draws nothing.
    if (m_keyCursor < 0 || m_keyCursor > 4)
        return;
    const std::size_t i = std::size_t(m_keyCursor);
    // A die that has never been rolled keeps the picture it has.
    if (m_dieValues[i] >= 1) {
        m_pictureFace[i] = m_dieValues[i];
        m_pictureInverted[i] = inverted;
    }
    Changed();
    Flush();
    emit dieCursorMoved();
}

void TurnModel::MoveDieCursor(int step)
{
    const Move move(this);
    UnhighlightDie();
    // The second modulo is needed because % keeps the sign: from die 0 a step of -1 gives -1, then
    // 4, which wraps to the last die.
    m_keyCursor = qint16(((m_keyCursor + step) % 5 + 5) % 5);
    HighlightDie();
}

// --------------------------------------------------------------- turn flow

void TurnModel::StartTurn()
{
    const Move move(this);
    GatherDice();
    m_rollEnabled = true;
    m_diceEnabled = true;
    // With no die kept and the marks hidden, RollOrAccept() takes the path of a first roll.
    m_accept = false;
    HideKeepRollLabels();
    LowerAllCategoryLabels();
    // Only the picture becomes a 6; m_dieValues keeps the last roll until RollDice().
    m_pictureFace[2] = 6;
    m_pictureInverted[2] = false;
    m_selectCategoryShown = false;
    m_cellTip.clear();
    m_pleaseRollText = tr("%1's turn. Please roll.").arg(m_game.DisplayName(m_game.CurrentSeat()));
    m_pleaseRollShown = true;
    m_rollsMade = 0;
    m_accepted = false;
    Changed();
    Flush();
    emit turnStarted();
}

void TurnModel::StartScoring()
{
    const Move move(this);
    m_selectCategoryShown = true;
    m_cellTip = Shown(ScoringCategoryTip);
    RaiseOpenCategories();
    // The cursor now counts categories and starts at the first, whether or not that box is open.
    m_keyCursor = 1;
    if (OptionOn(UseKeyboard))
        HighlightCategory();
    Changed();
}

void TurnModel::HighlightCategory()
{
    if (m_keyCursor < 1 || m_keyCursor > 13)
        return;
    Cell(m_keyCursor).highlighted = true;
    Changed();
    Flush();
    emit categoryCursorMoved();
}

void TurnModel::UnhighlightCategory()
{
    if (m_keyCursor < 1 || m_keyCursor > 13)
        return;
    CellState &cell = Cell(m_keyCursor);
    cell.highlighted = false;
    // The cell returns to the colour its value gives it.
    if (cell.raised) {
        // Worked out afresh from the dice and the current sheet, so callers must unhighlight
        // before either is replaced.
        qint16 score = 0;
        qint16 bonus = 0;
        ScoreCategory(m_keyCursor, score, bonus);
        cell.scores = score + bonus != 0;
    }
    Changed();
    Flush();
    emit categoryCursorMoved();
}

// Up and Down wrap within a column, 1..6 or 7..13: Up from 1 gives 6, Down from 13 gives 7. Left
// and Right both switch to the other column at the same height, so 3 gives 9 and 9 gives 3.
// Category 13 has no neighbour and stays put.
qint16 TurnModel::NextCategory(qint16 cursor, Direction direction)
{
    const bool leftColumn = cursor <= 6;
    switch (direction) {
    case Direction::Up:
        if (leftColumn)
            return cursor == 1 ? 6 : qint16(cursor - 1);
        return cursor == 7 ? 13 : qint16(cursor - 1);
    case Direction::Down:
        if (leftColumn)
            return cursor == 6 ? 1 : qint16(cursor + 1);
        return cursor == 13 ? 7 : qint16(cursor + 1);
    case Direction::Left:
    case Direction::Right:
        break;
    }
    if (leftColumn)
        return qint16(cursor + 6);
    return cursor == 13 ? 13 : qint16(cursor - 6);
}

void TurnModel::MoveCategoryCursor(Direction direction)
{
    const Move move(this);
    UnhighlightCategory();
    m_keyCursor = NextCategory(m_keyCursor, direction);
    HighlightCategory();
}

void TurnModel::ClickCategory(qint16 k)
{
    const Move move(this);
    if (CategorySelectable(k))
        ChooseCategory(k);
}

bool TurnModel::CategoryOpen(int k) const
{
    // Called only for its range check on k.
    Cell(k); // bounds
    return m_game.Score(m_game.CurrentSeat(), k) == -1;
}

qint16 TurnModel::CategoryValue(qint16 k) const
{
    qint16 score = 0;
    qint16 bonus = 0;
    ScoreCategory(k, score, bonus);
    return qint16(score + bonus);
}

bool TurnModel::AnyOpenCategoryScores() const
{
    for (qint16 k = 1; k <= 13; ++k) {
        // Boxes that cannot be chosen are passed over, so the answer concerns real alternatives.
        if (!CategorySelectable(k))
            continue;
        qint16 score = 0;
        qint16 bonus = 0;
        ScoreCategory(k, score, bonus);
        if (score + bonus > 0)
            return true;
    }
    return false;
}

qint16 TurnModel::Round() const
{
    const qint16 seat = m_game.CurrentSeat();
    if (seat < 1 || seat > m_game.Seats())
        return 1;
    int filled = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        if (m_game.Score(seat, slot) != -1)
            ++filled;
    }
    // The round being played is one more than the boxes filled: 4 filled gives round 5. A full
    // sheet stays at 13 instead of reaching 14.
    return qint16(qMin(filled + 1, 13));
}

bool TurnModel::PlayerSheetFull() const { return m_game.SheetFull(m_game.CurrentSeat()); }

void TurnModel::ChooseCategory(qint16 k)
{
    const Move move(this);
    qint16 score = 0;
    qint16 bonus = 0;
    ScoreCategory(k, score, bonus);
    const bool person = !m_game.IsComputer(CurrentPlayer());
    // A person is asked before giving up a box for nothing, but only if another choice would
    // score. The entry is then left to a later call of EnterCategory(), which does not ask; a
    // computer seat goes straight there.
    if (person && score + bonus == 0 && AnyOpenCategoryScores()) {
        Flush();
        emit zeroQuestionNeeded(k);
        return;
    }
    EnterCategory(k);
}

void TurnModel::EnterCategory(qint16 k)
{
    const Move move(this);
    qint16 score = 0;
    qint16 bonus = 0;
    // Must be worked out before the game takes the entry, since the signal and the snapshot report
    // what the box was worth on the sheet without it.
    ScoreCategory(k, score, bonus);
    if (k < 1 || k > 13 || !m_game.CanChoose() || !CategoryOpen(k))
        return;
    // A person's entry can be taken back until the next roll, unless it
    // fills the sheet (that seat's results are written then).
    std::unique_ptr<Snapshot> before;
    if (!m_game.IsComputer(CurrentPlayer())) {
        // The entry is tried on a copy of the game to learn whether it fills the sheet. The
        // snapshot itself is taken from the members, still untouched at this point.
        Game after = m_game;
        if (after.Enter(k) && !after.SheetFull(after.CurrentSeat())) {
            before.reset(new Snapshot{m_game, m_dieValues, m_dieLeft, m_dieTop, m_pictureFace, m_pictureInverted,
                                      m_rollsMade, m_keyCursor, m_accepted, m_rollEnabled, m_diceEnabled, m_accept,
                                      m_pleaseRollShown, m_keepRollShown, m_selectCategoryShown, m_pleaseRollText,
                                      m_cells, m_cellTip, m_scoreboardCaption, m_leftTotal, m_rightTotal,
                                      m_bonusTotal, m_grandTotal, k, qint16(score + bonus)});
        }
    }
    const bool couldUndo = CanUndo();
    // An entry that cannot be taken back leaves before null, which also discards the undo of an
    // earlier entry.
    m_undo = std::move(before);
    // Has to precede the cursor reset below, or the wrong cell would lose its highlight.
    if (OptionOn(UseKeyboard))
        UnhighlightCategory();
    m_keyCursor = 2;
    ++m_moves;
    m_game.Enter(k);
    Changed();
    Flush();
    emit categoryChosen(k, score, bonus);
    if (couldUndo != CanUndo())
        emit undoChanged(CanUndo());

    const qint16 seat = m_game.CurrentSeat();
    // With a full sheet the turn is not passed here: the finished board stays up, and play goes on
    // only when PassTurn() is called.
    if (m_game.SheetFull(seat)) {
        RefreshScoreboard();
        m_selectCategoryShown = false;
        m_cellTip.clear();
        Changed();
        Flush();
        emit seatFinished(seat);
        return;
    }
    PassTurn();
}

void TurnModel::PassTurn()
{
    const Move move(this);
    // Without an entry in the current turn the call does nothing, so a turn cannot be skipped.
    if (!m_game.Entered())
        return;
    if (m_game.Finished()) {
        Flush();
        emit gameFinished();
        return;
    }
    m_game.PassTurn();
    Flush();
    // Sent while the cells still show the previous seat's sheet; the board is redrawn just after
    // it.
    emit turnPassed(m_game.CurrentSeat());
    RefreshScoreboard();
    StartTurn();
}

// -------------------------------------------------------------------- undo

void TurnModel::DropUndo()
{
    if (!m_undo)
        return;
    m_undo.reset();
    Flush();
    emit undoChanged(false);
}

qint16 TurnModel::UndoCategory() const { return m_undo ? m_undo->category : qint16(0); }

bool TurnModel::Undo()
{
    const Move move(this);
    if (!m_undo || m_rollPhase != 0)
        return false;
    // Taken out of m_undo first, so the entry can be undone only once and no undo is pending when
    // the signals go out. The local copy still supplies the category and value reported below.
    const std::unique_ptr<Snapshot> s = std::move(m_undo);
    m_game = s->game;
    m_dieValues = s->dieValues;
    m_dieLeft = s->dieLeft;
    m_dieTop = s->dieTop;
    m_pictureFace = s->pictureFace;
    m_pictureInverted = s->pictureInverted;
    m_rollsMade = s->rollsMade;
    m_keyCursor = s->keyCursor;
    m_accepted = s->accepted;
    m_rollEnabled = s->rollEnabled;
    m_diceEnabled = s->diceEnabled;
    m_accept = s->accept;
    m_pleaseRollShown = s->pleaseRollShown;
    m_keepRollShown = s->keepRollShown;
    m_selectCategoryShown = s->selectCategoryShown;
    m_pleaseRollText = s->pleaseRollText;
    m_cells = s->cells;
    m_cellTip = s->cellTip;
    m_scoreboardCaption = s->scoreboardCaption;
    m_leftTotal = s->leftTotal;
    m_rightTotal = s->rightTotal;
    m_bonusTotal = s->bonusTotal;
    m_grandTotal = s->grandTotal;
    // The options may have changed since: the board follows them.
    for (int k = 1; k <= 13; ++k)
        Cell(k).highlighted = false;
    // Brings the cursor into the category range, since Cell() below accepts only 1..13.
    if (m_keyCursor < 1 || m_keyCursor > 13)
        m_keyCursor = 1;
    if (OptionOn(UseKeyboard))
        Cell(m_keyCursor).highlighted = true;
    ++m_moves; // undoing is a move: whatever showed the entry stops
    Changed();
    Flush();
    emit undoChanged(false);
    emit scoreboardChanged();
    emit entryUndone(m_game.CurrentSeat(), s->category, s->value);
    // The restored captions date from before the entry, so they are rewritten in case the preview
    // option has changed.
    if (m_selectCategoryShown)
        RaiseOpenCategories();
    return true;
}

// Replaces the running game with a kept one. The board is first set up as for a fresh turn, and
// then, if dice had been thrown in that turn, their faces, rows and the button are restored on
// top.
void TurnModel::Resume(const Game &game)
{
    const Move move(this);
    DropUndo();
    SetRollPhase(0);
    // Done while m_game is still the old game, because unhighlighting rescores the cell from its
    // sheet.
    if (OptionOn(UseKeyboard) && m_selectCategoryShown)
        UnhighlightCategory();
    m_game = game;
    // A game kept between an entry and the next turn goes on with that turn.
    if (m_game.Entered() && !m_game.Finished())
        m_game.PassTurn();
    ++m_moves;
    m_keyCursor = 2;
    ClearCategoryCaptions();
    RefreshScoreboard();
    StartTurn();
    // With nothing thrown yet, or an entry already made, the board StartTurn() has set up is left
    // as it is.
    if (m_game.RollCount() == 0 || m_game.Entered())
        return;
    m_pleaseRollShown = false;
    for (int i = 0; i < 5; ++i) {
        const std::size_t d = std::size_t(i);
        m_dieValues[d] = m_game.Dice()[d];
        m_pictureFace[d] = m_dieValues[d];
        m_pictureInverted[d] = false;
        m_dieLeft[d] = ColumnLeft(i);
        m_dieTop[d] = m_game.Kept(i) ? KeepRow : RollRow;
    }
    m_rollsMade = qint16(m_game.RollsThrown());
    // Fewer rolls thrown than counted means the dice were accepted early, for example 2 thrown
    // with a count of 3.
    m_accepted = m_game.RollsThrown() < m_game.RollCount();
    if (m_game.RollCount() < Game::MaxRolls) {
        m_rollEnabled = true;
        m_diceEnabled = true;
        ShowKeepRollLabels();
        // Unlike after a fresh roll, some dice may already lie in the roll row, so the button
        // reads Accept only if all five are kept.
        m_accept = true;
        for (int i = 0; i < 5; ++i)
            m_accept = m_accept && DieKept(i);
        if (OptionOn(UseKeyboard))
            HighlightDie();
    } else {
        m_rollEnabled = false;
        m_diceEnabled = false;
        // An accepted roll leaves the idle button reading Accept, as in play.
        m_accept = m_accepted;
        StartScoring();
    }
    Changed();
}
