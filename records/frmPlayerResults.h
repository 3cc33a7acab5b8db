#pragma once
// The results of a player whose scoreboard is full: the final score against
// the session's and all-time figures, with one line of comment. Filling it
// also keeps those figures.

#include <QDialog>

class CaptionFrame;
class QPushButton;
class CaptionLabel;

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
    CaptionLabel *lblScored = nullptr;
    CaptionFrame *fraCurrentSession = nullptr;
    CaptionLabel *lblCurrentHighLbl = nullptr;
    CaptionLabel *lblCurrentLowLbl = nullptr;
    CaptionLabel *lblCurrentAvgLbl = nullptr;
    CaptionLabel *lblSession = nullptr;
    CaptionLabel *lblCurrentHigh = nullptr;
    CaptionLabel *lblCurrentLow = nullptr;
    CaptionLabel *lblCurrentAvg = nullptr;
    CaptionLabel *lblAll = nullptr;
    CaptionLabel *lblAllHigh = nullptr;
    CaptionLabel *lblAllLow = nullptr;
    CaptionLabel *lblAllAvg = nullptr;
    CaptionLabel *lblCurrentInfo = nullptr;
    QPushButton *cmdOK = nullptr;
};
