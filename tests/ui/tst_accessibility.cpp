// What a screen reader finds: names, roles and descriptions of every control
// through QAccessible, and the events that announce the game's changes.

#include "GameDriver.h"
#include "DialogParts.h"
#include "TestSupport.h"

#include "ui/frmPlayers.h"
#include "ui/frmNewGame.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"
#include "game/Language.h"
#include "game/modCommon.h"
#include "GamePlay.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "game/ShownBoard.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QSet>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace TestSupport;

namespace {

// Gives a role as a bare word for the dump: QDebug writes the enum by name with its class in
// front, and the prefix is cut off, so QAccessible::Button comes out as "Button".
QString RoleText(QAccessible::Role role)
{
    QString s;
    // The temporary QDebug writes its buffered text into s when it is destroyed at the end of this
    // statement, so s is complete by the time the prefix is removed.
    QDebug(&s).nospace().noquote() << role;
    return s.remove(QStringLiteral("QAccessible::"));
}

// The program's name of the control an interface stands for: its object
// name. Qt's own inner parts (popup lists, separators) have none.
QString ControlOf(QAccessibleInterface *iface)
{
    // Parts with no QObject of their own, such as the items of a list view, return null here and
    // count as unnamed.
    QObject *o = iface->object();
    if (!o)
        return QString();
    // Actions have to be handled before the widget test below: a QAction is a QObject but no
    // widget, so that test would drop every menu entry from the check.
    if (auto *action = qobject_cast<QAction *>(o))
        return action->isSeparator() ? QString() : action->objectName();
    if (!o->isWidgetType() || o->objectName().startsWith(QLatin1String("qt_")))
        return QString();
    return o->objectName();
}

// Drawn rules, and in the main window the click areas over the dice and the
// labels whose texts the dice, the cells and the news carry.
bool IsDecoration(QAccessibleInterface *iface)
{
    // A RuleLine counts as decoration in any window. The name lists further down apply to widgets
    // inside a frmMain alone, so a label of the same name in a dialog still needs a name of its
    // own.
    QObject *o = iface->object();
    if (!o)
        return false;
    if (qobject_cast<RuleLine *>(o))
        return true;
    // The widget type is tested first because the static_cast to QWidget on the right is valid for
    // widgets alone; the || keeps it from being reached otherwise.
    if (!o->isWidgetType() || !qobject_cast<frmMain *>(static_cast<QWidget *>(o)->window()))
        return false;
    const QString name = o->objectName();
    // The opening bracket is part of each prefix, so these match numbered labels alone. "lblRoll("
    // takes in the roll row's labels but not "lblRollCount", which has to stand in the list of
    // full names below.
    static const QStringList prefixes = {QStringLiteral("lblDie("), QStringLiteral("lblRoll("), QStringLiteral("lblKeep(")};
    for (const QString &prefix : prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    // These are compared whole. "lblTotalLbl", the caption, is decoration, while "lblTotal", which
    // speaks as "Total: 0", is not in the list and must keep its name.
    static const QStringList labels = {
        QStringLiteral("lblPleaseRoll"), QStringLiteral("lblSelectCategory"), QStringLiteral("lblOnes"),
        QStringLiteral("lblTwos"), QStringLiteral("lblThrees"), QStringLiteral("lblFours"), QStringLiteral("lblFives"),
        QStringLiteral("lblSixes"), QStringLiteral("lbl3OfAKindLbl"), QStringLiteral("lbl4ofAKindLbl"),
        QStringLiteral("lblFullHouseLbl"), QStringLiteral("lblSmallStraightLbl"), QStringLiteral("lblLargeStraightLbl"),
        QStringLiteral("lblTarnoLbl"), QStringLiteral("lblChanceLbl"), QStringLiteral("lblLeftLbl"),
        QStringLiteral("lblRightLbl"), QStringLiteral("lblBonusLbl"), QStringLiteral("lblTotalLbl"),
        // Where the game stands: the news says the roll, the totals the Left sum.
        QStringLiteral("lblRound"), QStringLiteral("lblRollCount"), QStringLiteral("lblLeftProgress")};
    return labels.contains(name);
}

// Visits a node before its children, the start node at depth 0. A null child is skipped, and the
// limit of 40 levels ends the recursion should the tree lead back into itself.
void Walk(QAccessibleInterface *iface, int depth, const std::function<void(QAccessibleInterface *, int)> &visit)
{
    if (!iface || depth > 40)
        return;
    visit(iface, depth);
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), depth + 1, visit);
}

// Writes the tree as text, one line for each node and two spaces of indent for each level: role,
// quoted name, description if there is one, state marks, then the object name in angle brackets.
// It serves the test log; no check depends on its form.
QString Dump(QWidget *window)
{
    QStringList lines;
    Walk(QAccessible::queryAccessibleInterface(window), 0, [&](QAccessibleInterface *i, int depth) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + RoleText(i->role()) + QLatin1String(" \"")
                       + i->text(QAccessible::Name) + QLatin1Char('"');
        const QString description = i->text(QAccessible::Description);
        if (!description.isEmpty())
            line += QLatin1String(" - ") + description;
        if (i->state().invisible)
            line += QLatin1String(" [invisible]");
        if (i->state().focused)
            line += QLatin1String(" [focused]");
        const QString control = ControlOf(i);
        if (!control.isEmpty())
            line += QLatin1String("  <") + control + QLatin1Char('>');
        lines.append(line);
    });
    return lines.join(QLatin1Char('\n'));
}

