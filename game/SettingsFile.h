#pragma once
// Whether the platform's settings store may be read. QSettings reads its
// files as soon as it is made, and reads whatever is there: a FIFO in place
// of Tarno.conf would hold the game before any window, and a file of many
// megabytes would be read again at every change. Only absent files, or
// regular files of a sane size, are read; anything else is left alone, and
// the game runs on the defaults without writing there.

#include <QString>

namespace SettingsFile {

// Larger than any store the game writes by far.
constexpr qint64 MaxBytes = 64 * 1024;

// The files QSettings reads for the game's store (user and system scope,
// the application's and the organisation's), found without reading them.
QStringList Candidates();

// True when every candidate is absent or a regular file of at most MaxBytes.
bool Usable();

} // namespace SettingsFile
