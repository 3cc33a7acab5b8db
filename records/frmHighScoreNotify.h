#pragma once
// Asks a player with a new high score for the name to enter. The proposed
// name comes in through HighScoreName and the typed one goes back out there.

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class CaptionLabel;
class RuleLine;

class frmHighScoreNotify : public QDialog
{
    Q_OBJECT
public:
    explicit frmHighScoreNotify(QWidget *owner);

private:
    void cmdOK_Click();

    std::array<CaptionLabel *, 3> lblCongrats{};
    std::array<RuleLine *, 2> m_rule{};
    CaptionLabel *lblPlayerName = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdOK = nullptr;
};
