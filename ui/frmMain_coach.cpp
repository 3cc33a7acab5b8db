// The main window's side of the coach: the log of the game's decisions kept
// from its start, the Options menu item, the window beside the main window,
// and the item's state kept across runs.

#include "ui/frmMain.h"

#include "data/GameResults.h"
#include "game/Policy.h"
#include "game/ShownBoard.h"
#include "game/Solver.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/frmCoach.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

// The hints are worked out again only for another roll or another sheet.
bool frmMain::SameHint(const HintKey &a, const HintKey &b)
{
    return a.dice == b.dice && a.rolls == b.rolls && a.row == b.row;
}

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
    mnuHints = mnuOptions->addAction(tr("Show Hints on the Board"));
    mnuHints->setObjectName(QStringLiteral("mnuHints"));
    mnuHints->setCheckable(true);
    mnuHints->setChecked(m_settings.value(Settings::CoachHints));
    connect(mnuHints, &QAction::toggled, this, [this](bool on) {
        m_settings.set(Settings::CoachHints, on);
        ShowHints();
    });
}

void frmMain::ShowHints()
{
    const TurnModel &t = *m_turn;
    const bool on = mnuHints->isChecked() && m_coach && m_coach->isVisible() && !m_computer->ComputerTurn()
                    && m_board->Current() && t.RollPhase() == 0 && (t.DiceMovable() || t.ChoosingCategory())
                    && Solve::Solver::instance().ready();
    unsigned rollAgain = 0;
    int category = 0;
    if (on) {
        const HintKey key{t.DieValues(), t.ChoosingCategory() ? 3 : t.RollCount(), t.GameState().Row(t.CurrentPlayer())};
        // Worked out once for each roll, not at every repaint.
        if (!SameHint(key, m_hintKey)) {
            m_hintKey = key;
            const Computer::ExpertPolicy best(Solve::Solver::instance());
            const Computer::Decision d = best.decide(key.dice, key.rolls, key.row);
            m_hintRollAgain = d.kind == Computer::Decision::Kind::Keep ? ~d.keepMask & 0x1Fu : 0;
            m_hintCategory = d.kind == Computer::Decision::Kind::Choose ? d.category : 0;
        }
        rollAgain = t.DiceMovable() ? m_hintRollAgain : 0;
        category = t.ChoosingCategory() ? m_hintCategory : 0;
    }
    for (int i = 0; i < 5; ++i)
        imgDie[std::size_t(i)]->SetHintMark((rollAgain >> i) & 1u);
    for (int k = 1; k <= 13; ++k)
        m_cells[std::size_t(k)]->SetHintMark(k == category && t.CategorySelectable(k));
}

void frmMain::mnuCoach_Click()
{
    const bool open = !m_settings.value(Settings::CoachOpen);
    m_settings.set(Settings::CoachOpen, open);
    mnuCoach->setChecked(open);
    ShowCoach(open);
    Accessibility::OptionSwitched(m_access, mnuCoach);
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
        ShowHints();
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
            ShowHints();
        });
        connect(m_coach, &frmCoach::speak, this,
                [this](const QString &text, bool now) { Accessibility::CoachRemark(m_access, text, now); });
        m_coach->SetHighScoreToBeat([this]() -> std::optional<int> {
            if (!m_scoreToBeatRead) {
                m_scoreToBeat = GameResults::HighScoreToBeat();
                m_scoreToBeatRead = true;
            }
            return m_scoreToBeat;
        });
        m_coach->SetUnwatched([this] {
            return m_computer->ComputerTurn() && (m_computer->Skipping() || m_computer->PaceScale() == 0);
        });
        // The strength the seat's turn plays with: the one chosen applies
        // from the next computer turn on.
        m_coach->SetPlaysToWin([this](int seat) {
            const Game &game = m_turn->GameState();
            if (!game.IsComputer(seat))
                return false;
            const bool current = seat == game.CurrentSeat() && m_computer->ComputerTurn();
            return current ? m_computer->CurrentStrength() == ComputerPlayer::Strength::ExpertWin
                           : mnuExpertWin->isChecked();
        });
    }
    const bool playing = isActiveWindow();
    if (!m_coach->isVisible()) {
        // Moved aside first where the screen has no room for the coach
        // beside this window otherwise.
        const QRect frame = frameGeometry();
        const QRect clear = m_coach->MakeRoom(frame, CoachPlacement::Side::Over);
        if (isVisible() && clear != frame) {
            // Zoomed from there, it grows or shrinks about where it was.
            m_zoomCentre = frame.center();
            m_zoomMovedTo = clear;
            move(clear.topLeft());
        }
        m_coach->PlaceBeside();
    }
    m_coach->show();
    // The keyboard stays with the game, where a platform gives it to the
    // new window (that may happen later, so ask for it back whatever
    // isActiveWindow says now).
    if (playing)
        activateWindow();
    m_coach->Follow();
    ShowHints();
}

void frmMain::ShareKeysWith(QWidget *window)
{
    // Every command with a shortcut works there as it does here.
    const QList<QMenu *> menus{mnuFile, mnuOptions, mnuComputerStrength, mnuZoom, mnuHelp};
    for (QMenu *menu : menus) {
        for (QAction *a : menu->actions()) {
            if (!a->shortcuts().isEmpty() && !window->actions().contains(a))
                window->addAction(a);
        }
    }
    // The menus' access keys open this window's menus.
    for (QMenu *menu : {mnuFile, mnuOptions, mnuHelp}) {
        const QKeySequence key = QKeySequence::mnemonic(menu->title());
        if (key.isEmpty())
            continue;
        auto *shortcut = new QShortcut(key, window);
        shortcut->setObjectName(menu->objectName() + QStringLiteral("Key"));
        connect(shortcut, &QShortcut::activated, this, [this, menu] {
            activateWindow();
            raise();
            menuBar()->setActiveAction(menu->menuAction());
        });
    }
}
