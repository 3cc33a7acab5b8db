#pragma once
// The main window: dice area, scoreboard of the current player, Roll/Accept
// button and the menu bar. Its member functions are defined by subsystem:
// dice and turn flow in game/, the view, keyboard and menus in ui/.

#include <QMainWindow>
#include <array>

#include "data/modDatabase.h"
#include "game/Scoring.h"

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class DieImage;
class DieImageList;
class VbFrame;
class VbLabel;
class VbLine;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The face and size every window uses by default.
    static void ApplyApplicationFont();

    // Milliseconds between two animation ticks: an animated first roll lasts
    // 20 + 7 + 18 ticks, about two thirds of a second.
    static constexpr int TickIntervalMs = 15;

    // ---- game data and new game
    void StartNewGame();

    // ---- scoring rules, on the current dice and player
    void CountFaces(Scoring::FaceCounts &count) const;
    qint16 UpperScore(qint16 face) const;
    bool HasExactly(qint16 n) const;
    bool IsLargeStraight() const;
    bool IsSmallStraight() const;
    qint16 SumOfDice() const;
    void ScoreCategory(qint16 k, qint16 &score, qint16 &bonus) const;
    void RaiseOpenCategories();

    // ---- dice and rolling
    void cmdRoll_Click();
    void imgDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void lblDie_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void RollOrAccept();
    void UpdateRollButton();
    void RollDice();
    void tmrRoll_Timer();
    void RollFinished();
    void GatherDice();
    void ShowKeepRollLabels();
    void HideKeepRollLabels();
    void HighlightDie();
    void UnhighlightDie();

    // ---- turn flow
    void StartTurn();
    void StartScoring();
    void lblLeft_Click(int index);
    void lblRight_Click(int index);
    void ChooseCategory(qint16 k);
    bool AnyOpenCategoryScores() const;
    bool PlayerSheetFull() const;

    // ---- scoreboard view
    void RefreshScoreboard();
    void RaiseCategoryLabel(VbLabel *cell, bool scores);
    void LowerCategoryLabel(VbLabel *cell);
    void LowerAllCategoryLabels();
    void ClearCategoryCaptions();
    // The score cell of category k (1..13).
    VbLabel *ScoreCell(int k) const;

    // ---- keyboard
    // Handles the five keys; returns true when the key was consumed.
    bool Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void HighlightCategory();
    void UnhighlightCategory();

    // ---- menus, start-up and shut-down
    void Form_Load();
    void Form_Unload();
    // Unloading the main window: runs the shut-down once and ends the program.
    void Unload();
    bool HasUnloaded() const { return m_unloaded; }
    void mnuNewGame_Click();
    void mnuNewPlayers_Click();
    void mnuExit_Click();
    void mnuRememberPlayers_Click();
    void mnuUseKeyboard_Click();
    void mnuScoringPreview_Click();
    void mnuAnimation_Click();
    void mnuScoringSummary_Click();
    void mnuHighScores_Click();
    void mnuInstructions_Click();
    void mnuAbout_Click();
    // Places a players dialog as both of its callers do and shows it.
    void ShowPlayersDialog();

    // ---- state of the dice and the turn
    std::array<qint16, 5> DieValues{};
    qint32 RollPhase = 0;
    qint16 AnimationTick = 0;
    qint16 RollCount = 0;
    qint16 KeyCursor = 2;
    QString HelpFile;

    void SetRollPhase(qint32 phase);

    // ---- controls
    QWidget *picDisplayer = nullptr;
    VbFrame *fraScoreboard = nullptr;
    QPushButton *cmdRoll = nullptr;
    QTimer *tmrRoll = nullptr;
    DieImageList *ilsDie = nullptr;
    DieImageList *ilsDieInv = nullptr;
    VbLabel *lblPleaseRoll = nullptr;
    VbLabel *lblSelectCategory = nullptr;
    std::array<DieImage *, 5> imgDie{};
    std::array<VbLabel *, 5> lblDie{};
    std::array<VbLabel *, 5> lblRoll{};
    std::array<VbLabel *, 5> lblKeep{};
    VbLine *Line7 = nullptr;
    VbLine *Line8 = nullptr;
    // Name labels of categories 1..13 (index 0 unused).
    std::array<VbLabel *, 14> CategoryNameLabel{};
    VbLabel *lblLeft(int index) const;  // 1..6
    VbLabel *lblRight(int index) const; // 1..7
    VbLabel *lblLeftLbl = nullptr;
    VbLabel *lblLeftTotal = nullptr;
    VbLabel *lblRightLbl = nullptr;
    VbLabel *lblRightTotal = nullptr;
    VbLabel *lblBonusLbl = nullptr;
    VbLabel *lblBonusTotal = nullptr;
    VbLabel *lblTotalLbl = nullptr;
    VbLabel *lblTotal = nullptr;
    std::array<VbLine *, 7> FrameLine{}; // Line1..Line6 (index 0 unused)

    QMenu *mnuFile = nullptr;
    QAction *mnuNewGame = nullptr;
    QAction *mnuNewPlayers = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuOptions = nullptr;
    QAction *mnuRememberPlayers = nullptr;
    QAction *mnuUseKeyboard = nullptr;
    QAction *mnuScoringPreview = nullptr;
    QAction *mnuAnimation = nullptr;
    QAction *mnuScoringSummary = nullptr;
    QAction *mnuHighScores = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuInstructions = nullptr;
    QAction *mnuAbout = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildWindow();
    void BuildDiceArea();
    void BuildScoreboard();
    void BuildMenus();
    void CentreOnScreen();
    void TakeFocus();
    bool IsRaised(const VbLabel *cell) const;
    // A control's own shown/hidden state, whether or not the window is on screen.
    static bool Shown(const QWidget *w) { return !w->isHidden(); }

    modDatabase::Options CurrentOptions() const;

    std::array<VbLabel *, 7> m_lblLeft{};
    std::array<VbLabel *, 8> m_lblRight{};
    bool m_unloaded = false;
    // What start-up found in the data file and what the run began with, so
    // that the shut-down writes only what the player changed when the file
    // could not be read.
    modDatabase::StoredSetup m_stored;
    modDatabase::Options m_startOptions;
    QStringList m_startPlayers;
};
