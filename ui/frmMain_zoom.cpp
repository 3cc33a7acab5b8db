// The main window's side of the zoom: Options > Zoom and its keys, the
// choice kept across runs, and the window following a change.

#include "ui/frmMain.h"

#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Zoom.h"
#include "ui/frmCoach.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

// Client area of the window, in twips (as the window is built).
constexpr int ClientWidth = 4575;
constexpr int ClientHeight = 4560;

// Room for a title bar and borders while the window manager has not yet
// said what its frame takes.
const QSize FrameAllowance(10, 34);

int StepIndex(int percent)
{
    for (std::size_t i = 0; i < Zoom::Steps.size(); ++i) {
        if (Zoom::Steps[i] == percent)
            return int(i);
    }
    return 0;
}

} // namespace

void frmMain::BuildZoomMenu()
{
    mnuZoom = mnuOptions->addMenu(tr("&Zoom"));
    mnuZoom->setObjectName(QStringLiteral("mnuZoom"));
    mnuZoom->menuAction()->setObjectName(QStringLiteral("mnuZoom"));
    mnuZoom->setAccessibleName(tr("Zoom"));
    auto *steps = new QActionGroup(mnuZoom);
    steps->setExclusive(true);
    // Each with an access key of its own: a digit of its figure.
    const char *const captions[] = {QT_TR_NOOP("&100%"), QT_TR_NOOP("12&5%"), QT_TR_NOOP("15&0%"),
                                    QT_TR_NOOP("&200%"), QT_TR_NOOP("&300%")};
    for (std::size_t i = 0; i < Zoom::Steps.size(); ++i) {
        const int percent = Zoom::Steps[i];
        QAction *a = mnuZoom->addAction(tr(captions[i]));
        a->setObjectName(QStringLiteral("mnuZoom%1").arg(percent));
        a->setCheckable(true);
        a->setChecked(percent == Zoom::Current());
        steps->addAction(a);
        // The group has ticked the item already; SetZoom keeps it so.
        connect(a, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
        mnuZoomStep[i] = a;
    }
    mnuZoomStep[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuZoomStep[0]->setShortcutContext(Qt::WindowShortcut);
    mnuZoom->addSeparator()->setObjectName(QStringLiteral("mnuDivZoom"));
    mnuZoomIn = mnuZoom->addAction(tr("Zoom &In"));
    mnuZoomIn->setObjectName(QStringLiteral("mnuZoomIn"));
    // Plus is a shifted key on many keyboards: Ctrl with the key under it too.
    mnuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomIn->setShortcutContext(Qt::WindowShortcut);
    connect(mnuZoomIn, &QAction::triggered, this, [this] { SetZoom(Zoom::StepUp(Zoom::Current(), LargestZoom())); });
    mnuZoomOut = mnuZoom->addAction(tr("Zoom &Out"));
    mnuZoomOut->setObjectName(QStringLiteral("mnuZoomOut"));
    mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuZoomOut->setShortcutContext(Qt::WindowShortcut);
    connect(mnuZoomOut, &QAction::triggered, this, [this] { SetZoom(Zoom::StepDown(Zoom::Current())); });
    // The windows stand at the new zoom; what the main window draws at a
    // size of its own follows: the dice, the marks over them.
    connect(Zoom::Notifier::Instance(), &Zoom::Notifier::changed, this, [this] {
        PlaceDieMarks();
        for (DieView *die : imgDie) {
            if (die->PictureFace() >= 1)
                die->SetPicture((die->PictureInverted() ? ilsDieInv : ilsDie)->ListImages(die->PictureFace()),
                                die->PictureFace(), die->PictureInverted());
        }
        ShowTurn();
    });
    // Which steps the screen holds is known when the menu opens.
    connect(mnuZoom, &QMenu::aboutToShow, this, [this] { FollowZoom(); });
    FollowZoom();
}

QSize frmMain::WindowSizeAt(int percent) const
{
    const double scale = percent / 100.0 * Zoom::DesktopScale();
    const auto px = [scale](int twips) { return int(std::lround(twips / Twips::PerPixel * scale)); };
    // The menu bar grows with its font.
    int bar = 0;
    const QWidget *menus = menuWidget();
    if (menus && !menus->actions().isEmpty())
        bar = int(std::ceil(menus->sizeHint().height() * percent / double(Zoom::Current())));
    else
        bar = int(std::ceil((QFontMetrics(Fonts::Sans()).height() + 8) * percent / double(Zoom::Current())));
    QSize frame = frameGeometry().size() - size();
    if (!isVisible() || frame.isEmpty())
        frame = FrameAllowance;
    return QSize(px(ClientWidth), px(ClientHeight) + bar) + frame;
}

int frmMain::LargestZoom() const
{
    const QRect area = Zoom::AvailableArea(this);
    return Zoom::Largest(area.size(), [this](int percent) { return WindowSizeAt(percent); });
}

int frmMain::FittingZoom() const
{
    const int remembered = Zoom::Steps[std::size_t(m_settings.value(Settings::Zoom))];
    return qMin(remembered, LargestZoom());
}

void frmMain::SetZoom(int percent)
{
    m_settings.set(Settings::Zoom, StepIndex(qMin(percent, LargestZoom())));
    PutZoom(percent);
}

void frmMain::PutZoom(int percent)
{
    percent = qMin(percent, LargestZoom());
    // The window grows or shrinks about its centre, and stays on its screen.
    const QPoint centre = frameGeometry() == m_zoomMovedTo ? m_zoomCentre : frameGeometry().center();
    // The coach beside it stays beside it.
    const bool coached = m_coach && m_coach->isVisible() && isVisible();
    const CoachPlacement::Side side = coached ? m_coach->SideOf(frameGeometry()) : CoachPlacement::Side::Over;
    // Placed once, when this window stands at its new size and place.
    if (coached)
        m_coach->WaitForZoom(true);
    const auto placed = qScopeGuard([this, coached] {
        if (coached)
            m_coach->WaitForZoom(false);
    });
    const bool changed = Zoom::Apply(percent);
    FollowZoom();
    if (!changed)
        return;
    m_zoomMovedTo = QRect();
    if (isVisible()) {
        const QRect area = Zoom::AvailableArea(this);
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        frame.moveRight(qMin(frame.right(), area.right()));
        frame.moveBottom(qMin(frame.bottom(), area.bottom()));
        frame.moveLeft(qMax(frame.left(), area.left()));
        frame.moveTop(qMax(frame.top(), area.top()));
        // Moved aside where the screen has no room for the coach by it otherwise.
        if (coached) {
            const QRect clear = m_coach->MakeRoom(frame, side);
            if (clear != frame) {
                m_zoomCentre = centre;
                m_zoomMovedTo = clear;
                frame = clear;
            }
        }
        move(frame.topLeft());
        if (coached)
            m_coach->PlaceAtZoom(frame, side);
    }
    Accessibility::ZoomChanged(m_access, percent);
}

void frmMain::WatchScreen()
{
    // On another monitor the zoom chosen is taken again if it fits there,
    // or the largest that does; the choice itself stays.
    QWindow *window = windowHandle();
    if (!window || window->property("tarnoZoomWatched").toBool())
        return;
    window->setProperty("tarnoZoomWatched", true);
    connect(window, &QWindow::screenChanged, this, [this] { PutZoom(FittingZoom()); });
}

void frmMain::FollowZoom()
{
    if (!mnuZoom)
        return;
    const int largest = LargestZoom();
    for (std::size_t i = 0; i < Zoom::Steps.size(); ++i) {
        QAction *a = mnuZoomStep[i];
        a->setChecked(Zoom::Steps[i] == Zoom::Current());
        a->setEnabled(Zoom::Steps[i] <= largest);
    }
    mnuZoomIn->setEnabled(Zoom::StepUp(Zoom::Current(), largest) != Zoom::Current());
    mnuZoomOut->setEnabled(Zoom::Current() > Zoom::Steps.front());
}

void frmMain::PlaceDieMarks()
{
    for (int i = 0; i < 5; ++i) {
        CaptionLabel *roll = lblRoll[std::size_t(i)];
        CaptionLabel *keep = lblKeep[std::size_t(i)];
        Twips::Place(roll, 240 + 840 * i, 540, 375, 255);
        // In the lower slot, under a die of the keep row.
        Twips::Place(keep, 240 + 840 * i, TurnModel::RollRow, 375, 255);
        // A longer word than the mark holds widens the mark about the same
        // centre, as far as the gap to the next die's mark allows.
        for (CaptionLabel *mark : {roll, keep}) {
            const int need = mark->fontMetrics().horizontalAdvance(mark->Caption());
            if (need > mark->width()) {
                const int wider = qMin(need, Twips::ToPx(840) - 2 * Twips::Hairline());
                mark->setGeometry(mark->x() - (wider - mark->width()) / 2, mark->y(), wider, mark->height());
            }
        }
    }
}