// The interface is looked up anew on each call, so Name() and Description() give what the widget
// says at that moment. Both use the result unchecked: pass a live widget.
QAccessibleInterface *Iface(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
QString Name(QWidget *w) { return Iface(w)->text(QAccessible::Name); }
QString Description(QWidget *w) { return Iface(w)->text(QAccessible::Description); }

// One logged event. The text is copied when the event arrives, because the object may say
// something else by the time a test looks at it.
struct Captured
{
    QAccessible::Event type;
    QObject *object;
    QString text; // the name or description the event is about, as it was then
    // The value of EventLog::tick when the event came in; it stays 0 in tests that do not count
    // timer ticks.
    int tick;
};

// Every accessibility event the program raises itself, and every move of
// the keyboard focus (which Qt signals to a screen reader), with the roll
// tick it came in and the name or description its object had then.
class EventLog
{
public:
    // Hooks up both sources of events. Both callbacks hold a pointer to this object, so it must
    // stay at one address and outlive neither hook: the destructor takes both away.
    EventLog()
    {
        Accessibility::SetEventObserver([this](QAccessibleEvent *e) {
            QAccessibleInterface *iface = e->accessibleInterface();
            QString text;
            // A description change is logged with the description, every other type with the name.
            // Without an interface the text stays empty, but the event is still logged.
            if (iface)
                text = iface->text(e->type() == QAccessible::DescriptionChanged ? QAccessible::Description
                                                                                : QAccessible::Name);
            events.append({e->type(), e->object(), text, tick});
        });
        // A focus move is logged as a Focus event of the widget that gains the focus. When the
        // focus leaves the application the new widget is null and nothing is logged.
        m_focus = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget *, QWidget *now) {
            if (QAccessibleInterface *iface = now ? QAccessible::queryAccessibleInterface(now) : nullptr)
                events.append({QAccessible::Focus, now, iface->text(QAccessible::Name), tick});
        });
    }
    // The focus connection has no receiver object that would end it, so it must be cut by its
    // handle; left in place, it would call into a destroyed log at the next focus change.
    ~EventLog()
    {
        QObject::disconnect(m_focus);
        Accessibility::SetEventObserver({});
    }
    QList<Captured> events;
    // Set by the test that drives the roll timer by hand, before each tick, so that an event can
    // be placed within the roll.
    int tick = 0;

    // The news go out through a ring of objects: asked for one of them,
    // these answer for all.
    static QList<QObject *> Same(QObject *o)
    {
        // Any object but a news object with a parent stands for itself alone. For a news object
        // the siblings of the same name are gathered, so a test may ask with whichever one
        // NewsObject() returns.
        if (!o || o->objectName() != QLatin1String("news") || !o->parent())
            return {o};
        QList<QObject *> ring;
        for (QObject *c : o->parent()->children())
            if (c->objectName() == QLatin1String("news"))
                ring.append(c);
        return ring;
    }
    // Returns copies in the order the events came, so the result remains usable after the log is
    // cleared.
    QList<Captured> Of(QObject *o, QAccessible::Event type) const
    {
        const QList<QObject *> same = Same(o);
        QList<Captured> found;
        for (const Captured &c : events)
            if (same.contains(c.object) && c.type == type)
                found.append(c);
        return found;
    }
    // Position of the first matching event, or -1 if there is none. To compare the order of two
    // events, first make sure that both were logged, since -1 is less than every real position.
    int IndexOf(QObject *o, QAccessible::Event type) const
    {
        const QList<QObject *> same = Same(o);
        for (int i = 0; i < events.size(); ++i)
            if (same.contains(events.at(i).object) && events.at(i).type == type)
                return i;
        return -1;
    }
    void Clear() { events.clear(); tick = 0; }

private:
    QMetaObject::Connection m_focus;
};

} // namespace

// Each test works on a real main window, while dice, message boxes and modal dialogs are scripted
// through the GameDoubles base. Qt Test runs init() and cleanup() around every data row, and a
// slot ending in _data supplies the rows for the slot of the same name. A test usually clears the
// log, acts by mouse, key or accessible action, and then compares names, focus and the news told.
class tst_accessibility : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlNamedOnceInEveryWindow_data();
    void everyControlNamedOnceInEveryWindow();
    void rolesAndActionsOfTheGameControls();
    void pressingACellChoosesItsCategory_data();
    void pressingACellChoosesItsCategory();
    void diceInTheTreeInTheirOrderOnScreen();
    void diceFollowARollAndTheToggles();
    void dieCursor();
    void computerTurnLeavesTheFocusOnTheBoard();
    void scoreCells_data();
    void scoreCells();
    void categoryCursor();
    void categoryChoiceIsAnnouncedWithTheNextTurn();
    void bonusAndFullSheetAreAnnounced();
    void optionsAreTold_data();
    void optionsAreTold();
    void newsInQuickSuccessionEachKeepTheirText_data();
    void newsInQuickSuccessionEachKeepTheirText();
    void oneAnnouncementPerFinishedRoll_data();
    void oneAnnouncementPerFinishedRoll();
    void wholeGameFromTheTreeAlone();
    void seatListsSpeakTheShownEntry_data();
    void seatListsSpeakTheShownEntry();

private:
    // Declared before the window so that, with members destroyed in reverse order, the log still
    // exists while the window goes down. cleanup() resets them in the same order.
    std::unique_ptr<EventLog> log;
    std::unique_ptr<frmMain> w;

    // Makes no new window: it replaces the seats of the existing one and starts a new game there,
    // which itself tells news. Tests that count announcements clear the log afterwards.
    void MakeWindow(int players = 1)
    {
        TurnOf(*w).SetSeats(TestSupport::UnnamedSeats(players));
        Action(*w, "mnuNewGame")->trigger();
    }
    // Sends the key to the central widget directly, even while a die or a cell has the focus, so
    // the game's key handling is reached in the same way throughout.
    void Key(int key) { QTest::keyClick(w->centralWidget(), Qt::Key(key)); }
    // The latest news text, not the state of the board. It is not emptied by clearing the log, so
    // a test that must prove silence uses Announcements() instead.
    QString Board() const { return Accessibility::LastAnnouncement(w.get()); }
    // The news told since the log was cleared: each a showing of the news
    // object, read as it was then.
    QStringList Announcements() const
    {
        QStringList texts;
        for (const Captured &c : log->Of(Accessibility::NewsObject(w.get()), QAccessible::ObjectShow))
            texts.append(c.text);
        return texts;
    }
    // The control with the keyboard focus, as the screen reader learns it.
    QWidget *Focus() const { return QApplication::focusWidget(); }
    // Name and description changes, which a screen reader on this Qt cannot
    // read: the program sends none.
    int UnreadableEvents() const
    {
        // Each comparison adds 0 or 1. The count covers the time since the log was last cleared.
        int n = 0;
        for (const Captured &c : log->events)
            n += c.type == QAccessible::NameChanged || c.type == QAccessible::DescriptionChanged;
        return n;
    }
    // Brings the window from the start of a turn to the choice of a category with these five
    // faces, after a single roll. The Yes is queued before the click because the question comes up
    // while the click is being handled.
    void ToCategoryChoice(std::initializer_list<int> faces)
    {
        RollWith(*w, *dice, faces);
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w); // accept
        QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    }
};

// Order matters here: the doubles and a fresh data file come before the window, and the log before
// the window too, so that it is listening from the start. What start-up logged is then cleared,
// and a test sees what it caused itself.
void tst_accessibility::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    log.reset(new EventLog);
    w.reset(new frmMain);
    // With animation off a roll is over after one timer tick, which keeps the tests short;
    // oneAnnouncementPerFinishedRoll turns it on again where it matters.
    Action(*w, "mnuAnimation")->setChecked(false);
    w->show();
    w->activateWindow();
    // The focus checks need an active window: QApplication::focusWidget() gives a widget of the
    // active window, and focusChanged follows it.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    log->Clear();
}

// Goes back to the built-in English first, since a test may have installed another language, which
// would otherwise carry over into the next one. The window goes before the log and the doubles,
// which it may still use while closing.
void tst_accessibility::cleanup()
{
    Language::Install(QString());
    w.reset();
    log.reset();
    DropDoubles();
}

// ------------------------------------------------------------------ names

