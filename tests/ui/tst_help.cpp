// The help window: contents every time, the same window each time, a missing
// help file reported in the window, and a help file that covers the game.

#include "DialogParts.h"
#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Game.h"
#include "game/Scoring.h"
#include "game/Seams.h"
#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/frmMain.h"
#include "game/Language.h"
#include "game/Scoring.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

// TARNO_SOURCE_DIR is a string literal joined to the rest at compile time, so the tests read the
// help page of the source tree and need no copy beside the test program.
const QString HelpSource = QStringLiteral(TARNO_SOURCE_DIR "/resources/Tarno.html");

// Gives the raw HTML, not the rendered text. A file that cannot be opened gives an empty string,
// so a caller must check for that before it looks for anything in the result.
QString ReadSource()
{
    QFile f(HelpSource);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Every anchor name the rendered document knows.
QSet<QString> AnchorNames(const QTextDocument *doc)
{
    QSet<QString> names;
    // An anchor's name is kept in the character format of a text fragment, so the walk goes block
    // by block and then through each block's fragments. The set folds a name that turns up on
    // several fragments into one entry.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString &n : it.fragment().charFormat().anchorNames())
                names.insert(n);
        }
    }
    return names;
}

// findChildren searches the whole tree below the owner and finds hidden windows too, so a help
// window that was closed but still exists is counted.
int CountHelpWindows(QWidget *owner) { return int(owner->findChildren<frmHelp *>().size()); }

} // namespace

using namespace TestSupport;

// Each test, and each row of a data-driven test, runs between its own init and cleanup with a new
// owner window. The tests open the help through HelpViewer::ShowContents or the game's menu, fetch
// the window with HelpViewer::Window, and then read its text pane and press its buttons. A slot
// ending in _data fills the rows for the slot of the same name without that ending.
class tst_help : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contentsOpensTheHelpBesideTheGame();
    void contentsTwiceReturnsTheSameWindowToTheContents();
    void contentsAfterClosingBringsTheWindowBack();
    void contentsButtonGoesBackToTheContents();
    void missingFileIsReportedInTheWindow_data();
    void missingFileIsReportedInTheWindow();
    void helpFileIsReadAfreshEachTime();
    void helpNamesEveryCategoryAndTopic_data();
    void helpNamesEveryCategoryAndTopic();
    void helpSaysWhatTheRecordWindowsShow();
    void optionsSectionNamesEveryItemOfTheOptionsMenu();
    void everyContentsLinkLeadsToASection();
    void contentsFromTheMenuTwiceLeavesTheGameWhereItWas();
    void contentsWithoutAHelpFileBesideTheProgram();
    void helpInEveryLanguage_data();
    void helpInEveryLanguage();

private:
    // Stands in for the game's window as the owner of the help. It is made in init and deleted in
    // cleanup, so it is valid only while a test runs.
    QWidget *m_owner = nullptr;
    // Lives as long as m_owner does. Its list of asked messages is what cleanup inspects.
    TestSupport::ScriptedMessages *m_messages = nullptr;

};

// Qt Test calls this before each test function and again before each data row. The owner is shown
// because several tests check that it is still visible after the help has opened.
void tst_help::init()
{
    m_owner = new QWidget;
    m_owner->resize(305, 304);
    m_owner->show();
    m_messages = new TestSupport::ScriptedMessages;
}

void tst_help::cleanup()
{
    // The count is taken before the object goes and compared only at the end. A failing QCOMPARE
    // returns from the function at once, so a comparison placed before the deletes would leave
    // both objects behind.
    const auto asked = m_messages->asked.size();
    delete m_messages;
    // The help window is a child of the owner and is deleted with it, so the next test starts
    // without one.
    delete m_owner;
    // The help window never speaks through a message box.
    QCOMPARE(asked, 0);
}

