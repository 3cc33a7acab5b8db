#include "ui/Controls.h"

#include "game/OneBased.h"

#include <QCache>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QStyleOptionButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Twips {

namespace {
double g_scale = 1.0;
double g_zoom = 1.0;
// The twips a control was placed at; the fixed size a window was given.
constexpr const char *PlacedKey = "tarnoTwips";
constexpr const char *FixedKey = "tarnoTwipsFixed";

void Remember(QWidget *w, const QRect &twips) { w->setProperty(PlacedKey, twips); }

QRect InPixels(const QRect &twips)
{
    return QRect(ToPx(twips.x()), ToPx(twips.y()), ToPx(twips.width()), ToPx(twips.height()));
}
} // namespace

double Scale() { return g_scale; }
double Zoom() { return g_zoom; }
void SetScale(double zoom, double desktop)
{
    g_zoom = zoom > 0 ? zoom : 1.0;
    g_scale = g_zoom * (desktop > 0 ? desktop : 1.0);
}

int ToPx(int twips)
{
    // The pixels at 100%, times the scale: every window is its 100% self
    // made larger, each control by the same factor.
    const int at100 = twips / PerPixel;
    if (g_scale == 1.0)
        return at100;
    return int(std::lround(at100 * g_scale));
}

int FromPx(int px)
{
    if (g_scale == 1.0)
        return px * PerPixel;
    return int(std::lround(px / g_scale)) * PerPixel;
}

int Hairline() { return qMax(1, ToPx(PerPixel)); }

void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(ToPx(left), ToPx(top), ToPx(width), ToPx(height));
    Remember(w, QRect(left, top, width, height));
}

void Move(QWidget *w, int left, int top)
{
    const QPoint at(ToPx(left), ToPx(top));
    const QRect placed = Placed(w);
    if (w->pos() == at && placed.isValid() && placed.topLeft() == QPoint(left, top))
        return;
    w->move(at);
    Remember(w, QRect(QPoint(left, top), placed.isValid() ? placed.size() : QSize(Width(w), Height(w))));
}

void SetLeft(QWidget *w, int left)
{
    const QRect placed = Placed(w);
    Move(w, left, placed.isValid() ? placed.top() : Top(w));
}

void SetTop(QWidget *w, int top)
{
    const QRect placed = Placed(w);
    Move(w, placed.isValid() ? placed.left() : Left(w), top);
}

void SetHeight(QWidget *w, int height)
{
    QRect placed = Placed(w);
    if (!placed.isValid())
        placed = QRect(Left(w), Top(w), Width(w), Height(w));
    placed.setHeight(height);
    w->resize(w->width(), ToPx(height));
    Remember(w, placed);
}

void SetFixedSize(QWidget *w, int width, int height)
{
    w->setFixedSize(ToPx(width), ToPx(height));
    w->setProperty(FixedKey, QSize(width, height));
}

QRect Placed(const QWidget *w)
{
    const QRect twips = Design(w);
    return twips.isValid() && InPixels(twips) == w->geometry() ? twips : QRect();
}

QRect Design(const QWidget *w)
{
    const QVariant twips = w->property(PlacedKey);
    return twips.isValid() ? twips.toRect() : QRect();
}

QSize DesignFixedSize(const QWidget *w)
{
    const QVariant fixed = w->property(FixedKey);
    return fixed.isValid() ? fixed.toSize() : QSize();
}

} // namespace Twips

