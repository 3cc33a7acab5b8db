#include "ui/BandedStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

BandedStyle::BandedStyle(QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(parent);
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const qreal ratio = painter && painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const int band = qMax(1, int(BandRows / ratio));
    // (Bands are put in place by moving them: a painter that scales or turns
    // paints the whole.)
    if (control != CC_ScrollBar || !option || !painter || option->rect.height() <= band
        || painter->deviceTransform().type() > QTransform::TxTranslate) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is painted on a picture of its own rows, whatever the
    // style clips to, then put in place.
    const QRect area = option->rect;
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
            QProxyStyle::drawComplexControl(control, option, &p, widget);
        }
        painter->drawImage(QPoint(area.left(), top), strip);
    }
}
