#pragma once
// The results of a player whose scoreboard is full: the final score against
// the session's and all-time figures, with one line of comment. Filling it
// also keeps those figures.

#include <QDialog>

class VbFrame;
class QPushButton;
class VbLabel;

class frmPlayerResults : public QDialog
{
    Q_OBJECT
public:
    explicit frmPlayerResults(QWidget *owner);

    // Fills the window for CurrentPlayer and updates the player's session
    // record and Player row. Called once, before the window is shown.
    void ShowValues();

private:
    void cmdOK_Click();
    // Reads and updates the all-time row; false when there is none to show.
    bool UpdateAllTime(qint16 score, QString &comment);
    void HideAllTime();

    QWidget *m_owner;
    VbLabel *lblScored = nullptr;
    VbFrame *fraCurrentSession = nullptr;
    VbLabel *lblCurrentHighLbl = nullptr;
    VbLabel *lblCurrentLowLbl = nullptr;
    VbLabel *lblCurrentAvgLbl = nullptr;
    VbLabel *lblSession = nullptr;
    VbLabel *lblCurrentHigh = nullptr;
    VbLabel *lblCurrentLow = nullptr;
    VbLabel *lblCurrentAvg = nullptr;
    VbLabel *lblAll = nullptr;
    VbLabel *lblAllHigh = nullptr;
    VbLabel *lblAllLow = nullptr;
    VbLabel *lblAllAvg = nullptr;
    VbLabel *lblCurrentInfo = nullptr;
    QPushButton *cmdOK = nullptr;
};
