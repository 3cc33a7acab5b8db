// The game on a data file it can read but not write: on a small file system
// filled to its last byte, and on one mounted read-only. Every write that
// fails says so; nothing of the file is lost or changed; the start-up still
// reads the stored options and players. Needs root (to mount a tmpfs); skips,
// saying why, without it.

#include "GameDriver.h"
#include "DialogParts.h"
#include "TestSupport.h"
#include "DataFileMessages.h"
#include "tests/records/RecordsTestSupport.h"

#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "game/Seams.h"
#include "ui/SeatEnd.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmMain.h"
#include "ui/frmPlayers.h"
#include "ui/RosterModel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace TestSupport;
using RecordsTest::Sql;

namespace {

// The point in a run at which the game would write to the data file. cannotWrite() switches on it,
// so a new value needs both a case there and rows in cannotWrite_data().
enum class Phase { StartUp, Results, HighScore, ShutDownChanged, ShutDownUnchanged, AddName, RemoveName };

// True only if the program ended by itself within 20 seconds with exit code 0. On failure the
// trimmed standard error goes to error, if one was given; a program that could not be started
// leaves that text empty.
bool Run(const QString &program, const QStringList &arguments, QString *error = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return ok;
}

} // namespace

// Each row gets its own file system: init() makes the doubles, cannotWrite() has Prepare() mount
// and fill a tmpfs, plays one phase and compares the file with its earlier bytes. Qt Test runs
// cleanup() after a failed or skipped row too, so the unmounting belongs there and not at the end
// of the test.
class tst_fulldisk : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cannotWrite_data();
    void cannotWrite();

private:
    // Mounts a small tmpfs holding a copy of the data file with what the
    // last run left, then fills it or makes it read-only.
    // An older file lacks the index of the roster in code order, which the
    // players dialog then tries to make.
    bool Prepare(const QString &condition, bool older, QString *why);
    // Needs m_mount, so it may be called only between its creation in Prepare() and its reset in
    // cleanup().
    QString Path() const { return m_mount->path() + QStringLiteral("/Tarno.dat"); }
    QList<QVariantList> Rows(const QString &statement) { return Sql(Path(), statement); }
    // The folder serving as mount point. Its destructor removes the folder, so the tmpfs has to be
    // unmounted first.
    std::unique_ptr<QTemporaryDir> m_mount;
    // Set once the tmpfs is really mounted, so that cleanup() after an early skip does not try to
    // unmount a plain folder.
    bool m_mounted = false;
};

void tst_fulldisk::init()
{
    MakeDoubles();
}

void tst_fulldisk::cleanup()
{
    // Closed before the unmounting: a file still open on the tmpfs would keep it busy and make
    // umount fail.
    modDatabase::CloseDataFile();
    DropDoubles();
    if (m_mounted)
        Run(QStringLiteral("umount"), {m_mount->path()});
    m_mounted = false;
    m_mount.reset();
    Seams::SetDataFilePath(QString());
}

// Writing is taken away last, since the copy and the rows must get in first. On false the caller
// skips the row, giving why as the reason.
bool tst_fulldisk::Prepare(const QString &condition, bool older, QString *why)
{
    if (::geteuid() != 0) {
        *why = QStringLiteral("mounting a small file system needs root");
        return false;
    }
    m_mount = std::make_unique<QTemporaryDir>();
    if (!Run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=256k"), QStringLiteral("tmpfs"), m_mount->path()},
             why))
        return false;
    m_mounted = true;
    if (!QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), Path())) {
        *why = QStringLiteral("cannot copy the fresh data file");
        return false;
    }
    bool ok = false;
    // These options are told apart from the defaults: in tst_locks a window that could not read
    // them shows remembering off and animation on, the reverse of what cannotWrite() expects here.
    Sql(Path(), QStringLiteral("INSERT INTO Setup VALUES (1, 1, 1, 0)"), {}, &ok);
    Sql(Path(), QStringLiteral("INSERT INTO PlayersInUse VALUES (1, 'Ann'), (2, 'Bob')"), {}, &ok);
    // Ann's figures agree with each other: (200 + 150) / 2 = 175 over 2 games. Dan is in the
    // roster but not among the players in use, and is the name the removal rows take out.
    Sql(Path(), QStringLiteral("INSERT INTO Player (PlayerName, HighScore, LowScore, AverageScore, GamesPlayed) "
                               "VALUES ('Ann', 200, 150, 175.0, 2), ('Bob', 0, 9999, 0, 0), ('Dan', 0, 9999, 0, 0)"),
        {}, &ok);
    if (ok && older)
        Sql(Path(), QStringLiteral("DROP INDEX PlayerNameCodes"), {}, &ok);
    if (!ok) {
        *why = QStringLiteral("cannot fill the data file");
        return false;
    }
    Seams::SetDataFilePath(Path());
    if (condition == QLatin1String("read-only"))
        return Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_mount->path()}, why);
    // Every byte left goes to a filler file: 0 bytes free.
    QFile filler(m_mount->path() + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    // QFile buffers what is written, so a write can succeed with no room left; it is the flush
    // that meets the full disk. Whole blocks go first for speed, then single bytes take up
    // whatever was too small for a block.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1 && filler.flush()) {
    }
    filler.close();
    return true;
}

