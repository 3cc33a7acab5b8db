#include <QApplication>

#include "ui/frmMain.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    frmMain::ApplyApplicationFont();
    frmMain window;
    if (window.HasUnloaded())
        return 0;
    window.show();
    return app.exec();
}
