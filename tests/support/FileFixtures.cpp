/*
 * Provides file tests with a scratch directory tree of adjustable permissions, a scope that steps
 * down from root, and helpers that turn files and folders into comparable values. Constructors
 * report failure through IsValid and Ok instead of throwing, so a test has to check those first.
 * Ownership is changed just while the effective user is root.
 */
#include "FileFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    // An unopenable file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Listing(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.append(it.filePath() + QLatin1Char(':') + QString::number(it.fileInfo().size()));
    }
    // The iterator promises no order, so two listings compare equal only after sorting.
    entries.sort();
    return entries;
}

Unprivileged::Unprivileged()
{
    if (geteuid() != 0) {
        m_ok = true;
        return;
    }
    const passwd *pw = getpwnam("nobody");
    if (!pw)
        return;
    // The group goes first: once the user id is no longer root's, the process may not change its
    // group. The destructor restores them in the opposite order for the same reason.
    if (setegid(pw->pw_gid) != 0)
        return;
    if (seteuid(pw->pw_uid) != 0) {
        if (setegid(0) != 0)
            qFatal("cannot return to the root group");
        return;
    }
    m_switched = m_ok = true;
}

Unprivileged::~Unprivileged()
{
    // Failing to become root again would make every later check meaningless.
    if (m_switched && (seteuid(0) != 0 || setegid(0) != 0))
        qFatal("cannot return to root");
}

uid_t Unprivileged::Uid()
{
    const passwd *pw = getpwnam("nobody");
    return geteuid() == 0 && pw ? pw->pw_uid : geteuid();
}

namespace {
bool Mode(const QString &path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
bool GiveToUser(const QString &path)
{
    // Without root the tests' own user already owns the directory. The group argument -1 leaves
    // the group unchanged.
    return geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Unprivileged::Uid(), gid_t(-1)) == 0;
}
} // namespace

InstallTree::InstallTree()
{
    // The chain stops at the first failure, and the directories must exist before their modes and
    // owner are set. The explicit 0755 opens the temporary root, which is created for its owner
    // alone, and overrides the umask.
    m_valid = m_root.isValid() && Mode(m_root.path(), 0755) && QDir().mkpath(ProgramDir()) &&
              QDir().mkpath(DataDir()) && QDir().mkpath(Home()) && Mode(m_root.path() + QStringLiteral("/share"), 0755) &&
              Mode(DataDir(), 0755) && GiveToUser(Home()) && SetHomeWritable(true) && SetProgramWritable(true);
}

InstallTree::~InstallTree()
{
    // The temporary directory goes whatever the test left read-only.
    Mode(ProgramDir(), 0755);
    // This body runs before m_root is destroyed, so the modes are back when the tree is removed.
    Mode(Home(), 0755);
}

DataLocation::Places InstallTree::Places() const { return {ProgramDir(), DataDir(), PlayerDir()}; }

bool InstallTree::SetProgramWritable(bool writable)
{
    // Under root the directory is the unprivileged user's when it is to be
    // writable, and the installer's otherwise.
    if (geteuid() == 0 &&
        ::chown(QFile::encodeName(ProgramDir()).constData(), writable ? Unprivileged::Uid() : 0, gid_t(-1)) != 0)
        return false;
    return Mode(ProgramDir(), writable ? 0755 : 0555);
}

bool InstallTree::SetHomeWritable(bool writable) { return Mode(Home(), writable ? 0755 : 0555); }

bool InstallTree::Put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return Mode(path, 0644);
}

QByteArray InstallTree::FreshData(int version)
{
    QByteArray bytes = ReadAll(QStringLiteral(TARNO_FRESH_DATA_FILE));
    // Shorter contents are returned unchanged. The version takes bytes 60 to 63, high byte first:
    // 2 becomes 00 00 00 02.
    if (bytes.size() >= 100)
        qToBigEndian<quint32>(quint32(version), bytes.data() + 60);
    return bytes;
}

} // namespace TestSupport
