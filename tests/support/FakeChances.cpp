/*
 * Keeps each request and numbers it; Ready goes out only when a test calls an Answer method.
 */
#include "FakeChances.h"

namespace TestSupport {

quint64 FakeChances::Request(const Game &game, int target)
{
    // Counted from the kept requests, so clearing asked restarts at 1.
    const quint64 generation = Latest() + 1;
    asked.append({game, target, generation});
    return generation;
}

void FakeChances::Answer(quint64 generation, const QVector<double> &chances, bool exact)
{
    emit Ready(generation, chances, exact);
}

void FakeChances::AnswerLatest(const QVector<double> &chances) { Answer(Latest(), chances); }

quint64 FakeAdviser::Request(const Game &game)
{
    asked.append(game);
    return ++m_generation;
}

} // namespace TestSupport
