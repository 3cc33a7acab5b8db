// The data file layer on real files in temporary directories.

#include "data/modDatabase.h"
#include "game/Seams.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

using namespace modDatabase;
using TestSupport::Listing;
using TestSupport::ReadAll;
using TestSupport::ScriptedMessages;
using TestSupport::TempDataFile;
using TestSupport::Unprivileged;

namespace {

// Compared character by character, line breaks included. A write-protected file has a different
// text, which readOnly checks.
const QString kFailureText = QStringLiteral(
    "There was an error opening the\r\ndata file. Please make sure the file\r\n'Tarno.dat' exists in this directory.");

// Changes a file with a connection of its own, as another program would.
bool RunOnFile(const QString &path, const QStringList &statements)
{
    // The name is free again when the function returns, so calls can follow one another but must
    // not overlap.
    const QString name = QStringLiteral("tst-direct");
    bool ok = true;
    {
        // The handle and the queries live in this block, so that none of them is left when the
        // connection is removed below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &s : statements) {
            QSqlQuery q(db);
            // Once the opening or a statement has failed, ok stays false and the remaining
            // statements are skipped.
            if (ok && !q.exec(s)) {
                qWarning("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Reads the names in the table's own order with the shared row among them, so a test can set this
// against RosterNames, which leaves that row out. The data file must be open.
QStringList PlayerNamesInFile()
{
    QStringList names;
    Recordset rs(QStringLiteral("Player"), {QStringLiteral("PlayerName")}, QString(), QVariant(),
                 QStringLiteral("PlayerName"));
    for (; !rs.Eof(); rs.MoveNext())
        names.append(rs.Field(QStringLiteral("PlayerName")).toString());
    return names;
}

// Sets just the name and the low score and leaves the other columns to the table's defaults. The
// result is false when the table refuses the row, as it does for a name that differs from a stored
// one in letter case alone.
bool AddPlayer(const QString &name)
{
    Recordset rs(QStringLiteral("Player"), {QStringLiteral("PlayerName"), QStringLiteral("LowScore")});
    rs.AddNew();
    rs.SetField(QStringLiteral("PlayerName"), name);
    rs.SetField(QStringLiteral("LowScore"), 9999);
    return rs.Update();
}

} // namespace

// The open state of the data file belongs to the process and not to a test. Tests that need a file
// make one of their own, and cleanup() closes whatever a test left open, also when a check ended
// it early.
class tst_modDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A zone away from UTC, so that local time and UTC give different text.
        qputenv("TZ", "TST-3");
        // The C library takes up the changed variable here, before a test converts a date. In this
        // notation the sign is reversed: -3 means three hours ahead of UTC.
        tzset();
        // The tests copy this file for their data, so without it they would fail later with less
        // telling messages.
        QVERIFY2(QFile::exists(QStringLiteral(TARNO_FRESH_DATA_FILE)), TARNO_FRESH_DATA_FILE);
    }

    void cleanup()
    {
        // Openings are counted, so one close may not be enough. A test that stopped between two
        // nested openings leaves two to undo.
        while (IsOpen())
            CloseDataFile();
    }

    void failedOpen_data();
    void failedOpen();
    void readOnly_data();
    void readOnly();
    void specialCharactersInDirectory();
    void closeWithoutOpen();
    void nestedOpens();
    void freshFile();
    void newRosterRowTakesDefaults();
    void rosterLeavesOutSharedRow();
    void namesAsParameters_data();
    void namesAsParameters();
    void datesAsLocalText();
    void recordsetEdgeCases();
    void transactionWithoutCommitKeepsOldRows();
    void transactionWaitsForAnotherWriter();
    void openWaitsForAnotherWriter();
    void openingWaitsOnceInAll();
    void onlyAHoldOnTheFileIsBusy_data();
    void onlyAHoldOnTheFileIsBusy();
    void aFailureOfAnotherKindIsNotTriedAgain_data();
    void aFailureOfAnotherKindIsNotTriedAgain();
    void failureGoesToTheReporter();
};

void tst_modDatabase::failureGoesToTheReporter()
{
    // The data file itself shows nothing: it tells whatever reporter the
    // program set, and with none set it stays silent.
    TempDataFile none;
    // Each report adds two strings, the title and the text, so one report makes the list two long.
    QStringList reported;
    SetFailureReporter([&reported](const QString &title, const QString &text) { reported << title << text; });
    // With false the caller learns of the failure from the result alone, and no report is made.
    QVERIFY(!OpenDataFile(false));
    QVERIFY(reported.isEmpty());
    QVERIFY(!OpenDataFile(true));
    QCOMPARE(reported, (QStringList{QStringLiteral("Tarno - Data File Error"), kFailureText}));
    // The reporter refers to the local list, so it has to be taken out before the test returns.
    SetFailureReporter({});
    QVERIFY(!OpenDataFile(true));
    // Still the two strings of the one report: the opening just before had nobody to tell.
    QCOMPARE(reported.size(), 2);
}

// The way failedOpen() brings the file into its bad state. Bytes, FreshThenSql and FreshTruncated
// take their details from the bytes, sql and cut columns; the others need none.
enum class Prepare { Missing, Bytes, FreshThenSql, FreshTruncated, FreshOverwritten, Directory };
// Lets the enum be stored in a column of test data and fetched again. It has to stand outside a
// namespace, after the enum.
Q_DECLARE_METATYPE(Prepare)

void tst_modDatabase::failedOpen_data()
{
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("cut"); // FreshTruncated: the length kept, or (negative) the bytes cut off

    QByteArray garbage(4096, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (char &c : garbage)
        c = char(rng.bounded(256));

    QTest::newRow("missing") << Prepare::Missing << QByteArray() << QString() << qint64(0);
    QTest::newRow("zero bytes") << Prepare::Bytes << QByteArray() << QString() << qint64(0);
    QTest::newRow("garbage") << Prepare::Bytes << garbage << QString() << qint64(0);
    QTest::newRow("text") << Prepare::Bytes << QByteArray("PlayerName;HighScore\r\nAnn;120\r\n") << QString() << qint64(0);
    // The explicit length of 16 keeps the zero that ends the signature; with the 84 zeros the file
    // is 100 bytes long, the size of an SQLite header, and has nothing after it.
    QTest::newRow("header only") << Prepare::Bytes << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\0')
                                 << QString() << qint64(0);
    // A positive number is the length kept: 6000 bytes, one whole page and a part of the second.
    QTest::newRow("truncated") << Prepare::FreshTruncated << QByteArray() << QString() << qint64(4096 + 1904);
    // Cut a few bytes short: the last page is partly gone. Cut by whole pages:
    // shorter than the page count the header gives.
    for (const qint64 cut : {1, 6, 100, 512, 4095, 4096, 4096 + 1, 3 * 4096}) {
        // The loop's number is negated, which marks it as bytes to cut off. 4096 takes away
        // exactly the last page, 4097 also the last byte of the page before it.
        QTest::addRow("cut %lld bytes short", static_cast<long long>(cut))
            << Prepare::FreshTruncated << QByteArray() << QString() << -cut;
    }
    QTest::newRow("page overwritten") << Prepare::FreshOverwritten << QByteArray() << QString() << qint64(0);
    QTest::newRow("a directory") << Prepare::Directory << QByteArray() << QString() << qint64(0);

    // Renaming leaves a sound SQLite file that lacks one name, so the failure has to come from a
    // check of the tables. For Setup the statement is "ALTER TABLE Setup RENAME TO OldSetup".
    for (const char *table : {"Setup", "PlayersInUse", "Player", "HighScores"}) {
        QTest::addRow("no table %s", table) << Prepare::FreshThenSql << QByteArray()
                                            << QStringLiteral("ALTER TABLE %1 RENAME TO Old%1").arg(QLatin1String(table)) << qint64(0);
    }
    // A column that the opening comes to require should be added here, so that its absence is
    // tested as well.
    const std::pair<const char *, const char *> columns[] = {
        {"Setup", "RememberPlayers"}, {"Setup", "UseKeyboard"}, {"Setup", "ShowScoringPreview"},
        {"Setup", "AnimateRolling"}, {"PlayersInUse", "PlayerNumber"}, {"PlayersInUse", "PlayerName"},
        {"Player", "PlayerName"}, {"Player", "HighScore"}, {"Player", "LowScore"}, {"Player", "AverageScore"},
        {"Player", "GamesPlayed"}, {"HighScores", "Player"}, {"HighScores", "Score"}, {"HighScores", "Date"},
    };
    for (const auto &[table, column] : columns) {
        // Each row takes one column away and leaves the rest, for example "ALTER TABLE Player
        // RENAME COLUMN LowScore TO OldLowScore".
        QTest::addRow("no column %s.%s", table, column)
            << Prepare::FreshThenSql << QByteArray()
            << QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Old%2").arg(QLatin1String(table), QLatin1String(column))
            << qint64(0);
    }
}

// Spoils the file, records its bytes and the directory, then opens it once quietly and once with a
// message. Both must fail and change nothing, and a good file at the same path must open
// afterwards.
void tst_modDatabase::failedOpen()
{
    QFETCH(Prepare, prepare);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sql);
    QFETCH(qint64, cut);

    TempDataFile file;
    switch (prepare) {
    case Prepare::Missing:
        break;
    case Prepare::Bytes:
        QVERIFY(file.WriteBytes(bytes));
        break;
    case Prepare::FreshThenSql:
        QVERIFY(file.CreateFresh());
        QVERIFY(RunOnFile(file.Path(), {sql}));
        break;
    case Prepare::FreshTruncated: {
        QVERIFY(file.CreateFresh());
        const qint64 size = QFileInfo(file.Path()).size();
        // More than four pages are needed, so that cutting three leaves more than one and a length
        // of 6000 is a real cut.
        QVERIFY(size > 4 * 4096);
        // A cut of 6000 sets that length; a cut of -512 gives the size less 512.
        QVERIFY(QFile::resize(file.Path(), cut > 0 ? cut : size + cut));
        break;
    }
    case Prepare::FreshOverwritten: {
        // The end of a page in the middle, where its rows live: the file
        // still answers simple queries.
        QVERIFY(file.CreateFresh());
        QFile f(file.Path());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() >= 5 * 4096);
        // The write starts at 15872 and ends at 16384, the end of the fourth page. SQLite fills a
        // page with rows from its end, so they are hit while the start of the page stays whole.
        QVERIFY(f.seek(4 * 4096 - 512));
        QCOMPARE(f.write(QByteArray(512, char(0xA5))), qint64(512));
        f.close();
        // Shows that the damage is not seen by a plain query: an opening that relied on one would
        // accept this file.
        QVERIFY(RunOnFile(file.Path(), {QStringLiteral("SELECT count(*) FROM Setup")}));
        break;
    }
    case Prepare::Directory:
        QVERIFY(QDir().mkdir(file.Path()));
        break;
    }
    // Both are taken before the first opening, so that a change made by either attempt shows in
    // the comparison.
    const QByteArray before = ReadAll(file.Path());
    const QStringList listing = Listing(file.Dir());

    ScriptedMessages messages;
    QVERIFY(!OpenDataFile(false));
    QVERIFY(!IsOpen());
    QVERIFY(messages.asked.isEmpty());

    QVERIFY(!OpenDataFile(true));
    QVERIFY(!IsOpen());
    // Two attempts, one message: the quiet one before must not have added its own.
    QCOMPARE(messages.asked.size(), 1);
    const TestSupport::AskedMessage &m = messages.asked.first();
    QCOMPARE(m.title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(m.text, kFailureText);
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // A failed opening must not count as an opening that needs a close.
    CloseDataFile(); // nothing to close: ignored
    QVERIFY(!IsOpen());

    // The file is left exactly as it was, and nothing appeared beside it.
    QCOMPARE(QFileInfo::exists(file.Path()), prepare != Prepare::Missing);
    QCOMPARE(ReadAll(file.Path()), before);
    QCOMPARE(Listing(file.Dir()), listing);
    // A Recordset needs an open file; after the failure it is invalid, not empty.
    QVERIFY(!Recordset(QStringLiteral("Setup"), {QStringLiteral("UseKeyboard")}).IsValid());

    // A later opening of a good file works normally.
    if (prepare == Prepare::Directory)
        QVERIFY(QDir().rmdir(file.Path()));
    // The path is the same as before, so anything the failed attempts left behind would show in
    // this opening.
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(true));
    QVERIFY(IsOpen());
    QCOMPARE(Recordset(QStringLiteral("HighScores"), {QStringLiteral("Score")}).RecordCount(), 10);
    CloseDataFile();
    QVERIFY(!IsOpen());
    // The good opening was also allowed to report, and had nothing to say.
    QCOMPARE(messages.asked.size(), 1);
}

void tst_modDatabase::readOnly_data()
{
    // True protects the directory and leaves the file writable. SQLite puts its journal beside the
    // file, so it cannot write safely there either.
    QTest::addColumn<bool>("directory");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only directory") << true;
}

// A file whose changes would be lost counts as not opened: the callers then
// tell the player that nothing is saved, instead of losing it silently.
void tst_modDatabase::readOnly()
{
    QFETCH(bool, directory);
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    const QString dir = file.Dir();
    const QByteArray dirPath = QFile::encodeName(dir);
    const QByteArray filePath = QFile::encodeName(file.Path());

    // Only the one thing under test is write-protected.
    if (directory) {
        // When running as root the file is handed to the unprivileged user, who could otherwise
        // not write to it. The directory would then not be the one obstacle.
        if (geteuid() == 0)
            QCOMPARE(chown(filePath.constData(), Unprivileged::Uid(), gid_t(-1)), 0);
        QCOMPARE(chmod(filePath.constData(), 0644), 0);
        QCOMPARE(chmod(dirPath.constData(), 0555), 0);
    } else {
        // As root, the directory must be open to others too, since the unprivileged user does not
        // own it and would be stopped by it and not by the file.
        QCOMPARE(chmod(dirPath.constData(), geteuid() == 0 ? 0777 : 0755), 0);
        QCOMPARE(chmod(filePath.constData(), 0444), 0);
    }
    // Runs on each way out, also after a failed check or a skip, so that the temporary directory
    // can be cleared away.
    const auto restore = qScopeGuard([&] {
        chmod(dirPath.constData(), 0755);
        chmod(filePath.constData(), 0644);
    });
    const QByteArray before = ReadAll(file.Path());
    const QStringList listing = Listing(dir);

    {
        // Root is not held back by permission bits, so the opening has to be tried as another user
        // for them to matter.
        Unprivileged user;
        if (!user.Ok())
            QSKIP("running as root without a way to act as an unprivileged user");
        // If the user cannot even read the file, the opening would fail for a reason this test is
        // not about.
        if (!QFile(file.Path()).open(QIODevice::ReadOnly))
            QSKIP("the temporary directory is not readable by the unprivileged user");
        ScriptedMessages messages;
        QVERIFY(!OpenDataFile(false));
        QVERIFY(!IsOpen());
        QVERIFY(messages.asked.isEmpty());
        QVERIFY(!OpenDataFile(true));
        // The kind of failure is kept beside the result, so that a caller can tell a protected
        // file from a missing or damaged one.
        QCOMPARE(LastOpenFailure(), OpenFailure::ReadOnly);
        QCOMPARE(messages.asked.size(), 1);
        // The file is there: the message names it and says what is wrong.
        QCOMPARE(messages.asked.first().text,
                 QStringLiteral("The data file '%1' cannot be written.\r\nOptions, players and scores will not be saved.")
                     .arg(file.Path()));
    }
    QCOMPARE(ReadAll(file.Path()), before);
    QCOMPARE(Listing(dir), listing);

    // With write access given back, the same user opens the same file: the
    // failure above came from the protection alone.
    QCOMPARE(chmod(directory ? dirPath.constData() : filePath.constData(), directory ? 0777 : 0666), 0);
    {
        Unprivileged user;
        QVERIFY(user.Ok());
        QVERIFY(OpenDataFile(false));
        CloseDataFile();
    }
}

void tst_modDatabase::specialCharactersInDirectory()
{
    TempDataFile file;
    // In a file name given as a URI, "?" and "#" end the path and "%" starts an escape, so the
    // name must reach SQLite as a plain path.
    const QString sub = file.Dir() + QStringLiteral("/a#b?c%d e");
    QVERIFY(QDir().mkdir(sub));
    // Where a path cut short at "#" or "?" would lead.
    const QString decoy = file.Dir() + QStringLiteral("/a");
    // The decoy is a complete data file, so an opening that went there by mistake would succeed
    // and be noticed only by what follows.
    QVERIFY(QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), decoy));
    // A copy takes over the permissions of its source, which may be read-only.
    QVERIFY(QFile::setPermissions(decoy, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray decoyBytes = ReadAll(decoy);
    const QString path = sub + QStringLiteral("/Tarno.dat");
    Seams::SetDataFilePath(path);

    const QStringList listing = Listing(file.Dir());
    // The directory exists and the file does not: the opening must fail, neither finding the decoy
    // nor creating a file.
    QVERIFY(!OpenDataFile(false));
    QCOMPARE(Listing(file.Dir()), listing);

    QVERIFY(QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(OpenDataFile(false));
    // A row has to be written, because a misdirected opening that only read would leave the decoy
    // unchanged.
    QVERIFY(Execute(QStringLiteral("INSERT INTO PlayersInUse (PlayerNumber, PlayerName) VALUES (?, ?)"),
                    {1, QStringLiteral("Ann")}));
    CloseDataFile();
    QCOMPARE(ReadAll(decoy), decoyBytes);
    // Opened a second time, the row has to come from the file at the full path.
    QVERIFY(OpenDataFile(false));
    Recordset rs(QStringLiteral("PlayersInUse"), {QStringLiteral("PlayerName")});
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.Field(QStringLiteral("PlayerName")).toString(), QStringLiteral("Ann"));
}

void tst_modDatabase::closeWithoutOpen()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    // Closes without an opening are ignored, also when repeated, and must not count against the
    // opening at the end of this test.
    CloseDataFile();
    CloseDataFile();
    QVERIFY(!IsOpen());
    QVERIFY(!Recordset(QStringLiteral("Setup"), {QStringLiteral("UseKeyboard")}).IsValid());
    QVERIFY(!Execute(QStringLiteral("DELETE FROM Setup")));
    // Without an open file a transaction can be made, but it is not active.
    QVERIFY(!Transaction().IsActive());
    // Starts as true, so the call has to clear it. An empty list alone does not tell a failed read
    // from a roster without names.
    bool ok = true;
    QVERIFY(RosterNames(&ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(OpenDataFile(false));
    CloseDataFile();
}

// The high score check keeps the file open while the high scores window opens
// and closes it on its own.
void tst_modDatabase::nestedOpens()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    ScriptedMessages messages;
    const QStringList columns{QStringLiteral("Player"), QStringLiteral("Score"), QStringLiteral("Date")};
    // Whole seconds, because the stored text has no smaller part and the date is compared at the
    // end.
    const QDateTime when(QDate(2024, 6, 1), QTime(12, 30, 0));

    QVERIFY(OpenDataFile(false));
    {
        // In ascending order the first row is the lowest score, the one a new high score replaces.
        Recordset lowest(QStringLiteral("HighScores"), columns, QString(), QVariant(), QStringLiteral("Score"));
        QCOMPARE(lowest.Field(QStringLiteral("Score")).toInt(), 120);
        // Edit has to come first: fields set without it are ignored, and Update then fails.
        lowest.Edit();
        lowest.SetField(QStringLiteral("Player"), QStringLiteral("Winner"));
        lowest.SetField(QStringLiteral("Score"), 250);
        lowest.SetField(QStringLiteral("Date"), when);
        QVERIFY(lowest.Update());
    }
    // The window's own opening and closing.
    QVERIFY(OpenDataFile(true));
    {
        Recordset shown(QStringLiteral("HighScores"), columns, QString(), QVariant(),
                        QStringLiteral("Score DESC, Date DESC"));
        QCOMPARE(shown.RecordCount(), 10);
        // The new 250 is above the fresh file's best score of 210, so in descending order it comes
        // first.
        QCOMPARE(shown.Field(QStringLiteral("Player")).toString(), QStringLiteral("Winner"));
    }
    // Undoes the inner opening and nothing more. The outer one still holds the file, so the same
    // connection goes on working.
    CloseDataFile();
    QVERIFY(IsOpen());
    QVERIFY(DataFileDatabase().isOpen());
    QCOMPARE(Recordset(QStringLiteral("HighScores"), columns).RecordCount(), 10);
    // The second close matches the first opening, and now the connection itself is closed.
    CloseDataFile();
    QVERIFY(!IsOpen());
    QVERIFY(!DataFileDatabase().isOpen());
    CloseDataFile(); // one close too many is ignored
    QVERIFY(!IsOpen());
    QVERIFY(messages.asked.isEmpty());

    // Stored in place: still ten rows, the lowest replaced.
    QVERIFY(OpenDataFile(false));
    Recordset all(QStringLiteral("HighScores"), columns, QString(), QVariant(), QStringLiteral("Score"));
    QList<int> scores;
    for (; !all.Eof(); all.MoveNext())
        scores.append(all.Field(QStringLiteral("Score")).toInt());
    // The 120 is gone and 250 stands at the end; the nine scores between them are unchanged.
    QCOMPARE(scores, (QList<int>{128, 137, 143, 154, 165, 176, 188, 199, 210, 250}));
    // The loop above has left the recordset past its end, so it must go back before a row can be
    // read.
    all.MoveFirst();
    // This ends because the comparison above has shown that a 250 is there; without one it would
    // run on past the end.
    while (all.Field(QStringLiteral("Score")).toInt() != 250)
        all.MoveNext();
    QCOMPARE(all.Field(QStringLiteral("Date")).toDateTime(), when);
}

void tst_modDatabase::freshFile()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));

    Recordset setup(QStringLiteral("Setup"),
                    {QStringLiteral("RememberPlayers"), QStringLiteral("UseKeyboard"),
                     QStringLiteral("ShowScoringPreview"), QStringLiteral("AnimateRolling")});
    // An empty table gives a valid recordset without rows, which is how a first start differs from
    // a file that cannot be read.
    QVERIFY(setup.IsValid());
    QCOMPARE(setup.RecordCount(), 0);
    QVERIFY(setup.Eof());
    Recordset inUse(QStringLiteral("PlayersInUse"), {QStringLiteral("PlayerNumber"), QStringLiteral("PlayerName")});
    QVERIFY(inUse.IsValid());
    QCOMPARE(inUse.RecordCount(), 0);

    Recordset players(QStringLiteral("Player"),
                      {QStringLiteral("PlayerName"), QStringLiteral("HighScore"), QStringLiteral("LowScore"),
                       QStringLiteral("AverageScore"), QStringLiteral("GamesPlayed")});
    // The one row of a fresh roster is the shared one. RosterNames leaves it out, so its list
    // below is empty while ok is true.
    QCOMPARE(players.RecordCount(), 1);
    QCOMPARE(players.Field(QStringLiteral("PlayerName")).toString(), QStringLiteral("< Player >"));
    QCOMPARE(players.Field(QStringLiteral("HighScore")).toInt(), 0);
    QCOMPARE(players.Field(QStringLiteral("LowScore")).toInt(), 9999);
    QCOMPARE(players.Field(QStringLiteral("AverageScore")).toDouble(), 0.0);
    QCOMPARE(players.Field(QStringLiteral("GamesPlayed")).toInt(), 0);
    bool ok = false;
    QVERIFY(RosterNames(&ok).isEmpty());
    QVERIFY(ok);

    Recordset scores(QStringLiteral("HighScores"),
                     {QStringLiteral("Player"), QStringLiteral("Score"), QStringLiteral("Date")}, QString(),
                     QVariant(), QStringLiteral("Score, Date DESC"));
    QCOMPARE(scores.RecordCount(), 10);
    // The rows come in ascending order, so each score is compared with the one before it, the
    // first with 0.
    int previous = 0;
    for (; !scores.Eof(); scores.MoveNext()) {
        const QString name = scores.Field(QStringLiteral("Player")).toString();
        const int score = scores.Field(QStringLiteral("Score")).toInt();
        const QVariant date = scores.Field(QStringLiteral("Date"));
        QVERIFY2(!name.isEmpty() && name.size() <= 12, qPrintable(name));
        // The limit of 250 matters to nestedOpens, where a score of 250 has to become the best.
        QVERIFY(score >= previous && score > 0 && score < 250);
        previous = score;
        // The column holds text, and the Recordset turns it into a date and time by itself.
        QCOMPARE(date.metaType().id(), int(QMetaType::QDateTime));
        QVERIFY(date.toDateTime().isValid());
        QVERIFY(date.toDateTime() < QDateTime::currentDateTime());
    }
    // Every stored date has the one form that sorts chronologically.
    QSqlQuery raw(DataFileDatabase());
    QVERIFY(raw.exec(QStringLiteral("SELECT Date FROM HighScores")));
    // Each part has a fixed width with leading zeros, which is why comparing the text compares the
    // times.
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"));
    while (raw.next())
        QVERIFY2(form.match(raw.value(0).toString()).hasMatch(), qPrintable(raw.value(0).toString()));
}

