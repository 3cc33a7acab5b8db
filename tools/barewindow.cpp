// The yardstick of the start-up benchmark: a bare Qt window with the game's
// menu bar (the same captions, check marks and shortcuts) and the size of the
// game's window, started the way main.cpp starts the game and nothing else.
// It links Qt Widgets only.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Tarno"));
    QMenu *file = w.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"))->setShortcut(QKeySequence(Qt::Key_F3));
    file->addAction(QStringLiteral("Change &Players..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *options = w.menuBar()->addMenu(QStringLiteral("&Options"));
    auto option = [options](const QString &caption, bool ticked, const QKeySequence &key = {}) {
        QAction *a = options->addAction(caption);
        a->setCheckable(true);
        a->setChecked(ticked);
        if (!key.isEmpty())
            a->setShortcut(key);
    };
    option(QStringLiteral("&Remember Players"), false);
    options->addSeparator();
    option(QStringLiteral("Use &Keyboard"), false, QKeySequence(Qt::CTRL | Qt::Key_K));
    option(QStringLiteral("Show &Scoring Preview"), false, QKeySequence(Qt::CTRL | Qt::Key_P));
    option(QStringLiteral("&Animate Rolling"), true, QKeySequence(Qt::CTRL | Qt::Key_A));
    options->addSeparator();
    options->addAction(QStringLiteral("Scoring Su&mmary..."));
    options->addAction(QStringLiteral("&High Scores..."));
    QMenu *help = w.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents..."))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    help->addAction(QStringLiteral("&About..."));
    // The game's client area: 4575 x 4560 twips at 15 twips a pixel.
    w.setFixedSize(305, 304 + w.menuBar()->sizeHint().height());
    w.show();
    return app.exec();
}
