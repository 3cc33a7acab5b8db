// Kills a process in the middle of the game's multi-statement writes and
// checks that the data file then holds the old rows or the new ones, never a
// mixture.
//   TARNO_KILLS  kills per kind of write (default 40; the full run is 300)

#include "TestSupport.h"
#include "data/modDatabase.h"
#include "tools/killscore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <random>
#include <signal.h>

using namespace TestSupport;

namespace {

// The macro has to be a string literal set by the build, because QStringLiteral takes nothing
// else.
QString Writer() { return QStringLiteral(TARNO_KILLWRITER); }

// A file that cannot be opened gives an empty string, so the result can go straight into a failure
// message without a check.
QString ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// Reads a fresh connection's view of the file and says what is wrong with it.
class Reader
{
public:
    explicit Reader(const QString &path)
    {
        // The connection name is fixed, so two Readers must not live at once: adding the same name
        // again replaces the first connection.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kill-reader"));
        m_db.setDatabaseName(path);
        m_open = m_db.open();
    }
    ~Reader()
    {
        m_db.close();
        // The member handle has to be let go before the connection is removed, or Qt still counts
        // the connection as in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("kill-reader"));
    }
    bool IsOpen() const { return m_open; }
    QList<QVariantList> Rows(const QString &statement)
    {
        QList<QVariantList> rows;
        QSqlQuery q(m_db);
        // A statement that fails and one that finds nothing both give an empty list, so the checks
        // below compare the number of rows first.
        if (!q.exec(statement))
            return rows;
        while (q.next()) {
            QVariantList row;
            // The width of the row is not asked for: an index past the last column gives an
            // invalid value, and that ends the loop.
            for (int i = 0; q.value(i).isValid(); ++i)
                row.append(q.value(i));
            rows.append(row);
        }
        return rows;
    }
    // If the check gives no row, value(0) falls back to empty values and the result is an empty
    // string, which the caller does not take for "ok".
    QString Integrity() { return Rows(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(); }

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// Accepts three states: both tables empty, three players with both options off, or five players
// with both options on. An empty result means that nothing is wrong.
QString CheckShutdown(Reader &r)
{
    const auto setup = r.Rows(QStringLiteral("SELECT UseKeyboard, ShowScoringPreview FROM Setup"));
    const auto players = r.Rows(QStringLiteral("SELECT PlayerNumber, PlayerName FROM PlayersInUse ORDER BY PlayerNumber"));
    // Both tables have to be empty for this. If just one of them is, the row counts below report
    // it.
    if (setup.isEmpty() && players.isEmpty())
        return QString(); // the fresh file: no write stored yet
    if (setup.size() != 1)
        return QStringLiteral("Setup holds %1 rows").arg(setup.size());
    const int n = int(players.size());
    if (n != 3 && n != 5)
        return QStringLiteral("PlayersInUse holds %1 rows").arg(n);
    for (int i = 0; i < n; ++i) {
        // With five rows, the second must have number 2 and the name "Set5-2". A row left from the
        // other set would read "Set3-2" and fail.
        if (players[i][0].toInt() != i + 1 || players[i][1].toString() != QStringLiteral("Set%1-%2").arg(n).arg(i + 1))
            return QStringLiteral("player row %1 is %2").arg(i + 1).arg(players[i][1].toString());
    }
    // The options are tied to the number of players, so a new list of players beside old options
    // shows up here.
    const bool five = n == 5;
    if (setup[0][0].toBool() != five || setup[0][1].toBool() != five)
        return QStringLiteral("the options belong to the other set of players");
    return QString();
}

// The row must be exactly what n whole games leave behind.
QString CheckResults(Reader &r)
{
    const auto rows = r.Rows(QStringLiteral("SELECT HighScore, LowScore, AverageScore, GamesPlayed FROM Player "
                                            "WHERE PlayerName = 'KillTest'"));
    if (rows.size() != 1)
        return QStringLiteral("%1 rows for the player").arg(rows.size());
    // The row says itself how many games it holds; the other three figures are worked out again
    // from that many scores.
    const int games = rows[0][3].toInt();
    int high = 0;
    // These are the values of a row without games, so a count of 0 matches the row as the test
    // inserted it.
    int low = 9999;
    double average = 0.0;
    for (int i = 0; i < games; ++i) {
        const int s = KillScore(i);
        low = qMin(low, s);
        high = qMax(high, s);
        // The average is compared exactly below, so this must round as the game's own sum does;
        // reordering the arithmetic can change the last bit. Scores of 100 and 200 give (100 * 1 +
        // 200) / 2 = 150.
        average = (average * i + s) / (i + 1);
    }
    if (rows[0][0].toInt() != high || rows[0][1].toInt() != low || rows[0][2].toDouble() != average)
        return QStringLiteral("after %1 games the row holds %2, %3, %4 instead of %5, %6, %7")
            .arg(games).arg(rows[0][0].toInt()).arg(rows[0][1].toInt()).arg(rows[0][2].toDouble())
            .arg(high).arg(low).arg(average);
    return QString();
}

// Ten rows, each either as the fresh file had it or a whole new entry.
QString CheckHighScores(Reader &r, const QList<QVariantList> &fresh)
{
    // The order by rowid is the one the fresh list was read in, so index i means the same row in
    // both.
    const auto rows = r.Rows(QStringLiteral("SELECT Player, Score, Date FROM HighScores ORDER BY rowid"));
    if (rows.size() != 10)
        return QStringLiteral("%1 high scores").arg(rows.size());
    for (int i = 0; i < 10; ++i) {
        const QString name = rows[i][0].toString();
        const int score = rows[i][1].toInt();
        const bool original = rows[i] == fresh.value(i);
        // A new entry carries its score in its name: "K300" must stand beside 300. An old name
        // with a new score is neither original nor entry.
        const bool entry = name == QStringLiteral("K%1").arg(score) && !rows[i][2].toString().isEmpty();
        if (!original && !entry)
            return QStringLiteral("row %1 holds %2 with %3").arg(i + 1).arg(name).arg(score);
    }
    return QString();
}

} // namespace

class tst_kills : public QObject
{
    Q_OBJECT
private slots:
    void killDuringWrite_data();
    void killDuringWrite();
};

void tst_kills::killDuringWrite_data()
{
    QTest::addColumn<QString>("kind");
    // The kind goes to the writer as its first argument and later picks the check to run.
    QTest::newRow("shut-down") << QStringLiteral("shutdown");
    QTest::newRow("results") << QStringLiteral("results");
    QTest::newRow("high score") << QStringLiteral("highscore");
}

void tst_kills::killDuringWrite()
{
    QFETCH(QString, kind);
    // A value that is not a number reads as 0, and the loop then makes no kills.
    const int kills = qEnvironmentVariableIsSet("TARNO_KILLS") ? qEnvironmentVariableIntValue("TARNO_KILLS") : 40;
    // One file serves all the kills of a row, so each writer starts from what the one before it
    // left behind.
    TempDataFile data;
    QVERIFY(data.CreateFresh());
    QList<QVariantList> freshHighScores;
    {
        // This Reader ends with the block, which frees its connection name for the Readers in the
        // loop.
        Reader r(data.Path());
        freshHighScores = r.Rows(QStringLiteral("SELECT Player, Score, Date FROM HighScores ORDER BY rowid"));
        if (kind == QLatin1String("results")) {
            // This borrows the Reader's connection by name. The query lives in the inner block, so
            // it is gone before the Reader removes that connection.
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("kill-reader")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES ('KillTest', 9999)")));
        }
    }
    QCOMPARE(freshHighScores.size(), 10);
    std::mt19937 rng(std::random_device{}());
    int killedWhileWriting = 0;
    for (int n = 1; n <= kills; ++n) {
        QProcess writer;
        writer.setStandardErrorFile(data.Dir() + QStringLiteral("/writer.err"));
        writer.start(Writer(), {kind, data.Path()});
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        // The writer's first line of output is the sign that it is at work; a kill before that
        // would test nothing.
        while (!writer.canReadLine())
            QVERIFY2(writer.waitForReadyRead(20000), qPrintable(QStringLiteral("the writer never stored a first write (state %1, exit %2)").arg(int(writer.state())).arg(writer.exitCode()) + ReadFile(data.Dir() + QStringLiteral("/writer.err"))));
        // The random delay of 0 to 40 ms spreads the kills over different points of the write.
        QTest::qSleep(std::uniform_int_distribution<int>(0, 40)(rng));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10000));
        // Death by a signal counts as a crash exit. A writer that ended by itself would fail here,
        // since nothing was then interrupted.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // This must come before the game opens the file, because the roll-back there takes the
        // journal away.
        if (QFile::exists(data.Path() + QStringLiteral("-journal")) || QFile::exists(data.Path() + QStringLiteral("-wal")))
            ++killedWhileWriting;

        // The game's own opening must accept the file afterwards (it rolls
        // back what the killed writer left in its journal before checking
        // the file's size against its pages).
        QVERIFY2(modDatabase::OpenDataFile(false), qPrintable(QStringLiteral("kill %1: the game refuses the file").arg(n)));
        modDatabase::CloseDataFile();
        Reader r(data.Path());
        QVERIFY(r.IsOpen());
        QCOMPARE(r.Integrity(), QStringLiteral("ok"));
        const QString broken = kind == QLatin1String("shutdown") ? CheckShutdown(r)
                               : kind == QLatin1String("results") ? CheckResults(r)
                                                                  : CheckHighScores(r, freshHighScores);
        // The number of the kill is part of the message, as the delay differs from run to run.
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("kill %1: %2").arg(n).arg(broken)));
    }
    // How many kills hit an open write depends on timing, so the number is printed and not
    // checked.
    qInfo("%s: %d kills, %d of them with a write under way", qPrintable(kind), kills, killedWhileWriting);
}

QTEST_GUILESS_MAIN(tst_kills)
#include "tst_kills.moc"
