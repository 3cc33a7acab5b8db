// Saves pictures of the main window in the states a player looks at most:
//   tarno_screenshots <folder>
// Runs on the offscreen platform; no display is needed.

#include "data/frmPlayers.h"
#include "game/Seams.h"
#include "game/frmNewGame.h"
#include "game/modGlobalVars.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    frmMain::ApplyApplicationFont();

    // Known dice and a fresh data file: the pictures are the same on every run.
    QTemporaryDir dataDir;
    const QString dataFile = dataDir.path() + QStringLiteral("/Tarno.dat");
    QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), dataFile);
    QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
    Seams::SetDataFilePath(dataFile);
    const int faces[] = {3, 3, 5, 1, 6, 2, 4, 5, 5, 5};
    int next = 0;
    Seams::SetRandomSource([&] { return (float(faces[next++ % 10]) - 0.5f) / 6.0f; });
    Seams::SetEndProgramHandler([] {});

    frmMain w;
    w.mnuAnimation->setChecked(false);
    w.show();
    auto save = [&](QWidget *widget, const char *name) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        widget->grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    save(&w, "1-turn-start");

    w.mnuUseKeyboard->setChecked(true);
    w.cmdRoll_Click();
    while (w.RollPhase != 0)
        w.tmrRoll_Timer();
    w.imgDie_MouseUp(1, Qt::LeftButton, Qt::NoModifier, 0, 0);
    w.imgDie_MouseUp(3, Qt::LeftButton, Qt::NoModifier, 0, 0);
    save(&w, "2-between-rolls");

    w.mnuAnimation->setChecked(true);
    w.cmdRoll_Click();
    for (int t = 0; t < 10; ++t)
        w.tmrRoll_Timer();
    save(&w, "3-rolling");
    while (w.RollPhase != 0)
        w.tmrRoll_Timer();

    w.mnuScoringPreview->setChecked(true);
    Seams::SetMessageBoxHandler([](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        return QMessageBox::Yes;
    });
    w.cmdRoll_Click(); // accept
    w.Form_KeyDown(Qt::Key_Down, Qt::NoModifier);
    w.Form_KeyDown(Qt::Key_Right, Qt::NoModifier);
    save(&w, "4-choosing-a-category");

    frmNewGame another(&w);
    another.show();
    save(&another, "5-play-another-game");
    another.hide();

    frmPlayers players(&w);
    players.show();
    save(&players, "6-players");
    return 0;
}
