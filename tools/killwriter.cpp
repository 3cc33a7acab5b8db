// Does one of the game's multi-statement writes of the data file over and
// over, so that a test can kill it at random moments:
//   tarno_killwriter shutdown|results|highscore <data file>
// It prints "ready" once the first write has been stored. Every write is made
// by the game's own code; the values written follow from what the file holds,
// so a reader can tell a whole write from a half one.

#include "tools/killscore.h"

#include "data/modDatabase.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"
#include "tests/support/MainParts.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>

using namespace TestSupport;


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
    // Each round is one run of the window, ended by its close.
    Seams::SetEndProgramHandler([] {});
    bool told = false;
    for (int round = 0;; ++round) {
        const int players = round % 2 == 0 ? 3 : 5;
        QStringList seats;
        for (int p = 1; p <= players; ++p)
            seats << QStringLiteral("Set%1-%2").arg(players).arg(p);
        frmMain w;
        TurnOf(w).SetSeats(seats);
        Action(w, "mnuUseKeyboard")->setChecked(players == 5);
        Action(w, "mnuScoringPreview")->setChecked(players == 5);
        w.close();
        Ready(told);
    }
}

// One seat whose total is the given score.
Game OnePlayerWithTotal(const QString &name, int score)
{
    Game game({name});
    game.SetScore(1, 13, qint16(score));
    return game;
}

// Reads one whole number from the file, -1 when it cannot.
int ReadNumber(const QString &table, const QString &column, const QString &whereColumn = QString(),
               const QString &whereValue = QString(), const QString &order = QString())
{
    int value = -1;
    if (modDatabase::OpenDataFile(false)) {
        modDatabase::Recordset rs(table, {column}, whereColumn, whereValue, order);
        if (rs.IsValid() && rs.RecordCount() > 0)
            value = rs.Field(column).toInt();
        modDatabase::CloseDataFile();
    }
    return value;
}

// Results: the score of game n follows from n, so the whole history of the
// row can be recomputed from its game count.
[[noreturn]] void Results()
{
    bool told = false;
    for (;;) {
        const int games = ReadNumber(QStringLiteral("Player"), QStringLiteral("GamesPlayed"),
                                     QStringLiteral("PlayerName"), QStringLiteral("KillTest"));
        Game game = OnePlayerWithTotal(QStringLiteral("KillTest"), KillScore(games));
        SeatEnd::ShowResults(game, 1, nullptr);
        Ready(told);
    }
}

// High scores: each entry beats the best so far by one and carries its
// score in its name.
[[noreturn]] void HighScore()
{
    bool told = false;
    for (;;) {
        const int best = ReadNumber(QStringLiteral("HighScores"), QStringLiteral("Score"), QString(), QString(),
                                    QStringLiteral("Score DESC"));
        if (best >= 32000)
            continue; // room for a long run; the file stays as it is
        SeatEnd::CheckHighScore(OnePlayerWithTotal(QStringLiteral("K%1").arg(best + 1), best + 1), 1, nullptr);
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
    if (kind == "results")
        Results();
    if (kind == "highscore")
        HighScore();
    std::fprintf(stderr, "unknown write kind %s\n", argv[1]);
    return 2;
}
