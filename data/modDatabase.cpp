#include "data/modDatabase.h"

#include "game/Seams.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace modDatabase {

namespace {

const QString kConnection = QStringLiteral("TarnoDataFile");
const QString kDateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// Long enough to wait out another program's short write, short enough that
// the game never seems to hang.
constexpr int kBusyTimeoutMs = 2000;

// Number of OpenDataFile calls not yet matched by CloseDataFile.
int g_openCount = 0;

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

bool Run(QSqlQuery &query, const QString &statement, const QVariantList &parameters = {})
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &p : parameters)
        query.addBindValue(ToStored(p));
    return query.exec();
}

bool RunSimple(const QString &statement)
{
    QSqlQuery q(Connection());
    return q.exec(statement);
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
    Reporter()(QStringLiteral("Tarno - Data File Error"),
               Seams::JoinLines({QStringLiteral("There was an error opening the"),
                                 QStringLiteral("data file. Please make sure the file"),
                                 QStringLiteral("'Tarno.dat' ") + QStringLiteral("exists in this directory.")}));
}

void DropConnection()
{
    g_declaredTypes.clear();
    if (!QSqlDatabase::contains(kConnection))
        return;
    {
        QSqlDatabase db = Connection();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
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

bool PassesQuickCheck()
{
    QSqlQuery q(Connection());
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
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
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    bool ok = q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    if (ok) {
        const qint64 version = q.value(0).toLongLong();
        q.finish();
        ok = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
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
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return false;
    return PassesQuickCheck() && HasGameSchema() && CanWrite();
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
    if (TryOpen()) {
        g_openCount = 1;
        return true;
    }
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
        const QString text = v.toString();
        QDateTime dt = QDateTime::fromString(text, kDateFormat);
        if (!dt.isValid())
            dt = QDateTime::fromString(text, Qt::ISODate);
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

} // namespace modDatabase
