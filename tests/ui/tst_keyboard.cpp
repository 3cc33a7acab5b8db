// Playing with the arrow keys and Enter.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Language.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"
#include "game/TurnModel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace TestSupport;

// Drives the main window with key presses and checks the cursor, the dice, the scoreboard and the
// questions asked. Key sends its presses to the central widget, while Ctrl+K and F3 go to the
// window itself. RollByKey and ToCategoryChoice build on Key to bring a turn to its two resting
// points, dice rolled and category being chosen. The cursor is one number, KeyCursor(), read as a
// die from 0 to 4 at the first and as a category from 1 to 13 at the second. Where a test sets an
// answer, it queues it before the key that raises the question.
class tst_keyboard : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void enterRollsAndAcceptsWithTheOptionOff();
    void enterActsOnceWhenTheButtonHasTheFocus();
    void firstArrowAsksOnceAndIsNotActedOn_data();
    void firstArrowAsksOnceAndIsNotActedOn();
    void dieCursor_data();
    void dieCursor();
    void categoryCursor_data();
    void categoryCursor();
    void enterChoosesOnlyARaisedCategory();
    void highlightColours();
    void switchingTheOptionShowsAndRemovesTheCursor();
    void newGameFromTheCategoryCursorLeavesNoHighlight();
    void otherKeysAreLeftAlone();
    void keysDuringARollNeitherRollNorAcceptAgain();
    void wholeGameWithTheKeyboardOnly();
    void noMenuHoldsTwoItemsOnOneAccessKey_data();
    void noMenuHoldsTwoItemsOnOneAccessKey();
    void accessKeysSwitchTheirOptionAtOnce_data();
    void accessKeysSwitchTheirOptionAtOnce();

private:
    std::unique_ptr<frmMain> w;

    // The press goes to the central widget whatever has the focus, so a test need not set the
    // focus before playing.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(w->centralWidget(), Qt::Key(key), mods);
    }
    // One face is queued for each die that rolls, five on a turn's first roll, and before Enter so
    // that they are there when the dice draw.
    void RollByKey(std::initializer_list<int> faces)
    {
        dice->Push(faces);
        Key(Qt::Key_Return);
        FinishRoll(*w);
    }
    // Needs a turn not yet rolled, as Enter is pressed twice: the first rolls, the second accepts,
    // since no die lies in the roll row. Accepting asks whether the player is satisfied, and the
    // queued Yes answers that.
    void ToCategoryChoice(std::initializer_list<int> faces)
    {
        RollByKey(faces);
        messages->Answer(QMessageBox::Yes);
        Key(Qt::Key_Return); // accept
        QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    }
};

void tst_keyboard::init()
{
    MakeDoubles();
    w.reset(new frmMain);
    Action(*w, "mnuAnimation")->setChecked(false);
    w->show();
    // Menu shortcuts only reach the active window.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_keyboard::cleanup()
{
    w.reset();
    DropDoubles();
}

void tst_keyboard::enterRollsAndAcceptsWithTheOptionOff()
{
    QVERIFY(!Action(*w, "mnuUseKeyboard")->isChecked());
    RollByKey({1, 2, 3, 4, 6});
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
    messages->Answer(QMessageBox::Yes);
    Key(Qt::Key_Enter); // the keypad's Enter does the same
    QCOMPARE(int(messages->asked.size()), 1);
    QCOMPARE(messages->asked.first().title, QStringLiteral("Tarno - Confirm"));
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    // Choosing a category needs the option.
    Key(Qt::Key_Return);
    // -1 is an open category: Enter has not written the 1 that Ones would score.
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 1)), -1);
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    QCOMPARE(int(messages->asked.size()), 1);
}

void tst_keyboard::enterActsOnceWhenTheButtonHasTheFocus()
{
    RollByKey({2, 2, 2, 5, 6});
    RollButton(*w)->setFocus();
    messages->Answer(QMessageBox::No);
    QTest::keyClick(RollButton(*w), Qt::Key_Return);
    QCOMPARE(int(messages->asked.size()), 1); // not also through the default button
    // With die 0 in the roll row the button rolls instead of accepting, so the next Enter asks
    // nothing.
    ClickDie(*w, 0);
    QTest::keyClick(RollButton(*w), Qt::Key_Return);
    QCOMPARE(TurnOf(*w).RollPhase(), 1);
    dice->Push({4});
    QCOMPARE(FinishRoll(*w), 1);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(2));
    // Five draws for the first roll and one for die 0. A press that acted twice would show here or
    // in the roll count.
    QCOMPARE(int(dice->draws), 6);
}