namespace Palette {
QColor Color(int index)
{
    switch (index) {
    case Black: return QColor(0, 0, 0);
    case LightGrey: return QColor(192, 192, 192);
    case DarkGrey: return QColor(128, 128, 128);
    case White: return QColor(255, 255, 255);
    default: return QColor(0, 0, 0);
    }
}

double Contrast(const QColor &a, const QColor &b)
{
    // Relative luminance and contrast ratio of the Web Content Accessibility
    // Guidelines, from sRGB.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor &text, const QColor &back)
{
    if (Contrast(text, back) >= MinimumContrast)
        return text;
    const QColor black = Color(Black);
    const QColor white = Color(White);
    return Contrast(black, back) >= Contrast(white, back) ? black : white;
}
} // namespace Palette

namespace Fonts {
void SetSize(QFont &font, qreal pointSizeAt100)
{
    // Whole pixels make a text a little wider at some sizes than its 100%
    // width times the scale (a caption with no pixel to spare would want
    // more room): zoomed, the letters stand a hair closer. A spacing of
    // the font's own (a mark's) stays.
    constexpr qreal ZoomedSpacing = 99;
    const bool ownSpacing = font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() != 0
                            && font.letterSpacing() != 100 && font.letterSpacing() != ZoomedSpacing;
    if (Twips::Scale() == 1.0) {
        if (!ownSpacing && font.letterSpacing() == ZoomedSpacing)
            font.setLetterSpacing(QFont::PercentageSpacing, 100);
        font.setPointSizeF(pointSizeAt100);
        return;
    }
    if (!ownSpacing)
        font.setLetterSpacing(QFont::PercentageSpacing, ZoomedSpacing);
    // Points at 96 dpi, the pixels of 100%, times the scale (which holds the
    // desktop's own dpi).
    font.setPixelSize(qMax(1, int(std::floor(pointSizeAt100 * 96.0 / 72.0 * Twips::Scale() + 1e-6))));
}

QFont Sans(qreal pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    SetSize(f, pointSize);
    f.setBold(bold);
    return f;
}
QFont Serif(qreal pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    SetSize(f, pointSize);
    f.setBold(bold);
    return f;
}
} // namespace Fonts

// ---------------------------------------------------------------- CaptionLabel

CaptionLabel::CaptionLabel(QWidget *parent, const QString &caption, Qt::Alignment alignment)
    : QWidget(parent)
    , m_caption(caption)
    , m_alignment(alignment)
{
}

namespace {
void (*g_captionChanged)(CaptionLabel *) = nullptr;
}

void CaptionLabel::SetCaptionChangedHook(void (*hook)(CaptionLabel *label)) { g_captionChanged = hook; }

void CaptionLabel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Changed();
    if (g_captionChanged)
        g_captionChanged(this);
}

// The main window repaints its cells from the turn model after every change:
// a setter that changes nothing asks for no painting.
void CaptionLabel::SetAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    Changed();
}

void CaptionLabel::SetBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    Changed();
}

void CaptionLabel::SetOpaque(bool opaque)
{
    if (opaque == m_opaque)
        return;
    m_opaque = opaque;
    Changed();
}

void CaptionLabel::SetBackColor(int paletteIndex)
{
    if (paletteIndex == m_backColor)
        return;
    m_backColor = paletteIndex;
    Changed();
}

void CaptionLabel::SetForeColor(int paletteIndex)
{
    if (paletteIndex == m_foreColor && !m_foreRgb.isValid())
        return;
    m_foreColor = paletteIndex;
    m_foreRgb = QColor();
    Changed();
}

void CaptionLabel::SetForeRgb(const QColor &colour)
{
    if (colour == m_foreRgb)
        return;
    m_foreRgb = colour;
    Changed();
}

void CaptionLabel::SetBackRgb(const QColor &colour)
{
    if (colour == m_backRgb)
        return;
    m_backRgb = colour;
    Changed();
}

void CaptionLabel::SetHintMark(bool shown)
{
    if (shown == m_hint)
        return;
    m_hint = shown;
    Changed();
}

void CaptionLabel::SetWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    Changed();
}

QSize CaptionLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int h = Twips::Hairline();
    const int border = m_borderStyle == 1 ? 2 * h : 0;
    return QSize(fm.horizontalAdvance(m_caption) + border, fm.height() + h + border);
}

bool CaptionLabel::CaptionFits() const
{
    const QFontMetrics fm(font());
    if (!m_wordWrap)
        return fm.horizontalAdvance(m_caption) <= width();
    const QRect need = fm.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap | int(m_alignment), m_caption);
    return need.width() <= width() && need.height() <= height();
}

bool CaptionLabel::MarkShown() const
{
    // A palette colour other than the default black is a mark (the keyboard
    // cursor's white text). On a transparent label it is drawn on the label's
    // back colour: text alone could not be told from the desktop's own text
    // colour, or not be seen at all on a light window.
    return !m_opaque && m_foreColor != Palette::Black && !m_foreRgb.isValid();
}

QColor CaptionLabel::PaintedBackColor() const
{
    if (m_opaque || MarkShown())
        return BackRgb();
    // Transparent: the window's own background, or the coloured ground of
    // a container that paints one (the dice tray).
    return palette().color(QPalette::Window);
}

