#pragma once
// The results of a player whose scoreboard is full: the final score against
// the session's and all-time figures, with one line of comment. It shows
// what GameResults::RecordSeat kept; it keeps nothing itself.

#include <QDialog>

namespace GameResults {
struct SeatResult;
}

class CaptionFrame;
class QPushButton;
class CaptionLabel;

class frmPlayerResults : public QDialog
{
    Q_OBJECT
public:
    explicit frmPlayerResults(QWidget *owner);

    // Fills the window with a seat's recorded results, before it is shown.
    void ShowValues(const GameResults::SeatResult &result);

private:
    void cmdOK_Click();
    // The all-time row's figures and comment; false when there are none to show.
    bool ShowAllTime(const GameResults::SeatResult &result, QString &comment);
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
