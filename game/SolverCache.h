#pragma once
// The solved table kept between runs, so that the first advice of a run need
// not wait for a whole solve. A file of the platform's cache location, which
// anyone may delete: it is written whole or not at all (QSaveFile), and read
// only when its header names this format, these rules and this table's size
// and its checksum matches what it holds. Anything else is refused, and the
// caller solves afresh.
//
// Layout (the machine's own byte order, so a file from another kind of
// machine is refused as foreign):
//   8 bytes  magic "TarnoSol"
//   u32      format version
//   u32      size of one entry (4: a float)
//   u64      fingerprint of the rules (Fingerprint())
//   u64      number of entries
//   u64      checksum of the entries (Checksum())
//   entries

#include <QString>

#include <cstdint>
#include <vector>

namespace Solve::SolverCache {

constexpr int FormatVersion = 1;
constexpr int HeaderBytes = 40;

// Where the game keeps the table of its own rules.
QString DefaultFile();

// A 64-bit mix over whole words: damage anywhere changes it, and 4 MB take
// well under a millisecond. The solver's fingerprints are made with it too.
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

std::uint64_t Checksum(const std::vector<float> &entries);
// The second moments are kept beside the table, with values up to the
// square of the highest total.
constexpr float HighestSquare = 4.0e6f;

enum class ReadResult { Read, Missing, Unreadable, Foreign, Damaged };
// Reads a table of table.size() entries solved under that fingerprint into
// table, in place (4 MB: no second copy to allocate); on any other result
// table holds zeros.
// Every value lies between 0 and highest, or the file is damaged.
ReadResult Read(const QString &file, std::uint64_t fingerprint, std::vector<float> &table, float highest = 2000.0f);
// Writes the table whole (the folder is made if need be); false when it
// could not be written, and then no file of that name has changed.
bool Write(const QString &file, std::uint64_t fingerprint, const std::vector<float> &table);

} // namespace Solve::SolverCache
