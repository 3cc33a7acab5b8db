#pragma once
// Every text shown whole: where a caption needs more room than its control
// has (a longer translation, a long name), the window's layout grows to
// give it that room, never the text cut or the font made smaller.
//
// The windows place their controls at fixed positions. Room is made as a
// strip opened across the window at the control's right edge (or, for a
// caption broken into lines, below it): everything beyond the strip moves
// on, everything across it widens, and the window grows by the strip.
// Where every caption fits, nothing moves.

#include <QList>
#include <QSize>
#include <QString>

class QWidget;

namespace Fit {

struct Clip
{
    QWidget *widget = nullptr;
    QString text;
    QSize more; // the room the text lacks, in pixels (0 where it has enough)
};

// The controls of the window, shown or to be shown with it, whose text
// needs more room than they have: labels, frames, buttons, list boxes and
// text boxes.
QList<Clip> Clipped(const QWidget *window);

// Grows the window until nothing in it is clipped. Returns whether it changed.
bool Grow(QWidget *window);

// Fits every window as it is shown, and again when a caption, a list's
// choice or a text box's text changes.
void Install();

} // namespace Fit
