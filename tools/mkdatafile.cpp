// Build tool: makes a fresh data file from an SQL script.
//   mkdatafile <script.sql> <Tarno.dat>
// Refuses to touch an existing file: a data file that exists may hold a
// player's history. The database is built under a temporary name and moved
// into place only when complete, so an interrupted run leaves nothing that
// looks like a data file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

namespace {

void Fail(const QString &text)
{
    std::fprintf(stderr, "mkdatafile: %s\n", qPrintable(text));
}

// Splits a script into statements at semicolons outside quotes and comments;
// comments are dropped.
QStringList SplitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        const QChar next = i + 1 < n ? script[i + 1] : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && script[i] != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(script[i] == QLatin1Char('*') && script[i + 1] == QLatin1Char('/')))
                ++i;
            ++i;
            current += QLatin1Char(' ');
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A doubled quote inside is simply two quoted runs back to back.
            current += c;
            ++i;
            while (i < n && script[i] != c)
                current += script[i++];
            if (i < n)
                current += c;
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

bool Build(const QString &dbPath, const QStringList &statements)
{
    const QString connection = QStringLiteral("mkdatafile");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbPath);
        if (!db.open()) {
            Fail(QStringLiteral("cannot create %1: %2").arg(dbPath, db.lastError().text()));
            ok = false;
        }
        QSqlQuery q(db);
        if (ok && !q.exec(QStringLiteral("BEGIN"))) {
            Fail(q.lastError().text());
            ok = false;
        }
        for (const QString &s : statements) {
            if (!ok)
                break;
            if (!q.exec(s)) {
                Fail(QStringLiteral("%1\n  in: %2").arg(q.lastError().text(), s));
                ok = false;
            }
        }
        if (ok && !q.exec(QStringLiteral("COMMIT"))) {
            Fail(q.lastError().text());
            ok = false;
        }
        q.finish();
        if (ok && (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() ||
                   q.value(0).toString() != QLatin1String("ok"))) {
            Fail(QStringLiteral("the new file fails its integrity check"));
            ok = false;
        }
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        Fail(QStringLiteral("usage: mkdatafile <script.sql> <data file>"));
        return 2;
    }
    const QString scriptPath = args[1];
    const QString target = QFileInfo(args[2]).absoluteFilePath();

    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        Fail(QStringLiteral("%1 exists; not overwritten").arg(target));
        return 1;
    }

    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(scriptPath));
        return 2;
    }
    const QStringList statements = SplitStatements(QString::fromUtf8(script.readAll()));
    if (statements.isEmpty()) {
        Fail(QStringLiteral("%1 holds no statements").arg(scriptPath));
        return 2;
    }

    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        Fail(QStringLiteral("cannot make the directory of %1").arg(target));
        return 2;
    }
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    if (!Build(partial, statements)) {
        QFile::remove(partial);
        return 2;
    }
    // rename() never replaces an existing file, so a file that appeared in
    // the meantime survives too.
    if (!QFile::rename(partial, target)) {
        Fail(QStringLiteral("cannot move the new file to %1").arg(target));
        QFile::remove(partial);
        return 1;
    }
    return 0;
}
