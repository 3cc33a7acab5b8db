#include "game/SolverCache.h"

#include "game/Solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Solve::SolverCache {

namespace {

// Raised whenever the solver computes its table another way with the same
// rules: every table kept under the old way is then refused.
constexpr std::uint64_t SolverVersion = 1;
constexpr char Magic[8] = {'T', 'a', 'r', 'n', 'o', 'S', 'o', 'l'};

struct Header
{
    char magic[8];
    std::uint32_t version;
    std::uint32_t entrySize;
    std::uint64_t fingerprint;
    std::uint64_t entries;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == HeaderBytes);

// A 64-bit mix over whole words: damage anywhere changes it, and 4 MB take
// well under a millisecond.
struct Mix
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void Add(std::uint64_t v)
    {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
};

ReadResult ReadInto(const QString &file, std::uint64_t fingerprint, std::vector<float> &table, float highest)
{
    const std::size_t entries = table.size();
    QFile f(file);
    if (!f.exists())
        return ReadResult::Missing;
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    Header h{};
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h))
        return ReadResult::Damaged;
    if (std::memcmp(h.magic, Magic, sizeof Magic) != 0 || h.version != FormatVersion || h.entrySize != sizeof(float)
        || h.fingerprint != fingerprint || h.entries != entries)
        return ReadResult::Foreign;
    // Exactly the header and the entries: a file cut short or run on is damaged.
    if (f.size() != qint64(sizeof h + entries * sizeof(float)))
        return ReadResult::Damaged;
    const qint64 bytes = qint64(entries * sizeof(float));
    if (f.read(reinterpret_cast<char *>(table.data()), bytes) != bytes)
        return ReadResult::Damaged;
    if (Checksum(table) != h.checksum)
        return ReadResult::Damaged;
    // Expected points still to come: never negative, never beyond what a
    // sheet can score.
    for (float v : table) {
        if (!std::isfinite(v) || v < 0.0f || v > highest)
            return ReadResult::Damaged;
    }
    return ReadResult::Read;
}

} // namespace

QString DefaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/solved-table.bin");
}

std::uint64_t Fingerprint(const Solver &solver)
{
    Mix mix;
    mix.Add(SolverVersion);
    mix.Add(solver.tableBytes());
    const State start = solver.startState();
    mix.Add(start.filled);
    mix.Add(std::uint64_t(start.left));
    // Sheets that reach every kind of outcome: nothing filled, the
    // five-of-a-kind box filled with and without its points, each section
    // full but one box, and Left sums short of, just short of and at the
    // bonus.
    const std::uint16_t none = start.filled;
    const std::uint16_t sheets[] = {none, std::uint16_t(none | 0x0800), std::uint16_t(none | 0x003E),
                                    std::uint16_t(none | 0x0FC0)};
    for (std::uint16_t filled : sheets) {
        for (int left : {0, 60, 62, 63}) {
            for (bool holds : {false, true}) {
                const State s{filled, left, holds};
                for (int k = 1; k <= 13; ++k) {
                    for (int r = 0; r < DiceSets::kRolls; ++r) {
                        const CategoryOutcome o = solver.outcome(k, r, s);
                        mix.Add((std::uint64_t(o.allowed) << 40) ^ (std::uint64_t(std::uint32_t(o.score)) << 20)
                                ^ std::uint64_t(std::uint32_t(o.bonus)));
                    }
                }
            }
        }
    }
    return mix.h;
}

std::uint64_t SecondMomentFingerprint(const Solver &solver)
{
    Mix mix;
    mix.Add(Fingerprint(solver));
    mix.Add(0x5351554152455331ull); // "SQUARES1": raised with the way they are computed
    return mix.h;
}

std::uint64_t Checksum(const std::vector<float> &entries)
{
    Mix mix;
    mix.Add(entries.size());
    const std::size_t words = entries.size() / 2;
    const auto *bytes = reinterpret_cast<const unsigned char *>(entries.data());
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i * 8, 8);
        mix.Add(w);
    }
    if (entries.size() % 2) {
        std::uint32_t w;
        std::memcpy(&w, bytes + words * 8, 4);
        mix.Add(w);
    }
    return mix.h;
}

ReadResult Read(const QString &file, std::uint64_t fingerprint, std::vector<float> &table, float highest)
{
    const ReadResult result = ReadInto(file, fingerprint, table, highest);
    if (result != ReadResult::Read)
        std::fill(table.begin(), table.end(), 0.0f);
    return result;
}

bool Write(const QString &file, std::uint64_t fingerprint, const std::vector<float> &table)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    Header h{};
    std::memcpy(h.magic, Magic, sizeof Magic);
    h.version = FormatVersion;
    h.entrySize = sizeof(float);
    h.fingerprint = fingerprint;
    h.entries = table.size();
    h.checksum = Checksum(table);
    const qint64 bytes = qint64(table.size() * sizeof(float));
    if (f.write(reinterpret_cast<const char *>(&h), sizeof h) != qint64(sizeof h)
        || f.write(reinterpret_cast<const char *>(table.data()), bytes) != bytes)
        return false; // the unfinished copy is dropped
    return f.commit();
}

} // namespace Solve::SolverCache
