#pragma once
#include <QIcon>
// The application icon at every size it was drawn in, shared by the windows
// and the desktop entry.
QIcon TarnoIcon();
