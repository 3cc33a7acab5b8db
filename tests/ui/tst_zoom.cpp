// Options > Zoom: the steps and their keys, the choice kept in the settings
// store for the next start, a zoom the screen cannot hold never taken, and
// the screen reader told; focus and the game stay as they were.

#include "DialogParts.h"
#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Settings.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/Zoom.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>

#include <memory>

using namespace TestSupport;

class tst_zoom : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuOffersEveryStep();
    void keysStepThroughTheZooms_data();
    void keysStepThroughTheZooms();
    void theChoiceComesBackAtTheNextStart();
    void aZoomTheScreenCannotHoldIsNotOffered_data();
    void aZoomTheScreenCannotHoldIsNotOffered();
    void onAnotherScreenTheZoomThatFitsThere();
    void anUnreadableChoiceGivesTheDefault_data();
    void anUnreadableChoiceGivesTheDefault();
    void zoomingKeepsTheTurnAndTheFocus();
    void zoomingWhileChoosingKeepsTheCellsRaised();
    void theWindowGrowsAboutItsCentreWithinTheScreen_data();
    void theWindowGrowsAboutItsCentreWithinTheScreen();
    void theHelpTextGrowsWithTheZoom();
    void messagesAndMenusTakeTheZoomedText_data();
    void messagesAndMenusTakeTheZoomedText();
    void picturesAreDrawnAtTheirZoomedSize_data();
    void picturesAreDrawnAtTheirZoomedSize();

private:
    std::unique_ptr<ZoomedScreen> screen;
    std::unique_ptr<frmMain> w;

    void Start()
    {
        w.reset(new frmMain);
        w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    QAction *Item(const QString &name) const { return w->findChild<QAction *>(name); }
    DieView *Die(int i) const { return w->findChild<DieView *>(QStringLiteral("imgDie(%1)").arg(i)); }
    // The keys go where the player's go: to the control that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, key, modifiers);
    }
};

void tst_zoom::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    screen = std::make_unique<ZoomedScreen>();
}

void tst_zoom::cleanup()
{
    w.reset();
    screen.reset();
    DropDoubles();
}

void tst_zoom::menuOffersEveryStep()
{
    Start();
    auto *zoom = w->findChild<QMenu *>(QStringLiteral("mnuZoom"));
    QVERIFY(zoom);
    QCOMPARE(zoom->title(), QStringLiteral("&Zoom"));
    QVERIFY(w->findChild<QMenu *>(QStringLiteral("mnuOptions"))->actions().contains(zoom->menuAction()));
    struct Entry { const char *name; const char *caption; QList<QKeySequence> keys; };
    const Entry entries[] = {
        {"mnuZoom100", "&100%", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"mnuZoom125", "12&5%", {}},
        {"mnuZoom150", "15&0%", {}},
        {"mnuZoom200", "&200%", {}},
        {"mnuZoom300", "&300%", {}},
        {"mnuZoomIn", "Zoom &In", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"mnuZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
    };
    QStringList order;
    for (QAction *a : zoom->actions())
        order << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(order, QStringList({"mnuZoom100", "mnuZoom125", "mnuZoom150", "mnuZoom200", "mnuZoom300", "-",
                                 "mnuZoomIn", "mnuZoomOut"}));
    for (const Entry &e : entries) {
        QAction *a = Item(QLatin1String(e.name));
        QVERIFY2(a, e.name);
        QCOMPARE(a->text(), QLatin1String(e.caption));
        QCOMPARE(a->shortcuts(), e.keys);
        QVERIFY(a->isEnabled() || QLatin1String(e.name) == QLatin1String("mnuZoomOut"));
    }
    // One step ticked at a time, 100% at first.
    for (int percent : Zoom::Steps) {
        QAction *a = Item(QStringLiteral("mnuZoom%1").arg(percent));
        QVERIFY(a->isCheckable());
        QVERIFY(a->actionGroup() && a->actionGroup()->isExclusive());
        QCOMPARE(a->isChecked(), percent == 100);
    }
    QVERIFY(!Item("mnuZoomOut")->isEnabled()); // nothing below 100%
    Item("mnuZoom200")->trigger();
    for (int percent : Zoom::Steps)
        QCOMPARE(Item(QStringLiteral("mnuZoom%1").arg(percent))->isChecked(), percent == 200);
    QCOMPARE(Zoom::Current(), 200);
}

void tst_zoom::keysStepThroughTheZooms_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("said"); // the last announcement; "" for none
    QTest::newRow("Ctrl+Plus") << QList<int>{Qt::Key_Plus} << 125 << "Zoom 125%.";
    QTest::newRow("Ctrl+Equal, the key under the plus") << QList<int>{Qt::Key_Equal} << 125 << "Zoom 125%.";
    QTest::newRow("up to 300%") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 300
                                << "Zoom 300%.";
    QTest::newRow("no further than 300%")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus} << 300 << "Zoom 300%.";
    QTest::newRow("up and down") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << 150
                                 << "Zoom 150%.";
    QTest::newRow("Ctrl+Minus at 100% changes nothing") << QList<int>{Qt::Key_Minus} << 100 << "";
    QTest::newRow("Ctrl+0 back to 100%") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << 100
                                         << "Zoom 100%.";
}

