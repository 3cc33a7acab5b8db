#pragma once
// The coach window's controls, found by their names among its children as
// MainParts.h finds the main window's. The window keeps them private; tests
// and tools reach them only through these. A name that is not there ends the
// program with that name.

#include "MainParts.h"

#include "game/Solver.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace TestSupport {

// A new main window in w, rolls not animated, with the coach open beside it
// and the solver ready; ready runs on the window before it shows. Nothing
// when either window did not show.
inline frmCoach *OpenCoachBeside(std::unique_ptr<frmMain> &w, const std::function<void(frmMain &)> &ready = {})
{
    Solve::Solver::instance().waitUntilReady();
    w.reset(new frmMain);
    Action(*w, "mnuAnimation")->setChecked(false);
    if (ready)
        ready(*w);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    Action(*w, "mnuCoach")->trigger();
    auto *coach = w->findChild<frmCoach *>();
    if (!coach || !QTest::qWaitForWindowExposed(coach))
        return nullptr;
    return coach;
}

namespace detail {

template <typename T> T *CoachPart(const frmCoach &coach, const char *name)
{
    T *found = coach.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the coach window has no %s named '%s'", T::staticMetaObject.className(), name);
    return found;
}

} // namespace detail

// The first line of the window: whose decision it is and the best option.
inline QLabel *CoachStatus(const frmCoach &c) { return detail::CoachPart<QLabel>(c, "lblCoachStatus"); }
// The solve's progress, shown when the solve takes a while.
inline QProgressBar *CoachProgress(const frmCoach &c) { return detail::CoachPart<QProgressBar>(c, "prgCoachSolve"); }
// One row a seat: its name and its chance.
inline QTreeWidget *CoachChanceRows(const frmCoach &c) { return detail::CoachPart<QTreeWidget>(c, "lvwCoachChances"); }
// The options of the decision faced, their caption and the option set up now.
inline QLabel *CoachOptionsCaption(const frmCoach &c) { return detail::CoachPart<QLabel>(c, "lblCoachOptions"); }
inline QTreeWidget *CoachOptionRows(const frmCoach &c) { return detail::CoachPart<QTreeWidget>(c, "lvwCoachOptions"); }
inline QLabel *CoachSetup(const frmCoach &c) { return detail::CoachPart<QLabel>(c, "lblCoachSetup"); }
// The decisions log: its caption, whose it is, its rows and the cost so far.
inline QLabel *CoachLogCaption(const frmCoach &c) { return detail::CoachPart<QLabel>(c, "lblCoachLog"); }
inline QComboBox *CoachSeat(const frmCoach &c) { return detail::CoachPart<QComboBox>(c, "cboCoachSeat"); }
inline QTreeWidget *CoachLogRows(const frmCoach &c) { return detail::CoachPart<QTreeWidget>(c, "lvwCoachLog"); }
inline QLabel *CoachTotal(const frmCoach &c) { return detail::CoachPart<QLabel>(c, "lblCoachTotal"); }
// The Say button and its shortcut's action.
inline QPushButton *CoachSay(const frmCoach &c) { return detail::CoachPart<QPushButton>(c, "cmdCoachSay"); }
inline QAction *CoachSayAction(const frmCoach &c) { return detail::CoachPart<QAction>(c, "mnuCoachSay"); }
// The pane everything scrolls in on a screen too low for it.
inline QScrollArea *CoachPane(const frmCoach &c) { return detail::CoachPart<QScrollArea>(c, "scrCoach"); }

} // namespace TestSupport
