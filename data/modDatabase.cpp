#include "data/modDatabase.h"

#include <QCoreApplication>

#include "game/Seams.h"
#include "game/modCommon.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <QSqlDriver>
#include <QtEndian>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <algorithm>
#include <cmath>

namespace modDatabase {

namespace {

const QString kConnection = QStringLiteral("TarnoDataFile");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
int g_busyWaitMs = DefaultBusyWaitMs;

// Number of OpenDataFile calls not yet matched by CloseDataFile.
int g_openCount = 0;
OpenFailure g_lastOpenFailure = OpenFailure::None;
// Set when a statement was refused because another connection held the file.
bool g_sawBusy = false;
// The SQLite result code of the latest statement that failed.
int g_lastErrorCode = 0;
// Whether the open connection passed the check that it can be written.
bool g_openWritable = false;

// ---- waiting for another program's lock
WaitObserver g_waitObserver;
QElapsedTimer g_waitClock; // runs while a wait is under way
bool g_waiting = false;
int g_workDepth = 0;       // public calls under way (they nest)
int g_waitOnceDepth = 0;
bool g_waitRanOut = false; // inside WaitOnce: a wait has run out

// Called for each refusal of a statement by another program's lock: begins
// the wait on the first, and says whether the wait goes on.
int g_noWaitDepth = 0;

bool WaitGoesOn()
{
    if (g_noWaitDepth > 0 || (g_waitOnceDepth > 0 && g_waitRanOut))
        return false;
    if (!g_waiting) {
        g_waiting = true;
        g_waitClock.start();
        if (g_waitObserver)
            g_waitObserver(true);
    }
    if (g_waitClock.elapsed() >= g_busyWaitMs) {
        g_waitRanOut = g_waitOnceDepth > 0;
        return false;
    }
    return true;
}

void EndWait()
{
    if (!g_waiting)
        return;
    g_waiting = false;
    if (g_waitObserver)
        g_waitObserver(false);
}

// Every public call is one piece of work: its waits share one clock, and
// the wait ends with the outermost call.
struct Work
{
    Work() { ++g_workDepth; }
    ~Work()
    {
        if (--g_workDepth == 0)
            EndWait();
    }
    Work(const Work &) = delete;
    Work &operator=(const Work &) = delete;
};

// SQLite's busy handler: sleeps a little while the wait goes on.
int OnBusy(void *, int)
{
    if (!WaitGoesOn())
        return 0;
    QThread::msleep(10);
    return 1;
}

bool ValidUtf8(const unsigned char *p, int n)
{
    int i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        unsigned cp = 0;
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past the last character.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// tarno_sound_text(x): 0 for a blob or for text that is not valid UTF-8,
// 1 for anything else.
void SoundTextFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_BLOB:
        sqlite3_result_int(context, 0);
        return;
    case SQLITE_TEXT: {
        const auto *text = sqlite3_value_text(argv[0]);
        sqlite3_result_int(context, ValidUtf8(text, sqlite3_value_bytes(argv[0])) ? 1 : 0);
        return;
    }
    default:
        sqlite3_result_int(context, 1);
    }
}

// Declared type of every column, by table and column (lower case), read when
// the file is opened.
QHash<QString, QHash<QString, QString>> g_declaredTypes;

struct TableColumns
{
    const char *table;
    std::initializer_list<const char *> columns;
};

const TableColumns kSchema[] = {
    {"Setup", {"RememberPlayers", "UseKeyboard", "ShowScoringPreview", "AnimateRolling"}},
    {"PlayersInUse", {"PlayerNumber", "PlayerName"}},
    {"Player", {"PlayerName", "HighScore", "LowScore", "AverageScore", "GamesPlayed"}},
    {"HighScores", {"Player", "Score", "Date"}},
};

QSqlDatabase Connection()
{
    return QSqlDatabase::database(kConnection, false);
}

QString Quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The form a value takes in the file.
QVariant ToStored(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString)
        return StorableText(value.toString());
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return QVariant(QMetaType::fromType<QString>());
        return dt.toLocalTime().toString(kDateFormat);
    }
    if (value.metaType().id() == QMetaType::QDate) {
        const QDate d = value.toDate();
        if (!d.isValid())
            return QVariant(QMetaType::fromType<QString>());
        return d.startOfDay().toString(kDateFormat);
    }
    return value;
}

} // namespace