QColor CaptionLabel::PaintedForeColor() const
{
    QColor text;
    if (m_foreRgb.isValid())
        text = m_foreRgb;
    else if (!m_opaque && !MarkShown())
        text = palette().color(QPalette::WindowText); // on the window: the desktop's text colour
    else
        text = Palette::Color(m_foreColor);
    // The game's own colours stay; the text on them is the one that reads.
    return Palette::Readable(text, PaintedBackColor());
}

void CaptionLabel::SetDrawnByFrame(bool drawn)
{
    if (drawn == m_drawnByFrame)
        return;
    m_drawnByFrame = drawn;
    // Its frame paints it; Qt need not offer the label a paint of its own.
    setUpdatesEnabled(!drawn);
    update();
    if (auto *frame = qobject_cast<CaptionFrame *>(parentWidget()))
        frame->CaptionsChanged();
}

void CaptionLabel::Changed()
{
    update();
    if (!m_drawnByFrame)
        return;
    if (auto *frame = qobject_cast<CaptionFrame *>(parentWidget()))
        frame->CaptionsChanged();
}

bool CaptionLabel::event(QEvent *event)
{
    // Whatever moves, hides or restyles a caption the frame draws changes the
    // frame's picture of it.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        if (m_drawnByFrame) {
            if (auto *frame = qobject_cast<CaptionFrame *>(parentWidget()))
                frame->CaptionsChanged();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

namespace {
// What a label's pixels depend on, besides its ground.
struct KeptKey
{
    QString caption;
    QFont font;
    QSize size;
    int flags = 0;
    int border = 0;
    int backIndex = 0;
    int hairline = 0;
    bool hint = false;
    QRgb back = 0;   // its own fill, when it fills itself
    QRgb fore = 0;
    QRgb ground = 0; // the parent's, under a transparent label
    int ratio = 1;
    int format = 0;

    bool operator==(const KeptKey &) const = default;
};

size_t qHash(const KeptKey &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.caption, k.size.width(), k.size.height(), k.flags, k.border, k.back, k.fore, k.ground,
                      k.ratio, k.font.pointSizeF(), k.font.pixelSize());
}

bool g_keptOn = true;
quint64 g_drawn = 0;
quint64 g_copied = 0;

// The pictures of all labels, shared: a "0" or a category's value looks the
// same in every cell of its size. Bounded by their bytes.
QCache<KeptKey, QImage> &KeptPictures()
{
    static QCache<KeptKey, QImage> pictures(2 * 1024 * 1024);
    return pictures;
}
} // namespace

void CaptionLabel::SetKeptPictures(bool on)
{
    g_keptOn = on;
    KeptPictures().clear();
}

quint64 CaptionLabel::CaptionsDrawn() { return g_drawn; }
quint64 CaptionLabel::CaptionsCopied() { return g_copied; }

void CaptionLabel::paintEvent(QPaintEvent *)
{
    // Nothing to draw: a transparent label without border or caption (the
    // click areas over the dice, an open category) needs no painter at all.
    if (m_drawnByFrame || (!m_opaque && !MarkShown() && m_borderStyle != 1 && !m_hint && m_caption.isEmpty()))
        return;
    QPainter p(this);
    if (PaintKept(p))
        return;
    ++g_drawn;
    Draw(p, rect());
}

namespace {
// The one colour all pixels of the region have, if they have one.
bool PlainColour(const QImage &image, const QRegion &region, QRgb &colour)
{
    bool first = true;
    for (const QRect &r : region) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            if (first) {
                colour = line[r.left()];
                first = false;
            }
            for (int x = r.left(); x <= r.right(); ++x) {
                if (line[x] != colour)
                    return false;
            }
        }
    }
    return !first;
}

// Where a control's painter puts its pixels in the window's: the window's
// image, the control's rectangle there and the part of it painted now. A
// kept picture stands for a painting only there, where its pixels fall on
// the device's: a whole ratio, a translation by whole pixels.
struct Canvas
{
    QImage *target = nullptr;
    QRect at;
    QRegion painted;
    int ratio = 1;
};

