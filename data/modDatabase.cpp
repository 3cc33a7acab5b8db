#include "data/modDatabase.h"

#include <QCoreApplication>

#include "game/Seams.h"
#include "game/modCommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <QtEndian>
#include <sys/stat.h>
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
// Set when a sound file of the game's could not be written.
bool g_sawReadOnly = false;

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

// SQLITE_BUSY and SQLITE_LOCKED, also in their extended forms.
bool IsBusy(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

bool Checked(QSqlQuery &query, bool ran)
{
    if (!ran && IsBusy(query.lastError()))
        g_sawBusy = true;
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

void SetBusyTimeout(qint64 ms)
{
    QSqlQuery q(Connection());
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(qMax<qint64>(0, ms)));
}

FailureReporter &Reporter()
{
    static FailureReporter reporter;
    return reporter;
}

void ShowFailureMessage(OpenFailure cause, const QString &path)
{
    if (!Reporter())
        return;
    // The file is there and sound: saying it may be missing would mislead.
    if (cause == OpenFailure::ReadOnly) {
        Reporter()(QCoreApplication::translate("modDatabase", "Tarno - Data File Error"),
                   Seams::JoinLines(QCoreApplication::translate("modDatabase", "The data file '%1' cannot be written.\n"
                                                                               "Options, players and scores will not be saved.")
                                        .arg(QDir::toNativeSeparators(path))));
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

bool TryOpen()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return false;
    const QString path = Seams::DataFilePath();
    if (!HasSqliteHeader(path))
        return false;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    // A URI with mode=rw never creates a missing file; encoding the path keeps
    // "#", "?" and "%" in directory names from cutting it short.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
    // One wait for the whole opening: each check waits only for what is left.
    QElapsedTimer waited;
    waited.start();
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyWaitMs));
    if (!db.open())
        return false;
    // The checks after the first read: by then SQLite has rolled back what a
    // crashed writer left in a journal, and the file has its true size.
    const std::optional<FileState> state = StateOf(path);
    const bool unchanged = state && path == g_checkedPath && state == g_checkedState;
    if (!unchanged && (!PassesQuickCheck() || !HasWholePages(path)))
        return false;
    if (!HasGameSchema())
        return false;
    SetBusyTimeout(g_busyWaitMs - waited.elapsed());
    const bool writable = CanWrite();
    SetBusyTimeout(g_busyWaitMs);
    g_sawReadOnly = !writable;
    return writable;
}

} // namespace

void SetFailureReporter(FailureReporter reporter) { Reporter() = std::move(reporter); }

