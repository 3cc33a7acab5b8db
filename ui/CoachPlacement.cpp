#include "ui/CoachPlacement.h"

#include <QtGlobal>

#include <array>

namespace CoachPlacement {

namespace {

// Edges as the first pixel outside, which QRect::right() and bottom() are not.
int End(int start, int length) { return start + length; }
int RightEnd(const QRect &r) { return End(r.x(), r.width()); }
int BottomEnd(const QRect &r) { return End(r.y(), r.height()); }

// Start of a span of length within [lo, hi), as near to wanted as it fits.
int Within(int wanted, int length, int lo, int hi)
{
    // Taken first so that qBound never gets an upper limit below its lower one. With lo 0, hi 1000
    // and length 300, a wanted 900 becomes 700.
    if (length >= hi - lo)
        return lo;
    return qBound(lo, wanted, hi - length);
}

// The room on one side of the main window, and the coach's frame in it.
struct Candidate
{
    Side side;
    QRect room;
    QRect frame;
    bool whole = false; // the preferred size fits
    bool usable = false; // at least the minimum fits
    // Widened before multiplying, so a large frame cannot overflow int.
    qint64 Area() const { return qint64(frame.width()) * frame.height(); }
};

// Fits the coach into the strip on one side of the main window. A strip without room returns early
// with whole and usable both false, which makes Place pass over it.
Candidate Beside(Side side, const Request &r)
{
    const QRect &a = r.area;
    const QRect &m = r.main;
    Candidate c{side, QRect(), QRect()};
    switch (side) {
    case Side::Right:
        c.room = QRect(QPoint(RightEnd(m) + Gap, a.y()), QPoint(a.right(), a.bottom()));
        break;
    case Side::Left:
        // QRect takes its last pixel inclusively, hence the extra 1: with the main window at x 500
        // the room ends at 491, leaving pixels 492 to 499 as the gap.
        c.room = QRect(QPoint(a.x(), a.y()), QPoint(m.x() - Gap - 1, a.bottom()));
        break;
    case Side::Below:
        c.room = QRect(QPoint(a.x(), BottomEnd(m) + Gap), QPoint(a.right(), a.bottom()));
        break;
    case Side::Above:
        c.room = QRect(QPoint(a.x(), a.y()), QPoint(a.right(), m.y() - Gap - 1));
        break;
    default:
        break;
    }
    // A main window flush with the right edge of the area gives the right-hand room a width of -8.
    if (c.room.width() <= 0 || c.room.height() <= 0)
        return c;
    const QSize size = r.preferred.boundedTo(c.room.size());
    c.whole = size == r.preferred;
    c.usable = size.width() >= r.minimum.width() && size.height() >= r.minimum.height();
    // Beside: level with the main window's top; below or above: with its left.
    int x = 0;
    int y = 0;
    switch (side) {
    case Side::Right:
        x = c.room.x();
        y = Within(m.y(), size.height(), c.room.y(), BottomEnd(c.room));
        break;
    case Side::Left:
        // Pushed against the main window's end of the room, so a shrunk or small coach still
        // stands one gap away.
        x = RightEnd(c.room) - size.width();
        y = Within(m.y(), size.height(), c.room.y(), BottomEnd(c.room));
        break;
    case Side::Below:
        x = Within(m.x(), size.width(), c.room.x(), RightEnd(c.room));
        y = c.room.y();
        break;
    case Side::Above:
        x = Within(m.x(), size.width(), c.room.x(), RightEnd(c.room));
        y = BottomEnd(c.room) - size.height();
        break;
    default:
        break;
    }
    c.frame = QRect(QPoint(x, y), size);
    return c;
}

// No side has room: the minimum size on the screen, where it covers the
// least of the main window.
Placement Over(const Request &r)
{
    const QRect &a = r.area;
    // The area has the last word: a minimum larger than the screen is cut down to it.
    const QSize size = r.minimum.expandedTo(QSize(1, 1)).boundedTo(a.size());
    Placement best{QRect(), Side::Over};
    qint64 bestCovered = -1;
    const std::array<QPoint, 4> corners{QPoint(RightEnd(a) - size.width(), a.y()), QPoint(a.x(), a.y()),
                                        QPoint(RightEnd(a) - size.width(), BottomEnd(a) - size.height()),
                                        QPoint(a.x(), BottomEnd(a) - size.height())};
    for (const QPoint &at : corners) {
        const QRect frame(at, size);
        const QRect covered = frame.intersected(r.main);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        // Strictly less, so on a tie the earlier corner wins, top right first.
        if (bestCovered < 0 || area < bestCovered) {
            bestCovered = area;
            best.frame = frame;
        }
    }
    return best;
}

} // namespace

Placement Place(const Request &r)
{
    if (!r.area.isValid())
        return {QRect(r.main.topLeft() + QPoint(r.main.width() + Gap, 0), r.preferred), Side::Right};
    if (r.kept.isValid() && r.area.contains(r.kept) && !r.kept.intersects(r.main))
        return {r.kept, Side::Kept};
    const Candidate *best = nullptr;
    std::array<Candidate, 4> sides{Beside(Side::Right, r), Beside(Side::Left, r), Beside(Side::Below, r),
                                   Beside(Side::Above, r)};
    // Beside the main window as before, so that it does not jump about.
    for (const Candidate &c : sides) {
        if (c.side == r.prefer && c.usable)
            return {c.frame, c.side};
    }
    for (const Candidate &c : sides) {
        if (c.whole)
            return {c.frame, c.side};
        if (c.usable && (!best || c.Area() > best->Area()))
            best = &c;
    }
    if (best)
        return {best->frame, best->side};
    return Over(r);
}

QRect MakeRoom(const Request &r)
{
    const QRect &a = r.area;
    const QRect &m = r.main;
    if (!a.isValid() || m.isEmpty())
        return m;
    const int w = r.minimum.width();
    const int h = r.minimum.height();
    // For each side: the least move of the main window along its axis that
    // gives the coach its room there, if the screen holds both.
    struct Move
    {
        Side side;
        bool possible;
        QPoint by;
    };
    // The main window's furthest left and top that leave room right of it
    // and below it, and its nearest that leave room left of it and above it.
    const int leftmostForLeft = a.x() + w + Gap;
    const int rightmostForRight = RightEnd(a) - Gap - w - m.width();
    const int topmostForAbove = a.y() + h + Gap;
    const int lowestForBelow = BottomEnd(a) - Gap - h - m.height();
    const bool wideEnough = w + Gap + m.width() <= a.width() && h <= a.height() && m.height() <= a.height();
    const bool highEnough = h + Gap + m.height() <= a.height() && w <= a.width() && m.width() <= a.width();
    const std::array<Move, 4> moves{{{Side::Right, wideEnough, QPoint(qMin(rightmostForRight - m.x(), 0), 0)},
                                     {Side::Left, wideEnough, QPoint(qMax(leftmostForLeft - m.x(), 0), 0)},
                                     {Side::Below, highEnough, QPoint(0, qMin(lowestForBelow - m.y(), 0))},
                                     {Side::Above, highEnough, QPoint(0, qMax(topmostForAbove - m.y(), 0))}}};
    // Unmoved where a side has room; else towards the side it stood on, or
    // else as little as makes room.
    const Move *best = nullptr;
    for (const Move &move : moves) {
        if (move.possible && move.by.isNull())
            return m;
    }
    for (const Move &move : moves) {
        if (!move.possible)
            continue;
        if (move.side == r.prefer) {
            best = &move;
            break;
        }
        if (!best || move.by.manhattanLength() < best->by.manhattanLength())
            best = &move;
    }
    if (!best)
        return m;
    QRect moved = m.translated(best->by);
    // Kept on the screen, where a move along one axis left it as it was.
    moved.moveLeft(qBound(a.x(), moved.x(), RightEnd(a) - moved.width()));
    moved.moveTop(qBound(a.y(), moved.y(), BottomEnd(a) - moved.height()));
    return moved;
}

Side SideOf(const QRect &coach, const QRect &main)
{
    if (coach.isEmpty() || main.isEmpty() || coach.intersects(main))
        return Side::Over;
    // Apart by no more than this on one axis and overlapping on the other.
    constexpr int Near = 3 * Gap;
    // Sharing a single pixel row or column is enough; a coach placed diagonally off a corner
    // shares neither and counts as Over.
    const bool rows = coach.y() < BottomEnd(main) && main.y() < BottomEnd(coach);
    const bool columns = coach.x() < RightEnd(main) && main.x() < RightEnd(coach);
    if (rows && coach.x() >= RightEnd(main) && coach.x() - RightEnd(main) <= Near)
        return Side::Right;
    if (rows && RightEnd(coach) <= main.x() && main.x() - RightEnd(coach) <= Near)
        return Side::Left;
    if (columns && coach.y() >= BottomEnd(main) && coach.y() - BottomEnd(main) <= Near)
        return Side::Below;
    if (columns && BottomEnd(coach) <= main.y() && main.y() - BottomEnd(coach) <= Near)
        return Side::Above;
    return Side::Over;
}

QRect Follow(const QRect &coach, const QRect &oldMain, const Request &r)
{
    const QRect &newMain = r.main;
    const Side side = SideOf(coach, oldMain);
    if (side != Side::Over) {
        // With the edge it stands by, whether the main window moved or
        // changed size.
        QPoint by = newMain.topLeft() - oldMain.topLeft();
        if (side == Side::Right)
            by.setX(RightEnd(newMain) - RightEnd(oldMain));
        else if (side == Side::Below)
            by.setY(BottomEnd(newMain) - BottomEnd(oldMain));
        const QRect moved = coach.translated(by);
        if (!r.area.isValid() || (r.area.contains(moved) && !moved.intersects(newMain)))
            return moved == coach ? QRect() : moved;
        Request again = r;
        again.kept = QRect();
        const QRect placed = Place(again).frame;
        return placed == coach ? QRect() : placed;
    }
    if (coach.intersects(newMain)) {
        Request again = r;
        again.kept = QRect();
        const QRect placed = Place(again).frame;
        return placed == coach ? QRect() : placed;
    }
    return QRect();
}

} // namespace CoachPlacement
