#include "ui/Controls.h"

#include "game/OneBased.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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
} // namespace Palette

namespace Fonts {
QFont Sans(qreal pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
QFont Serif(qreal pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
} // namespace Fonts

// ---------------------------------------------------------------- VbLabel

VbLabel::VbLabel(QWidget *parent, const QString &caption, Qt::Alignment alignment)
    : QWidget(parent)
    , m_caption(caption)
    , m_alignment(alignment)
{
}

void VbLabel::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

// The main window repaints its cells from the turn model after every change:
// a setter that changes nothing asks for no painting.
void VbLabel::SetAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void VbLabel::SetBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

void VbLabel::SetOpaque(bool opaque)
{
    if (opaque == m_opaque)
        return;
    m_opaque = opaque;
    update();
}

void VbLabel::SetBackColor(int paletteIndex)
{
    if (paletteIndex == m_backColor)
        return;
    m_backColor = paletteIndex;
    update();
}

void VbLabel::SetForeColor(int paletteIndex)
{
    if (paletteIndex == m_foreColor && !m_foreRgb.isValid())
        return;
    m_foreColor = paletteIndex;
    m_foreRgb = QColor();
    update();
}

void VbLabel::SetForeRgb(const QColor &colour)
{
    if (colour == m_foreRgb)
        return;
    m_foreRgb = colour;
    update();
}

void VbLabel::SetWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    update();
}

QSize VbLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int border = m_borderStyle == 1 ? 2 : 0;
    return QSize(fm.horizontalAdvance(m_caption) + border, fm.height() + 1 + border);
}

bool VbLabel::CaptionFits() const
{
    const QFontMetrics fm(font());
    if (!m_wordWrap)
        return fm.horizontalAdvance(m_caption) <= width();
    const QRect need = fm.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap | int(m_alignment), m_caption);
    return need.width() <= width() && need.height() <= height();
}

void VbLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (m_opaque)
        p.fillRect(r, Palette::Color(m_backColor));
    if (m_borderStyle == 1) {
        p.setPen(QPen(Palette::Color(Palette::Black), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // A shade inside the lower and right edges makes a raised cell stand up.
        if (m_opaque && m_backColor != Palette::DarkGrey) {
            p.setPen(QPen(Palette::Color(Palette::DarkGrey), 1));
            p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        }
    }
    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    p.setPen(m_foreRgb.isValid() ? m_foreRgb : Palette::Color(m_foreColor));
    int flags = int(m_alignment);
    if (!(m_alignment & Qt::AlignVertical_Mask))
        flags |= Qt::AlignTop;
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    // Text starts one pixel below the top edge; a border takes a pixel each side.
    const int inset = m_borderStyle == 1 ? 1 : 0;
    p.drawText(r.adjusted(inset, 1, -inset, 0), flags, m_caption);
}

void VbLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void VbLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

// ---------------------------------------------------------------- VbFrame

VbFrame::VbFrame(QWidget *parent, const QString &caption)
    : QWidget(parent)
    , m_caption(caption)
{
}

void VbFrame::SetCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

QSize VbFrame::sizeHint() const
{
    const QFontMetrics fm(font());
    // The caption sits in the top rule a few pixels in from the left edge.
    return QSize(fm.horizontalAdvance(m_caption) + 16, fm.height() + 8);
}

void VbFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int rule = fm.height() / 2;
    const QRect box = rect().adjusted(0, rule, -1, -1);
    // Etched: a dark rule with a light one just inside it.
    p.setPen(Palette::Color(Palette::DarkGrey));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Palette::Color(Palette::White));
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (m_caption.isEmpty())
        return;
    const int textWidth = fm.horizontalAdvance(m_caption);
    const QRect textBox(6, 0, textWidth + 4, fm.height());
    p.fillRect(textBox, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(textBox, Qt::AlignCenter, m_caption);
}

// ----------------------------------------------------------------- VbLine

VbLine::VbLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetEnds(x1, y1, x2, y2);
}

void VbLine::SetEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    const int left = Twips::ToPx(qMin(x1, x2));
    const int top = Twips::ToPx(qMin(y1, y2));
    const int w = Twips::ToPx(qAbs(x2 - x1)) + 1;
    const int h = Twips::ToPx(qAbs(y2 - y1)) + 1;
    setGeometry(left, top, w, h);
}

QSize VbLine::sizeHint() const
{
    return QSize(Twips::ToPx(qAbs(m_x2 - m_x1)) + 1, Twips::ToPx(qAbs(m_y2 - m_y1)) + 1);
}

void VbLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour);
}

// --------------------------------------------------------------- DieImage

DieImage::DieImage(QWidget *parent)
    : QWidget(parent)
{
}

void DieImage::SetPicture(const QPixmap &picture, int face, bool inverted)
{
    m_picture = picture;
    m_face = face;
    m_inverted = inverted;
    update();
}

QSize DieImage::sizeHint() const
{
    return QSize(DieImageList::PicturePixels, DieImageList::PicturePixels);
}

void DieImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_picture);
}

void DieImage::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    event->accept();
}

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
    QPixmap &picture = m_faces[face - 1];
    if (picture.isNull()) {
        if (m_body.isNull())
            m_body = PaintBody(m_inverted, m_devicePixelRatio);
        picture = m_body.copy();
        picture.setDevicePixelRatio(m_devicePixelRatio);
        PaintPips(picture, face, m_inverted);
    }
    return picture;
}

QPixmap DieImageList::PaintFace(int face, bool inverted, qreal dpr)
{
    QPixmap picture = PaintBody(inverted, dpr);
    PaintPips(picture, face, inverted);
    return picture;
}

namespace {
const QRectF DieBox(0.5, 0.5, DieImageList::PicturePixels - 2.5, DieImageList::PicturePixels - 2.5);
}

QPixmap DieImageList::PaintBody(bool inverted, qreal dpr)
{
    const int size = PicturePixels;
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
    p.drawRoundedRect(DieBox.translated(1.5, 1.5), 7, 7);
    QLinearGradient shade(DieBox.topLeft(), DieBox.bottomRight());
    shade.setColorAt(0, body.lighter(inverted ? 115 : 100));
    shade.setColorAt(1, body.darker(inverted ? 110 : 108));
    p.setBrush(shade);
    p.setPen(QPen(edge, 1));
    p.drawRoundedRect(DieBox, 7, 7);
    return pm;
}

void DieImageList::PaintPips(QPixmap &picture, int face, bool inverted)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor pip = inverted ? QColor(230, 230, 230) : Palette::Color(Palette::Black);
    // Pips on a 3 x 3 grid.
    const qreal c = DieBox.center().x();
    const qreal m = DieBox.center().y();
    const qreal d = PicturePixels * 0.26;
    const qreal r = PicturePixels * 0.085;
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
