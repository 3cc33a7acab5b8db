// The coach over a long run: eight Expert seats play fifty games with the
// coach open, and the program's memory stays where it was after the fifth.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "game/modCommon.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QEventLoop>

#include <memory>

using namespace TestSupport;

namespace {

// The resident set in KiB, from the kernel's own account of this process.
qint64 ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

class tst_coachlongrun : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void memoryStaysFlatOverFiftyGames();

private:
    std::unique_ptr<frmMain> w;
};

void tst_coachlongrun::initTestCase()
{
    // Solved first: the games wait for nothing but the event loop.
    Solve::Solver::instance().waitUntilReady();
}

void tst_coachlongrun::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
}

void tst_coachlongrun::cleanup()
{
    w.reset();
    DropDoubles();
}

void tst_coachlongrun::memoryStaysFlatOverFiftyGames()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("the address sanitizer holds freed memory back, so the resident set says nothing of the game's own");
#endif
    constexpr int Games = 50;
    constexpr int Settled = 5;        // the game after which the figure is taken
    constexpr qint64 AllowedKiB = 1024;

    w.reset(new frmMain);
    Action(*w, "mnuAnimation")->setChecked(false);
    ComputerOf(*w).SetPaceScale(0);
    // Nobody watches the rolls: each ends as soon as it starts.
    ComputerOf(*w).SetInstantRolls(true);
    TurnOf(*w).SetSeats(QStringList(8, QStringLiteral("< Computer >")));
    Action(*w, "mnuNewGame")->trigger();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    Action(*w, "mnuCoach")->trigger();
    frmCoach *coach = CoachOf(*w);
    QVERIFY(coach && coach->isVisible());

    int games = 0;
    qint64 settled = -1;
    qint64 worst = 0;
    QList<qint64> figures;
    bool grew = false;
    modals->OnEvery(QStringLiteral("frmNewGame"), [&](QDialog *d) {
        ++games;
        const qint64 now = ResidentKiB();
        figures.append(now);
        if (games == Settled)
            settled = now;
        else if (games > Settled)
            worst = qMax(worst, now - settled);
        grew = grew || (settled > 0 && worst > AllowedKiB);
        const bool more = games < Games && !grew;
        QTest::mouseClick(Child(d, more ? QStringLiteral("cmdYes") : QStringLiteral("cmdNo")), Qt::LeftButton);
    });
    // The event loop itself, not QTest::qWaitFor: that sleeps between its
    // looks, and the games would wait on it rather than on their own timers.
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (end->count > 0)
            loop.quit();
    });
    look.start(50);
    QTimer::singleShot(540000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(end->count > 0);
    QStringList shown;
    for (qint64 kib : figures)
        shown.append(QString::number(double(kib) / 1024.0, 'f', 1));
    qInfo("resident MiB after each game: %s", qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY2(!grew, qPrintable(QStringLiteral("the resident set grew %1 KiB after game %2 (at most %3 allowed)")
                                   .arg(worst).arg(Settled).arg(AllowedKiB)));
    QCOMPARE(games, Games);
    // The coach followed every game to its end.
    QVERIFY(coach->isVisible());
}

QTEST_MAIN(tst_coachlongrun)
#include "tst_coachlongrun.moc"
