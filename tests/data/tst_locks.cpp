// The game while another program holds the data file: a second process takes
// a read, write or exclusive lock for a while, during the start-up, the
// results, the high score or the shut-down. What the file holds afterwards,
// what the player was told, and that the window waited no longer than the
// game's wait.

#include "TestSupport.h"
#include "tests/records/RecordsTestSupport.h"

#include "ui/frmPlayers.h"
#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "records/SeatEnd.h"
#include "records/frmPlayerResults.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace TestSupport;
using RecordsTest::Sql;

namespace {

enum class Phase { StartUp, Results, HighScore, ShutDown, AddName, RemoveName };

// The other program: holds its lock from "held" for the given time.
class Holder
{
public:
    bool Start(const QString &kind, int ms, const QString &path)
    {
        m_process.start(QStringLiteral(TARNO_SECONDCOPY), {QStringLiteral("hold"), kind, QString::number(ms), path});
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        m_held.start();
        return m_process.readLine().trimmed() == "held";
    }
    qint64 SinceHeld() const { return m_held.elapsed(); }
    bool Finish()
    {
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QElapsedTimer m_held;
};

QStringList Texts(const QList<AskedMessage> &asked)
{
    QStringList texts;
    for (const AskedMessage &m : asked)
        texts.append(m.title + QLatin1Char('|') + QString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral("/")));
    return texts;
}

const QString kResultsLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The results of this game were not saved.");
const QString kHighScoreLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The high score was not saved.");
const QString kAddLost = QStringLiteral(
    "Tarno - Cannot Open Data File|There is an error in the data file./The information will not be saved.");
const QString kRemoveLost = QStringLiteral(
    "Tarno - Cannot Open Data File|There is an error in the data file./The removal will not be saved.");
const QString kOptionsLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The options and players were not saved.");

} // namespace

class tst_locks : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void heldByAnotherProgram_data();
    void heldByAnotherProgram();

private:
    QString Path() const { return data->Path(); }
    QList<QVariantList> Rows(const QString &statement) { return Sql(Path(), statement); }
};

void tst_locks::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    // What the last run left: options (1, 1, 1, 0), two remembered players
    // with their roster rows.
    bool ok = false;
    Sql(Path(), QStringLiteral("INSERT INTO Setup VALUES (1, 1, 1, 0)"), {}, &ok);
    QVERIFY(ok);
    Sql(Path(), QStringLiteral("INSERT INTO PlayersInUse VALUES (1, 'Ann'), (2, 'Bob')"), {}, &ok);
    QVERIFY(ok);
    Sql(Path(), QStringLiteral("INSERT INTO Player (PlayerName, HighScore, LowScore, AverageScore, GamesPlayed) "
                               "VALUES ('Ann', 200, 150, 175.0, 2), ('Bob', 0, 9999, 0, 0), ('Dan', 0, 9999, 0, 0)"),
        {}, &ok);
    QVERIFY(ok);
}

void tst_locks::cleanup()
{
    modDatabase::SetBusyWaitMs(0);
    DropDoubles();
}

