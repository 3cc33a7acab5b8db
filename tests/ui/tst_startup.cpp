// Start-up and shut-down: options and players through the data file, menus.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlRecord>
#include <QPushButton>
#include "ui/Controls.h"
#include <QTest>

#include <memory>

using namespace TestSupport;

namespace {

// Direct access to a data file, beside the game's own connection.
class Sql
{
public:
    // Uses a connection name of its own, so the default connection is left alone. The name is
    // fixed, so just one Sql may exist at a time.
    explicit Sql(const QString &path)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-direct"));
        m_db.setDatabaseName(path);
        QVERIFY(m_db.open());
    }
    // The member is emptied before removeDatabase(), since Qt warns about a connection that is
    // removed while a QSqlDatabase still refers to it.
    ~Sql()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("test-direct"));
    }
    // Binds the values to the question marks in order, so {2, "Bob"} fills "VALUES (?, ?)" with
    // seat 2 and Bob.
    void Run(const QString &statement, const QVariantList &values = {})
    {
        QSqlQuery q(m_db);
        QVERIFY2(q.prepare(statement), qPrintable(q.lastError().text()));
        for (const QVariant &v : values)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Gives every value as text, so a count of three reads "3" and a NULL an empty string. A
    // statement that fails gives no rows, just like an empty table.
    QList<QStringList> Rows(const QString &statement)
    {
        QList<QStringList> rows;
        QSqlQuery q(m_db);
        if (!q.exec(statement))
            return rows;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row.append(q.value(i).toString());
            rows.append(row);
        }
        return rows;
    }

private:
    QSqlDatabase m_db;
};

// The names in seat order, as the running game holds them.
QStringList Names(const frmMain &w) { return TurnOf(w).GameState().Entries(); }

} // namespace



// Treats each window as one run of the program. A case prepares the data file through Sql, calls
// Start() to have the window read it, plays or changes options, and calls Exit() to have it
// written; a second Sql, or a second Start(), then shows what was kept. Cases that prepare the
// file close their Sql in a block of its own before Start(), so that the test's connection is gone
// when the game reads. Qt Test runs the slots in the order they are declared here, which the first
// one relies on.
class tst_startup : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // First, before any other case could play a computer seat.
    void noSolverBeforeTheFirstFrame();
    void menuTree();
    void defaultsWithoutADataFile();
    void defaultsWithAnEmptySetupTable();
    void storedOptionsAreRead();
    void unreadableStoredValuesGiveTheDefaults_data();
    void unreadableStoredValuesGiveTheDefaults();
    void rememberedPlayersComeBackInOrder();
    void playersAreWrittenEvenWhenNotRemembered();
    void shutDownReplacesTheRowsByEveryPath_data();
    void shutDownReplacesTheRowsByEveryPath();
    void shutDownWithoutADataFileIsSilent();
    void unreadAtStartUpKeepsWhatIsStored_data();
    void unreadAtStartUpKeepsWhatIsStored();
    void newGameShortcutMidTurnAsksNothing();
    void previewToggleBetweenRollsChangesNothingVisible();

private:
    std::unique_ptr<frmMain> w;

    // On a second call the new window is built before reset() destroys the old one, so the old
    // window is still there, after its Exit(), while the new one reads the file.
    void Start()
    {
        w.reset(new frmMain);
        w->show();
    }
    // Compares with the count found on entry, so a case can exit several times and each exit must
    // end the program exactly once more.
    void Exit()
    {
        const int ended = end->count;
        Action(*w, "mnuExit")->trigger();
        QCOMPARE(end->count, ended + 1);
    }
    // Seats the names directly, without the players dialog, and then starts a new game with them.
    void SetPlayers(const QStringList &names)
    {
        TurnOf(*w).SetSeats(names);
        Action(*w, "mnuNewGame")->trigger();
    }
};

void tst_startup::init()
{
    // Each test is a new run of the program: its window makes its own game.
    MakeDoubles();
    // A fresh file for every case, so nothing written by one is read by the next. Cases that need
    // it missing remove it themselves.
    QVERIFY(data->CreateFresh());
}

void tst_startup::cleanup()
{
    // The window goes while the doubles it was built on still exist.
    w.reset();
    DropDoubles();
}

