// What one input repaints on the main window, played as a player plays:
// the mouse and the keys through the window, which has the keyboard. Each
// input is one paint pass, no control is painted twice in it, and the
// controls whose pixels it leaves as they were are not painted at all; what
// reaches the screen is what a whole paint of the window gives.

#include "GameDriver.h"
#include "PaintCount.h"
#include "TestSupport.h"

#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>

using namespace TestSupport;

namespace {

enum class Input { Roll, DieToRoll, DieToKeep, Accept, Category, EnterKey, SpaceOnButton, ArrowKey, DownKey };

} // namespace

Q_DECLARE_METATYPE(Input)

class tst_repaints : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void onePassPaintsOnlyWhatChanged_data();
    void onePassPaintsOnlyWhatChanged();
    void pressShowsBeforeRelease();
    void raisedCellsEdges_data();
    void raisedCellsEdges();
    void scoreboardCaptionFollowsItsTextAndFont();

private:
    std::unique_ptr<frmMain> w;

    void MakeWindow()
    {
        w.reset(new frmMain);
        Action(*w, "mnuAnimation")->setChecked(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The player's window has the keyboard: a click moves the focus.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        RunQueued();
    }
    // What the screen shows, then what a whole paint of the window gives.
    QImage Screen() const { return w->screen()->grabWindow(w->winId()).toImage(); }
    QImage Whole()
    {
        w->repaint();
        return Screen();
    }
    void Prepare(Input input);
    void Give(Input input);
};

void tst_repaints::init() { MakeDoubles(); }

void tst_repaints::cleanup()
{
    w.reset();
    DropDoubles();
}

void tst_repaints::Prepare(Input input)
{
    switch (input) {
    case Input::Roll:
    case Input::EnterKey:
        break;
    case Input::SpaceOnButton:
        RollButton(*w)->setFocus(Qt::TabFocusReason);
        break;
    case Input::DieToRoll:
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        break;
    case Input::DieToKeep:
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        ClickDie(*w, 1);
        break;
    case Input::Accept:
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        messages->Answer(QMessageBox::Yes); // "Are you satisfied with the roll?"
        break;
    case Input::Category:
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        break;
    case Input::ArrowKey:
    case Input::DownKey:
        Action(*w, "mnuUseKeyboard")->setChecked(true);
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        break;
    }
    RunQueued();
}

void tst_repaints::Give(Input input)
{
    QWidget *focus = w->focusWidget() ? w->focusWidget() : w->centralWidget();
    switch (input) {
    case Input::Roll:
    case Input::Accept:
        ClickRoll(*w);
        break;
    case Input::DieToRoll:
    case Input::DieToKeep:
        ClickDie(*w, 1);
        break;
    case Input::Category:
        ClickCategory(*w, 13);
        break;
    case Input::EnterKey:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Input::SpaceOnButton:
        QTest::keyClick(RollButton(*w), Qt::Key_Space);
        break;
    case Input::ArrowKey:
        QTest::keyClick(focus, Qt::Key_Right);
        break;
    case Input::DownKey:
        QTest::keyClick(focus, Qt::Key_Down);
        break;
    }
    FinishRoll(*w);
}

void tst_repaints::onePassPaintsOnlyWhatChanged_data()
{
    QTest::addColumn<Input>("input");
    // Controls whose pixels the input leaves as they were.
    QTest::addColumn<QStringList>("unchanged");
    // The scoreboard's rules and the parts of it no input but an entry changes.
    const QStringList board{QStringLiteral("Line1"), QStringLiteral("Line2"), QStringLiteral("Line5"),
                            QStringLiteral("lblRound"), QStringLiteral("lblLeftProgress"),
                            QStringLiteral("lblLeftTotal"), QStringLiteral("lblTotal"), QStringLiteral("news")};
    // A die's move: nothing of the scoreboard, nor of the other columns.
    const QStringList column = board
                               + QStringList{QStringLiteral("fraScoreboard"), QStringLiteral("lblRight(7)"),
                                             QStringLiteral("imgDie(0)"), QStringLiteral("imgDie(3)"),
                                             QStringLiteral("lblKeep(4)"), QStringLiteral("lblRoll(0)")};
    QTest::newRow("Roll clicked") << Input::Roll << board;
    QTest::newRow("Enter rolls") << Input::EnterKey << board;
    QTest::newRow("Space on the Roll button") << Input::SpaceOnButton << board;
    QTest::newRow("die clicked to the roll row") << Input::DieToRoll << column;
    QTest::newRow("die clicked back to the keep row") << Input::DieToKeep << column;
    QTest::newRow("Down puts the die under the cursor to the roll row") << Input::DownKey << column;
    // The cursor goes from the centre die to the next: those two are drawn anew.
    QStringList cursor = column;
    cursor.removeAll(QStringLiteral("imgDie(3)"));
    QTest::newRow("Right moves the die cursor") << Input::ArrowKey << (cursor << QStringLiteral("imgDie(1)"));
    QTest::newRow("Accept clicked") << Input::Accept << board;
    // Chance entered: the round, the Right and grand totals change, the Left
    // side's way to its bonus not.
    QTest::newRow("category clicked")
        << Input::Category
        << QStringList{QStringLiteral("Line1"), QStringLiteral("Line2"), QStringLiteral("Line5"),
                       QStringLiteral("lblLeftProgress"), QStringLiteral("news")};
}