void tst_help::contentsOpensTheHelpBesideTheGame()
{
    // Checked first, so that a wrong source path fails here and does not look like a fault of the
    // help window.
    QVERIFY(QFile::exists(HelpSource));
    QCOMPARE(HelpViewer::Window(m_owner), nullptr);
    HelpViewer::ShowContents(m_owner, HelpSource);

    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The help has the owner as its parent but must still be a top-level window of its own, and
    // not a modal one.
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    QVERIFY(help->FileFound());
    QCOMPARE(help->windowTitle(), QStringLiteral("Tarno Help"));
    // Only the file is compared. The fragment is dropped, so the check does not depend on which
    // section the address names.
    QCOMPARE(TestSupport::HelpPane(*help)->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(HelpSource));
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("Contents")));
    QCOMPARE(TestSupport::HelpPane(*help)->verticalScrollBar()->value(), 0);
    // The game's window stays as it was and can still be used.
    QVERIFY(m_owner->isVisible());
    QVERIFY(m_owner->isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_help::contentsTwiceReturnsTheSameWindowToTheContents()
{
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QTextBrowser *browser = TestSupport::HelpPane(*help);

    // Read on somewhere far down the page.
    QUrl far = QUrl::fromLocalFile(HelpSource);
    far.setFragment(QStringLiteral("menus"));
    browser->setSource(far);
    // Shows that the jump really scrolled. On a page that fitted the pane the value would stay 0,
    // and the check for 0 after the second ShowContents would prove nothing.
    QVERIFY(browser->verticalScrollBar()->value() > 0);

    HelpViewer::ShowContents(m_owner, HelpSource);
    // The pointers are compared, so this asks for the very same window and not merely one that
    // looks alike. The count below rules out a second one left under the owner.
    QCOMPARE(HelpViewer::Window(m_owner), help);
    QCOMPARE(CountHelpWindows(m_owner), 1);
    QVERIFY(help->isVisible());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(browser->source().fragment().isEmpty());
    // The page the reader left is one step back.
    QVERIFY(TestSupport::Button(*help, "cmdBack")->isEnabled());
}

void tst_help::contentsAfterClosingBringsTheWindowBack()
{
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QTest::mouseClick(TestSupport::Button(*help, "cmdClose"), Qt::LeftButton);
    // The pointer is used again after the click, so closing may only hide the window and must not
    // delete it.
    QVERIFY(!help->isVisible());
    QVERIFY(m_owner->isVisible());

    HelpViewer::ShowContents(m_owner, HelpSource);
    QCOMPARE(HelpViewer::Window(m_owner), help);
    QCOMPARE(CountHelpWindows(m_owner), 1);
    QVERIFY(help->isVisible());
    QCOMPARE(TestSupport::HelpPane(*help)->verticalScrollBar()->value(), 0);
}

void tst_help::contentsButtonGoesBackToTheContents()
{
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QUrl section = QUrl::fromLocalFile(HelpSource);
    section.setFragment(QStringLiteral("datafile"));
    TestSupport::HelpPane(*help)->setSource(section);
    QVERIFY(TestSupport::HelpPane(*help)->verticalScrollBar()->value() > 0);

    QTest::mouseClick(TestSupport::Button(*help, "cmdContents"), Qt::LeftButton);
    QCOMPARE(TestSupport::HelpPane(*help)->verticalScrollBar()->value(), 0);
    QVERIFY(TestSupport::HelpPane(*help)->source().fragment().isEmpty());

    // Going to the contents must count as a step in the pane's history. The steps are contents,
    // datafile, contents, so one step back lands on datafile.
    QTest::mouseClick(TestSupport::Button(*help, "cmdBack"), Qt::LeftButton);
    QCOMPARE(TestSupport::HelpPane(*help)->source().fragment(), QStringLiteral("datafile"));
}

void tst_help::missingFileIsReportedInTheWindow_data()
{
    QTest::addColumn<bool>("emptyName");
    QTest::newRow("file not there") << false;
    QTest::newRow("no file named") << true;
}

void tst_help::missingFileIsReportedInTheWindow()
{
    QFETCH(bool, emptyName);
    QTemporaryDir dir;
    // The temporary directory is new and empty, so the named file cannot be there. The other row
    // passes a null string, the case of no file name at all.
    const QString missing = emptyName ? QString() : dir.filePath(QStringLiteral("Tarno.html"));

    HelpViewer::ShowContents(m_owner, missing);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(!help->FileFound());
    const QString text = TestSupport::HelpPane(*help)->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("The help file could not be found")), qPrintable(text));
    // With no name there is no path to look for, and since every string contains the empty string
    // the check would pass whatever the pane showed.
    if (!emptyName)
        QVERIFY2(text.contains(missing), qPrintable(text));
    QVERIFY(!TestSupport::Button(*help, "cmdBack")->isEnabled());
    // The game is untouched and not blocked.
    QVERIFY(m_owner->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// One path is used throughout while the file behind it is missing, present, removed, put back and
// overwritten. The address never changes, so a viewer that skipped loading an address it already
// shows would fail here.
void tst_help::helpFileIsReadAfreshEachTime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarno.html"));
    HelpViewer::ShowContents(m_owner, path);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    QVERIFY(!help->FileFound());

    QVERIFY(QFile::copy(HelpSource, path));
    HelpViewer::ShowContents(m_owner, path);
    QVERIFY(help->FileFound());
    QVERIFY(!TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("could not be found")));
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("Full House")));

    // And a help file that goes away again is reported, not shown stale.
    QVERIFY(QFile::remove(path));
    HelpViewer::ShowContents(m_owner, path);
    QVERIFY(!help->FileFound());
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("could not be found")));

    // Put back, it is read again rather than the report left standing; and
    // a help file replaced on disk shows as it is now.
    QVERIFY(QFile::copy(HelpSource, path));
    HelpViewer::ShowContents(m_owner, path);
    QVERIFY(help->FileFound());
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("Full House")));
    {
        // The block ends the life of the QFile, which flushes and closes it. Without that the new
        // text could still sit in the buffer when ShowContents reads the file.
        QFile f(path);
        // QFile::copy carries the permissions over, so a read-only source gives a read-only copy.
        // The owner's write bit is added before the file is opened for writing.
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::WriteOwner));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<html><body><h1>Contents</h1><p>A newer help file.</p></body></html>");
    }
    HelpViewer::ShowContents(m_owner, path);
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(QStringLiteral("A newer help file.")));
}

