#include "ui/CellCache.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QRegion>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

// The part of a painted cell that differs from its ground, on whole logical
// pixels.
QRect InkOf(const QImage &cell, QRgb ground, int ratio)
{
    const int width = cell.width();
    const int height = cell.height();
    const QRgb plain = ground | 0xff000000u;
    const auto line = [&](int y) { return reinterpret_cast<const QRgb *>(cell.constScanLine(y)); };
    const auto inked = [&](int y) {
        const QRgb *pixels = line(y);
        for (int x = 0; x < width; ++x)
            if ((pixels[x] | 0xff000000u) != plain)
                return true;
        return false;
    };
    // The first and last inked lines, then within them only the pixels
    // beyond the ink found so far: the inside of the ink is never read.
    int top = 0;
    while (top < height && !inked(top))
        ++top;
    if (top == height)
        return QRect();
    int bottom = height - 1;
    while (bottom > top && !inked(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *pixels = line(y);
        for (int x = 0; x < left; ++x) {
            if ((pixels[x] | 0xff000000u) != plain) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if ((pixels[x] | 0xff000000u) != plain) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left / ratio, top / ratio), QPoint(right / ratio, bottom / ratio));
}

} // namespace

QImage *PaintedImage(QPainter *painter)
{
    // The engine's device, not the painter's: a widget painted into a
    // picture (grab, render) is redirected there.
    QPaintDevice *device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

QImage::Format KeptFormat(QPainter *painter)
{
    QImage::Format format = QImage::Format_Invalid;
    QPaintDevice *device = painter->device();
    // A widget is painted on its window's backing store.
    if (device && device->devType() == QInternal::Widget) {
        QBackingStore *store = static_cast<QWidget *>(device)->window()->backingStore();
        device = store ? store->paintDevice() : nullptr;
    }
    if (device) {
        if (device->devType() == QInternal::Image)
            format = static_cast<QImage *>(device)->format();
        else if (device->devType() == QInternal::Pixmap)
            format = static_cast<QPixmap *>(device)->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                       : QImage::Format_RGB32;
    }
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return QImage::Format_Invalid;
    return format;
}

CellCache::Picture CellCache::Inked(const QImage &cell, QRgb ground, int ratio)
{
    const QRect ink = InkOf(cell, ground, ratio);
    Picture picture;
    if (ink.isNull())
        return picture;
    const QRect device(ink.topLeft() * ratio, ink.size() * ratio);
    picture.pixmap = QPixmap::fromImage(cell.copy(device));
    picture.pixmap.setDevicePixelRatio(ratio);
    picture.at = ink.topLeft();
    return picture;
}

size_t qHash(const CellCache::SizeKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.features, key.alignment, key.icon, key.extra,
                      key.decoration.width(), key.decoration.height());
}

size_t qHash(const CellCache::Key &key, size_t seed) noexcept
{
    return qHashMulti(qHash(key.cell, seed), key.size.width(), key.size.height(), key.state, key.palette, key.ground,
                      key.ratio);
}

CellCache::CellCache(QObject *parent, int cells)
    : QStyledItemDelegate(parent)
    , m_most(cells)
{
}

CellCache::~CellCache() = default;

void CellCache::Forget()
{
    m_cells.entries.clear();
    m_seen.entries.clear();
    m_sizes.entries.clear();
}

void CellCache::SetKeptCells(int cells)
{
    m_most = cells;
    Forget();
}

int CellCache::KeptCells() const { return int(m_cells.entries.size()); }

