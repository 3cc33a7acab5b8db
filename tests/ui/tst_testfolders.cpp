// The tests keep to folders of their own: whatever the game, a test or a
// program a test starts writes for the player (settings, the solved table, a
// kept game, a per-user data file) goes to a temporary folder, never to the
// folders of whoever runs the tests.

#include "TestSupport.h"

#include "game/Settings.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

bool InTemporaryFolder(const QString &path)
{
    const QString temp = QDir(QDir::tempPath()).canonicalPath();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return !temp.isEmpty() && (absolute.startsWith(temp + QLatin1Char('/')) || absolute.startsWith(QDir::tempPath() + QLatin1Char('/')));
}

} // namespace

class tst_testfolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tarno")); }
    void programFolders_data();
    void programFolders();
    void startedProgramsFolders_data();
    void startedProgramsFolders();
};

void tst_testfolders::programFolders_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("settings file") << Settings::FilePath();
    const struct { const char *name; QStandardPaths::StandardLocation location; } locations[] = {
        {"config", QStandardPaths::ConfigLocation},
        {"app config", QStandardPaths::AppConfigLocation},
        {"generic config", QStandardPaths::GenericConfigLocation},
        {"cache", QStandardPaths::CacheLocation},
        {"generic cache", QStandardPaths::GenericCacheLocation},
        {"app data", QStandardPaths::AppDataLocation},
        {"app local data", QStandardPaths::AppLocalDataLocation},
        {"generic data", QStandardPaths::GenericDataLocation},
    };
    for (const auto &l : locations)
        QTest::newRow(l.name) << QStandardPaths::writableLocation(l.location);
}

void tst_testfolders::programFolders()
{
    QFETCH(QString, path);
    QVERIFY2(InTemporaryFolder(path), qPrintable(path));
}

void tst_testfolders::startedProgramsFolders_data()
{
    QTest::addColumn<QString>("variable");
    QTest::newRow("XDG_CONFIG_HOME") << "XDG_CONFIG_HOME";
    QTest::newRow("XDG_CACHE_HOME") << "XDG_CACHE_HOME";
    QTest::newRow("XDG_DATA_HOME") << "XDG_DATA_HOME";
}

// A program a test starts inherits the test's environment: it finds the
// same temporary folders.
void tst_testfolders::startedProgramsFolders()
{
    QFETCH(QString, variable);
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$%1\"").arg(variable)});
    QVERIFY(shell.waitForFinished(10000));
    const QString seen = QString::fromLocal8Bit(shell.readAllStandardOutput());
    QVERIFY2(!seen.isEmpty() && InTemporaryFolder(seen), qPrintable(variable + QStringLiteral("=") + seen));
}

QTEST_MAIN(tst_testfolders)
#include "tst_testfolders.moc"
