#pragma once
// Fixtures for tests of files and folders: their bytes and listings, an
// unprivileged user for permission checks when the tests run as root, and a
// scratch installation of the game.

#include "data/DataLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace TestSupport {

QByteArray ReadAll(const QString &path);
// Every entry below dir, with its size, so a stray journal or a new file shows.
QStringList Listing(const QString &dir);

// Runs the file checks of the enclosing scope as the unprivileged user when
// the tests run as root (root ignores file permissions).
class Unprivileged
{
public:
    Unprivileged();
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;
    bool Ok() const { return m_ok; }
    // The user the checks run as: nobody under root, else oneself.
    static uid_t Uid();

private:
    bool m_ok = false;
    bool m_switched = false;
};

// A scratch installation: the program's directory, a system data directory
// and a player's home, in one temporary directory that the unprivileged
// user can reach. The player's data directory (home/.local/share/Tarno) is
// not made: the game makes it.
class InstallTree
{
public:
    InstallTree();
    ~InstallTree();
    bool IsValid() const { return m_valid; }

    DataLocation::Places Places() const;
    QString ProgramDir() const { return m_root.path() + QStringLiteral("/games"); }
    QString DataDir() const { return m_root.path() + QStringLiteral("/share/tarno"); }
    QString Home() const { return m_root.path() + QStringLiteral("/home"); }
    QString PlayerDir() const { return Home() + QStringLiteral("/.local/share/Tarno"); }
    QString PlayerFile() const { return PlayerDir() + QStringLiteral("/Tarno.dat"); }

    // The program's directory is the player's to write, or not.
    bool SetProgramWritable(bool writable);
    bool SetHomeWritable(bool writable);
    // A file of these bytes, readable by all, owned by the installer (root).
    static bool Put(const QString &path, const QByteArray &bytes);
    // The fresh data file, with its user version set to `version` so that
    // copies of different templates tell apart.
    static QByteArray FreshData(int version);

private:
    QTemporaryDir m_root;
    bool m_valid = false;
};

} // namespace TestSupport
