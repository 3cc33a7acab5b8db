#pragma once
// The coach: a window beside the main window that shows, for the decision
// the current player faces, what each option is worth under best play, and
// logs what each decision of the game cost.

#include "game/CoachLog.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TurnModel;

class frmCoach : public QWidget
{
    Q_OBJECT
public:
    // Whether the options list shows as usable (greyed when there is nothing to choose).
    bool OptionsUsable() const;
    // Follows the turn of model; owner is the main window it stands beside.
    frmCoach(TurnModel *model, QWidget *owner);
    ~frmCoach() override;

    // How many of the best keeps are listed.
    static constexpr int KeepRows = 5;
    // The solve shows its progress when it takes longer than this.
    static constexpr int ProgressDelayMs = 300;

    // Places the window beside its owner, on the side with room for it.
    void PlaceBeside();
    // What the coach says on request: the best option and the cost of the
    // option set up now, or of the last decision.
    QString AdviceText() const;
    // Says AdviceText now.
    void SayAdvice();
    // Reads the turn again (the model's signals call it).
    void Follow();

    const Coach::DecisionLog &Log() const { return m_log; }
    Coach::Position CurrentPosition() const;

    QLabel *lblCoachStatus = nullptr;
    QProgressBar *prgCoachSolve = nullptr;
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
    QAction *mnuCoachSay = nullptr;

signals:
    // The player closed the window (not the end of the program).
    void closedByPlayer();
    // Text for the screen reader: now, or with the game's next announcement.
    void speak(const QString &text, bool now);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Build();
    void SolverReady();
    void ShowProgress();
    void OnAccepted();
    void OnCategoryChosen(qint16 k);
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
    QPixmap DicePicture(const std::array<int, 7> &counts) const;
    QString SeatName(int seat) const;
    QString LastDecisionText(int seat) const;

    TurnModel *m_model;
    QWidget *m_owner;
    Coach::DecisionLog m_log;
    Coach::Position m_shown;
    bool m_shownReady = false;
    bool m_haveShown = false;
    bool m_optionsUsable = true; // the options list drawn as usable
    QString m_status; // the first line of the window
    QString m_advice; // what is said on request
    int m_logSeat = 0; // the seat whose log shows; 0: the current one
};
