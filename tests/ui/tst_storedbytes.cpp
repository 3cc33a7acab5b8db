// Bytes in the data file that the game never writes: names that are not
// valid UTF-8 (or are blobs), and values far past any the game writes. A
// damaged name is found by its row, repaired in one transaction and the
// player told; a huge value is left out or shown cut and never written back;
// the game never writes invalid UTF-8 itself.

#include "GameDriver.h"
#include "DialogParts.h"
#include "TestSupport.h"
#include "tests/records/RecordsTestSupport.h"

#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmMain.h"
#include "ui/frmPlayers.h"
#include "ui/RosterModel.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace TestSupport;
using RecordsTest::Sql;

class tst_storedbytes : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { DropDoubles(); }
    void damagedName_data();
    void damagedName();
    void damagedNameFoundByItsRow_data() { damagedName_data(); }
    void damagedNameFoundByItsRow();
    void hugeValues_data();
    void hugeValues();
    void neverWritesInvalidUtf8_data();
    void neverWritesInvalidUtf8();

private:
    QString Path() const { return data->Path(); }
    void Exec(const QString &statement)
    {
        bool ok = false;
        Sql(Path(), statement, {}, &ok);
        QVERIFY2(ok, qPrintable(statement));
    }
};

void tst_storedbytes::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
}

void tst_storedbytes::damagedName_data()
{
    QTest::addColumn<QString>("stored"); // an SQL expression of the stored value
    QTest::addColumn<QString>("reads");  // the name as the game then shows it
    QTest::addColumn<QString>("hex");    // the repaired bytes in the file

    QTest::newRow("a byte that is no character") << "CAST(X'416E6EFF' AS TEXT)" << u"Ann\uFFFD"_qs << "416E6EEFBFBD";
    QTest::newRow("a character cut short") << "CAST(X'416E6EC3' AS TEXT)" << u"Ann\uFFFD"_qs << "416E6EEFBFBD";
    QTest::newRow("an overlong form") << "CAST(X'416E6EC0AE' AS TEXT)" << u"Ann\uFFFD\uFFFD"_qs << "416E6EEFBFBDEFBFBD";
    QTest::newRow("half a surrogate pair") << "CAST(X'416E6EEDA080' AS TEXT)" << u"Ann\uFFFD\uFFFD\uFFFD"_qs
                                           << "416E6EEFBFBDEFBFBDEFBFBD";
    QTest::newRow("a blob") << "X'416E6E61'" << "Anna" << "416E6E61";
}

// Remembered, listed, played to the end: the name keeps its statistics, and
// the file holds it repaired.
void tst_storedbytes::damagedName()
{
    QFETCH(QString, stored);
    QFETCH(QString, reads);
    QFETCH(QString, hex);
    Exec(QStringLiteral("INSERT INTO Setup VALUES (1, 0, 0, 1)"));
    Exec(QStringLiteral("INSERT INTO Player (PlayerName, HighScore, LowScore, AverageScore, GamesPlayed) "
                        "VALUES (%1, 200, 150, 175.0, 2)").arg(stored));
    Exec(QStringLiteral("INSERT INTO PlayersInUse VALUES (1, %1)").arg(stored));
    Exec(QStringLiteral("INSERT INTO HighScores (Player, Score, Date) VALUES (%1, 1, '2020-01-01T00:00:00')").arg(stored));

    auto w = std::make_unique<frmMain>();
    QCOMPARE(TurnOf(*w).GameState().Seats(), 1);
    QCOMPARE(TurnOf(*w).GameState().Entry(1), reads);
    FinishStartUp(*w);
    // Repaired in the file, and the player told which name.
    QCOMPARE(messages->asked.size(), 1);
    QCOMPARE(messages->asked[0].title, QStringLiteral("Tarno - Data File Repaired"));
    QVERIFY2(messages->asked[0].text.contains(reads), qPrintable(messages->asked[0].text));
    for (const char *table : {"SELECT typeof(PlayerName), hex(PlayerName) FROM Player WHERE GamesPlayed = 2",
                              "SELECT typeof(PlayerName), hex(PlayerName) FROM PlayersInUse",
                              "SELECT typeof(Player), hex(Player) FROM HighScores WHERE Score = 1"})
        QCOMPARE(Sql(Path(), QLatin1String(table)), (QList<QVariantList>{{QStringLiteral("text"), hex}}));

    // The game is recorded on the name's own row.
    RecordsTest::SetTotal(TurnOf(*w).EditGame(), 1, 100);
    {
        frmPlayerResults results(w.get());
        SeatEnd::KeepResults(results, TurnOf(*w).EditGame(), 1, w.get());
        QVERIFY(!RecordsTest::Lbl(&results, QStringLiteral("lblAll"))->isHidden());
    }
    QCOMPARE(Sql(Path(), QStringLiteral("SELECT GamesPlayed, LowScore FROM Player WHERE hex(PlayerName) = '%1'").arg(hex)),
             (QList<QVariantList>{{3, 100}}));
    // Listed by the players dialog as it reads.
    frmPlayers players(w.get(), TurnOf(*w).GameState().Entries());
    QCOMPARE(TestSupport::Roster(players)->List().Names(), QStringList{reads});
    QCOMPARE(TestSupport::SeatRow(players, 0)->currentText(), reads);
    QCOMPARE(messages->asked.size(), 1);
}