void tst_accessibility::everyControlNamedOnceInEveryWindow_data()
{
    // The string selects the branch in the test that builds the window. Plain "frmMain" matches no
    // branch and so checks the main window as init() left it.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("frmMain");
    QTest::newRow("main window, choosing a category") << QStringLiteral("frmMain choosing");
    QTest::newRow("play another game") << QStringLiteral("frmNewGame");
    QTest::newRow("players dialog, all rows") << QStringLiteral("frmPlayers");
    QTest::newRow("players dialog without data file") << QStringLiteral("frmPlayers nofile");
    QTest::newRow("results") << QStringLiteral("frmPlayerResults");
    QTest::newRow("high score name") << QStringLiteral("frmHighScoreNotify");
    QTest::newRow("high scores") << QStringLiteral("frmHighScores");
    QTest::newRow("scoring summary of three") << QStringLiteral("frmSummary");
    QTest::newRow("about box") << QStringLiteral("frmAbout");
    QTest::newRow("help window") << QStringLiteral("frmHelp");
}

// Checks the tree in both directions: every named control met in the tree has a spoken name shared
// with no other control, and every named widget of the window is met in the tree.
void tst_accessibility::everyControlNamedOnceInEveryWindow()
{
    QFETCH(QString, window);
    // Deletes the dialog when the test function returns, which is before cleanup() destroys the
    // main window it was built on.
    std::unique_ptr<QWidget> dialog;
    QWidget *target = w.get();
    if (window == QLatin1String("frmMain choosing")) {
        Action(*w, "mnuUseKeyboard")->setChecked(true);
        ToCategoryChoice({2, 2, 3, 3, 3});
    } else if (window == QLatin1String("frmNewGame")) {
        dialog.reset(new frmNewGame(w.get()));
    } else if (window.startsWith(QLatin1String("frmPlayers"))) {
        if (window.endsWith(QLatin1String("nofile")))
            QVERIFY(QFile::remove(data->Path()));
        auto *players = new frmPlayers(w.get(), TurnOf(*w).GameState().Entries());
        dialog.reset(players);
        // Open every row, so that the named rows are all on show.
        for (int row = 1; row < frmPlayers::Rows; ++row)
            TestSupport::SeatRow(*players, std::size_t(row))->setCurrentIndex(1);
        // Only the last row is tested: it is the one the loop above has to bring into view by
        // filling the rows before it.
        QVERIFY(Shown(TestSupport::SeatRow(*players, frmPlayers::Rows - 1)));
    } else if (window == QLatin1String("frmPlayerResults")) {
        // Fills all 13 categories of seat 1 directly, 10 points each, so that the results window
        // gets a full sheet without a game being played.
        for (int slot = 1; slot <= 13; ++slot)
            TurnOf(*w).EditGame().SetScore(1, slot, 10);
        auto *results = new frmPlayerResults(w.get());
        SeatEnd::KeepResults(*results, TurnOf(*w).EditGame(), 1, w.get());
        dialog.reset(results);
    } else if (window == QLatin1String("frmHighScoreNotify")) {
        dialog.reset(new frmHighScoreNotify(w.get(), QStringLiteral("Anna")));
    } else if (window == QLatin1String("frmHighScores")) {
        auto *scores = new frmHighScores(w.get());
        QVERIFY(!scores->LoadFailed());
        dialog.reset(scores);
    } else if (window == QLatin1String("frmSummary")) {
        MakeWindow(3);
        // Two players each take 50 in category 12, so two rows hold equal figures. If the cells
        // were named by their figure alone, the uniqueness check below would find one name on two
        // controls.
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, 12);
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, 12); // the same figures on two rows
        dialog.reset(new frmSummary(w.get(), TurnOf(*w).GameState()));
    } else if (window == QLatin1String("frmAbout")) {
        dialog.reset(new frmAbout(w.get()));
    } else if (window == QLatin1String("frmHelp")) {
        auto *help = new frmHelp(w.get());
        help->ShowContents(QStringLiteral(TARNO_SOURCE_DIR "/resources/Tarno.html"));
        QVERIFY(help->FileFound());
        dialog.reset(help);
    }
    if (dialog) {
        dialog->show();
        target = dialog.get();
    }
    qInfo().noquote() << "Accessibility tree of" << window << ":\n" << Dump(target);

    // Maps each spoken name to the object names that use it. The inner set makes a control met
    // twice under one name count once; two different controls under one name give a set of two and
    // fail.
    std::map<QString, std::set<QString>> controlsByName;
    std::set<QString> visited;
    Walk(Iface(target), 0, [&](QAccessibleInterface *i, int depth) {
        const QString control = ControlOf(i);
        if (control.isEmpty() || depth == 0) // the window holds the names, it is not one of them
            return;
        // Noted before the decoration branch returns, because hidden labels must be in the tree as
        // well and the last loop looks for them here.
        visited.insert(control);
        const QString name = i->text(QAccessible::Name);
        if (IsDecoration(i)) {
            // Decoration must be both marked invisible and left without a name. A failing check in
            // this lambda returns from the lambda alone: the test is marked as failed, but the
            // walk goes on and can report further controls.
            QVERIFY2(i->state().invisible, qPrintable(control));
            QVERIFY2(name.isEmpty(), qPrintable(control));
            return;
        }
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control + QLatin1String(" has no name")));
        controlsByName[name].insert(control);
    });
    for (const auto &[name, controls] : controlsByName) {
        QStringList list(controls.begin(), controls.end());
        QVERIFY2(controls.size() == 1, qPrintable(QStringLiteral("\"%1\" names %2").arg(name, list.join(u' '))));
    }
    // The walk reached every control the window holds.
    const QList<QWidget *> children = target->findChildren<QWidget *>();
    // The reverse check, over widgets at every depth. It catches a widget that its parent's
    // interface leaves out of the child list, which the walk alone could not notice.
    for (QWidget *child : children) {
        const QString control = child->objectName();
        if (control.isEmpty() || control.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(visited.count(control), qPrintable(control + QLatin1String(" is not in the tree")));
    }
    // Keeps the test from passing on a tree that is nearly empty, where the loops above would have
    // little or nothing to compare.
    QVERIFY(visited.size() >= 3);
}

