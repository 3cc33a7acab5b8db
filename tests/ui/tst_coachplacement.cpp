// Where the coach's window goes on screens from 800x600 up, at twice the
// scale too: never over the main window, always on the screen, shrunk to the
// room there is; and where it goes when the main window moves or grows, and
// where the main window goes to make room for it. The real windows too, at
// every zoom each screen has room for: the coach opened there, and open while
// the player zooms with the keys.

#include "CoachParts.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "ui/CoachPlacement.h"
#include "ui/Zoom.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <array>
#include <memory>
#include <utility>

using CoachPlacement::Side;
using namespace TestSupport;

Q_DECLARE_METATYPE(CoachPlacement::Side)

namespace {

// A main window of the game's size (its frame, title bar included), centred.
QRect CentredMain(const QSize &screen) { return QRect((screen.width() - 310) / 2, (screen.height() - 350) / 2, 310, 350); }

// The coach's frame: 480x560 inside a frame of 2x22, and its layout's least.
const QSize Preferred(482, 582);
const QSize Minimum(200, 400);

} // namespace

class tst_coachplacement : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void followsTheMainWindow_data();
    void followsTheMainWindow();
    void theRealCoachFitsAtEveryZoom_data();
    void theRealCoachFitsAtEveryZoom();
    void theMainWindowMakesRoom_data();
    void theMainWindowMakesRoom();
    void zoomingLiveKeepsBothClear_data();
    void zoomingLiveKeepsBothClear();
    void aGrowingMainWindowPushesTheCoachAside_data();
    void aGrowingMainWindowPushesTheCoachAside();
};

void tst_coachplacement::placement_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<Side>("side");
    QTest::addColumn<QRect>("frame");

    // 237 px each side of a centred window: the right side, the coach as
    // tall as it likes and as wide as there is room.
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << CentredMain({800, 600}) << QRect() << Side::Right
                             << QRect(563, 18, 237, 582);
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << CentredMain({1024, 768}) << QRect() << Side::Right
                              << QRect(675, 186, 349, 582);
    // 477 px on the right: five short of the wish.
    QTest::newRow("1280x720") << QRect(0, 0, 1280, 720) << CentredMain({1280, 720}) << QRect() << Side::Right
                              << QRect(803, 138, 477, 582);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << CentredMain({1920, 1080}) << QRect() << Side::Right
                               << QRect(1123, 365, 482, 582);
    // Twice the scale on 1920x1080: 960x540 logical pixels, lower than the
    // coach would like; it takes the screen's height.
    QTest::newRow("1920x1080 at scale 2") << QRect(0, 0, 960, 540) << CentredMain({960, 540}) << QRect()
                                          << Side::Right << QRect(643, 0, 317, 540);
    // A panel along the top: the available area, not the screen.
    QTest::newRow("1024x768 below a panel") << QRect(0, 30, 1024, 738) << QRect(357, 40, 310, 350) << QRect()
                                            << Side::Right << QRect(675, 40, 349, 582);
    QTest::newRow("main at the right edge") << QRect(0, 0, 1280, 720) << QRect(970, 100, 310, 350) << QRect()
                                            << Side::Left << QRect(480, 100, 482, 582);
    QTest::newRow("main at the top left") << QRect(0, 0, 800, 600) << QRect(0, 0, 310, 350) << QRect()
                                          << Side::Right << QRect(318, 0, 482, 582);
    // A tall narrow screen: no room beside, room below.
    QTest::newRow("portrait, below") << QRect(0, 0, 600, 1000) << QRect(145, 0, 310, 350) << QRect() << Side::Below
                                     << QRect(118, 358, 482, 582);
    QTest::newRow("portrait, above") << QRect(0, 0, 600, 1000) << QRect(145, 640, 310, 350) << QRect()
                                     << Side::Above << QRect(118, 50, 482, 582);
    // Where the player put it stays, if it covers nothing and is on the screen.
    QTest::newRow("kept") << QRect(0, 0, 1024, 768) << CentredMain({1024, 768}) << QRect(10, 20, 300, 500)
                          << Side::Kept << QRect(10, 20, 300, 500);
    QTest::newRow("kept over the main window") << QRect(0, 0, 1024, 768) << CentredMain({1024, 768})
                                               << QRect(500, 100, 300, 500) << Side::Right
                                               << QRect(675, 186, 349, 582);
    QTest::newRow("kept partly off the screen") << QRect(0, 0, 1024, 768) << CentredMain({1024, 768})
                                                << QRect(900, 100, 300, 500) << Side::Right
                                                << QRect(675, 186, 349, 582);
    // A screen the main window fills: the least of it covered, on the screen.
    QTest::newRow("no room anywhere") << QRect(0, 0, 400, 300) << QRect(0, 0, 310, 350) << QRect() << Side::Over
                                      << QRect(200, 0, 200, 300);
}

