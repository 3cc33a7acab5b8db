#pragma once
// The scoring summary: every player's Left, Right, Bonus, Total and Tarnos,
// with a totals row, sized to the number of players.

#include <QDialog>

#include <QList>

#include <array>

class Game;

class QPushButton;
class CaptionLabel;
class RuleLine;

class frmSummary : public QDialog
{
    Q_OBJECT
public:
    // Lays the window out for the game's players and fills it.
    frmSummary(QWidget *owner, const Game &game);

    static constexpr int Rows = 8;

    // The caption under the table: who won (every seat sharing the top
    // total), or who leads in the middle of a game; empty before any entry.
    QString WinnerText() const;

private:
    void AdjustLayout();
    void FillSummary();
    void ShowWinner(const QList<int> &totals);
    void cmdOK_Click();

    QWidget *m_owner;
    const Game &m_game;
    CaptionLabel *lblPlayerLbl = nullptr;
    CaptionLabel *lblLeftLbl = nullptr;
    CaptionLabel *lblRightLbl = nullptr;
    CaptionLabel *lblBonusLbl = nullptr;
    CaptionLabel *lblTotalLbl = nullptr;
    CaptionLabel *lblTarnoLbl = nullptr;
    std::array<CaptionLabel *, Rows> lblName{};
    std::array<CaptionLabel *, Rows> lblLeft{};
    std::array<CaptionLabel *, Rows> lblRight{};
    std::array<CaptionLabel *, Rows> lblBonus{};
    std::array<CaptionLabel *, Rows> lblTotal{};
    std::array<CaptionLabel *, Rows> lblTarnos{};
    CaptionLabel *lblTotals = nullptr;
    CaptionLabel *lblTotalLeft = nullptr;
    CaptionLabel *lblTotalRight = nullptr;
    CaptionLabel *lblTotalBonus = nullptr;
    CaptionLabel *lblTotalTotal = nullptr;
    CaptionLabel *lblTotalTarnos = nullptr;
    std::array<RuleLine *, 14> linVert{};
    std::array<RuleLine *, 4> linBottom{};
    std::array<RuleLine *, 4> m_headRule{}; // the fixed rules along the top and under the heads
    QPushButton *cmdOK = nullptr;
    CaptionLabel *lblWinner = nullptr;
};