void tst_accessibility::rolesAndActionsOfTheGameControls()
{
    QCOMPARE(Iface(Die(*w, 0))->role(), QAccessible::Button);
    QCOMPARE(Iface(Cell(*w, 9))->role(), QAccessible::Button);
    QCOMPARE(Iface(Label(*w, "lblTotal"))->role(), QAccessible::StaticText);
    QCOMPARE(Iface(Scoreboard(*w))->role(), QAccessible::Grouping);
    QCOMPARE(Iface(DiceArea(*w))->role(), QAccessible::Grouping);
    QCOMPARE(Iface(w->centralWidget())->role(), QAccessible::Grouping);
    QCOMPARE(Iface(Accessibility::NewsObject(w.get()))->role(), QAccessible::Notification);
    QCOMPARE(Name(w->centralWidget()), QStringLiteral("Game board"));
    // Dice are counted from 0 in the helpers and from 1 in speech, so index 4 is "Die 5". Cells
    // are counted from 1 in both, and 9 is Full House.
    QCOMPARE(Name(Die(*w, 4)), QStringLiteral("Die 5: not rolled yet"));
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: open"));
    QCOMPARE(Name(Label(*w, "lblLeftTotal")), QStringLiteral("Left: 0"));
    QCOMPARE(Name(Label(*w, "lblTotal")), QStringLiteral("Total: 0"));
    QCOMPARE(Name(Scoreboard(*w)), QStringLiteral("Player 1's Scoreboard"));
    QCOMPARE(Name(Accessibility::NewsObject(w.get())), QStringLiteral("New game. Player 1's turn. Please roll."));
    // Orca speaks a focused object's description after its name, and reads
    // a panel's labels of three words or more when the panel takes the focus.
    for (QWidget *quiet : std::initializer_list<QWidget *>{Die(*w, 0), Cell(*w, 9), w->centralWidget(),
                                                           DiceArea(*w), Scoreboard(*w)})
        QVERIFY2(Description(quiet).isEmpty(), qPrintable(quiet->objectName()));
    // One label of each kind that IsDecoration() lists, and a drawn line, checked by hand here so
    // that the rule does not rest on that list alone.
    for (QWidget *label : std::initializer_list<QWidget *>{Label(*w, "lblPleaseRoll"), Label(*w, "lblSelectCategory"), Label(*w, "lblKeep", 0),
                                                           Label(*w, "lblRoll", 4), CategoryLabel(*w, 9), Label(*w, "lblTotalLbl"),
                                                           Label(*w, "lblDie", 2), Line(*w, 7)}) {
        QVERIFY2(Iface(label)->state().invisible, qPrintable(label->objectName()));
        QVERIFY2(Name(label).isEmpty(), qPrintable(label->objectName()));
    }
    for (int i = 0; i < 5; ++i)
        QVERIFY(Iface(Die(*w, i))->state().focusable);
    QVERIFY(Iface(Cell(*w, 1))->state().focusable);

    // Pressing a die or a cell is a click on it.
    QAccessibleActionInterface *die = Iface(Die(*w, 1))->actionInterface();
    QVERIFY(die);
    QVERIFY(die->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The faces must be queued before the press, since the press itself starts the roll.
    dice->Push({5, 2, 2, 6, 1});
    die->doAction(QAccessibleActionInterface::pressAction()); // before the first roll: rolls
    QCOMPARE(TurnOf(*w).RollPhase(), 2);
    FinishRoll(*w);
    // The same action now means something else: once the dice have been rolled, a press moves die
    // 2 to the roll row instead of rolling.
    die->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(DieTop(*w, 1), 960);
    QCOMPARE(Name(Die(*w, 1)), QStringLiteral("Die 2: two, to be rolled"));
    // Puts die 2 back among the kept dice. With a die left in the roll row, the next click on Roll
    // would throw it again instead of accepting.
    die->doAction(QAccessibleActionInterface::pressAction());
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // accept
    QAccessibleActionInterface *cell = Iface(Cell(*w, 13))->actionInterface();
    QVERIFY(cell);
    cell->doAction(QAccessibleActionInterface::pressAction());
    // Chance adds up all the dice: 5 + 2 + 2 + 6 + 1 = 16.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 13)), 16);
}

void tst_accessibility::pressingACellChoosesItsCategory_data()
{
    QTest::addColumn<int>("k");
    // What the category gives for 1, 1, 1, 6, 6: Ones 3, Sixes 12, and Three of a Kind and Chance
    // both the sum of all dice, 15.
    QTest::addColumn<int>("score");
    // The ends of both columns, where a press could land one cell off.
    QTest::newRow("Ones, first on the left") << 1 << 3;
    QTest::newRow("Sixes, last on the left") << 6 << 12;
    QTest::newRow("Three of a Kind, first on the right") << 7 << 15;
    QTest::newRow("Chance, last on the right") << 13 << 15;
}

void tst_accessibility::pressingACellChoosesItsCategory()
{
    QFETCH(int, k);
    QFETCH(int, score);
    dice->Push({1, 1, 1, 6, 6});
    ClickRoll(*w);
    FinishRoll(*w);
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // accept
    QAccessibleActionInterface *cell = Iface(Cell(*w, k))->actionInterface();
    QVERIFY(cell);
    cell->doAction(QAccessibleActionInterface::pressAction());
    // All 13 cells are read, -1 meaning still open. A press that lands one cell off therefore
    // fails even where the neighbour would give the same score.
    for (int other = 1; other <= 13; ++other)
        QCOMPARE(int(TurnOf(*w).EditGame().Score(1, other)), other == k ? score : -1);
}

void tst_accessibility::diceInTheTreeInTheirOrderOnScreen()
{
    // At the start of a turn the dice lie stacked with die 3 on top.
    QAccessibleInterface *tray = Iface(DiceArea(*w));
    // The first pass checks the stacked dice of a new game, the second the tray after a turn has
    // been played. Index and child must agree in both directions, child(i) and indexOfChild().
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface *child = tray->child(i);
            QVERIFY(child);
            QCOMPARE(child->object(), Die(*w, i));
            QCOMPARE(tray->indexOfChild(child), i);
        }
        // Every widget of the tray is there once.
        QSet<QObject *> seen;
        for (int i = 0; i < tray->childCount(); ++i)
            seen.insert(tray->child(i)->object());
        // A set as large as the child count means that no child is listed twice; the next line,
        // comparing with the direct child widgets, means that none is left out.
        QCOMPARE(seen.size(), tray->childCount());
        QCOMPARE(tray->childCount(), int(DiceArea(*w)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()));
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 1, 1}, 6);
    }
}

void tst_accessibility::diceFollowARollAndTheToggles()
{
    MakeWindow(2);
    QCOMPARE(Board(), QStringLiteral("New game. Player 1's turn. Please roll."));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Name(Die(*w, i)), QStringLiteral("Die %1: not rolled yet").arg(i + 1));
    log->Clear();

    RollWith(*w, *dice, {5, 2, 2, 6, 1});
    const QStringList kept = {QStringLiteral("Die 1: five, kept"), QStringLiteral("Die 2: two, kept"),
                              QStringLiteral("Die 3: two, kept"), QStringLiteral("Die 4: six, kept"),
                              QStringLiteral("Die 5: one, kept")};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Name(Die(*w, i)), kept.at(i));
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 1 of 3: five, two, two, six, one. All kept.")}));

    // A die moved to the roll row and back, with the mouse.
    log->Clear();
    ClickDie(*w, 1);
    QCOMPARE(Name(Die(*w, 1)), QStringLiteral("Die 2: two, to be rolled"));
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 2 to be rolled.")}));
    ClickDie(*w, 1);
    QCOMPARE(Name(Die(*w, 1)), QStringLiteral("Die 2: two, kept"));
    QCOMPARE(Board(), QStringLiteral("Die 2 kept."));

    // A re-roll of die 4 alone.
    ClickDie(*w, 3);
    // Cleared after the die was moved, so that "Die 4 to be rolled." is not counted with the news
    // of the roll.
    log->Clear();
    // One face is enough, since die 4 alone is thrown; the other four keep theirs, and the news
    // still reads out all five.
    RollWith(*w, *dice, {4});
    QCOMPARE(Name(Die(*w, 3)), QStringLiteral("Die 4: four, kept"));
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 2 of 3: five, two, two, four, one. All kept.")}));

    // Accepted: the prompt for a category follows the faces.
    log->Clear();
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Dice accepted: five, two, two, four, one. "
                                                          "Please select a scoring category.")}));
    QCOMPARE(UnreadableEvents(), 0);
}