void tst_coachplacement::placement()
{
    QFETCH(QRect, area);
    QFETCH(QRect, main);
    QFETCH(QRect, kept);
    QFETCH(Side, side);
    QFETCH(QRect, frame);

    const CoachPlacement::Placement placed = CoachPlacement::Place({area, main, Preferred, Minimum, kept});
    QCOMPARE(placed.frame, frame);
    QCOMPARE(placed.side, side);
    QVERIFY(area.contains(placed.frame));
    if (side != Side::Over)
        QVERIFY(!placed.frame.intersects(main));
}

void tst_coachplacement::followsTheMainWindow_data()
{
    QTest::addColumn<QRect>("coach");
    QTest::addColumn<QRect>("oldMain");
    QTest::addColumn<QRect>("newMain");
    QTest::addColumn<QRect>("expected"); // null: stays

    const QRect main = CentredMain({1920, 1080}); // 805,365
    QTest::newRow("beside, moved with it") << QRect(1123, 365, 482, 582) << main << main.translated(-300, -200)
                                           << QRect(823, 165, 482, 582);
    QTest::newRow("left of it, moved with it") << QRect(315, 365, 482, 582) << main << main.translated(100, 50)
                                               << QRect(415, 415, 482, 582);
    // Taken along, it would leave the screen: placed anew on the other side.
    QTest::newRow("beside, no room there now") << QRect(1123, 365, 482, 582) << main << QRect(1500, 365, 310, 350)
                                               << QRect(1010, 365, 482, 582);
    // Changed size: it keeps to the edge it stood by.
    QTest::newRow("right of it, the main window narrower") << QRect(1123, 365, 482, 582) << main
                                                           << QRect(805, 365, 250, 350) << QRect(1063, 365, 482, 582);
    QTest::newRow("below it, the main window taller") << QRect(805, 723, 482, 300) << main
                                                      << QRect(805, 365, 310, 400) << QRect(805, 773, 482, 300);
    QTest::newRow("left of it, the main window wider") << QRect(315, 365, 482, 582) << main
                                                       << QRect(805, 365, 400, 350) << QRect();
    QTest::newRow("apart, left where it is") << QRect(0, 0, 482, 582) << main << main.translated(100, 0) << QRect();
    // Moved under a coach that stood apart: the coach makes way.
    QTest::newRow("apart, now covered") << QRect(0, 0, 482, 582) << main << QRect(100, 100, 310, 350)
                                        << QRect(418, 100, 482, 582);
}

void tst_coachplacement::followsTheMainWindow()
{
    QFETCH(QRect, coach);
    QFETCH(QRect, oldMain);
    QFETCH(QRect, newMain);
    QFETCH(QRect, expected);

    const QRect area(0, 0, 1920, 1080);
    const QRect to = CoachPlacement::Follow(coach, oldMain, {area, newMain, Preferred, Minimum, QRect()});
    QCOMPARE(to, expected);
    const QRect now = to.isNull() ? coach : to;
    QVERIFY(!now.intersects(newMain));
    QVERIFY(area.contains(now));
}

void tst_coachplacement::theRealCoachFitsAtEveryZoom_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("percent");
    // Each screen with every zoom its main window fits at.
    const std::array<std::pair<QSize, int>, 4> screens{
        {{QSize(800, 600), 150}, {QSize(1024, 768), 200}, {QSize(1280, 720), 200}, {QSize(1920, 1080), 300}}};
    for (const auto &[screen, largest] : screens) {
        for (int percent : Zoom::Steps) {
            if (percent <= largest)
                QTest::addRow("%dx%d at %d%%", screen.width(), screen.height(), percent) << screen << percent;
        }
    }
}

