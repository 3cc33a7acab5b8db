#include "ui/AppIcon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// The icons are compiled into the static library; naming the resource here
// keeps the linker from dropping it. Outside any namespace, as the macro asks.
static void LoadIconResource()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(tarno);
        return true;
    }();
    (void)loaded;
}

namespace {

constexpr int DrawnSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Lists every drawn size but decodes a picture only when a size is asked
// for. QIcon::addFile decodes each file as it is added, and the platform
// asks for none of them before the first frame (the desktop shows the entry's
// icon from the icon theme), so decoding all seven would only delay it.
class TarnoIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const int want = qMax(size.width(), size.height());
        int drawn = DrawnSizes[std::size(DrawnSizes) - 1];
        for (int px : DrawnSizes) {
            if (px >= want) {
                drawn = px;
                break;
            }
        }
        QPixmap &picture = m_pictures[drawn];
        if (picture.isNull())
            picture = QPixmap(QStringLiteral(":/icons/tarno-%1.png").arg(drawn));
        if (picture.isNull())
            return picture;
        const QSize fit = QSize(drawn, drawn).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(drawn, drawn));
        QPixmap out = fit == picture.size() ? picture
                                            : picture.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal && state == QIcon::Off)
            return out;
        // The platform's look of a disabled or selected icon.
        return QIcon(out).pixmap(out.size(), mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int largest = DrawnSizes[std::size(DrawnSizes) - 1];
        return QSize(largest, largest).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(largest, largest));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off)
            return sizes;
        for (int px : DrawnSizes)
            sizes.append(QSize(px, px));
        return sizes;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    QIconEngine *clone() const override { return new TarnoIconEngine(*this); }
    QString key() const override { return QStringLiteral("TarnoIconEngine"); }
    bool isNull() override { return false; }

private:
    std::map<int, QPixmap> m_pictures;
};

class IconAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: it runs once the paint pass this paint belongs to has
            // been flushed to the screen.
            QMetaObject::invokeMethod(
                qGuiApp, [] { QGuiApplication::setWindowIcon(TarnoIcon()); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void SetApplicationIconAfterFirstPaint(QWidget *window)
{
    window->installEventFilter(new IconAfterFirstPaint(window));
}

QIcon TarnoIcon()
{
    LoadIconResource();
    return QIcon(new TarnoIconEngine);
}
