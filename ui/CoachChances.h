#pragma once
// Where the coach's chances of winning come from, and where its advice for
// a seat that plays to win comes from: both are worked out away from the
// window's thread, asked for with a copy of the game and answered later
// with the generation of the request they answer. The coach drops any
// answer to a request older than its latest one.
//
// The game's own engines work with Win::WinChances and the plays-to-win
// policy; tests put in engines of their own that answer when told to.

#include "game/Policy.h"

#include <QObject>
#include <QVector>

#include <memory>

class Game;

namespace CoachChances {

class Engine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts on a copy of game; target: with one seat, the total to reach.
    // Returns the request's generation, one more than the last.
    virtual quint64 Request(const Game &game, int target) = 0;
    // Nothing of the request in progress is to come.
    virtual void Cancel() = 0;

signals:
    // Each seat's chance (seat 1 first, 0..1).
    void Ready(quint64 generation, const QVector<double> &chances, bool exact);
};

class Adviser : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The decision of the game's current seat when it plays to win.
    virtual quint64 Request(const Game &game) = 0;
    virtual void Cancel() = 0;

signals:
    void Ready(quint64 generation, const Computer::Decision &decision);
};

// The game's own: Win::WinChances on its worker thread.
std::unique_ptr<Engine> MakeEngine();
// The game's own: the plays-to-win policy on a worker thread of its own.
std::unique_ptr<Adviser> MakeAdviser();

} // namespace CoachChances
