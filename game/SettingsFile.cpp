#include "game/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace SettingsFile {

namespace {

// The folder QSettings keeps a scope's files in: asked of a store under a
// name no file has, so that making it reads nothing.
QString ScopeFolder(QSettings::Scope scope)
{
    const QString probe =
        QSettings(QSettings::NativeFormat, scope, QStringLiteral("Tarno-store-probe"), QStringLiteral("probe")).fileName();
    return QFileInfo(QFileInfo(probe).absolutePath()).absolutePath();
}

} // namespace

QStringList Candidates()
{
    QStringList files;
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        const QString folder = ScopeFolder(scope);
        files.append(folder + QStringLiteral("/Tarno/Tarno.conf"));
        files.append(folder + QStringLiteral("/Tarno.conf"));
    }
    return files;
}

bool Usable()
{
    for (const QString &file : Candidates()) {
        const QFileInfo info(file);
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!info.isFile() || info.size() > MaxBytes)
            return false;
    }
    return true;
}

} // namespace SettingsFile