// The cursor shows on a computer's dice too, but the focus stays on the
// board: read at every move, the dice would talk over its decisions.
void tst_accessibility::computerTurnLeavesTheFocusOnTheBoard()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    TurnOf(*w).SetSeats({modCommon::ComputerName()});
    Action(*w, "mnuNewGame")->trigger();
    QCOMPARE(Focus(), w->centralWidget());
    log->Clear();
    dice->Push({5, 2, 2, 6, 1});
    // The computer's roll is started by a direct call instead of a click or key, and FinishRoll()
    // then brings it to its end.
    TurnOf(*w).RollOrAccept();
    FinishRoll(*w);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 1 of 3: five, two, two, six, one. All kept.")}));
    // Shows that the cursor really is drawn on a die. Without this, the focus checks below would
    // also pass if there were no cursor at all.
    QVERIFY(TurnOf(*w).PictureInverted(TurnOf(*w).KeyCursor())); // the cursor shows
    QCOMPARE(Focus(), w->centralWidget());
    // Looks through the log as well as at the final focus, so a focus that went to a die and came
    // back would be found.
    for (int i = 0; i < 5; ++i)
        QVERIFY(log->Of(Die(*w, i), QAccessible::Focus).isEmpty());
}

void tst_accessibility::dieCursor()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    QCOMPARE(Focus(), w->centralWidget());
    dice->Push({5, 2, 2, 6, 1});
    Key(Qt::Key_Return);
    FinishRoll(*w);
    // The faces are told, then the focus lands on the cursor's die.
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 1 of 3: five, two, two, six, one. All kept.")}));
    QCOMPARE(Focus(), Die(*w, 2));
    const QList<Captured> focus = log->Of(Die(*w, 2), QAccessible::Focus);
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.first().text, QStringLiteral("Die 3: two, kept"));
    // The news must come before the focus move, so that the faces are told first. Both events are
    // known to exist from the checks above, so neither index is -1.
    QVERIFY(log->IndexOf(Die(*w, 2), QAccessible::Focus) > log->IndexOf(Accessibility::NewsObject(w.get()), QAccessible::ObjectShow));

    log->Clear();
    Key(Qt::Key_Right);
    QCOMPARE(Focus(), Die(*w, 3));
    QCOMPARE(log->Of(Die(*w, 3), QAccessible::Focus).size(), 1);
    QVERIFY(Announcements().isEmpty()); // the focus says it
    // Three steps from die 4 lead to die 1, a fourth wraps round to die 5. The four steps right
    // below wrap the other way, from die 5 over 1, 2 and 3 back to 4.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    QCOMPARE(Focus(), Die(*w, 0));
    Key(Qt::Key_Left); // wraps
    QCOMPARE(Focus(), Die(*w, 4));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    QCOMPARE(Focus(), Die(*w, 3));

    log->Clear();
    Key(Qt::Key_Down);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 4 to be rolled.")}));
    QCOMPARE(Name(Die(*w, 3)), QStringLiteral("Die 4: six, to be rolled"));
    Key(Qt::Key_Down); // already there: told again
    Key(Qt::Key_Up);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 4 to be rolled."), QStringLiteral("Die 4 to be rolled."),
                                           QStringLiteral("Die 4 kept.")}));

    // After a re-roll the focus is back on the cursor's die.
    Key(Qt::Key_Down);
    log->Clear();
    dice->Push({3});
    Key(Qt::Key_Return);
    // Read between the key and FinishRoll(): while the die is in the air its name gives no face.
    QCOMPARE(Name(Die(*w, 3)), QStringLiteral("Die 4: rolling"));
    FinishRoll(*w);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 2 of 3: five, two, two, three, one. All kept.")}));
    QCOMPARE(Focus(), Die(*w, 3));

    // The option off: the focus goes back to the board, on again: to the cursor.
    log->Clear();
    // trigger() switches the option as a menu choice does, and that is what has to be told.
    // setChecked() at the top of the test merely sets the starting state.
    Action(*w, "mnuUseKeyboard")->trigger();
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Use Keyboard off.")}));
    Key(Qt::Key_Right); // does nothing now
    // The focus stays on die 4 while the option is off, and the key did not move it. Switching the
    // option on again leaves it there too.
    QCOMPARE(Focus(), Die(*w, 3));
    Action(*w, "mnuUseKeyboard")->trigger();
    QCOMPARE(Focus(), Die(*w, 3));
    QCOMPARE(UnreadableEvents(), 0);
}

void tst_accessibility::scoreCells_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview on") << true;
    QTest::newRow("preview off") << false;
}

void tst_accessibility::scoreCells()
{
    // What a category would score is said whether or not the preview shows it.
    QFETCH(bool, preview);
    Action(*w, "mnuScoringPreview")->setChecked(preview);
    PlayTurn(*w, *dice, *messages, {6, 6, 6, 1, 1}, 6); // Sixes: 18
    QCOMPARE(Name(Cell(*w, 6)), QStringLiteral("Sixes: 18, filled"));
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: open"));
    QCOMPARE(Name(Label(*w, "lblLeftTotal")), QStringLiteral("Left: 18"));
    QCOMPARE(Name(Label(*w, "lblTotal")), QStringLiteral("Total: 18"));

    log->Clear();
    // With 2, 2, 3, 3, 3 the Full House gives its fixed 25, Twos 2 + 2 = 4 and Ones 0. Sixes is
    // filled and keeps telling its 18 instead of an offer.
    ToCategoryChoice({2, 2, 3, 3, 3});
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: would score 25"));
    QCOMPARE(Name(Cell(*w, 2)), QStringLiteral("Twos: would score 4"));
    QCOMPARE(Name(Cell(*w, 1)), QStringLiteral("Ones: would score 0"));
    QCOMPARE(Name(Cell(*w, 6)), QStringLiteral("Sixes: 18, filled"));
    Action(*w, "mnuScoringPreview")->trigger();
    // The menu entry flips the option, so the row that started with the preview on hears "off".
    // The spoken offer is the same afterwards.
    QCOMPARE(Board(), preview ? QStringLiteral("Show Scoring Preview off.") : QStringLiteral("Show Scoring Preview on."));
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: would score 25"));

    ClickCategory(*w, 9);
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: 25, filled"));
    QCOMPARE(Name(Cell(*w, 1)), QStringLiteral("Ones: open"));
    QCOMPARE(Name(Label(*w, "lblRightTotal")), QStringLiteral("Right: 25"));
    // 18 from Sixes on the left and 25 from Full House on the right make 43.
    QCOMPARE(Name(Label(*w, "lblTotal")), QStringLiteral("Total: 43"));
    QCOMPARE(UnreadableEvents(), 0);
}