void tst_keyboard::firstArrowAsksOnceAndIsNotActedOn_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

void tst_keyboard::firstArrowAsksOnceAndIsNotActedOn()
{
    QFETCH(int, answer);
    RollByKey({1, 2, 3, 4, 5});
    messages->Answer(QMessageBox::StandardButton(answer));
    Key(Qt::Key_Down);
    QCOMPARE(int(messages->asked.size()), 1);
    const AskedMessage &m = messages->asked.first();
    QCOMPARE(m.title, QStringLiteral("Tarno - Enable Keyboard"));
    QCOMPARE(m.text, QStringLiteral("Do you want to enable keyboard use?"));
    QCOMPARE(m.icon, QMessageBox::Question);
    QCOMPARE(m.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(DieTop(*w, 2), 120); // the arrow itself moved nothing
    if (answer == QMessageBox::Yes) {
        // Yes puts the cursor on die 2, the middle one, at once. The next Down then moves that die
        // from the keep row, top 120, to the roll row, top 960.
        QVERIFY(Action(*w, "mnuUseKeyboard")->isChecked());
        QVERIFY(Die(*w, 2)->PictureInverted());
        Key(Qt::Key_Down);
        QCOMPARE(DieTop(*w, 2), 960);
    } else {
        QVERIFY(!Action(*w, "mnuUseKeyboard")->isChecked());
        QVERIFY(!Die(*w, 2)->PictureInverted());
        Key(Qt::Key_Down);
        Key(Qt::Key_Left);
        QCOMPARE(DieTop(*w, 2), 120);
    }
    QCOMPARE(int(messages->asked.size()), 1);
    // A new run asks again.
    w.reset(new frmMain);
    w->show();
    Key(Qt::Key_Down);
    QCOMPARE(int(messages->asked.size()), 2);
    QCOMPARE(messages->asked.last().title, QStringLiteral("Tarno - Enable Keyboard"));
}

void tst_keyboard::dieCursor_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("top");      // top of the die under the cursor afterwards
    QTest::addColumn<QString>("caption");
    // Left and Right move the cursor and leave the dice alone; Up and Down move the die and leave
    // the cursor alone. The caption is Roll while a die lies in the roll row, else Accept.
    QTest::newRow("right") << 2 << int(Qt::Key_Right) << 3 << 120 << "Accept";
    QTest::newRow("right wraps 4 to 0") << 4 << int(Qt::Key_Right) << 0 << 120 << "Accept";
    QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1 << 120 << "Accept";
    QTest::newRow("left wraps 0 to 4") << 0 << int(Qt::Key_Left) << 4 << 120 << "Accept";
    QTest::newRow("down") << 2 << int(Qt::Key_Down) << 2 << 960 << "Roll";
    QTest::newRow("up on a kept die") << 2 << int(Qt::Key_Up) << 2 << 120 << "Accept";
}

void tst_keyboard::dieCursor()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, cursor);
    QFETCH(int, top);
    QFETCH(QString, caption);
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    RollByKey({1, 2, 3, 4, 5});
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    QVERIFY(Die(*w, 2)->PictureInverted());
    // Right wraps, so it reaches each start from 2: for 0 it takes three presses, to 3, 4 and 0.
    while (TurnOf(*w).KeyCursor() != start)
        Key(Qt::Key_Right);
    Key(key, Qt::ShiftModifier); // modifiers are ignored
    QCOMPARE(int(TurnOf(*w).KeyCursor()), cursor);
    QCOMPARE(DieTop(*w, cursor), top);
    QCOMPARE(RollButton(*w)->text(), caption);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(Die(*w, i)->PictureInverted(), i == cursor);
        // Faces 1 to 5 were pushed in order, so die i shows i + 1; neither the cursor nor a move
        // may change that.
        QCOMPARE(Die(*w, i)->PictureFace(), i + 1);
    }
    // Up brings the last die of the roll row back: the caption turns to Accept.
    if (top == 960) {
        Key(Qt::Key_Up);
        QCOMPARE(RollButton(*w)->text(), QStringLiteral("Accept"));
    }
    // Rolling removes the cursor.
    Key(Qt::Key_Down);
    // Down has put a die in the roll row, so this Enter rolls rather than asks. The roll is left
    // running, because the cursor has to be gone as soon as it begins.
    Key(Qt::Key_Return);
    QVERIFY(!Die(*w, cursor)->PictureInverted());
}