bool IsBusy(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

namespace {

bool Checked(QSqlQuery &query, bool ran)
{
    if (!ran) {
        bool ok = false;
        const int code = query.lastError().nativeErrorCode().toInt(&ok);
        g_lastErrorCode = ok ? code : 0;
        if (IsBusy(query.lastError()))
            g_sawBusy = true;
    }
    return ran;
}

QDateTime DateFromStored(const QVariant &v)
{
    if (v.isNull() || v.typeId() != QMetaType::QString)
        return QDateTime();
    const QString text = v.toString();
    QDateTime dt = QDateTime::fromString(text, kDateFormat);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    return dt;
}

bool Run(QSqlQuery &query, const QString &statement, const QVariantList &parameters = {})
{
    if (!Checked(query, query.prepare(statement)))
        return false;
    for (const QVariant &p : parameters)
        query.addBindValue(ToStored(p));
    return Checked(query, query.exec());
}

bool RunSimple(const QString &statement)
{
    QSqlQuery q(Connection());
    return Checked(q, q.exec(statement));
}

// The connection's own SQLite handle, or null.
sqlite3 *Handle()
{
    const QSqlDatabase db = Connection();
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

FailureReporter &Reporter()
{
    static FailureReporter reporter;
    return reporter;
}

void ShowFailureMessage()
{
    if (!Reporter())
        return;
    // The file is there and sound: saying it may be missing would mislead.
    if (g_lastOpenFailure == OpenFailure::ReadOnly) {
        Reporter()(QCoreApplication::translate("modDatabase", "Tarno - Data File Error"),
                   Seams::JoinLines(QCoreApplication::translate("modDatabase", "The data file '%1' cannot be written.\n"
                                                                               "Options, players and scores will not be saved.")
                                        .arg(QDir::toNativeSeparators(Seams::DataFilePath()))));
        return;
    }
    Reporter()(QCoreApplication::translate("modDatabase", "Tarno - Data File Error"),
               Seams::JoinLines(QCoreApplication::translate("modDatabase", "There was an error opening the\n"
                                                                           "data file. Please make sure the file\n"
                                                                           "'Tarno.dat' exists in this directory.")));
}

// The file as the system sees it: a change by anyone (a write, a cut, a
// copy over it) changes one of these.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const FileState &) const = default;
};

std::optional<FileState> StateOf(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileState{st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// The file as this program last left it, after it had passed the checks:
// opened again unchanged, it need not be read through once more.
QString g_checkedPath;
std::optional<FileState> g_checkedState;
// The path of the open file, while it is open.
QString g_openPath;

void DropConnection()
{
    g_declaredTypes.clear();
    if (QSqlDatabase::contains(kConnection)) {
        {
            QSqlDatabase db = Connection();
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }
    // What this program wrote is sound: remember the file as it leaves it.
    if (!g_openPath.isEmpty()) {
        g_checkedPath = g_openPath;
        g_checkedState = StateOf(g_openPath);
        g_openPath.clear();
    }
}

// SQLite is told by its header; an empty file would otherwise pass as an
// empty database.
bool HasSqliteHeader(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray header("SQLite format 3\0", 16);
    return f.read(16) == header;
}

// A file cut short by a few bytes still answers most queries: its size must
// be a whole number of pages, and no less than the page count its header
// gives (when the header vouches for that count and the file has no
// write-ahead log that could hold the rest).
bool HasWholePages(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(100);
    const qint64 size = f.size();
    if (header.size() < 100)
        return false;
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    qint64 pageSize = qFromBigEndian<quint16>(h + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    if (size % pageSize != 0)
        return false;
    const bool wal = h[18] == 2 || h[19] == 2;
    const quint32 pageCount = qFromBigEndian<quint32>(h + 28);
    const bool countValid = pageCount != 0 && qFromBigEndian<quint32>(h + 24) == qFromBigEndian<quint32>(h + 92);
    return wal || !countValid || size >= qint64(pageCount) * pageSize;
}

bool PassesQuickCheck()
{
    QSqlQuery q(Connection());
    if (!Checked(q, q.exec(QStringLiteral("PRAGMA quick_check"))))
        return false;
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return false;
    return !q.next();
}

bool HasGameSchema()
{
    for (const TableColumns &t : kSchema) {
        const QString table = QString::fromLatin1(t.table);
        QSqlQuery q(Connection());
        if (!Run(q, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}))
            return false;
        QHash<QString, QString> types;
        while (q.next())
            types.insert(q.value(0).toString().toLower(), q.value(1).toString().toUpper());
        for (const char *column : t.columns) {
            if (!types.contains(QString::fromLatin1(column).toLower()))
                return false;
        }
        g_declaredTypes.insert(table.toLower(), types);
    }
    return true;
}

// Opening "rw" silently falls back to read-only for a write-protected file,
// and a write-protected directory only shows when the journal is created:
// change the header in a transaction and roll it back, so that a file whose
// changes would be lost counts as not opened.
bool CanWrite()
{
    QSqlQuery q(Connection());
    g_lastErrorCode = 0;
    if (!Checked(q, q.exec(QStringLiteral("BEGIN IMMEDIATE"))))
        return false;
    bool ok = Checked(q, q.exec(QStringLiteral("PRAGMA user_version"))) && q.next();
    if (ok) {
        const qint64 version = q.value(0).toLongLong();
        q.finish();
        ok = Checked(q, q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    }
    q.finish();
    const bool rolledBack = q.exec(QStringLiteral("ROLLBACK"));
    return ok && rolledBack;
}

// Why a sound file could not be written: its disk is full, or it (or its
// directory) is write-protected.
OpenFailure UnwritableCause(const QString &path)
{
    if ((g_lastErrorCode & 0xff) == SQLITE_FULL)
        return OpenFailure::DiskFull;
    struct statvfs fs{};
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) == 0
        && quint64(fs.f_bavail) * fs.f_frsize < 64 * 1024 && (g_lastErrorCode & 0xff) != SQLITE_READONLY)
        return OpenFailure::DiskFull;
    return OpenFailure::ReadOnly;
}

OpenFailure g_tryFailure = OpenFailure::Unusable;

bool TryOpen(Access access)
{
    g_tryFailure = OpenFailure::Unusable;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return false;
    const QString path = Seams::DataFilePath();
    if (!HasSqliteHeader(path))
        return false;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    // A URI with mode=rw never creates a missing file; encoding the path keeps
    // "#", "?" and "%" in directory names from cutting it short.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open())
        return false;
    // One wait for the whole opening, and the windows told of it: SQLite
    // asks this program's handler rather than sleeping on its own.
    if (sqlite3 *handle = Handle()) {
        sqlite3_busy_handler(handle, OnBusy, nullptr);
        sqlite3_create_function_v2(handle, "tarno_sound_text", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   SoundTextFunction, nullptr, nullptr, nullptr);
    }
    // The checks after the first read: by then SQLite has rolled back what a
    // crashed writer left in a journal, and the file has its true size.
    const std::optional<FileState> state = StateOf(path);
    const bool unchanged = state && path == g_checkedPath && state == g_checkedState;
    if (!unchanged && (!PassesQuickCheck() || !HasWholePages(path)))
        return false;
    if (!HasGameSchema())
        return false;
    if (access == Access::Read) {
        g_openWritable = false;
        return true;
    }
    g_openWritable = CanWrite();
    if (!g_openWritable && !g_sawBusy)
        g_tryFailure = UnwritableCause(path);
    return g_openWritable;
}

} // namespace

void SetFailureReporter(FailureReporter reporter) { Reporter() = std::move(reporter); }

bool OpenDataFile(bool showMessage, Access access)
{
    const Work work;
    if (g_openCount > 0 && Connection().isOpen()) {
        // An opening for writing inside one for reading checks the writing now.
        if (access == Access::ReadWrite && !g_openWritable) {
            g_sawBusy = false;
            g_openWritable = CanWrite();
            if (!g_openWritable) {
                g_lastOpenFailure = g_sawBusy ? OpenFailure::Busy : UnwritableCause(g_openPath);
                if (showMessage)
                    ShowFailureMessage();
                return false;
            }
        }
        ++g_openCount;
        return true;
    }
    g_openCount = 0;
    DropConnection();
    g_sawBusy = false;
    if (TryOpen(access)) {
        g_openCount = 1;
        g_openPath = Seams::DataFilePath();
        g_lastOpenFailure = OpenFailure::None;
        return true;
    }
    g_lastOpenFailure = g_sawBusy ? OpenFailure::Busy : g_tryFailure;
    // A file whose checks could not be read for a lock was not found damaged.
    g_checkedState.reset();
    DropConnection();
    if (showMessage)
        ShowFailureMessage();
    return false;
}

void CloseDataFile()
{
    if (g_openCount > 1) {
        --g_openCount;
        return;
    }
    g_openCount = 0;
    DropConnection();
}

bool IsOpen() { return g_openCount > 0; }

OpenFailure LastOpenFailure() { return g_lastOpenFailure; }

QString DataFileName() { return QDir::toNativeSeparators(Seams::DataFilePath()); }

void SetWaitObserver(WaitObserver observer) { g_waitObserver = std::move(observer); }

WaitObserver CurrentWaitObserver() { return g_waitObserver; }

WaitOnce::WaitOnce()
{
    if (g_waitOnceDepth++ == 0)
        g_waitRanOut = false;
}

NoWait::NoWait() { ++g_noWaitDepth; }

NoWait::~NoWait() { --g_noWaitDepth; }

void ShowOpenFailureMessage() { ShowFailureMessage(); }

WaitOnce::~WaitOnce()
{
    if (--g_waitOnceDepth == 0)
        g_waitRanOut = false;
}

QString RepairedText(const QByteArray &stored) { return QString::fromUtf8(stored); }

QString StorableText(const QString &text)
{
    const qsizetype n = text.size();
    QString out = text;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

int BusyWaitMs() { return g_busyWaitMs; }

void SetBusyWaitMs(int ms) { g_busyWaitMs = ms > 0 ? ms : DefaultBusyWaitMs; }

QSqlDatabase DataFileDatabase() { return Connection(); }

QString SharedPlayerName() { return QStringLiteral("< Player >"); }

namespace {

// A stored name read through its bytes rather than through the driver's
// text, which has already replaced what is not valid UTF-8 in its own way.
struct StoredName
{
    QString text;         // the name, repaired when damaged; null for NULL
    bool tooLong = false; // past MaxStoredTextBytes: a damaged field
    bool damaged = false; // not valid text
};

// The four result columns that StoredNameAt reads, for column c.
QString NameColumns(const char *column)
{
    const QString c = QString::fromLatin1(column);
    const QString bytes = QStringLiteral("CAST(%1 AS BLOB)").arg(c);
    return QStringLiteral("typeof(%1), length(%2) > %3, CASE WHEN length(%2) > %3 THEN NULL ELSE %2 END, "
                          "tarno_sound_text(%1)")
        .arg(c, bytes)
        .arg(MaxStoredTextBytes);
}

StoredName StoredNameAt(const QSqlQuery &q, int first)
{
    StoredName name;
    if (q.value(first).toString() == QLatin1String("null"))
        return name;
    if (q.value(first + 1).toInt() != 0) {
        name.tooLong = true;
        return name;
    }
    const QByteArray bytes = q.value(first + 2).toByteArray();
    name.damaged = q.value(first + 3).toInt() == 0;
    name.text = name.damaged ? RepairedText(bytes) : QString::fromUtf8(bytes);
    if (name.text.isNull())
        name.text = QLatin1String("");
    return name;
}

// The rows of Player whose name is the given one: stored as it stands, or
// stored damaged and read as it.
QVector<qint64> PlayerRowsNamed(const QString &name, bool *ran)
{
    QVector<qint64> rows;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    *ran = Run(q, QStringLiteral("SELECT rowid FROM Player WHERE PlayerName = ?"), {name});
    while (*ran && q.next())
        rows.append(q.value(0).toLongLong());
    if (!*ran || !rows.isEmpty())
        return rows;
    q.finish();
    *ran = Run(q, QStringLiteral("SELECT rowid, %1 FROM Player WHERE tarno_sound_text(PlayerName) = 0")
                      .arg(NameColumns("PlayerName")));
    while (*ran && q.next()) {
        const StoredName stored = StoredNameAt(q, 1);
        if (!stored.tooLong && stored.text == name)
            rows.append(q.value(0).toLongLong());
    }
    return rows;
}

} // namespace

QStringList RosterNames(bool *ok)
{
    const Work work;
    QStringList names;
    bool ran = false;
    if (IsOpen()) {
        QSqlQuery q(Connection());
        q.setForwardOnly(true);
        // The shared row is left out by name: under plain text order "<"
        // comes after the digits, so it need not be the first row.
        ran = Run(q, QStringLiteral("SELECT PlayerName FROM Player WHERE PlayerName <> ? "
                                    "ORDER BY PlayerName COLLATE NOCASE, rowid"),
                  {SharedPlayerName()});
        while (ran && q.next())
            names.append(q.value(0).toString());
    }
    if (ok)
        *ok = ran;
    return ran ? names : QStringList();
}

QStringList AllPlayerNames(bool *ok, bool *damaged)
{
    const Work work;
    QStringList names;
    bool ran = false;
    bool anyDamaged = false;
    if (IsOpen()) {
        QSqlQuery q(Connection());
        q.setForwardOnly(true);
        ran = Run(q, QStringLiteral("SELECT %1 FROM Player").arg(NameColumns("PlayerName")));
        while (ran && q.next()) {
            const StoredName name = StoredNameAt(q, 0);
            anyDamaged = anyDamaged || name.damaged;
            if (!name.tooLong)
                names.append(name.text);
        }
    }
    if (ok)
        *ok = ran;
    if (damaged)
        *damaged = ran && anyDamaged;
    return ran ? names : QStringList();
}

namespace {

// The roster's order in the file: character codes (BINARY, not the
// column's NOCASE), over the names the dialog can list.
const char kRosterIndex[] = "CREATE INDEX IF NOT EXISTS PlayerNameCodes ON Player (PlayerName COLLATE BINARY) "
                            "WHERE length(CAST(PlayerName AS BLOB)) <= 1024";
const char kRosterInOrder[] = "SELECT PlayerName FROM Player INDEXED BY PlayerNameCodes "
                              "WHERE length(CAST(PlayerName AS BLOB)) <= 1024 ORDER BY PlayerName COLLATE BINARY";
const char kRosterAsStored[] = "SELECT PlayerName FROM Player WHERE length(CAST(PlayerName AS BLOB)) <= 1024";
static_assert(MaxStoredTextBytes == 1024, "the roster statements name the limit");

// A name no roster player can have, told from its first byte when that is
// plain ASCII (the common case, with a million of them).
bool PlaceholderLike(QByteArrayView utf8)
{
    if (!utf8.isEmpty()) {
        const auto first = static_cast<unsigned char>(utf8.front());
        if (first > 0x20 && first < 0x7F && first != '<')
            return false;
    }
    return IsPlaceholderLike(QString::fromUtf8(utf8));
}

// Prepares a statement on the raw handle; null when it does not prepare.
sqlite3_stmt *Prepared(sqlite3 *handle, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) {
        g_lastErrorCode = sqlite3_extended_errcode(handle);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

} // namespace

bool ReadRoster(RosterList &roster, bool *damaged)
{
    const Work work;
    roster = RosterList();
    if (damaged)
        *damaged = false;
    sqlite3 *handle = IsOpen() ? Handle() : nullptr;
    if (!handle)
        return false;
    sqlite3_stmt *statement = Prepared(handle, kRosterInOrder);
    if (!statement) {
        // An older file: its index is made once, if the file can take it
        // now. A busy, write-protected or full file is left as it is.
        const NoWait noWait;
        RunTransaction([] { return Execute(QString::fromLatin1(kRosterIndex)) ? Step::Commit : Step::Failed; });
        statement = Prepared(handle, kRosterInOrder);
    }
    if (!statement)
        statement = Prepared(handle, kRosterAsStored);
    if (!statement)
        return false;
    bool anyDamaged = false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(statement, 0);
        if (type == SQLITE_NULL)
            continue;
        // Text as UTF-8 (converted by SQLite from a file kept in UTF-16);
        // a blob as its bytes.
        const void *data = type == SQLITE_BLOB ? sqlite3_column_blob(statement, 0)
                                                : static_cast<const void *>(sqlite3_column_text(statement, 0));
        const int size = sqlite3_column_bytes(statement, 0);
        const QByteArrayView bytes(static_cast<const char *>(data), data ? size : 0);
        const bool sound = type != SQLITE_BLOB
            && ValidUtf8(reinterpret_cast<const unsigned char *>(bytes.data()), int(bytes.size()));
        if (sound) {
            if (!PlaceholderLike(bytes))
                roster.Append(bytes);
            continue;
        }
        anyDamaged = true;
        const QByteArray repaired = RepairedText(bytes.toByteArray()).toUtf8();
        if (!PlaceholderLike(repaired))
            roster.Append(repaired);
    }
    const bool ran = step == SQLITE_DONE;
    if (!ran) {
        g_lastErrorCode = sqlite3_extended_errcode(handle);
        if ((g_lastErrorCode & 0xff) == SQLITE_BUSY || (g_lastErrorCode & 0xff) == SQLITE_LOCKED)
            g_sawBusy = true;
    }
    sqlite3_finalize(statement);
    if (!ran) {
        roster = RosterList();
        return false;
    }
    // In order already when read through the index, unless repaired names
    // or values that are not text moved; put in order here otherwise.
    roster.Sort();
    if (damaged)
        *damaged = anyDamaged;
    return true;
}

QStringList RepairDamagedText(bool *failed)
{
    const Work work;
    QStringList repaired;
    if (failed)
        *failed = false;
    if (!OpenDataFile(false)) {
        if (failed)
            *failed = LastOpenFailure() != OpenFailure::Unusable;
        return repaired;
    }
    const TransactionResult result = RunTransaction([&] {
        repaired.clear();
        struct Column { const char *table; const char *column; };
        // The roster first: the players in use and the high scores take the
        // same repaired form of the same bytes.
        const Column columns[] = {{"Player", "PlayerName"}, {"PlayersInUse", "PlayerName"}, {"HighScores", "Player"}};
        QHash<QString, QString> renamed; // repaired text -> the roster's name for it
        for (const Column &c : columns) {
            QSqlQuery q(Connection());
            q.setForwardOnly(true);
            if (!Run(q, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE tarno_sound_text(%3) = 0")
                            .arg(NameColumns(c.column), QLatin1String(c.table), QLatin1String(c.column))))
                return Step::Failed;
            QVector<QPair<qint64, QString>> rows;
            while (q.next()) {
                const StoredName name = StoredNameAt(q, 1);
                if (!name.tooLong) // past the limit: never written back
                    rows.append({q.value(0).toLongLong(), name.text});
            }
            q.finish();
            const bool roster = qstrcmp(c.table, "Player") == 0;
            for (const auto &[rowid, text] : rows) {
                QString stored = renamed.value(text, text);
                if (roster) {
                    // A repaired name that another row already holds gets a number.
                    for (int n = 2;; ++n) {
                        QSqlQuery taken(Connection());
                        if (!Run(taken, QStringLiteral("SELECT count(*) FROM Player WHERE PlayerName = ? AND rowid <> ?"),
                                 {stored, rowid}) || !taken.next())
                            return Step::Failed;
                        if (taken.value(0).toInt() == 0)
                            break;
                        stored = text + QStringLiteral(" %1").arg(n);
                    }
                    renamed.insert(text, stored);
                }
                if (!Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                 .arg(QLatin1String(c.table), QLatin1String(c.column)),
                             {stored, rowid}))
                    return Step::Failed;
                if (!repaired.contains(stored))
                    repaired.append(stored);
            }
        }
        return repaired.isEmpty() ? Step::Abandon : Step::Commit;
    });
    CloseDataFile();
    if (result == TransactionResult::Failed) {
        if (failed)
            *failed = true;
        repaired.clear();
    }
    return repaired;
}

RosterChange AddRosterName(const QString &name)
{
    bool refused = false;
    const TransactionResult result = RunTransaction([&] {
        QSqlQuery q(Connection());
        if (Run(q, QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES (?, ?)"), {name, NoLowScore}))
            return Step::Commit;
        // SQLITE_CONSTRAINT: the name is there already.
        refused = (q.lastError().nativeErrorCode().toInt() & 0xff) == 19;
        return refused ? Step::Abandon : Step::Failed;
    });
    if (result == TransactionResult::Committed)
        return RosterChange::Done;
    return refused ? RosterChange::Refused : RosterChange::Failed;
}

RosterChange RemoveRosterName(const QString &name)
{
    const TransactionResult result = RunTransaction([&] {
        // A name stored damaged is removed by its row.
        bool ran = false;
        const QVector<qint64> rows = PlayerRowsNamed(name, &ran);
        if (!ran)
            return Step::Failed;
        for (qint64 rowid : rows) {
            if (!Execute(QStringLiteral("DELETE FROM Player WHERE rowid = ?"), {rowid}))
                return Step::Failed;
        }
        return Step::Commit;
    });
    return result == TransactionResult::Committed ? RosterChange::Done : RosterChange::Failed;
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(const QString &table, const QStringList &columns, const QString &whereColumn,
                     const QVariant &whereValue, const QString &orderBy)
    : m_table(table), m_columns(columns)
{
    const Work work;
    const QHash<QString, QString> types = g_declaredTypes.value(table.toLower());
    for (const QString &c : m_columns) {
        const QString type = types.value(c.toLower());
        if (type.contains(QLatin1String("BOOL")))
            m_kinds.append(Kind::Bool);
        else if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
            m_kinds.append(Kind::DateTime);
        else
            m_kinds.append(Kind::Plain);
    }
    if (!IsOpen() || m_columns.isEmpty())
        return;

    QStringList quoted;
    for (const QString &c : m_columns)
        quoted.append(Quoted(c));
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(quoted.join(QStringLiteral(", ")), Quoted(m_table));
    QVariantList params;
    if (!whereColumn.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 = ?").arg(Quoted(whereColumn));
        params.append(whereValue);
    }
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;

    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    if (!Run(q, sql, params))
        return;
    while (q.next()) {
        Row row;
        row.rowid = q.value(0).toLongLong();
        for (int i = 0; i < m_columns.size(); ++i)
            row.values.append(q.value(i + 1));
        m_rows.append(row);
    }
    m_valid = true;
}

int Recordset::ColumnIndex(const QString &column) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::ReadRow(qint64 rowid, Row &row) const
{
    QStringList quoted;
    for (const QString &c : m_columns)
        quoted.append(Quoted(c));
    QSqlQuery q(Connection());
    if (!Run(q, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted.join(QStringLiteral(", ")), Quoted(m_table)),
             {rowid}) ||
        !q.next())
        return false;
    row.rowid = rowid;
    row.values.clear();
    for (int i = 0; i < m_columns.size(); ++i)
        row.values.append(q.value(i));
    return true;
}

void Recordset::MoveFirst() { m_pos = 0; }

void Recordset::MoveNext()
{
    if (m_pos < m_rows.size())
        ++m_pos;
}

bool Recordset::Eof() const { return m_pos >= m_rows.size(); }

QVariant Recordset::Field(const QString &column) const
{
    const int i = ColumnIndex(column);
    if (i < 0 || Eof())
        return {};
    const QVariant v = m_rows[m_pos].values[i];
    if (v.isNull())
        return v;
    switch (m_kinds[i]) {
    case Kind::Bool: {
        // A number or the words true and false read as a boolean; anything
        // else does not, and the caller sees an invalid value. Text or a
        // blob longer than any of those is not read through.
        if ((v.typeId() == QMetaType::QString && v.toString().size() > 32)
            || (v.typeId() == QMetaType::QByteArray && v.toByteArray().size() > 32))
            return QVariant();
        bool numeric = false;
        const double n = v.toDouble(&numeric);
        if (numeric)
            return n != 0.0;
        const QString word = v.toString().trimmed().toLower();
        if (word == QLatin1String("true"))
            return true;
        if (word == QLatin1String("false"))
            return false;
        return QVariant();
    }
    case Kind::DateTime: {
        const QDateTime dt = DateFromStored(v);
        return dt.isValid() ? QVariant(dt) : v;
    }
    case Kind::Plain:
        break;
    }
    return v;
}

void Recordset::SetField(const QString &column, const QVariant &value)
{
    const int i = ColumnIndex(column);
    if (m_mode == Mode::None || i < 0)
        return;
    m_pending[i] = value;
    m_pendingSet[i] = true;
}

void Recordset::Edit()
{
    if (!m_valid || Eof()) {
        m_mode = Mode::None;
        return;
    }
    m_mode = Mode::Edit;
    m_pending = QVector<QVariant>(m_columns.size());
    m_pendingSet = QVector<bool>(m_columns.size(), false);
}

void Recordset::AddNew()
{
    if (!m_valid) {
        m_mode = Mode::None;
        return;
    }
    m_mode = Mode::AddNew;
    m_pending = QVector<QVariant>(m_columns.size());
    m_pendingSet = QVector<bool>(m_columns.size(), false);
}

bool Recordset::Update()
{
    const Mode mode = m_mode;
    m_mode = Mode::None;
    if (mode == Mode::None || !IsOpen())
        return false;

    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_pendingSet[i]) {
            names.append(Quoted(m_columns[i]));
            values.append(m_pending[i]);
        }
    }

    QSqlQuery q(Connection());
    if (mode == Mode::Edit) {
        if (Eof())
            return false;
        if (names.isEmpty())
            return true;
        QStringList sets;
        for (const QString &n : names)
            sets.append(n + QStringLiteral(" = ?"));
        values.append(m_rows[m_pos].rowid);
        if (!Run(q, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(m_table), sets.join(QStringLiteral(", "))),
                 values))
            return false;
        // Read back what the file now holds (its type affinity may have
        // changed a value).
        ReadRow(m_rows[m_pos].rowid, m_rows[m_pos]);
        return true;
    }

    QString sql;
    if (names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(m_table));
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks.append(QStringLiteral("?"));
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Quoted(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    if (!Run(q, sql, values))
        return false;
    const bool wasEof = Eof();
    Row row;
    if (ReadRow(q.lastInsertId().toLongLong(), row)) {
        m_rows.append(row);
        if (wasEof)
            m_pos = int(m_rows.size());
    }
    return true;
}

// --------------------------------------------------------------- Execute

bool Execute(const QString &statement, const QVariantList &parameters)
{
    const Work work;
    if (!IsOpen())
        return false;
    QSqlQuery q(Connection());
    return Run(q, statement, parameters);
}

// ----------------------------------------------------------- Transaction

Transaction::Transaction()
{
    m_active = IsOpen() && RunSimple(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction()
{
    if (m_active && IsOpen())
        RunSimple(QStringLiteral("ROLLBACK"));
}

bool Transaction::Commit()
{
    if (!m_active || !IsOpen())
        return false;
    // A failed COMMIT leaves the transaction open; the destructor rolls it back.
    if (!RunSimple(QStringLiteral("COMMIT")))
        return false;
    m_active = false;
    return true;
}

// ------------------------------------------------------ RunTransaction

TransactionResult RunTransaction(const std::function<Step()> &body)
{
    const Work work;
    if (!IsOpen())
        return TransactionResult::Failed;
    TransactionResult result = TransactionResult::Failed;
    for (;;) {
        g_sawBusy = false;
        Step step = Step::Failed;
        bool committed = false;
        {
            Transaction transaction;
            if (transaction.IsActive()) {
                step = body();
                committed = step == Step::Commit && transaction.Commit();
            }
        }
        if (committed) {
            result = TransactionResult::Committed;
            break;
        }
        if (step == Step::Abandon) {
            result = TransactionResult::Abandoned;
            break;
        }
        // Only a file held by someone else is worth another try, and only
        // while the one wait of this piece of work lasts.
        if (!g_sawBusy || !WaitGoesOn())
            break;
        QThread::msleep(20);
    }
    return result;
}

// ------------------------------------------------------- checked values

std::optional<qint64> WholeNumber(const QVariant &value, qint64 low, qint64 high)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt: {
        const qint64 n = value.toLongLong();
        if (n < low || n > high)
            return std::nullopt;
        return n;
    }
    case QMetaType::ULongLong: {
        const quint64 n = value.toULongLong();
        if (high < 0 || n > quint64(high) || qint64(n) < low)
            return std::nullopt;
        return qint64(n);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Compared as a double before any conversion: 1e308 must not wrap.
        const double d = value.toDouble();
        if (!std::isfinite(d) || d != std::floor(d) || d < double(low) || d > double(high))
            return std::nullopt;
        return qint64(d);
    }
    default:
        // Text in a number column is text SQLite could not read as a number.
        return std::nullopt;
    }
}

std::optional<double> RealNumber(const QVariant &value, double low, double high)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d < low || d > high)
            return std::nullopt;
        return d;
    }
    default:
        return std::nullopt;
    }
}

