#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/DialogSeams.h"
#include "ui/frmMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    QApplication::setWindowIcon(TarnoIcon());
    // Lets the desktop match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarno"));
    frmMain::ApplyApplicationFont();
    // Data file failures show their message box; the end closes every window.
    Seams::InstallWindowSide();
    frmMain window;
    window.show();
    return app.exec();
}