void tst_locks::heldByAnotherProgram_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("waitMs"); // the game's wait; 0: its default
    QTest::addColumn<bool>("saved"); // read at start-up, or written
    QTest::addColumn<QString>("told");

    // Ordinary contention: a few seconds, waited out with the default wait.
    QTest::newRow("start-up, write lock 3 s") << Phase::StartUp << "write" << 3000 << 0 << true << "";
    QTest::newRow("start-up, exclusive lock 3 s") << Phase::StartUp << "exclusive" << 3000 << 0 << true << "";
    QTest::newRow("results, read lock 3 s") << Phase::Results << "read" << 3000 << 0 << true << "";
    QTest::newRow("results, write lock 3 s") << Phase::Results << "write" << 3000 << 0 << true << "";
    QTest::newRow("high score, read lock 5 s") << Phase::HighScore << "read" << 5000 << 0 << true << "";
    QTest::newRow("high score, write lock 5 s") << Phase::HighScore << "write" << 5000 << 0 << true << "";
    QTest::newRow("shut-down, read lock 3 s") << Phase::ShutDown << "read" << 3000 << 0 << true << "";
    QTest::newRow("shut-down, write lock 3 s") << Phase::ShutDown << "write" << 3000 << 0 << true << "";
    QTest::newRow("adding a name, write lock 3 s") << Phase::AddName << "write" << 3000 << 0 << true << "";
    QTest::newRow("removing a name, read lock 3 s") << Phase::RemoveName << "read" << 3000 << 0 << true << "";
    // Held for longer than the game waits (shortened here to keep the test quick).
    QTest::newRow("start-up, exclusive lock beyond the wait")
        << Phase::StartUp << "exclusive" << 3000 << 800 << false << "";
    QTest::newRow("start-up, write lock beyond the wait") << Phase::StartUp << "write" << 3000 << 800 << false << "";
    QTest::newRow("results, write lock beyond the wait")
        << Phase::Results << "write" << 3000 << 800 << false << kResultsLost;
    QTest::newRow("results, exclusive lock beyond the wait")
        << Phase::Results << "exclusive" << 3000 << 800 << false << kResultsLost;
    QTest::newRow("high score, read lock beyond the wait")
        << Phase::HighScore << "read" << 3000 << 800 << false << kHighScoreLost;
    QTest::newRow("high score, write lock beyond the wait")
        << Phase::HighScore << "write" << 3000 << 800 << false << kHighScoreLost;
    QTest::newRow("shut-down, read lock beyond the wait")
        << Phase::ShutDown << "read" << 3000 << 800 << false << kOptionsLost;
    QTest::newRow("shut-down, exclusive lock beyond the wait")
        << Phase::ShutDown << "exclusive" << 3000 << 800 << false << kOptionsLost;
    QTest::newRow("adding a name, write lock beyond the wait")
        << Phase::AddName << "write" << 3000 << 800 << false << kAddLost;
    QTest::newRow("removing a name, read lock beyond the wait")
        << Phase::RemoveName << "read" << 3000 << 800 << false << kRemoveLost;
}

