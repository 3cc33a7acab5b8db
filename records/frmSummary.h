#pragma once
// The scoring summary: every player's Left, Right, Bonus, Total and Tarnos,
// with a totals row, sized to the number of players.

#include <QDialog>

#include <array>

class QPushButton;
class VbLabel;
class VbLine;

class frmSummary : public QDialog
{
    Q_OBJECT
public:
    // Lays the window out for the current players and fills it.
    explicit frmSummary(QWidget *owner);

    static constexpr int Rows = 8;

private:
    void AdjustLayout();
    void FillSummary();
    void cmdOK_Click();

    QWidget *m_owner;
    VbLabel *lblPlayerLbl = nullptr;
    VbLabel *lblLeftLbl = nullptr;
    VbLabel *lblRightLbl = nullptr;
    VbLabel *lblBonusLbl = nullptr;
    VbLabel *lblTotalLbl = nullptr;
    VbLabel *lblTarnoLbl = nullptr;
    std::array<VbLabel *, Rows> lblName{};
    std::array<VbLabel *, Rows> lblLeft{};
    std::array<VbLabel *, Rows> lblRight{};
    std::array<VbLabel *, Rows> lblBonus{};
    std::array<VbLabel *, Rows> lblTotal{};
    std::array<VbLabel *, Rows> lblTarnos{};
    VbLabel *lblTotals = nullptr;
    VbLabel *lblTotalLeft = nullptr;
    VbLabel *lblTotalRight = nullptr;
    VbLabel *lblTotalBonus = nullptr;
    VbLabel *lblTotalTotal = nullptr;
    VbLabel *lblTotalTarnos = nullptr;
    std::array<VbLine *, 14> linVert{};
    std::array<VbLine *, 4> linBottom{};
    std::array<VbLine *, 4> m_headRule{}; // the fixed rules along the top and under the heads
    QPushButton *cmdOK = nullptr;
};