bool IsPlaceholderLike(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('<'));
}

// ------------------------------------------------- start-up and shut-down

namespace {

const char *const kOptionColumns[4] = {"RememberPlayers", "UseKeyboard", "ShowScoringPreview", "AnimateRolling"};

// The options in the order of kOptionColumns.
bool &Flag(Options &o, int i)
{
    bool *flags[4] = {&o.RememberPlayers, &o.UseKeyboard, &o.ShowScoringPreview, &o.AnimateRolling};
    return *flags[i];
}

bool Flag(const Options &o, int i) { return Flag(const_cast<Options &>(o), i); }

// Reads both tables into stored (options and players only where sound).
bool ReadSetupRows(StoredSetup &stored)
{
    Recordset setup(QStringLiteral("Setup"), {QLatin1String(kOptionColumns[0]), QLatin1String(kOptionColumns[1]),
                                              QLatin1String(kOptionColumns[2]), QLatin1String(kOptionColumns[3])});
    QSqlQuery inUse(Connection());
    inUse.setForwardOnly(true);
    if (!setup.IsValid()
        || !Run(inUse, QStringLiteral("SELECT %1 FROM PlayersInUse ORDER BY PlayerNumber").arg(NameColumns("PlayerName"))))
        return false;
    QVector<StoredName> inUseNames;
    while (inUse.next() && inUseNames.size() <= 8)
        inUseNames.append(StoredNameAt(inUse, 0));
    if (setup.RecordCount() > 0) {
        // A flag that does not read as a boolean leaves all four at their defaults.
        Options o;
        bool ok = true;
        for (int i = 0; i < 4; ++i) {
            const QVariant v = setup.Field(QLatin1String(kOptionColumns[i]));
            ok = ok && v.isValid() && !v.isNull() && v.typeId() == QMetaType::Bool;
            Flag(o, i) = v.toBool();
        }
        if (ok)
            stored.options = o;
        else
            stored.setupDamaged = true;
    }
    // More rows than there are seats is not a list the last run could have written.
    if (!inUseNames.isEmpty() && inUseNames.size() <= 8) {
        for (int seat = 1; seat <= inUseNames.size(); ++seat) {
            // A name past any the game writes is a damaged field: the seat
            // plays under its placeholder, and the row is never written back.
            const StoredName &row = inUseNames.at(seat - 1);
            stored.damagedText = stored.damagedText || row.damaged;
            const QString name = row.tooLong ? QString() : row.text;
            stored.storedNames.append(row.tooLong ? modCommon::PlaceholderName(seat) : name);
            // A computer seat is kept as one; any other such name, however it
            // got there, is a seat without a roster name.
            if (name == modCommon::ComputerName())
                stored.players.append(name);
            else
                stored.players.append(IsPlaceholderLike(name) ? modCommon::PlaceholderName(seat) : name);
        }
    }
    return true;
}

} // namespace

