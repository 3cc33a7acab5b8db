#pragma once

#include <optional>
// The main window: dice area, scoreboard of the current player, Roll/Accept
// button and the menu bar. The turn itself is the TurnModel; the window
// places and paints from it (frmMain_play.cpp), and its keys (frmMain_keyboard.cpp),
// clicks and menus (frmMain.cpp) act on it.
//
// Its parts call one way, each only the ones after it: frmMain.cpp (building,
// menus, start-up and shut-down, the model's questions and the windows they
// open) -> frmMain_keyboard.cpp -> frmMain_play.cpp (clicks, the view, the
// focus) -> frmMain_coach.cpp, and frmMain.cpp -> frmMain_zoom.cpp (the
// zoom, placing the controls again) -> frmMain_play.cpp. A new window the game opens is its own class
// in ui/, shown from frmMain.cpp (a menu's handler, or a step of the flow
// after a model signal) and answering through its return value.

#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>

#include "data/modDatabase.h"
#include "game/ComputerPlayer.h"
#include "game/Settings.h"
#include "game/TurnModel.h"

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class DieView;
class DieImageList;
class frmCoach;
namespace Coach {
class Recorder;
}
class CaptionFrame;
class CaptionLabel;
class RuleLine;
class ShownBoard;
class BoardAccess;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The face and size every window uses by default.
    static void ApplyApplicationFont();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Everything else is the window's own: its controls, handlers and
    // helpers. Code outside reads the model, and tests find the controls by
    // their names as a player finds them on the screen.