// The main window centred, as the game starts, at a zoom the screen has room
// for; the coach opened beside it: on the screen, off the main window, every
// list showing a row at least, and the Say Advice button reached with Tab
// within the window. At 100% nothing scrolls and the lists keep their rows.
void tst_coachplacement::theRealCoachFitsAtEveryZoom()
{
    QFETCH(QSize, screen);
    QFETCH(int, percent);
    GameDoubles doubles;
    doubles.MakeDoubles();
    {
        ZoomedScreen zoomed(screen);
        ZoomedScreen::Remember(percent);
        auto main = std::make_unique<frmMain>();
        QCOMPARE(Zoom::Current(), percent);
        Action(*main, "mnuAnimation")->setChecked(false);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        const QRect area(QPoint(0, 0), screen);
        main->move(area.center() - QPoint(main->frameGeometry().width(), main->frameGeometry().height()) / 2);
        QVERIFY(area.contains(main->frameGeometry()));
        Action(*main, "mnuCoach")->trigger();
        QCoreApplication::processEvents();
        frmCoach *coach = CoachOf(*main);
        QVERIFY(coach && coach->isVisible());

        const auto where = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const QRect frame = coach->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(where(frame)));
        QVERIFY2(!frame.intersects(main->frameGeometry()), qPrintable(where(frame) + QLatin1String(" over ") + where(main->frameGeometry())));
        QScrollArea *pane = CoachPane(*coach);
        QVERIFY(pane->widget() && pane->widget()->layout());
        // Nothing squeezed below its least height for its words, wrapped.
        const QWidget *content = pane->widget();
        QVERIFY2(content->height() >= content->layout()->totalMinimumHeightForWidth(content->width())
                     && content->width() >= content->minimumSizeHint().width(),
                 qPrintable(where(content->geometry())));
        // And what lies past the window's edge is scrolled to.
        QVERIFY2(content->height() <= pane->viewport()->height() || pane->verticalScrollBar()->isVisible(),
                 qPrintable(where(content->geometry()) + QLatin1String(" in ") + where(pane->viewport()->geometry())));
        QVERIFY2(content->width() <= pane->viewport()->width() || pane->horizontalScrollBar()->isVisible(),
                 qPrintable(where(content->geometry()) + QLatin1String(" in ") + where(pane->viewport()->geometry())));
        // Every screen here holds both side by side: the main window makes
        // room where it must, on the screen, and nothing scrolls sideways.
        QVERIFY2(area.contains(main->frameGeometry()), qPrintable(where(main->frameGeometry())));
        QVERIFY2(content->width() <= pane->viewport()->width(),
                 qPrintable(where(content->geometry()) + QLatin1String(" in ") + where(pane->viewport()->geometry())));
        for (const QTreeWidget *list : {CoachOptionRows(*coach), CoachLogRows(*coach), CoachChanceRows(*coach)})
            QVERIFY2(list->viewport()->height() >= list->fontMetrics().height(), qPrintable(list->objectName()));
        if (percent == 100) {
            QVERIFY(!pane->verticalScrollBar()->isVisible());
            QVERIFY(!pane->horizontalScrollBar()->isVisible());
            // Four rows of small dice at least, as ever.
            QVERIFY(CoachOptionRows(*coach)->height() >= 104);
        }

        // The player's path to the button: Tab from the advice, in the coach.
        QPushButton *say = CoachSay(*coach);
        CoachStatus(*coach)->setFocus(Qt::OtherFocusReason);
        for (int tab = 0; tab < 20 && coach->focusWidget() != say; ++tab)
            QTest::keyClick(coach->focusWidget(), Qt::Key_Tab);
        QCOMPARE(coach->focusWidget(), say);
        QCoreApplication::processEvents();
        const QRect button(say->mapTo(coach, QPoint(0, 0)), say->size());
        QVERIFY2(coach->rect().contains(button), qPrintable(where(button) + QLatin1String(" in ") + where(coach->rect())));
    }
    doubles.DropDoubles();
}