void tst_locks::heldByAnotherProgram()
{
    QFETCH(Phase, phase);
    QFETCH(QString, lock);
    QFETCH(int, holdMs);
    QFETCH(int, waitMs);
    QFETCH(bool, saved);
    QFETCH(QString, told);
    modDatabase::SetBusyWaitMs(waitMs);
    const int wait = modDatabase::BusyWaitMs();
    QVERIFY(saved ? holdMs < wait - 500 : holdMs > wait + 1000);

    Holder other;
    qint64 waited = 0;
    std::unique_ptr<frmMain> w;
    const QList<QVariantList> storedSetup{{1, 1, 1, 0}};
    const QList<QVariantList> storedPlayers{{1, QStringLiteral("Ann")}, {2, QStringLiteral("Bob")}};

    switch (phase) {
    case Phase::StartUp: {
        QVERIFY(other.Start(lock, holdMs, Path()));
        w = std::make_unique<frmMain>();
        waited = other.SinceHeld();
        QVERIFY(other.Finish());
        // Read: the stored options and players; not read: the defaults.
        QCOMPARE(w->mnuRememberPlayers->isChecked(), saved);
        QCOMPARE(w->mnuUseKeyboard->isChecked(), saved);
        QCOMPARE(w->mnuScoringPreview->isChecked(), saved);
        QCOMPARE(w->mnuAnimation->isChecked(), !saved);
        QCOMPARE(w->Turn().EditGame().Seats(), saved ? 2 : 1);
        QCOMPARE(w->Turn().GameState().Entry(1), saved ? QStringLiteral("Ann") : modCommon::PlaceholderName(1));
        // Nothing changed in this run: what the file holds must survive the exit.
        w->mnuExit_Click();
        QVERIFY(w->HasUnloaded());
        QCOMPARE(Rows(QStringLiteral("SELECT * FROM Setup")), storedSetup);
        QCOMPARE(Rows(QStringLiteral("SELECT * FROM PlayersInUse ORDER BY PlayerNumber")), storedPlayers);
        break;
    }
    case Phase::Results: {
        RecordsTest::NewGame({QStringLiteral("Ann")});
        RecordsTest::SetTotal(1, 180);
        QWidget owner;
        frmPlayerResults results(&owner);
        QVERIFY(other.Start(lock, holdMs, Path()));
        SeatEnd::KeepResults(results, RecordsTest::Table(), 1, &owner);
        waited = other.SinceHeld();
        QVERIFY(other.Finish());
        const QList<QVariantList> row = Rows(QStringLiteral(
            "SELECT HighScore, LowScore, AverageScore, GamesPlayed FROM Player WHERE PlayerName = 'Ann'"));
        QCOMPARE(row, (QList<QVariantList>{saved ? QVariantList{200, 150, 530.0 / 3, 3} : QVariantList{200, 150, 175.0, 2}}));
        // Figures that were not kept are not shown.
        QCOMPARE(RecordsTest::Lbl(&results, QStringLiteral("lblAll"))->isHidden(), !saved);
        break;
    }
    case Phase::HighScore: {
        RecordsTest::NewGame({QStringLiteral("Ann")});
        RecordsTest::SetTotal(1, 300);
        QWidget owner;
        // The lock is taken while the player types the name.
        bool started = false;
        modals->OnNext(QStringLiteral("frmHighScoreNotify"), [&](QDialog *) { started = other.Start(lock, holdMs, Path()); });
        SeatEnd::CheckHighScore(RecordsTest::Table(), 1, &owner);
        waited = other.SinceHeld();
        QVERIFY(started);
        QVERIFY(other.Finish());
        const QList<QVariantList> entry = Rows(QStringLiteral("SELECT Player FROM HighScores WHERE Score = 300"));
        QCOMPARE(entry, saved ? QList<QVariantList>{{QStringLiteral("Ann")}} : QList<QVariantList>{});
        QCOMPARE(Rows(QStringLiteral("SELECT count(*) FROM HighScores")), (QList<QVariantList>{{10}}));
        // The list opens only with the new entry in it.
        QCOMPARE(modals->Count(QStringLiteral("frmHighScores")), saved ? 1 : 0);
        break;
    }
    case Phase::AddName:
    case Phase::RemoveName: {
        w = std::make_unique<frmMain>();
        frmPlayers players(w.get(), w->Turn().GameState().Entries());
        QVERIFY(other.Start(lock, holdMs, Path()));
        if (phase == Phase::AddName) {
            players.cboAddRemove->setEditText(QStringLiteral("Cy"));
            players.cmdAdd->click();
        } else {
            messages->Answer(QMessageBox::Yes); // sure to delete
            players.cboAddRemove->setEditText(QStringLiteral("Dan"));
            players.cmdRemove->click();
            messages->asked.removeFirst();
        }
        waited = other.SinceHeld();
        QVERIFY(other.Finish());
        const QString name = phase == Phase::AddName ? QStringLiteral("Cy") : QStringLiteral("Dan");
        const bool there = Rows(QStringLiteral("SELECT count(*) FROM Player WHERE PlayerName = '%1'").arg(name))[0][0].toInt() == 1;
        QCOMPARE(there, (phase == Phase::AddName) == saved);
        break;
    }
    case Phase::ShutDown: {
        w = std::make_unique<frmMain>();
        QCOMPARE(w->Turn().EditGame().Seats(), 2);
        w->mnuUseKeyboard_Click(); // off
        w->Turn().SetSeats({QStringLiteral("Cy"), QStringLiteral("Dee"), modCommon::PlaceholderName(3)});
        QVERIFY(other.Start(lock, holdMs, Path()));
        w->mnuExit_Click();
        waited = other.SinceHeld();
        QVERIFY(w->HasUnloaded());
        QVERIFY(other.Finish());
        if (saved) {
            QCOMPARE(Rows(QStringLiteral("SELECT * FROM Setup")), (QList<QVariantList>{{1, 0, 1, 0}}));
            QCOMPARE(Rows(QStringLiteral("SELECT * FROM PlayersInUse ORDER BY PlayerNumber")),
                     (QList<QVariantList>{{1, QStringLiteral("Cy")}, {2, QStringLiteral("Dee")},
                                          {3, modCommon::PlaceholderName(3)}}));
        } else {
            QCOMPARE(Rows(QStringLiteral("SELECT * FROM Setup")), storedSetup);
            QCOMPARE(Rows(QStringLiteral("SELECT * FROM PlayersInUse ORDER BY PlayerNumber")), storedPlayers);
        }
        break;
    }
    }

    QCOMPARE(Texts(messages->asked), told.isEmpty() ? QStringList() : QStringList{told});
    for (const AskedMessage &m : messages->asked)
        QCOMPARE(m.icon, QMessageBox::Critical);
    // Waited while the lock lasted, and never for much longer than the game's wait.
    if (saved)
        QVERIFY2(waited >= holdMs - 300, qPrintable(QString::number(waited)));
    else
        QVERIFY2(waited >= wait - 100 && waited < wait + 1500, qPrintable(QString::number(waited)));
    QCOMPARE(Rows(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
}

QTEST_MAIN(tst_locks)
#include "tst_locks.moc"
