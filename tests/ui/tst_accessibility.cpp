// What a screen reader finds: names, roles and descriptions of every control
// through QAccessible, and the events that announce the game's changes.

#include "GameDriver.h"
#include "TestSupport.h"

#include "ui/frmPlayers.h"
#include "ui/frmNewGame.h"
#include "records/frmHighScoreNotify.h"
#include "records/frmHighScores.h"
#include "records/frmPlayerResults.h"
#include "records/frmSummary.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace TestSupport;
using namespace modGlobalVars;

namespace {

QString RoleText(QAccessible::Role role)
{
    QString s;
    QDebug(&s).nospace().noquote() << role;
    return s.remove(QStringLiteral("QAccessible::"));
}

// The program's name of the control an interface stands for: its object
// name. Qt's own inner parts (popup lists, separators) have none.
QString ControlOf(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    if (!o)
        return QString();
    if (auto *action = qobject_cast<QAction *>(o))
        return action->isSeparator() ? QString() : action->objectName();
    if (!o->isWidgetType() || o->objectName().startsWith(QLatin1String("qt_")))
        return QString();
    return o->objectName();
}

bool IsDecoration(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    return o && (qobject_cast<VbLine *>(o) || o->objectName().startsWith(QLatin1String("lblDie(")));
}

void Walk(QAccessibleInterface *iface, int depth, const std::function<void(QAccessibleInterface *, int)> &visit)
{
    if (!iface || depth > 40)
        return;
    visit(iface, depth);
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), depth + 1, visit);
}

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
        if (i->state().selected)
            line += QLatin1String(" [selected]");
        const QString control = ControlOf(i);
        if (!control.isEmpty())
            line += QLatin1String("  <") + control + QLatin1Char('>');
        lines.append(line);
    });
    return lines.join(QLatin1Char('\n'));
}

QAccessibleInterface *Iface(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
QString Name(QWidget *w) { return Iface(w)->text(QAccessible::Name); }
QString Description(QWidget *w) { return Iface(w)->text(QAccessible::Description); }

struct Captured
{
    QAccessible::Event type;
    QObject *object;
    QString text; // the name or description the event is about, as it was then
    int tick;
};

// Every event the program raises, with the roll tick it came in.
class EventLog
{
public:
    EventLog()
    {
        Accessibility::SetEventObserver([this](QAccessibleEvent *e) {
            QAccessibleInterface *iface = e->accessibleInterface();
            QString text;
            if (iface)
                text = iface->text(e->type() == QAccessible::NameChanged ? QAccessible::Name
                                                                          : QAccessible::Description);
            events.append({e->type(), e->object(), text, tick});
        });
    }
    ~EventLog() { Accessibility::SetEventObserver({}); }
    QList<Captured> events;
    int tick = 0;

    QList<Captured> Of(QObject *o, QAccessible::Event type) const
    {
        QList<Captured> found;
        for (const Captured &c : events)
            if (c.object == o && c.type == type)
                found.append(c);
        return found;
    }
    void Clear() { events.clear(); tick = 0; }
};

} // namespace

class tst_accessibility : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlNamedOnceInEveryWindow_data();
    void everyControlNamedOnceInEveryWindow();
    void rolesAndActionsOfTheGameControls();
    void diceFollowARollAndTheToggles();
    void dieCursor();
    void scoreCells_data();
    void scoreCells();
    void categoryCursor();
    void categoryChoiceIsAnnouncedWithTheNextTurn();
    void bonusAndFullSheetAreAnnounced();
    void oneAnnouncementPerFinishedRoll_data();
    void oneAnnouncementPerFinishedRoll();
    void wholeGameFromTheTreeAlone();

private:
    std::unique_ptr<EventLog> log;
    std::unique_ptr<frmMain> w;

    void MakeWindow(int players = 1)
    {
        PlayerNames.Redim(players);
        for (int p = 1; p <= players; ++p)
            PlayerNames(p) = modCommon::PlaceholderName(p);
        modCommon::InitSessionStats();
        w->StartNewGame();
    }
    void Key(int key) { QTest::keyClick(w->centralWidget(), Qt::Key(key)); }
    QString Board() const { return Accessibility::LastAnnouncement(w.get()); }
    QStringList Announcements() const
    {
        QStringList texts;
        for (const Captured &c : log->Of(w->centralWidget(), QAccessible::DescriptionChanged))
            texts.append(c.text);
        return texts;
    }
    void ToCategoryChoice(std::initializer_list<int> faces)
    {
        RollWith(*w, *dice, faces);
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w); // accept
        QVERIFY(Shown(w->lblSelectCategory));
    }
};