StoredSetup ReadSetup()
{
    const Work work;
    StoredSetup stored;
    // A write-protected file, or one on a full disk, still gives its options
    // and players: the game starts on the players the player chose.
    if (!OpenDataFile(false, Access::Read)) {
        stored.failure = LastOpenFailure();
        return stored;
    }
    // One read transaction: both tables as one moment of the file.
    RunSimple(QStringLiteral("BEGIN"));
    stored.read = ReadSetupRows(stored);
    RunSimple(QStringLiteral("COMMIT"));
    if (!stored.read) {
        stored.failure = g_sawBusy ? OpenFailure::Busy : OpenFailure::Unusable;
        stored.options.reset();
        stored.players.clear();
        stored.storedNames.clear();
        stored.setupDamaged = false;
    }
    CloseDataFile();
    return stored;
}

namespace {

struct SetupWrite
{
    bool options = false;
    bool players = false;
    Options flags;
};

// What the shut-down writes over what the file holds now: nothing when the
// tables cannot be read.
std::optional<SetupWrite> PlanSetupWrite(const Options &options, const QStringList &players,
                                         const StoredSetup &startup, const Options &startOptions,
                                         const QStringList &startPlayers)
{
    // Another copy of the game may have written since this run started:
    // only what this run changed goes over what the file holds now.
    StoredSetup now;
    if (!ReadSetupRows(now))
        return std::nullopt;
    QSqlQuery count(Connection());
    if (!Run(count, QStringLiteral("SELECT count(*) FROM Setup")) || !count.next())
        return std::nullopt;
    const bool setupEmpty = count.value(0).toLongLong() == 0;
    SetupWrite plan;
    bool anyChanged = false;
    plan.flags = now.options.value_or(options);
    for (int i = 0; i < 4; ++i) {
        if (Flag(options, i) != Flag(startOptions, i)) {
            Flag(plan.flags, i) = Flag(options, i);
            anyChanged = true;
        }
    }
    plan.options = setupEmpty || anyChanged;
    // Against the players start-up read, when it read a sound Setup row with
    // them; else against those this run began with (a damaged or unread
    // Setup row says nothing of whether the stored ones were to come back).
    const bool readSound = startup.read && !startup.setupDamaged;
    plan.players = players != (readSound ? startup.storedNames : startPlayers);
    return plan;
}

} // namespace

