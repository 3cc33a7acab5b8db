#pragma once
// The players dialog's lists over one shared roster. RosterModel holds the
// names once (the add/remove box lists it as it stands); each seat's list is
// a SeatEntries over it: the seat's own entries on top ("< None >", its
// placeholder, "< Computer >"), then every roster name that no other seat has
// taken. A million names are held once, not nine times over.

#include "data/RosterList.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// What a list of names shows and reads of its rows, and the look-ups its
// combo box and keyboard make, done once for both lists below. Entries, the
// list itself, gives At(row), Find(name) (the first row that equals it, or
// -1) and Begins(row, typed, typedUtf8, caseSensitive): called straight, not
// through a virtual table, as a search may run over a million rows.
template <typename Entries> class NameListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    const Entries &Self() const { return static_cast<const Entries &>(*this); }
};

class RosterModel : public NameListModel<RosterModel>
{
    Q_OBJECT
public:
    RosterModel(RosterList names, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    const RosterList &List() const { return m_names; }
    int Count() const { return m_names.Count(); }
    QString At(int i) const { return m_names.At(i); }
    int Find(const QString &name) const { return m_names.Find(name); }
    // Adds the name where the codes put it; gives its row (-1: no room).
    int Insert(const QString &name);
    void Remove(const QString &name);

private:
    friend class NameListModel<RosterModel>;
    bool Begins(int row, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive) const;

    RosterList m_names;
};

class SeatEntries : public NameListModel<SeatEntries>
{
    Q_OBJECT
public:
    SeatEntries(RosterModel *roster, const QStringList &own, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    // The first entry that equals the name exactly, or -1.
    int Find(const QString &name) const;
    // The seat's own entries: put on top, or taken out.
    void InsertTop(const QString &entry);
    void RemoveOwn(const QString &entry);
    // A roster name another seat has chosen leaves this list, and comes back
    // in its place when that seat lets it go.
    void Take(const QString &name);
    void PutBack(const QString &name);

    QString At(int row) const;

private:
    friend class NameListModel<SeatEntries>;
    bool Begins(int row, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive) const;
    // The roster row shown at `row` (at or past the own entries).
    int RosterRow(int row) const;
    // The row at which roster row k shows (when not taken).
    int RowOf(int k) const;
    void RosterAboutToInsert(int first);
    void RosterInserted(int first);
    void RosterAboutToRemove(int first);
    void RosterRemoved(int first);

    RosterModel *m_roster;
    QStringList m_own;
    // Roster rows taken by other seats, ascending (at most seven).
    std::vector<int> m_taken;
    // A roster change under way is one of this list's rows (not one taken).
    bool m_changing = false;
};

// Whether a name (its UTF-8 bytes) begins with what was typed, as
// QString::startsWith would say: the keyboard's search of a list runs this
// over the roster's bytes without making a string of every name.
namespace RosterSearch {
bool Begins(QByteArrayView utf8, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive);
}