// Each row is a phrase that must stand in the rendered English help. The category rows are named
// by number, so a failing row can be told apart whatever the rule table calls the category.
void tst_help::helpNamesEveryCategoryAndTopic_data()
{
    QTest::addColumn<QString>("phrase");
    // The thirteen categories by the names the scoreboard gives them (a
    // category renamed or added in the rule table must reach the help).
    for (int k = 1; k <= 13; ++k)
        QTest::newRow(qPrintable(QStringLiteral("category %1").arg(k))) << Scoring::CategoryName(k);
    // The options by their menu captions, and the keys.
    for (const char *option : {"Remember Players", "Use Keyboard", "Show Scoring Preview", "Animate Rolling"})
        QTest::newRow(option) << QString::fromLatin1(option);
    for (const char *key : {"F1", "F3", "Ctrl+K", "Ctrl+P", "Ctrl+A", "Enter", "Up arrow", "Down arrow",
                            "Left arrow", "Right arrow"})
        QTest::newRow(key) << QString::fromLatin1(key);
    QTest::newRow("data file") << QStringLiteral("Tarno.dat");
    QTest::newRow("left bonus") << QStringLiteral("bonus of 35 points");
    QTest::newRow("left bonus level") << QStringLiteral("63");
    QTest::newRow("five of a kind bonus") << QStringLiteral("bonus of 100 points");
    QTest::newRow("high scores") << QStringLiteral("High Scores...");
    QTest::newRow("summary") << QStringLiteral("Scoring Summary...");
    QTest::newRow("players") << QStringLiteral("Change Players...");
    QTest::newRow("playing to win") << QStringLiteral("Expert (plays to win)");
    QTest::newRow("chances") << QStringLiteral("chance of winning");
    QTest::newRow("chances computing") << QStringLiteral("computing");
    QTest::newRow("lone chance") << QStringLiteral("chance of a high score");
}

