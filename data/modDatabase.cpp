// Placeholder until the data file layer lands: every opening fails.
#include "data/modDatabase.h"

namespace modDatabase {
bool OpenDataFile(bool) { return false; }
void CloseDataFile() {}
bool IsOpen() { return false; }
QSqlDatabase DataFileDatabase() { return QSqlDatabase(); }
Recordset::Recordset(const QString &table, const QStringList &columns, const QString &, const QVariant &, const QString &)
    : m_table(table), m_columns(columns) {}
void Recordset::MoveFirst() { m_pos = 0; }
void Recordset::MoveNext() { ++m_pos; }
bool Recordset::Eof() const { return m_pos >= m_rows.size(); }
QVariant Recordset::Field(const QString &) const { return {}; }
void Recordset::SetField(const QString &, const QVariant &) {}
void Recordset::Edit() {}
void Recordset::AddNew() {}
bool Recordset::Update() { return false; }
bool Execute(const QString &, const QVariantList &) { return false; }
Transaction::Transaction() {}
Transaction::~Transaction() {}
bool Transaction::Commit() { return false; }
} // namespace modDatabase
