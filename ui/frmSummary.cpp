#include "ui/frmSummary.h"

#include "game/Game.h"
#include "game/Standings.h"
#include "ui/FormLayout.h"
#include "ui/Accessibility.h"

#include <QPushButton>

using FormLayout::Indexed;
using FormLayout::Label;

namespace {

constexpr int ClientWidth = 4575;
constexpr int ClientHeight = 3585; // laid out for eight players
constexpr int RowHeight = 240;

int RowTop(int index) { return 600 + RowHeight * index; }

// Each rule is a pair: dark grey, then white one step right or below, which
// gives the etched look.
QColor PairColour(int member) { return Palette::Color(member == 0 ? Palette::DarkGrey : Palette::White); }

// A figure as its text with one leading blank, the sign position of a
// non-negative number.
QString Figure(int value) { return QLatin1Char(' ') + QString::number(value); }

} // namespace

frmSummary::frmSummary(QWidget *owner, const Game &game)
    : QDialog(owner)
    , m_owner(owner)
    , m_game(game)
{
    setWindowTitle(tr("Tarno - Scoring Summary"));
    setFont(Fonts::Sans());
    FormLayout::SetClientSize(this, ClientWidth, ClientHeight);

    const Qt::Alignment centred = Qt::AlignHCenter;
    const Qt::Alignment right = Qt::AlignRight;
    lblPlayerLbl = Label(this, QStringLiteral("lblPlayerLbl"), tr("Player:"), 240, 195, 1095, 255);
    // Each head is centred over its column between the rules.
    lblLeftLbl = Label(this, QStringLiteral("lblLeftLbl"), tr("Left:"), 1440, 195, 375, 255, centred);
    lblRightLbl = Label(this, QStringLiteral("lblRightLbl"), tr("Right:"), 1920, 195, 615, 255, centred);
    lblBonusLbl = Label(this, QStringLiteral("lblBonusLbl"), tr("Bonus:"), 2520, 195, 615, 255, centred);
    lblTotalLbl = Label(this, QStringLiteral("lblTotalLbl"), tr("Total:"), 3120, 195, 615, 255, centred);
    lblTarnoLbl = Label(this, QStringLiteral("lblTarnoLbl"), tr("Tarnos:"), 3840, 195, 615, 255);

    for (int i = 0; i < Rows; ++i) {
        const int top = RowTop(i);
        lblName[i] = Label(this, Indexed("lblName", i), QString(), 240, top, 975, 255);
        lblLeft[i] = Label(this, Indexed("lblLeft", i), QString(), 1440, top, 375, 255, right);
        lblRight[i] = Label(this, Indexed("lblRight", i), QString(), 2040, top, 375, 255, right);
        lblBonus[i] = Label(this, Indexed("lblBonus", i), QString(), 2640, top, 375, 255, right);
        lblTotal[i] = Label(this, Indexed("lblTotal", i), QString(), 3240, top, 375, 255, right);
        lblTarnos[i] = Label(this, Indexed("lblTarnos", i), QString(), 3900, top, 375, 255, right);
        // Read one by one, the figures say whose they are and which column.
        const int row = i + 1;
        Accessibility::NameByCaption(lblName[i], tr("Row %1 player").arg(row));
        Accessibility::NameByCaption(lblLeft[i], tr("Row %1 left").arg(row));
        Accessibility::NameByCaption(lblRight[i], tr("Row %1 right").arg(row));
        Accessibility::NameByCaption(lblBonus[i], tr("Row %1 bonus").arg(row));
        Accessibility::NameByCaption(lblTotal[i], tr("Row %1 total").arg(row));
        Accessibility::NameByCaption(lblTarnos[i], tr("Row %1 Tarnos").arg(row));
    }

    lblTotals = Label(this, QStringLiteral("lblTotals"), tr("Totals:"), 240, 2700, 975, 255);
    lblTotalLeft = Label(this, QStringLiteral("lblTotalLeft"), QString(), 1320, 2700, 495, 255, right);
    lblTotalRight = Label(this, QStringLiteral("lblTotalRight"), QString(), 1920, 2700, 495, 255, right);
    lblTotalBonus = Label(this, QStringLiteral("lblTotalBonus"), QString(), 2520, 2700, 495, 255, right);
    lblTotalTotal = Label(this, QStringLiteral("lblTotalTotal"), QString(), 3120, 2700, 495, 255, right);
    lblTotalTarnos = Label(this, QStringLiteral("lblTotalTarnos"), QString(), 3900, 2700, 375, 255, right);
    Accessibility::NameByCaption(lblTotalLeft, tr("Totals left"));
    Accessibility::NameByCaption(lblTotalRight, tr("Totals right"));
    Accessibility::NameByCaption(lblTotalBonus, tr("Totals bonus"));
    Accessibility::NameByCaption(lblTotalTotal, tr("Totals total"));
    Accessibility::NameByCaption(lblTotalTarnos, tr("Totals Tarnos"));

    // The grid. Vertical pairs from the left edge to the right edge; the
    // outer-left pair starts at the outer top rule, the white member of every
    // pair runs down to the outer bottom rule.
    static constexpr int vertX[14] = {105, 120, 1320, 1335, 1920, 1935, 2520, 2535,
                                      3120, 3135, 3720, 3735, 4440, 4455};
    for (int i = 0; i < 14; ++i) {
        const int y1 = i == 0 ? 105 : 120;
        const bool toOuterEdge = i == 0 || i % 2 == 1;
        const int y2 = toOuterEdge ? 3015 : 3000;
        linVert[i] = new RuleLine(this, vertX[i], y1, vertX[i], y2, PairColour(i % 2));
        linVert[i]->setObjectName(Indexed("linVert", i));
    }
    static constexpr int bottomY[4] = {2580, 2595, 3000, 3015};
    for (int i = 0; i < 4; ++i) {
        linBottom[i] = new RuleLine(this, 120, bottomY[i], 4440, bottomY[i], PairColour(i % 2));
        linBottom[i]->setObjectName(Indexed("linBottom", i));
    }
    m_headRule[0] = new RuleLine(this, 105, 105, 4455, 105, PairColour(0));
    m_headRule[1] = new RuleLine(this, 120, 120, 4455, 120, PairColour(1));
    m_headRule[2] = new RuleLine(this, 120, 480, 4440, 480, PairColour(0));
    m_headRule[3] = new RuleLine(this, 120, 495, 4440, 495, PairColour(1));
    for (int i = 0; i < 4; ++i)
        m_headRule[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));

    cmdOK = FormLayout::OkButton(this, 3120, 3120, 1335, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmSummary::cmdOK_Click);
    // Beside the OK button, under the grid: two lines of room.
    lblWinner = Label(this, QStringLiteral("lblWinner"), QString(), 240, 3075, 2760, 450,
                      Qt::AlignLeft | Qt::AlignVCenter);
    lblWinner->SetWordWrap(true);

    AdjustLayout();
    FillSummary();
}