void tst_modDatabase::newRosterRowTakesDefaults()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    const QStringList stats{QStringLiteral("HighScore"), QStringLiteral("LowScore"), QStringLiteral("AverageScore"),
                            QStringLiteral("GamesPlayed")};

    // The result holds every column; only two are set.
    Recordset rs(QStringLiteral("Player"), QStringList{QStringLiteral("PlayerName")} + stats);
    // The shared row of the fresh file is already there, so the count goes from one to two below.
    QCOMPARE(rs.RecordCount(), 1);
    rs.AddNew();
    rs.SetField(QStringLiteral("PlayerName"), QStringLiteral("Ann"));
    rs.SetField(QStringLiteral("LowScore"), 9999);
    // Columns that were not set must be left to the table's defaults and not be written as empty
    // values.
    QVERIFY(rs.Update());
    QCOMPARE(rs.RecordCount(), 2);
    // The current row stays where it was.
    QCOMPARE(rs.Field(QStringLiteral("PlayerName")).toString(), QStringLiteral("< Player >"));
    // Closing and opening again makes the checks below read the file and not the rows kept in the
    // recordset.
    CloseDataFile();

    QVERIFY(OpenDataFile(false));
    Recordset ann(QStringLiteral("Player"), stats, QStringLiteral("PlayerName"), QStringLiteral("Ann"));
    QCOMPARE(ann.RecordCount(), 1);
    QCOMPARE(ann.Field(QStringLiteral("HighScore")).toInt(), 0);
    QCOMPARE(ann.Field(QStringLiteral("LowScore")).toInt(), 9999);
    QCOMPARE(ann.Field(QStringLiteral("AverageScore")).toDouble(), 0.0);
    QCOMPARE(ann.Field(QStringLiteral("GamesPlayed")).toInt(), 0);

    // Names compare without regard to letter case, and are unique that way.
    QCOMPARE(Recordset(QStringLiteral("Player"), stats, QStringLiteral("PlayerName"), QStringLiteral("aNN")).RecordCount(), 1);
    // The refusal comes back as false from Update, and the roster still holds the one "Ann".
    QVERIFY(!AddPlayer(QStringLiteral("ANN")));
    QCOMPARE(RosterNames(), QStringList{QStringLiteral("Ann")});

    // Changing a row in place touches only that row and the columns set.
    ann.Edit();
    ann.SetField(QStringLiteral("AverageScore"), 187.5);
    ann.SetField(QStringLiteral("GamesPlayed"), 2);
    QVERIFY(ann.Update());
    // After the update the recordset itself shows the new value, without being read again.
    QCOMPARE(ann.Field(QStringLiteral("AverageScore")).toDouble(), 187.5);
    // An update that had lost its row condition would have raised the shared row's count as well.
    Recordset shared(QStringLiteral("Player"), stats, QStringLiteral("PlayerName"), SharedPlayerName());
    QCOMPARE(shared.Field(QStringLiteral("GamesPlayed")).toInt(), 0);
    // A second recordset reads what was stored: the low score, not set in this edit, is still
    // 9999.
    Recordset again(QStringLiteral("Player"), stats, QStringLiteral("PlayerName"), QStringLiteral("Ann"));
    QCOMPARE(again.Field(QStringLiteral("LowScore")).toInt(), 9999);
    QCOMPARE(again.Field(QStringLiteral("GamesPlayed")).toInt(), 2);
}

