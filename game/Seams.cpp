/*
 * Random numbers, the clock, file paths and the program's end each go through a replaceable
 * global. While one is empty, its reader falls back to the real source, except the help path,
 * which is returned empty. Nothing here locks, so setters must not run alongside readers on
 * another thread.
 */
#include "game/Seams.h"

#include <QCoreApplication>

#include <random>

namespace Seams {

namespace {
RandomSource g_random;
Clock g_clock;
QString g_dataFilePath;
QString g_helpFilePath;
EndHandler g_end;
EndHandler g_ending;
// The fixed seed repeats the same sequence in each run until Randomize() is called.
std::mt19937 g_generator{5489u};
} // namespace

QString JoinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

QString JoinLines(const QString &text) { return JoinLines(text.split(QLatin1Char('\n'))); }

float Rnd()
{
    if (g_random)
        return g_random();
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(g_generator);
    // The distribution may round up to 1.0 for float; keep the range half-open.
    return r < 1.0f ? r : 0.0f;
}

void Randomize(double seed)
{
    // Whole milliseconds, split into low and high 32 bits: 1.5 gives 1500 and 0. The seed must not
    // be negative.
    std::seed_seq seq{quint32(quint64(seed * 1000.0)), quint32(quint64(seed * 1000.0) >> 32)};
    g_generator.seed(seq);
}

void SetRandomSource(RandomSource source) { g_random = std::move(source); }

QDateTime Now()
{
    if (g_clock)
        return g_clock();
    return QDateTime::currentDateTime();
}

void SetClock(Clock clock) { g_clock = std::move(clock); }

QString DataFilePath()
{
    if (!g_dataFilePath.isEmpty())
        return g_dataFilePath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tarno.dat");
}

void SetDataFilePath(const QString &path) { g_dataFilePath = path; }

QString HelpFilePath() { return g_helpFilePath; }

void SetHelpFilePath(const QString &path) { g_helpFilePath = path; }

void EndProgram()
{
    if (g_end) {
        g_end();
        return;
    }
    if (g_ending) {
        g_ending();
        return;
    }
    // Only asks the event loop to stop; control still returns to the caller.
    QCoreApplication::exit(0);
}

void SetEndProgramHandler(EndHandler handler) { g_end = std::move(handler); }

void SetProgramEnding(EndHandler ending) { g_ending = std::move(ending); }

} // namespace Seams