void tst_coachplacement::theMainWindowMakesRoom_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("main");   // grown about its centre
    QTest::addColumn<QSize>("least");  // the coach's least frame, its pane scrolling
    QTest::addColumn<Side>("prefer");  // the side it stood on
    QTest::addColumn<QRect>("moved");

    // 1024x768 at 200%, as measured under a window manager: 612 px of main
    // window centred leave 199 px each side, the coach needs 237: the main
    // window goes 38 px away from the side the coach stood on.
    const QRect grown(207, 65, 612, 659);
    const QSize least(237, 256);
    QTest::newRow("1024x768, coach on the left") << QRect(0, 0, 1024, 768) << grown << least << Side::Left
                                                 << QRect(245, 65, 612, 659);
    QTest::newRow("1024x768, coach on the right") << QRect(0, 0, 1024, 768) << grown << least << Side::Right
                                                  << QRect(167, 65, 612, 659);
    // Room on one side already: nothing moves, whichever side it stood on.
    QTest::newRow("room on the right") << QRect(0, 0, 1024, 768) << QRect(100, 65, 612, 659) << least << Side::Left
                                       << QRect(100, 65, 612, 659);
    // Towards the side it stood on, though the other side is nearer.
    QTest::newRow("its side, not the nearer") << QRect(0, 0, 1024, 768) << QRect(240, 65, 612, 659) << least
                                              << Side::Right << QRect(167, 65, 612, 659);
    // Stood apart: as little as makes room.
    QTest::newRow("apart, the nearer side") << QRect(0, 0, 1024, 768) << QRect(240, 65, 612, 659) << least
                                            << Side::Over << QRect(245, 65, 612, 659);
    // A panel along the left: the area's edge, not the screen's.
    QTest::newRow("a panel on the left") << QRect(40, 0, 984, 768) << QRect(227, 65, 612, 659) << least << Side::Left
                                         << QRect(285, 65, 612, 659);
    // Too narrow for both side by side, high enough one above the other.
    QTest::newRow("portrait, below") << QRect(0, 0, 700, 1000) << QRect(44, 200, 612, 659) << QSize(237, 256)
                                     << Side::Below << QRect(44, 77, 612, 659);
    // No room for both anywhere: it stays.
    QTest::newRow("no room for both") << QRect(0, 0, 800, 700) << QRect(94, 20, 612, 659) << least << Side::Right
                                      << QRect(94, 20, 612, 659);
}

// Where the screen has no room for the coach beside the main window at its
// new size, the main window moves as little as gives that room, on the
// screen; the coach then has room there for its least size.
void tst_coachplacement::theMainWindowMakesRoom()
{
    QFETCH(QRect, area);
    QFETCH(QRect, main);
    QFETCH(QSize, least);
    QFETCH(Side, prefer);
    QFETCH(QRect, moved);

    CoachPlacement::Request request{area, main, least, least, QRect(), prefer};
    const QRect to = CoachPlacement::MakeRoom(request);
    QCOMPARE(to, moved);
    QVERIFY(area.contains(to));
    request.main = to;
    const CoachPlacement::Placement placed = CoachPlacement::Place(request);
    if (QTest::currentDataTag() == QByteArray("no room for both")) {
        QCOMPARE(placed.side, Side::Over);
    } else {
        QVERIFY(placed.side != Side::Over);
        QVERIFY(area.contains(placed.frame));
        QVERIFY(!placed.frame.intersects(to));
    }
}

void tst_coachplacement::zoomingLiveKeepsBothClear_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("top");
    // Each screen, up from 100% to each step its main window fits at, and
    // down; 960x540 is 1920x1080 at twice the scale.
    const std::array<std::pair<QSize, int>, 5> screens{{{QSize(800, 600), 150},
                                                        {QSize(1024, 768), 200},
                                                        {QSize(1280, 720), 200},
                                                        {QSize(1920, 1080), 300},
                                                        {QSize(960, 540), 150}}};
    for (const auto &[screen, largest] : screens) {
        for (int percent : Zoom::Steps) {
            if (percent > 100 && percent <= largest)
                QTest::addRow("%dx%d up to %d%%", screen.width(), screen.height(), percent) << screen << percent;
        }
    }
}