bool CanvasOf(QPainter &p, const QWidget *control, Canvas &canvas)
{
    const qreal ratio = control->devicePixelRatio();
    const QTransform &transform = p.deviceTransform();
    if (ratio != std::round(ratio) || transform.type() > QTransform::TxScale || transform.m11() != ratio
        || transform.m22() != ratio || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()) || p.opacity() != 1.0 || p.hasClipping())
        return false;
    QPaintEngine *engine = p.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    QImage *target = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    // Painted as the device is: text is drawn differently on other formats.
    if (!target || (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    canvas.target = target;
    canvas.at = transform.mapRect(control->rect());
    canvas.painted = QRegion(canvas.at).intersected(engine->systemClip()).intersected(target->rect());
    canvas.ratio = int(ratio);
    return !canvas.painted.isEmpty();
}

// A kept picture put in place: its rows copied into the window's pixels
// where the control is painted now, as they were taken from them (drawn
// through a painter, the picture would be blended pixel by pixel, its
// alpha unknown to be opaque).
void Blit(const QImage &picture, const Canvas &canvas)
{
    const int bytes = 4;
    for (const QRect &r : canvas.painted) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar *from = picture.constScanLine(y - canvas.at.top()) + (r.left() - canvas.at.left()) * bytes;
            std::memcpy(canvas.target->scanLine(y) + r.left() * bytes, from, std::size_t(r.width()) * bytes);
        }
    }
}

// The control's pixels as just painted, when it was painted whole.
QImage *TakePicture(const Canvas &canvas)
{
    if (canvas.painted != QRegion(canvas.at))
        return nullptr;
    auto *picture = new QImage(canvas.target->copy(canvas.at));
    picture->setDevicePixelRatio(canvas.ratio);
    return picture;
}
} // namespace

bool CaptionLabel::PaintKept(QPainter &p) const
{
    Canvas canvas;
    if (!g_keptOn || !CanvasOf(p, this, canvas))
        return false;

    KeptKey key;
    // The ground the picture holds: the label's own fill, or, under a
    // transparent label, the one colour the window's pixels have where it
    // is painted now (drawn there just before it); anything else under it
    // (a rule, a frame's text) and it is drawn as it is.
    if (m_opaque || MarkShown()) {
        const QColor back = BackRgb();
        if (back.alpha() != 255)
            return false;
        key.back = back.rgba();
    } else if (!PlainColour(*canvas.target, canvas.painted, key.ground)) {
        return false;
    }
    key.caption = m_caption;
    key.font = font();
    key.size = size();
    key.flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0);
    key.border = m_borderStyle;
    key.backIndex = m_backColor;
    key.hairline = Twips::Hairline();
    key.hint = m_hint;
    key.fore = PaintedForeColor().rgba();
    key.ratio = canvas.ratio;
    key.format = int(canvas.target->format());

    QCache<KeptKey, QImage> &pictures = KeptPictures();
    if (const QImage *kept = pictures.object(key)) {
        ++g_copied;
        Blit(*kept, canvas);
        return true;
    }
    ++g_drawn;
    Draw(p, rect());
    if (QImage *picture = TakePicture(canvas))
        pictures.insert(key, picture, qMax<qsizetype>(1, picture->sizeInBytes()));
    return true;
}

namespace {
// A rectangle's outline `width` pixels wide inside r, as solid strips:
// crisp at every zoom, at one pixel the outline a one-pixel pen draws, and
// filled far more cheaply than a pen strokes it.
void Outline(QPainter &p, const QRect &r, int width, const QColor &colour)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}
} // namespace

void CaptionLabel::Draw(QPainter &p, const QRect &r) const
{
    const int h = Twips::Hairline();
    if (m_opaque || MarkShown())
        p.fillRect(r, BackRgb());
    if (m_borderStyle == 1) {
        Outline(p, r, h, Palette::Color(Palette::Black));
        // A shade inside the lower and right edges makes a raised cell stand up.
        if (m_opaque && m_backColor != Palette::DarkGrey) {
            // Strips a hairline wide, inside the outline.
            const QColor shade = Palette::Color(Palette::DarkGrey);
            p.fillRect(QRect(r.left() + h, r.bottom() - 2 * h + 1, r.width() - 2 * h, h), shade);
            p.fillRect(QRect(r.right() - 2 * h + 1, r.top() + h, h, r.height() - 2 * h), shade);
        }
    }
    if (m_hint) {
        p.setPen(QPen(HintColour, 2 * h));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2 * h, 2 * h, -2 * h, -2 * h));
    }
    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(PaintedForeColor());
    int flags = int(m_alignment);
    if (!(m_alignment & Qt::AlignVertical_Mask))
        flags |= Qt::AlignTop;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    // Text starts a pixel (at 100%) below the top edge; a border takes its width each side.
    const int inset = m_borderStyle == 1 ? h : 0;
    p.drawText(r.adjusted(inset, h, -inset, 0), flags, m_caption);
}

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