SaveResult SaveSetup(const Options &options, const QStringList &players, const StoredSetup &startup,
                     const Options &startOptions, const QStringList &startPlayers)
{
    const Work work;
    if (!OpenDataFile(false)) {
        const OpenFailure why = LastOpenFailure();
        if (why == OpenFailure::Unusable)
            return SaveResult::NotOpened;
        if (why == OpenFailure::Busy)
            return SaveResult::Failed;
        // Sound but not writable: a failure only when this run has something
        // to write.
        bool needed = true;
        if (OpenDataFile(false, Access::Read)) {
            const std::optional<SetupWrite> plan = PlanSetupWrite(options, players, startup, startOptions, startPlayers);
            needed = !plan || plan->options || plan->players;
            CloseDataFile();
        }
        return needed ? SaveResult::Failed : SaveResult::Saved;
    }
    const TransactionResult result = RunTransaction([&] {
        const std::optional<SetupWrite> plan = PlanSetupWrite(options, players, startup, startOptions, startPlayers);
        if (!plan)
            return Step::Failed;
        if (!plan->options && !plan->players)
            return Step::Abandon;
        const Options &flags = plan->flags;
        if (plan->options) {
            if (!Execute(QStringLiteral("DELETE FROM Setup"))
                || !Execute(QStringLiteral("INSERT INTO Setup (RememberPlayers, UseKeyboard, ShowScoringPreview, "
                                           "AnimateRolling) VALUES (?, ?, ?, ?)"),
                            {flags.RememberPlayers, flags.UseKeyboard, flags.ShowScoringPreview, flags.AnimateRolling}))
                return Step::Failed;
        }
        if (plan->players) {
            if (!Execute(QStringLiteral("DELETE FROM PlayersInUse")))
                return Step::Failed;
            for (int i = 0; i < players.size(); ++i) {
                if (!Execute(QStringLiteral("INSERT INTO PlayersInUse (PlayerNumber, PlayerName) VALUES (?, ?)"),
                             {qint16(i + 1), players.at(i)}))
                    return Step::Failed;
            }
        }
        return Step::Commit;
    });
    CloseDataFile();
    return result == TransactionResult::Failed ? SaveResult::Failed : SaveResult::Saved;
}