void tst_accessibility::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    log.reset(new EventLog);
    w.reset(new frmMain);
    w->mnuAnimation->setChecked(false);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    log->Clear();
}

void tst_accessibility::cleanup()
{
    w.reset();
    log.reset();
    DropDoubles();
}

// ------------------------------------------------------------------ names

void tst_accessibility::everyControlNamedOnceInEveryWindow_data()
{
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

void tst_accessibility::everyControlNamedOnceInEveryWindow()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> dialog;
    QWidget *target = w.get();
    if (window == QLatin1String("frmMain choosing")) {
        w->mnuUseKeyboard->setChecked(true);
        ToCategoryChoice({2, 2, 3, 3, 3});
    } else if (window == QLatin1String("frmNewGame")) {
        dialog.reset(new frmNewGame(w.get()));
    } else if (window.startsWith(QLatin1String("frmPlayers"))) {
        if (window.endsWith(QLatin1String("nofile")))
            QVERIFY(QFile::remove(data->Path()));
        auto *players = new frmPlayers(w.get());
        dialog.reset(players);
        // Open every row, so that the named rows are all on show.
        for (int row = 1; row < frmPlayers::Rows; ++row)
            players->cboPlayer[std::size_t(row)]->setCurrentIndex(1);
        QVERIFY(Shown(players->cboPlayer[frmPlayers::Rows - 1]));
    } else if (window == QLatin1String("frmPlayerResults")) {
        for (int slot = 1; slot <= 13; ++slot)
            ScoreSheet(1, slot) = 10;
        auto *results = new frmPlayerResults(w.get());
        results->ShowValues();
        dialog.reset(results);
    } else if (window == QLatin1String("frmHighScoreNotify")) {
        HighScoreName = QStringLiteral("Anna");
        dialog.reset(new frmHighScoreNotify(w.get()));
    } else if (window == QLatin1String("frmHighScores")) {
        auto *scores = new frmHighScores(w.get());
        QVERIFY(!scores->LoadFailed());
        dialog.reset(scores);
    } else if (window == QLatin1String("frmSummary")) {
        MakeWindow(3);
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, 12);
        PlayTurn(*w, *dice, *messages, {6, 6, 6, 6, 6}, 12); // the same figures on two rows
        dialog.reset(new frmSummary(w.get()));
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

    std::map<QString, std::set<QString>> controlsByName;
    std::set<QString> visited;
    Walk(Iface(target), 0, [&](QAccessibleInterface *i, int depth) {
        const QString control = ControlOf(i);
        if (control.isEmpty() || depth == 0) // the window holds the names, it is not one of them
            return;
        visited.insert(control);
        const QString name = i->text(QAccessible::Name);
        if (IsDecoration(i)) {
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
    for (QWidget *child : children) {
        const QString control = child->objectName();
        if (control.isEmpty() || control.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(visited.count(control), qPrintable(control + QLatin1String(" is not in the tree")));
    }
    QVERIFY(visited.size() >= 3);
}

void tst_accessibility::rolesAndActionsOfTheGameControls()
{
    QCOMPARE(Iface(w->imgDie[0])->role(), QAccessible::Button);
    QCOMPARE(Iface(w->ScoreCell(9))->role(), QAccessible::Button);
    QCOMPARE(Iface(w->lblPleaseRoll)->role(), QAccessible::StaticText);
    QCOMPARE(Iface(w->lblTotal)->role(), QAccessible::StaticText);
    QCOMPARE(Iface(w->fraScoreboard)->role(), QAccessible::Grouping);
    QCOMPARE(Iface(w->picDisplayer)->role(), QAccessible::Grouping);
    QCOMPARE(Iface(w->centralWidget())->role(), QAccessible::Grouping);
    QCOMPARE(Name(w->centralWidget()), QStringLiteral("Game board"));
    QCOMPARE(Name(w->imgDie[4]), QStringLiteral("Die 5"));
    QCOMPARE(Name(w->ScoreCell(9)), QStringLiteral("Full House"));
    QCOMPARE(Name(w->lblLeftTotal), QStringLiteral("Left total"));
    QCOMPARE(Name(w->lblTotal), QStringLiteral("Total"));
    QCOMPARE(Name(w->fraScoreboard), QStringLiteral("Player 1's Scoreboard"));
    QCOMPARE(Name(w->lblPleaseRoll), QStringLiteral("Player 1's turn. Please roll."));
    // A name label's rule is its description.
    QCOMPARE(Name(w->CategoryNameLabel[9]), QStringLiteral("Full House label"));
    QCOMPARE(Description(w->CategoryNameLabel[9]), QStringLiteral("Two of a kind + three of a kind. (Score 25.)"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Iface(w->lblDie[std::size_t(i)])->state().invisible);
        QVERIFY(Name(w->lblDie[std::size_t(i)]).isEmpty());
    }
    QVERIFY(Iface(w->Line7)->state().invisible);

    // Pressing a die or a cell is a click on it.
    QAccessibleActionInterface *die = Iface(w->imgDie[1])->actionInterface();
    QVERIFY(die);
    QVERIFY(die->actionNames().contains(QAccessibleActionInterface::pressAction()));
    dice->Push({5, 2, 2, 6, 1});
    die->doAction(QAccessibleActionInterface::pressAction()); // before the first roll: rolls
    QCOMPARE(w->Turn().RollPhase(), 2);
    FinishRoll(*w);
    die->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(DieTop(*w, 1), 960);
    QCOMPARE(Description(w->imgDie[1]), QStringLiteral("two, to be rolled"));
    die->doAction(QAccessibleActionInterface::pressAction());
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w); // accept
    QAccessibleActionInterface *cell = Iface(w->ScoreCell(13))->actionInterface();
    QVERIFY(cell);
    cell->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(ScoreSheet(1, 13)), 16);
}

// ------------------------------------------------------------ descriptions

void tst_accessibility::diceFollowARollAndTheToggles()
{
    MakeWindow(2);
    QCOMPARE(Board(), QStringLiteral("New game. Player 1's turn. Please roll."));
    for (DieImage *die : w->imgDie)
        QCOMPARE(Description(die), QStringLiteral("not rolled yet"));
    QCOMPARE(Description(w->lblPleaseRoll), QStringLiteral("Player 1, no rolls yet"));
    log->Clear();

    RollWith(*w, *dice, {5, 2, 2, 6, 1});
    const QStringList kept = {QStringLiteral("five, kept"), QStringLiteral("two, kept"), QStringLiteral("two, kept"),
                              QStringLiteral("six, kept"), QStringLiteral("one, kept")};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Description(w->imgDie[std::size_t(i)]), kept.at(i));
        QCOMPARE(log->Of(w->imgDie[std::size_t(i)], QAccessible::DescriptionChanged).size(), 1);
    }
    QCOMPARE(Board(), QStringLiteral("Roll 1 of 3: five, two, two, six, one."));
    QCOMPARE(Description(w->lblPleaseRoll), QStringLiteral("Player 1, roll 1 of 3"));
    QCOMPARE(Description(w->picDisplayer), QStringLiteral("Player 1, roll 1 of 3: five, two, two, six, one"));

    // A die moved to the roll row and back, with the mouse.
    log->Clear();
    ClickDie(*w, 1);
    QCOMPARE(Description(w->imgDie[1]), QStringLiteral("two, to be rolled"));
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 2: two, to be rolled.")}));
    QCOMPARE(log->Of(w->imgDie[1], QAccessible::DescriptionChanged).size(), 1);
    QCOMPARE(log->Of(w->imgDie[0], QAccessible::DescriptionChanged).size(), 0);
    ClickDie(*w, 1);
    QCOMPARE(Description(w->imgDie[1]), QStringLiteral("two, kept"));
    QCOMPARE(Board(), QStringLiteral("Die 2: two, kept."));

    // A re-roll of die 4 alone changes its description and no other.
    ClickDie(*w, 3);
    log->Clear();
    RollWith(*w, *dice, {4});
    QCOMPARE(Description(w->imgDie[3]), QStringLiteral("four, kept"));
    QCOMPARE(log->Of(w->imgDie[3], QAccessible::DescriptionChanged).size(), 1);
    QCOMPARE(log->Of(w->imgDie[0], QAccessible::DescriptionChanged).size(), 0);
    QCOMPARE(Board(), QStringLiteral("Roll 2 of 3: five, two, two, four, one."));
    QCOMPARE(Description(w->lblPleaseRoll), QStringLiteral("Player 1, roll 2 of 3"));

    // Accepted: the prompt for a category names the player and the rolls.
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    QCOMPARE(Board(), QStringLiteral("Dice accepted: five, two, two, four, one. Please select a scoring category."));
    QCOMPARE(Description(w->lblSelectCategory), QStringLiteral("Player 1, roll 2 of 3, dice accepted"));
}