void tst_zoom::keysStepThroughTheZooms()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    QFETCH(QString, said);
    Start();
    const QString before = Accessibility::LastAnnouncement(w.get());
    // What the screen reader is told while the keys go: the news shown, and
    // nothing else (no focus moved, nothing else changed its name).
    QStringList shown;
    QStringList other;
    QWidget *focused = QApplication::focusWidget();
    Accessibility::SetEventObserver([&](QAccessibleEvent *e) {
        QAccessibleInterface *iface = e->accessibleInterface();
        const QString text = iface ? iface->text(QAccessible::Name) : QString();
        if (e->type() == QAccessible::ObjectShow && e->object() && e->object()->objectName() == QLatin1String("news"))
            shown << text;
        else if (e->type() == QAccessible::Focus || e->type() == QAccessible::NameChanged)
            other << text;
    });
    for (int key : keys)
        Key(Qt::Key(key));
    Accessibility::SetEventObserver({});
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY2(other.isEmpty(), qPrintable(other.join(QLatin1String(" | "))));
    if (said.isEmpty())
        QVERIFY(shown.isEmpty());
    else
        QCOMPARE(shown.isEmpty() ? QString() : shown.last(), said);
    QCOMPARE(Zoom::Current(), expected);
    QVERIFY(Item(QStringLiteral("mnuZoom%1").arg(expected))->isChecked());
    QCOMPARE(w->centralWidget()->size(), QSize(qRound(305 * expected / 100.0), 304 * expected / 100));
    QCOMPARE(Accessibility::LastAnnouncement(w.get()), said.isEmpty() ? before : said);
    // Kept at once, as the store's own words for it.
    QCOMPARE(ZoomedScreen::Stored(), said.isEmpty() ? QString() : QString::number(expected));
}

void tst_zoom::theChoiceComesBackAtTheNextStart()
{
    Start();
    Item("mnuZoom150")->trigger();
    Item("mnuExit")->trigger();
    w.reset();
    QCOMPARE(ZoomedScreen::Stored(), QStringLiteral("150"));
    // The windows of this run are gone; the next run starts at the choice.
    Zoom::Apply(100);
    Start();
    QCOMPARE(Zoom::Current(), 150);
    QVERIFY(Item("mnuZoom150")->isChecked());
    QCOMPARE(w->centralWidget()->size(), QSize(458, 456));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("cmdRoll"))->geometry(), QRect(312, 408, 134, 38));
}

void tst_zoom::aZoomTheScreenCannotHoldIsNotOffered_data()
{
    // The window at a zoom: 305 x 304 logical pixels of client area at 100%,
    // times the zoom, with its menu bar and room for a title bar and borders.
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("largest");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 300;
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 200;
    QTest::newRow("1024 x 600 (a netbook)") << QSize(1024, 600) << 150;
    QTest::newRow("640 x 480") << QSize(640, 480) << 125;
    QTest::newRow("smaller than the window at 100%") << QSize(200, 200) << 100;
}

