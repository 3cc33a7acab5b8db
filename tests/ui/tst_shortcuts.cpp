// The menus' shortcuts and access keys: the desktop's usual keys beside the
// game's own, and every one of them from the coach's window as well as from
// the main window.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Game.h"
#include "ui/HelpViewer.h"
#include "ui/frmCoach.h"
#include "ui/Accessibility.h"
#include "ui/frmMain.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace TestSupport;

// Sends key presses to a real main window and checks what they do, once with the keyboard focus in
// the main window and once with it in the coach's. Each case gets a new frmMain from init(), built
// on the doubles that must exist before it. Target() then brings the wanted window to the front
// and hands back the widget that takes the key, and the case compares the game, the menus and the
// doubles with what its data row expects. The last case presses nothing and reads the shortcuts
// from the actions themselves.
class tst_shortcuts : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortcutRuns_data();
    void shortcutRuns();
    void accessKeyOpensMenu_data();
    void accessKeyOpensMenu();
    void menuShowsTheGamesOwnKey();

private:
    std::unique_ptr<frmMain> w;

    QAction *Action(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // The window whose focus widget gets the keys: the main window or the coach's.
    QWidget *Target(bool inCoach)
    {
        // Shortcuts go by the active window, so a key sent before the activation is confirmed
        // could be lost. A null result means that the window did not come up, and callers check
        // for it.
        if (!inCoach) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w.get()))
                return nullptr;
            // With no focus widget the window itself takes the key.
            return QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        }
        // The trigger toggles the coach, so this opens it only while it is closed, as it is in a
        // window fresh from init().
        Action("mnuCoach")->trigger();
        frmCoach *coach = w->findChild<frmCoach *>(QStringLiteral("frmCoach"));
        if (!coach || !coach->isVisible())
            return nullptr;
        coach->activateWindow();
        // Waits for the focus and not just for the window: until it has moved, focusWidget() can
        // still be one in the main window, and the case would test the wrong window.
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == coach; }))
            return nullptr;
        return QApplication::focusWidget();
    }
};

void tst_shortcuts::init()
{
    MakeDoubles();
    w.reset(new frmMain);
    // Off from the start, so Ctrl+A is expected to turn it on.
    Action("mnuAnimation")->setChecked(false);
    w->move(0, 40); // room for the coach beside it
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_shortcuts::cleanup()
{
    // The window goes before the doubles, the reverse of the order in init().
    w.reset();
    DropDoubles();
}

void tst_shortcuts::shortcutRuns_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("inCoach");
    QTest::addColumn<QString>("effect");
    const int ctrl = int(Qt::ControlModifier);
    const int none = int(Qt::NoModifier);
    // The effect is a small code that shortcutRuns() takes apart: an action's name beginning with
    // "mnu" for an option that toggles, "zoom <from> to <to>", or one of four fixed words.
    struct Row { const char *name; int key; int modifiers; const char *effect; };
    const Row rows[] = {
        {"F3", Qt::Key_F3, none, "new game"},
        {"Ctrl+N", Qt::Key_N, ctrl, "new game"},
        {"Ctrl+Q", Qt::Key_Q, ctrl, "exit"},
        {"F1", Qt::Key_F1, none, "help"},
        {"Ctrl+K", Qt::Key_K, ctrl, "mnuUseKeyboard"},
        {"Ctrl+P", Qt::Key_P, ctrl, "mnuScoringPreview"},
        {"Ctrl+A", Qt::Key_A, ctrl, "mnuAnimation"},
        {"Ctrl+Z", Qt::Key_Z, ctrl, "undo"},
        {"Ctrl+Plus", Qt::Key_Plus, ctrl, "zoom 150 to 200"},
        {"Ctrl+Equal", Qt::Key_Equal, ctrl, "zoom 100 to 125"},
        {"Ctrl+Minus", Qt::Key_Minus, ctrl, "zoom 150 to 125"},
        {"Ctrl+0", Qt::Key_0, ctrl, "zoom 200 to 100"},
    };
    // Twelve keys in two windows make 24 cases.
    for (const Row &r : rows) {
        QTest::addRow("%s in the main window", r.name) << r.key << r.modifiers << false << QString::fromLatin1(r.effect);
        QTest::addRow("%s in the coach", r.name) << r.key << r.modifiers << true << QString::fromLatin1(r.effect);
    }
}

