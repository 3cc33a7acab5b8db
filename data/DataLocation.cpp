#include "data/DataLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TARNO_INSTALL_DATA_DIR
#define TARNO_INSTALL_DATA_DIR ""
#endif

namespace DataLocation {

namespace {

const QString kFileName = QStringLiteral("Tarno.dat");

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

// Anything at all under that name, also a dangling link: never replaced.
bool Taken(const QString &path)
{
    struct stat st{};
    return ::lstat(Native(path).constData(), &st) == 0;
}

bool IsFile(const QString &path) { return QFileInfo(path).isFile(); }

// The player's own right to write there, as the system decides it (a
// read-only mount included).
bool Writable(const QString &dir) { return ::faccessat(AT_FDCWD, Native(dir).constData(), W_OK, AT_EACCESS) == 0; }

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString CopyProblem(const QString &path, const QString &cause)
{
    return QCoreApplication::translate("DataLocation",
                                       "Your own copy of the data file could not be made at '%1' (%2). "
                                       "Options, players and scores will not be saved.")
        .arg(QDir::toNativeSeparators(path), cause);
}

// Renames without replacing: fails with EEXIST when anything is at `to`.
int RenameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = Native(from), t = Native(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a hard link is just as atomic and
    // just as unwilling to replace.
    if (::link(f.constData(), t.constData()) != 0)
        return errno;
    ::unlink(f.constData());
    return 0;
}

void SyncDirectory(const QString &dir)
{
    const int fd = ::open(Native(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies the template to `own`; returns the problem, empty on success.
// `madeByOther` is set when another program's copy got there first.
QString CopyTemplate(const QString &templatePath, const QString &own, bool &madeByOther)
{
    madeByOther = false;
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return CopyProblem(own, source.errorString());
    const QByteArray bytes = source.readAll();
    static const QByteArray header("SQLite format 3\0", 16);
    if (bytes.size() != source.size() || !bytes.startsWith(header))
        return CopyProblem(own, QCoreApplication::translate("DataLocation", "the installed data file '%1' is damaged")
                                    .arg(QDir::toNativeSeparators(templatePath)));
    source.close();

    // The folders this copy makes, deepest first, go again if it fails.
    const QString dir = QFileInfo(own).absolutePath();
    QStringList made;
    for (QString d = dir; !d.isEmpty() && !Taken(d); d = QFileInfo(d).absolutePath()) {
        made.append(d);
        if (d == QFileInfo(d).absolutePath())
            break;
    }
    const auto removeMadeDir = [&] {
        // rmdir leaves a folder that is not empty: another copy may be at work in it.
        for (const QString &d : made)
            ::rmdir(Native(d).constData());
    };
    if (!made.isEmpty() && !QDir().mkpath(dir)) {
        removeMadeDir();
        return CopyProblem(own, QCoreApplication::translate("DataLocation", "the folder '%1' could not be made")
                                    .arg(QDir::toNativeSeparators(dir)));
    }

    QTemporaryFile temp(dir + QStringLiteral("/.Tarno.dat.XXXXXX"));
    if (!temp.open()) {
        const QString cause = temp.errorString();
        removeMadeDir();
        return CopyProblem(own, cause);
    }
    temp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    errno = 0;
    const bool written = temp.write(bytes) == bytes.size() && temp.flush();
    const int writeError = errno;
    const int syncError = written && ::fsync(temp.handle()) != 0 ? errno : 0;
    if (!written || syncError != 0) {
        const int error = syncError != 0 ? syncError : writeError;
        const QString cause = error != 0 ? ErrorText(error) : temp.errorString();
        temp.remove();
        removeMadeDir();
        return CopyProblem(own, cause);
    }
    temp.close();
    const int renamed = RenameNoReplace(temp.fileName(), own);
    if (renamed == 0) {
        temp.setAutoRemove(false);
        SyncDirectory(dir);
        return QString();
    }
    temp.remove();
    if (renamed == EEXIST) {
        madeByOther = true;
        return QString();
    }
    removeMadeDir();
    return CopyProblem(own, ErrorText(renamed));
}

} // namespace

Places InstalledPlaces()
{
    return {QCoreApplication::applicationDirPath(), QString::fromUtf8(TARNO_INSTALL_DATA_DIR),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

Choice Prepare(const Places &places)
{
    const QString beside = places.programDir + QLatin1Char('/') + kFileName;
    const bool programDirWritable = Writable(places.programDir);
    if (programDirWritable && Taken(beside))
        return Choice{beside, false, QString()};

    // Where the player cannot write beside the program, or where a system
    // install's template is there to copy, the player's own copy is used.
    const QString packaged = places.installDataDir.isEmpty()
                                 ? QString()
                                 : places.installDataDir + QLatin1Char('/') + kFileName;
    const bool packagedThere = !packaged.isEmpty() && IsFile(packaged);
    if ((programDirWritable && !packagedThere) || places.playerDir.isEmpty())
        return Choice{beside, false, QString()};
    const QString own = places.playerDir + QLatin1Char('/') + kFileName;
    if (Taken(own))
        return Choice{own, false, QString()};

    // A read-only program directory's own data file is the template of a
    // system-wide install in one directory; a package keeps it apart.
    const QString templatePath = !programDirWritable && IsFile(beside) ? beside : packagedThere ? packaged : QString();
    // No template: as without a data file, beside the program.
    if (templatePath.isEmpty())
        return Choice{beside, false, QString()};
    bool madeByOther = false;
    const QString problem = CopyTemplate(templatePath, own, madeByOther);
    return {own, problem.isEmpty() && !madeByOther, problem};
}

QString HelpFile(const Places &places, const QString &fileName)
{
    const QString beside = places.programDir + QLatin1Char('/') + fileName;
    const QString installed = places.installDataDir + QLatin1Char('/') + fileName;
    if (places.installDataDir.isEmpty() || IsFile(beside) || !IsFile(installed))
        return beside;
    return installed;
}

} // namespace DataLocation