void tst_accessibility::dieCursor()
{
    w->mnuUseKeyboard->setChecked(true);
    dice->Push({5, 2, 2, 6, 1});
    Key(Qt::Key_Return);
    FinishRoll(*w);
    // The roll's announcement names the die under the cursor; no second one.
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Roll 1 of 3: five, two, two, six, one. Die 3: two, kept, selected.")}));
    QCOMPARE(Description(w->imgDie[2]), QStringLiteral("two, kept, selected"));
    QVERIFY(Iface(w->imgDie[2])->state().selected);

    log->Clear();
    Key(Qt::Key_Right);
    QCOMPARE(Description(w->imgDie[2]), QStringLiteral("two, kept"));
    QVERIFY(!Iface(w->imgDie[2])->state().selected);
    QCOMPARE(Description(w->imgDie[3]), QStringLiteral("six, kept, selected"));
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 4: six, kept, selected.")}));

    log->Clear();
    Key(Qt::Key_Down);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 4: six, to be rolled, selected.")}));
    Key(Qt::Key_Down); // already there: told again, no change signalled on the die
    Key(Qt::Key_Up);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Die 4: six, to be rolled, selected."),
                                           QStringLiteral("Die 4: six, to be rolled, selected."),
                                           QStringLiteral("Die 4: six, kept, selected.")}));
    QCOMPARE(log->Of(w->imgDie[3], QAccessible::DescriptionChanged).size(), 2);

    // Rolling removes the cursor; switching the option off removes it too.
    Key(Qt::Key_Down);
    log->Clear();
    dice->Push({3});
    Key(Qt::Key_Return);
    QCOMPARE(Description(w->imgDie[3]), QStringLiteral("rolling"));
    FinishRoll(*w);
    QCOMPARE(Board(), QStringLiteral("Roll 2 of 3: five, two, two, three, one. Die 4: three, kept, selected."));
    w->mnuUseKeyboard->trigger();
    QCOMPARE(Description(w->imgDie[3]), QStringLiteral("three, kept"));
    w->mnuUseKeyboard->trigger();
    QCOMPARE(Board(), QStringLiteral("Die 4: three, kept, selected."));
}

