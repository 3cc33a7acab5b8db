#include "ui/Zoom.h"

#include "ui/Controls.h"
#include "ui/Fit.h"

#include <QApplication>
#include <QLayout>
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

void ScaleFont(QWidget *w, double oldZoom, double newZoom)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = w->font();
    QVariant base = w->property(BaseSizeKey);
    if (!base.isValid()) {
        if (f.pointSizeF() <= 0)
            return; // a size in pixels is the control's own affair
        base = f.pointSizeF() / oldZoom;
        w->setProperty(BaseSizeKey, base);
    }
    f.setPointSizeF(base.toDouble() * newZoom);
    w->setFont(f);
}

bool InLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(w)) >= 0;
}

QRect Scaled(const QRect &r, double ratio)
{
    const auto s = [ratio](int v) { return int(std::lround(v * ratio)); };
    return QRect(s(r.x()), s(r.y()), s(r.width()), s(r.height()));
}

// Places one window again at the scale now in effect, from the twips its
// controls were placed at; a control some other code has moved by pixels
// since (a strip made for a longer text) is scaled as it stands.
void Replace(QWidget *window, double oldScale, double oldZoom)
{
    const double ratio = Twips::Scale() / oldScale;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : std::as_const(all)) {
        if (w != window && w->isWindow())
            continue;
        ScaleFont(w, oldZoom, Twips::Zoom());
        // Held at a fixed size: at the new one.
        const QSize fixedTwips = Twips::PlacedFixedSize(w);
        if (fixedTwips.isValid())
            Twips::SetFixedSize(w, fixedTwips.width(), fixedTwips.height());
        else if (w->minimumSize() == w->maximumSize() && w->minimumWidth() > 0)
            w->setFixedSize(Scaled(QRect(QPoint(), w->minimumSize()), ratio).size());
        if (w == window || InLayout(w))
            continue;
        if (auto *line = qobject_cast<RuleLine *>(w)) {
            line->SetEnds(line->X1(), line->Y1(), line->X2(), line->Y2());
            continue;
        }
        const QRect twips = Twips::Placed(w);
        if (twips.isValid())
            Twips::Place(w, twips.x(), twips.y(), twips.width(), twips.height());
        else
            w->setGeometry(Scaled(w->geometry(), ratio));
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
    const double oldZoom = Twips::Zoom();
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
        Replace(window, oldScale, oldZoom);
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