void tst_modDatabase::rosterLeavesOutSharedRow()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    // The digits test the place of the shared row, and the mixed letter case tests the order of
    // the roster.
    for (const char *name : {"zed", "1Ace", "Bob", "alice", "9"})
        QVERIFY(AddPlayer(QLatin1String(name)));
    // In plain text order "<" comes after the digits: the shared row is not
    // the first row here.
    QCOMPARE(PlayerNamesInFile().first(), QStringLiteral("1Ace"));
    bool ok = false;
    // "alice" comes before "Bob" because letter case does not count; in plain text order the
    // capital B would come first.
    QCOMPARE(RosterNames(&ok), (QStringList{QStringLiteral("1Ace"), QStringLiteral("9"), QStringLiteral("alice"),
                                            QStringLiteral("Bob"), QStringLiteral("zed")}));
    QVERIFY(ok);
}

void tst_modDatabase::namesAsParameters_data()
{
    QTest::addColumn<QString>("name");
    // A quote inside a name would end the string early if the name were pasted into a statement.
    // As a bound value it is plain text.
    QTest::newRow("quote") << QStringLiteral("O'Brien");
    QTest::newRow("double quote") << QStringLiteral("Say \"hi\"");
    QTest::newRow("semicolon") << QStringLiteral("a;b");
    // Pasted into a statement, this would empty the Player table; the counts in the test would
    // then be wrong.
    QTest::newRow("statement") << QStringLiteral("x'; DELETE FROM Player; --");
    QTest::newRow("percent") << QStringLiteral("100%");
    // As a pattern this would match any name, and the lone underscore any name of one character.
    QTest::newRow("lone percent") << QStringLiteral("%");
    QTest::newRow("underscore") << QStringLiteral("a_b");
    QTest::newRow("lone underscore") << QStringLiteral("_");
    QTest::newRow("comment") << QStringLiteral("x--y");
    QTest::newRow("lone comment") << QStringLiteral("--");
    // The mark that stands for a bound value in a statement must be kept as it is when it comes
    // inside one.
    QTest::newRow("question mark") << QStringLiteral("?");
}