void frmSummary::AdjustLayout()
{
    const int n = m_game.Seats();
    for (int i = n; i < Rows; ++i) {
        lblName[i]->hide();
        lblLeft[i]->hide();
        lblRight[i]->hide();
        lblBonus[i]->hide();
        lblTotal[i]->hide();
        lblTarnos[i]->hide();
    }

    const int shift = (n - Rows) * RowHeight;
    if (shift != 0) {
        for (RuleLine *line : linVert)
            line->SetEnds(line->X1(), line->Y1(), line->X2(), line->Y2() + shift);
        for (RuleLine *line : linBottom)
            line->SetEnds(line->X1(), line->Y1() + shift, line->X2(), line->Y2() + shift);
        for (CaptionLabel *label : {lblTotals, lblTotalLeft, lblTotalRight, lblTotalBonus, lblTotalTotal, lblTotalTarnos})
            Twips::SetTop(label, Twips::Top(label) + shift);
        Twips::SetTop(cmdOK, Twips::Top(cmdOK) + shift);
        Twips::SetTop(lblWinner, Twips::Top(lblWinner) + shift);
        FormLayout::SetClientSize(this, ClientWidth, ClientHeight + shift);
    }

    // At the owner's left edge, centred on it vertically.
    if (m_owner) {
        const QRect area = m_owner->window()->frameGeometry();
        move(area.x(), area.y() + (area.height() - height()) / 2);
    }
}