// The coach open beside the main window while the player zooms with
// Ctrl+Plus and Ctrl+Minus: after every step both windows are on the screen,
// apart, the coach beside the main window on the side it stood on, its pane
// as wide as its content (every screen here has room for both); back at
// 100% the main window stands where it started. At the top, the player moves
// the main window and the coach goes with it.
void tst_coachplacement::zoomingLiveKeepsBothClear()
{
    QFETCH(QSize, screen);
    QFETCH(int, top);
    GameDoubles doubles;
    doubles.MakeDoubles();
    {
        ZoomedScreen zoomed(screen);
        ZoomedScreen::Remember(100);
        const QRect area(QPoint(0, 0), screen);
        std::unique_ptr<frmMain> main;
        frmCoach *coach = OpenCoachBeside(main, [&area](frmMain &w) {
            w.move(area.center() - QPoint(w.frameGeometry().width(), w.frameGeometry().height()) / 2);
        });
        QVERIFY(coach);
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QCoreApplication::processEvents();
        const QRect started = main->frameGeometry();
        const Side side = CoachPlacement::SideOf(coach->frameGeometry(), started);
        QVERIFY(side != Side::Over);

        const auto where = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const auto clear = [&](const QString &step) {
            QCoreApplication::processEvents();
            const QRect m = main->frameGeometry();
            const QRect c = coach->frameGeometry();
            const QString said = step + QLatin1String(": main ") + where(m) + QLatin1String(", coach ") + where(c);
            if (!area.contains(m) || !area.contains(c) || m.intersects(c) || CoachPlacement::SideOf(c, m) != side)
                return said;
            // Its words whole across: the pane may scroll up and down, not sideways.
            const QScrollArea *pane = CoachPane(*coach);
            if (pane->widget()->width() > pane->viewport()->width())
                return said + QLatin1String(", its pane ") + where(pane->viewport()->geometry())
                       + QLatin1String(" narrower than its content ") + where(pane->widget()->geometry());
            return QString();
        };
        const auto key = [&](Qt::Key k) {
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused && focused->window() == main.get() ? focused : main.get(), k, Qt::ControlModifier);
        };
        while (Zoom::Current() < top) {
            const int before = Zoom::Current();
            key(Qt::Key_Plus);
            QVERIFY(Zoom::Current() > before);
            const QString fault = clear(QStringLiteral("up to %1%").arg(Zoom::Current()));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        while (Zoom::Current() > 100) {
            const int before = Zoom::Current();
            key(Qt::Key_Minus);
            QVERIFY(Zoom::Current() < before);
            const QString fault = clear(QStringLiteral("down to %1%").arg(Zoom::Current()));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        QCOMPARE(main->frameGeometry(), started);

        // Up again, and the main window dragged towards the coach's side:
        // the coach stays beside it, on the screen.
        while (Zoom::Current() < top)
            key(Qt::Key_Plus);
        QVERIFY(clear(QStringLiteral("up again")).isEmpty());
        const QRect coachBefore = coach->frameGeometry();
        const QPoint by = side == Side::Left ? QPoint(-20, 10) : side == Side::Right ? QPoint(20, 10) : QPoint(10, 0);
        main->move(main->pos() + by);
        QCoreApplication::processEvents();
        const QRect m = main->frameGeometry();
        const QRect c = coach->frameGeometry();
        QVERIFY2(area.contains(c) && !m.intersects(c) && CoachPlacement::SideOf(c, m) != Side::Over,
                 qPrintable(QLatin1String("moved: main ") + where(m) + QLatin1String(", coach ") + where(c)
                            + QLatin1String(" from ") + where(coachBefore)));
    }
    doubles.DropDoubles();
}

void tst_coachplacement::aGrowingMainWindowPushesTheCoachAside_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("at");   // the main window's place
    QTest::addColumn<QSize>("grown"); // by so much, as a long name makes it
    QTest::addColumn<Side>("side");   // where the coach stands before

    QTest::newRow("right of it, wider") << QSize(1024, 768) << QPoint(100, 100) << QSize(150, 0) << Side::Right;
    QTest::newRow("right of it, wider than the room") << QSize(1024, 768) << QPoint(300, 100) << QSize(300, 0)
                                                      << Side::Right;
    QTest::newRow("below it, taller") << QSize(700, 1000) << QPoint(200, 0) << QSize(0, 120) << Side::Below;
}

// The main window grows (a caption that needs more room widens it): a coach
// it would cover moves aside, beside it still and on the screen.
void tst_coachplacement::aGrowingMainWindowPushesTheCoachAside()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, at);
    QFETCH(QSize, grown);
    QFETCH(Side, side);
    GameDoubles doubles;
    doubles.MakeDoubles();
    {
        ZoomedScreen zoomed(screen);
        const QRect area(QPoint(0, 0), screen);
        std::unique_ptr<frmMain> main;
        frmCoach *coach = OpenCoachBeside(main, [&at](frmMain &w) { w.move(at); });
        QVERIFY(coach);
        QCoreApplication::processEvents();
        QCOMPARE(CoachPlacement::SideOf(coach->frameGeometry(), main->frameGeometry()), side);
        const QSize before = main->frameGeometry().size();
        QWidget *board = main->centralWidget();
        board->setFixedSize(board->size() + grown);
        main->layout()->activate();
        QCoreApplication::processEvents();
        QCOMPARE(main->frameGeometry().size(), before + grown);
        const QRect m = main->frameGeometry();
        const QRect c = coach->frameGeometry();
        const QString said = QStringLiteral("main %1,%2 %3x%4, coach %5,%6 %7x%8")
                                 .arg(m.x()).arg(m.y()).arg(m.width()).arg(m.height())
                                 .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height());
        QVERIFY2(area.contains(c) && !c.intersects(m) && CoachPlacement::SideOf(c, m) != Side::Over, qPrintable(said));
    }
    doubles.DropDoubles();
}

QTEST_MAIN(tst_coachplacement)
#include "tst_coachplacement.moc"