// ---------------------------------------------------------------- CaptionFrame

CaptionFrame::CaptionFrame(QWidget *parent, const QString &caption)
    : QWidget(parent)
    , m_caption(caption)
{
}

void CaptionFrame::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_captionSize = QSize();
    update();
}

QSize CaptionFrame::sizeHint() const
{
    const QFontMetrics fm(font());
    // The caption sits in the top rule a few pixels in from the left edge.
    return QSize(fm.horizontalAdvance(m_caption) + Twips::Px(16), fm.height() + Twips::Px(8));
}

void CaptionFrame::CaptionsChanged()
{
    m_fixed = QPixmap();
    update();
}

QRect CaptionFrame::CaptionRect() const
{
    if (m_caption.isEmpty())
        return QRect();
    // Measured once for each caption and font: every paint asks.
    if (!m_captionSize.isValid()) {
        const QFontMetrics fm(font());
        m_captionSize = QSize(fm.horizontalAdvance(m_caption), fm.height());
    }
    return QRect(Twips::Px(6), 0, m_captionSize.width() + Twips::Px(4), m_captionSize.height());
}

void CaptionFrame::mousePressEvent(QMouseEvent *event)
{
    m_captionPressed = event->button() == Qt::LeftButton && CaptionRect().contains(event->position().toPoint());
    event->accept();
}

void CaptionFrame::mouseReleaseEvent(QMouseEvent *event)
{
    const bool pressed = std::exchange(m_captionPressed, false);
    if (pressed && event->button() == Qt::LeftButton && CaptionRect().contains(event->position().toPoint()))
        emit captionClicked();
    event->accept();
}

void CaptionFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        m_fixed = QPixmap();
    if (event->type() == QEvent::FontChange)
        m_captionSize = QSize();
    QWidget::changeEvent(event);
}

void CaptionFrame::resizeEvent(QResizeEvent *event)
{
    m_fixed = QPixmap();
    QWidget::resizeEvent(event);
}

void CaptionFrame::PaintFixed(QPainter &p, const QRegion &region) const
{
    const QFontMetrics fm(font());
    const int rule = fm.height() / 2;
    const int h = Twips::Hairline();
    if (h == 1) {
        const QRect box = rect().adjusted(0, rule, -1, -1);
        // Etched: a dark rule with a light one just inside it.
        p.setPen(Palette::Color(Palette::DarkGrey));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(Palette::Color(Palette::White));
        p.drawRect(box.adjusted(1, 1, 0, 0));
    } else {
        const QRect box = rect().adjusted(0, rule, 0, 0);
        Outline(p, box.adjusted(0, 0, -h, -h), h, Palette::Color(Palette::DarkGrey));
        Outline(p, box.adjusted(h, h, 0, 0), h, Palette::Color(Palette::White));
    }
    // The fixed captions of the labels inside, where the paint reaches them.
    for (QObject *child : children()) {
        auto *label = qobject_cast<CaptionLabel *>(child);
        if (!label || !label->DrawnByFrame() || label->isHidden() || !region.intersects(label->geometry()))
            continue;
        p.save();
        p.translate(label->pos());
        p.setClipRect(label->rect());
        label->Draw(p, label->rect());
        p.restore();
    }
}

void CaptionFrame::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (QRegion(rect()).subtracted(event->region()).isEmpty()) {
        PaintFixed(p, event->region());
    } else {
        // A part of the frame, as when a score cell changes: the rules and
        // fixed captions come from a picture of them made at the first such
        // paint, on the window's colour that lies behind the frame, rather
        // than laying out the captions around the cell again.
        const qreal dpr = devicePixelRatioF();
        if (m_fixed.isNull() || m_fixed.devicePixelRatio() != dpr) {
            m_fixed = QPixmap(size() * dpr);
            m_fixed.setDevicePixelRatio(dpr);
            m_fixed.fill(palette().color(QPalette::Window));
            QPainter fixed(&m_fixed);
            PaintFixed(fixed, QRegion(rect()));
        }
        p.drawPixmap(0, 0, m_fixed);
    }
    if (!m_caption.isEmpty()) {
        const QRect textBox = CaptionRect();
        if (!event->region().intersects(textBox))
            return;
        p.fillRect(textBox, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textBox, Qt::AlignCenter, m_caption);
    }
}