void tst_accessibility::categoryCursor()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    ToCategoryChoice({2, 2, 3, 3, 3});
    QCOMPARE(Board(), QStringLiteral("Dice accepted: two, two, three, three, three. Please select a scoring category."));
    QCOMPARE(Focus(), Cell(*w, 1));

    // Each move starts where the one before ended. The left column holds cells 1 to 6 and the
    // right one starts at 7, so going right from 2 leads to 8, and left from 9 to 3.
    const struct { int key; int cell; const char *said; } moves[] = {
        {Qt::Key_Down, 2, "Twos: would score 4"},
        {Qt::Key_Right, 8, "Four of a Kind: would score 0"},
        {Qt::Key_Down, 9, "Full House: would score 25"},
        {Qt::Key_Left, 3, "Threes: would score 9"},
    };
    for (const auto &move : moves) {
        log->Clear();
        Key(move.key);
        QCOMPARE(Focus(), Cell(*w, move.cell));
        const QList<Captured> focus = log->Of(Cell(*w, move.cell), QAccessible::Focus);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.first().text, QLatin1String(move.said));
        QVERIFY(Announcements().isEmpty());
    }
    // The choice: told once, and the focus back on the board for the next turn.
    log->Clear();
    Key(Qt::Key_Return);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 3)), 9);
    // One message carries both the score and the next turn. With a single seat the next turn is
    // Player 1's again. 3 + 3 + 3 gives the 9.
    QCOMPARE(Announcements(),
             QStringList({QStringLiteral("Player 1 scored 9 in Threes, total 9. Player 1's turn. Please roll.")}));
    QCOMPARE(Focus(), w->centralWidget());
    QCOMPARE(UnreadableEvents(), 0);
}

void tst_accessibility::categoryChoiceIsAnnouncedWithTheNextTurn()
{
    MakeWindow(2);
    ToCategoryChoice({2, 2, 3, 3, 3});

    // "Take a zero?" answered No: nothing was entered, nothing is told.
    log->Clear();
    // Ones would score 0 with these dice, so the click brings up a question; its answer has to be
    // queued first. Full House below scores 25 and needs no answer.
    messages->Answer(QMessageBox::No);
    ClickCategory(*w, 1);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 1)), -1);
    QVERIFY(Announcements().isEmpty());

    ClickCategory(*w, 9);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Player 1 scored 25 in Full House, total 25. "
                                                          "Player 2's turn. Please roll.")}));
    // What was entered stays in view until Player 2 acts; the turn is told as before.
    QCOMPARE(Name(Scoreboard(*w)), QStringLiteral("Player 1's Scoreboard"));
    // Stands for Player 2's first act, which swaps the sheet and the dice on show. Until then the
    // names still belong to Player 1, although the news has already named the next player.
    TestSupport::BoardOf(*w).Return();
    QCOMPARE(Name(Scoreboard(*w)), QStringLiteral("Player 2's Scoreboard"));
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: open"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Name(Die(*w, i)), QStringLiteral("Die %1: not rolled yet").arg(i + 1));

    PlayTurn(*w, *dice, *messages, {1, 1, 1, 1, 2}, 1);
    QCOMPARE(Board(), QStringLiteral("Player 2 scored 4 in Ones, total 4. Player 1's turn. Please roll."));
    // Player 2's own Full House is open, so the 25 shows that the cells speak for Player 1's sheet
    // again.
    QCOMPARE(Name(Cell(*w, 9)), QStringLiteral("Full House: 25, filled"));
}

void tst_accessibility::bonusAndFullSheetAreAnnounced()
{
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 4, 4}, 12);
    QCOMPARE(Board(), QStringLiteral("Player 1 scored 50 in Tarno, total 50. Player 1's turn. Please roll."));
    // A second five of a kind: 20 for Fours and the bonus of 100 on top of the 50 from before make
    // 170.
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 4, 4}, 4);
    QCOMPARE(Board(), QStringLiteral("Player 1 scored 20 in Fours and a bonus of 100, total 170. "
                                     "Player 1's turn. Please roll."));
    // The last category: told before the results window opens.
    QString whenResultsShown;
    // Both handlers are set before the last turn because the dialogs open and are answered inside
    // it. This one keeps the latest news at the moment the results window is up; Yes in the next
    // one starts a new game, whose news the last line expects.
    modals->OnNext(QStringLiteral("frmPlayerResults"), [&](QDialog *) { whenResultsShown = Board(); });
    modals->OnNext(QStringLiteral("frmNewGame"), [](QDialog *dlg) {
        dlg->findChild<QPushButton *>(QStringLiteral("cmdYes"))->click();
    });
    // Fours and category 12 were taken above, and 13 is left out so that Chance is the last one
    // open. Its score is 1 + 2 + 3 + 4 + 6 = 16.
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 6}, k);
    PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 6}, 13);
    QVERIFY2(whenResultsShown.startsWith(QLatin1String("Player 1 scored 16 in Chance, total ")),
             qPrintable(whenResultsShown));
    QVERIFY(whenResultsShown.endsWith(QLatin1String("Player 1's scoreboard is full.")));
    QCOMPARE(Board(), QStringLiteral("New game. Player 1's turn. Please roll."));
}

void tst_accessibility::optionsAreTold_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("said");
    QTest::newRow("Ctrl+K") << QStringLiteral("mnuUseKeyboard") << QStringLiteral("Use Keyboard");
    QTest::newRow("Ctrl+P") << QStringLiteral("mnuScoringPreview") << QStringLiteral("Show Scoring Preview");
    QTest::newRow("Ctrl+A") << QStringLiteral("mnuAnimation") << QStringLiteral("Animate Rolling");
}

void tst_accessibility::optionsAreTold()
{
    QFETCH(QString, option);
    QFETCH(QString, said);
    auto *action = w->findChild<QAction *>(option);
    QVERIFY(action);
    // Two presses try both directions whatever state the option starts in, and leave it as it was.
    for (int press = 0; press < 2; ++press) {
        const bool before = action->isChecked();
        log->Clear();
        // The key sequence is read from the action, so this tests that the shortcut works, not
        // which keys it has.
        QTest::keySequence(w.get(), action->shortcut());
        // Switched, and told as it now is.
        QCOMPARE(action->isChecked(), !before);
        QCOMPARE(Announcements(), QStringList({said + (before ? QLatin1String(" off.") : QLatin1String(" on."))}));
    }
}

// A screen reader reads a notification's name when it gets to the event,
// often after the next news, and skips an older showing of an object that
// has shown again since: each of several news in a row must come from its
// own object that still reads as it was said (a computer's turn says one
// every 100 ms or so).
void tst_accessibility::newsInQuickSuccessionEachKeepTheirText_data()
{
    QTest::addColumn<int>("presses");
    QTest::addRow("two in a row") << 2;
    QTest::addRow("a computer's whole turn") << 8;
}

