// The main window's side of the coach: the log of the game's decisions kept
// from its start, the Options menu item, the window beside the main window,
// and the item's state kept across runs.

#include "ui/frmMain.h"

#include "ui/Accessibility.h"
#include "ui/frmCoach.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

// Whether the coach is open is a preference (Settings::CoachOpen), kept at
// once; the item's check mark shows it.

void frmMain::BuildCoachMenu()
{
    m_coachLog = new Coach::Recorder(m_turn, this);
    m_coachLog->setObjectName(QStringLiteral("coachLog"));
    mnuCoach = mnuOptions->addAction(tr("&Coach"));
    mnuCoach->setObjectName(QStringLiteral("mnuCoach"));
    mnuCoach->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuCoach->setShortcutContext(Qt::WindowShortcut);
    mnuCoach->setCheckable(true);
    connect(mnuCoach, &QAction::triggered, this, [this] {
        mnuCoach->setChecked(!mnuCoach->isChecked()); // the handler reverses the mark itself
        mnuCoach_Click();
    });
}

void frmMain::mnuCoach_Click()
{
    const bool open = !m_settings.value(Settings::CoachOpen);
    m_settings.set(Settings::CoachOpen, open);
    mnuCoach->setChecked(open);
    ShowCoach(open);
    Accessibility::OptionSwitched(this, mnuCoach);
}

void frmMain::RestoreCoach()
{
    if (!m_settings.value(Settings::CoachOpen))
        return;
    mnuCoach->setChecked(true);
    // Beside the main window, once that is on the screen.
    QTimer::singleShot(0, this, [this] {
        if (m_settings.value(Settings::CoachOpen) && !m_unloaded)
            ShowCoach(true);
    });
}

void frmMain::ShowCoach(bool shown)
{
    if (!shown) {
        if (m_coach)
            m_coach->hide();
        return;
    }
    if (!m_coach) {
        m_coach = new frmCoach(m_turn, m_coachLog, this);
        // The same key closes it from its own window, and the game's other
        // keys work there too.
        ShareKeysWith(m_coach);
        connect(m_coach, &frmCoach::closedByPlayer, this, [this] {
            m_settings.set(Settings::CoachOpen, false);
            mnuCoach->setChecked(false);
        });
        connect(m_coach, &frmCoach::speak, this,
                [this](const QString &text, bool now) { Accessibility::CoachRemark(this, text, now); });
    }
    const bool playing = isActiveWindow();
    if (!m_coach->isVisible())
        m_coach->PlaceBeside();
    m_coach->show();
    // The keyboard stays with the game, where a platform gives it to the
    // new window (that may happen later, so ask for it back whatever
    // isActiveWindow says now).
    if (playing)
        activateWindow();
    m_coach->Follow();
}
