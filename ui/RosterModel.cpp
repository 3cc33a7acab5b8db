/*
 * List models for names: RosterModel holds the sorted roster, and SeatEntries shows some entries
 * of its own followed by the roster without the names taken. Both get data and match from
 * NameListModel, which reaches their At, Find and Begins through Self(). SeatEntries copies no
 * roster names; it keeps roster row numbers in m_taken, ascending and without duplicates, and
 * corrects them on the roster's row signals. Roster changes must therefore go through
 * RosterModel::Insert and Remove, which send those signals.
 */
#include "ui/RosterModel.h"

#include "game/modCommon.h"

#include <algorithm>

namespace RosterSearch {

// Both forms of the typed text must hold the same characters; the caller converts once for the
// whole search. An empty text begins every name.
bool Begins(QByteArrayView utf8, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive)
{
    const qsizetype n = typedUtf8.size();
    bool plain = true;
    for (qsizetype i = 0; plain && i < n; ++i)
        plain = static_cast<unsigned char>(typedUtf8[i]) < 0x80;
    // Plain ASCII on both sides compares byte by byte; anything else (a
    // letter whose case folds outside ASCII) as QString compares it.
    if (plain) {
        // As many bytes as were typed are checked, no more: for "jo" against "José" the é is never
        // reached, and the quick comparison serves.
        bool namePlain = true;
        const qsizetype m = std::min(n, utf8.size());
        for (qsizetype i = 0; namePlain && i < m; ++i)
            namePlain = static_cast<unsigned char>(utf8[i]) < 0x80;
        if (namePlain) {
            // A name shorter than the typed text cannot begin with it, and the loop below would
            // read past its end.
            if (utf8.size() < n)
                return false;
            for (qsizetype i = 0; i < n; ++i) {
                char a = utf8[i];
                char b = typedUtf8[i];
                if (!caseSensitive) {
                    if (a >= 'A' && a <= 'Z')
                        a = char(a - 'A' + 'a');
                    if (b >= 'A' && b <= 'Z')
                        b = char(b - 'A' + 'a');
                }
                if (a != b)
                    return false;
            }
            return true;
        }
    }
    return QString::fromUtf8(utf8).startsWith(typed, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace RosterSearch

namespace {

// The search that a list's keyboard runs, done over rows read cheaply;
// anything else is left to Qt's own.
template <typename Begins>
QModelIndexList Search(const QAbstractItemModel *model, const QModelIndex &start, int hits, Qt::MatchFlags flags,
                       Begins begins)
{
    QModelIndexList found;
    const int count = model->rowCount();
    // An invalid start has row -1 and is taken as 0. With 5 rows, a start at 3 and wrapping, the
    // order is 3, 4, 0, 1, 2.
    const int from = qBound(0, start.row(), count);
    auto scan = [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            // A hits of -1 means no limit. Both scans add to the same list, so the limit holds for
            // them together.
            if (hits != -1 && found.size() >= hits)
                return;
            if (begins(row))
                found.append(model->index(row, start.column()));
        }
    };
    scan(from, count);
    if (flags.testFlag(Qt::MatchWrap))
        scan(0, from);
    return found;
}

// QComboBox::findText and the end of an edit look a text up exactly, from
// the top: the lists find it by halving.
bool IsExactLookup(const QModelIndex &start, int role, const QVariant &value, int hits, Qt::MatchFlags flags)
{
    const Qt::MatchFlags kind = flags & Qt::MatchTypeMask;
    // Find searches the whole list and gives one row, so it can stand in only for a search from
    // row 0 that wants a single hit. Wrapping need not be tested: from row 0 nothing is left to
    // wrap to.
    return (role == Qt::DisplayRole || role == Qt::EditRole) && start.row() == 0 && hits == 1
        && (kind == Qt::MatchExactly || kind == Qt::MatchFixedString) && flags.testFlag(Qt::MatchCaseSensitive)
        && value.typeId() == QMetaType::QString && !flags.testFlag(Qt::MatchRecursive);
}

bool IsPrefixSearch(int role, const QVariant &value, Qt::MatchFlags flags)
{
    // The mask leaves the kind of match alone. Case and wrapping are separate flags, which Search
    // and Begins honour themselves.
    const Qt::MatchFlags kind = flags & Qt::MatchTypeMask;
    return role == Qt::DisplayRole && kind == Qt::MatchStartsWith && value.typeId() == QMetaType::QString
        && !flags.testFlag(Qt::MatchRecursive);
}

} // namespace

// ---------------------------------------------------------------- NameListModel

template <typename Entries> QVariant NameListModel<Entries>::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Self().At(index.row());
    case Qt::AccessibleTextRole:
        // Read to a screen reader as it is shown.
        return modCommon::ShownEntry(Self().At(index.row()));
    default:
        return QVariant();
    }
}

