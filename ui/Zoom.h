#pragma once
// Zoom: every window of the game at 100% to 300%, as one. The twips every
// control is placed in turn into pixels at one place (Twips::ToPx), times
// the zoom and the desktop's own text scale; fonts, pictures, lines and
// borders follow, each drawn at its zoomed size. A change of zoom places
// the open windows again from their twips.

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>

class QWidget;

namespace Zoom {

// The zooms offered, in percent, smallest first.
constexpr std::array<int, 5> Steps{100, 125, 150, 200, 300};

// The zoom in effect, in percent.
int Current();
// The desktop's text scale: the screen's font dpi over 96 (1 on most desktops).
double DesktopScale();

// Puts the zoom into effect for the windows made from now on and places
// every open window of the game again at it. Returns whether it changed.
bool Apply(int percent);

// The step one up or down from the given zoom, kept within the steps and
// under `largest`.
int StepUp(int percent, int largest);
int StepDown(int percent);

// The largest step whose window, of the size `windowAt(step)` in logical
// pixels, fits the area; 100% always counts as fitting.
int Largest(const QSize &area, const std::function<QSize(int percent)> &windowAt);

// The screen area a window may take (the screen's available geometry); tests
// may put another in its place. An empty function restores the screen's.
using AreaSource = std::function<QRect(const QWidget *window)>;
void SetAreaSource(AreaSource source);
QRect AvailableArea(const QWidget *window);

// Said after every change, once the windows stand at the new zoom: windows
// that draw at a size of their own (a text's default font, a list's
// pictures) follow it.
class Notifier : public QObject
{
    Q_OBJECT
public:
    static Notifier *Instance();
signals:
    void changed(int percent);
};

} // namespace Zoom
