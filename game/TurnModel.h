#pragma once
// The turn in play, held apart from any window: the five dice with their rows
// and places, the rolling animation, the roll count, the keyboard cursor, the
// four options and what the scoreboard shows of the current player. The main
// window places and paints from it and forwards clicks and keys to it; the
// screen reader, the coach and the computer players read it and make their
// moves on it, and a test can play whole games on it without a window.
//
// Reading: DieValues, DieKept, DieTop/DieLeft (twips in the dice area),
// RollCount, RollPhase, KeyCursor, the flags the window shows
// (WaitingForFirstRoll, DiceMovable, ChoosingCategory, RollEnabled,
// RollCaption) and, per category k (1..13), CategoryOpen, CategoryValue,
// CategorySelectable, CategoryCaption and CategoryHighlighted.
//
// Moves: ClickDie (a mouse click on a die), ToggleDie / PutDie (move one die
// between the rows), RollOrAccept (the Roll/Accept button), ClickCategory
// (enter a category if it may be chosen now), StartNewGame. A roll runs on
// the timer tmrRoll; FinishRoll runs it to its end at once where nobody
// watches. ChooseCategory enters a category unchecked, as the click on a
// raised cell does: callers use ClickCategory.
//
// The game itself (seats, sheets, current seat, the dice at rest, the roll
// count, the session) is a Game value the model plays on: GameState() reads
// it, EditGame() changes it between moves (new seats, a session counted).
//
// Undo: a person's entry can be taken back, one level, from the entry until
// the next roll begins (the next seat's first roll, or a lone player's next
// one); Undo() puts the sheet, the dice, the roll count, the seat and the
// whole board back as they stood before it. An entry that fills a seat's
// sheet writes results then and cannot be undone; nor can the computer's.
// Resume(game) continues a kept game exactly where it stood.
//
// The model asks nothing and opens nothing: it says what happened and waits
// for a plain call. acceptQuestionNeeded: the player accepted the dice with
// none in the roll row; AcceptDice() is the answer Yes. zeroQuestionNeeded(k):
// category k would enter a zero while another scores; EnterCategory(k) is
// Yes. seatFinished(seat): that seat's sheet is full; PassTurn() goes on.
// gameFinished(): every sheet is full; StartNewGame() or nothing. A move
// ends with one changed() for all it changed; every other signal goes out
// after changed(), in the order things happened, so that whoever it reaches
// finds the view in step.

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

#include "game/Game.h"
#include "game/Scoring.h"

class QTimer;

class TurnModel : public QObject
{
    Q_OBJECT
public:
    explicit TurnModel(QObject *parent = nullptr);
    ~TurnModel() override;

    // ---- fixed figures, in twips inside the dice area
    static constexpr int KeepRow = 120;    // Top of a die that the next roll keeps
    static constexpr int RollRow = 960;    // Top of a die that the next roll rolls
    static constexpr int CentreLeft = 1800; // the centre column, die 2's own
    static constexpr int ColumnLeft(int die) { return 120 + 840 * die; }
    // Milliseconds between two animation ticks: an animated first roll lasts
    // 20 + 7 + 18 ticks, about two thirds of a second.
    static constexpr int TickIntervalMs = 15;
    // The raise of a selectable score cell.
    static constexpr int RaiseTwips = 30;

    static const QString RollText;           // "Roll"
    static const QString AcceptText;         // "Accept"
    static const QString SelectCategoryText; // "Please select a scoring category."
    static const QString ScoringCategoryTip; // "Scoring category"
    // One of those texts in the language shown.
    static QString Shown(const QString &text);

    enum Option { RememberPlayers, UseKeyboard, ScoringPreview, Animation };
    Q_ENUM(Option)
    static constexpr int OptionCount = 4;

    // ---- the game
    const Game &GameState() const { return m_game; }
    // For changes between moves; the scoreboard follows at its next refresh.
    Game &EditGame() { return m_game; }
    // New seats for the next StartNewGame, with a fresh session.
    void SetSeats(const QStringList &entries) { m_game.SetSeats(entries); }
    // Plays on from this game as it stands: its seat to move, its dice in
    // their rows, its rolls made. The undo is dropped.
    void Resume(const Game &game);

    // ---- undo (see the top of this file)
    bool CanUndo() const { return m_undo != nullptr; }
    // The category that Undo would take back, or 0.
    qint16 UndoCategory() const;
    // Takes the last entry back; false (and nothing changed) when none may be.
    bool Undo();

    // ---- options (the Options menu's check marks)
    bool OptionOn(Option option) const { return m_options[std::size_t(option)]; }
    void SetOption(Option option, bool on);

