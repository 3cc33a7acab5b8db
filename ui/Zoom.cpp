#include "ui/Zoom.h"

#include "ui/Controls.h"
#include "ui/Fit.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {

int g_percent = 100;
AreaSource &Source()
{
    static AreaSource source;
    return source;
}

// A font's size at 100%, kept on the control the first time it is zoomed.
constexpr const char *BaseSizeKey = "tarnoZoomBasePt";

void ScaleFont(QWidget *w, double oldScale)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = w->font();
    QVariant base = w->property(BaseSizeKey);
    if (!base.isValid()) {
        // Unscaled, a font has its size in points; scaled, in the whole
        // pixels of its whole 100% pixels times the scale, rounded down
        // (Fonts::SetSize): the 100% size is the one whole number that gives.
        if (f.pointSizeF() > 0)
            base = f.pointSizeF();
        else if (f.pixelSize() > 0)
            base = std::ceil(f.pixelSize() / oldScale - 1e-6) * 72.0 / 96.0;
        else
            return;
        w->setProperty(BaseSizeKey, base);
    }
    Fonts::SetSize(f, base.toDouble());
    w->setFont(f);
}

bool InLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

// Places one window again at the scale now in effect, as if it had been
// made at it: every control from the twips it was placed at (room made for
// a longer text is made again afterwards, at the new size).
void Replace(QWidget *window, double oldScale)
{
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : std::as_const(all)) {
        if (w != window && w->isWindow())
            continue;
        ScaleFont(w, oldScale);
        const QSize fixed = Twips::DesignFixedSize(w);
        if (fixed.isValid())
            Twips::SetFixedSize(w, fixed.width(), fixed.height());
        if (w == window || InLayout(w))
            continue;
        if (auto *line = qobject_cast<RuleLine *>(w)) {
            line->PlaceAgain();
            continue;
        }
        const QRect twips = Twips::Design(w);
        if (twips.isValid())
            Twips::Place(w, twips.x(), twips.y(), twips.width(), twips.height());
    }
    if (window->layout())
        window->layout()->activate();
}

} // namespace

int Current() { return g_percent; }

double DesktopScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double dpi = screen->logicalDotsPerInchY();
    // The usual 96 exactly, and a sane range beside it.
    if (dpi <= 0 || std::abs(dpi - 96.0) < 0.5)
        return 1.0;
    return std::clamp(dpi / 96.0, 0.5, 4.0);
}

bool Apply(int percent)
{
    if (std::find(Steps.begin(), Steps.end(), percent) == Steps.end())
        percent = 100;
    const double oldScale = Twips::Scale();
    Twips::SetScale(percent / 100.0, DesktopScale());
    const bool changed = percent != g_percent || Twips::Scale() != oldScale;
    g_percent = percent;
    if (!changed)
        return false;
    // The windows without a font of their own (message boxes, menus) follow
    // the application's.
    if (qApp)
        QApplication::setFont(Fonts::Sans());
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        Replace(window, oldScale);
    // A menu took its window's font when it was made and does not follow it
    // on its own: it takes the zoomed one (from then on it is zoomed as any
    // control with a font of its own).
    for (QWidget *window : windows) {
        if (qobject_cast<QMenu *>(window) && window->parentWidget() && !window->testAttribute(Qt::WA_SetFont))
            window->setFont(window->parentWidget()->font());
    }
    emit Notifier::Instance()->changed(percent);
    // Whatever longer texts needed room at the old zoom may need it again.
    for (QWidget *window : windows) {
        if (window->isVisible())
            Fit::Grow(window);
    }
    return true;
}

int StepUp(int percent, int largest)
{
    for (int step : Steps) {
        if (step > percent)
            return step <= largest ? step : percent;
    }
    return percent;
}

int StepDown(int percent)
{
    int below = Steps.front();
    for (int step : Steps) {
        if (step >= percent)
            break;
        below = step;
    }
    return below;
}

int Largest(const QSize &area, const std::function<QSize(int percent)> &windowAt)
{
    int largest = Steps.front();
    for (int step : Steps) {
        const QSize size = windowAt(step);
        if (size.width() <= area.width() && size.height() <= area.height())
            largest = step;
        else
            break;
    }
    return largest;
}

void SetAreaSource(AreaSource source) { Source() = std::move(source); }

QRect AvailableArea(const QWidget *window)
{
    if (Source())
        return Source()(window);
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

Notifier *Notifier::Instance()
{
    static Notifier *notifier = new Notifier;
    return notifier;
}

} // namespace Zoom
