// How long the coach takes to give its first advice when it opens: the
// real main window in this process, a game rolled once, then Options >
// Coach by its shortcut, timed until the coach's list holds the options.
//
//   coach_first_advice [runs]
//
// The solved table is kept where the game keeps it (the platform's cache
// location; point XDG_CACHE_HOME elsewhere to leave your own alone). Each
// run is a fresh process image of the window but shares the file, so the
// first run after the file is removed is cold and the others warm. Not a
// test: nothing here is registered with CTest.

#include "tests/support/CoachParts.h"
#include "game/Seams.h"
#include "game/Solver.h"
#include "game/SolverCache.h"
#include "ui/DialogSeams.h"
#include "ui/frmCoach.h"
#include "tests/support/MainParts.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

using namespace TestSupport;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    Solve::Solver::setInstanceCacheFile(&Solve::SolverCache::DefaultFile);
    QTemporaryDir dir;
    // The options of a run of its own: none remembered, none left behind.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    const QString data = dir.filePath(QStringLiteral("Tarno.dat"));
    if (!QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), data))
        return 1;
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner);
    Seams::SetDataFilePath(data);
    Seams::SetMessageBoxHandler([](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) { return QMessageBox::Yes; });
    Seams::SetModalHandler([](QDialog *, QWidget *) { return 0; });
    Seams::SetEndProgramHandler([] {});

    const QString cache = Solve::SolverCache::DefaultFile();
    std::printf("cache file %s: %s\n", qPrintable(cache), QFile::exists(cache) ? "present" : "absent");
    frmMain w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    Action(w, "mnuAnimation")->setChecked(false);
    QTest::keyClick(w.centralWidget(), Qt::Key_Return); // roll
    while (TurnOf(w).RollPhase() != 0)
        QCoreApplication::processEvents();
    if (Solve::Solver::instanceBuilt())
        std::printf("(the solver was built before the coach opened)\n");

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    qint64 shown = -1;
    while (clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        frmCoach *coach = CoachOf(w);
        if (coach && coach->isVisible() && CoachOptionRows(*coach)->topLevelItemCount() > 0) {
            shown = clock.nsecsElapsed() / 1000;
            break;
        }
    }
    const char *origin = "none";
    switch (Solve::Solver::instance().origin()) {
    case Solve::Solver::Origin::Cache: origin = "read from the cache file"; break;
    case Solve::Solver::Origin::Solved: origin = "solved"; break;
    case Solve::Solver::Origin::None: break;
    }
    std::printf("first advice %.1f ms after Ctrl+H; table %s\n", shown / 1000.0, origin);
    Action(w, "mnuExit")->trigger();
    return shown >= 0 ? 0 : 1;
}
