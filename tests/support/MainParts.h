#pragma once
// The main window's controls and the objects it plays with, found by their
// names among its children, as any code outside the window finds them. The
// window keeps them private; tests and tools reach them only through these.
// A name that is not there ends the program with that name: a renamed
// control shows at once, not as a null pointer somewhere later.

#include "game/ComputerPlayer.h"
#include "game/ShownBoard.h"
#include "game/TurnModel.h"
#include "ui/Controls.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace TestSupport {

namespace detail {

template <typename T> T *Found(const frmMain &w, const QString &name, Qt::FindChildOptions options)
{
    T *found = w.findChild<T *>(name, options);
    if (!found)
        qFatal("the main window has no %s named '%s'", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

inline QString Indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

} // namespace detail

// The turn model, the computer's seats, the board shown and (once opened) the coach.
inline TurnModel &TurnOf(const frmMain &w) { return *detail::Found<TurnModel>(w, QString(), Qt::FindDirectChildrenOnly); }
inline ComputerPlayer &ComputerOf(const frmMain &w)
{
    return *detail::Found<ComputerPlayer>(w, QString(), Qt::FindDirectChildrenOnly);
}
inline ShownBoard &BoardOf(const frmMain &w) { return *detail::Found<ShownBoard>(w, QString(), Qt::FindDirectChildrenOnly); }
inline frmCoach *CoachOf(const frmMain &w) { return w.findChild<frmCoach *>(QString(), Qt::FindDirectChildrenOnly); }

// A menu item ("mnuUseKeyboard") and a menu ("mnuOptions"); a menu's own
// item bears the menu's name too, so an item is looked for among the items.
inline QAction *Action(const frmMain &w, const char *name)
{
    const QString wanted = QLatin1String(name);
    for (QAction *a : w.findChildren<QAction *>(wanted)) {
        if (!a->menu())
            return a;
    }
    qFatal("the main window has no menu item named '%s'", name);
}
inline QMenu *Menu(const frmMain &w, const char *name) { return detail::Found<QMenu>(w, QLatin1String(name), Qt::FindChildrenRecursively); }

// The Roll/Accept button and the roll's timer.
inline QPushButton *RollButton(const frmMain &w) { return detail::Found<QPushButton>(w, QStringLiteral("cmdRoll"), Qt::FindChildrenRecursively); }
inline QTimer *RollTimer(const frmMain &w) { return detail::Found<QTimer>(w, QStringLiteral("tmrRoll"), Qt::FindChildrenRecursively); }

// Die i (0..4), imgDie(i).
inline DieView *Die(const frmMain &w, int i) { return detail::Found<DieView>(w, detail::Indexed("imgDie", i), Qt::FindChildrenRecursively); }
// The score cell of category k (1..13): lblLeft(1..6), then lblRight(1..7).
inline CaptionLabel *Cell(const frmMain &w, int k)
{
    const QString name = k <= 6 ? detail::Indexed("lblLeft", k) : detail::Indexed("lblRight", k - 6);
    return detail::Found<CaptionLabel>(w, name, Qt::FindChildrenRecursively);
}
// A label by its name ("lblPleaseRoll"), or one of a row of them ("lblKeep", 2).
inline CaptionLabel *Label(const frmMain &w, const char *name)
{
    return detail::Found<CaptionLabel>(w, QLatin1String(name), Qt::FindChildrenRecursively);
}
inline CaptionLabel *Label(const frmMain &w, const char *name, int index)
{
    return detail::Found<CaptionLabel>(w, detail::Indexed(name, index), Qt::FindChildrenRecursively);
}
// The name label of category k (1..13) on the scoreboard.
inline CaptionLabel *CategoryLabel(const frmMain &w, int k)
{
    static const char *const names[14] = {nullptr,           "lblOnes",           "lblTwos",
                                          "lblThrees",       "lblFours",          "lblFives",
                                          "lblSixes",        "lbl3OfAKindLbl",    "lbl4ofAKindLbl",
                                          "lblFullHouseLbl", "lblSmallStraightLbl", "lblLargeStraightLbl",
                                          "lblTarnoLbl",     "lblChanceLbl"};
    if (k < 1 || k > 13)
        qFatal("no category %d", k);
    return Label(w, names[k]);
}
// The drawn rules Line1..Line8.
inline RuleLine *Line(const frmMain &w, int n)
{
    return detail::Found<RuleLine>(w, QStringLiteral("Line%1").arg(n), Qt::FindChildrenRecursively);
}
// The scoreboard's frame and the dice tray.
inline CaptionFrame *Scoreboard(const frmMain &w)
{
    return detail::Found<CaptionFrame>(w, QStringLiteral("fraScoreboard"), Qt::FindChildrenRecursively);
}
inline QWidget *DiceArea(const frmMain &w) { return detail::Found<QWidget>(w, QStringLiteral("picDisplayer"), Qt::FindChildrenRecursively); }

// For programs without Qt Test (the tools): a click on a control as the
// mouse makes it, pressed and released at its centre; and a key pressed and
// released where the window's keyboard focus is.
inline void Press(QWidget *control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}
inline void PressKey(frmMain &w, int key)
{
    QWidget *target = w.focusWidget() ? w.focusWidget() : w.centralWidget();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace TestSupport