void tst_help::helpNamesEveryCategoryAndTopic()
{
    QFETCH(QString, phrase);
    // An empty phrase would leave a pattern that matches almost any text, so a category without a
    // name has to fail here.
    QVERIFY(!phrase.isEmpty());
    // As the reader sees it: the text of the rendered page.
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    // Line breaks and runs of spaces become single spaces, so a phrase still matches where the
    // page breaks it over two lines.
    const QString text = TestSupport::HelpPane(*help)->toPlainText().simplified();
    // The phrase must stand alone: F1 is not found in F10, nor 63 in 163. Plain word boundaries
    // would not do, because "High Scores..." ends in a period and there is no boundary between a
    // period and a space. Escaping makes the periods and the plus in Ctrl+K literal.
    const QRegularExpression word(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(phrase)));
    QVERIFY2(word.match(text).hasMatch(), qPrintable(phrase));
}

namespace {

// The heads of a window's columns and rows, lower case, without their colons.
QStringList Heads(QWidget *window)
{
    QStringList heads;
    for (const CaptionLabel *l : window->findChildren<CaptionLabel *>()) {
        // Heads are picked by object name: those ending in Lbl, and three more that do not follow
        // that pattern. A head under another name is passed over, so a new one in these windows
        // must fit the pattern or be added here.
        const QString name = l->objectName();
        if (!name.endsWith(QLatin1String("Lbl")) && name != QLatin1String("lblSession")
            && name != QLatin1String("lblAll") && name != QLatin1String("lblTotals"))
            continue;
        // Brings a caption to the form the help text is searched in. "Games-Played:" becomes
        // "games-played:", then loses its colon, and ends as "games played".
        QString caption = l->Caption().trimmed().toLower();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        // An empty head would be found in any text and so would check nothing.
        if (!caption.isEmpty())
            heads.append(caption.replace(QLatin1Char('-'), QLatin1Char(' ')));
    }
    return heads;
}

// The text of the help between two phrases, lower case.
QString Between(const QString &text, const QString &from, const QString &to)
{
    // The last occurrence is taken because a heading's words can also stand earlier on the page,
    // as in the list of contents. The closing phrase is then looked for from there on.
    const qsizetype start = text.lastIndexOf(from);
    const qsizetype end = start < 0 ? -1 : text.indexOf(to, start);
    // The result includes the opening phrase but not the closing one. In "A x A y B", from A to B,
    // start is 4 and end is 8, which gives "a y ". If either phrase is missing the result is
    // empty, so callers check that first. Both phrases are searched in their exact case, since
    // lowering comes last.
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start).toLower();
}

} // namespace

