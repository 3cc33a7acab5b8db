/*
 * Stores a solved table of floats in a binary file and loads it back. Write() puts a fixed header
 * in front of the raw entries and commits both through QSaveFile. Read() hands the work to
 * ReadInto(), which tests existence, header, length, checksum and value range in that order, and
 * then clears the table unless all of them passed. Both directions use the same Checksum(), so a
 * change to it makes existing files read as damaged unless FormatVersion changes too.
 */
#include "game/SolverCache.h"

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

constexpr char Magic[8] = {'T', 'a', 'r', 'n', 'o', 'S', 'o', 'l'};

// Written and read as raw memory, so field order and widths are the file format: 8 + 4 + 4 + 8 + 8
// + 8 = 40 bytes with no padding.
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


ReadResult ReadInto(const QString &file, std::uint64_t fingerprint, std::vector<float> &table, float highest)
{
    // The caller sizes the table beforehand; its size is the entry count the file must have.
    const std::size_t entries = table.size();
    QFile f(file);
    if (!f.exists())
        return ReadResult::Missing;
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    Header h{};
    if (f.read(reinterpret_cast<char *>(&h), sizeof h) != qint64(sizeof h))
        return ReadResult::Damaged;
    // Tested before the length, so a file with another entry count or fingerprint is reported as
    // Foreign, not Damaged.
    if (std::memcmp(h.magic, Magic, sizeof Magic) != 0 || h.version != FormatVersion || h.entrySize != sizeof(float)
        || h.fingerprint != fingerprint || h.entries != entries)
        return ReadResult::Foreign;
    // Exactly the header and the entries: a file cut short or run on is damaged.
    if (f.size() != qint64(sizeof h + entries * sizeof(float)))
        return ReadResult::Damaged;
    const qint64 bytes = qint64(entries * sizeof(float));
    // The entries land directly in the caller's table, so a failure from here on leaves partial or
    // bad data that Read() wipes.
    if (f.read(reinterpret_cast<char *>(table.data()), bytes) != bytes)
        return ReadResult::Damaged;
    if (Checksum(table) != h.checksum)
        return ReadResult::Damaged;
    // Expected points still to come: never negative, never beyond what a
    // sheet can score.
    for (float v : table) {
        // NaN compares false with both bounds, so it needs the isfinite test.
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

std::uint64_t Checksum(const std::vector<float> &entries)
{
    Mix mix;
    // The count is mixed in first, so it takes part in the sum as well as the values.
    mix.Add(entries.size());
    const std::size_t words = entries.size() / 2;
    const auto *bytes = reinterpret_cast<const unsigned char *>(entries.data());
    for (std::size_t i = 0; i < words; ++i) {
        // Two floats make one 8-byte word; memcpy avoids an aliased or misaligned read.
        std::uint64_t w;
        std::memcpy(&w, bytes + i * 8, 8);
        mix.Add(w);
    }
    // With an odd count, the last float is left over and goes in as a widened 4-byte word.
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