    // ---- the dice
    const Scoring::Dice &DieValues() const { return m_dieValues; } // 0 until the first roll of the run
    int DieLeft(int i) const { return m_dieLeft[std::size_t(i)]; }
    int DieTop(int i) const { return m_dieTop[std::size_t(i)]; }
    bool DieKept(int i) const { return DieTop(i) == KeepRow; }
    // The picture a die shows: its face, and whether it is drawn as the cursor.
    qint16 PictureFace(int i) const { return m_pictureFace[std::size_t(i)]; }
    bool PictureInverted(int i) const { return m_pictureInverted[std::size_t(i)]; }

    // ---- the turn
    qint32 RollPhase() const { return m_rollPhase; } // 0 idle, 1 gather, 2 shake, 3 spread, 4 lift
    qint16 AnimationTick() const { return m_animationTick; }
    qint16 RollCount() const { return qint16(m_game.RollCount()); } // rolls of this turn, 0..3
    // The rolls the player has made this turn, 0..3: an accepted roll is
    // none (RollCount counts it as the rest of the turn's rolls).
    qint16 RollsMade() const { return m_rollsMade; }
    // The round of the game, 1..13: the current seat's filled categories + 1.
    qint16 Round() const;
    // Moves made in the game so far (a roll started, a roll accepted, a die
    // moved, a category entered): a view can tell that a move was made.
    quint32 Moves() const { return m_moves; }
    // A die index 0..4 while the player rolls, a category 1..13 while choosing.
    qint16 KeyCursor() const { return m_keyCursor; }
    void SetKeyCursor(qint16 cursor) { m_keyCursor = cursor; Changed(); }
    qint16 CurrentPlayer() const;
    bool RollEnabled() const { return m_rollEnabled; } // the Roll/Accept button
    bool DiceEnabled() const { return m_diceEnabled; } // the dice area takes clicks
    QString RollCaption() const { return Shown(m_accept ? AcceptText : RollText); }
    bool WaitingForFirstRoll() const { return m_pleaseRollShown; }
    QString PleaseRollText() const { return m_pleaseRollText; } // "Ann's turn. Please roll."
    bool DiceMovable() const { return m_keepRollShown; }        // the "Roll" and "Keep" marks show
    bool ChoosingCategory() const { return m_selectCategoryShown; }

    // ---- the scoreboard of the current player, categories k = 1..13
    // Not yet filled in the score sheet of the current player.
    bool CategoryOpen(int k) const;
    // What category k would enter with the current dice: score + bonus.
    qint16 CategoryValue(qint16 k) const;
    // Raised on the scoreboard: open, and the player is choosing now.
    bool CategorySelectable(int k) const { return Cell(k).raised; }
    // Raised as worth something (white) rather than nothing (grey).
    bool CategoryScores(int k) const { return Cell(k).scores; }
    bool CategoryHighlighted(int k) const { return Cell(k).highlighted; }
    QString CategoryCaption(int k) const { return Cell(k).caption; } // "25 ", or "" while open
    QString CategoryTip() const { return m_cellTip; }
    QString ScoreboardCaption() const { return m_scoreboardCaption; }
    qint16 LeftTotal() const { return m_leftTotal; }
    qint16 RightTotal() const { return m_rightTotal; }
    qint16 BonusTotal() const { return m_bonusTotal; }
    qint16 GrandTotal() const { return m_grandTotal; }

    // ---- scoring of the current dice for the current player
    void CountFaces(Scoring::FaceCounts &count) const;
    qint16 UpperScore(qint16 face) const;
    bool HasExactly(qint16 n) const;
    bool IsLargeStraight() const;
    bool IsSmallStraight() const;
    qint16 SumOfDice() const;
    void ScoreCategory(qint16 k, qint16 &score, qint16 &bonus) const;
    bool AnyOpenCategoryScores() const;
    bool PlayerSheetFull() const;

    // ---- moves
    void StartNewGame();
    // A release of a mouse button over die i (secondary: the right button).
    void ClickDie(int i, bool secondary = false);
    // Moves die i to the other row, while the dice may be moved.
    void ToggleDie(int i);
    // Puts die i in the keep row or the roll row, while the dice may be moved.
    void PutDie(int i, bool keep);
    void RollOrAccept();
    // A click on the score cell of category k: enters it if it is selectable.
    void ClickCategory(qint16 k);
    void ChooseCategory(qint16 k);
    // The answers: the dice accepted as they lie; category k entered even
    // if it scores nothing; the next seat's turn after a full sheet.
    void AcceptDice();
    void EnterCategory(qint16 k);
    void PassTurn();
    // Runs the roll under way to its end without waiting for the timer.
    void FinishRoll();
    // RollOrAccept with the roll run to its end at once, as one move: for a
    // roll nobody watches, so that no view shows it under way.
    void RollAtOnce();
    void StopRoll() { SetRollPhase(0); Changed(); }

