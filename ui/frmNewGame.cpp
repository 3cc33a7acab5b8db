/*
 * Builds a small fixed-size question dialog whose two click handlers store the answer in m_answer
 * and then close it, leaving Result() to report the choice.
 */
#include "ui/frmNewGame.h"

#include "ui/Controls.h"

#include <QPushButton>

frmNewGame::frmNewGame(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNewGame"));
    setWindowTitle(tr(" Tarno - New Game"));
    Twips::SetFixedSize(this, 3015, 1110);

    lblAnother = new CaptionLabel(this, tr("Play another game?"), Qt::AlignHCenter);
    lblAnother->setObjectName(QStringLiteral("lblAnother"));
    lblAnother->setFont(Fonts::Sans(9.75));
    Twips::Place(lblAnother, 120, 240, 2775, 375);

    cmdYes = new QPushButton(tr("&Yes"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setDefault(true);
    Twips::Place(cmdYes, 120, 600, 1335, 375);
    connect(cmdYes, &QPushButton::clicked, this, &frmNewGame::cmdYes_Click);

    cmdNo = new QPushButton(tr("&No"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    Twips::Place(cmdNo, 1560, 600, 1335, 375);
    connect(cmdNo, &QPushButton::clicked, this, &frmNewGame::cmdNo_Click);

    // Half the dialog's own size is subtracted so the centres meet: owner centre (500,400) and a
    // 201 by 75 dialog give (400,363). Without an owner no position is set.
    if (owner)
        move(owner->geometry().center() - rect().center());
}

void frmNewGame::cmdYes_Click()
{
    m_answer = Yes;
    accept();
}

void frmNewGame::cmdNo_Click()
{
    m_answer = No;
    // No also accepts, so the dialog code cannot tell it from Yes; only Result() does.
    accept();
}
