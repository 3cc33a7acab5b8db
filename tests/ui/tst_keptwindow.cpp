// Keep Unfinished Game on the main window: Exit mid-turn and the next start
// goes on where the game stood; off, nothing is kept; a kept file that cannot
// be trusted is refused with one message; the data file is not touched by
// the restoring.

#include "GameDriver.h"
#include "ModelPlay.h"
#include "TestSupport.h"

#include "data/modDatabase.h"
#include "game/KeptGame.h"
#include "game/Settings.h"
#include "game/modCommon.h"
#include "ui/frmMain.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QFile>
#include <QTest>

using namespace TestSupport;

// Runs the main window, ends it and starts it again over the same data file and kept-game file, to
// see what the second run finds. Start is the whole of a start-up, so a test calls it once for
// each run and destroys the window in between. A kept game comes either from ending a run in
// mid-turn or from a file written before the first start. DataFileHash, taken before and after a
// start, shows whether that start changed the data file, and GamesPlayed reads a player's count
// straight from it.
class tst_keptwindow : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exitMidTurnAndStartAgain_data();
    void exitMidTurnAndStartAgain();
    void untrustedKeptGameRefusedOnce_data();
    void untrustedKeptGameRefusedOnce();
    void restoredGameFinishedRecordsOnce();

private:
    // Returns with the start-up done, so a caller can look at messages, dice and files straight
    // away. A message count meant for this start alone needs messages->Clear() first.
    void Start()
    {
        w.reset(new frmMain);
        w->show();
        FinishStartUp(*w);
        Settle();
    }
    // An empty array stands for a file that could not be opened. Hashing the whole content catches
    // a write that leaves the size as it was.
    QByteArray DataFileHash() const
    {
        QFile f(data->Path());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    std::unique_ptr<frmMain> w;
};

namespace {
// -1 means that the data file did not open or gave no row for the name, which keeps both apart
// from a player with 0 games.
qint64 GamesPlayed(const QString &name)
{
    if (!modDatabase::OpenDataFile(false))
        return -1;
    qint64 games = -1;
    {
        // The query ends with this block, before CloseDataFile, so no statement is still open on
        // the connection when it closes.
        QSqlQuery q(modDatabase::DataFileDatabase());
        q.prepare(QStringLiteral("SELECT GamesPlayed FROM Player WHERE PlayerName = ?"));
        q.addBindValue(name);
        if (q.exec() && q.next())
            games = q.value(0).toLongLong();
    }
    modDatabase::CloseDataFile();
    return games;
}
} // namespace

void tst_keptwindow::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    KeptGame::Remove();
    Settings().set(Settings::KeepGame, false);
}

void tst_keptwindow::cleanup()
{
    w.reset();
    DropDoubles();
    KeptGame::Remove();
}

void tst_keptwindow::exitMidTurnAndStartAgain_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("closeBox"); // the window's close rather than Exit
    QTest::newRow("kept, Exit") << true << false;
    QTest::newRow("kept, the window closed") << true << true;
    QTest::newRow("not kept") << false << false;
}

void tst_keptwindow::exitMidTurnAndStartAgain()
{
    QFETCH(bool, keep);
    QFETCH(bool, closeBox);
    Start();
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    if (keep)
        w->findChild<QAction *>(QStringLiteral("mnuKeepGame"))->trigger();
    QCOMPARE(w->findChild<QAction *>(QStringLiteral("mnuKeepGame"))->isChecked(), keep);
    TurnOf(*w).SetSeats({modCommon::PlaceholderName(1), modCommon::PlaceholderName(2)});
    Action(*w, "mnuNewGame")->trigger();
    // Player 1 enters 4 + 4 + 4 = 12 in Fours and the turn passes to player 2, who keeps the three
    // fives and moves the 6 and the 2 to the roll row.
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 1, 2}, 4);
    RollWith(*w, *dice, {6, 5, 5, 2, 5});
    ClickDie(*w, 0);
    ClickDie(*w, 3);
    const QStringList before = Describe(TurnOf(*w));
    QCOMPARE(TurnOf(*w).CurrentPlayer(), qint16(2));
    if (closeBox)
        w->close();
    else
        Action(*w, "mnuExit")->trigger();
    QCOMPARE(end->count, 1);
    QCOMPARE(KeptGame::Exists(), keep);
    w.reset();

    // Taken once the first window is gone, so whatever that run wrote is already in and a
    // difference can come from the second start alone.
    const QByteArray stored = DataFileHash();
    messages->Clear();
    Start();
    QCOMPARE(DataFileHash(), stored); // the restoring reads the roster only
    QVERIFY(messages->asked.isEmpty());
    QVERIFY(!KeptGame::Exists());
    if (!keep) {
        QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
        QCOMPARE(TurnOf(*w).GameState().Score(1, 4), qint16(-1));
        return;
    }
    QCOMPARE(Describe(TurnOf(*w)), before);
    // The dice where they lay: two in the roll row, on the window too.
    QCOMPARE(DieTop(*w, 0), int(TurnModel::RollRow));
    QCOMPARE(DieTop(*w, 1), int(TurnModel::KeepRow));
    // And the game goes on from there.
    RollWith(*w, *dice, {5, 5});
    QCOMPARE(TurnOf(*w).RollCount(), qint16(2));
}