void tst_accessibility::newsInQuickSuccessionEachKeepTheirText()
{
    QFETCH(int, presses);
    QAction *action = Action(*w, "mnuUseKeyboard");
    log->Clear();
    for (int press = 0; press < presses; ++press)
        QTest::keySequence(w.get(), action->shortcut());
    const QList<Captured> said = log->Of(Accessibility::NewsObject(w.get()), QAccessible::ObjectShow);
    QCOMPARE(said.size(), presses);
    QSet<QObject *> objects;
    for (const Captured &c : said) {
        objects.insert(c.object);
        // Compares what the object says now, after all the presses, with what it said when it was
        // shown. An object that had been used again for later news would differ.
        QCOMPARE(Name(static_cast<QWidget *>(c.object)), c.text);
        QCOMPARE(Iface(static_cast<QWidget *>(c.object))->role(), QAccessible::Notification);
    }
    // As many objects as messages: the ring must be at least as long as the longest row here, 8.
    QCOMPARE(objects.size(), presses);
    QCOMPARE(said.last().text, Accessibility::LastAnnouncement(w.get()));
}

// ------------------------------------------------------------------ events

void tst_accessibility::oneAnnouncementPerFinishedRoll_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("keyboard");
    // With the two options this makes 2 x 2 x 3 = 12 rows.
    QTest::addColumn<int>("roll"); // 1 first, 2 re-roll, 3 third
    for (bool animated : {false, true})
        for (bool keyboard : {false, true})
            for (int roll = 1; roll <= 3; ++roll)
                QTest::addRow("%s, keys %s, roll %d", animated ? "animated" : "at once", keyboard ? "on" : "off", roll)
                    << animated << keyboard << roll;
}

void tst_accessibility::oneAnnouncementPerFinishedRoll()
{
    QFETCH(bool, animated);
    QFETCH(bool, keyboard);
    QFETCH(int, roll);
    Action(*w, "mnuAnimation")->setChecked(animated);
    Action(*w, "mnuUseKeyboard")->setChecked(keyboard);
    // Earlier rolls leave the outer dice in the roll row.
    if (roll >= 2) {
        // The first and the last die go to the roll row, so the next roll needs two faces, as the
        // {1, 5} for the third roll shows.
        RollWith(*w, *dice, {1, 2, 3, 4, 5});
        ClickDie(*w, 0);
        ClickDie(*w, 4);
    }
    if (roll >= 3) {
        RollWith(*w, *dice, {1, 5});
        ClickDie(*w, 0);
        ClickDie(*w, 4);
    }
    // An animated roll may draw many faces before it settles. With nothing but sixes queued, the
    // result does not depend on how many are drawn.
    for (int draw = 0; draw < 100; ++draw)
        dice->Push(6);
    log->Clear();
    ClickRoll(*w);
    int ticks = 0;
    // Drives the roll timer by hand instead of waiting for it, until the phase is back to 0. The
    // limit of 1000 ends the loop if a roll never finishes.
    while (TurnOf(*w).RollPhase() != 0 && ticks < 1000) {
        // Set before the timer call, so that events raised during a tick carry that tick's number.
        log->tick = ++ticks;
        TurnOf(*w).tmrRoll_Timer();
    }
    QCOMPARE(TurnOf(*w).RollCount(), qint16(roll));
    QVERIFY(animated ? ticks > 20 : ticks == 1);

    const QList<Captured> said = log->Of(Accessibility::NewsObject(w.get()), QAccessible::ObjectShow);
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().tick, ticks); // when the roll finished, not before
    QVERIFY(said.first().text.startsWith(QStringLiteral("Roll %1 of 3: ").arg(roll)));
    // The third roll is the last, so the request for a category comes in the same message as the
    // faces, with no step of accepting in between.
    QCOMPARE(said.first().text.contains(QLatin1String("Please select a scoring category.")), roll == 3);
    QCOMPARE(UnreadableEvents(), 0);

    // Accepting is no roll: one announcement of its own.
    if (roll < 3) {
        log->Clear();
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        QCOMPARE(Announcements().size(), 1);
        // Die 1 was thrown in every row and shows a six; the dice in the middle may still hold 2,
        // 3 and 4 from the first roll, so no more than the first face is compared.
        QVERIFY(Announcements().first().startsWith(QLatin1String("Dice accepted: six, ")));
    }
}

// ------------------------------------------------------------- a whole game

