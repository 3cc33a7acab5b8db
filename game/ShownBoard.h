#pragma once
// Which seat's scoreboard the main window shows, and the category marked on
// it. After any seat's entry the board stays on that seat's, with the
// entered category marked, for EntryShownMs or until the next move,
// whichever comes first, though the turn has passed already. Any seat's
// board can be looked at, read-only, meanwhile; the next move brings back
// the board of the seat whose turn it is. Its one timer runs only while an
// entry is shown.

#include <QObject>
#include <QString>

#include <array>

class Game;
class QTimer;
class TurnModel;

class ShownBoard : public QObject
{
    Q_OBJECT
public:
    static constexpr int EntryShownMs = 1500;

    explicit ShownBoard(TurnModel *model, QObject *parent = nullptr);

    // The seat whose board shows.
    qint16 Seat() const;
    // It is the board of the seat whose turn it is (the one that takes clicks).
    bool Current() const;
    // The category marked on it (the entry just made, or the last entry of a
    // seat looked at), or 0.
    qint16 Marked() const { return m_marked; }
    // Shows the next (+1) or the previous (-1) seat's board; reaching the
    // current seat's ends the looking.
    void Browse(int step);
    // Back to the current seat's board.
    void Return();
    QTimer *Timer() const { return m_timer; }

    // A seat's board as its sheet stands, as the scoreboard shows it.
    struct Board
    {
        QString caption;
        std::array<QString, 14> cells; // 1..13: "25 ", or "" while open
        qint16 left = 0;
        qint16 right = 0;
        qint16 bonus = 0;
        qint16 total = 0;
    };
    static Board Of(const Game &game, qint16 seat);

signals:
    void changed();

private:
    void OnEntry(qint16 k);
    void OnModelChanged();
    void Show(qint16 seat, qint16 marked);

    TurnModel *m_model;
    QTimer *m_timer;
    qint16 m_seat = 0; // 0: the current seat's
    qint16 m_marked = 0;
    quint32 m_moves = 0; // the model's moves when the showing began
    std::array<qint16, 9> m_lastEntry{}; // per seat 1..8
};
