// The game while another program holds the data file: a second process takes
// a read, write or exclusive lock for a while, during the start-up, the
// results, the high score or the shut-down. What the file holds afterwards,
// what the player was told, and that the window waited no longer than the
// game's wait.

#include "DialogParts.h"
#include "TestSupport.h"
#include "DataFileMessages.h"
#include "tests/records/RecordsTestSupport.h"

#include "ui/frmPlayers.h"
#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmMain.h"
#include "ui/WaitNotice.h"
#include "GameDriver.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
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

} // namespace

class tst_locks : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void heldByAnotherProgram_data();
    void heldByAnotherProgram();
    void startUpShowsAtOnceThenWaits_data();
    void startUpShowsAtOnceThenWaits();
    void gameEndWaitsOnce();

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

    // Ordinary contention, waited out. One row at the real length, with the
    // game's own wait; the others scaled down through that wait, a hold a
    // quarter of it.
    QTest::newRow("results, read lock 3 s, the game's wait") << Phase::Results << "read" << 3000 << 0 << true << "";
    QTest::newRow("results, write lock") << Phase::Results << "write" << 500 << 2000 << true << "";
    QTest::newRow("high score, read lock") << Phase::HighScore << "read" << 500 << 2000 << true << "";
    QTest::newRow("high score, write lock") << Phase::HighScore << "write" << 500 << 2000 << true << "";
    QTest::newRow("shut-down, read lock") << Phase::ShutDown << "read" << 500 << 2000 << true << "";
    QTest::newRow("shut-down, write lock") << Phase::ShutDown << "write" << 500 << 2000 << true << "";
    QTest::newRow("adding a name, write lock") << Phase::AddName << "write" << 500 << 2000 << true << "";
    QTest::newRow("removing a name, read lock") << Phase::RemoveName << "read" << 500 << 2000 << true << "";
    // Held for longer than the game waits (its wait shortened, the hold a
    // second and more beyond it).
    QTest::newRow("results, write lock beyond the wait")
        << Phase::Results << "write" << 1500 << 400 << false << kResultsLost;
    QTest::newRow("results, exclusive lock beyond the wait")
        << Phase::Results << "exclusive" << 1500 << 400 << false << kResultsLost;
    QTest::newRow("high score, read lock beyond the wait")
        << Phase::HighScore << "read" << 1500 << 400 << false << kHighScoreLost;
    QTest::newRow("high score, write lock beyond the wait")
        << Phase::HighScore << "write" << 1500 << 400 << false << kHighScoreLost;
    QTest::newRow("shut-down, read lock beyond the wait")
        << Phase::ShutDown << "read" << 1500 << 400 << false << kOptionsLost;
    QTest::newRow("shut-down, exclusive lock beyond the wait")
        << Phase::ShutDown << "exclusive" << 1500 << 400 << false << kOptionsLost;
    QTest::newRow("adding a name, write lock beyond the wait")
        << Phase::AddName << "write" << 1500 << 400 << false << kAddLost;
    QTest::newRow("removing a name, read lock beyond the wait")
        << Phase::RemoveName << "read" << 1500 << 400 << false << kRemoveLost;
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
    case Phase::StartUp:
        QFAIL("start-up has its own test");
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
        frmPlayers players(w.get(), TurnOf(*w).GameState().Entries());
        QVERIFY(other.Start(lock, holdMs, Path()));
        if (phase == Phase::AddName) {
            TestSupport::AddRemoveBox(players)->setEditText(QStringLiteral("Cy"));
            TestSupport::Button(players, "cmdAdd")->click();
        } else {
            messages->Answer(QMessageBox::Yes); // sure to delete
            TestSupport::AddRemoveBox(players)->setEditText(QStringLiteral("Dan"));
            TestSupport::Button(players, "cmdRemove")->click();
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
        QCOMPARE(TurnOf(*w).EditGame().Seats(), 2);
        Action(*w, "mnuUseKeyboard")->trigger(); // off
        TurnOf(*w).SetSeats({QStringLiteral("Cy"), QStringLiteral("Dee"), modCommon::PlaceholderName(3)});
        QVERIFY(other.Start(lock, holdMs, Path()));
        Action(*w, "mnuExit")->trigger();
        waited = other.SinceHeld();
        QCOMPARE(end->count, 1);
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

namespace {
const QString kBusyTitle = QStringLiteral("Tarno - Data File Busy");
}

void tst_locks::startUpShowsAtOnceThenWaits_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("waitMs"); // the game's wait; 0: its default
    QTest::addColumn<int>("answer"); // to the busy message, when asked
    QTest::addColumn<bool>("applied"); // the stored options and players
    QTest::addColumn<int>("waits");
    QTest::addColumn<int>("asked");

    // A write lock leaves the file readable: no wait at all.
    QTest::newRow("write lock") << "write" << 500 << 2000 << 0 << true << 0 << 0;
    QTest::newRow("write lock beyond the wait") << "write" << 1500 << 400 << 0 << true << 0 << 0;
    // An exclusive one is waited for once the window shows.
    QTest::newRow("exclusive lock") << "exclusive" << 500 << 2000 << 0 << true << 1 << 0;
    QTest::newRow("exclusive lock beyond the wait, Cancel")
        << "exclusive" << 1500 << 400 << int(QMessageBox::Cancel) << false << 1 << 1;
    QTest::newRow("exclusive lock beyond the wait, Retry")
        << "exclusive" << 1200 << 800 << int(QMessageBox::Retry) << true << 2 << 1;
}