void tst_keyboard::categoryCursor_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Up and Down wrap within a column, 1 to 6 or 7 to 13. Left and Right both go to the same row
    // of the other column, 6 away: 4 to 10, 10 to 4, 12 to 6. Chance has no partner, as 13 - 6 = 7
    // is not in the left column, and stays.
    QTest::newRow("up on Ones goes to Sixes") << 1 << int(Qt::Key_Up) << 6;
    QTest::newRow("down on Sixes goes to Ones") << 6 << int(Qt::Key_Down) << 1;
    QTest::newRow("down on Twos") << 2 << int(Qt::Key_Down) << 3;
    QTest::newRow("up on Three of a Kind goes to Chance") << 7 << int(Qt::Key_Up) << 13;
    QTest::newRow("down on Chance goes to Three of a Kind") << 13 << int(Qt::Key_Down) << 7;
    QTest::newRow("up on Full House") << 9 << int(Qt::Key_Up) << 8;
    QTest::newRow("left on Chance stays") << 13 << int(Qt::Key_Left) << 13;
    QTest::newRow("right on Chance stays") << 13 << int(Qt::Key_Right) << 13;
    QTest::newRow("left on Fours goes to Small Straight") << 4 << int(Qt::Key_Left) << 10;
    QTest::newRow("right on Fours goes to Small Straight") << 4 << int(Qt::Key_Right) << 10;
    QTest::newRow("left on Small Straight goes to Fours") << 10 << int(Qt::Key_Left) << 4;
    QTest::newRow("right on Tarno goes to Sixes") << 12 << int(Qt::Key_Right) << 6;
}

void tst_keyboard::categoryCursor()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    ToCategoryChoice({1, 2, 3, 4, 6});
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 1);
    // The highlight calls take no category and work on the cursor as it stands, so the old cell is
    // cleared before the cursor is set and the new one marked after. With the cursor set first,
    // Ones would stay dark and the loop below would fail.
    TurnOf(*w).UnhighlightCategory();
    TurnOf(*w).SetKeyCursor(qint16(start));
    TurnOf(*w).HighlightCategory();
    Key(key);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), expected);
    for (int k = 1; k <= 13; ++k) {
        const bool marked = k == expected;
        QCOMPARE(Cell(*w, k)->BackColor() == int(Palette::DarkGrey), marked);
        QCOMPARE(Cell(*w, k)->ForeColor(), int(marked ? Palette::White : Palette::Black));
    }
}

void tst_keyboard::enterChoosesOnlyARaisedCategory()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    TurnOf(*w).EditGame().SetScore(1, 1, 2); // Ones is filled
    TurnOf(*w).RefreshScoreboard();
    ToCategoryChoice({1, 1, 3, 4, 6});
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 1);
    // The cursor may rest on a filled category, but Enter there changes neither the score nor the
    // choice under way.
    Key(Qt::Key_Return);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 1)), 2);
    QVERIFY(Shown(Label(*w, "lblSelectCategory")));
    // Down to Twos (scores 0): "Take a zero?" No keeps the choice going.
    Key(Qt::Key_Down);
    messages->Answer(QMessageBox::No);
    Key(Qt::Key_Return);
    QCOMPARE(messages->asked.last().text, QStringLiteral("Take a zero?"));
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 2)), -1);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    Key(Qt::Key_Down); // Threes scores 3
    // One die shows 3, so Threes is worth 3 and is entered by this one press. The cursor goes back
    // to 2, which now means the middle die of the next turn.
    Key(Qt::Key_Return);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 3)), 3);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
}

