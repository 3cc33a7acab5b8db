// One copy of the game choosing its data file at start-up, for the test of
// copies that start at once:
//   tarno_datacopy <program dir> <install data dir> <player dir> <name>
// prints "ready" and waits for a line on standard input (so that several
// start together),
// chooses the data file as the game does, prints "path <path>", "copied 0|1"
// and "problem <text>" (empty when none), then adds <name> to the roster of
// the chosen file and prints "added 0|1".

#include "data/DataLocation.h"
#include "data/modDatabase.h"
#include "game/Seams.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: tarno_datacopy <program dir> <install data dir> <player dir> <name>\n");
        return 2;
    }
    const DataLocation::Places places{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                      QString::fromLocal8Bit(argv[3])};
    std::printf("ready\n");
    std::fflush(stdout);
    std::string go;
    std::getline(std::cin, go);

    const DataLocation::Choice choice = DataLocation::Prepare(places);
    std::printf("path %s\ncopied %d\nproblem %s\n", qPrintable(choice.path), choice.copied ? 1 : 0,
                qPrintable(choice.problem));
    Seams::SetDataFilePath(choice.path);
    bool added = false;
    if (modDatabase::OpenDataFile(false)) {
        added = modDatabase::AddRosterName(QString::fromLocal8Bit(argv[4])) == modDatabase::RosterChange::Done;
        modDatabase::CloseDataFile();
    }
    std::printf("added %d\n", added ? 1 : 0);
    return 0;
}