void tst_accessibility::scoreCells_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("fullHouse");
    QTest::addColumn<QString>("twos");
    QTest::newRow("preview on") << true << QStringLiteral("open, selectable, would score 25")
                                << QStringLiteral("open, selectable, would score 4");
    QTest::newRow("preview off") << false << QStringLiteral("open, selectable") << QStringLiteral("open, selectable");
}

void tst_accessibility::scoreCells()
{
    QFETCH(bool, preview);
    QFETCH(QString, fullHouse);
    QFETCH(QString, twos);
    w->mnuScoringPreview->setChecked(preview);
    QCOMPARE(Description(w->ScoreCell(9)), QStringLiteral("open"));
    PlayTurn(*w, *dice, *messages, {6, 6, 6, 1, 1}, 6); // Sixes: 18
    QCOMPARE(Description(w->ScoreCell(6)), QStringLiteral("18, filled"));
    QCOMPARE(Description(w->lblLeftTotal), QStringLiteral("18"));
    QCOMPARE(Description(w->lblTotal), QStringLiteral("18"));
    QCOMPARE(Description(w->fraScoreboard), QStringLiteral("Left total 18, right total 0, bonus total 0, total 18"));

    log->Clear();
    ToCategoryChoice({2, 2, 3, 3, 3});
    QCOMPARE(Description(w->ScoreCell(9)), fullHouse);
    QCOMPARE(Description(w->ScoreCell(2)), twos);
    // A cell that scores nothing is told so with or without the preview.
    QCOMPARE(Description(w->ScoreCell(1)), QStringLiteral("open, selectable, would score 0"));
    QCOMPARE(Description(w->ScoreCell(6)), QStringLiteral("18, filled, not selectable"));
    QCOMPARE(log->Of(w->ScoreCell(9), QAccessible::DescriptionChanged).size(), 1);
    QCOMPARE(log->Of(w->ScoreCell(6), QAccessible::DescriptionChanged).size(), 1);

    // Switching the preview while choosing changes what the cells say.
    w->mnuScoringPreview->trigger();
    QCOMPARE(Description(w->ScoreCell(9)), preview ? QStringLiteral("open, selectable")
                                                   : QStringLiteral("open, selectable, would score 25"));

    ClickCategory(*w, 9);
    QCOMPARE(Description(w->ScoreCell(9)), QStringLiteral("25, filled"));
    QCOMPARE(Description(w->ScoreCell(1)), QStringLiteral("open"));
    QCOMPARE(Description(w->lblRightTotal), QStringLiteral("25"));
    QCOMPARE(Description(w->lblTotal), QStringLiteral("43"));
}