void tst_keyboard::highlightColours()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    TurnOf(*w).EditGame().SetScore(1, 9, 25); // Full House filled: flat, transparent
    TurnOf(*w).RefreshScoreboard();
    // This roll makes the open cells differ: white where the category is worth something, light
    // grey where it is worth 0. Leaving a cell has to bring back its own colour, so both kinds are
    // visited.
    ToCategoryChoice({1, 2, 3, 4, 6});
    CaptionLabel *ones = Cell(*w, 1);
    QCOMPARE(ones->BackColor(), int(Palette::DarkGrey));
    QVERIFY(ones->Opaque());
    Key(Qt::Key_Down); // to Twos
    QCOMPARE(ones->BackColor(), int(Palette::White)); // raised and worth 1
    QCOMPARE(ones->ForeColor(), int(Palette::Black));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down); // Sixes: raised, worth 6
    // From Sixes, 6, Right goes to 12, and three times Up to 11, 10 and 9, Full House.
    Key(Qt::Key_Right);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 9);
    CaptionLabel *fullHouse = Cell(*w, 9);
    QVERIFY(!fullHouse->Opaque()); // only the white text shows
    QCOMPARE(fullHouse->ForeColor(), int(Palette::White));
    Key(Qt::Key_Up);
    QCOMPARE(fullHouse->BackColor(), int(Palette::LightGrey));
    QCOMPARE(fullHouse->ForeColor(), int(Palette::Black));
    CaptionLabel *fourKind = Cell(*w, 8);
    QCOMPARE(fourKind->BackColor(), int(Palette::DarkGrey));
    Key(Qt::Key_Up); // Four of a Kind is worth 0: light grey again
    QCOMPARE(fourKind->BackColor(), int(Palette::LightGrey));
}

void tst_keyboard::switchingTheOptionShowsAndRemovesTheCursor()
{
    RollByKey({6, 5, 4, 3, 2});
    Action(*w, "mnuUseKeyboard")->trigger();
    QVERIFY(Action(*w, "mnuUseKeyboard")->isChecked());
    QVERIFY(Die(*w, 2)->PictureInverted());
    Action(*w, "mnuUseKeyboard")->trigger();
    QVERIFY(!Die(*w, 2)->PictureInverted());
    QCOMPARE(Die(*w, 2)->PictureFace(), 4);

    messages->Answer(QMessageBox::Yes);
    Key(Qt::Key_Return); // accept
    // Switched on while a category is being chosen, the option puts the cursor on Ones rather than
    // on a die.
    Action(*w, "mnuUseKeyboard")->trigger();
    QCOMPARE(Cell(*w, 1)->BackColor(), int(Palette::DarkGrey));
    QCOMPARE(Cell(*w, 1)->ForeColor(), int(Palette::White));
    Action(*w, "mnuUseKeyboard")->trigger();
    QCOMPARE(Cell(*w, 1)->BackColor(), int(Palette::LightGrey)); // Ones is worth 0
    QCOMPARE(Cell(*w, 1)->ForeColor(), int(Palette::Black));
    // The menu's shortcut reaches the same command.
    QTest::keyClick(w.get(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(Action(*w, "mnuUseKeyboard")->isChecked());
    QCOMPARE(Cell(*w, 1)->BackColor(), int(Palette::DarkGrey));
}

void tst_keyboard::newGameFromTheCategoryCursorLeavesNoHighlight()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    // A filled Full House is transparent and shows the cursor by its white text alone, so a
    // highlight left behind would be found in ForeColor.
    TurnOf(*w).EditGame().SetScore(1, 9, 25);
    TurnOf(*w).RefreshScoreboard();
    ToCategoryChoice({1, 2, 3, 4, 6});
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 9);
    QCOMPARE(Cell(*w, 9)->ForeColor(), int(Palette::White));
    // F3 starts a new game while the cursor is on category 9. It has to go back to die 2, since 9
    // names no die.
    QTest::keyClick(w.get(), Qt::Key_F3);
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    for (int k = 1; k <= 13; ++k) {
        QCOMPARE(Cell(*w, k)->ForeColor(), int(Palette::Black));
        QVERIFY(!Raised(*w, k));
    }
    RollByKey({3, 3, 3, 3, 3});
    QVERIFY(Die(*w, 2)->PictureInverted());
}

void tst_keyboard::otherKeysAreLeftAlone()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    RollByKey({1, 2, 3, 4, 5});
    Key(Qt::Key_Space, Qt::NoModifier); // space on the focused window: nothing of ours
    Key(Qt::Key_A);
    Key(Qt::Key_Escape);
    // Cursor, roll count and messages together show that none of the three keys moved, rolled,
    // accepted or asked.
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
    QVERIFY(messages->asked.isEmpty());
    // F3, a menu shortcut, still works beside the game's keys.
    QTest::keyClick(w.get(), Qt::Key_F3);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(0));
}

