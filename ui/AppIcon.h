#pragma once
#include <QIcon>

class QWidget;

// The application icon at every size it was drawn in, shared by the windows
// and the desktop entry. A picture is decoded when a size is first asked for.
QIcon TarnoIcon();

// Makes TarnoIcon() the application's icon once the window's first paint
// has reached the screen. Some platforms (X11) take every size of a window's
// icon when the window is made; set later, decoding them does not hold up
// the first frame.
void SetApplicationIconAfterFirstPaint(QWidget *window);
