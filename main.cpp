#include <QApplication>
#include <QTimer>

#include "data/DataLocation.h"
#include "game/Language.h"
#include "game/Solver.h"
#include "game/SolverCache.h"
#include "ui/AppIcon.h"
#include "ui/DialogSeams.h"
#include "ui/Fit.h"
#include "ui/SingleCopy.h"
#include "ui/frmMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    // Lets the desktop match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarno"));
    // A second start brings the running game to the front and ends here.
    if (SingleCopy::HandOver())
        return 0;
    // The desktop's language where the game has it, English otherwise.
    Language::InstallFromDesktop();
    // Every window grows where a caption needs more room than it has.
    Fit::Install();
    frmMain::ApplyApplicationFont();
    // The solved table is kept between runs; the first advice then comes at once.
    Solve::Solver::setInstanceCacheFile(&Solve::SolverCache::DefaultFile);
    // Data file failures show their message box; the end closes every window.
    Seams::InstallWindowSide();
    // Beside the program, or the player's own copy where it is installed
    // read-only; chosen before the window reads the options.
    const DataLocation::Choice data = DataLocation::Prepare(DataLocation::InstalledPlaces());
    Seams::SetDataFilePath(data.path);
    frmMain window;
    SingleCopy::Serve(&window);
    SetApplicationIconAfterFirstPaint(&window);
    window.show();
    if (!data.problem.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, problem = data.problem] {
            Seams::MsgBox(&window, QCoreApplication::translate("modDatabase", "Tarno - Data File Error"), problem,
                          QMessageBox::Critical, QMessageBox::Ok);
        });
    }
    return app.exec();
}