void tst_zoom::aZoomTheScreenCannotHoldIsNotOffered()
{
    QFETCH(QSize, area);
    QFETCH(int, largest);
    screen->SetArea(area);
    // Remembered on a larger screen: the window starts at the largest this
    // one holds, and the choice stays for a screen that holds it again.
    ZoomedScreen::Remember(300);
    Start();
    QCOMPARE(Zoom::Current(), largest);
    QVERIFY(w->frameGeometry().width() <= area.width() || largest == 100);
    QCOMPARE(ZoomedScreen::Stored(), QStringLiteral("300"));
    w->findChild<QMenu *>(QStringLiteral("mnuZoom"))->aboutToShow();
    // The menu offers the steps up to the largest the screen holds.
    int offered = 0;
    for (int percent : Zoom::Steps) {
        if (Item(QStringLiteral("mnuZoom%1").arg(percent))->isEnabled())
            offered = percent;
    }
    QCOMPARE(offered, largest);
    for (int percent : Zoom::Steps) {
        QAction *a = Item(QStringLiteral("mnuZoom%1").arg(percent));
        QCOMPARE(a->isEnabled(), percent <= largest);
        QCOMPARE(a->isChecked(), percent == largest);
    }
    QCOMPARE(Item("mnuZoomIn")->isEnabled(), false);
    // Neither a key nor the item itself takes it further.
    Key(Qt::Key_Plus);
    QCOMPARE(Zoom::Current(), largest);
    Item("mnuZoom300")->trigger();
    QCOMPARE(Zoom::Current(), largest);
}

// Run with two screens (tst_zoom_two_screens): 1920 x 1080 and 1280 x 720.
void tst_zoom::onAnotherScreenTheZoomThatFitsThere()
{
    QScreen *large = nullptr;
    QScreen *small = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->geometry().size() == QSize(1920, 1080))
            large = s;
        else if (s->geometry().size() == QSize(1280, 720))
            small = s;
    }
    if (!large || !small)
        QSKIP("needs a screen of 1920 x 1080 and one of 1280 x 720 (the tst_zoom_two_screens run)");
    screen.reset(); // the screens' own areas
    ZoomedScreen::Remember(300);
    Start();
    QCOMPARE(w->screen(), large);
    QCOMPARE(Zoom::Current(), 300);
    // Moved onto the smaller screen.
    w->move(small->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(w->screen(), small);
    QCOMPARE(Zoom::Current(), 200);
    QCOMPARE(Accessibility::LastAnnouncement(w.get()), QStringLiteral("Zoom 200%."));
    QVERIFY(small->availableGeometry().contains(w->frameGeometry()));
    QVERIFY(!Item("mnuZoom300")->isEnabled());
    QCOMPARE(ZoomedScreen::Stored(), QStringLiteral("300")); // still the choice
    w->move(large->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(w->screen(), large);
    QCOMPARE(Zoom::Current(), 300);
    QVERIFY(Item("mnuZoom300")->isChecked());
}

void tst_zoom::anUnreadableChoiceGivesTheDefault_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::newRow("a zoom not offered") << QByteArray("[View]\nZoom=175\n");
    QTest::newRow("a factor") << QByteArray("[View]\nZoom=2x\n");
    QTest::newRow("a percent sign") << QByteArray("[View]\nZoom=200%\n");
    QTest::newRow("damaged") << QByteArray("[View\nZoom=200\n\x01\xff");
}

void tst_zoom::anUnreadableChoiceGivesTheDefault()
{
    QFETCH(QByteArray, store);
    // The store's folder is the test's own.
    QVERIFY(QDir().mkpath(QFileInfo(Settings::FilePath()).absolutePath()));
    {
        QFile f(Settings::FilePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(store);
    }
    Start();
    QCOMPARE(Zoom::Current(), 100);
    QVERIFY(Item("mnuZoom100")->isChecked());
    QCOMPARE(w->centralWidget()->size(), QSize(305, 304));
}

void tst_zoom::zoomingKeepsTheTurnAndTheFocus()
{
    Start();
    Item("mnuUseKeyboard")->setChecked(true);
    dice->Push({2, 2, 5, 5, 5});
    ClickRoll(*w);
    FinishRoll(*w);
    QTest::keyClick(w->centralWidget(), Qt::Key_Right); // the cursor to the second die
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    const int rolls = TurnOf(*w).RollCount();
    Key(Qt::Key_Plus);
    QCOMPARE(Zoom::Current(), 125);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(TurnOf(*w).RollCount(), rolls);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Die(i)->PictureFace(), int(TurnOf(*w).PictureFace(i)));
    // Where each die stands, at the new zoom: its twips times 1.25.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Die(i)->pos(),
                 QPoint(qRound(TurnOf(*w).DieLeft(i) / 15 * 1.25), qRound(TurnOf(*w).DieTop(i) / 15 * 1.25)));
}