// --------------------------------------------------------------- results

RecordedGame RecordGame(const QString &lookupName, qint16 score)
{
    const Work work;
    RecordedGame game;
    if (!OpenDataFile(false)) {
        // Only a missing or damaged file passes in silence: one that is
        // there but cannot be written (busy, write-protected, a full disk)
        // loses the game, and the player is told.
        game.outcome = LastOpenFailure() == OpenFailure::Unusable ? RecordedGame::NotOpened : RecordedGame::Failed;
        return game;
    }
    const TransactionResult result = RunTransaction([&] {
        // The row by its stored name; a name stored damaged (and read as its
        // repaired form) is found by its row and repaired with this game.
        bool ran = false;
        const QVector<qint64> rows = PlayerRowsNamed(lookupName, &ran);
        if (!ran)
            return Step::Failed;
        if (rows.isEmpty())
            return Step::Abandon;
        const qint64 rowid = rows.first();
        QSqlQuery q(Connection());
        q.setForwardOnly(true);
        if (!Run(q, QStringLiteral("SELECT rowid, HighScore, LowScore, AverageScore, GamesPlayed FROM Player "
                                   "WHERE rowid = ?"),
                 {rowid})
            || !q.next())
            return Step::Failed;
        // A damaged field is taken as a new row's value and repaired by this game.
        PlayerStats before;
        before.HighScore = qint16(WholeNumber(q.value(1), 0, MaxTotalScore).value_or(0));
        const std::optional<qint64> low = WholeNumber(q.value(2), 0, NoLowScore);
        before.LowScore = qint16(low && (*low <= MaxTotalScore || *low == NoLowScore) ? *low : NoLowScore);
        const std::optional<double> average = RealNumber(q.value(3), 0.0, MaxTotalScore);
        const std::optional<qint64> games = WholeNumber(q.value(4), 0, MaxGamesPlayed);
        // The mean is only sound with its count; without either both start again.
        if (average && games) {
            before.AverageScore = *average;
            before.GamesPlayed = *games;
        }
        q.finish();

        PlayerStats after = before;
        if (after.LowScore > score)
            after.LowScore = score;
        if (after.HighScore < score)
            after.HighScore = score;
        after.AverageScore = (before.AverageScore * double(before.GamesPlayed) + double(score))
                             / (double(before.GamesPlayed) + 1.0);
        after.GamesPlayed = qMin(before.GamesPlayed + 1, MaxGamesPlayed);
        if (!Execute(QStringLiteral("UPDATE Player SET HighScore = ?, LowScore = ?, AverageScore = ?, "
                                    "GamesPlayed = ? WHERE rowid = ?"),
                     {after.HighScore, after.LowScore, after.AverageScore, after.GamesPlayed, rowid}))
            return Step::Failed;
        // Should the repaired form clash with another row, the game still counts.
        Execute(QStringLiteral("UPDATE Player SET PlayerName = ? WHERE rowid = ? AND tarno_sound_text(PlayerName) = 0"),
                {lookupName, rowid});
        game.before = before;
        game.after = after;
        return Step::Commit;
    });
    CloseDataFile();
    game.outcome = result == TransactionResult::Committed ? RecordedGame::Stored
                   : result == TransactionResult::Abandoned ? RecordedGame::NoRow
                                                            : RecordedGame::Failed;
    return game;
}

