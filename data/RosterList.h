#pragma once
// The roster as the players dialog lists it, kept compact: every name's
// UTF-8 bytes in one block and one small span per name, in ascending order of
// character codes (UTF-16 units, as QString compares them case-sensitively:
// upper and lower case differ, digits come before letters). A million names
// cost a few tens of megabytes here, not one string object each.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class RosterList
{
public:
    int Count() const { return int(m_spans.size()); }
    QString At(int i) const { return QString::fromUtf8(Utf8At(i)); }
    QByteArrayView Utf8At(int i) const
    {
        const Span &s = m_spans[std::size_t(i)];
        return QByteArrayView(m_bytes.constData() + s.offset, s.size);
    }

    // The index of the name (same characters, same case), or -1.
    int Find(const QString &name) const;
    // Where a name goes: before the first name that compares greater.
    int Position(const QString &name) const;
    // Puts the name at Position() and gives that index; -1 when the block
    // would pass 4 GB (HasRoomFor tells beforehand).
    int Insert(const QString &name);
    bool HasRoomFor(qsizetype utf8Bytes) const;
    void RemoveAt(int i);

    // Every name, in order (for small rosters and checks).
    QStringList Names() const;

    // Building: names appended in any order, then put in order once.
    // Append refuses a name once the block would pass 4 GB.
    bool Append(QByteArrayView utf8);
    // Stable, so that of two equal names the first appended stays first;
    // a list that is in order already is only checked.
    void Sort();

    // <0, 0, >0 as the UTF-16 forms of two UTF-8 texts compare unit by unit.
    static int Compare(QByteArrayView a, QByteArrayView b);

private:
    struct Span
    {
        std::uint32_t offset;
        std::uint32_t size;
    };
    int Bound(QByteArrayView name, bool afterEqual) const;

    // Removing a name leaves its bytes in the block: the list lives as
    // long as one opening of the dialog.
    QByteArray m_bytes;
    std::vector<Span> m_spans;
};
