#pragma once
// The data file: one SQLite database beside the program, opened for each piece
// of work and closed at its end. The game never creates it.
//
// Dates and times are kept as local time without an offset, as text of the
// form "yyyy-MM-ddTHH:mm:ss": a QDateTime handed to SetField or Execute is
// written that way, and a column declared DATETIME reads back as a QDateTime.
// Text of one fixed form sorts chronologically, so ORDER BY works on it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace modDatabase {

// How a failure that the player must know of reaches the player: the windows
// set one at start-up (a critical message box); unset, nothing is shown.
using FailureReporter = std::function<void(const QString &title, const QString &text)>;
void SetFailureReporter(FailureReporter reporter);

// Opens the data file (Seams::DataFilePath()). A missing file, a file that is
// not an SQLite database or one that is damaged, lacks a table or column of
// the game, or cannot be written counts as a failure; with showMessage the
// failure is reported. On failure nothing is left open.
// An opening while an earlier one is still open succeeds and shares it.
bool OpenDataFile(bool showMessage);
// Closes the latest opening; never fails, also when nothing is open. The
// file itself is closed when the outermost opening closes.
void CloseDataFile();
// True between a successful OpenDataFile and its CloseDataFile.
bool IsOpen();
// The open connection (only meaningful while IsOpen()). Do not keep a copy
// beyond the closing CloseDataFile.
QSqlDatabase DataFileDatabase();

// The shared roster row that stands for every player under a placeholder name.
QString SharedPlayerName(); // "< Player >"

// The roster as the players dialog lists it: the PlayerName of every row of
// Player except the shared row, ordered by name without regard to letter
// case. Needs an open data file; *ok (when given) tells whether the query ran.
QStringList RosterNames(bool *ok = nullptr);

// An updatable result over one table: the chosen columns, an optional
// condition "column equals value" (always a bound parameter) and an optional
// ordering (an ORDER BY clause written by the code, e.g. "Score, Date DESC").
// The rows are read when it is made; right after that the current row is the
// first row.
class Recordset
{
public:
    Recordset(const QString &table, const QStringList &columns,
              const QString &whereColumn = QString(), const QVariant &whereValue = QVariant(),
              const QString &orderBy = QString());

    bool IsValid() const { return m_valid; } // false when the query failed
    int RecordCount() const { return int(m_rows.size()); }
    void MoveFirst();
    void MoveNext();
    bool Eof() const; // past the last row

    // A column of the current row; an invalid QVariant past the end or for a
    // column that is not in the result.
    QVariant Field(const QString &column) const;
    // Sets a column of the row begun by Edit or AddNew (ignored otherwise).
    void SetField(const QString &column, const QVariant &value);

    void Edit();   // start changing the current row in place
    void AddNew(); // start a new row; columns not set take the table's defaults
    // Stores the row begun by Edit (only the columns set) or AddNew. The
    // current row stays where it was; a new row joins the end of the result.
    bool Update();

private:
    enum class Mode { None, Edit, AddNew };
    enum class Kind { Plain, Bool, DateTime };
    struct Row { qint64 rowid = 0; QVector<QVariant> values; };
    int ColumnIndex(const QString &column) const;
    bool ReadRow(qint64 rowid, Row &row) const;

    QString m_table;
    QStringList m_columns;
    QVector<Kind> m_kinds;
    QVector<Row> m_rows;
    int m_pos = 0;
    Mode m_mode = Mode::None;
    QVector<QVariant> m_pending;
    QVector<bool> m_pendingSet;
    bool m_valid = false;
};

// Runs one statement with positional ("?") bound parameters, e.g. a delete.
bool Execute(const QString &statement, const QVariantList &parameters = QVariantList());

// Every write that spans several statements runs inside one of these: it
// begins an immediate transaction (waiting for the busy timeout when another
// program is writing), and unless Commit() succeeded the destructor rolls
// back, so the file holds either the old or the new rows. Not nestable.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool IsActive() const { return m_active; }
    bool Commit();

private:
    bool m_active = false;
};

} // namespace modDatabase