void tst_accessibility::categoryCursor()
{
    w->mnuUseKeyboard->setChecked(true);
    ToCategoryChoice({2, 2, 3, 3, 3});
    QCOMPARE(Board(), QStringLiteral("Dice accepted: two, two, three, three, three. Please select a scoring "
                                     "category. Ones: open, selectable, would score 0, selected."));
    QVERIFY(Iface(w->ScoreCell(1))->state().selected);

    const struct { int key; int cell; const char *said; } moves[] = {
        {Qt::Key_Down, 2, "Twos: open, selectable, selected."},
        {Qt::Key_Right, 8, "Four of a Kind: open, selectable, would score 0, selected."},
        {Qt::Key_Down, 9, "Full House: open, selectable, selected."},
        {Qt::Key_Left, 3, "Threes: open, selectable, selected."},
    };
    for (const auto &move : moves) {
        log->Clear();
        Key(move.key);
        QCOMPARE(Announcements(), QStringList({QLatin1String(move.said)}));
        for (int k = 1; k <= 13; ++k)
            QCOMPARE(Iface(w->ScoreCell(k))->state().selected, k == move.cell);
    }
    // The choice takes the cursor away before the next player's turn is told.
    log->Clear();
    Key(Qt::Key_Return);
    QCOMPARE(int(ScoreSheet(1, 3)), 9);
    QCOMPARE(Announcements(),
             QStringList({QStringLiteral("Player 1 scored 9 in Threes, total 9. Player 1's turn. Please roll.")}));
    for (int k = 1; k <= 13; ++k)
        QVERIFY(!Iface(w->ScoreCell(k))->state().selected);
}

