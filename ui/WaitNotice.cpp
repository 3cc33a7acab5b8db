#include "ui/WaitNotice.h"

#include <QCoreApplication>

#include "data/modDatabase.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

namespace WaitNotice {

namespace {

QPointer<QLabel> g_notice;
bool g_cursorSet = false;

// The window the player looks at: a modal one in front, or the active one,
// or failing those the first visible main window.
QWidget *WindowInFront()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("QMainWindow"))
            return w;
    }
    return nullptr;
}

void Begin()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g_cursorSet = true;
    QWidget *window = WindowInFront();
    if (window && window->isVisible()) {
        auto *notice = new QLabel(Text(), window);
        notice->setObjectName(QStringLiteral("lblWaitingForDataFile"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setFrameShape(QFrame::Box);
        notice->setMargin(6);
        notice->setAutoFillBackground(true);
        notice->setForegroundRole(QPalette::ToolTipText);
        notice->setBackgroundRole(QPalette::ToolTipBase);
        const int width = qMax(60, window->width() - 16);
        notice->resize(width, notice->heightForWidth(width));
        notice->move(8, qMax(0, window->height() - notice->height() - 8));
        notice->show();
        notice->raise();
        g_notice = notice;
        // The event loop does not run while the game waits: paint now.
        notice->repaint();
    }
    QGuiApplication::sync();
}

void End()
{
    delete g_notice.data();
    if (g_cursorSet) {
        QApplication::restoreOverrideCursor();
        g_cursorSet = false;
    }
}

} // namespace

void Install()
{
    // Once: whoever watches the notice (a test) keeps its place.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    modDatabase::SetWaitObserver([](bool waiting) {
        if (waiting)
            Begin();
        else
            End();
    });
}

QString Text()
{
    return QCoreApplication::translate("WaitNotice", "Waiting for the data file '%1', which another program is using...")
        .arg(QFileInfo(modDatabase::DataFileName()).fileName());
}

QWidget *Shown() { return g_notice.data(); }

} // namespace WaitNotice
