#include "ui/frmAbout.h"

#include "ui/Accessibility.h"
#include "ui/AppIcon.h"
#include "ui/Controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace {

constexpr int FormWidth = 4065;
constexpr int FormHeight = 2295;

const char *const CreditsLine = QT_TRANSLATE_NOOP("frmAbout", "Built with Qt and SQLite. The dice are drawn by the program itself.");
const char *const ProgrammerLine = QT_TRANSLATE_NOOP("frmAbout", "Programmed by the Tarno team");

// ---- the picture

// One die seen from the front, a little from above and from the right: the
// front, top and right faces, each showing pips.
struct PictureDie
{
    QPointF frontTopLeft;
    int front, top, right;
};

// A face as the unit square mapped onto a quadrilateral (top-left, top-right,
// bottom-right, bottom-left).
void PaintFace(QPainter &p, const QPolygonF &quad, int face, const QColor &from, const QColor &to,
               const QColor &pip)
{
    QTransform map;
    if (!QTransform::squareToQuad(quad, map))
        return;
    p.save();
    p.setTransform(map, true);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, 1, 1), 0.14, 0.14);
    QLinearGradient shade(QPointF(0, 0), QPointF(1, 1));
    shade.setColorAt(0, from);
    shade.setColorAt(1, to);
    p.setPen(Qt::NoPen);
    p.fillPath(body, shade);
    p.setBrush(pip);
    constexpr qreal spread = 0.27;
    constexpr qreal r = 0.085;
    auto dot = [&](qreal x, qreal y) { p.drawEllipse(QPointF(0.5 + x * spread, 0.5 + y * spread), r, r); };
    if (face % 2 == 1)
        dot(0, 0);
    if (face >= 2) {
        dot(-1, -1);
        dot(1, 1);
    }
    if (face >= 4) {
        dot(1, -1);
        dot(-1, 1);
    }
    if (face == 6) {
        dot(-1, 0);
        dot(1, 0);
    }
    p.restore();
}

void PaintDie(QPainter &p, const PictureDie &die, qreal edge, const QPointF &depth)
{
    const QPointF a = die.frontTopLeft;
    const QPointF b = a + QPointF(edge, 0);
    const QPointF c = a + QPointF(edge, edge);
    const QPointF d = a + QPointF(0, edge);
    const QPolygonF front{a, b, c, d};
    const QPolygonF top{a + depth, b + depth, b, a};
    const QPolygonF right{b, b + depth, c + depth, c};

    // The outline of the whole cube, rounded, fills the seams between faces.
    QPolygonF outline{a, a + depth, b + depth, c + depth, c, d};
    p.setPen(QPen(QColor(70, 70, 70), edge * 0.05, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 150, 150));
    p.drawPolygon(outline);

    PaintFace(p, top, die.top, QColor(255, 255, 255), QColor(226, 226, 226), QColor(40, 40, 40));
    PaintFace(p, right, die.right, QColor(176, 176, 176), QColor(132, 132, 132), QColor(30, 30, 30));
    PaintFace(p, front, die.front, QColor(255, 255, 255), QColor(212, 212, 212), QColor(0, 0, 0));
}

} // namespace

QPixmap frmAbout::PaintPicture(const QSize &size, qreal devicePixelRatio)
{
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = size.width();
    const qreal h = size.height();

    // A dark ground, lit a little behind the dice.
    QRadialGradient ground(QPointF(w * 0.5, h * 0.55), qMax(w, h) * 0.75);
    ground.setColorAt(0, QColor(52, 62, 74));
    ground.setColorAt(1, QColor(8, 10, 14));
    p.fillRect(QRectF(0, 0, w, h), ground);

    // Sizes follow the picture, so any size keeps the arrangement.
    const qreal edge = w * 0.245;
    const qreal gap = edge * 0.1;
    const QPointF depth(edge * 0.3, -edge * 0.24);
    const qreal rowWidth = 3 * edge + 2 * gap + depth.x();
    const qreal left = (w - rowWidth) / 2;
    const qreal pileHeight = 2 * edge - depth.y() * 1.3;
    const qreal bottomTop = (h + pileHeight) / 2 - edge;

    // Shadows on the ground under the bottom row, softened in a few steps.
    p.setPen(Qt::NoPen);
    for (int step = 0; step < 4; ++step) {
        const qreal grow = step * edge * 0.06;
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawRoundedRect(QRectF(left + edge * 0.1 - grow, bottomTop + edge - edge * 0.12 - grow / 2,
                                 rowWidth - edge * 0.05 + 2 * grow, edge * 0.22 + grow),
                          edge * 0.2, edge * 0.2);
    }

    // Bottom row left to right, so each die hides the right face of the one
    // before; then the two on top, set back a little on the row below.
    const std::array<PictureDie, 3> bottom{{
        {QPointF(left, bottomTop), 6, 2, 4},
        {QPointF(left + edge + gap, bottomTop), 3, 1, 2},
        {QPointF(left + 2 * (edge + gap), bottomTop), 5, 1, 4},
    }};
    const QPointF setBack = depth * 0.35;
    const std::array<PictureDie, 2> top{{
        {QPointF(left + (edge + gap) / 2, bottomTop - edge) + setBack, 2, 3, 6},
        {QPointF(left + (edge + gap) * 1.5, bottomTop - edge) + setBack, 4, 1, 5},
    }};
    for (const PictureDie &die : bottom)
        PaintDie(p, die, edge, depth);
    for (const PictureDie &die : top)
        PaintDie(p, die, edge, depth);
    p.end();
    return pm;
}

