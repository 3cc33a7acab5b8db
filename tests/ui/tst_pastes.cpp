// Text that reaches a name box other than by typing it key by key: pasted
// (Ctrl+V, Shift+Insert, the context menu's Paste), dropped, or composed by
// an input method. The name rule holds for all of them, and a name is
// measured and cut in whole characters.

#include "MainParts.h"
#include "DialogParts.h"
#include "TestSupport.h"

#include "game/NameRule.h"
#include "game/Game.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmMain.h"
#include "ui/frmPlayers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace TestSupport;

namespace {

// The dialog arrivingText() opens: AddRemove is the editable box of frmPlayers, HighScoreName the
// txtName field of frmHighScoreNotify.
enum class Box { AddRemove, HighScoreName };
// CtrlV, ShiftInsert and ContextMenu read the clipboard; Drop carries its own mime data and
// InputMethod a commit string.
enum class Route { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

} // namespace

// Qt Test calls init() and cleanup() around every data row, so each row starts with its own
// doubles.
class tst_pastes : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { DropDoubles(); }
    void arrivingText_data();
    void arrivingText();
    void proposedNameCutInWholeCharacters_data();
    void proposedNameCutInWholeCharacters();
};

void tst_pastes::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
}

// Crosses both boxes with the five routes and thirteen texts, 130 rows in all, so a text has one
// expected outcome whichever way it comes.
void tst_pastes::arrivingText_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // The literal "AB\x01" "C" is split because C is a hex digit and would otherwise be read as
    // part of the escape. Eleven letters and an emoji make twelve whole characters but thirteen
    // UTF-16 units, and are expected to be refused here, though a proposed name of that shape is
    // shown.
    const struct { const char *name; QString text; bool accepted; } texts[] = {
        {"a name", QStringLiteral("ANN"), true},
        {"lower case and a space", QStringLiteral("Ann Bo"), true},
        {"twelve characters", QStringLiteral("ABCDEFGHIJKL"), true},
        {"thirteen characters", QStringLiteral("ABCDEFGHIJKLM"), false},
        {"10,000 characters", QString(10000, QLatin1Char('A')), false},
        {"32,767 characters", QString(32767, QLatin1Char('A')), false},
        {"a control character", QStringLiteral("AB\x01" "C"), false},
        {"a newline", QStringLiteral("AB\nCD"), false},
        {"a right-to-left override", QString(QChar(0x202E)) + QStringLiteral("ABC"), false},
        {"<Computer>", QStringLiteral("<Computer>"), false},
        {"a leading <", QStringLiteral("<Ann"), false},
        {"a leading space", QStringLiteral(" ANN"), false},
        {"eleven letters and an emoji", QStringLiteral("ABCDEFGHIJK") + QString::fromUcs4(U"\U0001F600"), false},
    };
    const struct { const char *name; Route route; } routes[] = {
        {"Ctrl+V", Route::CtrlV}, {"Shift+Insert", Route::ShiftInsert}, {"context menu", Route::ContextMenu},
        {"dropped", Route::Drop}, {"input method", Route::InputMethod},
    };
    for (Box box : {Box::AddRemove, Box::HighScoreName}) {
        for (const auto &r : routes) {
            for (const auto &t : texts) {
                QTest::addRow("%s, %s, %s", box == Box::AddRemove ? "add/remove box" : "high score name", r.name, t.name)
                    << box << r.route << t.text << t.accepted;
            }
        }
    }
}