// The help's account of the end of a game names the heads of the three
// record windows, and every figure it says the results window shows is one
// of that window's heads.
void tst_help::helpSaysWhatTheRecordWindowsShow()
{
    TestSupport::TempDataFile file;
    // The data file has to exist before the high scores window is built, because LoadFailed is
    // asked right after that.
    QVERIFY(file.CreateFresh());
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    const QString text = TestSupport::HelpPane(*help)->toPlainText().simplified();
    const QString section = Between(text, QStringLiteral("End of a game: results"), QStringLiteral("The data file"));
    // A narrower stretch than section, used only for the second check, which goes from the help's
    // words back to the window's heads.
    const QString results = Between(text, QStringLiteral("The results window"), QStringLiteral("If the score beats"));
    QVERIFY(!section.isEmpty());
    QVERIFY(!results.isEmpty());

    frmPlayerResults resultsWindow(m_owner);
    frmHighScores highScores(m_owner);
    QVERIFY(!highScores.LoadFailed());
    // A default-built game is enough, since only the heads of the summary are read. It is declared
    // first and so outlives the window made from it.
    const Game none;
    frmSummary summary(m_owner, none);
    const QStringList resultHeads = Heads(&resultsWindow);
    for (const QStringList &heads : {resultHeads, Heads(&highScores), Heads(&summary)}) {
        // Guards the loop below, which would pass without checking anything if Heads found no
        // labels.
        QVERIFY(heads.size() >= 3);
        for (const QString &head : heads)
            QVERIFY2(section.contains(head), qPrintable(head));
    }
    for (const char *figure : {"high", "low", "average", "games played", "games", "median", "rank"}) {
        const QString f = QString::fromLatin1(figure);
        // A figure is checked only if the help mentions it as a whole word, so "low" is not seen
        // in "below". Each one mentioned must then be among the heads of the results window.
        if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(f)).match(results).hasMatch())
            QVERIFY2(resultHeads.contains(f), qPrintable(QStringLiteral("the help says the results show ") + f));
    }
}

// Every item of the Options menu a player ticks or picks from is named where
// the help describes the options, and nothing there says the menu holds only
// the four options of the data file.
void tst_help::optionsSectionNamesEveryItemOfTheOptionsMenu()
{
    // Declared before the main window, and so destroyed after it: the temporary data file is in
    // place for the window's whole life.
    TestSupport::TempDataFile file;
    TestSupport::RecordedEnd end;
    frmMain w;
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    const QString text = TestSupport::HelpPane(*help)->toPlainText().simplified();
    const QString section = Between(text, QStringLiteral("The four options"), QStringLiteral("Coach in the Options menu"));
    QVERIFY(!section.isEmpty());
    // Between returns lower case, so the unwanted phrase is written in lower case too.
    QVERIFY(!section.contains(QStringLiteral("the options menu has four options,")));

    QStringList items;
    for (QAction *a : Menu(w, "mnuOptions")->actions()) {
        // Takes items that can be ticked or that open a submenu, and leaves out plain commands and
        // separators. The ampersand only marks the menu's access key and does not appear in the
        // help, so it is removed.
        if (a->isCheckable() || a->menu())
            items << a->text().remove(QLatin1Char('&'));
    }
    // Guards against an empty or shortened list, with which the loop below would pass too easily.
    QVERIFY(items.size() >= 6);
    for (const QString &item : items)
        QVERIFY2(section.contains(item.toLower()), qPrintable(item));
}

void tst_help::everyContentsLinkLeadsToASection()
{
    // The links come from the raw HTML and the anchors from the rendered document. A link to a
    // name that the rendering does not keep therefore fails, even if the name stands in the
    // source.
    const QString html = ReadSource();
    QVERIFY(!html.isEmpty());
    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    const QSet<QString> anchors = AnchorNames(TestSupport::HelpPane(*help)->document());

    QStringList targets;
    // Captures what follows the number sign, so href="#joker" gives joker. Links to other pages
    // are not matched.
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(html); it.hasNext();)
        targets << it.next().captured(1);
    QVERIFY(targets.size() >= 10);
    for (const QString &target : targets)
        QVERIFY2(anchors.contains(target), qPrintable(target));

    // Following a link below the contents moves the page down to it.
    QUrl url = QUrl::fromLocalFile(HelpSource);
    url.setFragment(QStringLiteral("joker"));
    TestSupport::HelpPane(*help)->setSource(url);
    QVERIFY(TestSupport::HelpPane(*help)->verticalScrollBar()->value() > 0);
}

