/*
 * Builds a results window at fixed positions, then fills it from one recorded result. The
 * constructor lays out the rows with zeros. ShowValues replaces those and picks a single comment,
 * letting ShowAllTime fill the all-time row or calling HideAllTime to close it up. Bold type is
 * only ever switched on and the hidden row is not brought back, so a window serves one result.
 */
#include "ui/frmPlayerResults.h"

#include "data/GameResults.h"
#include "ui/FormLayout.h"
#include "ui/Accessibility.h"

#include <QPushButton>

#include <cmath>

using FormLayout::Label;

namespace {

constexpr int ClientWidth = 3855;
constexpr int ClientHeight = 2640;
// Ends exactly where the comment label does: its top of 1200 plus its height of 255.
constexpr int FrameHeight = 1455;
// The all-time line's height, given back when that line is hidden.
constexpr int AllTimeLine = 240;

// Nearest whole number, halves to the even neighbour (the default rounding
// mode of the floating-point environment).
QString Rounded(double value)
{
    // For example, 12.5 shows as 12 and 13.5 as 14.
    return QString::number(qint64(std::nearbyint(value)));
}

void SetBold(CaptionLabel *label)
{
    // The font is taken as a copy and set back, so the face and size stay as they were.
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

frmPlayerResults::frmPlayerResults(QWidget *owner)
    : QDialog(owner)
    , m_owner(owner)
{
    setWindowTitle(tr("Tarno - Results"));
    setFont(Fonts::Sans());
    FormLayout::SetClientSize(this, ClientWidth, ClientHeight);

    lblScored = Label(this, QStringLiteral("lblScored"), tr("You scored: 0"),
                      240, 180, 3375, 255, Qt::AlignLeft, Fonts::Sans(9.75, true));

    fraCurrentSession = FormLayout::Frame(this, QStringLiteral("fraCurrentSession"), 120, 600, 3615, FrameHeight);

    QWidget *fra = fraCurrentSession;
    const Qt::Alignment centred = Qt::AlignHCenter;
    // The headings and both rows of figures share columns at 1080, 1920 and 2760: 840 apart and
    // 735 wide, which leaves gaps of 105.
    lblCurrentHighLbl = Label(fra, QStringLiteral("lblCurrentHighLbl"), tr("High"), 1080, 300, 735, 255, centred);
    lblCurrentLowLbl = Label(fra, QStringLiteral("lblCurrentLowLbl"), tr("Low"), 1920, 300, 735, 255, centred);
    lblCurrentAvgLbl = Label(fra, QStringLiteral("lblCurrentAvgLbl"), tr("Average"), 2760, 300, 735, 255, centred);
    lblSession = Label(fra, QStringLiteral("lblSession"), tr("Session:"), 120, 600, 735, 255);
    lblCurrentHigh = Label(fra, QStringLiteral("lblCurrentHigh"), QStringLiteral("0"), 1080, 600, 735, 255, centred);
    lblCurrentLow = Label(fra, QStringLiteral("lblCurrentLow"), QStringLiteral("0"), 1920, 600, 735, 255, centred);
    lblCurrentAvg = Label(fra, QStringLiteral("lblCurrentAvg"), QStringLiteral("0"), 2760, 600, 735, 255, centred);
    // This row sits 240 below the session row, the distance HideAllTime takes back through
    // AllTimeLine; change the two together.
    lblAll = Label(fra, QStringLiteral("lblAll"), tr("All-time:"), 120, 840, 735, 255);
    lblAllHigh = Label(fra, QStringLiteral("lblAllHigh"), QStringLiteral("0"), 1080, 840, 735, 255, centred);
    lblAllLow = Label(fra, QStringLiteral("lblAllLow"), QStringLiteral("0"), 1920, 840, 735, 255, centred);
    lblAllAvg = Label(fra, QStringLiteral("lblAllAvg"), QStringLiteral("0"), 2760, 840, 735, 255, centred);
    lblCurrentInfo = Label(fra, QStringLiteral("lblCurrentInfo"), QString(), 120, 1200, 3375, 255, centred);
    // Read one by one, the figures say which they are.
    Accessibility::NameByCaption(lblCurrentHigh, tr("Session high"));
    Accessibility::NameByCaption(lblCurrentLow, tr("Session low"));
    Accessibility::NameByCaption(lblCurrentAvg, tr("Session average"));
    Accessibility::NameByCaption(lblAllHigh, tr("All-time high"));
    Accessibility::NameByCaption(lblAllLow, tr("All-time low"));
    Accessibility::NameByCaption(lblAllAvg, tr("All-time average"));
    Accessibility::NameByCaption(lblCurrentInfo, tr("Comment"));

    cmdOK = FormLayout::OkButton(this, 2400, 2160, 1335, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmPlayerResults::cmdOK_Click);

    FormLayout::CentreOnOwner(this, owner);
}

void frmPlayerResults::cmdOK_Click() { accept(); }

void frmPlayerResults::ShowValues(const GameResults::SeatResult &result)
{
    const QString &name = result.name;
    fraCurrentSession->SetCaption(tr("%1's Results:").arg(name));

    const qint16 score = result.score;
    lblScored->SetCaption(tr("%1 Scored: %2").arg(name).arg(score));

    // Empty means that nothing has been said yet; the later steps test for that before they add a
    // lesser remark.
    QString comment;
    const SessionChange &session = result.session;
    if (session.newHigh) {
        comment = tr("Congratulations, a new session high!");
        SetBold(lblCurrentHigh);
    }
    if (session.newLow) {
        SetBold(lblCurrentLow);
        // If both flags are set, both figures turn bold but the text for the high stays.
        if (comment.isEmpty())
            comment = tr("A new session low! Better luck next time!");
    }

    // Must follow the session records and precede the session average: an all-time record replaces
    // a session remark, and a shown all-time row always leaves some comment behind.
    if (!ShowAllTime(result, comment))
        HideAllTime();

    // Reached with an empty comment only when the all-time row is hidden and the score set no
    // session record.
    if (comment.isEmpty()) {
        if (score > session.averageBefore)
            comment = tr("You bettered your session average...");
        else if (score < session.averageBefore)
            comment = tr("Brought your session average down...");
        else
            comment = tr("Your session average didn't change...");
    }

    lblCurrentHigh->SetCaption(QString::number(session.after.SessionHigh));
    lblCurrentLow->SetCaption(QString::number(session.after.SessionLow));
    lblCurrentAvg->SetCaption(Rounded(session.after.SessionAverage));
    lblCurrentInfo->SetCaption(comment);
}

bool frmPlayerResults::ShowAllTime(const GameResults::SeatResult &result, QString &comment)
{
    // What could not be stored is not shown as if it had been.
    const modDatabase::RecordedGame &game = result.allTime;
    // Leaves before the comment or any label is touched, so the session remarks stand and the
    // caller can hide the row.
    if (game.outcome != modDatabase::RecordedGame::Stored)
        return false;

    const qint16 score = result.score;
    const modDatabase::PlayerStats &before = game.before;
    const modDatabase::PlayerStats &after = game.after;
    // Both record tests are strict and use the figures from before the game: with a low of 120, a
    // score of 120 is no new low.
    if (before.LowScore > score) {
        comment = tr("An all-time low! Better luck next time!");
        SetBold(lblAllLow);
    }
    // Tested second, so its text wins should both tests hold.
    if (before.HighScore < score) {
        comment = tr("Congratulations, an all-time high!");
        SetBold(lblAllHigh);
    }
    if (comment.isEmpty()) {
        if (score > before.AverageScore)
            comment = tr("You bettered your overall average...");
        else if (score < before.AverageScore)
            comment = tr("Brought your overall average down...");
        else
            comment = tr("Your overall average didn't change...");
    }
    lblAllHigh->SetCaption(QString::number(after.HighScore));
    lblAllLow->SetCaption(QString::number(after.LowScore));
    lblAllAvg->SetCaption(Rounded(after.AverageScore));
    return true;
}

void frmPlayerResults::HideAllTime()
{
    lblAll->hide();
    lblAllHigh->hide();
    lblAllLow->hide();
    lblAllAvg->hide();
    // The moves are relative, so a second call would shift everything again. In layout units the
    // comment goes from 1200 to 960, the button from 2160 to 1920, the frame's height from 1455 to
    // 1215 and the window's from 2640 to 2400.
    Twips::SetTop(lblCurrentInfo, Twips::Top(lblCurrentInfo) - AllTimeLine);
    Twips::SetTop(cmdOK, Twips::Top(cmdOK) - AllTimeLine);
    Twips::SetHeight(fraCurrentSession, Twips::Height(fraCurrentSession) - AllTimeLine);
    FormLayout::SetClientSize(this, ClientWidth, Twips::Height(this) - AllTimeLine);
    // The constructor centred the taller window, so the shorter one is centred anew.
    FormLayout::CentreOnOwner(this, m_owner);
}
