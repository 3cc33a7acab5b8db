#pragma once
// Where the coach's window goes: beside the main window, or below or above
// it, shrunk to the room there is, never over it and always on the screen.
// Plain geometry on frame rectangles (title bar and borders included), so
// that it can be checked on any screen without showing a window.

#include <QRect>
#include <QSize>

namespace CoachPlacement {

// Room left between the two windows.
constexpr int Gap = 8;

enum class Side { Kept, Right, Left, Below, Above, Over };

struct Request
{
    QRect area;      // the screen's available geometry
    QRect main;      // the main window's frame
    QSize preferred; // the coach's frame at the size it would like
    QSize minimum;   // the smallest frame it can be shown at
    QRect kept;      // where the player left it, or null
    Side prefer = Side::Over; // the side it stood on, kept when it has room
};

struct Placement
{
    QRect frame;
    Side side = Side::Over;
};

// The place for the coach. Where the player left it stays if that is on the
// screen and off the main window; otherwise the side it stood on if that has
// room for the minimum, the first side with room for the preferred size, or
// else the side with the most room for a shrunk window.
// With no room anywhere beside, the coach is shown over as little of the
// main window as it can. The frame always lies within the area when the
// area can hold the minimum.
Placement Place(const Request &request);

// Where the main window goes as it changes size (at a new zoom), from where
// it would stand: there, if a coach of the minimum size has room beside,
// below or above it; else moved on the screen to make that room on the side
// the coach stood on (prefer), or else as little as makes room on another.
// Unmoved when the screen cannot hold both.
QRect MakeRoom(const Request &request);

// The side of main that coach stands beside, within a few gaps, or Over
// when it stands apart or on it.
Side SideOf(const QRect &coach, const QRect &main);

// Where a coach at coach goes when the main window moves or changes size
// from oldMain to newMain: one that stood beside it moves with the edge it
// stood by, one that now covers it is placed anew, any other stays. Null
// when the coach stays where it is.
QRect Follow(const QRect &coach, const QRect &oldMain, const Request &request);

} // namespace CoachPlacement
