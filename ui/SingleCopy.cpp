#include "ui/SingleCopy.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include <unistd.h>

namespace SingleCopy {

namespace {

bool AskRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write("front\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

void BringToFront(QWidget *window)
{
    if (!window)
        return;
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    // A question or dialog open over it comes first.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace

QString ServerName()
{
    // The session's own folder where the desktop gives one (it is this
    // user's alone); else a name with the user's number in the temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/tarno-game");
    return QStringLiteral("tarno-%1").arg(::getuid());
}

bool HandOver() { return AskRunningCopy(); }

void Serve(QWidget *window)
{
    auto *server = new QLocalServer(qApp);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(ServerName())) {
        // Another copy that has just begun, or the socket of one that died.
        if (AskRunningCopy()) {
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            return;
        }
        QLocalServer::removeServer(ServerName());
        server->listen(ServerName());
    }
    const QPointer<QWidget> target(window);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, target] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            BringToFront(target);
        }
    });
}

} // namespace SingleCopy
