#include "ui/frmHighScoreNotify.h"

#include "ui/NameFilter.h"
#include "ui/FormLayout.h"

#include <QLineEdit>
#include <QPushButton>

using FormLayout::Indexed;
using FormLayout::Label;

frmHighScoreNotify::frmHighScoreNotify(QWidget *owner, const QString &proposedName)
    : QDialog(owner)
    , m_name(proposedName)
{
    setWindowTitle(tr("Tarno - High Score"));
    setFont(Fonts::Sans());
    FormLayout::SetClientSize(this, 2760, 1965);

    // OK is made first so that it leads the tab order and holds the focus:
    // Enter at once accepts the proposed name.
    cmdOK = FormLayout::OkButton(this, 1440, 1485, 1215, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmHighScoreNotify::cmdOK_Click);

    lblCongrats[0] = Label(this, Indexed("lblCongrats", 0), tr("Congratulations!"),
                           120, 120, 2535, 255, Qt::AlignHCenter, Fonts::Sans(9.75));
    lblCongrats[1] = Label(this, Indexed("lblCongrats", 1), tr("You got a High Score!"),
                           120, 360, 2535, 255, Qt::AlignHCenter, Fonts::Sans(9.75, true));
    // 60 twips wider than the layout's 1815, about the same centre: in this
    // face the text needs 123 px to break into two lines rather than three.
    lblCongrats[2] = Label(this, Indexed("lblCongrats", 2),
                           tr("(Please enter your name as you want it to appear.)"),
                           450, 720, 1875, 495, Qt::AlignHCenter);
    lblCongrats[2]->SetWordWrap(true);

    // An etched double rule: dark above, white below.
    m_rule[0] = new RuleLine(this, 60, 1200, 2700, 1200, Palette::Color(Palette::DarkGrey));
    m_rule[0]->setObjectName(QStringLiteral("Line1"));
    m_rule[1] = new RuleLine(this, 60, 1215, 2700, 1215, Palette::Color(Palette::White));
    m_rule[1]->setObjectName(QStringLiteral("Line2"));

    lblPlayerName = Label(this, QStringLiteral("lblPlayerName"), tr("Player Name:"),
                          120, 1320, 1215, 255);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFont(Fonts::Sans());
    Twips::Place(txtName, 120, 1560, 1215, 285);
    // The box holds at most MaxLength whole characters: its own limit would
    // count UTF-16 units and could cut a character in half.
    new NameFilter::KeyFilter(txtName);
    txtName->setText(NameFilter::CutToVisible(proposedName, NameFilter::MaxLength));
    txtName->setAccessibleName(tr("Player Name"));

    setTabOrder(cmdOK, txtName);
    cmdOK->setFocus();

    FormLayout::CentreOnOwner(this, owner);
}

void frmHighScoreNotify::cmdOK_Click()
{
    m_name = txtName->text();
    accept();
}