void tst_accessibility::categoryChoiceIsAnnouncedWithTheNextTurn()
{
    MakeWindow(2);
    ToCategoryChoice({2, 2, 3, 3, 3});

    // "Take a zero?" answered No: nothing was entered, nothing is told.
    log->Clear();
    messages->Answer(QMessageBox::No);
    ClickCategory(*w, 1);
    QCOMPARE(int(ScoreSheet(1, 1)), -1);
    QVERIFY(Announcements().isEmpty());

    ClickCategory(*w, 9);
    QCOMPARE(Announcements(), QStringList({QStringLiteral("Player 1 scored 25 in Full House, total 25. "
                                                          "Player 2's turn. Please roll.")}));
    // Player 2's scoreboard is on show: its name and cells changed, and say so.
    QCOMPARE(Name(w->fraScoreboard), QStringLiteral("Player 2's Scoreboard"));
    QCOMPARE(log->Of(w->fraScoreboard, QAccessible::NameChanged).size(), 1);
    QCOMPARE(log->Of(w->lblPleaseRoll, QAccessible::NameChanged).size(), 1);
    QCOMPARE(Description(w->ScoreCell(9)), QStringLiteral("open"));
    QCOMPARE(Description(w->lblPleaseRoll), QStringLiteral("Player 2, no rolls yet"));
    for (DieImage *die : w->imgDie)
        QCOMPARE(Description(die), QStringLiteral("not rolled yet"));

    PlayTurn(*w, *dice, *messages, {1, 1, 1, 1, 2}, 1);
    QCOMPARE(Board(), QStringLiteral("Player 2 scored 4 in Ones, total 4. Player 1's turn. Please roll."));
    QCOMPARE(Description(w->ScoreCell(9)), QStringLiteral("25, filled"));
}

void tst_accessibility::bonusAndFullSheetAreAnnounced()
{
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 4, 4}, 12);
    QCOMPARE(Board(), QStringLiteral("Player 1 scored 50 in Tarno, total 50. Player 1's turn. Please roll."));
    PlayTurn(*w, *dice, *messages, {4, 4, 4, 4, 4}, 4);
    QCOMPARE(Board(), QStringLiteral("Player 1 scored 20 in Fours and a bonus of 100, total 170. "
                                     "Player 1's turn. Please roll."));
    // The last category: told before the results window opens.
    QString whenResultsShown;
    modals->OnNext(QStringLiteral("frmPlayerResults"), [&](QDialog *) { whenResultsShown = Board(); });
    NewGameAnswer = 1;
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 6}, k);
    PlayTurn(*w, *dice, *messages, {1, 2, 3, 4, 6}, 13);
    QVERIFY2(whenResultsShown.startsWith(QLatin1String("Player 1 scored 16 in Chance, total ")),
             qPrintable(whenResultsShown));
    QVERIFY(whenResultsShown.endsWith(QLatin1String("Player 1's scoreboard is full.")));
    QCOMPARE(Board(), QStringLiteral("New game. Player 1's turn. Please roll."));
}

// ------------------------------------------------------------------ events

void tst_accessibility::oneAnnouncementPerFinishedRoll_data()
{
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("keyboard");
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
    w->mnuAnimation->setChecked(animated);
    w->mnuUseKeyboard->setChecked(keyboard);
    // Earlier rolls leave the outer dice in the roll row.
    if (roll >= 2) {
        RollWith(*w, *dice, {1, 2, 3, 4, 5});
        ClickDie(*w, 0);
        ClickDie(*w, 4);
    }
    if (roll >= 3) {
        RollWith(*w, *dice, {1, 5});
        ClickDie(*w, 0);
        ClickDie(*w, 4);
    }
    for (int draw = 0; draw < 100; ++draw)
        dice->Push(6);
    log->Clear();
    ClickRoll(*w);
    int ticks = 0;
    while (w->Turn().RollPhase() != 0 && ticks < 1000) {
        log->tick = ++ticks;
        w->Turn().tmrRoll_Timer();
    }
    QCOMPARE(w->Turn().RollCount(), qint16(roll));
    QVERIFY(animated ? ticks > 20 : ticks == 1);

    const QList<Captured> said = log->Of(w->centralWidget(), QAccessible::DescriptionChanged);
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().tick, ticks); // when the roll finished, not before
    QVERIFY(said.first().text.startsWith(QStringLiteral("Roll %1 of 3: ").arg(roll)));
    QCOMPARE(said.first().text.contains(QLatin1String("Please select a scoring category.")), roll == 3);
    // No control spoke during the animation: each die once, at the end; only
    // the cursor leaving its die is told when the roll starts.
    for (const Captured &c : log->events) {
        const bool cursorLeaving = keyboard && c.tick == 0 && c.object == w->imgDie[2];
        QVERIFY2(c.tick == ticks || cursorLeaving, qPrintable(QStringLiteral("event at tick %1").arg(c.tick)));
    }
    for (int i = 0; i < 5; ++i)
        QVERIFY(log->Of(w->imgDie[std::size_t(i)], QAccessible::DescriptionChanged).size() <= 2);

    // Accepting is no roll: one announcement of its own.
    if (roll < 3) {
        log->Clear();
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        QCOMPARE(Announcements().size(), 1);
        QVERIFY(Announcements().first().startsWith(QLatin1String("Dice accepted: six, ")));
    }
}