void tst_zoom::zoomingWhileChoosingKeepsTheCellsRaised()
{
    // The zoom places every control again at its design place; the open
    // cells, raised while a category is chosen, stand raised at the new zoom.
    Start();
    dice->Push({2, 2, 5, 5, 5});
    ClickRoll(*w);
    FinishRoll(*w);
    messages->Answer(QMessageBox::Yes); // "Are you satisfied with the roll?"
    ClickRoll(*w);
    QVERIFY(Raised(*w, 1));
    Key(Qt::Key_Plus);
    QCOMPARE(Zoom::Current(), 125);
    for (int k = 1; k <= 13; ++k) {
        QVERIFY(Raised(*w, k));
        // Its row's top (240 twips a row from 270) less the raise of 30, at 125%.
        const int row = k <= 6 ? k : k - 6;
        QCOMPARE(Cell(*w, k)->y(), qRound((240 + 240 * (row - 1)) / 15 * 1.25));
    }
}

void tst_zoom::theWindowGrowsAboutItsCentreWithinTheScreen_data()
{
    QTest::addColumn<QPoint>("at"); // the window's top left at 100%
    QTest::addColumn<QString>("where");
    QTest::newRow("mid-screen") << QPoint(600, 300) << "about its centre";
    QTest::newRow("at the right edge") << QPoint(1920 - 310, 300) << "against the right edge";
    QTest::newRow("at the bottom edge") << QPoint(600, 1080 - 330) << "against the bottom edge";
    QTest::newRow("at the top left") << QPoint(0, 0) << "at the top left";
}

void tst_zoom::theWindowGrowsAboutItsCentreWithinTheScreen()
{
    QFETCH(QPoint, at);
    QFETCH(QString, where);
    screen->SetArea(QSize(1920, 1080));
    Start();
    w->move(at);
    const QRect before = w->frameGeometry();
    QVERIFY(QRect(0, 0, 1920, 1080).contains(before));
    Item("mnuZoom200")->trigger();
    const QRect after = w->frameGeometry();
    QCOMPARE(w->centralWidget()->width(), 610);
    QVERIFY(QRect(0, 0, 1920, 1080).contains(after));
    if (where == QLatin1String("about its centre")) {
        QVERIFY(qAbs(after.center().x() - before.center().x()) <= 1);
        QVERIFY(qAbs(after.center().y() - before.center().y()) <= 1);
    } else if (where == QLatin1String("against the right edge")) {
        QCOMPARE(after.right(), 1919);
        QVERIFY(qAbs(after.center().y() - before.center().y()) <= 1);
    } else if (where == QLatin1String("against the bottom edge")) {
        QCOMPARE(after.bottom(), 1079);
        QVERIFY(qAbs(after.center().x() - before.center().x()) <= 1);
    } else {
        QCOMPARE(after.topLeft(), QPoint(0, 0));
    }
}

