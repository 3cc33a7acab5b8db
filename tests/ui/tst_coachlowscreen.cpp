// The coach on a low screen at twice the scale (960 x 490 logical pixels):
// its words wrap to more lines in the narrow room beside the main window,
// and the window still fits the screen, beside the main window, through a
// turn whose advice is long.

#include "GameDriver.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace TestSupport;

class tst_coachlowscreen : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init() { MakeDoubles(); }
    void cleanup()
    {
        w.reset();
        DropDoubles();
    }
    void fitsTheScreenAsItsWordsWrap_data();
    void fitsTheScreenAsItsWordsWrap();

private:
    std::unique_ptr<frmMain> w;
};

void tst_coachlowscreen::fitsTheScreenAsItsWordsWrap_data()
{
    QTest::addColumn<bool>("solvedFirst"); // the advice is there when it opens

    QTest::newRow("solved before it opens") << true;
    QTest::newRow("solved after it opens") << false;
}

void tst_coachlowscreen::fitsTheScreenAsItsWordsWrap()
{
    QFETCH(bool, solvedFirst);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(area.size(), QSize(960, 490));
    if (solvedFirst)
        Solve::Solver::instance().waitUntilReady();
    w.reset(new frmMain);
    Action(*w, "mnuAnimation")->setChecked(false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->move(area.center() - QPoint(w->frameGeometry().width(), w->frameGeometry().height()) / 2);
    Action(*w, "mnuCoach")->trigger();
    frmCoach *coach = CoachOf(*w);
    QVERIFY(coach && coach->isVisible());
    Solve::Solver::instance().waitUntilReady();
    QCoreApplication::processEvents();

    const auto fits = [&](const char *where) {
        QCoreApplication::processEvents();
        const QRect frame = coach->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1: %2,%3 %4x%5").arg(QLatin1String(where)).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QVERIFY2(!frame.intersects(w->frameGeometry()), where);
    };
    fits("opened");
    for (int f : {2, 3, 4, 5, 1})
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    fits("rolled");
    ClickDie(*w, 0);
    fits("dice set up");
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    Settle();
    fits("choosing a category");
}

int main(int argc, char *argv[])
{
    // A screen of 1920 x 980 pixels at twice the scale, for this test alone.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("low_screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "low", "x": 0, "y": 0, "width": 1920, "height": 980,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_coachlowscreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coachlowscreen.moc"