// ------------------------------------------------------------- a whole game

// A player who reads nothing but the accessibility tree and uses the keys:
// keep the most frequent face, then take the open category the preview says
// is best.
void tst_accessibility::wholeGameFromTheTreeAlone()
{
    w->mnuUseKeyboard->setChecked(true);
    w->mnuScoringPreview->setChecked(true);
    modals->OnNext(QStringLiteral("frmNewGame"),
                   [](QDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("cmdNo")), Qt::LeftButton); });
    const QStringList FaceWords = {QString(), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                   QStringLiteral("four"), QStringLiteral("five"), QStringLiteral("six")};
    const QRegularExpression wouldScore(QStringLiteral("would score (\\d+)"));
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
                const QString said = Description(w->imgDie[std::size_t(i)]);
                QVERIFY2(said.contains(QLatin1String(", kept")), qPrintable(said));
                faces[i] = int(FaceWords.indexOf(said.section(QLatin1Char(','), 0, 0)));
                QVERIFY(faces[i] >= 1);
                ++count[faces[i]];
            }
            int keep = 6;
            for (int f = 6; f >= 1; --f)
                if (count[f] > count[keep])
                    keep = f;
            if (count[keep] == 5) {
                messages->Answer(QMessageBox::Yes);
                Key(Qt::Key_Return); // accept
                QVERIFY(Board().startsWith(QLatin1String("Dice accepted: ")));
                break;
            }
            for (int i = 0; i < 5; ++i) {
                if (faces[i] == keep)
                    continue;
                for (int press = 0; press < 5 && !Iface(w->imgDie[std::size_t(i)])->state().selected; ++press)
                    Key(Qt::Key_Right);
                Key(Qt::Key_Down);
                QCOMPARE(Board(), QStringLiteral("Die %1: %2, to be rolled, selected.").arg(i + 1).arg(FaceWords.at(faces[i])));
            }
        }
        QVERIFY(Board().contains(QLatin1String("Please select a scoring category.")));
        int best = -1;
        int bestScore = -1;
        int selected = -1;
        for (int k = 1; k <= 13; ++k) {
            const QString said = Description(w->ScoreCell(k));
            if (said.endsWith(QLatin1String(", selected")))
                selected = k;
            const QRegularExpressionMatch m = wouldScore.match(said);
            if (m.hasMatch() && m.captured(1).toInt() > bestScore) {
                best = k;
                bestScore = m.captured(1).toInt();
            }
        }
        QVERIFY(best >= 1);
        QCOMPARE(selected, 1);
        // To the other column first, then down it, as the help tells.
        if ((best <= 6) != (selected <= 6))
            Key(Qt::Key_Right);
        for (int press = 0; press < 7 && !Description(w->ScoreCell(best)).endsWith(QLatin1String(", selected")); ++press)
            Key(Qt::Key_Down);
        QVERIFY(Iface(w->ScoreCell(best))->state().selected);
        Key(Qt::Key_Return);
        // What was said adds up to what the total says.
        const QRegularExpressionMatch m = scored.match(Board());
        QVERIFY2(m.hasMatch(), qPrintable(Board()));
        QCOMPARE(m.captured(2), Accessibility::CategoryName(best));
        QCOMPARE(m.captured(1).toInt(), bestScore - m.captured(4).toInt());
        announcedTotal += bestScore;
        QCOMPARE(m.captured(5).toInt(), announcedTotal);
        QCOMPARE(Description(w->lblTotal), QString::number(announcedTotal));
    }
    QVERIFY(Board().endsWith(QLatin1String("Player 1's scoreboard is full.")));
    QCOMPARE(end->count, 1);
    QCOMPARE(modals->Count(QStringLiteral("frmPlayerResults")), 1);
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
