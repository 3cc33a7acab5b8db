#pragma once
// The coach: a window beside the main window that shows, for the decision
// the current player faces, what each option is worth under best play, and
// logs what each decision of the game cost.

#include "game/CoachLog.h"
#include "game/Policy.h"
#include "game/Solver.h"
#include "ui/CoachChances.h"
#include "ui/CoachPlacement.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CellCache;
class CoachDiceColumn;
class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QScrollArea;
class QVBoxLayout;
class TurnModel;

class frmCoach : public QWidget
{
    Q_OBJECT
public:
    // Whether the options list shows as usable (greyed when there is nothing to choose).
    bool OptionsUsable() const;
    // Follows the turn of model and the decisions recorder logs; owner is
    // the main window it stands beside.
    frmCoach(TurnModel *model, Coach::Recorder *recorder, QWidget *owner);
    ~frmCoach() override;

    // How many of the best keeps are listed.
    static constexpr int KeepRows = 5;
    // The window's size where the screen has room for it.
    static constexpr QSize PreferredSize{480, 640}; // at 100%
    // The size it takes at the zoom in effect.
    static QSize Preferred();
    // The solve shows its progress when it takes longer than this.
    static constexpr int ProgressDelayMs = 300;

    // Places the window beside its owner, on the side with room for it and
    // shrunk to that room, or leaves it where the player put it when that
    // covers nothing of the owner.
    void PlaceBeside();
    // At a change of zoom, for the owner's frame `main` as it was before and
    // the side this window stood on then: where the owner, at its new frame
    // `main`, goes so that this window keeps room beside it (moved only
    // when the screen has no room for it otherwise; before it opens, too);
    // and this window placed against the owner standing there, on the same
    // side where there is room.
    CoachPlacement::Side SideOf(const QRect &main) const;
    QRect MakeRoom(const QRect &main, CoachPlacement::Side side) const;
    void PlaceAtZoom(const QRect &main, CoachPlacement::Side side);
    // While the owner takes its new size and place at a change of zoom, this
    // window does not follow each step: it waits for PlaceAtZoom.
    void WaitForZoom(bool waiting) { m_zoomWait = waiting; }
    // What the coach says on request: the best option and the cost of the
    // option set up now, or of the last decision.
    QString AdviceText() const;
    // Says AdviceText now.
    void SayAdvice();
    // Reads the turn again (the model's signals call it).
    void Follow();

    const Coach::DecisionLog &Log() const { return m_recorder->Log(); }
    Coach::Position CurrentPosition() const;

    // ---- each seat's chances, every seat playing on as the Expert does
    // The engines the chances and the plays-to-win advice come from (the
    // game's own unless a test puts in others); a new one is asked at once.
    void SetChancesEngine(std::unique_ptr<CoachChances::Engine> engine);
    void SetAdviser(std::unique_ptr<CoachChances::Adviser> adviser);
    // With one seat: the total its game must beat to enter the high score
    // table, nothing when that is not known.
    void SetHighScoreToBeat(std::function<std::optional<int>()> source) { m_highScoreToBeat = std::move(source); }
    // Whether a seat plays to win (a computer seat of that strength, at a
    // table of two or more).
    void SetPlaysToWin(std::function<bool(int seat)> playsToWin) { m_playsToWin = std::move(playsToWin); }
    // Whether the computer plays on with nobody to watch its moves (Skip to
    // my turn, or without any pause): the states it passes through are not
    // worked out.
    void SetUnwatched(std::function<bool()> unwatched) { m_unwatched = std::move(unwatched); }
    // The chances as said: "Chances: Ann 62%, Bob 38%.", "Chances: computing.".
    QString ChancesText() const;
    // How long a new state of the game stands before its chances are asked
    // for (0: at once; tests).
    static constexpr int ChancesDelayMs = 100;
    void SetChancesDelay(int ms) { m_chancesDelayMs = ms; }
    // A chance as shown in the language of the window: "62%", "62 %".
    static QString PercentText(int percent);
    // The chances shown are those of the game as it stands.
    bool ChancesShown() const { return m_chancesReady; }

private:
    // The window's controls are its own; tests and tools find them by name.
    QLabel *lblCoachStatus = nullptr;
    QProgressBar *prgCoachSolve = nullptr;
    // One row a seat: its name and its chance.
    QTreeWidget *lvwCoachChances = nullptr;
    QLabel *lblCoachOptions = nullptr;
    QTreeWidget *lvwCoachOptions = nullptr;
    QLabel *lblCoachSetup = nullptr;
    QLabel *lblCoachLog = nullptr;
    // Whose decisions the log lists: the current player's (the first entry,
    // at first) or any seat's.
    QComboBox *cboCoachSeat = nullptr;
    QTreeWidget *lvwCoachLog = nullptr;
    QLabel *lblCoachTotal = nullptr;
    QPushButton *cmdCoachSay = nullptr;
    // Everything above, in a pane that scrolls where the screen is too low
    // for it even with its lists down to a row.
    QScrollArea *scrCoach = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QAction *mnuCoachSay = nullptr;

signals:
    // The player closed the window (not the end of the program).
    void closedByPlayer();
    // Text for the screen reader: now, or with the game's next announcement.
    void speak(const QString &text, bool now);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void Build();
    // The room around the texts, the dice in the lists and the columns'
    // widths, at the zoom in effect.
    void FitToZoom();
    // Places the window for frame edges of margins against the owner's
    // frame main, on the side prefer where it has room, or where the player
    // left it (kept) if that covers nothing.
    void PlaceWith(const QSize &margins, const QRect &main, CoachPlacement::Side prefer, const QRect &kept);
    // The least frame the window is shown at, its pane scrolling up and down.
    QSize LeastFrame(const QSize &margins) const;
    // The lists at their usual least heights, or down to a row each.
    void SetCompact(bool compact);
    int CompactListHeight(const QTreeWidget *list) const;
    // The least size of everything in the window, unscrolled.
    QSize ContentMinimum() const;
    // The pane at the window's size, or at its least where it scrolls.
    void FitContent();
    double m_scale = 1.0; // the zoom the window was last fitted to
    // Follow, once the model's move under way (if any) has ended.
    void FollowWhole();
    bool m_followPending = false;
    void SolverReady();
    void ShowProgress();
    void AfterDecision();
    void Refresh(const Coach::Position &p);
    void ShowKeeps(const Coach::Position &p);
    void ShowCategories(const Coach::Position &p);
    void ShowLog(const Coach::Position &p);
    // The chooser's entries follow the seats of the game.
    void FillSeatChooser();
    // A finished game's total against best play's value, in a player's words.
    QString GameVerdict(int seat) const;
    void SetOptionHeaders(const QStringList &headers);
    void ShowOptionsUsable(bool usable);
    // Row i of the options list, made when first needed; rows past count go.
    QTreeWidgetItem *OptionRow(int i);
    void KeepOptionRows(int count);
    void ShowLogRow(QTreeWidgetItem *item, const Coach::Decision &d) const;
    // The advice for a position, worked out once for each roll.
    const Solve::Advice &AdviceFor(const Coach::Position &p, int rollsDone);
    // The frame of the owner and of this window, as the placement sees them.
    QRect OwnerFrame() const;
    QSize FrameMargins() const;
    QString SeatName(int seat) const;
    QString LastDecisionText(int seat) const;