void tst_keptwindow::untrustedKeptGameRefusedOnce_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    // Bob is not added to the fresh data file, so his game is whole but his name is missing from
    // the roster. The other game seats a placeholder, which leaves the version as the reason to
    // refuse it.
    Game bob({QStringLiteral("Bob")});
    bob.Roll({1, 2, 3, 4, 5});
    Game other({modCommon::PlaceholderName(1)});
    other.Roll({1, 2, 3, 4, 5});
    QTest::newRow("damaged") << QByteArray("{\"version\":1,\"seats\":") << QStringLiteral("Its file is damaged.");
    // replace() needs the bytes just as ToJson writes them, with no space after the colon; without
    // a match the text would stay at version 1.
    QTest::newRow("another version") << other.ToJson().replace("\"version\":1", "\"version\":9")
                                     << QStringLiteral("It was kept by another version of Tarno.");
    QTest::newRow("a player gone from the roster") << bob.ToJson() << QStringLiteral("Bob is no longer among the players.");
}

void tst_keptwindow::untrustedKeptGameRefusedOnce()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    Settings().set(Settings::KeepGame, true);
    {
        // mkpath comes first because opening for writing creates the file but not its folder. The
        // end of the block closes the file, and so flushes it, before Start.
        QFile f(KeptGame::FilePath());
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const QByteArray stored = DataFileHash();
    Start();
    QCOMPARE(messages->asked.size(), 1);
    QCOMPARE(messages->asked.at(0).title, QStringLiteral("Tarno - Unfinished Game"));
    QCOMPARE(messages->asked.at(0).text,
             QStringLiteral("The unfinished game could not be restored and has been removed.\r\n") + why);
    QVERIFY(!KeptGame::Exists());
    QCOMPARE(DataFileHash(), stored);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(0)); // a new game
    // Once: the next start says nothing.
    w.reset();
    messages->Clear();
    Start();
    QVERIFY(messages->asked.isEmpty());
}

void tst_keptwindow::restoredGameFinishedRecordsOnce()
{
    QVERIFY(modDatabase::OpenDataFile(false));
    QCOMPARE(modDatabase::AddRosterName(QStringLiteral("Ann")), modDatabase::RosterChange::Done);
    modDatabase::CloseDataFile();
    QCOMPARE(GamesPlayed(QStringLiteral("Ann")), qint64(0));
    // Ann's last turn, kept after its first roll.
    Game last({QStringLiteral("Ann")});
    // Zeros in 1 to 12 leave Chance, 13, as the one open category, so a single entry ends the
    // game. It will be worth 6 + 6 + 6 + 6 + 5 = 29.
    for (int k = 1; k <= 12; ++k)
        last.SetScore(1, k, 0);
    last.SetScore(1, Game::Slots, 0);
    QVERIFY(last.Roll({6, 6, 6, 6, 5}));
    Settings().set(Settings::KeepGame, true);
    QVERIFY(KeptGame::Save(last));

    Start();
    QCOMPARE(TurnOf(*w).GameState(), last);
    messages->Answer(QMessageBox::Yes); // satisfied with the roll
    ClickRoll(*w);
    ClickCategory(*w, 13);
    Settle();
    QCOMPARE(TurnOf(*w).GameState().Score(1, 13), qint16(29));
    QCOMPARE(GamesPlayed(QStringLiteral("Ann")), qint64(1));
    // Finished: nothing kept at the end, nothing restored and counted again.
    Action(*w, "mnuExit")->trigger();
    QVERIFY(!KeptGame::Exists());
    w.reset();
    Start();
    QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
    QCOMPARE(GamesPlayed(QStringLiteral("Ann")), qint64(1));
}

QTEST_MAIN(tst_keptwindow)
#include "tst_keptwindow.moc"