namespace {
// What the turn shows and the game reads back, to see it untouched.
QStringList TurnState(const frmMain &w)
{
    // The state is kept as a list of 21 readable strings: five for the dice, one for the button,
    // one for the prompts and fourteen for scores. When two lists differ, QCOMPARE can name the
    // first entry that does.
    QStringList s;
    for (int i = 0; i < 5; ++i)
        s << QStringLiteral("die %1 face %2 at %3,%4")
                 .arg(i)
                 .arg(TurnOf(w).DieValues()[std::size_t(i)])
                 .arg(DieLeft(w, i))
                 .arg(DieTop(w, i));
    s << QStringLiteral("button %1 %2 rolls %3").arg(RollButton(w)->text()).arg(RollButton(w)->isEnabled()).arg(TurnOf(w).RollCount());
    s << QStringLiteral("prompts %1 %2 %3")
             .arg(Shown(Label(w, "lblPleaseRoll")))
             .arg(Shown(Label(w, "lblSelectCategory")))
             .arg(Shown(Label(w, "lblKeep", 0)));
    for (int k = 1; k <= 14; ++k)
        s << QString::number(TurnOf(w).GameState().Score(TurnOf(w).CurrentPlayer(), k));
    return s;
}
} // namespace

void tst_help::contentsFromTheMenuTwiceLeavesTheGameWhereItWas()
{
    TestSupport::TempDataFile data;
    TestSupport::ScriptedDice dice;
    TestSupport::ScriptedModals modals;
    // The menu action takes no path from the test, so the help file is set through the seam before
    // the action is triggered.
    Seams::SetHelpFilePath(HelpSource);
    // A failing check returns early, so the path is reset by a guard that runs on every way out.
    // Left set, it would reach later tests in the same process, and
    // contentsWithoutAHelpFileBesideTheProgram expects the program's own folder to be used.
    const auto restore = qScopeGuard([] { Seams::SetHelpFilePath(QString()); });
    frmMain w;
    Action(w, "mnuAnimation")->setChecked(false);
    w.show();
    TestSupport::RollWith(w, dice, {2, 2, 5, 6, 1});
    // Taken after the roll and before the help opens, so any difference found later came from the
    // help.
    const QStringList before = TurnState(w);

    Action(w, "mnuInstructions")->trigger();
    // The owner here is the real main window, and m_owner plays no part.
    frmHelp *help = HelpViewer::Window(&w);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QUrl section = QUrl::fromLocalFile(HelpSource);
    section.setFragment(QStringLiteral("keyboard"));
    TestSupport::HelpPane(*help)->setSource(section);
    QVERIFY(TestSupport::HelpPane(*help)->verticalScrollBar()->value() > 0);

    Action(w, "mnuInstructions")->trigger();
    QCOMPARE(HelpViewer::Window(&w), help);
    QCOMPARE(int(w.findChildren<frmHelp *>().size()), 1);
    QVERIFY(help->isVisible());
    QCOMPARE(TestSupport::HelpPane(*help)->verticalScrollBar()->value(), 0);

    // No modal window came up, and the turn is as it was and goes on.
    QCOMPARE(modals.shown, QStringList());
    QVERIFY(w.isVisible());
    QCOMPARE(TurnState(w), before);
    // Comes after the comparison, because the click acts on the same turn that TurnState
    // describes.
    TestSupport::ClickDie(w, 0);
    QCOMPARE(TestSupport::DieTop(w, 0), 960);
}

void tst_help::contentsWithoutAHelpFileBesideTheProgram()
{
    // The test program's folder holds no help file, as a broken install would.
    TestSupport::TempDataFile data;
    TestSupport::ScriptedModals modals;
    frmMain w;
    w.show();
    const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/Tarno.html");
    // With a copy of the help in that folder the test would not exercise the missing file, so this
    // is settled first.
    QVERIFY(!QFile::exists(expected));
    const QStringList before = TurnState(w);

    Action(w, "mnuInstructions")->trigger();
    frmHelp *help = HelpViewer::Window(&w);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(!help->FileFound());
    // The report must give the full path that was tried, not just the file name.
    QVERIFY(TestSupport::HelpPane(*help)->toPlainText().contains(expected));
    QCOMPARE(modals.shown, QStringList());
    QCOMPARE(TurnState(w), before);
    QVERIFY(RollButton(w)->isEnabled());
}