void tst_pastes::arrivingText()
{
    QFETCH(Box, box);
    QFETCH(Route, route);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // Declared before the dialog, which is built on it: locals are destroyed in reverse order, so
    // the dialog goes first.
    auto w = std::make_unique<frmMain>();
    std::unique_ptr<QDialog> dialog;
    QLineEdit *edit = nullptr;
    QWidget *focus = nullptr;
    if (box == Box::AddRemove) {
        auto *players = new frmPlayers(w.get(), TurnOf(*w).GameState().Entries());
        dialog.reset(players);
        edit = TestSupport::AddRemoveBox(*players)->lineEdit();
        // An editable combo box is the focus proxy of its line edit, so the combo box takes the
        // focus and the keys while the text is read from the line edit.
        focus = TestSupport::AddRemoveBox(*players);
    } else {
        auto *notify = new frmHighScoreNotify(w.get(), QString());
        dialog.reset(notify);
        edit = notify->findChild<QLineEdit *>(QStringLiteral("txtName"));
        QVERIFY(edit);
        focus = edit;
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    focus->setFocus();
    // Focus arrives only once the window system has activated the dialog, hence the retry. The key
    // clicks and focusObject() below depend on it.
    QTRY_COMPARE(QApplication::focusWidget(), focus);

    // A paste replaces a selection; dropped and composed text goes into an
    // empty box.
    const bool pasted = route == Route::CtrlV || route == Route::ShiftInsert || route == Route::ContextMenu;
    // For a drop or an input method the string is empty and no key is sent. For a paste, the
    // selected XY shows whether a refused text wrongly deletes the selection.
    QTest::keyClicks(focus, pasted ? QStringLiteral("XY") : QString());
    if (pasted)
        edit->selectAll();
    const QString before = edit->text();
    QCOMPARE(before, pasted ? QStringLiteral("XY") : QString());
    QApplication::clipboard()->setText(text);

    switch (route) {
    case Route::CtrlV:
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu:
        // What the context menu's Paste runs.
        edit->paste();
        break;
    case Route::Drop: {
        QMimeData mime;
        mime.setText(text);
        const QPoint at = edit->rect().center();
        // A drop is preceded by an enter and a move, as in a real drag. sendEvent() returns only
        // when the event is handled, so the mime data can live on the stack.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    case Route::InputMethod: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        // Composed text goes to the focus object in one piece, with no key events, so a check on
        // key presses alone would miss it.
        QApplication::sendEvent(QApplication::focusObject(), &composed);
        break;
    }
    }
    // All or nothing: a refused text is not trimmed to fit. Thirteen letters pasted over XY leave
    // XY; dropped, they leave the box empty.
    QCOMPARE(edit->text(), accepted ? text : before);
    QVERIFY(NameFilter::VisibleLength(edit->text()) <= NameFilter::MaxLength);
}

// Lengths here differ in UTF-16 units and whole characters. An emoji takes two units, so eleven
// letters and an emoji are thirteen units yet fit; a cut after twelve units would split the pair.
void tst_pastes::proposedNameCutInWholeCharacters_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("shown");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString accented = QStringLiteral("e") + QChar(0x0301);
    QTest::newRow("an emoji as the twelfth") << QStringLiteral("ABCDEFGHIJK") + emoji + QStringLiteral("Z")
                                             << QStringLiteral("ABCDEFGHIJK") + emoji;
    QTest::newRow("an emoji as the thirteenth") << QStringLiteral("ABCDEFGHIJKL") + emoji << QStringLiteral("ABCDEFGHIJKL");
    QTest::newRow("thirteen letters") << QStringLiteral("ABCDEFGHIJKLM") << QStringLiteral("ABCDEFGHIJKL");
    // Each accented e is two code points but one character: 26 units go in and 24 stay.
    QTest::newRow("accents as their own code points") << accented.repeated(13) << accented.repeated(12);
    QTest::newRow("a short name") << QStringLiteral("Ann") << QStringLiteral("Ann");
}

// The proposed name is cut after its twelfth whole character, never inside one.
void tst_pastes::proposedNameCutInWholeCharacters()
{
    QFETCH(QString, proposed);
    QFETCH(QString, shown);
    QWidget owner;
    frmHighScoreNotify notify(&owner, proposed);
    auto *name = notify.findChild<QLineEdit *>(QStringLiteral("txtName"));
    auto *ok = notify.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(name && ok);
    QCOMPARE(name->text(), shown);
    // The dialog is never shown; click() runs the button's handlers before it returns, so Name()
    // can be read straight after. It must give the same cut text as the field.
    ok->click();
    QCOMPARE(notify.Name(), shown);
}

QTEST_MAIN(tst_pastes)
#include "tst_pastes.moc"
