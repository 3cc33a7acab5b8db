// Does one of the game's multi-statement writes of the data file over and
// over, so that a test can kill it at random moments:
//   tarno_killwriter shutdown|results|highscore <data file>
// It prints "ready" once the first write has been stored. Every write is made
// by the game's own code; the values written follow from what the file holds,
// so a reader can tell a whole write from a half one.

#include "data/modDatabase.h"
#include "game/Seams.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>

using namespace modGlobalVars;

namespace {

void Ready(bool &told)
{
    if (told)
        return;
    told = true;
    std::printf("ready\n");
    std::fflush(stdout);
}

// Shut-down: the players and options alternate between two sets; the set
// written last is told by the number of players.
[[noreturn]] void Shutdown()
{
    frmMain w;
    bool told = false;
    for (int round = 0;; ++round) {
        const int players = round % 2 == 0 ? 3 : 5;
        PlayerNames.Redim(players);
        for (int p = 1; p <= players; ++p)
            PlayerNames(p) = QStringLiteral("Set%1-%2").arg(players).arg(p);
        w.mnuUseKeyboard->setChecked(players == 5);
        w.mnuScoringPreview->setChecked(players == 5);
        w.Form_Unload();
        Ready(told);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarno_killwriter shutdown|results|highscore <data file>\n");
        return 2;
    }
    const QByteArray kind = argv[1];
    Seams::SetDataFilePath(QString::fromLocal8Bit(argv[2]));
    Seams::SetMessageBoxHandler([](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        return QMessageBox::Ok;
    });
    Seams::SetModalHandler([](QDialog *, QWidget *) { return 0; });
    Seams::SetEndProgramHandler([] {});
    if (kind == "shutdown")
        Shutdown();
    std::fprintf(stderr, "unknown write kind %s\n", argv[1]);
    return 2;
}