void tst_repaints::onePassPaintsOnlyWhatChanged()
{
    QFETCH(Input, input);
    QFETCH(QStringList, unchanged);
    MakeWindow();
    Prepare(input);
    const QImage before = Screen();
    PaintCount count(w.get());
    Give(input);
    RunQueued();
    const QString painted = count.Painted().join(QLatin1Char(' '));
    QVERIFY2(count.Passes() == 1, qPrintable(QStringLiteral("%1 paint passes; painted: %2").arg(count.Passes()).arg(painted)));
    QVERIFY2(count.PaintedTwice().isEmpty(), qPrintable(count.PaintedTwice().join(QStringLiteral(", "))));
    for (const QString &name : unchanged)
        QVERIFY2(count.Of(name) == 0, qPrintable(QStringLiteral("%1 painted; painted: %2").arg(name, painted)));
    // The input changed the window, and only what was painted anew shows it.
    const QImage after = Screen();
    QVERIFY(after != before);
    QVERIFY(after == Whole());
}

void tst_repaints::pressShowsBeforeRelease()
{
    // A press held down shows in the next pass, the button drawn down, and
    // the click that ends it draws the button up again before it acts.
    MakeWindow();
    QPushButton *roll = RollButton(*w);
    const QImage up = Screen();
    PaintCount count(w.get());
    QTest::mousePress(roll, Qt::LeftButton);
    QCOMPARE(count.Passes(), 0); // nothing painted before the press is handled
    RunQueued();
    QCOMPARE(count.Passes(), 1);
    QCOMPARE(count.Of(QStringLiteral("cmdRoll")), 1);
    const QImage down = Screen();
    QVERIFY(down != up);
    QVERIFY(down == Whole());
    QVERIFY(roll->isDown());

    bool drawnUp = false;
    const auto check = connect(roll, &QPushButton::clicked, this, [&] {
        drawnUp = roll->updatesEnabled() && !roll->isDown();
    });
    dice->Push({1, 2, 3, 4, 6});
    QTest::mouseRelease(roll, Qt::LeftButton);
    disconnect(check);
    FinishRoll(*w);
    QVERIFY(drawnUp);
    RunQueued();
    QVERIFY(!roll->isDown());
    QCOMPARE(roll->text(), QStringLiteral("Accept"));
    QVERIFY(Screen() == Whole());
}

void tst_repaints::raisedCellsEdges_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("100%") << 100;
    QTest::newRow("200%") << 200;
}

// A raised cell: a black outline a hairline wide, a dark grey shade a
// hairline wide inside its lower and right edges, its own ground elsewhere.
void tst_repaints::raisedCellsEdges()
{
    QFETCH(int, zoom);
    const ZoomedScreen screen;
    ZoomedScreen::Remember(zoom);
    MakeWindow();
    RollWith(*w, *dice, {1, 2, 3, 4, 6});
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    RunQueued();
    const int h = Twips::Hairline();
    QCOMPARE(h, zoom / 100);
    const QColor black(0, 0, 0), shade(128, 128, 128);
    // Ones scores 1 (white), Tarno nothing (light grey).
    for (const auto &[k, ground] : {std::pair{1, QColor(255, 255, 255)}, std::pair{12, QColor(192, 192, 192)}}) {
        CaptionLabel *cell = Cell(*w, k);
        QVERIFY(Raised(*w, k));
        const QImage image = cell->grab().toImage();
        const int wd = image.width() / int(image.devicePixelRatio());
        const int ht = image.height() / int(image.devicePixelRatio());
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        for (int i = 0; i < h; ++i) {
            for (int x = 0; x < wd; ++x) {
                QCOMPARE(at(x, i), black);
                QCOMPARE(at(x, ht - 1 - i), black);
            }
            for (int y = 0; y < ht; ++y) {
                QCOMPARE(at(i, y), black);
                QCOMPARE(at(wd - 1 - i, y), black);
            }
            // The shade: its row from the outline's inner edge to the
            // shade's column, its column from the top's inner edge down.
            for (int x = h; x < wd - h; ++x)
                QCOMPARE(at(x, ht - 1 - h - i), shade);
            for (int y = h; y < ht - h; ++y)
                QCOMPARE(at(wd - 1 - h - i, y), shade);
        }
        // Inside the shade, the top left corner and the pixel before the
        // shade's corner show the ground.
        QCOMPARE(at(h, h), ground);
        QCOMPARE(at(wd - 2 * h - 1, ht - 2 * h - 1), ground);
    }
}

void tst_repaints::scoreboardCaptionFollowsItsTextAndFont()
{
    // The caption's place in the top rule, where a click browses the seats,
    // is measured again for a new text and a new font.
    MakeWindow();
    CaptionFrame *board = Scoreboard(*w);
    const QRect first = board->CaptionRect();
    QVERIFY(first.width() > 0);
    board->SetCaption(board->Caption() + QStringLiteral(" and more"));
    const QRect longer = board->CaptionRect();
    QVERIFY(longer.width() > first.width());
    QCOMPARE(longer.height(), first.height());
    QFont larger = board->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    board->setFont(larger);
    const QRect bigger = board->CaptionRect();
    QVERIFY(bigger.width() > longer.width());
    QVERIFY(bigger.height() > longer.height());
    board->SetCaption(QString());
    QVERIFY(board->CaptionRect().isEmpty());
}

QTEST_MAIN(tst_repaints)
#include "tst_repaints.moc"
