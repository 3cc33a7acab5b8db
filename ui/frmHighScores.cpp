#include "ui/frmHighScores.h"

#include "data/modDatabase.h"
#include "game/Language.h"
#include "game/Seams.h"
#include "ui/FormLayout.h"
#include "ui/Accessibility.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>

using FormLayout::Indexed;
using FormLayout::Label;

namespace {

int LineTop(int index) { return index == 0 ? 555 : 540 + 360 * index; }

void SetBold(CaptionLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

frmHighScores::frmHighScores(QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(tr("Tarno - High Scores"));
    setFont(Fonts::Sans());
    FormLayout::SetClientSize(this, 4575, 4845);

    fraTopTen = FormLayout::Frame(this, QStringLiteral("fraTopTen"), 120, 120, 4335, 4135);

    QWidget *fra = fraTopTen;
    lblNameLbl = Label(fra, QStringLiteral("lblNameLbl"), tr("Player:"),
                       600, 180, 1335, 255, Qt::AlignLeft, Fonts::Sans(8.25, true));
    lblScoreLbl = Label(fra, QStringLiteral("lblScoreLbl"), tr("Score:"),
                        1920, 180, 615, 255, Qt::AlignHCenter, Fonts::Sans(8.25, true));
    blbDateLbl = Label(fra, QStringLiteral("blbDateLbl"), tr("Date:"),
                       2760, 180, 1455, 255, Qt::AlignLeft, Fonts::Sans(8.25, true));

    // An etched double rule under the heads.
    m_rule[0] = new RuleLine(fra, 60, 450, 4260, 450, Palette::Color(Palette::DarkGrey));
    m_rule[0]->setObjectName(QStringLiteral("Line1"));
    m_rule[1] = new RuleLine(fra, 60, 465, 4260, 465, Palette::Color(Palette::White));
    m_rule[1]->setObjectName(QStringLiteral("Line2"));

    for (int i = 0; i < Lines; ++i) {
        const int top = LineTop(i);
        lblNumbers[i] = Label(fra, Indexed("lblNumbers", i), QString::number(i + 1) + QLatin1Char('.'),
                              120, top, 255, 255);
        lblPlayerName[i] = Label(fra, Indexed("lblPlayerName", i), QString(), 600, top, 1335, 255);
        lblScore[i] = Label(fra, Indexed("lblScore", i), QString(), 1920, top, 495, 255, Qt::AlignRight);
        lblDate[i] = Label(fra, Indexed("lblDate", i), QString(), 2760, top, 1455, 255);
        // Read one by one, the lines' labels say which line and column they are.
        lblNumbers[i]->setAccessibleName(tr("Line %1").arg(i + 1));
        Accessibility::NameByCaption(lblPlayerName[i], tr("Line %1 player").arg(i + 1));
        Accessibility::NameByCaption(lblScore[i], tr("Line %1 score").arg(i + 1));
        Accessibility::NameByCaption(lblDate[i], tr("Line %1 date").arg(i + 1));
    }
    fraTopTen->setAccessibleName(tr("High scores"));

    cmdOK = FormLayout::OkButton(this, 3120, 4365, 1335, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmHighScores::cmdOK_Click);

    FormLayout::CentreOnOwner(this, owner);
    Form_Load();
}

QString frmHighScores::FormatDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // In another language the date is written as that language writes it,
    // with its own month names, whatever the desktop's formats are.
    const QLocale shown = Language::Shown();
    if (shown.language() != QLocale::English)
        return shown.toString(date, tr("MMM. d, yyyy", "QDate format of the high scores' dates"));
    // In English the month is always three letters: a locale's own
    // abbreviation may be longer, carry its own full stop ("Nov.") or differ
    // between English locales ("Sept").
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QLatin1String(months[date.month() - 1]) + QStringLiteral(". ") + QString::number(date.day())
           + QStringLiteral(", ") + QString::number(date.year());
}

void frmHighScores::Form_Load()
{
    if (!modDatabase::OpenDataFile(true)) {
        m_loadFailed = true;
        return;
    }
    // Lowest first; of equal scores the newer first, so the older entry ends
    // on the better line. An entry whose score is damaged comes first and
    // leaves its line blank rather than show a number the game cannot score.
    const QVector<modDatabase::HighScoreEntry> rows = modDatabase::ReadHighScores();
    const QDate today = Seams::Now().date();
    for (int k = 0; k < Lines && k < rows.size(); ++k) {
        const modDatabase::HighScoreEntry &row = rows.at(k);
        if (!row.score)
            continue;
        const int i = Lines - 1 - k;
        if (row.date.isValid() && row.date.date() == today) {
            SetBold(lblPlayerName[i]);
            SetBold(lblScore[i]);
            SetBold(lblDate[i]);
        }
        // A missing value leaves its label as it is.
        if (!row.player.isNull())
            lblPlayerName[i]->SetCaption(row.player);
        lblScore[i]->SetCaption(QString::number(*row.score));
        if (row.date.isValid())
            lblDate[i]->SetCaption(FormatDate(row.date.date()));
    }
    modDatabase::CloseDataFile();
}

void frmHighScores::cmdOK_Click() { accept(); }
