// The platform's settings store (Tarno.conf) when it is no sane file: a
// FIFO, a directory, or a file of 50 MB. The game starts normally on the
// defaults and leaves the thing alone; a sane store is read as before.

#include "TestSupport.h"

#include "game/SettingsFile.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace TestSupport;

namespace {

enum class Store { Fifo, Directory, Huge, SaneCasual };

// What the store's path holds: kind, size and change time.
QString Describe(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    return QStringLiteral("%1 %2 %3.%4")
        .arg(st.st_mode & S_IFMT)
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec));
}

} // namespace

class tst_settingsfile : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oddStore_data();
    void oddStore();

private:
    QString m_path;
};

void tst_settingsfile::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
    // Asked while nothing odd is there yet.
    m_path = QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    QVERIFY(SettingsFile::Candidates().contains(m_path));
}

void tst_settingsfile::cleanup()
{
    DropDoubles();
    QFile::remove(m_path);
    QDir(m_path).removeRecursively();
}

void tst_settingsfile::oddStore_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<bool>("casual"); // the strength read at start-up
    QTest::newRow("a FIFO") << Store::Fifo << false;
    QTest::newRow("a directory") << Store::Directory << false;
    QTest::newRow("a 50 MB file") << Store::Huge << false;
    QTest::newRow("a sane file") << Store::SaneCasual << true;
}

void tst_settingsfile::oddStore()
{
    QFETCH(Store, store);
    QFETCH(bool, casual);
    switch (store) {
    case Store::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        break;
    case Store::Directory:
        QVERIFY(QDir().mkpath(m_path));
        break;
    case Store::Huge: {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Computer]\nStrength=Casual\n[Coach]\nOpen=");
        f.write(QByteArray(50 * 1024 * 1024, 'x'));
        f.write("\n");
        break;
    }
    case Store::SaneCasual: {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Computer]\nStrength=Casual\n");
        break;
    }
    }
    const QString before = Describe(m_path);

    // Should the game open the FIFO, it would wait for a writer for ever:
    // after a while one comes and says so, and the test fails.
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog;
    if (store == Store::Fifo) {
        watchdog = std::thread([&] {
            for (int i = 0; i < 200 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Each reading of it waits for a writer: one comes each time.
            while (!done) {
                const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    rescued = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    auto w = std::make_unique<frmMain>();
    done = true;
    if (watchdog.joinable())
        watchdog.join();
    QVERIFY2(!rescued, "the game opened the settings FIFO and waited on it");

    const auto strength = w->findChild<QAction *>(QStringLiteral("mnuCasual"));
    QVERIFY(strength);
    QCOMPARE(strength->isChecked(), casual);
    // Changes go nowhere odd: the thing is left as it was.
    w->findChild<QAction *>(casual ? QStringLiteral("mnuExpert") : QStringLiteral("mnuCasual"))->trigger();
    if (auto *coach = w->findChild<QAction *>(QStringLiteral("mnuCoach")))
        coach->trigger();
    w.reset();
    if (store != Store::SaneCasual)
        QCOMPARE(Describe(m_path), before);
    else
        QCOMPARE(QSettings(QStringLiteral("Tarno"), QStringLiteral("Tarno")).value(QStringLiteral("Computer/Strength")).toString(),
                 QStringLiteral("Expert"));
}

QTEST_MAIN(tst_settingsfile)
#include "tst_settingsfile.moc"