void tst_modDatabase::namesAsParameters()
{
    QFETCH(QString, name);
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    // Names a pattern or a broken quote would also catch.
    const QStringList others{QStringLiteral("1000"), QStringLiteral("Ann"), QStringLiteral("O"), QStringLiteral("aab"),
                             QStringLiteral("x")};
    // "100%" as a pattern would also find "1000", and "a_b" would find "aab". "O'Brien" cut at its
    // quote leaves "O", and "x--y" cut at the comment leaves "x".
    for (const QString &o : others)
        QVERIFY(AddPlayer(o));
    QVERIFY(AddPlayer(name));

    Recordset found(QStringLiteral("Player"), {QStringLiteral("PlayerName"), QStringLiteral("LowScore")},
                    QStringLiteral("PlayerName"), name);
    // Exactly one row: more would mean that the name worked as a pattern, none that it was changed
    // on the way.
    QCOMPARE(found.RecordCount(), 1);
    QCOMPARE(found.Field(QStringLiteral("PlayerName")).toString(), name);
    QCOMPARE(RosterNames().count(name), 1);

    // Execute binds its values in the order of the marks, here the seat number and then the name.
    QVERIFY(Execute(QStringLiteral("INSERT INTO PlayersInUse (PlayerNumber, PlayerName) VALUES (?, ?)"), {1, name}));
    Recordset seat(QStringLiteral("PlayersInUse"), {QStringLiteral("PlayerName")}, QStringLiteral("PlayerName"), name);
    QCOMPARE(seat.RecordCount(), 1);
    QCOMPARE(seat.Field(QStringLiteral("PlayerName")).toString(), name);

    // Must take one row. A name read as a pattern would take some of the others too.
    QVERIFY(Execute(QStringLiteral("DELETE FROM Player WHERE PlayerName = ?"), {name}));
    QCOMPARE(Recordset(QStringLiteral("Player"), {QStringLiteral("PlayerName")}, QStringLiteral("PlayerName"), name)
                 .RecordCount(),
             0);
    QStringList expected = others;
    // Sorted as RosterNames sorts, without regard to case: 1000, aab, Ann, O, x.
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(RosterNames(), expected);
    // RosterNames would not show the loss of the shared row, so the table is read directly.
    QCOMPARE(PlayerNamesInFile().count(SharedPlayerName()), 1);
    CloseDataFile();
    // Every table is still there.
    QVERIFY(OpenDataFile(false));
}