void tst_startup::menuTree()
{
    Start();
    // An empty shortcut means that the item must have none. The checked column holds the state of
    // a first run, where only animation and the expert strength are on.
    struct Item { const char *name; const char *caption; QKeySequence shortcut; bool checkable; bool checked; };
    const Item items[] = {
        {"mnuNewGame", "&New Game", QKeySequence(Qt::Key_F3), false, false},
        {"mnuNewPlayers", "Change &Players...", {}, false, false},
        {"mnuUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), false, false},
        {"mnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), false, false},
        {"mnuRememberPlayers", "&Remember Players", {}, true, false},
        {"mnuKeepGame", "Keep &Unfinished Game", {}, true, false},
        {"mnuUseKeyboard", "Use &Keyboard", QKeySequence(Qt::CTRL | Qt::Key_K), true, false},
        {"mnuScoringPreview", "Show &Scoring Preview", QKeySequence(Qt::CTRL | Qt::Key_P), true, false},
        {"mnuAnimation", "&Animate Rolling", QKeySequence(Qt::CTRL | Qt::Key_A), true, true},
        {"mnuCoach", "&Coach", QKeySequence(Qt::CTRL | Qt::Key_H), true, false},
        {"mnuHints", "Show Hints on the Board", {}, true, false},
        {"mnuExpert", "&Expert", {}, true, true},
        {"mnuCasual", "&Casual", {}, true, false},
        {"mnuScoringSummary", "Scoring Su&mmary...", {}, false, false},
        {"mnuHighScores", "&High Scores...", {}, false, false},
        {"mnuInstructions", "&Contents...", QKeySequence(Qt::Key_F1), false, false},
        {"mnuAbout", "&About...", {}, false, false},
    };
    for (const Item &item : items) {
        // The search covers everything below the window, so items of submenus are found by name as
        // well.
        auto *a = w->findChild<QAction *>(QLatin1String(item.name));
        QVERIFY2(a, item.name);
        QCOMPARE(a->text(), QLatin1String(item.caption));
        // Compares the first shortcut only; further ones, such as a second key for a new game, do
        // not show here.
        QCOMPARE(a->shortcut(), item.shortcut);
        QCOMPARE(a->isCheckable(), item.checkable);
        QCOMPARE(a->isChecked(), item.checked);
    }
    const QList<QAction *> top = w->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(top.at(1)->text(), QStringLiteral("&Options"));
    QCOMPARE(top.at(2)->text(), QStringLiteral("&Help"));
    // Separators where the menus have them.
    QStringList options;
    // Written as names with "-" for a separator, so one comparison covers the order, the
    // separators and any entry too many.
    for (QAction *a : Menu(*w, "mnuOptions")->actions())
        options.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // mnuExpert and mnuCasual are in the table above but not here, because they are not direct
    // entries of this menu.
    QCOMPARE(options, QStringList({"mnuRememberPlayers", "mnuKeepGame", "-", "mnuUseKeyboard", "mnuScoringPreview", "mnuAnimation",
                                   "mnuCoach", "mnuHints", "mnuComputerStrength", "mnuZoom", "-", "mnuScoringSummary", "mnuHighScores"}));
    // Undo stands alone between two separators, at 2 and 4.
    QCOMPARE(Menu(*w, "mnuFile")->actions().at(2)->isSeparator(), true);
    QCOMPARE(Menu(*w, "mnuFile")->actions().at(3)->objectName(), QStringLiteral("mnuUndo"));
    QCOMPARE(Menu(*w, "mnuFile")->actions().at(4)->isSeparator(), true);
    QVERIFY(!Action(*w, "mnuUndo")->isEnabled()); // nothing entered yet
    QCOMPARE(Menu(*w, "mnuHelp")->actions().at(1)->isSeparator(), true);
    // A checkable item toggles once per trigger.
    Action(*w, "mnuRememberPlayers")->trigger();
    QVERIFY(Action(*w, "mnuRememberPlayers")->isChecked());
    Action(*w, "mnuAnimation")->trigger();
    // Animation starts on, so the one trigger turns it off, whereas Remember Players went from off
    // to on.
    QVERIFY(!Action(*w, "mnuAnimation")->isChecked());
}

void tst_startup::defaultsWithoutADataFile()
{
    // Removed before the window is built, so the start-up finds no file.
    QFile::remove(data->Path());
    Start();
    QCOMPARE(Names(*w), QStringList({"< Player 1 >"}));
    QVERIFY(!Action(*w, "mnuRememberPlayers")->isChecked());
    QVERIFY(!Action(*w, "mnuUseKeyboard")->isChecked());
    QVERIFY(!Action(*w, "mnuScoringPreview")->isChecked());
    QVERIFY(Action(*w, "mnuAnimation")->isChecked());
    QVERIFY(!Action(*w, "mnuScoringSummary")->isEnabled());
    // A missing file is no reason to bother the player, either here or at the exit below.
    QVERIFY(messages->asked.isEmpty());
    QCOMPARE(TurnOf(*w).EditGame().Seats(), 1);
    QCOMPARE(int(TurnOf(*w).EditGame().Session(1).SessionLow), 9999);
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
    Exit();
    // SQLite creates a missing file when it opens one in its default mode, so this would catch a
    // plain open at start-up or exit.
    QVERIFY(!QFile::exists(data->Path())); // never created by the game
    QVERIFY(messages->asked.isEmpty());
}

void tst_startup::defaultsWithAnEmptySetupTable()
{
    Start();
    QVERIFY(Action(*w, "mnuAnimation")->isChecked());
    QVERIFY(!Action(*w, "mnuRememberPlayers")->isChecked() && !Action(*w, "mnuUseKeyboard")->isChecked());
    QVERIFY(!Action(*w, "mnuScoringSummary")->isEnabled());
    Exit();
    Sql sql(data->Path());
    // The exit adds the row that was missing, and just one.
    QCOMPARE(sql.Rows(QStringLiteral("SELECT count(*) FROM Setup")).first().first(), QStringLiteral("1"));
}

void tst_startup::storedOptionsAreRead()
{
    {
        Sql sql(data->Path());
        // The columns are RememberPlayers, UseKeyboard, ShowScoringPreview and AnimateRolling.
        // Each value is the opposite of its default, so an option that was not read shows up
        // below. The second row holds exactly the defaults, so reading that one instead would fail
        // too.
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES (1, 1, 1, 0)"));
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES (0, 0, 0, 1)")); // further rows are ignored
    }
    Start();
    QVERIFY(Action(*w, "mnuRememberPlayers")->isChecked());
    QVERIFY(Action(*w, "mnuUseKeyboard")->isChecked());
    QVERIFY(Action(*w, "mnuScoringPreview")->isChecked());
    QVERIFY(!Action(*w, "mnuAnimation")->isChecked());
    // Use Keyboard came from the file: no question, and the cursor after a roll.
    dice->Push({1, 2, 3, 4, 5});
    ClickRoll(*w);
    FinishRoll(*w);
    // The inverted picture marks the die under the cursor. Down then acts on that same die, and
    // its new top position shows that the key was taken without a question first.
    QVERIFY(Die(*w, 2)->PictureInverted());
    QTest::keyClick(w->centralWidget(), Qt::Key_Down);
    QVERIFY(messages->asked.isEmpty());
    QCOMPARE(DieTop(*w, 2), 960);
}

void tst_startup::unreadableStoredValuesGiveTheDefaults_data()
{
    // The text goes straight behind VALUES, so it carries its own parentheses.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("players");
    QTest::newRow("a flag that is not a boolean") << "('maybe', 1, 1, 1)" << 2;
    QTest::newRow("a missing flag") << "(1, NULL, 1, 1)" << 2;
    // The options in this row are sound; here it is the number of players that cannot be right, as
    // a game has at most eight seats.
    QTest::newRow("nine remembered players") << "(1, 0, 0, 1)" << 9;
}

void tst_startup::unreadableStoredValuesGiveTheDefaults()
{
    QFETCH(QString, setup);
    QFETCH(int, players);
    {
        Sql sql(data->Path());
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES ") + setup);
        // At least two players are stored in each case, so a single default name below means that
        // none of them came back.
        for (int i = 1; i <= players; ++i)
            sql.Run(QStringLiteral("INSERT INTO PlayersInUse VALUES (?, ?)"), {i, modCommon::PlaceholderName(i)});
    }
    Start();
    // Nine names are dropped altogether and not cut down to the first eight.
    QCOMPARE(Names(*w), QStringList({"< Player 1 >"}));
    QVERIFY(TurnOf(*w).EditGame().Seats() <= 8);
    // With "(1, NULL, 1, 1)" the first flag is a good 1, yet Remember Players must be off: one bad
    // value discards the good ones beside it. The row with nine players is left out, since its
    // flags are readable.
    if (players <= 8) {
        // The whole row counts as unreadable: every option at its default.
        QVERIFY(!Action(*w, "mnuRememberPlayers")->isChecked());
        QVERIFY(!Action(*w, "mnuUseKeyboard")->isChecked());
        QVERIFY(Action(*w, "mnuAnimation")->isChecked());
    }
    QVERIFY(messages->asked.isEmpty());
}

void tst_startup::noSolverBeforeTheFirstFrame()
{
    // The solver is one instance for the whole process, so the check after the start means
    // something only if none exists before it.
    QVERIFY(!Solve::Solver::instanceBuilt());
    Start();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Runs what the start-up has queued, so a solver built by a posted event would be seen as
    // well.
    QCoreApplication::processEvents();
    QVERIFY(!Solve::Solver::instanceBuilt());
}

void tst_startup::rememberedPlayersComeBackInOrder()
{
    Start();
    // Without the tick the names would still be written but not read back, as
    // playersAreWrittenEvenWhenNotRemembered() shows.
    Action(*w, "mnuRememberPlayers")->trigger();
    // Not in alphabetical order, so sorting the names anywhere on the way would show. The
    // placeholder in the middle must keep its seat like any other name.
    SetPlayers({"Zoe", "< Player 2 >", "adam"});
    Exit();
    {
        Sql sql(data->Path());
        // Seats are numbered from 1 in the file.
        QCOMPARE(sql.Rows(QStringLiteral("SELECT PlayerNumber, PlayerName FROM PlayersInUse ORDER BY PlayerNumber")),
                 QList<QStringList>({{"1", "Zoe"}, {"2", "< Player 2 >"}, {"3", "adam"}}));
    }
    end->count = 0;
    // The next run of the program, on the file the first one left.
    Start();
    QCOMPARE(Names(*w), QStringList({"Zoe", "< Player 2 >", "adam"}));
    QVERIFY(Action(*w, "mnuScoringSummary")->isEnabled());
    QCOMPARE(TurnOf(*w).EditGame().Seats(), 3);
    // The first seat begins, under its remembered name.
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Zoe's turn. Please roll."));
}

void tst_startup::playersAreWrittenEvenWhenNotRemembered()
{
    Start();
    SetPlayers({"Ann", "Bob", "Cy"});
    QVERIFY(!Action(*w, "mnuRememberPlayers")->isChecked());
    Exit();
    {
        Sql sql(data->Path());
        // The option governs the reading at start-up and not the writing at the exit.
        QCOMPARE(sql.Rows(QStringLiteral("SELECT count(*) FROM PlayersInUse")).first().first(), QStringLiteral("3"));
    }
    Start();
    // Three names are in the file, but the option was stored as off, so the run begins with the
    // default seat.
    QCOMPARE(Names(*w), QStringList({"< Player 1 >"}));
    // Ticking it now brings back only this run's single player next time.
    Action(*w, "mnuRememberPlayers")->trigger();
    Exit();
    Start();
    // The exit before this replaced the three rows by the one seat of its run. Had Ann, Bob and Cy
    // still been there, they would come back now that the option is on.
    QCOMPARE(Names(*w), QStringList({"< Player 1 >"}));
    QVERIFY(Action(*w, "mnuRememberPlayers")->isChecked());
}

void tst_startup::shutDownReplacesTheRowsByEveryPath_data()
{
    QTest::addColumn<int>("path");
    QTest::newRow("Exit") << 0;
    QTest::newRow("close button") << 1;
    QTest::newRow("No to another game") << 2;
}

void tst_startup::shutDownReplacesTheRowsByEveryPath()
{
    QFETCH(int, path);
    {
        Sql sql(data->Path());
        // Two Setup rows and five players, more than the exit will write, so rows that are merely
        // updated or added to would leave old ones behind.
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES (0, 0, 0, 0)"));
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES (0, 0, 0, 0)"));
        for (int i = 1; i <= 5; ++i)
            sql.Run(QStringLiteral("INSERT INTO PlayersInUse VALUES (?, ?)"), {i, QStringLiteral("Old%1").arg(i)});
    }
    Start();
    Action(*w, "mnuAnimation")->setChecked(false);
    // The one option that differs from the stored row, to be found as the second value below.
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    SetPlayers({"Ann", "Bob", "Cy"});
    if (path == 0) {
        Action(*w, "mnuExit")->trigger();
    } else if (path == 1) {
        w->close();
    } else {
        // Set up before the turns are played, because the dialog opens inside the last of them and
        // has to be answered there.
        modals->OnNext(QStringLiteral("frmNewGame"), [](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdNo")), Qt::LeftButton);
        });
        // Thirteen categories for three seats make 39 turns. The category is the outer loop
        // because the seats take turns: all three fill category 1 before any fills category 2. The
        // last turn ends the game and brings up frmNewGame, where No ends the program.
        for (int k = 1; k <= 13; ++k)
            for (int seat = 1; seat <= 3; ++seat)
                PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, k);
    }
    QCOMPARE(end->count, 1);
    QCOMPARE(end->count, 1);
    Sql sql(data->Path());
    QCOMPARE(sql.Rows(QStringLiteral("SELECT RememberPlayers, UseKeyboard, ShowScoringPreview, AnimateRolling FROM Setup")),
             QList<QStringList>({{"0", "1", "0", "0"}}));
    // Sorted by rowid, so the order of the rows themselves is checked, and any "Old" name left
    // over would show.
    QCOMPARE(sql.Rows(QStringLiteral("SELECT PlayerNumber, PlayerName FROM PlayersInUse ORDER BY rowid")),
             QList<QStringList>({{"1", "Ann"}, {"2", "Bob"}, {"3", "Cy"}}));
    // The game in progress is not saved anywhere.
    QCOMPARE(sql.Rows(QStringLiteral("SELECT count(*) FROM Player WHERE PlayerName IN ('Ann', 'Bob', 'Cy')")).first().first(),
             QStringLiteral("0"));
    // A second close changes nothing more.
    w->close();
    QCOMPARE(end->count, 1);
}

void tst_startup::unreadAtStartUpKeepsWhatIsStored_data()
{
    QTest::addColumn<bool>("toggleKeyboard");
    QTest::addColumn<QStringList>("players"); // chosen in this run; empty: none chosen
    QTest::addColumn<QList<QStringList>>("setup");
    QTest::addColumn<QList<QStringList>>("seats");
    // Must match the rows that the test itself inserts.
    const QList<QStringList> storedSetup{{"1", "0", "1", "0"}};
    const QList<QStringList> storedSeats{{"1", "Ann"}, {"2", "Bob"}};
    QTest::newRow("nothing changed") << false << QStringList() << storedSetup << storedSeats;
    // Only the second value, UseKeyboard, differs from what was stored.
    QTest::newRow("one option changed") << true << QStringList() << QList<QStringList>{{"1", "1", "1", "0"}} << storedSeats;
    QTest::newRow("players chosen") << false << QStringList{"Cy", "Dee"} << storedSetup
                                    << QList<QStringList>{{"1", "Cy"}, {"2", "Dee"}};
    // One chosen player replaces both stored ones: the seats are replaced as a whole and not
    // merged, so Bob does not stay in seat 2.
    QTest::newRow("both") << true << QStringList{"Cy"} << QList<QStringList>{{"1", "1", "1", "0"}}
                          << QList<QStringList>{{"1", "Cy"}};
}

// The file could not be read at start-up (here: it was away) but is there at
// the exit: the defaults the run began with do not replace what it holds;
// only what the player changed goes in.
void tst_startup::unreadAtStartUpKeepsWhatIsStored()
{
    QFETCH(bool, toggleKeyboard);
    QFETCH(QStringList, players);
    QFETCH(QList<QStringList>, setup);
    QFETCH(QList<QStringList>, seats);
    {
        Sql sql(data->Path());
        // Differs from the defaults in three of the four flags. Writing the run's defaults over it
        // would leave 0, 0, 0, 1 in the file.
        sql.Run(QStringLiteral("INSERT INTO Setup VALUES (1, 0, 1, 0)"));
        sql.Run(QStringLiteral("INSERT INTO PlayersInUse VALUES (1, 'Ann'), (2, 'Bob')"));
    }
    const QString away = data->Path() + QStringLiteral(".away");
    // The Sql above is closed by now, so the file is not open while it is moved away.
    QVERIFY(QFile::rename(data->Path(), away));
    Start();
    // Shows that the run really began with defaults; otherwise the comparison at the end would
    // prove nothing.
    QVERIFY(!Action(*w, "mnuRememberPlayers")->isChecked());
    QVERIFY(Action(*w, "mnuAnimation")->isChecked());
    QCOMPARE(Names(*w), QStringList{QStringLiteral("< Player 1 >")});
    // Back before anything is changed, so the exit finds the file with its old rows.
    QVERIFY(QFile::rename(away, data->Path()));
    if (toggleKeyboard)
        Action(*w, "mnuUseKeyboard")->trigger();
    // An empty list leaves the seats untouched, so the exit must keep the stored names.
    if (!players.isEmpty())
        SetPlayers(players);
    Exit();
    QVERIFY(messages->asked.isEmpty());
    Sql sql(data->Path());
    QCOMPARE(sql.Rows(QStringLiteral("SELECT RememberPlayers, UseKeyboard, ShowScoringPreview, AnimateRolling FROM Setup")),
             setup);
    QCOMPARE(sql.Rows(QStringLiteral("SELECT PlayerNumber, PlayerName FROM PlayersInUse ORDER BY PlayerNumber")), seats);
}

void tst_startup::shutDownWithoutADataFileIsSilent()
{
    Start();
    // Unlike defaultsWithoutADataFile(), the start-up still reads the file; it is gone only when
    // the exit wants to write. The new names are then lost without a message, and no new file
    // appears.
    QFile::remove(data->Path());
    SetPlayers({"Ann", "Bob"});
    Exit();
    QVERIFY(!QFile::exists(data->Path()));
    QVERIFY(messages->asked.isEmpty());
    QCOMPARE(end->count, 1);
}

void tst_startup::newGameShortcutMidTurnAsksNothing()
{
    Start();
    Action(*w, "mnuAnimation")->setChecked(false);
    // One finished turn and one roll of the next, so the key comes in the middle of a turn with a
    // score already on the board.
    PlayTurn(*w, *dice, *messages, {2, 3, 4, 5, 6}, 11);
    dice->Push({1, 1, 1, 1, 1});
    ClickRoll(*w);
    FinishRoll(*w);
    // Drops whatever playing has asked, so the check below counts the shortcut's own messages
    // only.
    messages->Clear();
    w->activateWindow();
    // Qt delivers a shortcut to the active window, so the key has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F3);
    QVERIFY(messages->asked.isEmpty());
    // The entry is open again in the game's data, and the lines below check that the board agrees.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 11)), -1);
    QVERIFY(Cell(*w, 11)->Caption().isEmpty());
    QCOMPARE(Label(*w, "lblTotal")->Caption(), QStringLiteral("0"));
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
    QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
}

void tst_startup::previewToggleBetweenRollsChangesNothingVisible()
{
    Start();
    Action(*w, "mnuAnimation")->setChecked(false);
    dice->Push({1, 2, 3, 4, 5});
    ClickRoll(*w);
    FinishRoll(*w);
    // Turned on after the dice have been rolled, when there would be something to preview.
    Action(*w, "mnuScoringPreview")->trigger();
    // All thirteen categories are open at this point, so a preview drawn at once would show in at
    // least one cell.
    for (int k = 1; k <= 13; ++k) {
        QVERIFY(Cell(*w, k)->Caption().isEmpty());
        QVERIFY(!Raised(*w, k));
    }
    // The option did change, so the empty cells are not due to a trigger that had no effect.
    QVERIFY(Action(*w, "mnuScoringPreview")->isChecked());
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