    // ---- the procedures of a turn, as the window and the keyboard call them
    void tmrRoll_Timer();
    void UpdateRollButton();
    void RollDice();
    void RollFinished();
    void GatherDice();
    void ShowKeepRollLabels();
    void HideKeepRollLabels();
    void HighlightDie();
    void UnhighlightDie();
    void StartTurn();
    void StartScoring();
    void HighlightCategory();
    void UnhighlightCategory();
    void RaiseOpenCategories();
    void RefreshScoreboard();
    void RaiseCategoryLabel(int k, bool scores);
    void LowerCategoryLabel(int k);
    void LowerAllCategoryLabels();
    void ClearCategoryCaptions();

    // The category cursor's next place: each column wraps on itself, left and
    // right jump to the same row of the other column, Chance has no partner.
    enum class Direction { Up, Down, Left, Right };
    static qint16 NextCategory(qint16 cursor, Direction direction);
    // The die cursor's next place, wrapping: +1 right, -1 left.
    void MoveDieCursor(int step);
    void MoveCategoryCursor(Direction direction);

    QTimer *Timer() const { return m_timer; }
    // Whether a move is under way (its changed() may come before its end).
    bool InMove() const { return m_moveDepth > 0; }

signals:
    // Anything changed: a view repaints from the model.
    void changed();
    // A move ended whole. A changed() that goes out in a move's midst (just
    // before another signal) may show a state half made; a view that only
    // shows the state as a move leaves it waits for this one.
    void moveEnded();
    void optionChanged(TurnModel::Option option, bool on);
    // The dice were stacked in the centre of the roll row.
    void diceGathered();
    // A die moved between the rows (before the button's caption follows).
    void diceMoved();
    void diceAccepted();
    void rollFinished();
    void turnStarted();
    void dieCursorMoved();
    void categoryCursorMoved();
    void scoreboardChanged();
    // Category k was entered for the current player.
    void categoryChosen(qint16 k, qint16 score, qint16 bonus);
    // The turn passed to the next seat (before its turn starts).
    void turnPassed(qint16 player);
    // Questions for a person at the board, and the ends of a seat and a game:
    // the model waits for the answer (see the top of this file).
    void acceptQuestionNeeded();
    void zeroQuestionNeeded(qint16 k);
    void seatFinished(qint16 seat);
    void gameFinished();
    // Undo became available or not.
    void undoChanged(bool available);
    // The entry of k, worth value, was taken back for seat (whose turn it is again).
    void entryUndone(qint16 seat, qint16 k, qint16 value);

private:
    struct CellState
    {
        bool raised = false;
        bool scores = false;
        bool highlighted = false;
        QString caption;
    };
    const CellState &Cell(int k) const;
    CellState &Cell(int k);
    void SetRollPhase(qint32 phase);
    // The die under the cursor drawn as the cursor (inverted) or plainly.
    void DrawDieCursor(bool inverted);

    // One move makes many small changes; the view repaints once for them
    // all. A Move marks a public move: changed() goes out when the outermost
    // one ends, or just before any other signal, whichever comes first.
    class Move
    {
    public:
        explicit Move(TurnModel *model) : m_model(model) { ++m_model->m_moveDepth; }
        ~Move()
        {
            if (--m_model->m_moveDepth == 0) {
                m_model->Flush();
                emit m_model->moveEnded();
            }
        }
        Move(const Move &) = delete;
        Move &operator=(const Move &) = delete;

    private:
        TurnModel *m_model;
    };
    void Changed()
    {
        m_dirty = true;
        if (m_moveDepth == 0)
            Flush();
    }
    void Flush()
    {
        if (!m_dirty)
            return;
        m_dirty = false;
        emit changed();
    }
    // The end of a roll, or of the acceptance of the dice.
    void AfterRoll();
    int m_moveDepth = 0;
    bool m_dirty = false;

    // Everything a person's entry changes, as it stood before it.
    struct Snapshot;
    void DropUndo();
    std::unique_ptr<Snapshot> m_undo;

    Game m_game;
    QTimer *m_timer = nullptr;
    std::array<bool, OptionCount> m_options{false, false, false, true};

    Scoring::Dice m_dieValues{};
    std::array<int, 5> m_dieLeft{};
    std::array<int, 5> m_dieTop{};
    std::array<qint16, 5> m_pictureFace{};
    std::array<bool, 5> m_pictureInverted{};
    qint32 m_rollPhase = 0;
    qint16 m_animationTick = 0;
    qint16 m_rollsMade = 0;
    bool m_accepted = false;
    quint32 m_moves = 0;
    qint16 m_keyCursor = 2;

    bool m_rollEnabled = true;
    bool m_diceEnabled = true;
    bool m_accept = false;
    bool m_pleaseRollShown = true;
    QString m_pleaseRollText;
    bool m_keepRollShown = false;
    bool m_selectCategoryShown = false;

    std::array<CellState, 14> m_cells{};
    QString m_cellTip;
    QString m_scoreboardCaption;
    qint16 m_leftTotal = 0;
    qint16 m_rightTotal = 0;
    qint16 m_bonusTotal = 0;
    qint16 m_grandTotal = 0;
};