void tst_modDatabase::datesAsLocalText()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    const QStringList columns{QStringLiteral("Player"), QStringLiteral("Score"), QStringLiteral("Date")};
    const QDateTime local(QDate(2024, 3, 5), QTime(7, 8, 9));
    // The same moment given in another zone is written as local time.
    const QDateTime elsewhere = local.toOffsetFromUtc(-5 * 3600);
    // Makes sure that the two forms differ; otherwise the test could not tell a converted time
    // from an unconverted one.
    QVERIFY(elsewhere.time() != local.time());

    Recordset rs(QStringLiteral("HighScores"), columns, QString(), QVariant(), QStringLiteral("Score"));
    rs.Edit();
    rs.SetField(QStringLiteral("Date"), local);
    QVERIFY(rs.Update());
    // In ascending order the next row after 120 is 128, so each form of the moment goes to a row
    // of its own.
    rs.MoveNext();
    rs.Edit();
    rs.SetField(QStringLiteral("Date"), elsewhere);
    QVERIFY(rs.Update());
    // Execute has to write dates in the same form as Recordset does. The added minute makes this
    // row 07:09:09.
    QVERIFY(Execute(QStringLiteral("UPDATE HighScores SET Date = ? WHERE Score = ?"), {local.addSecs(60), 137}));
    CloseDataFile();

    QVERIFY(OpenDataFile(false));
    QSqlQuery raw(DataFileDatabase());
    QVERIFY(raw.exec(QStringLiteral("SELECT Date FROM HighScores WHERE Score IN (120, 128, 137) ORDER BY Score")));
    QStringList texts;
    while (raw.next())
        texts.append(raw.value(0).toString());
    // In the order 120, 128, 137. The first two are equal because they were the same moment.
    QCOMPARE(texts, (QStringList{QStringLiteral("2024-03-05T07:08:09"), QStringLiteral("2024-03-05T07:08:09"),
                                 QStringLiteral("2024-03-05T07:09:09")}));
    // Ends the statement, so that it no longer holds the file for reading.
    raw.finish();

    Recordset back(QStringLiteral("HighScores"), columns, QStringLiteral("Score"), 120);
    const QDateTime read = back.Field(QStringLiteral("Date")).toDateTime();
    QCOMPARE(read, local);
    // The text names no zone; reading has to take it as local time, as writing did.
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
}