bool OpenDataFile(bool showMessage)
{
    if (g_openCount > 0 && Connection().isOpen()) {
        ++g_openCount;
        return true;
    }
    g_openCount = 0;
    DropConnection();
    g_sawBusy = false;
    g_sawReadOnly = false;
    if (TryOpen()) {
        g_openCount = 1;
        g_openPath = Seams::DataFilePath();
        g_lastOpenFailure = OpenFailure::None;
        return true;
    }
    g_lastOpenFailure = g_sawBusy       ? OpenFailure::Busy
                        : g_sawReadOnly ? OpenFailure::ReadOnly
                                        : OpenFailure::Unusable;
    DropConnection();
    if (showMessage)
        ShowFailureMessage(g_lastOpenFailure, Seams::DataFilePath());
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

int BusyWaitMs() { return g_busyWaitMs; }

void SetBusyWaitMs(int ms) { g_busyWaitMs = ms > 0 ? ms : DefaultBusyWaitMs; }

QSqlDatabase DataFileDatabase() { return Connection(); }

QString SharedPlayerName() { return QStringLiteral("< Player >"); }

QStringList RosterNames(bool *ok)
{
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

QStringList AllPlayerNames(bool *ok)
{
    QStringList names;
    bool ran = false;
    if (IsOpen()) {
        QSqlQuery q(Connection());
        q.setForwardOnly(true);
        ran = Run(q, QStringLiteral("SELECT PlayerName FROM Player"));
        while (ran && q.next())
            names.append(q.value(0).isNull() ? QString() : q.value(0).toString());
    }
    if (ok)
        *ok = ran;
    return ran ? names : QStringList();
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
        return Execute(QStringLiteral("DELETE FROM Player WHERE PlayerName = ?"), {name}) ? Step::Commit : Step::Failed;
    });
    return result == TransactionResult::Committed ? RosterChange::Done : RosterChange::Failed;
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(const QString &table, const QStringList &columns, const QString &whereColumn,
                     const QVariant &whereValue, const QString &orderBy)
    : m_table(table), m_columns(columns)
{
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
        // else does not, and the caller sees an invalid value.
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
    if (!IsOpen())
        return TransactionResult::Failed;
    QElapsedTimer waited;
    waited.start();
    TransactionResult result = TransactionResult::Failed;
    for (;;) {
        g_sawBusy = false;
        SetBusyTimeout(g_busyWaitMs - waited.elapsed());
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
        // Only a file held by someone else is worth another try.
        if (!g_sawBusy || waited.elapsed() >= g_busyWaitMs)
            break;
        QThread::msleep(20);
    }
    SetBusyTimeout(g_busyWaitMs);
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
    Recordset inUse(QStringLiteral("PlayersInUse"), {QStringLiteral("PlayerNumber"), QStringLiteral("PlayerName")},
                    QString(), QVariant(), QStringLiteral("PlayerNumber"));
    if (!setup.IsValid() || !inUse.IsValid())
        return false;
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
    }
    // More rows than there are seats is not a list the last run could have written.
    if (inUse.RecordCount() > 0 && inUse.RecordCount() <= 8) {
        int seat = 1;
        for (inUse.MoveFirst(); !inUse.Eof(); inUse.MoveNext(), ++seat) {
            const QVariant v = inUse.Field(QStringLiteral("PlayerName"));
            const QString name = v.isNull() ? QString() : v.toString();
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
    StoredSetup stored;
    if (!OpenDataFile(false))
        return stored;
    // One read transaction: both tables as one moment of the file.
    RunSimple(QStringLiteral("BEGIN"));
    stored.read = ReadSetupRows(stored);
    RunSimple(QStringLiteral("COMMIT"));
    if (!stored.read) {
        stored.options.reset();
        stored.players.clear();
    }
    CloseDataFile();
    return stored;
}

SaveResult SaveSetup(const Options &options, const QStringList &players, const StoredSetup &startup,
                     const Options &startOptions, const QStringList &startPlayers)
{
    if (!OpenDataFile(false))
        return LastOpenFailure() == OpenFailure::Busy ? SaveResult::Failed : SaveResult::NotOpened;
    const TransactionResult result = RunTransaction([&] {
        Options flags = options;
        bool writeOptions = true;
        bool writePlayers = true;
        if (!startup.read) {
            // What start-up could not read is not replaced by the defaults it
            // used instead: only what the player changed since goes in.
            StoredSetup now;
            if (!ReadSetupRows(now))
                return Step::Failed;
            writeOptions = !(options == startOptions);
            writePlayers = players != startPlayers;
            if (now.options) {
                Options changed = *now.options;
                for (int i = 0; i < 4; ++i) {
                    if (Flag(options, i) != Flag(startOptions, i))
                        Flag(changed, i) = Flag(options, i);
                }
                flags = changed;
            }
        }
        if (!writeOptions && !writePlayers)
            return Step::Abandon;
        if (writeOptions) {
            if (!Execute(QStringLiteral("DELETE FROM Setup"))
                || !Execute(QStringLiteral("INSERT INTO Setup (RememberPlayers, UseKeyboard, ShowScoringPreview, "
                                           "AnimateRolling) VALUES (?, ?, ?, ?)"),
                            {flags.RememberPlayers, flags.UseKeyboard, flags.ShowScoringPreview, flags.AnimateRolling}))
                return Step::Failed;
        }
        if (writePlayers) {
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
    RecordedGame game;
    if (!OpenDataFile(false)) {
        game.outcome = LastOpenFailure() == OpenFailure::Busy ? RecordedGame::Failed : RecordedGame::NotOpened;
        return game;
    }
    const TransactionResult result = RunTransaction([&] {
        QSqlQuery q(Connection());
        q.setForwardOnly(true);
        if (!Run(q, QStringLiteral("SELECT rowid, HighScore, LowScore, AverageScore, GamesPlayed FROM Player "
                                   "WHERE PlayerName = ? LIMIT 1"),
                 {lookupName}))
            return Step::Failed;
        if (!q.next())
            return Step::Abandon;
        const qint64 rowid = q.value(0).toLongLong();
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
    if (!Run(q, QStringLiteral("SELECT rowid, Player, Score, Date FROM HighScores ORDER BY rowid")))
        return false;
    while (q.next()) {
        StoredEntry e;
        e.rowid = q.value(0).toLongLong();
        const QVariant player = q.value(1);
        e.entry.player = player.isNull() ? QString() : player.toString();
        if (const auto score = WholeNumber(q.value(2), 0, MaxTotalScore))
            e.entry.score = int(*score);
        e.entry.date = DateFromStored(q.value(3));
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
