#include "data/RosterList.h"

#include <algorithm>
#include <limits>

namespace {

// The character whose UTF-8 form begins at p (at most `left` bytes), read
// leniently: the names here are valid text.
char32_t Decode(const unsigned char *p, qsizetype left)
{
    const unsigned c = p[0];
    int len = 1;
    char32_t cp = c;
    if (c >= 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else if (c >= 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xC0) {
        len = 2;
        cp = c & 0x1F;
    }
    if (len == 1 || len > left)
        return c;
    for (int k = 1; k < len; ++k)
        cp = (cp << 6) | (p[k] & 0x3F);
    return cp;
}

// Code points ordered as their first UTF-16 unit orders them: a character
// past U+FFFF begins with a surrogate (U+D800..U+DBFF), which comes before
// U+E000..U+FFFF though its code point is greater.
char32_t Utf16Rank(char32_t cp)
{
    return cp >= 0xE000 && cp <= 0xFFFF ? cp + 0x200000 : cp;
}

} // namespace

int RosterList::Compare(QByteArrayView a, QByteArrayView b)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a.constData());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = std::mismatch(pa, pa + n, pb).first - pa;
    if (i == n)
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    // Bytes below 0x80 stand for themselves in both forms.
    if (pa[i] < 0x80 && pb[i] < 0x80)
        return pa[i] < pb[i] ? -1 : 1;
    // Both texts agree up to here, so the character that differs begins at
    // the same place in both.
    while (i > 0 && (pa[i] & 0xC0) == 0x80)
        --i;
    const char32_t ca = Utf16Rank(Decode(pa + i, a.size() - i));
    const char32_t cb = Utf16Rank(Decode(pb + i, b.size() - i));
    if (ca != cb)
        return ca < cb ? -1 : 1;
    return pa[i] < pb[i] ? -1 : 1; // not reached for valid text
}

int RosterList::Bound(QByteArrayView name, bool afterEqual) const
{
    std::size_t lo = 0, hi = m_spans.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const int c = Compare(Utf8At(int(mid)), name);
        if (c < 0 || (afterEqual && c == 0))
            lo = mid + 1;
        else
            hi = mid;
    }
    return int(lo);
}

int RosterList::Find(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    const int at = Bound(utf8, false);
    return at < Count() && Utf8At(at) == QByteArrayView(utf8) ? at : -1;
}

int RosterList::Position(const QString &name) const { return Bound(name.toUtf8(), true); }

bool RosterList::HasRoomFor(qsizetype utf8Bytes) const
{
    return quint64(m_bytes.size()) + quint64(utf8Bytes) <= std::numeric_limits<std::uint32_t>::max();
}

int RosterList::Insert(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    if (!HasRoomFor(utf8.size()))
        return -1;
    const int at = Bound(utf8, true);
    const qsizetype offset = m_bytes.size();
    m_bytes.append(utf8);
    m_spans.insert(m_spans.begin() + at, Span{std::uint32_t(offset), std::uint32_t(utf8.size())});
    return at;
}

void RosterList::RemoveAt(int i) { m_spans.erase(m_spans.begin() + i); }

QStringList RosterList::Names() const
{
    QStringList names;
    names.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        names.append(At(i));
    return names;
}

bool RosterList::Append(QByteArrayView utf8)
{
    if (!HasRoomFor(utf8.size()))
        return false;
    const qsizetype offset = m_bytes.size();
    m_bytes.append(utf8);
    m_spans.push_back(Span{std::uint32_t(offset), std::uint32_t(utf8.size())});
    return true;
}

void RosterList::Sort()
{
    auto before = [this](const Span &x, const Span &y) {
        return Compare(QByteArrayView(m_bytes.constData() + x.offset, x.size),
                       QByteArrayView(m_bytes.constData() + y.offset, y.size))
            < 0;
    };
    if (!std::is_sorted(m_spans.begin(), m_spans.end(), before))
        std::stable_sort(m_spans.begin(), m_spans.end(), before);
    m_spans.shrink_to_fit();
}