// The help's text and its headings, whose sizes the page gives in points,
// at 200%: the page open while the zoom changes, and one opened after.
void tst_zoom::theHelpTextGrowsWithTheZoom()
{
    Start();
    const QString page = QStringLiteral(TARNO_SOURCE_DIR "/resources/Tarno.html");
    HelpViewer::ShowContents(w.get(), page);
    frmHelp *help = HelpViewer::Window(w.get());
    QVERIFY(help);
    // The largest size on the page: its title, 16 points.
    const auto largest = [help] {
        qreal most = 0;
        for (QTextBlock b = TestSupport::HelpPane(*help)->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                most = qMax(most, it.fragment().charFormat().fontPointSize());
        return most;
    };
    QCOMPARE(largest(), 16.0);
    QCOMPARE(TestSupport::HelpPane(*help)->document()->defaultFont().pointSizeF(), 10.0);
    const QSize at100 = help->size();
    Item("mnuZoom200")->trigger();
    QCOMPARE(largest(), 32.0);
    // 10 points are 13.3 pixels at 100%: 26 whole pixels at 200%.
    QCOMPARE(TestSupport::HelpPane(*help)->document()->defaultFont().pixelSize(), 26);
    // Twice its size, or wider where its buttons' words need more.
    QCOMPARE(help->height(), at100.height() * 2);
    QVERIFY(help->width() >= at100.width() * 2);
    // Another page of the help, read at the zoom: once grown, not twice.
    help->close();
    HelpViewer::ShowContents(w.get(), page);
    QCOMPARE(largest(), 32.0);
}

void tst_zoom::messagesAndMenusTakeTheZoomedText_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("pixels"); // 8.25 points are 11 pixels at 100%
    QTest::newRow("125%") << 125 << 13;
    QTest::newRow("150%") << 150 << 16;
    QTest::newRow("200%") << 200 << 22;
    QTest::newRow("300%") << 300 << 33;
}

// The windows that have no font of their own, a message box and the menus,
// take the zoomed one; back at 100% the desktop's point size again.
void tst_zoom::messagesAndMenusTakeTheZoomedText()
{
    QFETCH(int, percent);
    QFETCH(int, pixels);
    Start();
    Item(QStringLiteral("mnuZoom%1").arg(percent))->trigger();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarno"), QStringLiteral("The data file is missing."),
                    QMessageBox::Ok, w.get());
    QCOMPARE(QFontInfo(box.font()).pixelSize(), pixels);
    auto *options = w->findChild<QMenu *>(QStringLiteral("mnuOptions"));
    QCOMPARE(QFontInfo(options->font()).pixelSize(), pixels);
    QCOMPARE(QFontInfo(w->menuBar()->font()).pixelSize(), pixels);
    Item("mnuZoom100")->trigger();
    QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    QCOMPARE(QFontInfo(options->font()).pixelSize(), 11);
}

void tst_zoom::picturesAreDrawnAtTheirZoomedSize_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("side"); // 41 logical pixels at 100%
    QTest::addColumn<int>("hairline");
    QTest::newRow("100%") << 100 << 41 << 1;
    QTest::newRow("125%") << 125 << 51 << 1;
    QTest::newRow("150%") << 150 << 62 << 2;
    QTest::newRow("200%") << 200 << 82 << 2;
    QTest::newRow("300%") << 300 << 123 << 3;
}

void tst_zoom::picturesAreDrawnAtTheirZoomedSize()
{
    QFETCH(int, percent);
    QFETCH(int, side);
    QFETCH(int, hairline);
    Start();
    Item(QStringLiteral("mnuZoom%1").arg(percent))->trigger();
    QCOMPARE(Zoom::Current(), percent);
    DieView *die = Die(0);
    QCOMPARE(die->size(), QSize(side, side));
    // Painted at that size, not a 100% picture stretched.
    const QPixmap picture = die->Picture();
    QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(side, side));
    // The rules are a hairline thick at the zoom.
    QCOMPARE(w->findChild<RuleLine *>(QStringLiteral("Line1"))->width(), hairline);
    QCOMPARE(w->findChild<RuleLine *>(QStringLiteral("Line7"))->height(), hairline);
    // A raised cell's border, drawn: its left column of pixels is the border
    // colour for `hairline` pixels, then the cell's ground.
    CaptionLabel cell(nullptr, QString(), Qt::AlignRight);
    cell.resize(Twips::ToPx(375), Twips::ToPx(255));
    cell.SetBorderStyle(1);
    cell.SetOpaque(true);
    cell.SetBackColor(Palette::White);
    const QImage shot = cell.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int y = shot.height() / 2;
    for (int x = 0; x < hairline; ++x)
        QCOMPARE(QColor(shot.pixel(x, y)), QColor(Qt::black));
    QCOMPARE(QColor(shot.pixel(hairline, y)), QColor(Qt::white));
    // The shade inside the right edge, as wide as the border.
    for (int x = shot.width() - 2 * hairline; x < shot.width() - hairline; ++x)
        QCOMPARE(QColor(shot.pixel(x, y)), QColor(128, 128, 128));
}

QTEST_MAIN(tst_zoom)
#include "tst_zoom.moc"
