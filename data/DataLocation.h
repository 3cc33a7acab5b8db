#pragma once
// Where the data file lives. Beside the program, as always, when the
// program's directory holds it and the player can write there. A program
// installed where the player cannot write (a system package, /opt) keeps
// each player's records in the player's own copy of the installed data
// file, made once from that template. Nothing here makes a data file from
// nothing: only a template that is really there is ever copied.

#include <QString>

namespace DataLocation {

struct Places
{
    QString programDir;     // the program's own directory
    QString installDataDir; // a system install's template and help; empty: none
    QString playerDir;      // the player's own data directory
};

// This program's places: its directory, the data directory compiled in for
// a system-wide install (none for a build tree or a per-user install), and
// QStandardPaths::AppDataLocation.
Places InstalledPlaces();

struct Choice
{
    QString path;        // the data file to use; it may be missing
    bool copied = false; // this call made the player's copy
    // Why the player's copy could not be made, for the player; empty when
    // nothing went wrong.
    QString problem;
};

// Chooses the data file and, where the player's copy is the one to use and
// it is missing, makes it from the template: written under a temporary
// name, flushed to disk and renamed into place without replacing anything,
// so that a failed copy leaves nothing behind and two programs starting at
// once make one copy (the later one uses the earlier one's). An existing
// file is never changed or replaced.
Choice Prepare(const Places &places);

// A help file of that name: beside the program, else in the install data
// directory where it is there.
QString HelpFile(const Places &places, const QString &fileName);

} // namespace DataLocation
