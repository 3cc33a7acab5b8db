#include "game/ShownBoard.h"

#include "game/TurnModel.h"

#include <QTimer>

ShownBoard::ShownBoard(TurnModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("shownBoard"));
    m_timer->setObjectName(QStringLiteral("tmrEntryShown"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(EntryShownMs);
    connect(m_timer, &QTimer::timeout, this, &ShownBoard::Return);
    connect(m_model, &TurnModel::categoryChosen, this, [this](qint16 k) { OnEntry(k); });
    connect(m_model, &TurnModel::changed, this, &ShownBoard::OnModelChanged);
}

qint16 ShownBoard::Seat() const { return m_seat ? m_seat : m_model->CurrentPlayer(); }

bool ShownBoard::Current() const { return Seat() == m_model->CurrentPlayer(); }

void ShownBoard::Show(qint16 seat, qint16 marked)
{
    if (seat == m_seat && marked == m_marked)
        return;
    m_seat = seat;
    m_marked = marked;
    m_moves = m_model->Moves();
    emit changed();
}

void ShownBoard::OnEntry(qint16 k)
{
    // Told while the seat that entered still has the turn.
    const qint16 seat = m_model->CurrentPlayer();
    if (seat >= 1 && seat < qint16(m_lastEntry.size()))
        m_lastEntry[std::size_t(seat)] = k;
    // Whoever entered, the others at the table see what it was: the board
    // stays in view, though the turn (prompt, focus, what is spoken) has
    // passed already.
    Show(seat, k);
    m_timer->start();
}

void ShownBoard::Browse(int step)
{
    const int seats = m_model->GameState().Seats();
    if (seats < 2)
        return;
    m_timer->stop();
    const qint16 next = qint16(((Seat() - 1 + step) % seats + seats) % seats + 1);
    if (next == m_model->CurrentPlayer()) {
        Return();
        return;
    }
    Show(next, next < qint16(m_lastEntry.size()) ? m_lastEntry[std::size_t(next)] : 0);
}

void ShownBoard::Return()
{
    m_timer->stop();
    Show(0, 0);
}

void ShownBoard::OnModelChanged()
{
    if (m_seat == 0 && m_marked == 0)
        return;
    // A new game (the marked entry open again, the seats changed) or the
    // next move: the current seat's board returns.
    const Game &game = m_model->GameState();
    const bool gone = m_seat > game.Seats() || Seat() > game.Seats()
                      || (m_marked && game.Score(Seat(), m_marked) < 0);
    if (gone)
        m_lastEntry.fill(0);
    if (gone || m_model->Moves() != m_moves)
        Return();
}

ShownBoard::Board ShownBoard::Of(const Game &game, qint16 seat)
{
    Board b;
    if (seat < 1 || seat > game.Seats())
        return b;
    // Named as the current seat's board is, in the language shown.
    b.caption = TurnModel::tr("%1's Scoreboard").arg(game.DisplayName(seat));
    int upper = 0;
    int lower = 0;
    for (int c = 1; c <= 13; ++c) {
        const qint16 s = game.Score(seat, c);
        if (s < 0)
            continue;
        b.cells[std::size_t(c)] = QString::number(s) + QLatin1Char(' ');
        (c <= 6 ? upper : lower) += s;
    }
    b.left = qint16(upper);
    b.right = qint16(lower);
    b.bonus = game.Score(seat, Scoring::BonusSlot);
    b.total = qint16(upper + lower + b.bonus);
    return b;
}