private:
    // ---- game data and new game
    void StartNewGame();

    // ---- dice: the handlers forward to the turn model
    void cmdRoll_Click();
    void imgDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void lblDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // ---- turn flow
    void lblLeft_Click(int index);
    void lblRight_Click(int index);

    // ---- scoreboard view: the cells follow the turn model
    // The score cell of category k (1..13).
    CaptionLabel *ScoreCell(int k) const;

    // ---- keyboard
    // Handles the five keys; returns true when the key was consumed.
    bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);

    // ---- menus, start-up and shut-down
    void Form_Load();
    void Form_Unload();
    // Unloading the main window: runs the shut-down once and ends the program.
    void Unload();
    // The part of the start-up that may wait or ask: run once the window
    // shows (a file another program holds, names stored damaged). True once
    // it has run.
    void FinishStartUp();
    void mnuNewGame_Click();
    void mnuNewPlayers_Click();
    void mnuExit_Click();
    void mnuUndo_Click();
    void mnuKeepGame_Click();
    void mnuRememberPlayers_Click();
    void mnuUseKeyboard_Click();
    void mnuScoringPreview_Click();
    void mnuAnimation_Click();
    void mnuCoach_Click();
    void mnuScoringSummary_Click();
    void mnuHighScores_Click();
    void mnuInstructions_Click();
    void mnuAbout_Click();
    void mnuExpert_Click();
    void mnuCasual_Click();
    void mnuExpertWin_Click();
    // Ticks the strength's item, remembers it and applies it from the next computer turn.
    void SetComputerStrength(ComputerPlayer::Strength strength);
    // Ticks the pace's item, remembers it and applies it from the next move.
    void SetComputerPace(ComputerPlayer::PaceChoice pace);
    // Options > Zoom: puts the zoom into effect for every window, ticks its
    // item, remembers it and says it. A zoom past the largest the screen
    // holds is not taken.
    void SetZoom(int percent);
    // The largest zoom whose window fits the screen the window stands on.
    int LargestZoom() const;
    // Places a players dialog as both of its callers do and shows it.
    void ShowPlayersDialog();
    // The window's shortcuts and its menus' access keys work in that window
    // too (a window of the game beside this one, such as the coach).
    void ShareKeysWith(QWidget *window);
    QString m_helpFile;

    // ---- controls
    QWidget *picDisplayer = nullptr;
    CaptionFrame *fraScoreboard = nullptr;
    QPushButton *cmdRoll = nullptr;
    QTimer *tmrRoll = nullptr;
    DieImageList *ilsDie = nullptr;
    DieImageList *ilsDieInv = nullptr;
    CaptionLabel *lblPleaseRoll = nullptr;
    CaptionLabel *lblSelectCategory = nullptr;
    std::array<DieView *, 5> imgDie{};
    std::array<CaptionLabel *, 5> lblDie{};
    std::array<CaptionLabel *, 5> lblRoll{};
    std::array<CaptionLabel *, 5> lblKeep{};
    RuleLine *Line7 = nullptr;
    RuleLine *Line8 = nullptr;
    // Name labels of categories 1..13 (index 0 unused).
    std::array<CaptionLabel *, 14> CategoryNameLabel{};
    CaptionLabel *lblLeftLbl = nullptr;
    CaptionLabel *lblLeftTotal = nullptr;
    CaptionLabel *lblRightLbl = nullptr;
    CaptionLabel *lblRightTotal = nullptr;
    CaptionLabel *lblBonusLbl = nullptr;
    CaptionLabel *lblBonusTotal = nullptr;
    CaptionLabel *lblTotalLbl = nullptr;
    CaptionLabel *lblTotal = nullptr;
    std::array<RuleLine *, 7> FrameLine{}; // Line1..Line6 (index 0 unused)

    QMenu *mnuFile = nullptr;
    QAction *mnuNewGame = nullptr;
    QAction *mnuNewPlayers = nullptr;
    QAction *mnuUndo = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuRememberPlayers = nullptr;
    QAction *mnuUseKeyboard = nullptr;
    QAction *mnuScoringPreview = nullptr;
    QAction *mnuAnimation = nullptr;
    QAction *mnuKeepGame = nullptr;
    QAction *mnuCoach = nullptr;
    QMenu *mnuComputerStrength = nullptr;
    QAction *mnuExpert = nullptr;
    QAction *mnuCasual = nullptr;
    QAction *mnuExpertWin = nullptr;
    QMenu *mnuZoom = nullptr;
    // mnuZoom100 ... mnuZoom300, one for each of Zoom::Steps.
    std::array<QAction *, 5> mnuZoomStep{};
    QAction *mnuZoomIn = nullptr;
    QAction *mnuZoomOut = nullptr;
    QAction *mnuScoringSummary = nullptr;
    QAction *mnuHighScores = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuInstructions = nullptr;
    QAction *mnuAbout = nullptr;

    void BuildWindow();
    void BuildDiceArea();
    void BuildScoreboard();
    void BuildMenus();
    void BuildZoomMenu();
    // The marks over and under the dice, placed and widened for their words.
    void PlaceDieMarks();
    // The window's size at a zoom, frame included, in logical pixels.
    QSize WindowSizeAt(int percent) const;
    // The zoom remembered, stepped down to the largest the screen holds.
    int FittingZoom() const;
    // Ticks the zoom in effect and offers the steps the screen holds.
    void FollowZoom();
    // Puts a zoom into effect (no larger than the screen holds) without
    // making it the player's choice, and says it.
    void PutZoom(int percent);
    // Where the window stood, centred, before a zoom moved it aside to make
    // room for the coach, and the frame it was moved to: zoomed again from
    // there, it grows or shrinks about the centre it had.
    QPoint m_zoomCentre;
    QRect m_zoomMovedTo;
    // Follows the window to another screen: the zoom that fits there.
    void WatchScreen();
    void CentreOnScreen();
    void TakeFocus();
    // The turn model's questions and the windows at the end of a seat and of
    // a game: asked and shown once the model's move has ended, and answered
    // through the model's plain calls. A step waits in m_flow; the window
    // runs it as soon as its own call into the model returns, and a posted
    // call runs what moves of others (the computer's) leave behind.
    void ConnectFlow();
    void Defer(std::function<void()> step);
    void RunFlow();
    void AskAccept();
    void AskZero(qint16 k);
    void FinishSeat(qint16 seat);
    void FinishGame();
    // The strength remembered from an earlier run.
    void LoadComputerStrength();
    // Options > Keep Unfinished Game: the game in progress kept at the end
    // of the run (or nothing kept, when it is not in progress), and the one
    // kept by the last run restored at the start.
    void KeepGame();
    void RestoreKeptGame();
    // While the computer plays, the board takes no clicks or keys.
    bool BoardLocked() const;
    // Follows the turn model: its signals reach the view and the screen reader.
    void ConnectTurn();
    // Places and paints the dice area and the scoreboard from the turn model.
    void ShowTurn();
    void ShowDice();
    void ShowScoreboard();
    // What the dice area and the current seat's scoreboard last showed of the
    // model (at the zoom then in effect): the model says changed() several
    // times in one move, most of them for one part alone, and a part found
    // as it was is left alone.
    struct DiceShown
    {
        std::array<int, 5> left{}, top{}, face{};
        std::array<bool, 5> inverted{};
        bool movable = false, waiting = false, choosing = false, rollEnabled = false, diceEnabled = false;
        QString prompt, rollCaption;
        double scale = 0;
        bool operator==(const DiceShown &) const = default;
    };
    struct BoardShown
    {
        std::array<bool, 14> raised{}, scores{}, highlighted{};
        std::array<QString, 14> captions;
        QString tip, caption;
        std::array<qint16, 7> figures{}; // the totals, the round, the rolls made, the marked entry
        double scale = 0;
        bool operator==(const BoardShown &) const = default;
    };
    std::optional<DiceShown> m_diceShown;
    std::optional<BoardShown> m_boardShown;
    // The Top of a scoreboard row (1..7) at rest, in twips.
    static int RowTop(int row);

    modDatabase::Options CurrentOptions() const;
    // Puts what start-up read from the data file into effect.
    void ApplyStoredSetup();

    // Options > Computer Strength: the pace and Skip to my turn.
    QAction *mnuPaceSlow = nullptr;
    QAction *mnuPaceNormal = nullptr;
    QAction *mnuPaceFast = nullptr;
    QAction *mnuSkipComputers = nullptr;

    // The score cells of categories 1..13 (index 0 unused): lblLeft(1..6), lblRight(1..7).
    std::array<CaptionLabel *, 14> m_cells{};
    // Where the game stands, on the scoreboard: the round, the roll and the
    // Left section's way to its bonus.
    CaptionLabel *m_lblRound = nullptr;
    CaptionLabel *m_lblRollCount = nullptr;
    CaptionLabel *m_lblLeftProgress = nullptr;
    // The coach (ui/frmMain_coach.cpp): its menu item, remembered in the
    // platform's settings rather than the data file.
    void BuildCoachMenu();
    // Switches one of the model's options (its check mark follows).
    void SwitchOption(TurnModel::Option option);
    void RestoreCoach();
    void ShowCoach(bool shown);
    // The coach's hints on the board: the dice best play would roll again,
    // the category it would choose. Off unless the coach shows and asked for.
    void ShowHints();
    QAction *mnuHints = nullptr;
    struct HintKey
    {
        Scoring::Dice dice{};
        int rolls = -1;
        Scoring::SheetRow row{};
    };
    static bool SameHint(const HintKey &a, const HintKey &b);
    HintKey m_hintKey;
    unsigned m_hintRollAgain = 0;
    int m_hintCategory = 0;
    frmCoach *m_coach = nullptr;
    // The total a lone seat must beat for the high score table, read once
    // the coach first needs it and again after each seat's end.
    std::optional<int> m_scoreToBeat;
    bool m_scoreToBeatRead = false;
    // Logs every decision from the game's start, the coach open or not.
    Coach::Recorder *m_coachLog = nullptr;

    TurnModel *m_turn = nullptr;
    ComputerPlayer *m_computer = nullptr;
    // Which seat's board the scoreboard shows.
    ShownBoard *m_board = nullptr;
    bool m_unloaded = false;
    std::deque<std::function<void()>> m_flow;
    bool m_inFlow = false;
    // The keyboard question is asked once a run.
    bool m_keyboardOffered = false;
    // "Play another game?" as last answered; a window closed without an
    // answer keeps the one before.
    int m_anotherGame = 0;
    // What start-up found in the data file and what the run began with, so
    // that the shut-down writes only what the player changed.
    bool m_startUpPending = true;
    modDatabase::StoredSetup m_stored;
    modDatabase::Options m_startOptions;
    // The preferences outside the data file (the coach, the computer's strength).
    Settings m_settings;
    // The screen reader's side of the board.
    BoardAccess *m_access = nullptr;
    QStringList m_startPlayers;
};
