// Another program on the same data file, for the tests of what the game does
// while someone else holds it:
//   tarno_secondcopy hold read|write|exclusive <ms> <data file>
//       takes a read lock (a transaction that has read every table), a write
//       lock (BEGIN IMMEDIATE) or an exclusive lock, prints "held", keeps it
//       for <ms> milliseconds, lets it go and prints "released".
//   tarno_secondcopy record <ms> <data file> <name> <score>
//       as a second copy of the game records a finished game of that player:
//       reads the Player row and writes the game into it inside a write
//       lock, prints "held", keeps the lock for <ms> milliseconds, commits.
//   tarno_secondcopy highscore <data file> <name> <score>
//       a second copy of the game ending a one-player game with that total:
//       the game's own high score check, the name accepted as proposed; each
//       message box is printed as "message <title>|<text>", each window shown
//       as "shown <class>", and "done" at the end.

#include "data/modDatabase.h"
#include "game/Seams.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"

#include <QApplication>
#include <QDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>


namespace {

void Say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int Hold(const QByteArray &kind, int ms, const QString &path)
{
    int rc = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(path);
        // It waits for the game as the game waits for it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        bool ok = db.open();
        if (kind == "read") {
            ok = ok && q.exec(QStringLiteral("BEGIN"));
            for (const char *table : {"Setup", "PlayersInUse", "Player", "HighScores"}) {
                ok = ok && q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) && q.next();
                q.finish();
            }
        } else if (kind == "write") {
            ok = ok && q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        } else if (kind == "exclusive") {
            ok = ok && q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        } else {
            ok = false;
        }
        if (ok) {
            Say(QStringLiteral("held"));
            QThread::msleep(ulong(ms));
            ok = q.exec(QStringLiteral("ROLLBACK"));
            Say(QStringLiteral("released"));
            rc = ok ? 0 : 1;
        } else {
            std::fprintf(stderr, "cannot take the lock: %s\n", qPrintable(q.lastError().text()));
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    return rc;
}

int Record(int ms, const QString &path, const QString &name, int score)
{
    int rc = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        QSqlQuery q(db);
        bool ok = db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        ok = ok && q.prepare(QStringLiteral("UPDATE Player SET LowScore = min(LowScore, :s), HighScore = max(HighScore, :s), "
                                            "AverageScore = (AverageScore * GamesPlayed + :s) / (GamesPlayed + 1), "
                                            "GamesPlayed = GamesPlayed + 1 WHERE PlayerName = :n"));
        q.bindValue(QStringLiteral(":s"), score);
        q.bindValue(QStringLiteral(":n"), name);
        ok = ok && q.exec() && q.numRowsAffected() == 1;
        if (ok) {
            Say(QStringLiteral("held"));
            QThread::msleep(ulong(ms));
            ok = q.exec(QStringLiteral("COMMIT"));
            rc = ok ? 0 : 1;
        } else {
            std::fprintf(stderr, "cannot write the game: %s\n", qPrintable(q.lastError().text()));
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second"));
    return rc;
}

int HighScore(const QString &name, int score)
{
    Seams::SetMessageBoxHandler([](QWidget *, const QString &title, const QString &text, QMessageBox::Icon,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        QString oneLine = text;
        oneLine.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
        Say(QStringLiteral("message ") + title + QLatin1Char('|') + oneLine);
        return QMessageBox::Ok;
    });
    Seams::SetModalHandler([](QDialog *dialog, QWidget *) {
        Say(QStringLiteral("shown ") + QLatin1String(dialog->metaObject()->className()));
        return 0;
    });
    Game game({name});
    for (int slot = 1; slot <= 13; ++slot)
        game.SetScore(1, slot, 0);
    game.SetScore(1, 14, qint16(score));
    SeatEnd::CheckHighScore(game, 1, nullptr);
    Say(QStringLiteral("done"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "hold" && argc == 5)
        return Hold(argv[2], QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    if (mode == "record" && argc == 6)
        return Record(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                      QByteArray(argv[5]).toInt());
    if (mode == "highscore" && argc == 5) {
        Seams::SetDataFilePath(QString::fromLocal8Bit(argv[2]));
        return HighScore(QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
    }
    std::fprintf(stderr, "usage: tarno_secondcopy hold read|write|exclusive <ms> <data file>\n"
                         "       tarno_secondcopy record <ms> <data file> <name> <score>\n"
                         "       tarno_secondcopy highscore <data file> <name> <score>\n");
    return 2;
}