// ----------------------------------------------------------------- RuleLine

RuleLine::RuleLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetEnds(x1, y1, x2, y2);
}

void RuleLine::SetEnds(int x1, int y1, int x2, int y2)
{
    m_design = QRect(QPoint(x1, y1), QPoint(x2, y2));
    MoveEnds(x1, y1, x2, y2);
}

void RuleLine::PlaceAgain()
{
    MoveEnds(m_design.left(), m_design.top(), m_design.right(), m_design.bottom());
}

void RuleLine::MoveEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    setGeometry(QRect(QPoint(Twips::ToPx(qMin(x1, x2)), Twips::ToPx(qMin(y1, y2))), sizeHint()));
}

QSize RuleLine::sizeHint() const
{
    // A hairline thick, 15 twips at every zoom.
    const int h = Twips::Hairline();
    return QSize(Twips::ToPx(qAbs(m_x2 - m_x1)) + h, Twips::ToPx(qAbs(m_y2 - m_y1)) + h);
}

void RuleLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour);
}

// --------------------------------------------------------------- DieView

DieView::DieView(QWidget *parent)
    : QWidget(parent)
{
}

void DieView::SetPicture(const QPixmap &picture, int face, bool inverted)
{
    m_picture = picture;
    m_face = face;
    m_inverted = inverted;
    update();
}

QSize DieView::sizeHint() const
{
    return QSize(DieImageList::PictureSide(), DieImageList::PictureSide());
}

void DieView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_picture);
    if (m_hint) {
        const int h = Twips::Hairline();
        p.setPen(QPen(HintColour, 3 * h));
        if (h == 1)
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        else
            p.drawRect(QRectF(rect()).adjusted(1.5 * h, 1.5 * h, -1.5 * h, -1.5 * h));
    }
}

void DieView::SetHintMark(bool shown)
{
    if (shown == m_hint)
        return;
    m_hint = shown;
    update();
}

void DieView::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
}

// ------------------------------------------------------------ CommandButton

CommandButton::CommandButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    // Released, the button is drawn afresh before its click is handled, so
    // that a window the click opens finds it drawn as released.
    connect(this, &QAbstractButton::released, this, [this] {
        if (!updatesEnabled())
            setUpdatesEnabled(true);
    });
}

namespace {
// What a button's pixels depend on: what Qt's style is given to draw it, and
// the ground under it.
struct ButtonKey
{
    QString text;
    QSize size;
    int state = 0;
    int features = 0;
    qint64 palette = 0;
    QFont font;
    const QStyle *style = nullptr;
    QRgb ground = 0;
    int ratio = 1;
    int format = 0;

    bool operator==(const ButtonKey &) const = default;
};

size_t qHash(const ButtonKey &k, size_t seed = 0) noexcept
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.state, k.palette, k.ground);
}

bool g_buttonsKept = true;
quint64 g_buttonsCopied = 0;

QCache<ButtonKey, QImage> &ButtonPictures()
{
    static QCache<ButtonKey, QImage> pictures(512 * 1024);
    return pictures;
}
} // namespace

void CommandButton::SetKeptPictures(bool on)
{
    g_buttonsKept = on;
    ButtonPictures().clear();
}

quint64 CommandButton::PicturesCopied() { return g_buttonsCopied; }

void CommandButton::paintEvent(QPaintEvent *event)
{
    // The style's drawing of a button (its gradients, its rounded edge, the
    // text) is copied where it was drawn before on the same ground.
    Canvas canvas;
    ButtonKey key;
    bool keep = false;
    if (g_buttonsKept) {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (option.icon.isNull() && CanvasOf(p, this, canvas) && PlainColour(*canvas.target, canvas.painted, key.ground)) {
            key.text = option.text;
            key.size = size();
            key.state = int(option.state);
            key.features = int(option.features);
            key.palette = palette().cacheKey();
            key.font = font();
            key.style = style();
            key.ratio = canvas.ratio;
            key.format = int(canvas.target->format());
            if (const QImage *kept = ButtonPictures().object(key)) {
                ++g_buttonsCopied;
                Blit(*kept, canvas);
                return;
            }
            keep = true;
        }
    }
    QPushButton::paintEvent(event);
    if (keep) {
        if (QImage *picture = TakePicture(canvas))
            ButtonPictures().insert(key, picture, qMax<qsizetype>(1, picture->sizeInBytes()));
    }
}