// Without the repair at start-up (another program wrote the bytes since),
// the results and the removal still find the row by its stored bytes.
void tst_storedbytes::damagedNameFoundByItsRow()
{
    QFETCH(QString, stored);
    QFETCH(QString, reads);
    QFETCH(QString, hex);
    Exec(QStringLiteral("INSERT INTO Player (PlayerName, HighScore, LowScore, AverageScore, GamesPlayed) "
                        "VALUES (%1, 200, 150, 175.0, 2), ('Dan', 0, 9999, 0, 0)").arg(stored));
    const modDatabase::RecordedGame game = modDatabase::RecordGame(reads, 100);
    QCOMPARE(game.outcome, modDatabase::RecordedGame::Stored);
    QCOMPARE(game.before.GamesPlayed, 2);
    QCOMPARE(Sql(Path(), QStringLiteral("SELECT hex(PlayerName), GamesPlayed FROM Player WHERE PlayerName <> 'Dan' "
                                        "AND PlayerName <> '< Player >'")),
             (QList<QVariantList>{{hex, 3}}));
    // Damaged once more, then removed by the name the dialog lists.
    Exec(QStringLiteral("UPDATE Player SET PlayerName = %1 WHERE hex(PlayerName) = '%2'").arg(stored, hex));
    QVERIFY(modDatabase::OpenDataFile(false));
    QCOMPARE(modDatabase::RemoveRosterName(reads), modDatabase::RosterChange::Done);
    modDatabase::CloseDataFile();
    QCOMPARE(Sql(Path(), QStringLiteral("SELECT PlayerName FROM Player ORDER BY PlayerName")),
             (QList<QVariantList>{{modDatabase::SharedPlayerName()}, {QStringLiteral("Dan")}}));
}

void tst_storedbytes::hugeValues_data()
{
    QTest::addColumn<QString>("setup");   // the Setup row's values
    QTest::addColumn<QString>("inUse");   // PlayersInUse, seat 1's name
    QTest::addColumn<QString>("roster");  // one more Player row's name
    QTest::addColumn<QString>("high");    // one HighScores entry's name
    QTest::addColumn<bool>("optionsRead");
    QTest::addColumn<QString>("seat1");

    const QString ok = QStringLiteral("1, 0, 0, 1");
    QTest::newRow("a 10 MB roster name") << ok << "'Ann'" << "'Z' || zeroblob(10000000)" << "'Bo'" << true << "Ann";
    QTest::newRow("a 10 MB roster name as text")
        << ok << "'Ann'" << "CAST(randomblob(5000000) AS TEXT) || 'x'" << "'Bo'" << true << "Ann";
    QTest::newRow("a 1 MB remembered name")
        << ok << "'Y' || hex(randomblob(500000))" << "'Cy'" << "'Bo'" << true << modCommon::PlaceholderName(1);
    QTest::newRow("a blob in Setup") << "zeroblob(10000000), 0, 0, 1" << "'Ann'" << "'Cy'" << "'Bo'" << false
                                     << modCommon::PlaceholderName(1);
    QTest::newRow("a 10 MB high score name") << ok << "'Ann'" << "'Cy'" << "'W' || hex(randomblob(5000000))" << true
                                             << "Ann";
}