void tst_keyboard::wholeGameWithTheKeyboardOnly()
{
    Action(*w, "mnuUseKeyboard")->setChecked(true);
    // Stays at -1 if the dialog never appears, a total no finished game could give.
    int total = -1;
    // Set up before the first turn because the dialog comes from within the last Enter of the
    // thirteenth. The total is read there, before the click on Yes starts a new game and empties
    // the scores.
    modals->OnNext(QStringLiteral("frmNewGame"), [this, &total](QDialog *dlg) {
        total = TurnOf(*w).GameState().Total(1);
        dlg->findChild<QPushButton *>(QStringLiteral("cmdYes"))->click();
    });
    for (int turn = 1; turn <= 13; ++turn) {
        RollByKey({5, 5, 5, 5, 5});
        messages->Answer(QMessageBox::Yes);
        Key(Qt::Key_Return); // accept
        QVERIFY(Shown(Label(*w, "lblSelectCategory")));
        QCOMPARE(int(TurnOf(*w).KeyCursor()), 1);
        // Turn n fills category n. The cursor starts at 1, so turn 4 needs three Downs, while turn
        // 9 goes Right to 7 and then Down twice.
        if (turn <= 6) {
            for (int k = 1; k < turn; ++k)
                Key(Qt::Key_Down);
        } else {
            Key(Qt::Key_Right);
            for (int k = 7; k < turn; ++k)
                Key(Qt::Key_Down);
        }
        QCOMPARE(int(TurnOf(*w).KeyCursor()), turn);
        Key(Qt::Key_Return); // zeros are confirmed with the default answer, Yes
        QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    }
    QCOMPARE(modals->Count(QStringLiteral("frmNewGame")), 1);
    // Fives 25, Three and Four of a Kind 25 each, Tarno 50, Chance 25 plus
    // the joker's 100; every other category took a zero.
    QCOMPARE(total, 250);
    QCOMPARE(int(TurnOf(*w).EditGame().Score(1, 1)), -1); // the new game has begun
    QVERIFY(Shown(Label(*w, "lblPleaseRoll")));
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"

namespace {

// The letter after a single '&' of a caption, upper-cased; none for "&&".
QChar AccessKey(const QString &caption)
{
    // Stopping one short of the end lets i + 1 be read without a check; a lone '&' at the end
    // gives no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            // This step and the loop's own pass over both signs, so in "A && &B" the second sign
            // is not taken for a mark and the result is B.
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// Every clash in the menu (the menu bar's own items too) and its submenus,
// as "menu: key on A and B".
void CollectClashes(const QString &where, const QList<QAction *> &items, QStringList &clashes)
{
    // One map for each menu, so the same letter in two menus is no clash. It holds the first
    // caption found on a letter, and a third item on that letter is reported against the first.
    QHash<QChar, QString> seen;
    for (QAction *a : items) {
        if (a->isSeparator())
            continue;
        const QChar key = AccessKey(a->text());
        if (!key.isNull()) {
            if (seen.contains(key))
                clashes << QStringLiteral("%1: %2 on \"%3\" and \"%4\"").arg(where, key, seen.value(key), a->text());
            else
                seen.insert(key, a->text());
        }
        // The item that opens a submenu has been compared with its neighbours above; its contents
        // are then compared among themselves.
        if (QMenu *sub = a->menu())
            CollectClashes(sub->title(), sub->actions(), clashes);
    }
}

} // namespace

void tst_keyboard::noMenuHoldsTwoItemsOnOneAccessKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    const QStringList languages = Language::Available();
    // With no translations to go through, the test would pass on English alone.
    QVERIFY(!languages.isEmpty());
    for (const QString &code : languages)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_keyboard::noMenuHoldsTwoItemsOnOneAccessKey()
{
    QFETCH(QString, language);
    // The menus as they are made in that language.
    const auto english = qScopeGuard([] { Language::Install(QString()); });
    QVERIFY(Language::Install(language));
    // The window from init has its captions already, so it is replaced by one built after the
    // language is installed.
    w.reset();
    w.reset(new frmMain);
    QCOMPARE(Menu(*w, "mnuFile")->title() == QStringLiteral("&File"), language.isEmpty()); // translated
    const QList<QAction *> bar = w->menuBar()->actions();
    QVERIFY(bar.size() >= 3);
    int menus = 0, items = 0;
    QList<QAction *> walked;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(const QList<QAction *> &)> count = [&](const QList<QAction *> &list) {
        for (QAction *a : list) {
            items += !a->isSeparator();
            walked.append(a);
            if (a->menu()) {
                ++menus;
                count(a->menu()->actions());
            }
        }
    };
    count(bar);
    // A walk that found nothing would report no clash either, so what it reached is checked first.
    QVERIFY2(menus >= 4, "the walk reaches the submenus"); // File, Options, Computer Strength, Help
    // Each of the three strengths among them.
    for (QAction *strength : {Action(*w, "mnuExpert"), Action(*w, "mnuCasual"), Action(*w, "mnuExpertWin")})
        QVERIFY2(walked.contains(strength), qPrintable(strength->objectName()));
    QVERIFY(items >= 15);
    QStringList clashes;
    CollectClashes(QStringLiteral("menu bar"), bar, clashes);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

void tst_keyboard::accessKeysSwitchTheirOptionAtOnce_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("keys"); // after Alt+O, each to the open menu
    QTest::newRow("Remember Players") << QStringLiteral("mnuRememberPlayers") << QList<int>{Qt::Key_R};
    QTest::newRow("Use Keyboard") << QStringLiteral("mnuUseKeyboard") << QList<int>{Qt::Key_K};
    QTest::newRow("Show Scoring Preview") << QStringLiteral("mnuScoringPreview") << QList<int>{Qt::Key_S};
    QTest::newRow("Animate Rolling") << QStringLiteral("mnuAnimation") << QList<int>{Qt::Key_A};
    QTest::newRow("Coach") << QStringLiteral("mnuCoach") << QList<int>{Qt::Key_C};
    // C stands twice in these rows: straight after Alt+O it is Coach, and after T, which opens
    // Computer Strength, it is Casual, as each menu reads its own letters.
    QTest::newRow("Computer Strength, Casual") << QStringLiteral("mnuCasual") << QList<int>{Qt::Key_T, Qt::Key_C};
    QTest::newRow("Computer Strength, Expert plays to win") << QStringLiteral("mnuExpertWin") << QList<int>{Qt::Key_T, Qt::Key_W};
}

// Alt+O opens Options through the window; the item's letter acts at once,
// and the menus close.
void tst_keyboard::accessKeysSwitchTheirOptionAtOnce()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, keys);
    auto *option = w->findChild<QAction *>(item);
    QVERIFY(option);
    const bool before = option->isChecked();
    QTest::keyClick(w->centralWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() == Menu(*w, "mnuOptions"));
    for (int key : keys) {
        // Looked up again for each key, since T makes the submenu the active popup and the next
        // letter has to go there.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key(key));
    }
    QCOMPARE(option->isChecked(), !before);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The keep and roll marks stay up until a re-roll's first tick: Enter, an
// arrow and Enter again in that moment must not start a second roll or
// accept the dice as well.
void tst_keyboard::keysDuringARollNeitherRollNorAcceptAgain()
{
    Action(*w, "mnuUseKeyboard")->trigger();
    RollByKey({1, 2, 3, 4, 6});
    QCOMPARE(TurnOf(*w).RollCount(), qint16(1));
    QCOMPARE(int(TurnOf(*w).KeyCursor()), 2);
    Key(Qt::Key_Down); // die 2 to the roll row
    // Connected after the first roll, so the counts cover just what the three keys below set off.
    int finished = 0, accepted = 0;
    connect(&TurnOf(*w), &TurnModel::rollFinished, this, [&] { ++finished; });
    connect(&TurnOf(*w), &TurnModel::diceAccepted, this, [&] { ++accepted; });
    Key(Qt::Key_Return); // the re-roll begins
    QVERIFY(TurnOf(*w).RollPhase() != 0);
    // Were this acted on, die 2 would go back to the keep row and the Enter after it would accept,
    // which asks a question; hence the check for no messages at the end.
    Key(Qt::Key_Up);
    Key(Qt::Key_Return);
    FinishRoll(*w);
    QCOMPARE(finished, 1);
    QCOMPARE(accepted, 0);
    QCOMPARE(TurnOf(*w).RollCount(), qint16(2));
    QVERIFY(!TurnOf(*w).ChoosingCategory());
    QCOMPARE(int(messages->asked.size()), 0);
}