void tst_fulldisk::cannotWrite_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<Phase>("phase");
    // The one message the phase itself must bring; empty for none. What the players dialog says on
    // opening is checked and removed separately.
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("older");
    // Nine rows for each of the two conditions, 18 in all.
    for (const char *condition : {"full disk", "read-only"}) {
        const QString c = QLatin1String(condition);
        QTest::addRow("%s, start-up", condition) << c << Phase::StartUp << "" << false;
        QTest::addRow("%s, results", condition) << c << Phase::Results << kResultsLost << false;
        QTest::addRow("%s, high score", condition) << c << Phase::HighScore << kHighScoreNotOpened << false;
        QTest::addRow("%s, shut-down with an option changed", condition) << c << Phase::ShutDownChanged << kOptionsLost
                                                                        << false;
        QTest::addRow("%s, shut-down with nothing changed", condition) << c << Phase::ShutDownUnchanged << "" << false;
        QTest::addRow("%s, adding a name", condition) << c << Phase::AddName << kAddLost << false;
        QTest::addRow("%s, removing a name", condition) << c << Phase::RemoveName << kRemoveLost << false;
        QTest::addRow("%s, adding a name, older file", condition) << c << Phase::AddName << kAddLost << true;
        QTest::addRow("%s, removing a name, older file", condition) << c << Phase::RemoveName << kRemoveLost << true;
    }
}

void tst_fulldisk::cannotWrite()
{
    QFETCH(QString, condition);
    QFETCH(Phase, phase);
    QFETCH(QString, told);
    QFETCH(bool, older);
    QString why;
    if (!Prepare(condition, older, &why))
        QSKIP(qPrintable(QStringLiteral("no small file system: ") + why));
    // Taken after Prepare() and before the window is made, so that anything the start-up changes
    // would show in the comparison at the end.
    const QByteArray before = [&] {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    std::unique_ptr<frmMain> w = std::make_unique<frmMain>();
    // The stored options and players, read all the same: the game is Ann's.
    QCOMPARE(Action(*w, "mnuRememberPlayers")->isChecked(), true);
    QCOMPARE(Action(*w, "mnuAnimation")->isChecked(), false);
    QCOMPARE(TurnOf(*w).GameState().Seats(), 2);
    QCOMPARE(TurnOf(*w).GameState().Entry(1), QStringLiteral("Ann"));
    FinishStartUp(*w);

    switch (phase) {
    case Phase::StartUp:
        break;
    case Phase::Results: {
        // Had it been kept, this total would make Ann's third game, with an average of 530 / 3;
        // the last check of the test wants GamesPlayed still at 2.
        RecordsTest::SetTotal(TurnOf(*w).EditGame(), 1, 180);
        frmPlayerResults results(w.get());
        SeatEnd::KeepResults(results, TurnOf(*w).EditGame(), 1, w.get());
        // Figures that were not kept are not shown.
        QVERIFY(RecordsTest::Lbl(&results, QStringLiteral("lblAll"))->isHidden());
        break;
    }
    case Phase::HighScore:
        // 400 is a score for the list, but the file cannot be opened for writing, so the player is
        // told at once and not first asked for a name. In tst_locks the lock comes while that
        // dialog is open, hence the different message there.
        RecordsTest::SetTotal(TurnOf(*w).EditGame(), 1, 400);
        SeatEnd::CheckHighScore(TurnOf(*w).GameState(), 1, w.get());
        QCOMPARE(modals->Count(QStringLiteral("frmHighScoreNotify")), 0);
        break;
    case Phase::ShutDownChanged:
        // Flips a stored option, which gives the shut-down something to write. The next phase
        // leaves this out and must end without a message.
        Action(*w, "mnuUseKeyboard")->trigger();
        Action(*w, "mnuExit")->trigger();
        break;
    case Phase::ShutDownUnchanged:
        Action(*w, "mnuExit")->trigger();
        break;
    case Phase::AddName:
    case Phase::RemoveName: {
        frmPlayers players(w.get(), TurnOf(*w).GameState().Entries());
        // Said as the dialog opens, naming the file and why.
        QVERIFY(!messages->asked.isEmpty());
        QCOMPARE(messages->asked.first().text,
                 QStringLiteral("The data file '%1' cannot be written: %2.\r\nPlayers cannot be added or removed.")
                     .arg(Path(), condition == QLatin1String("read-only") ? QStringLiteral("it is write-protected")
                                                                          : QStringLiteral("the disk is full")));
        // Taken off the list, so that the comparison after the switch sees only what the click
        // brought.
        messages->asked.removeFirst();
        // The roster is read from the file all the same.
        QCOMPARE(TestSupport::Roster(players)->List().Names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Dan")}));
        if (phase == Phase::AddName) {
            TestSupport::AddRemoveBox(players)->setEditText(QStringLiteral("Cy"));
            TestSupport::Button(players, "cmdAdd")->click();
        } else {
            // The answer is set before the click, because the question is asked and answered
            // within it.
            messages->Answer(QMessageBox::Yes);
            TestSupport::AddRemoveBox(players)->setEditText(QStringLiteral("Dan"));
            TestSupport::Button(players, "cmdRemove")->click();
            messages->asked.removeFirst(); // the question
        }
        break;
    }
    }
    // The window goes before the checks, so that a message or a write during its destruction
    // counts too.
    w.reset();

    // The whole list is compared: a second message for the same failure is as wrong as none.
    QCOMPARE(Texts(messages->asked), told.isEmpty() ? QStringList() : QStringList{told});
    // Not a byte of the file changed.
    QFile after(Path());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == before);
    // Reading through SQL also shows that the file still opens as a database.
    QCOMPARE(Rows(QStringLiteral("SELECT GamesPlayed FROM Player WHERE PlayerName = 'Ann'")), (QList<QVariantList>{{2}}));
}

// The test makes real windows and so needs the full application object, unlike tst_DataLocation
// with its guiless main.
QTEST_MAIN(tst_fulldisk)
#include "tst_fulldisk.moc"