// Left out or shown cut, never written back, and what the player did not
// change stays as the file holds it.
void tst_storedbytes::hugeValues()
{
    QFETCH(QString, setup);
    QFETCH(QString, inUse);
    QFETCH(QString, roster);
    QFETCH(QString, high);
    QFETCH(bool, optionsRead);
    QFETCH(QString, seat1);
    Exec(QStringLiteral("INSERT INTO Setup VALUES (%1)").arg(setup));
    Exec(QStringLiteral("INSERT INTO Player (PlayerName) VALUES ('Ann'), ('Bob'), (%1)").arg(roster));
    Exec(QStringLiteral("INSERT INTO PlayersInUse VALUES (1, %1), (2, 'Bob')").arg(inUse));
    Exec(QStringLiteral("UPDATE HighScores SET Player = %1 WHERE rowid = (SELECT min(rowid) FROM HighScores)").arg(high));
    const QList<QVariantList> before = Sql(Path(), QStringLiteral(
        "SELECT (SELECT group_concat(typeof(RememberPlayers) || length(RememberPlayers) || UseKeyboard || AnimateRolling) FROM Setup), "
        "(SELECT group_concat(length(PlayerName)) FROM PlayersInUse), (SELECT count(*) FROM Player)"));

    QElapsedTimer timer;
    timer.start();
    auto w = std::make_unique<frmMain>();
    FinishStartUp(*w);
    const qint64 startMs = timer.elapsed();
    QCOMPARE(Action(*w, "mnuRememberPlayers")->isChecked(), optionsRead);
    QCOMPARE(TurnOf(*w).GameState().Entry(1), seat1);
    timer.restart();
    {
        frmPlayers players(w.get(), TurnOf(*w).GameState().Entries());
        // Only names of a sane length are listed.
        for (const QString &name : TestSupport::Roster(players)->List().Names())
            QVERIFY2(name.size() < 100, qPrintable(QString::number(name.size())));
        QVERIFY(TestSupport::Roster(players)->List().Names().contains(QStringLiteral("Bob")));
        TestSupport::Button(players, "cmdCancel")->click();
    }
    const qint64 dialogMs = timer.elapsed();
    const QVector<modDatabase::HighScoreEntry> scores = [] {
        modDatabase::OpenDataFile(false);
        const auto entries = modDatabase::ReadHighScores();
        modDatabase::CloseDataFile();
        return entries;
    }();
    for (const modDatabase::HighScoreEntry &e : scores)
        QVERIFY(e.player.toUtf8().size() <= modDatabase::MaxStoredTextBytes);
    qInfo("start-up %lld ms, players dialog %lld ms", startMs, dialogMs);
    Action(*w, "mnuExit")->trigger();
    QCOMPARE(end->count, 1);
    // Nothing changed in the run: nothing written back.
    QCOMPARE(Sql(Path(), QStringLiteral(
                             "SELECT (SELECT group_concat(typeof(RememberPlayers) || length(RememberPlayers) || UseKeyboard || AnimateRolling) FROM Setup), "
                             "(SELECT group_concat(length(PlayerName)) FROM PlayersInUse), (SELECT count(*) FROM Player)")),
             before);
    QCOMPARE(messages->asked.size(), 0);
}

void tst_storedbytes::neverWritesInvalidUtf8_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");
    QTest::newRow("a lone high surrogate") << QStringLiteral("AB") + QChar(0xD83D) << "4142EFBFBD";
    QTest::newRow("a lone low surrogate") << QString(QChar(0xDE00)) + QStringLiteral("AB") << "EFBFBD4142";
    QTest::newRow("a whole pair") << QString(u"AB\U0001F600"_qs) << "4142F09F9880";
}

// Whatever text reaches the file, the file holds valid UTF-8.
void tst_storedbytes::neverWritesInvalidUtf8()
{
    QFETCH(QString, name);
    QFETCH(QString, hex);
    QVERIFY(modDatabase::OpenDataFile(false));
    QCOMPARE(modDatabase::ReplaceLowestHighScore(name, 900, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))),
             modDatabase::HighScoreWrite::Written);
    QCOMPARE(modDatabase::AddRosterName(name), modDatabase::RosterChange::Done);
    modDatabase::CloseDataFile();
    QCOMPARE(Sql(Path(), QStringLiteral("SELECT hex(Player) FROM HighScores WHERE Score = 900")),
             (QList<QVariantList>{{hex}}));
    QCOMPARE(Sql(Path(), QStringLiteral("SELECT hex(PlayerName) FROM Player WHERE hex(PlayerName) = '%1'").arg(hex)),
             (QList<QVariantList>{{hex}}));
}

QTEST_MAIN(tst_storedbytes)
#include "tst_storedbytes.moc"
