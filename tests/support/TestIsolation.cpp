// Linked into every test program as an object of its own (not picked from a
// library only when something else of it is used), so that no test, however
// small, writes to the folders of whoever runs the tests.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The program's preferences (QSettings) go to a fresh folder for each test
// program, never to the settings of whoever runs the tests.
void IsolateSettings()
{
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // The per-user folders too (a kept unfinished game, the solved table),
    // also for the programs a test starts (a second copy of the game), which
    // find them by these variables and would otherwise write the player's.
    qputenv("XDG_DATA_HOME", (folder.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (folder.path() + QStringLiteral("/cache")).toUtf8());
}

} // namespace
Q_COREAPP_STARTUP_FUNCTION(IsolateSettings)
