#pragma once
// One copy of the game per user: a second start brings the running game's
// window to the front and ends, so that two copies never write their
// options and players over each other's.

#include <QString>

class QWidget;

namespace SingleCopy {

// The name of this user's local socket: in XDG_RUNTIME_DIR where it is
// set, else in the temporary folder with the user's number.
QString ServerName();

// True when a copy of the game of this user is running: it has been asked
// to bring its window to the front, and this one should end.
bool HandOver();

// From now on, each later start brings this window (or the modal window in
// front of it) to the front. Call once, after HandOver returned false.
void Serve(QWidget *window);

} // namespace SingleCopy