void frmSummary::FillSummary()
{
    int sumLeft = 0, sumRight = 0, sumBonus = 0, sumTotal = 0, sumTarnos = 0;
    QList<int> totals;
    for (int p = 1; p <= m_game.Seats(); ++p) {
        qint16 left = 0, right = 0;
        for (int slot = 1; slot <= 6; ++slot)
            if (m_game.Score(p, slot) >= 0)
                left += m_game.Score(p, slot);
        for (int slot = 7; slot <= 13; ++slot)
            if (m_game.Score(p, slot) >= 0)
                right += m_game.Score(p, slot);
        const qint16 bonus = m_game.Score(p, Scoring::BonusSlot);
        const qint16 total = qint16(left + right + bonus);
        // The first five of a kind counts through its own category, every
        // further one through its 100 bonus points; the Left bonus is below 100.
        const qint16 tarnos = qint16(bonus / 100 + (m_game.Score(p, Scoring::Tarno) > 0 ? 1 : 0));

        totals.append(total);

        const int i = p - 1;
        lblName[i]->SetCaption(m_game.DisplayName(p));
        lblLeft[i]->SetCaption(Figure(left));
        lblRight[i]->SetCaption(Figure(right));
        lblBonus[i]->SetCaption(Figure(bonus));
        lblTotal[i]->SetCaption(Figure(total));
        lblTarnos[i]->SetCaption(Figure(tarnos));

        sumLeft += left;
        sumRight += right;
        sumBonus += bonus;
        sumTotal += total;
        sumTarnos += tarnos;
    }
    lblTotalLeft->SetCaption(Figure(qint16(sumLeft)));
    lblTotalRight->SetCaption(Figure(qint16(sumRight)));
    lblTotalBonus->SetCaption(Figure(qint16(sumBonus)));
    lblTotalTotal->SetCaption(Figure(qint16(sumTotal)));
    lblTotalTarnos->SetCaption(Figure(qint16(sumTarnos)));
    ShowWinner(totals);
}

namespace {

// Names in a sentence: "Ann", "Ann and Bob", "Ann, Bob and Cy".
QString NameList(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return frmSummary::tr("%1 and %2").arg(names.mid(0, names.size() - 1).join(frmSummary::tr(", ")), names.last());
}

} // namespace

void frmSummary::ShowWinner(const QList<int> &totals)
{
    bool anyFilled = false;
    bool allFull = true;
    for (int p = 1; p <= m_game.Seats(); ++p) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (m_game.Score(p, slot) < 0)
                allFull = false;
            else
                anyFilled = true;
        }
    }
    QString text;
    QString shortText;
    // One seat has no one to beat; before the first entry no one leads.
    if (totals.size() >= 2 && anyFilled) {
        const QList<int> leaders = Standings::Leaders(totals);
        const int top = totals.at(leaders.first() - 1);
        QStringList names;
        for (int seat : leaders)
            names.append(m_game.DisplayName(seat));
        if (leaders.size() == 1) {
            text = allFull ? tr("Winner: %1, total %2.").arg(names.first()).arg(top)
                           : tr("Leading: %1, total %2.").arg(names.first()).arg(top);
        } else {
            text = allFull ? tr("Winners: %1, total %2 each.").arg(NameList(names)).arg(top)
                           : tr("Leading: %1, total %2 each.").arg(NameList(names)).arg(top);
            shortText = allFull ? tr("Winners: %1 seats tied, total %2 each.").arg(leaders.size()).arg(top)
                                : tr("Leading: %1 seats tied, total %2 each.").arg(leaders.size()).arg(top);
        }
    }
    lblWinner->SetCaption(text);
    // Many long names tied: the count on the window, every name in the
    // tooltip and for the screen reader.
    if (!lblWinner->CaptionFits() && !shortText.isEmpty())
        lblWinner->SetCaption(shortText);
    lblWinner->setToolTip(text);
    lblWinner->setAccessibleName(text);
    // Read out with the button that has the focus when the window opens.
    cmdOK->setAccessibleDescription(text);
}

QString frmSummary::WinnerText() const { return lblWinner->toolTip(); }

void frmSummary::cmdOK_Click() { accept(); }