// ----------------------------------------------------------- high scores

namespace {

struct StoredEntry
{
    qint64 rowid = 0;
    HighScoreEntry entry;
};

bool ReadEntries(QVector<StoredEntry> &entries)
{
    entries.clear();
    if (!IsOpen())
        return false;
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    // A name is read through its bytes, cut at the length past which no name
    // the game writes goes: damaged text is shown repaired, a huge one cut.
    if (!Run(q, QStringLiteral("SELECT rowid, typeof(Player), substr(CAST(Player AS BLOB), 1, %1), Score, Date "
                               "FROM HighScores ORDER BY rowid")
                    .arg(MaxStoredTextBytes)))
        return false;
    while (q.next()) {
        StoredEntry e;
        e.rowid = q.value(0).toLongLong();
        if (q.value(1).toString() != QLatin1String("null"))
            e.entry.player = RepairedText(q.value(2).toByteArray());
        if (const auto score = WholeNumber(q.value(3), 0, MaxTotalScore))
            e.entry.score = int(*score);
        e.entry.date = DateFromStored(q.value(4));
        entries.append(e);
    }
    // Damaged entries first, then lowest first, equal scores newest first.
    std::stable_sort(entries.begin(), entries.end(), [](const StoredEntry &a, const StoredEntry &b) {
        const HighScoreEntry &x = a.entry, &y = b.entry;
        if (x.score.has_value() != y.score.has_value())
            return !x.score.has_value();
        if (!x.score)
            return false;
        if (*x.score != *y.score)
            return *x.score < *y.score;
        if (x.date.isValid() != y.date.isValid())
            return x.date.isValid();
        return x.date > y.date;
    });
    return true;
}

} // namespace