frmAbout::frmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , m_owner(owner)
{
    setWindowTitle(QString());
    setWindowIcon(TarnoIcon());
    Twips::SetFixedSize(this, FormWidth, FormHeight);
    // Closing the box while its owner is hidden must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    imgMain = new QLabel(this);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    Twips::Place(imgMain, 120, 120, 2190, 1755);
    imgMain->setScaledContents(true);
    const qreal dpr = qMax<qreal>(2.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    imgMain->setPixmap(PaintPicture(imgMain->size(), dpr));

    picTitle = new QWidget(this);
    picTitle->setObjectName(QStringLiteral("picTitle"));
    Twips::Place(picTitle, 2400, 120, 1575, 655);

    lblTitle = new CaptionLabel(picTitle, tr("Tarno"), Qt::AlignHCenter);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    Twips::Place(lblTitle, 0, 0, 1095, 375);
    lblTitle->setFont(Fonts::Serif(18, true));

    lblVersion = new CaptionLabel(picTitle, tr("Version 1.0"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    Twips::Place(lblVersion, 600, 360, 855, 255);
    lblVersion->setFont(Fonts::Sans());

    lblInfo = new CaptionLabel(this, tr(CreditsLine), Qt::AlignHCenter);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    Twips::Place(lblInfo, 2520, 840, 1335, 855);
    lblInfo->setFont(Fonts::Serif(8.25));
    lblInfo->SetWordWrap(true);
    // On the box's own colour: the same as an opaque label of that colour.
    lblInfo->SetOpaque(false);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    Twips::Place(cmdOK, 2520, 1800, 1335, 375);
    cmdOK->setFont(Fonts::Sans());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    lblProgrammer = new CaptionLabel(this, tr(ProgrammerLine), Qt::AlignHCenter);
    lblProgrammer->setObjectName(QStringLiteral("lblProgrammer"));
    Twips::Place(lblProgrammer, 60, 1920, 2295, 375);
    lblProgrammer->setFont(Fonts::Serif(8.25));
    lblProgrammer->SetWordWrap(true);

    cmdOK->setFocus();

    // The box has no title bar; a screen reader still needs to name it.
    Accessibility::Install();
    setAccessibleName(tr("About Tarno"));
    imgMain->setAccessibleName(tr("Picture of five dice"));
    picTitle->setAccessibleName(tr("Title and version"));
}

void frmAbout::CentreOnOwner()
{
    QRect area;
    if (m_owner)
        area = m_owner->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void frmAbout::Form_Load()
{
    CentreOnOwner();
    // The box stands alone on the screen while it shows.
    if (m_owner && m_owner->isVisible()) {
        // Windows of the owner's own (the coach) stay up when it hides.
        for (QWidget *child : m_owner->findChildren<QWidget *>()) {
            if (child != this && child->isWindow() && child->isVisible()) {
                child->hide();
                m_hiddenWindows.append(child);
            }
        }
        m_owner->hide();
        m_ownerHidden = true;
    }
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded && !event->spontaneous()) {
        m_loaded = true;
        Form_Load();
    }
}

void frmAbout::cmdOK_Click() { accept(); }

// However the box goes away, the owner comes back.
void frmAbout::done(int result)
{
    QDialog::done(result);
    if (m_ownerHidden && m_owner) {
        m_ownerHidden = false;
        m_owner->show();
        if (!m_hiddenWindows.isEmpty()) {
            for (const QPointer<QWidget> &window : std::as_const(m_hiddenWindows)) {
                if (window)
                    window->show();
            }
            m_hiddenWindows.clear();
            // The keyboard goes back to the game, not to the window shown last.
            m_owner->activateWindow();
        }
    }
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Only OK closes the box; it has no cancel button for Escape to press.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Without a title bar the window draws its own raised border.
void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    const QRect r = rect();
    p.setPen(Palette::Color(Palette::White));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Palette::Color(Palette::Black));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Palette::Color(Palette::DarkGrey));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}