// The window shows before any wait; a file held past the wait is said,
// naming the file and the cause, with a retry; a game is never played under
// the defaults' "Player 1" once the stored players could be read.
void tst_locks::startUpShowsAtOnceThenWaits()
{
    QFETCH(QString, lock);
    QFETCH(int, holdMs);
    QFETCH(int, waitMs);
    QFETCH(int, answer);
    QFETCH(bool, applied);
    QFETCH(int, waits);
    QFETCH(int, asked);
    modDatabase::SetBusyWaitMs(waitMs);
    const QList<QVariantList> storedSetup{{1, 1, 1, 0}};
    const QList<QVariantList> storedPlayers{{1, QStringLiteral("Ann")}, {2, QStringLiteral("Bob")}};

    WaitWatch watch;
    Holder other;
    QVERIFY(other.Start(lock, holdMs, Path()));
    if (answer != 0)
        messages->Answer(QMessageBox::StandardButton(answer));
    auto w = std::make_unique<frmMain>();
    // Made without waiting: the window can show at once.
    QCOMPARE(watch.begun, 0);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    FinishStartUp(*w);
    QVERIFY(other.Finish());

    QCOMPARE(watch.begun, waits);
    QCOMPARE(watch.ended, waits);
    for (int i = 0; i < waits; ++i) {
        QVERIFY(watch.busyCursor.at(i));
        QCOMPARE(watch.noticeText.at(i), WaitNotice::Text());
    }
    QVERIFY(!WaitNotice::Shown());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(messages->asked.size(), asked);
    for (const AskedMessage &m : messages->asked) {
        QCOMPARE(m.title, kBusyTitle);
        QVERIFY2(m.text.contains(modDatabase::DataFileName()) && m.text.contains(QStringLiteral("another program is using it")),
                 qPrintable(m.text));
        QVERIFY(m.buttons.testFlag(QMessageBox::Retry));
    }
    QCOMPARE(Action(*w, "mnuRememberPlayers")->isChecked(), applied);
    QCOMPARE(Action(*w, "mnuUseKeyboard")->isChecked(), applied);
    QCOMPARE(Action(*w, "mnuScoringPreview")->isChecked(), applied);
    QCOMPARE(Action(*w, "mnuAnimation")->isChecked(), !applied);
    QCOMPARE(TurnOf(*w).GameState().Seats(), applied ? 2 : 1);
    QCOMPARE(TurnOf(*w).GameState().Entry(1), applied ? QStringLiteral("Ann") : modCommon::PlaceholderName(1));
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(),
             applied ? QStringLiteral("Ann's turn. Please roll.") : QStringLiteral("Player 1's turn. Please roll."));
    // Nothing changed in this run: what the file holds survives the exit.
    Action(*w, "mnuExit")->trigger();
    QCOMPARE(end->count, 1);
    QCOMPARE(Rows(QStringLiteral("SELECT * FROM Setup")), storedSetup);
    QCOMPARE(Rows(QStringLiteral("SELECT * FROM PlayersInUse ORDER BY PlayerNumber")), storedPlayers);
}

// A player's end of a game writes the results and may write a high score:
// with the file held past the wait, the game waits once for both.
void tst_locks::gameEndWaitsOnce()
{
    modDatabase::SetBusyWaitMs(800);
    auto w = std::make_unique<frmMain>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    FinishStartUp(*w);
    QCOMPARE(TurnOf(*w).GameState().Entry(1), QStringLiteral("Ann"));
    // Ann alone, with every category but Chance filled: 12 x 25 = 300.
    TurnOf(*w).SetSeats({QStringLiteral("Ann")});
    Action(*w, "mnuNewGame")->trigger();
    for (int k = 1; k <= 12; ++k)
        TurnOf(*w).EditGame().SetScore(1, k, 25);

    WaitWatch watch;
    Holder other;
    QVERIFY(other.Start(QStringLiteral("exclusive"), 4000, Path()));
    // Then "Play another game?" Yes: nothing more of the file in this test.
    modals->OnNext(QStringLiteral("frmNewGame"), [](QDialog *dlg) {
        dlg->findChild<QPushButton *>(QStringLiteral("cmdYes"))->click();
    });
    PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 5}, 13);
    QVERIFY(other.Finish());
    QCOMPARE(watch.begun, 1);
    QCOMPARE(watch.noticeText.value(0), WaitNotice::Text());
    QVERIFY(Texts(messages->asked).contains(kResultsLost));
    QCOMPARE(Rows(QStringLiteral("SELECT GamesPlayed FROM Player WHERE PlayerName = 'Ann'")), (QList<QVariantList>{{2}}));
}

QTEST_MAIN(tst_locks)
#include "tst_locks.moc"