template <typename Entries>
QModelIndexList NameListModel<Entries>::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                              Qt::MatchFlags flags) const
{
    if (IsExactLookup(start, role, value, hits, flags)) {
        const int row = Self().Find(value.toString());
        return row < 0 ? QModelIndexList() : QModelIndexList{index(row, start.column())};
    }
    if (!IsPrefixSearch(role, value, flags))
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString typed = value.toString();
    // Converted once here rather than for each row.
    const QByteArray typedUtf8 = typed.toUtf8();
    const bool cs = flags.testFlag(Qt::MatchCaseSensitive);
    return Search(this, start, hits, flags, [&](int row) { return Self().Begins(row, typed, typedUtf8, cs); });
}

// The template's bodies are in this file alone, so another model built on NameListModel needs its
// own line here or it will not link.
template class NameListModel<RosterModel>;
template class NameListModel<SeatEntries>;

// ---------------------------------------------------------------- RosterModel

RosterModel::RosterModel(RosterList names, QObject *parent)
    : NameListModel(parent)
    , m_names(std::move(names))
{
}

// A flat list: a row has no children, so a valid parent gives 0.
int RosterModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_names.Count(); }

bool RosterModel::Begins(int row, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive) const
{
    return RosterSearch::Begins(m_names.Utf8At(row), typed, typedUtf8, caseSensitive);
}

// Returns the new row, or -1 with nothing changed when there is no room.
int RosterModel::Insert(const QString &name)
{
    // Room is counted in UTF-8 bytes, not characters: "José" takes 5.
    if (!m_names.HasRoomFor(name.toUtf8().size()))
        return -1;
    const int at = m_names.Position(name);
    // Qt wants the row announced before the data changes. SeatEntries relies on this too: it works
    // out its own row while the old roster still stands, and corrects m_taken once the name is in.
    beginInsertRows(QModelIndex(), at, at);
    m_names.Insert(name);
    endInsertRows();
    return at;
}

void RosterModel::Remove(const QString &name)
{
    // The row must be found before the removal is announced; an unknown name sends no signal at
    // all.
    const int at = m_names.Find(name);
    if (at < 0)
        return;
    beginRemoveRows(QModelIndex(), at, at);
    m_names.RemoveAt(at);
    endRemoveRows();
}

// ---------------------------------------------------------------- SeatEntries

SeatEntries::SeatEntries(RosterModel *roster, const QStringList &own, QObject *parent)
    : NameListModel(parent)
    , m_roster(roster)
    , m_own(own)
{
    // The handlers use the first row alone, because the roster changes by one row at a time. A
    // change of several rows in one signal would leave m_taken wrong.
    connect(roster, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int) { RosterAboutToInsert(first); });
    connect(roster, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int) { RosterInserted(first); });
    connect(roster, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int) { RosterAboutToRemove(first); });
    connect(roster, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int) { RosterRemoved(first); });
}

int SeatEntries::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_own.size()) + m_roster->Count() - int(m_taken.size());
}

// The reverse of RowOf: each taken row at or before k pushes it one further, which needs m_taken
// ascending. With one own entry and rows 1 and 3 taken, row 2 starts as k = 1, passes 1 to become
// 2, stops at 3, and gives roster row 2.
int SeatEntries::RosterRow(int row) const
{
    int k = row - int(m_own.size());
    for (const int taken : m_taken) {
        if (taken <= k)
            ++k;
        else
            break;
    }
    return k;
}

// Subtracts the taken rows strictly before k. With one own entry and rows 1 and 3 taken, roster
// row 4 is shown at 1 + 4 - 2 = 3. For a taken k this is the row where it would reappear, which
// PutBack uses.
int SeatEntries::RowOf(int k) const
{
    const auto before = std::lower_bound(m_taken.begin(), m_taken.end(), k) - m_taken.begin();
    return int(m_own.size()) + k - int(before);
}