// A player who reads nothing but the accessibility tree and uses the keys:
// keep the most frequent face, then take the open category the preview says
// is best.
void tst_accessibility::wholeGameFromTheTreeAlone()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    Action(*w, "mnuScoringPreview")->setChecked(true);
    // Answers the question after the last turn with No, so the news of the full scoreboard stays
    // the latest and can be checked at the end.
    modals->OnNext(QStringLiteral("frmNewGame"),
                   [](QDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdNo")), Qt::LeftButton); });
    // The empty first entry makes a word's index equal to its face: "two" is at 2.
    const QStringList FaceWords = {QString(), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                   QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("six")};
    const QRegularExpression wouldScore(QStringLiteral("would score (\\d+)"));
    // Group 1 is the score without the bonus, 2 the category, 4 the bonus if there is one, 5 the
    // total. "Player 1 scored 20 in Fours and a bonus of 100, total 170." gives 20, Fours, 100 and
    // 170.
    const QRegularExpression scored(
        QStringLiteral("^Player 1 scored (\\d+) in ([A-Za-z ]+?)( and a bonus of (\\d+))?, total (\\d+)\\."));
    int announcedTotal = 0;
    for (int turn = 1; turn <= 13; ++turn) {
        QVERIFY(Board().endsWith(QLatin1String("Player 1's turn. Please roll.")));
        for (int roll = 1; roll <= 3; ++roll) {
            Key(Qt::Key_Return);
            FinishRoll(*w);
            QVERIFY2(Board().startsWith(QStringLiteral("Roll %1 of 3: ").arg(roll)), qPrintable(Board()));
            if (roll == 3)
                break;
            // Keep the most frequent face, roll the others again.
            int faces[5];
            int count[7] = {};
            for (int i = 0; i < 5; ++i) {
                const QString said = Name(Die(*w, i));
                QVERIFY2(said.startsWith(QStringLiteral("Die %1: ").arg(i + 1)) && said.endsWith(QLatin1String(", kept")),
                         qPrintable(said));
                // Takes the word between the colon and the comma: "Die 2: two, kept" gives "two",
                // and so 2. A word that is not in the list gives -1, which the next line rejects.
                faces[i] = int(FaceWords.indexOf(said.section(QLatin1String(": "), 1).section(QLatin1Char(','), 0, 0)));
                QVERIFY(faces[i] >= 1);
                ++count[faces[i]];
            }
            // Runs downwards and replaces on a strictly higher count, so of equal counts the
            // higher face wins: 1, 2, 2, 3, 3 keeps the threes.
            int keep = 6;
            for (int f = 6; f >= 1; --f)
                if (count[f] > count[keep])
                    keep = f;
            // Nothing is left to throw again, so Return accepts the dice and a Yes has to be
            // ready. The break ends the rolls of this turn early.
            if (count[keep] == 5) {
                messages->Answer(QMessageBox::Yes);
                Key(Qt::Key_Return); // accept
                QVERIFY(Board().startsWith(QLatin1String("Dice accepted: ")));
                break;
            }
            for (int i = 0; i < 5; ++i) {
                if (faces[i] == keep)
                    continue;
                // The cursor wraps, so four steps reach any die. The limit stops the loop if the
                // focus fails to move, and the check of the news below then reports it.
                for (int press = 0; press < 5 && !Iface(Die(*w, i))->state().focused; ++press)
                    Key(Qt::Key_Right);
                Key(Qt::Key_Down);
                QCOMPARE(Board(), QStringLiteral("Die %1 to be rolled.").arg(i + 1));
                QCOMPARE(Name(Die(*w, i)),
                         QStringLiteral("Die %1: %2, to be rolled").arg(i + 1).arg(FaceWords.at(faces[i])));
            }
        }
        // Holds for both ways out of the loop: after the third roll and after dice accepted early.
        QVERIFY(Board().contains(QLatin1String("Please select a scoring category.")));
        int best = -1;
        int bestScore = -1;
        int selected = -1;
        for (int k = 1; k <= 13; ++k) {
            const QString said = Name(Cell(*w, k));
            if (Iface(Cell(*w, k))->state().focused)
                selected = k;
            const QRegularExpressionMatch m = wouldScore.match(said);
            // bestScore starts at -1, so an open category offering 0 is still taken when nothing
            // better is left. Of equal offers the lowest cell wins.
            if (m.hasMatch() && m.captured(1).toInt() > bestScore) {
                best = k;
                bestScore = m.captured(1).toInt();
            }
        }
        QVERIFY(best >= 1);
        // The cursor is expected on cell 1 at the start of every choice, filled or not; the steps
        // below count from there.
        QCOMPARE(selected, 1);
        // To the other column first, then down it, as the help tells.
        if ((best <= 6) != (selected <= 6))
            Key(Qt::Key_Right);
        // From cell 1 the step right leads to 7, so six steps down reach the end of the right
        // column at 13, and fewer do on the left. Filled cells are passed like open ones.
        for (int press = 0; press < 7 && !Iface(Cell(*w, best))->state().focused; ++press)
            Key(Qt::Key_Down);
        QCOMPARE(Focus(), Cell(*w, best));
        Key(Qt::Key_Return);
        // What was said adds up to what the total says.
        const QRegularExpressionMatch m = scored.match(Board());
        QVERIFY2(m.hasMatch(), qPrintable(Board()));
        QCOMPARE(m.captured(2), Accessibility::CategoryName(best));
        // The preview counts the bonus in, the news tells it apart: an offer of 120 is told as 20
        // and a bonus of 100. Without a bonus group 4 is empty and toInt() gives 0.
        QCOMPARE(m.captured(1).toInt(), bestScore - m.captured(4).toInt());
        // Kept from the offers alone, so the total told and the total label are both compared with
        // a sum that the player could have worked out by listening.
        announcedTotal += bestScore;
        QCOMPARE(m.captured(5).toInt(), announcedTotal);
        QCOMPARE(Name(Label(*w, "lblTotal")), QStringLiteral("Total: %1").arg(announcedTotal));
    }
    QVERIFY(Board().endsWith(QLatin1String("Player 1's scoreboard is full.")));
    QCOMPARE(end->count, 1);
    QCOMPARE(modals->Count(QStringLiteral("frmPlayerResults")), 1);
}


// ------------------------------------------------------------- languages

void tst_accessibility::seatListsSpeakTheShownEntry_data()
{
    // An empty language stands for the built-in English, the others are language codes. The second
    // and third columns are what must be heard, placeholder brackets included.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("computer");
    QTest::newRow("English") << QString() << QStringLiteral("< Player 1 >") << QStringLiteral("< Computer >");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("< Spieler 1 >") << QStringLiteral("< Computer >");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("< Joueur 1 >") << QStringLiteral("< Ordinateur >");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("< Jugador 1 >") << QStringLiteral("< Ordenador >");
}

// A seat's list stores its placeholders in English and shows them in the
// language shown; the screen reader must hear what is shown, in the closed
// list and in its open popup alike.
void tst_accessibility::seatListsSpeakTheShownEntry()
{
    QFETCH(QString, language);
    QFETCH(QString, player);
    QFETCH(QString, computer);
    // The language is installed before the dialog is built, so its lists are filled and shown with
    // the translation already in place.
    QVERIFY(Language::Install(language));
    frmPlayers players(w.get(), TurnOf(*w).GameState().Entries());
    players.show();
    QVERIFY(QTest::qWaitForWindowExposed(&players));
    QComboBox *first = TestSupport::SeatRow(players, 0);
    QComboBox *second = TestSupport::SeatRow(players, 1);
    first->setCurrentIndex(0);
    // Searched by its English form, because that is what the list stores in every language; the
    // two checks after it hold currentText() to the same rule.
    second->setCurrentIndex(second->findText(QStringLiteral("< Computer >")));
    // Stored forms stay as they are.
    QCOMPARE(first->currentText(), QStringLiteral("< Player 1 >"));
    QCOMPARE(second->currentText(), QStringLiteral("< Computer >"));

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(first);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), player);
    QCOMPARE(list->text(QAccessible::Value), player);
    QAccessibleInterface *other = QAccessible::queryAccessibleInterface(second);
    QCOMPARE(other->text(QAccessible::Value), computer);

    // The open list's items, as the screen reader walks them.
    first->showPopup();
    QTRY_VERIFY(first->view()->isVisible());
    // The list's interface has several children, so the popup is picked out by its object, the
    // combo box's own view.
    QAccessibleInterface *popup = nullptr;
    for (int i = 0; i < list->childCount() && !popup; ++i)
        if (QAccessibleInterface *c = list->child(i); c && c->object() == first->view())
            popup = c;
    QVERIFY(popup);
    QStringList items;
    // A std::function, so that the lambda can call itself by name. It goes down through containers
    // and takes an item under either role, list item or cell, without looking inside it.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *c = iface->child(i);
            if (!c)
                continue;
            if (c->role() == QAccessible::ListItem || c->role() == QAccessible::Cell)
                items << c->text(QAccessible::Name);
            else
                walk(c);
        }
    };
    walk(popup);
    first->hidePopup();
    // Guards the two accesses below, which need at least two items, and prints those that were
    // found if there are fewer.
    QVERIFY2(items.size() >= 2, qPrintable(items.join(QLatin1String(" | "))));
    QCOMPARE(items.at(0), player);
    QCOMPARE(items.at(1), computer);
}

// Supplies main() with the application object that EventLog connects to. The class with Q_OBJECT
// is declared in this source file, which is why the moc output is included after it.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