void tst_modDatabase::recordsetEdgeCases()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));

    // A table that is not there makes the recordset invalid, while a search without a match is
    // valid and already at its end.
    QVERIFY(!Recordset(QStringLiteral("NoSuchTable"), {QStringLiteral("PlayerName")}).IsValid());

    Recordset none(QStringLiteral("Player"), {QStringLiteral("PlayerName")}, QStringLiteral("PlayerName"),
                   QStringLiteral("Nobody"));
    QVERIFY(none.IsValid());
    QCOMPARE(none.RecordCount(), 0);
    QVERIFY(none.Eof());
    // Reading past the end gives an invalid value, so callers need not test for the end first.
    QVERIFY(!none.Field(QStringLiteral("PlayerName")).isValid());
    // There is nothing to edit, so no edit begins and the Update after it returns false.
    none.Edit(); // no current row
    QVERIFY(!none.Update());
    // Adding needs no current row, unlike editing.
    none.AddNew();
    none.SetField(QStringLiteral("PlayerName"), QStringLiteral("Nobody"));
    QVERIFY(none.Update());
    QVERIFY(none.Eof()); // still past the end
    // The new row is counted, though the position has not moved onto it.
    QCOMPARE(none.RecordCount(), 1);

    Recordset shared(QStringLiteral("Player"), {QStringLiteral("PlayerName"), QStringLiteral("LowScore")},
                     QStringLiteral("PlayerName"), SharedPlayerName());
    QCOMPARE(shared.RecordCount(), 1);
    // The table has this column, but the recordset was not asked for it.
    QVERIFY(!shared.Field(QStringLiteral("HighScore")).isValid()); // not in the result
    // Column names are matched without regard to letter case.
    QCOMPARE(shared.Field(QStringLiteral("lowscore")).toInt(), 9999);
    shared.SetField(QStringLiteral("LowScore"), 1); // without Edit: ignored
    QVERIFY(!shared.Update());
    shared.MoveNext();
    QVERIFY(shared.Eof());
    // Moving on from the end stays at the end, and MoveFirst still finds the row afterwards.
    shared.MoveNext();
    QVERIFY(shared.Eof());
    shared.MoveFirst();
    QCOMPARE(shared.Field(QStringLiteral("LowScore")).toInt(), 9999);
    // The value is read again with a new recordset, which shows that the ignored change did not
    // reach the file.
    QCOMPARE(Recordset(QStringLiteral("Player"), {QStringLiteral("LowScore")}, QStringLiteral("PlayerName"),
                       SharedPlayerName())
                 .Field(QStringLiteral("LowScore"))
                 .toInt(),
             9999);

    // Flags come back as booleans.
    QVERIFY(Execute(QStringLiteral("INSERT INTO Setup VALUES (?, ?, ?, ?)"), {true, false, true, false}));
    Recordset setup(QStringLiteral("Setup"), {QStringLiteral("RememberPlayers"), QStringLiteral("UseKeyboard")});
    QCOMPARE(setup.Field(QStringLiteral("RememberPlayers")), QVariant(true));
    QCOMPARE(setup.Field(QStringLiteral("UseKeyboard")), QVariant(false));
}