QVector<HighScoreEntry> ReadHighScores(bool *ok)
{
    const Work work;
    QVector<StoredEntry> entries;
    const bool ran = ReadEntries(entries);
    if (ok)
        *ok = ran;
    QVector<HighScoreEntry> out;
    for (const StoredEntry &e : entries)
        out.append(e.entry);
    return out;
}

std::optional<int> LowestHighScore(bool *ok)
{
    const Work work;
    QVector<StoredEntry> entries;
    const bool ran = ReadEntries(entries);
    if (ok)
        *ok = ran;
    if (entries.isEmpty())
        return std::nullopt;
    return entries.first().entry.score.value_or(-1);
}

HighScoreWrite ReplaceLowestHighScore(const QString &name, int score, const QDateTime &when)
{
    const TransactionResult result = RunTransaction([&] {
        // Read again inside the write lock: another copy of the game may have
        // replaced the lowest entry since this one asked for the name.
        QVector<StoredEntry> entries;
        if (!ReadEntries(entries))
            return Step::Failed;
        if (entries.isEmpty() || score <= entries.first().entry.score.value_or(-1))
            return Step::Abandon;
        return Execute(QStringLiteral("UPDATE HighScores SET Player = ?, Score = ?, Date = ? WHERE rowid = ?"),
                       {name, qint16(score), when, entries.first().rowid})
                   ? Step::Commit
                   : Step::Failed;
    });
    switch (result) {
    case TransactionResult::Committed:
        return HighScoreWrite::Written;
    case TransactionResult::Abandoned:
        return HighScoreWrite::NoLongerQualifies;
    case TransactionResult::Failed:
        break;
    }
    return HighScoreWrite::Failed;
}

} // namespace modDatabase
