#pragma once
// A delegate for item views that paints each cell the way Qt's own delegate
// does, but only once for each look: the finished cell is kept as a picture
// and drawn again from there. Laying out and shaping a cell's text is most of
// the cost of painting a list row; a list that changes a row or two at each
// move (and is then painted whole by its view) pays it for the changed cells
// alone. Subclasses that draw more than the style does say so in ExtraKey.

#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QFont>
#include <QRgb>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

class CellCache : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // cells: how many finished cells are kept, the least recently drawn
    // going first.
    explicit CellCache(QObject *parent = nullptr, int cells = 160);
    ~CellCache() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const final;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const final;

    // Drops every kept cell (a new palette, font or screen resolution gives
    // new keys anyway; this only frees the old pictures sooner).
    void Forget();
    // How many finished cells are kept at most; none paints every cell in place.
    void SetKeptCells(int cells);
    // What is kept now, for the tests.
    int KeptCells() const;
    int PaintedCells() const { return m_painted; }
    // Whether a cell of plain words is drawn with one layout of its words
    // (the same pixels as Qt's delegate) rather than through the style's
    // whole item path; for the tests, which compare the two.
    void SetPlainText(bool plain) { m_plainText = plain; }
    int PlainCells() const { return m_plainCells; }

protected:
    // Paints the cell as it is to look; the default is Qt's delegate.
    virtual void PaintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Paints opt (initialised from its index) where it is plain words alone,
    // as the style would; false where the style's whole path is needed.
    bool PaintPlainText(QPainter *painter, const QStyleOptionViewItem &opt) const;
    // The cell's size as the view is to lay it out; the default is Qt's.
    virtual QSize CellSize(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Whatever PaintCell draws from the index beyond the style option's
    // fields (its text, font, colours, state, alignment, icon and size are
    // in the key already).
    virtual quint64 ExtraKey(const QModelIndex &index) const;
    // Drawn over the cell each time, kept or not: what is cheap to draw and
    // may reach past the cell (the default draws nothing).
    virtual void PaintOver(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // What a cell's size depends on.
    struct SizeKey
    {
        QString text;
        QFont font;
        QSize decoration;
        int features = 0;
        int alignment = 0;
        qint64 icon = 0;
        quint64 extra = 0;
        bool operator==(const SizeKey &) const = default;
    };
    // And what its pixels depend on besides.
    struct Key
    {
        SizeKey cell;
        QSize size;
        int state = 0;
        int elide = 0;
        int direction = 0;
        int position = 0;
        int check = 0;
        qint64 palette = 0;
        QRgb ground = 0;     // what lies under the cell
        QRgb background = 0; // the cell's own background brush, if any
        int backgroundStyle = 0;
        int ratio = 1;
        int format = 0;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const SizeKey &key, size_t seed) noexcept;
    friend size_t qHash(const Key &key, size_t seed) noexcept;
    SizeKey SizeKeyOf(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The kept cells and sizes, each with the count of the cell drawn last
    // when it was last used (the oldest go first).
    template<typename K, typename V> struct Kept
    {
        QHash<K, std::pair<V, quint64>> entries;
        quint64 clock = 0;
        const V *Find(const K &key)
        {
            const auto it = entries.find(key);
            if (it == entries.end())
                return nullptr;
            it->second = ++clock;
            return &it->first;
        }
        // Full, the older half goes at once: one pass for many insertions.
        const V *Insert(const K &key, V value, int most)
        {
            if (entries.size() >= most) {
                std::vector<quint64> uses;
                uses.reserve(std::size_t(entries.size()));
                for (auto it = entries.cbegin(); it != entries.cend(); ++it)
                    uses.push_back(it->second);
                const auto middle = uses.begin() + std::ptrdiff_t(uses.size() / 2);
                std::nth_element(uses.begin(), middle, uses.end());
                const quint64 newest = *middle;
                entries.removeIf([newest](const auto &entry) { return entry.value().second <= newest; });
            }
            return &entries.insert(key, {std::move(value), ++clock})->first;
        }
    };
    int m_most;
    bool m_plainText = true;
    // A finished cell: only its inked part, where it differs from the
    // ground, so that the rest of the cell shows what lies there as it
    // would under a cell painted in place.
    struct Picture
    {
        QPixmap pixmap;
        QPoint at; // within the cell
    };
    static Picture Inked(const QImage &cell, QRgb ground, int ratio);
    mutable Kept<Key, Picture> m_cells;
    mutable Kept<Key, bool> m_seen; // cells painted once, in place
    mutable Kept<SizeKey, QSize> m_sizes;
    mutable int m_painted = 0; // cells painted afresh (not drawn from the cache)
    mutable int m_plainCells = 0; // of those, painted as plain words
};

// A header that keeps each finished section as a picture, as CellCache does
// for cells: a list whose rows change at each move paints its header again
// with them, and laying out the sections' words is most of that. Its height
// is measured once for its font and style, not at each change of its words
// (which are one line each).
class HeaderCache : public QHeaderView
{
    Q_OBJECT
public:
    explicit HeaderCache(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~HeaderCache() override;

    QSize sizeHint() const override;

    // Whether finished sections are kept; not kept, each is painted in place.
    void SetKeeping(bool keep);
    // Sections painted afresh (not drawn from a kept picture), for the tests.
    int PaintedSections() const { return m_painted; }
    int KeptSections() const { return int(m_sections.size()); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool event(QEvent *event) override;

private:
    struct Key
    {
        QString text;
        QSize size;
        QFont font;
        int state = 0;
        int position = 0;
        int selected = 0;
        int alignment = 0;
        int sort = 0;
        int direction = 0;
        qint64 palette = 0;
        int ratio = 1;
        int format = 0;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept;
    bool m_keep = true;
    mutable QHash<Key, QPixmap> m_sections;
    mutable QSize m_hint;
    mutable int m_painted = 0;
};

// The format a painter's pixels end up in (a widget's: its window's backing
// store), where a kept picture is drawn exactly as in place; Invalid where
// that is not known.
QImage::Format KeptFormat(QPainter *painter);
// The image a painter's pixels land in, where that is one (a backing store's).
QImage *PaintedImage(QPainter *painter);