    // The chances: asked for when the game's state changes, shown when
    // they come.
    void FollowChances();
    void ForgetChances();
    void AskChances();
    void ChancesArrived(quint64 generation, const QVector<double> &chances);
    void ShowChanceRows();
    // The plays-to-win advice for the position shown.
    bool PlaysToWin(int seat) const;
    void AdviceArrived(quint64 generation, const Computer::Decision &decision);
    QString PlaysToWinText(const Coach::Position &p) const;

    TurnModel *m_model;
    Coach::Recorder *m_recorder;
    QWidget *m_owner;
    Coach::Position m_shown;
    bool m_shownReady = false;
    bool m_behind = false;  // a computer's dice moved since the position shown
    bool m_catchUp = false; // shown whoever moved them
    bool m_haveShown = false;
    bool m_optionsUsable = true; // the options list drawn as usable
    QString m_status; // the first line of the window
    QString m_advice; // what is said on request
    QStringList m_headers; // of the options list as shown
    // The advice last worked out, and for what.
    Solve::Advice m_adviceCache;
    Coach::Position m_adviceFor;
    int m_adviceRolls = -1;
    bool m_haveAdvice = false;
    CoachDiceColumn *m_dice = nullptr; // draws the options' dice
    CellCache *m_optionCells = nullptr; // the options' other columns
    CellCache *m_logCells = nullptr;
    CellCache *m_chanceCells = nullptr;
    int m_logSeat = 0; // the seat whose log shows; 0: the current one
    // The log as shown: whose, at which revision, and its rows' valued marks.
    int m_logShownSeat = -1;
    quint64 m_logRevision = 0;
    quint64 m_logClears = 0;
    QStringList m_seatEntries; // the seat chooser's entries as shown
    std::vector<bool> m_logValued;
    // Where the owner's frame was last seen, to follow its moves.
    QRect m_ownerFrame;
    // Where the player put the window, kept for its next opening.
    QRect m_playerPlaced;
    QRect m_placedFrame; // what this window asked for last
    bool m_zoomWait = false; // the owner is changing its zoom
    QSize m_knownMargins{-1, -1}; // its frame's edges when it was last shown
    bool m_checkFrame = false; // placed on a guess of its frame's edges
    int m_optionsLeast = 0;    // the options list's least height where there is room
    bool m_compact = false;    // the lists down to a row each: a screen too low for more

    // What the chances shown are for: every sheet, whose turn, the dice and
    // the rolls of the turn, and a lone seat's target.
    struct ChanceKey
    {
        std::vector<Scoring::SheetRow> rows;
        qint16 seat = 0;
        int rollCount = 0;
        Scoring::Dice dice{};
        std::optional<int> target;
        bool operator==(const ChanceKey &) const = default;
    };
    std::unique_ptr<CoachChances::Engine> m_engine;
    QTimer *m_chanceDelay = nullptr;
    int m_chancesDelayMs = ChancesDelayMs;
    std::function<std::optional<int>()> m_highScoreToBeat;
    std::function<bool(int)> m_playsToWin;
    std::function<bool()> m_unwatched;
    ChanceKey m_chanceKey;
    bool m_haveChanceKey = false;
    quint64 m_chanceRequest = 0; // the generation awaited
    bool m_chancesReady = false;
    QVector<int> m_percents; // as shown, one per seat
    int m_chanceRowsSized = -1; // the rows the list's height was set for
    QStringList m_chanceNames;
    int m_filledSeen = -1; // boxes filled at the table when last looked
    bool m_sayChances = false; // an entry was made: say the next chances
    // The plays-to-win advice: for which position, and the answer.
    std::unique_ptr<CoachChances::Adviser> m_adviser;
    quint64 m_adviceRequest = 0;
    Coach::Position m_winAdviceFor;
    bool m_haveWinAdviceFor = false;
    std::optional<Computer::Decision> m_winAdvice;
};