template <typename Handler> void CommandButton::Deferring(Handler handler)
{
    // Qt paints a button at once only while its updates are on; off for the
    // handler, and on again after it, the button asks for its paint in the
    // window's next pass instead.
    if (!updatesEnabled()) {
        handler();
        return;
    }
    setUpdatesEnabled(false);
    handler();
    if (!updatesEnabled())
        setUpdatesEnabled(true);
}

void CommandButton::mousePressEvent(QMouseEvent *event)
{
    Deferring([&] { QPushButton::mousePressEvent(event); });
}

void CommandButton::mouseReleaseEvent(QMouseEvent *event)
{
    Deferring([&] { QPushButton::mouseReleaseEvent(event); });
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    Deferring([&] { QPushButton::keyPressEvent(event); });
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    Deferring([&] { QPushButton::keyReleaseEvent(event); });
}

// --------------------------------------------------------------- ClientArea

void ClientArea::focusInEvent(QFocusEvent *event) { event->accept(); }

void ClientArea::focusOutEvent(QFocusEvent *event) { event->accept(); }

// ----------------------------------------------------------- DieImageList

DieImageList::DieImageList(QObject *parent, bool inverted)
    : QObject(parent)
    , m_inverted(inverted)
    , m_devicePixelRatio(qMax<qreal>(1.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0))
{
}

const QPixmap &DieImageList::ListImages(int face) const
{
    if (face < 1 || face > 6)
        tarno::BoundsFailure("die picture", face, 1, 6);
    // A change of zoom paints the faces afresh at their new side.
    const int side = PictureSide();
    if (side != m_side) {
        m_side = side;
        m_body = QPixmap();
        for (QPixmap &f : m_faces)
            f = QPixmap();
    }
    QPixmap &picture = m_faces[face - 1];
    if (picture.isNull()) {
        if (m_body.isNull())
            m_body = PaintBody(m_inverted, m_devicePixelRatio, side);
        picture = m_body.copy();
        picture.setDevicePixelRatio(m_devicePixelRatio);
        PaintPips(picture, face, m_inverted, side);
    }
    return picture;
}

QPixmap DieImageList::PaintFace(int face, bool inverted, qreal dpr, int side)
{
    QPixmap picture = PaintBody(inverted, dpr, side);
    PaintPips(picture, face, inverted, side);
    return picture;
}

namespace {
// The die's outline in a picture of that side; its corners, edge and shadow
// keep their proportions at every side.
QRectF DieBox(int side)
{
    const qreal unit = side / qreal(DieImageList::PicturePixels);
    return QRectF(0.5 * unit, 0.5 * unit, side - 2.5 * unit, side - 2.5 * unit);
}
} // namespace

QPixmap DieImageList::PaintBody(bool inverted, qreal dpr, int side)
{
    const int size = side;
    const qreal unit = side / qreal(PicturePixels);
    const QRectF box = DieBox(side);
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);

    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = inverted ? Palette::Color(Palette::DarkGrey) : Palette::Color(Palette::White);
    const QColor edge = inverted ? QColor(64, 64, 64) : QColor(96, 96, 96);

    // A soft shadow to the lower right, then the body with rounded corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(box.translated(1.5 * unit, 1.5 * unit), 7 * unit, 7 * unit);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, body.lighter(inverted ? 115 : 100));
    shade.setColorAt(1, body.darker(inverted ? 110 : 108));
    p.setBrush(shade);
    p.setPen(QPen(edge, unit));
    p.drawRoundedRect(box, 7 * unit, 7 * unit);
    return pm;
}

void DieImageList::PaintPips(QPixmap &picture, int face, bool inverted, int side)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor pip = inverted ? QColor(230, 230, 230) : Palette::Color(Palette::Black);
    // Pips on a 3 x 3 grid.
    const QRectF box = DieBox(side);
    const qreal c = box.center().x();
    const qreal m = box.center().y();
    const qreal d = side * 0.26;
    const qreal r = side * 0.085;
    auto dot = [&](qreal x, qreal y) { p.drawEllipse(QPointF(x, y), r, r); };
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    if (face % 2 == 1)
        dot(c, m);
    if (face >= 2) {
        dot(c - d, m - d);
        dot(c + d, m + d);
    }
    if (face >= 4) {
        dot(c + d, m - d);
        dot(c - d, m + d);
    }
    if (face == 6) {
        dot(c - d, m);
        dot(c + d, m);
    }
}