void tst_shortcuts::shortcutRuns()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, inCoach);
    QFETCH(QString, effect);

    // A turn played, so that a new game shows.
    PlayTurn(*w, *dice, *messages, {3, 3, 3, 2, 1}, 3);
    // Three threes entered in category 3 score 9. The branches below look at this entry to tell
    // whether the game was left alone.
    QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(9));
    // Null for the effects that are not options.
    QAction *option = effect.startsWith(QLatin1String("mnu")) ? Action(qPrintable(effect)) : nullptr;
    const bool wasOn = option && option->isChecked();

    // "zoom <from> to <to>": the window at the first zoom, on a screen that holds them all.
    const QStringList zoom = effect.startsWith(QLatin1String("zoom ")) ? effect.split(QLatin1Char(' ')) : QStringList();
    // Declared outside the block so that the screen lasts until the case ends, past the key press
    // and the checks.
    std::unique_ptr<ZoomedScreen> screen;
    if (!zoom.isEmpty()) {
        screen = std::make_unique<ZoomedScreen>();
        // Qualified because the class's own Action() hides the one in TestSupport. For "zoom 150
        // to 200" the parts are "zoom", "150", "to", "200", so this triggers mnuZoom150 and the
        // key must lead to 200.
        TestSupport::Action(*w, qPrintable(QStringLiteral("mnuZoom") + zoom.at(1)))->trigger();
        QCOMPARE(Zoom::Current(), zoom.at(1).toInt());
    }

    QWidget *target = Target(inCoach);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (!zoom.isEmpty()) {
        QCOMPARE(Zoom::Current(), zoom.at(3).toInt());
        QCOMPARE(Accessibility::LastAnnouncement(w.get()), QStringLiteral("Zoom %1%.").arg(zoom.at(3)));
        QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(9));
    } else if (effect == QLatin1String("new game")) {
        // A score of -1 marks a category that is still open.
        QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(-1));
        QVERIFY(TurnOf(*w).WaitingForFirstRoll());
    } else if (effect == QLatin1String("exit")) {
        QCOMPARE(end->count, 1);
        QVERIFY(!w->isVisible());
    } else if (effect == QLatin1String("undo")) {
        // The turn's entry taken back: Threes open again, the player choosing.
        QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(-1));
        QVERIFY(TurnOf(*w).ChoosingCategory());
        QVERIFY(TurnOf(*w).CategorySelectable(3));
        QVERIFY(!Action("mnuUndo")->isEnabled());
        QCOMPARE(Accessibility::LastAnnouncement(w.get()), QStringLiteral("Undone: 9 in Threes."));
    } else if (effect == QLatin1String("help")) {
        QVERIFY(HelpViewer::Window(w.get()));
        QVERIFY(HelpViewer::Window(w.get())->isVisible());
        QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(9));
    } else {
        // Also catches a mistyped effect in the table: it matches no branch above, ends up here
        // and has no action.
        QVERIFY(option);
        QCOMPARE(option->isChecked(), !wasOn);
        QCOMPARE(TurnOf(*w).GameState().Score(1, 3), qint16(9));
    }
    // Checked for every row, so a key that ends the program by mistake fails as well.
    QCOMPARE(end->count, effect == QLatin1String("exit") ? 1 : 0);
}

void tst_shortcuts::accessKeyOpensMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("inCoach");
    for (bool inCoach : {false, true}) {
        const char *where = inCoach ? "in the coach" : "in the main window";
        // The key is cast because the column holds an int, and QTest wants the exact type.
        QTest::addRow("Alt+F %s", where) << int(Qt::Key_F) << "mnuFile" << inCoach;
        QTest::addRow("Alt+O %s", where) << int(Qt::Key_O) << "mnuOptions" << inCoach;
        QTest::addRow("Alt+H %s", where) << int(Qt::Key_H) << "mnuHelp" << inCoach;
    }
}

void tst_shortcuts::accessKeyOpensMenu()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    QFETCH(bool, inCoach);
    QWidget *target = Target(inCoach);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
    // Looked up in the main window for both targets: from the coach, too, the main window's menu
    // must open.
    auto *expected = w->findChild<QMenu *>(menu);
    QVERIFY(expected);
    // Retries, as the popup need not be up when keyClick() returns.
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(expected));
    // An open popup would still hold the keyboard when cleanup() destroys the window.
    expected->hide();
}

void tst_shortcuts::menuShowsTheGamesOwnKey()
{
    // F3 stays the key the menu shows; Ctrl+N works beside it.
    QCOMPARE(Action("mnuNewGame")->shortcut(), QKeySequence(Qt::Key_F3));
    // The order counts: shortcut() returns the first of the list, and that is the one a menu
    // shows.
    QCOMPARE(Action("mnuNewGame")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_N)}));
    QCOMPARE(Action("mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

QTEST_MAIN(tst_shortcuts)
#include "tst_shortcuts.moc"
