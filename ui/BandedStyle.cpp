#include "ui/BandedStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>
#include <cstring>

BandedStyle::BandedStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

BandedStyle::~BandedStyle() = default;

void BandedStyle::SetKeeping(bool keep)
{
    m_keep = keep;
    m_kept.clear();
}

int BandedStyle::MostRows(qreal ratio)
{
    return qMax(1, int((ratio == 1.0 ? BandRows : ScaledBandRows) / ratio));
}

size_t qHash(const BandedStyle::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.maximum, key.position, key.pageStep, key.state,
                      key.activeSubControls, key.palette);
}

void BandedStyle::PaintBands(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget,
                             qreal ratio, QImage *into) const
{
    const int most = MostRows(ratio);
    const QRect area = option->rect;
    const int bands = (area.height() + most - 1) / most;
    const int band = (area.height() + bands - 1) / bands;
    // Each band is painted on a picture of its own rows, whatever the
    // style clips to, then put in place.
    for (int top = area.top(); top <= area.bottom(); top += band) {
        const int rows = qMin(band, area.bottom() + 1 - top);
        QImage strip(QSize(area.width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        {
            QPainter p(&strip);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.translate(-area.left(), -top);
            QProxyStyle::drawComplexControl(CC_ScrollBar, option, &p, widget);
        }
        if (!into) {
            painter->drawImage(QPoint(area.left(), top), strip);
            continue;
        }
        // The band's rows, as they are, in their place in the whole.
        const int first = (top - area.top()) * int(ratio);
        for (int y = 0; y < strip.height() && first + y < into->height(); ++y)
            std::memcpy(into->scanLine(first + y), strip.constScanLine(y), std::size_t(strip.bytesPerLine()));
    }
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const qreal ratio = painter && painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const int band = MostRows(ratio);
    // (Bands are put in place by moving them: a painter that scales beyond
    // the device's own ratio, or turns, paints the whole.)
    const QTransform transform = painter ? painter->deviceTransform() : QTransform();
    // (Nor on a device of a fractional ratio, where bands would not meet on
    // whole pixels.)
    if (control != CC_ScrollBar || !option || !painter || transform.type() > QTransform::TxScale
        || transform.m11() != ratio || transform.m22() != ratio || ratio != std::round(ratio)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // A picture is kept where it lands on whole device pixels, and for a
    // style that paints a bar from its option alone (not one that fades it
    // in and out over time).
    const bool keepable = m_keep && bar && ratio == std::round(ratio) && option->rect.isValid()
                          && transform.dx() == std::round(transform.dx()) && transform.dy() == std::round(transform.dy())
                          && !proxy()->styleHint(SH_ScrollBar_Transient, option, widget);
    if (!keepable) {
        ++m_painted;
        if (option->rect.height() <= band)
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        else
            PaintBands(option, painter, widget, ratio, nullptr);
        return;
    }
    Key key;
    key.size = option->rect.size();
    key.orientation = int(bar->orientation);
    key.minimum = bar->minimum;
    key.maximum = bar->maximum;
    key.position = bar->sliderPosition;
    key.value = bar->sliderValue;
    key.singleStep = bar->singleStep;
    key.pageStep = bar->pageStep;
    key.upsideDown = bar->upsideDown;
    key.state = int(option->state);
    key.subControls = int(option->subControls);
    key.activeSubControls = int(option->activeSubControls);
    key.direction = int(option->direction);
    key.palette = option->palette.cacheKey();
    key.ratio = int(ratio);
    key.hints = int(painter->renderHints());
    auto kept = m_kept.constFind(key);
    if (kept == m_kept.constEnd()) {
        ++m_painted;
        QImage picture(option->rect.size() * key.ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(key.ratio);
        picture.fill(Qt::transparent);
        if (option->rect.height() <= band) {
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
        } else {
            PaintBands(option, painter, widget, ratio, &picture);
        }
        // A bar takes a new look as its list grows: the old ones go at once
        // when there are many.
        if (m_kept.size() >= KeptLooks)
            m_kept.clear();
        kept = m_kept.insert(key, picture);
    }
    painter->drawImage(option->rect.topLeft(), *kept);
}
