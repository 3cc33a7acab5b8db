#pragma once
// Engines for the coach's chances and plays-to-win advice that answer when
// a test tells them to: each request is kept (the game as it stood, the
// target, its generation) and nothing is worked out.

#include "game/Game.h"
#include "ui/CoachChances.h"

#include <QList>

namespace TestSupport {

class FakeChances : public CoachChances::Engine
{
public:
    struct Asked
    {
        Game game;
        int target = 0;
        quint64 generation = 0;
    };
    quint64 Request(const Game &game, int target) override;
    void Cancel() override { ++cancels; }
    // Delivers chances for a generation, as the real engine's signal does.
    void Answer(quint64 generation, const QVector<double> &chances, bool exact = false);
    // For the latest request.
    void AnswerLatest(const QVector<double> &chances);
    quint64 Latest() const { return asked.isEmpty() ? 0 : asked.constLast().generation; }

    QList<Asked> asked;
    int cancels = 0;
};

class FakeAdviser : public CoachChances::Adviser
{
public:
    quint64 Request(const Game &game) override;
    void Cancel() override { ++cancels; }
    void AnswerLatest(const Computer::Decision &decision) { emit Ready(m_generation, decision); }
    void Answer(quint64 generation, const Computer::Decision &decision) { emit Ready(generation, decision); }

    QList<Game> asked;
    int cancels = 0;

private:
    quint64 m_generation = 0;
};

} // namespace TestSupport