// Expands to the main function, which creates the application object and runs the private slots.
// The last two test functions can be defined after it because the class already declares them.
QTEST_MAIN(tst_help)
void tst_help::helpInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row for each language that Language::Available lists, so a language added there is
    // tested without a change here.
    for (const QString &language : Language::Available())
        QTest::newRow(qPrintable(language)) << language;
}

// Each language carried has its help, with the English help's sections and
// links, and with the very words its menus and categories show.
void tst_help::helpInEveryLanguage()
{
    QFETCH(QString, language);
    // Must come before the first translate call, which looks the text up in the translators
    // installed at that moment.
    QVERIFY(Language::Install(language));
    const QString name = QCoreApplication::translate("frmMain", "Tarno.html");
    // The file name is itself a translated text: for a language named de it has to come out as
    // Tarno_de.html. Without a translation the lookup returns Tarno.html unchanged and the row
    // fails here.
    QCOMPARE(name, QStringLiteral("Tarno_%1.html").arg(language));
    const QString path = QStringLiteral(TARNO_SOURCE_DIR "/resources/") + name;
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));

    HelpViewer::ShowContents(m_owner, HelpSource);
    frmHelp *help = HelpViewer::Window(m_owner);
    QVERIFY(help);
    // The names are copied into a set before the same pane loads the other page, so they remain
    // those of the English help.
    const QSet<QString> english = AnchorNames(TestSupport::HelpPane(*help)->document());
    HelpViewer::ShowContents(m_owner, path);
    QVERIFY(help->FileFound());
    // The sets must be equal, so a section missing from the translation fails and so does an extra
    // one.
    QCOMPARE(AnchorNames(TestSupport::HelpPane(*help)->document()), english);
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // By now the English names are known to equal this page's own, so a link found among them
        // leads to a section here as well.
        QVERIFY2(english.contains(target), qPrintable(target));
    }

    const QString text = TestSupport::HelpPane(*help)->toPlainText().simplified();
    TestSupport::TempDataFile data;
    TestSupport::RecordedEnd end;
    // Built after the language is installed, so that its menus can be read in that language.
    frmMain w;
    QStringList words;
    // Collects the captions of the menus, their items and one level of submenus. Each entry of the
    // menu bar must have a menu, because its items are read without a check.
    for (QAction *menu : w.menuBar()->actions()) {
        words << menu->text();
        for (QAction *item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            words << item->text();
            if (item->menu()) {
                for (QAction *sub : item->menu()->actions())
                    words << sub->text();
            }
        }
    }
    for (int k = 1; k <= 13; ++k)
        words << Scoring::CategoryName(k);
    // Shows that the menus were really walked: thirteen of the words are categories, so more than
    // 30 means at least 18 came from the menus.
    QVERIFY(words.size() > 30);
    // The coach's word at a full scoreboard, as the window says it.
    words << QCoreApplication::translate("frmCoach", "You lost %1 points to best play this game: %2% of its value.")
                 .arg(QStringLiteral("11.5"), QStringLiteral("95.4"));
    // translate returns the English source when it finds no translation, so a text that still
    // starts with these words has not been translated.
    QVERIFY(!words.last().startsWith(QLatin1String("You lost")));
    // The chances list's words, as the coach shows them.
    for (const char *word : {"Chance of winning", "computing"})
        words << QCoreApplication::translate("frmCoach", word);
    QVERIFY(!words.last().startsWith(QLatin1String("computing")));
    // Each word is a copy, so the access key mark can be removed from it. Case is ignored because
    // the help may use a caption in the middle of a sentence.
    for (QString word : words) {
        word.remove(QLatin1Char('&'));
        QVERIFY2(text.contains(word, Qt::CaseInsensitive), qPrintable(word));
    }
    Language::Install(QString());
}

#include "tst_help.moc"