bool CellCache::PaintPlainText(QPainter *painter, const QStyleOptionViewItem &opt) const
{
    // Words alone on a plain cell, on one line that fits: the style would
    // lay them out to measure the cell, again to see whether they need
    // eliding, and a third time to draw them. Here they are laid out once,
    // put where the style puts them, and drawn; anything else is the style's.
    // (Room for a decoration with no icon in it, where a subclass draws its
    // own picture, is plain too: the words start after it.)
    const QStyleOptionViewItem::ViewItemFeatures plain =
        QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    if (!m_plainText || (opt.features & ~plain) || !opt.icon.isNull()
        || opt.backgroundBrush.style() != Qt::NoBrush || opt.checkState != Qt::Unchecked
        || (opt.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing))
        || opt.decorationPosition != QStyleOptionViewItem::Left || !opt.showDecorationSelected
        || opt.text.contains(QChar::LineSeparator) || opt.text.contains(QLatin1Char('\n')))
        return false;
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Only a style known to draw such a cell this way (a proxy or a style
    // sheet may draw it otherwise).
    if (!style->inherits("QCommonStyle") || style->inherits("QStyleSheetStyle") || style->inherits("QProxyStyle"))
        return false;
    // No words: nothing to draw on a plain cell.
    if (opt.text.isEmpty()) {
        ++m_plainCells;
        return true;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QRect display = opt.rect;
    if ((opt.features & QStyleOptionViewItem::HasDecoration) && !opt.decorationSize.isEmpty()) {
        // The decoration's room and its margins, on the side it stands.
        const int room = opt.decorationSize.width() + 2 * margin;
        if (opt.direction == Qt::RightToLeft)
            display.setRight(display.right() - room);
        else
            display.setLeft(display.left() + room);
    }
    const QRect textRect = display.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    // One line of words laid out on the text's width; false for more lines.
    const auto lay = [&](QTextLayout &layout, QTextLine &line) {
        layout.setTextOption(textOption);
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(textRect.width());
            line.setPosition(QPointF(0, 0));
        }
        const bool one = line.isValid() && !layout.createLine().isValid();
        layout.endLayout();
        return one;
    };
    QTextLayout layout(opt.text, opt.font);
    QTextLine line;
    if (!lay(layout, line))
        return false;
    // Too long for the cell: its words as the style elides them, laid out
    // in their place.
    if (line.naturalTextWidth() > textRect.width()) {
        if (opt.textElideMode == Qt::ElideNone)
            return false;
        const QString elided = QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, textRect.width());
        if (elided.isEmpty()) {
            ++m_plainCells;
            return true;
        }
        layout.setText(elided);
        if (!lay(layout, line) || line.naturalTextWidth() > textRect.width())
            return false;
    }
    const QRect at = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                         layout.boundingRect().size().toSize(), textRect);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(opt.palette.color(group, QPalette::Text));
    line.draw(painter, at.topLeft());
    painter->restore();
    ++m_plainCells;
    return true;
}

void CellCache::PaintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (PaintPlainText(painter, opt))
        return;
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CellCache::CellSize(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

quint64 CellCache::ExtraKey(const QModelIndex &) const { return 0; }

void CellCache::PaintOver(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const {}

CellCache::SizeKey CellCache::SizeKeyOf(const QStyleOptionViewItem &opt, const QModelIndex &index) const
{
    SizeKey key;
    key.text = opt.text;
    key.font = opt.font;
    key.decoration = opt.decorationSize;
    key.features = int(opt.features);
    key.alignment = int(opt.displayAlignment);
    key.icon = opt.icon.isNull() ? 0 : opt.icon.cacheKey();
    key.extra = ExtraKey(index);
    return key;
}

QSize CellCache::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Wrapped text depends on the width offered: measured each time.
    if (opt.features & QStyleOptionViewItem::WrapText)
        return CellSize(option, index);
    const SizeKey key = SizeKeyOf(opt, index);
    if (const QSize *known = m_sizes.Find(key))
        return *known;
    const QSize size = CellSize(option, index);
    if (m_most > 0)
        m_sizes.Insert(key, size, 4 * m_most);
    return size;
}

void CellCache::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);

    // A kept picture is only as good as a cell painted in place where the
    // view's ground under it is one opaque colour and the picture's pixels
    // fall on the device's pixels. A selected cell or the one with the focus
    // (a row or two, drawn over what the view drew under them) is painted
    // in place.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const QWidget *viewport = view ? view->viewport() : nullptr;
    const QBrush ground = viewport ? viewport->palette().brush(viewport->backgroundRole()) : QBrush();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QTransform &transform = painter->deviceTransform();
    bool keepable = m_most > 0 && viewport && viewport->autoFillBackground() && ground.style() == Qt::SolidPattern
                          && ground.color().alpha() == 255 && opt.rect.isValid() && dpr == std::round(dpr)
                          && transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx())
                          && transform.dy() == std::round(transform.dy()) && painter->opacity() == 1.0
                          && !(opt.state & (QStyle::State_Editing | QStyle::State_Selected | QStyle::State_HasFocus));
    // Painted as the device is: text is drawn differently on other formats.
    const QImage::Format format = KeptFormat(painter);
    if (format == QImage::Format_Invalid)
        keepable = false;
    if (!keepable) {
        ++m_painted;
        PaintCell(painter, option, index);
        PaintOver(painter, option, index);
        return;
    }

    Key key;
    key.cell = SizeKeyOf(opt, index);
    key.size = opt.rect.size();
    key.state = int(opt.state);
    key.elide = int(opt.textElideMode);
    key.direction = int(opt.direction);
    key.position = int(opt.viewItemPosition);
    key.check = int(opt.checkState);
    key.palette = opt.palette.cacheKey();
    key.ground = ground.color().rgba();
    key.background = opt.backgroundBrush.color().rgba();
    key.backgroundStyle = int(opt.backgroundBrush.style());
    key.ratio = int(dpr);
    key.format = int(format);

    const Picture *kept = m_cells.Find(key);
    // A cell seen for the first time is painted in place: a list of new
    // figures at each roll would pay for pictures drawn once. Painted
    // again, it is worth keeping.
    if (!kept && !m_seen.Find(key)) {
        ++m_painted;
        PaintCell(painter, option, index);
        // Painted whole on the window's own pixels: those are the picture,
        // taken as they are, with no second painting.
        const QImage *device = PaintedImage(painter);
        const QRect at = painter->deviceTransform().mapRect(opt.rect);
        if (device && !painter->hasClipping() && device->rect().contains(at)
            && (QRegion(at) - painter->paintEngine()->systemClip()).isEmpty()) {
            QImage cell = device->copy(at);
            cell.setDevicePixelRatio(key.ratio);
            m_cells.Insert(key, Inked(cell, ground.color().rgb(), key.ratio), m_most);
        } else {
            m_seen.Insert(key, true, 4 * m_most);
        }
        PaintOver(painter, option, index);
        return;
    }
    if (!kept) {
        ++m_painted;
        QImage cell(opt.rect.size() * key.ratio, format);
        cell.setDevicePixelRatio(key.ratio);
        const QRgb groundPixel = ground.color().rgb();
        cell.fill(groundPixel);
        {
            QPainter p(&cell);
            p.setRenderHints(painter->renderHints());
            QStyleOptionViewItem at = option;
            at.rect.moveTopLeft(QPoint(0, 0));
            // What the view paints under a cell of a selected or alternate row.
            QStyleOptionViewItem row = opt;
            row.rect = at.rect;
            row.state &= ~QStyle::State_MouseOver;
            QStyle *style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &row, &p, option.widget);
            PaintCell(&p, at, index);
        }
        kept = m_cells.Insert(key, Inked(cell, groundPixel, key.ratio), m_most);
    }
    if (!kept->pixmap.isNull())
        painter->drawPixmap(opt.rect.topLeft() + kept->at, kept->pixmap);
    PaintOver(painter, option, index);
}