void tst_modDatabase::transactionWithoutCommitKeepsOldRows()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    // Replaces the list as the game's multi-row writes do, by deleting and inserting. After a
    // failure ok stays false and no more rows are inserted.
    auto replaceSeats = [](const QStringList &names) {
        bool ok = Execute(QStringLiteral("DELETE FROM PlayersInUse"));
        for (int i = 0; i < names.size(); ++i)
            ok = ok && Execute(QStringLiteral("INSERT INTO PlayersInUse (PlayerNumber, PlayerName) VALUES (?, ?)"),
                               {i + 1, names[i]});
        return ok;
    };
    // Reads over the same connection, so inside a transaction it shows the changes not yet
    // committed.
    auto seats = [] {
        QStringList names;
        Recordset rs(QStringLiteral("PlayersInUse"), {QStringLiteral("PlayerName")}, QString(), QVariant(),
                     QStringLiteral("PlayerNumber"));
        for (; !rs.Eof(); rs.MoveNext())
            names.append(rs.Field(QStringLiteral("PlayerName")).toString());
        return names;
    };
    const QStringList old{QStringLiteral("Ann"), QStringLiteral("Bob")};
    {
        Transaction t;
        QVERIFY(t.IsActive());
        QVERIFY(replaceSeats(old));
        QVERIFY(t.Commit());
        // Commit ends the transaction at once, so the end of the block has nothing left to roll
        // back.
        QVERIFY(!t.IsActive());
    }
    QCOMPARE(seats(), old);

    {
        Transaction t;
        QVERIFY(t.IsActive());
        // The inner object never became active, so its end must leave the outer transaction
        // running; the writes that follow depend on that.
        QVERIFY(!Transaction().IsActive()); // not nestable
        QVERIFY(replaceSeats({QStringLiteral("Cy")}));
        QVERIFY(Execute(QStringLiteral("DELETE FROM HighScores")));
        QCOMPARE(seats(), QStringList{QStringLiteral("Cy")});
    }
    // Leaving the block without Commit rolls back both tables, not just the last statement.
    QCOMPARE(seats(), old);
    QCOMPARE(Recordset(QStringLiteral("HighScores"), {QStringLiteral("Score")}).RecordCount(), 10);

    // Closed in the middle (as a crash would leave it): the old rows too.
    {
        Transaction t;
        QVERIFY(replaceSeats({QStringLiteral("Dee")}));
        // The file is closed while the transaction still exists, so its destructor runs afterwards
        // without an open file.
        CloseDataFile();
    }
    QVERIFY(OpenDataFile(false));
    QCOMPARE(seats(), old);
    // A new transaction can begin, so the interrupted one has left no trace in the state kept
    // between openings.
    Transaction t;
    QVERIFY(t.IsActive());
}

