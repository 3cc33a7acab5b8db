#pragma once
// Asks a player with a new high score for the name to enter: the proposed
// name comes in, Name() is the one typed.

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
    frmHighScoreNotify(QWidget *owner, const QString &proposedName);
    // The name as it stands when OK was pressed (the proposed one until then).
    QString Name() const { return m_name; }

private:
    void cmdOK_Click();

    std::array<CaptionLabel *, 3> lblCongrats{};
    std::array<RuleLine *, 2> m_rule{};
    CaptionLabel *lblPlayerName = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdOK = nullptr;
    QString m_name;
};