size_t qHash(const HeaderCache::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state, key.position, key.palette,
                      key.ratio);
}

HeaderCache::HeaderCache(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

HeaderCache::~HeaderCache() = default;

void HeaderCache::SetKeeping(bool keep)
{
    m_keep = keep;
    m_sections.clear();
}

bool HeaderCache::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        m_hint = QSize();
        m_sections.clear();
        break;
    case QEvent::PaletteChange:
        m_sections.clear();
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

QSize HeaderCache::sizeHint() const
{
    // Qt's hint measures each section's words; for one line of the header's
    // font the height is the same whatever the words, and the width is the
    // sections' length.
    if (!m_hint.isValid() || count() == 0)
        m_hint = QHeaderView::sizeHint();
    return orientation() == Qt::Horizontal ? QSize(length(), m_hint.height()) : QSize(m_hint.width(), length());
}

void HeaderCache::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QTransform &transform = painter->deviceTransform();
    const QImage::Format format = KeptFormat(painter);
    if (!m_keep || format == QImage::Format_Invalid || dpr != std::round(dpr)
        || transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()) || painter->opacity() != 1.0) {
        ++m_painted;
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    Key key;
    key.text = opt.text;
    key.size = rect.size();
    key.font = painter->font();
    key.state = int(opt.state);
    key.position = int(opt.position);
    key.selected = int(opt.selectedPosition);
    key.alignment = int(opt.textAlignment) | int(opt.iconAlignment) << 16;
    key.sort = int(opt.sortIndicator) | (opt.icon.isNull() ? 0 : 4);
    key.direction = int(opt.direction) | int(opt.orientation) << 4;
    key.palette = opt.palette.cacheKey();
    key.ratio = int(dpr);
    key.format = int(format);
    auto kept = m_sections.constFind(key);
    if (kept == m_sections.constEnd()) {
        ++m_painted;
        // Painted on two grounds: a section that covers its rect whole looks
        // the same on both and is kept; one that lets its ground show is
        // painted in place each time.
        QImage pictures[2];
        for (int i = 0; i < 2; ++i) {
            QImage &picture = pictures[i];
            picture = QImage(rect.size() * key.ratio, format);
            picture.setDevicePixelRatio(key.ratio);
            picture.fill(i == 0 ? Qt::black : Qt::white);
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(-rect.topLeft());
            QHeaderView::paintSection(&p, rect, logicalIndex);
        }
        if (pictures[0] != pictures[1]) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        // Few looks in all (a list's headers change among a handful of words).
        if (m_sections.size() > 64)
            m_sections.clear();
        QPixmap pixmap = QPixmap::fromImage(pictures[0]);
        pixmap.setDevicePixelRatio(key.ratio);
        kept = m_sections.insert(key, pixmap);
    }
    painter->drawPixmap(rect.topLeft(), *kept);
}
