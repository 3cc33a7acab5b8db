#pragma once
// The data file: one SQLite database beside the program, opened for each piece
// of work and closed at its end. The game never creates it.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace modDatabase {

// Opens the data file (Seams::DataFilePath()). A missing file, a file that is
// not an SQLite database or one that lacks a table or column of the game
// counts as a failure; with showMessage the failure message is shown.
// An opening while an earlier one is still open succeeds and shares it.
bool OpenDataFile(bool showMessage);
// Closes the latest opening; never fails, also when nothing is open.
void CloseDataFile();
// True between a successful OpenDataFile and its CloseDataFile.
bool IsOpen();
// The open connection (only meaningful while IsOpen()).
QSqlDatabase DataFileDatabase();

// An updatable result over one table: the chosen columns, an optional
// condition "column equals value" (always a bound parameter) and an optional
// ordering. Right after opening, the current row is the first row.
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

    QVariant Field(const QString &column) const;
    void SetField(const QString &column, const QVariant &value);

    void Edit();   // start changing the current row in place
    void AddNew(); // start a new row; columns not set take the table's defaults
    bool Update(); // store the row begun by Edit or AddNew

private:
    enum class Mode { None, Edit, AddNew };
    QString m_table;
    QStringList m_columns;
    struct Row { qint64 rowid = 0; QVector<QVariant> values; };
    QVector<Row> m_rows;
    int m_pos = 0;
    Mode m_mode = Mode::None;
    QVector<QVariant> m_pending;
    QVector<bool> m_pendingSet;
    bool m_valid = false;
};

// Runs one statement with bound parameters (for deleting rows).
bool Execute(const QString &statement, const QVariantList &parameters = QVariantList());

// Every write that spans several statements runs inside one of these: it
// begins an immediate transaction, and unless Commit() succeeded the
// destructor rolls back, so the file holds either the old or the new rows.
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