void tst_modDatabase::transactionWaitsForAnotherWriter()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    // The main thread waits on this, so that it does not start before the other has had its turn
    // at the lock.
    QSemaphore locked;
    bool otherCommitted = false;
    const QString path = file.Path();
    // Another program writes to the file for a moment.
    std::thread other([&] {
        // The connection is made, used and removed inside this thread, since Qt ties a connection
        // to the thread that created it.
        const QString name = QStringLiteral("tst-other");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE")))
                q.exec(QStringLiteral("INSERT INTO Setup VALUES (1, 1, 1, 1)"));
            // Released whether or not the lock was taken; otherwise a failure here would leave the
            // main thread waiting for good.
            locked.release();
            QThread::msleep(400);
            otherCommitted = q.exec(QStringLiteral("COMMIT"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    locked.acquire();
    // The outcomes are kept and checked after the join. A failed check returns from the test, and
    // destroying a thread that was not joined ends the program.
    bool active = false;
    bool wrote = false;
    bool committed = false;
    {
        // This waits here for about 400 ms, until the other thread commits.
        Transaction t;
        active = t.IsActive();
        // Read, then write, as the results do: a transaction that only took
        // its write lock at the first write would now be refused at once.
        Recordset before(QStringLiteral("Setup"), {QStringLiteral("UseKeyboard")});
        wrote = before.IsValid() && Execute(QStringLiteral("DELETE FROM Setup")) &&
                Execute(QStringLiteral("INSERT INTO Setup VALUES (?, ?, ?, ?)"), {false, true, false, true});
        committed = t.Commit();
    }
    other.join();
    QVERIFY(active);
    QVERIFY(wrote);
    QVERIFY(committed);
    QVERIFY(otherCommitted);
    // The other program's row was there when this transaction deleted all rows.
    Recordset setup(QStringLiteral("Setup"), {QStringLiteral("UseKeyboard")});
    // One row shows the order: the other's row was committed first and then deleted. Had this
    // transaction not waited for it, both rows could be there.
    QCOMPARE(setup.RecordCount(), 1);
    QCOMPARE(setup.Field(QStringLiteral("UseKeyboard")), QVariant(true));
}

// The opening itself waits for another program's short write.
void tst_modDatabase::openWaitsForAnotherWriter()
{
    // The file is readable during this lock, but the opening also checks that it can be written,
    // and that part has to wait.
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QSemaphore locked;
    const QString path = file.Path();
    std::thread other([&] {
        const QString name = QStringLiteral("tst-other");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QSqlQuery q(db);
            if (db.open())
                q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            // Given up in any case, so that the main thread goes on even when the other could not
            // open the file.
            locked.release();
            QThread::msleep(300);
            q.exec(QStringLiteral("COMMIT"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    locked.acquire();
    const bool opened = OpenDataFile(false);
    // Joined before the check, because a failed check would return with the thread still running.
    other.join();
    QVERIFY(opened);
}


// The opening's wait is one wait for all its steps: a file held against
// reading for most of it and then against writing leaves the write check
// only what is left, and the opening fails as busy.
void tst_modDatabase::openingWaitsOnceInAll()
{
    // Puts the default wait back on each way out, as the setting outlives this test.
    const auto restore = qScopeGuard([] { SetBusyWaitMs(0); });
    // Longer than either hold of 1000 ms and shorter than both together. A fresh wait for each
    // step would outlast both holds; one shared wait has about 500 ms left for the second and runs
    // out.
    SetBusyWaitMs(1500);
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    const QString path = file.Path();
    // Has no condition of its own: it ends by the break or by a failed check, after four attempts
    // at most.
    for (int attempt = 0;; ++attempt) {
        QSemaphore locked;
        // Written by the other thread and read after the join, so it needs no lock.
        bool handedOver = false;
        // Another program: an exclusive lock for a second, then at once a
        // write lock for another second.
        std::thread other([&] {
            const QString name = QStringLiteral("tst-other");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                QSqlQuery q(db);
                const bool held = db.open() && q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                locked.release();
                if (held) {
                    QThread::msleep(1000);
                    q.exec(QStringLiteral("ROLLBACK"));
                    // Follows the release directly, to leave the opening as little room as
                    // possible between the two locks.
                    handedOver = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                    QThread::msleep(1000);
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                q.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        locked.acquire();
        const bool opened = OpenDataFile(false);
        // Read before anything else is done with the data file, which could change it.
        const OpenFailure failure = LastOpenFailure();
        other.join();
        // Needed when the opening did succeed, so that the next attempt starts with a closed file.
        // Otherwise it is ignored.
        CloseDataFile();
        // The opening can slip in between the two locks and take the write
        // lock first; then the other program never held it, and it is tried again.
        if (!handedOver && attempt < 3)
            continue;
        QVERIFY(handedOver);
        QVERIFY(!opened);
        QCOMPARE(failure, OpenFailure::Busy);
        break;
    }
}

void tst_modDatabase::onlyAHoldOnTheFileIsBusy_data()
{
    // An extended code keeps the basic one in its low byte: 261 is 256 + 5 and 517 is 2 * 256 + 5,
    // both busy, while 3850 is 15 * 256 + 10, an input or output error.
    QTest::addColumn<QString>("code"); // SQLite's result code, as the driver gives it
    QTest::addColumn<bool>("busy");
    QTest::newRow("SQLITE_BUSY") << "5" << true;
    QTest::newRow("SQLITE_LOCKED") << "6" << true;
    QTest::newRow("SQLITE_BUSY_RECOVERY") << "261" << true;
    QTest::newRow("SQLITE_LOCKED_SHAREDCACHE") << "262" << true;
    QTest::newRow("SQLITE_BUSY_SNAPSHOT") << "517" << true;
    QTest::newRow("SQLITE_BUSY_TIMEOUT") << "773" << true;
    QTest::newRow("SQLITE_ERROR") << "1" << false;
    QTest::newRow("SQLITE_READONLY") << "8" << false;
    QTest::newRow("SQLITE_IOERR") << "10" << false;
    QTest::newRow("SQLITE_CORRUPT") << "11" << false;
    QTest::newRow("SQLITE_CONSTRAINT") << "19" << false;
    QTest::newRow("SQLITE_NOTADB") << "26" << false;
    QTest::newRow("SQLITE_IOERR_LOCK") << "3850" << false;
    QTest::newRow("none") << "" << false;
    // Text that is no number must count as another failure and not as a held file.
    QTest::newRow("not a number") << "busy" << false;
}

void tst_modDatabase::onlyAHoldOnTheFileIsBusy()
{
    QFETCH(QString, code);
    QFETCH(bool, busy);
    // The error is made by hand, so the codes can be tested without bringing about each failure.
    QCOMPARE(IsBusy(QSqlError(QStringLiteral("driver"), QStringLiteral("database"), QSqlError::StatementError, code)),
             busy);
}

void tst_modDatabase::aFailureOfAnotherKindIsNotTriedAgain_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("no such table") << QStringLiteral("INSERT INTO NoSuchTable VALUES (1)");
    // The statement is well formed and the table exists; the refusal comes from the column when
    // the row is written.
    QTest::newRow("a value the column refuses") << QStringLiteral("INSERT INTO Player (PlayerName) VALUES (NULL)");
    // An empty statement makes the step report failure by itself, without an error from the
    // database.
    QTest::newRow("nothing run") << QString();
}

// Only a file held by someone else is worth another try: any other failure
// ends the transaction at its first run, however long the wait would be.
void tst_modDatabase::aFailureOfAnotherKindIsNotTriedAgain()
{
    QFETCH(QString, statement);
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(OpenDataFile(false));
    int runs = 0;
    const TransactionResult result = RunTransaction([&] {
        // Counts the calls of the step, which shows directly whether RunTransaction tried it
        // again.
        ++runs;
        // The empty case is tested first, so that Execute is not called for it. A statement that
        // went through would ask for a commit, and the result below would differ.
        return statement.isEmpty() || !Execute(statement) ? Step::Failed : Step::Commit;
    });
    QCOMPARE(result, TransactionResult::Failed);
    // One run, although nobody holds the file and the time allowed for waiting has hardly begun.
    QCOMPARE(runs, 1);
}

QTEST_MAIN(tst_modDatabase)
#include "tst_modDatabase.moc"