QString SeatEntries::At(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    return row < m_own.size() ? m_own.at(row) : m_roster->At(RosterRow(row));
}

bool SeatEntries::Begins(int row, const QString &typed, const QByteArray &typedUtf8, bool caseSensitive) const
{
    if (row < m_own.size())
        return m_own.at(row).startsWith(typed, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return RosterSearch::Begins(m_roster->List().Utf8At(RosterRow(row)), typed, typedUtf8, caseSensitive);
}

// Own entries win over a roster name of the same text. A taken name counts as absent.
int SeatEntries::Find(const QString &name) const
{
    const int own = int(m_own.indexOf(name));
    if (own >= 0)
        return own;
    const int k = m_roster->Find(name);
    if (k < 0 || std::binary_search(m_taken.begin(), m_taken.end(), k))
        return -1;
    return RowOf(k);
}

// Roster names shift down by one without further work, as their rows are counted from the size of
// m_own.
void SeatEntries::InsertTop(const QString &entry)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_own.prepend(entry);
    endInsertRows();
}

void SeatEntries::RemoveOwn(const QString &entry)
{
    const int at = int(m_own.indexOf(entry));
    if (at < 0)
        return;
    beginRemoveRows(QModelIndex(), at, at);
    m_own.removeAt(at);
    endRemoveRows();
}

// Hides a roster name from this list; the roster itself is unchanged. An unknown name or one
// already taken does nothing.
void SeatEntries::Take(const QString &name)
{
    const int k = m_roster->Find(name);
    if (k < 0 || std::binary_search(m_taken.begin(), m_taken.end(), k))
        return;
    const int row = RowOf(k);
    beginRemoveRows(QModelIndex(), row, row);
    // Inserted at its sorted place, which the binary searches and RosterRow depend on.
    m_taken.insert(std::lower_bound(m_taken.begin(), m_taken.end(), k), k);
    endRemoveRows();
}

void SeatEntries::PutBack(const QString &name)
{
    const int k = m_roster->Find(name);
    const auto at = std::lower_bound(m_taken.begin(), m_taken.end(), k);
    // Nothing happens unless the name is in the roster and taken. k is tested first, since Find
    // gives a negative row for an unknown name.
    if (k < 0 || at == m_taken.end() || *at != k)
        return;
    const int row = RowOf(k);
    beginInsertRows(QModelIndex(), row, row);
    m_taken.erase(at);
    endInsertRows();
}

void SeatEntries::RosterAboutToInsert(int first)
{
    // A new roster name is taken by no seat yet.
    const int row = RowOf(first);
    // The row comes from the old m_taken: with row 2 taken and a name going in at 2, the new name
    // is shown just where the taken one would have been.
    beginInsertRows(QModelIndex(), row, row);
}

void SeatEntries::RosterInserted(int first)
{
    // Taken names at or after the new one have moved down: with row 2 taken, an insertion at 2
    // makes it 3. This comes before endInsertRows, on which views read the rows again.
    for (int &taken : m_taken) {
        if (taken >= first)
            ++taken;
    }
    endInsertRows();
}

void SeatEntries::RosterAboutToRemove(int first)
{
    // Removing a taken name changes no visible row, so nothing is announced. The answer is kept
    // for RosterRemoved, where m_taken no longer tells it.
    m_changing = !std::binary_search(m_taken.begin(), m_taken.end(), first);
    if (m_changing) {
        const int row = RowOf(first);
        beginRemoveRows(QModelIndex(), row, row);
    }
}

void SeatEntries::RosterRemoved(int first)
{
    // The removed row is dropped first, then the later ones move up: with 1, 3 and 5 taken,
    // removing 3 leaves 1 and 4.
    m_taken.erase(std::remove(m_taken.begin(), m_taken.end(), first), m_taken.end());
    for (int &taken : m_taken) {
        if (taken > first)
            --taken;
    }
    // endRemoveRows must pair with a beginRemoveRows, so it runs just where RosterAboutToRemove
    // announced a row.
    if (m_changing)
        endRemoveRows();
    m_changing = false;
}
