#include "ui/frmCoach.h"

#include "game/Language.h"
#include "game/Solver.h"
#include "ui/BandedStyle.h"
#include "ui/CellCache.h"
#include "ui/CoachPlacement.h"
#include "ui/SteadyLabel.h"
#include "game/TurnModel.h"
#include "game/WinChances.h"
#include "ui/Controls.h"
#include "ui/Zoom.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>


namespace {

// Logical pixels of a die in the lists, and between two dice, at the zoom in effect.
int SmallDie() { return Twips::Px(20); }
int DieGap() { return Twips::Px(3); }

Solve::Solver &TheSolver() { return Solve::Solver::instance(); }

// A list that lays its rows out just before its window paints: left to
// itself, a view lays out rows added or taken away from within its next
// paint, and the scroll bars and header it then sets ask for a second paint
// of the whole list. Laid out then, not at each change, the passing states
// of one input (a turn that goes from dice to no choice to categories) cost
// no layout each.
class CoachList : public QTreeWidget
{
public:
    explicit CoachList(QWidget *parent)
        : QTreeWidget(parent)
    {
        setHeader(new HeaderCache(Qt::Horizontal, this));
        if (parent)
            parent->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == window())
            Settle();
        return QTreeWidget::eventFilter(watched, event);
    }

private:
    // What the view would do at the event loop's next turns, done now: rows
    // laid out, the scroll bars shown or hidden for the new range (a queued
    // call), the list's parts laid out anew, and the header's and columns'
    // resizing that follows (zero-time timers).
    void Settle()
    {
        executeDelayedItemsLayout();
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
            bool due = false;
            for (QObject *part : {static_cast<QObject *>(header()), static_cast<QObject *>(this)}) {
                for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(part)) {
                    if (timer.interval != 0)
                        continue;
                    due = true;
                    QTimerEvent event(timer.timerId);
                    QCoreApplication::sendEvent(part, &event);
                }
            }
            if (!due)
                break;
        }
    }
};

QTreeWidget *MakeList(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *list = new CoachList(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->setIconSize(QSize(5 * (SmallDie() + DieGap()), SmallDie()));
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

QString Signed(double value) { return Coach::Points(value); }

// Where a row keeps the faces it draws, as FacesKey gives them (-1: none).
constexpr int FacesRole = Qt::UserRole;

// The faces of counts as one number: three bits a face.
int FacesKey(const std::array<int, 7> &counts)
{
    int key = 0;
    for (int f = 1; f <= 6; ++f)
        key |= (counts[std::size_t(f)] & 7) << (3 * (f - 1));
    return key;
}

} // namespace

// Draws a row's dice from its faces in the place of an icon: six small faces
// painted once serve every row, where a picture of each row's dice would be
// a new image for every set of faces ever shown (and Qt's icon cache keeps
// copies of each). The rest of each cell is kept by the cache it derives
// from.
class CoachDiceColumn : public CellCache
{
public:
    using CellCache::CellCache;

    void ForgetFaces()
    {
        m_faces = {};
        m_boxes.clear();
        Forget();
    }

    static QSize PictureSize() { return QSize(5 * (SmallDie() + DieGap()), SmallDie()); }

protected:
    quint64 ExtraKey(const QModelIndex &index) const override
    {
        const QVariant faces = index.data(FacesRole);
        return faces.isValid() ? quint64(faces.toInt() + 1) : 0;
    }

    // The style's cell, with the dice where they go when they fit in it.
    void PaintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QStyleOptionViewItem opt = Laid(option, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        if (!PaintPlainText(painter, opt))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (Fit(option, index))
            PaintDice(painter, option, index);
    }

    // Dice that reach past a narrow column are drawn each time, over
    // whatever the next column has there.
    void PaintOver(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (FacesOf(index) >= 0 && !Fit(option, index))
            PaintDice(painter, option, index);
    }

    QSize CellSize(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(FacesRole).isValid() && index.data(FacesRole).toInt() >= 0)
            size.setHeight(qMax(size.height(), SmallDie() + Twips::Px(4)));
        return size;
    }

private:
    static int FacesOf(const QModelIndex &index)
    {
        const QVariant faces = index.data(FacesRole);
        return faces.isValid() ? faces.toInt() : -1;
    }

    static int Count(int key)
    {
        int n = 0;
        for (int f = 1; f <= 6; ++f)
            n += (key >> (3 * (f - 1))) & 7;
        return n;
    }

    // Where the style leaves the dice their room, within a cell of that
    // size (the same for every cell of the size).
    QRect Box(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const auto known = m_boxes.constFind(option.rect.size());
        if (known != m_boxes.constEnd())
            return known->translated(option.rect.topLeft());
        const QStyleOptionViewItem opt = Laid(option, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
        if (m_boxes.size() > 32)
            m_boxes.clear();
        m_boxes.insert(option.rect.size(), box.translated(-option.rect.topLeft()));
        return box;
    }

    bool Fit(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const int key = FacesOf(index);
        if (key < 0)
            return false;
        return Box(option, index).x() + Count(key) * (SmallDie() + DieGap()) - DieGap() <= option.rect.right() + 1;
    }

    void PaintDice(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const int key = FacesOf(index);
        const QRect box = Box(option, index);
        const qreal dpr = painter->device()->devicePixelRatioF();
        int x = box.x();
        for (int f = 1; f <= 6; ++f) {
            for (int n = 0; n < ((key >> (3 * (f - 1))) & 7); ++n) {
                painter->drawPixmap(QPoint(x, box.y() + (box.height() - SmallDie()) / 2), Face(f, dpr));
                x += SmallDie() + DieGap();
            }
        }
    }

    QStyleOptionViewItem Laid(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (index.data(FacesRole).isValid() && index.data(FacesRole).toInt() >= 0) {
            opt.features |= QStyleOptionViewItem::HasDecoration;
            opt.decorationSize = PictureSize();
        }
        return opt;
    }

    // The game's own die, painted at its size and shrunk: its edges are
    // drawn for that size.
    const QPixmap &Face(int f, qreal dpr) const
    {
        if (m_dpr != dpr)
            m_faces = {};
        m_dpr = dpr;
        QPixmap &small = m_faces[std::size_t(f)];
        if (small.isNull()) {
            small = QPixmap(QSize(SmallDie(), SmallDie()) * dpr);
            small.setDevicePixelRatio(dpr);
            small.fill(Qt::transparent);
            QPainter p(&small);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QPixmap face = DieImageList::PaintFace(f, false, dpr);
            p.drawPixmap(QRectF(0, 0, SmallDie(), SmallDie()), face, QRectF(face.rect()));
        }
        return small;
    }
    mutable std::array<QPixmap, 7> m_faces;
    mutable qreal m_dpr = 0;
    mutable QHash<QSize, QRect> m_boxes;
};

namespace {

// A label that changes its words at each move keeps the room of its usual
// lines, shown or hidden, so that the window's layout stays as it is and
// only the label is painted again.
void KeepRoom(QLabel *label, int lines)
{
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->setMinimumHeight(lines * QFontMetrics(label->font()).lineSpacing() + 2 * label->margin());
}

// Room for a column's widest text, so that the header never measures rows:
// that would go through every row of the list at each change.
int ColumnWidth(const QWidget *list, const QStringList &texts)
{
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest + 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list) + 8;
}

} // namespace

frmCoach::frmCoach(TurnModel *model, Coach::Recorder *recorder, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_model(model)
    , m_recorder(recorder)
    , m_owner(owner)
{
    Build();

    connect(m_model, &TurnModel::changed, this, &frmCoach::FollowWhole);
    connect(m_model, &TurnModel::moveEnded, this, [this] {
        if (std::exchange(m_followPending, false))
            Follow();
    });
    connect(m_recorder, &Coach::Recorder::decided, this, &frmCoach::AfterDecision);
    connect(m_recorder, &Coach::Recorder::logChanged, this, [this] {
        m_haveShown = false;
        FollowWhole();
    });
    if (m_owner)
        m_owner->installEventFilter(this);

    Solve::Solver &solver = TheSolver();
    Solve::SolverSignals *notifier = solver.notifier();
    connect(notifier, &Solve::SolverSignals::progressChanged, this, [this](int percent) {
        prgCoachSolve->setValue(percent);
    });
    connect(notifier, &Solve::SolverSignals::ready, this, &frmCoach::SolverReady);
    if (!solver.ready()) {
        // First needed now: solved on the solver's own thread.
        solver.solveAsync();
        QTimer::singleShot(ProgressDelayMs, this, &frmCoach::ShowProgress);
    }
    Follow();
}

frmCoach::~frmCoach() = default;

void frmCoach::Build()
{
    setObjectName(QStringLiteral("frmCoach"));
    // Opening the coach leaves the keyboard with the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Tarno - Coach"));
    setAccessibleName(tr("Coach"));
    setFont(Fonts::Sans(9));

    m_content = new QWidget(this);
    auto *layout = new QVBoxLayout(m_content);
    m_layout = layout;

    // Each label stands in a room of its own, so that its new words at each
    // move ask the window for a new layout only when they need more lines.
    const auto room = [this](QLabel *label) { return new LabelRoom(static_cast<SteadyLabel *>(label), m_content); };

    auto *status = new SteadyLabel(this);
    lblCoachStatus = status;
    lblCoachStatus->setObjectName(QStringLiteral("lblCoachStatus"));
    lblCoachStatus->setWordWrap(true);
    // Advice is words, never markup.
    lblCoachStatus->setTextFormat(Qt::PlainText);
    KeepRoom(lblCoachStatus, 3);
    // The advice itself: Tab reaches it, and a screen reader reads it there.
    lblCoachStatus->setFocusPolicy(Qt::StrongFocus);
    status->SetSelectableWhenFocused(true);
    QFont statusFont = font();
    statusFont.setBold(true);
    lblCoachStatus->setFont(statusFont);
    layout->addWidget(room(lblCoachStatus));

    prgCoachSolve = new QProgressBar(this);
    prgCoachSolve->setObjectName(QStringLiteral("prgCoachSolve"));
    prgCoachSolve->setAccessibleName(tr("Working out best play"));
    prgCoachSolve->setRange(0, 100);
    prgCoachSolve->hide();
    layout->addWidget(prgCoachSolve);

    lvwCoachChances = MakeList(this, "lvwCoachChances", tr("Chances"));
    lvwCoachChances->setColumnCount(2);
    lvwCoachChances->setHeaderLabels({tr("Player"), tr("Chance of winning")});
    lvwCoachChances->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lvwCoachChances->header()->setSectionResizeMode(QHeaderView::Fixed);
    lvwCoachChances->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_chanceCells = new CellCache(lvwCoachChances);
    lvwCoachChances->setItemDelegate(m_chanceCells);
    layout->addWidget(lvwCoachChances);
    m_chanceDelay = new QTimer(this);
    m_chanceDelay->setSingleShot(true);
    connect(m_chanceDelay, &QTimer::timeout, this, &frmCoach::AskChances);

    lblCoachOptions = new SteadyLabel(this);
    lblCoachOptions->setObjectName(QStringLiteral("lblCoachOptions"));
    KeepRoom(lblCoachOptions, 1);
    layout->addWidget(room(lblCoachOptions));
    lvwCoachOptions = MakeList(this, "lvwCoachOptions", tr("Options"));
    lvwCoachOptions->setColumnCount(3);
    {
        QHeaderView *header = lvwCoachOptions->header();
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    lblCoachOptions->setBuddy(lvwCoachOptions);
    m_dice = new CoachDiceColumn(lvwCoachOptions);
    lvwCoachOptions->setItemDelegateForColumn(0, m_dice);
    m_optionCells = new CellCache(lvwCoachOptions);
    lvwCoachOptions->setItemDelegate(m_optionCells);
    layout->addWidget(lvwCoachOptions, 3);

    lblCoachSetup = new SteadyLabel(this);
    lblCoachSetup->setObjectName(QStringLiteral("lblCoachSetup"));
    lblCoachSetup->setWordWrap(true);
    // Its room stays when it hides, so that nothing below it moves (and is
    // painted again) each time the turn goes from dice to categories.
    KeepRoom(lblCoachSetup, 2);
    layout->addWidget(room(lblCoachSetup));

    lblCoachLog = new SteadyLabel(this);
    lblCoachLog->setObjectName(QStringLiteral("lblCoachLog"));
    layout->addWidget(room(lblCoachLog));
    cboCoachSeat = new QComboBox(this);
    cboCoachSeat->setObjectName(QStringLiteral("cboCoachSeat"));
    cboCoachSeat->setAccessibleName(tr("Whose decisions"));
    layout->addWidget(cboCoachSeat);
    connect(cboCoachSeat, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_logSeat = qMax(index, 0);
        ShowLog(m_shown);
    });
    lvwCoachLog = MakeList(this, "lvwCoachLog", tr("Decisions"));
    lvwCoachLog->setHeaderLabels({tr("Turn"), tr("Decision"), tr("Best"),
                                  tr("Cost (points)")});
    // Widths from the texts the columns can hold, not from their rows.
    QHeaderView *logHeader = lvwCoachLog->header();
    logHeader->setSectionResizeMode(QHeaderView::Fixed);
    logHeader->setSectionResizeMode(1, QHeaderView::Stretch);
    logHeader->setSectionResizeMode(2, QHeaderView::Interactive);
    m_logCells = new CellCache(lvwCoachLog);
    lvwCoachLog->setItemDelegate(m_logCells);
    lblCoachLog->setBuddy(lvwCoachLog);
    layout->addWidget(lvwCoachLog, 2);
    // The lists' scroll bars, repainted at each new row, painted band by
    // band on this thread.
    auto *banded = new BandedStyle(this);
    for (QTreeWidget *list : {lvwCoachChances, lvwCoachOptions, lvwCoachLog}) {
        list->verticalScrollBar()->setStyle(banded);
        list->horizontalScrollBar()->setStyle(banded);
    }

    lblCoachTotal = new SteadyLabel(this);
    lblCoachTotal->setObjectName(QStringLiteral("lblCoachTotal"));
    lblCoachTotal->setWordWrap(true);
    KeepRoom(lblCoachTotal, 2);
    layout->addWidget(room(lblCoachTotal));

    cmdCoachSay = new QPushButton(tr("&Say Advice"), this);
    cmdCoachSay->setObjectName(QStringLiteral("cmdCoachSay"));
    cmdCoachSay->setToolTip(tr("Say the best option and what the option set up now costs (Ctrl+B)."));
    layout->addWidget(cmdCoachSay, 0, Qt::AlignRight);
    connect(cmdCoachSay, &QPushButton::clicked, this, &frmCoach::SayAdvice);

    // Works from the main window too, where the player's keys are.
    mnuCoachSay = new QAction(tr("Say Advice"), this);
    mnuCoachSay->setObjectName(QStringLiteral("mnuCoachSay"));
    mnuCoachSay->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuCoachSay->setShortcutContext(Qt::ApplicationShortcut);
    addAction(mnuCoachSay);
    connect(mnuCoachSay, &QAction::triggered, this, &frmCoach::SayAdvice);

    // No frame and no margins: where there is room the pane is the window.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrCoach = new QScrollArea(this);
    scrCoach->setObjectName(QStringLiteral("scrCoach"));
    scrCoach->setFrameShape(QFrame::NoFrame);
    // The pane's size is set here (FitContent): at the window's size where
    // that holds everything, as a window without a pane would be.
    scrCoach->setWidgetResizable(false);
    scrCoach->setFocusPolicy(Qt::NoFocus);
    // Scroll bars only when the window cannot have its least size.
    scrCoach->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrCoach->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrCoach->setWidget(m_content);
    scrCoach->viewport()->installEventFilter(this);
    m_content->installEventFilter(this);
    outer->addWidget(scrCoach);

    // What the window gets the focus at first: the advice.
    lblCoachStatus->setFocus(Qt::OtherFocusReason);
    FitToZoom();
    resize(Preferred());
    // At a change of zoom its fonts have grown with every window's: the
    // room around them, the dice and the columns follow, and the window
    // keeps its share of the screen.
    connect(Zoom::Notifier::Instance(), &Zoom::Notifier::changed, this, [this] {
        const double ratio = Twips::Scale() / m_scale;
        FitToZoom();
        // The lines the labels keep room for, in their new fonts.
        for (QLabel *label : {lblCoachStatus, lblCoachOptions, lblCoachSetup, lblCoachTotal}) {
            const int lines = label == lblCoachStatus ? 3 : label == lblCoachOptions ? 1 : 2;
            label->setMinimumHeight(lines * QFontMetrics(label->font()).lineSpacing() + 2 * label->margin());
        }
        resize((QSizeF(size()) * ratio).toSize().expandedTo(ContentMinimum()));
        // Its place follows once the owner stands at its new size (PlaceAtZoom).
    });
}

QSize frmCoach::Preferred() { return QSize(Twips::Px(PreferredSize.width()), Twips::Px(PreferredSize.height())); }

void frmCoach::FitToZoom()
{
    m_scale = Twips::Scale();
    m_layout->setContentsMargins(Twips::Px(8), Twips::Px(8), Twips::Px(8), Twips::Px(8));
    m_layout->setSpacing(Twips::Px(6));
    for (QTreeWidget *list : {lvwCoachOptions, lvwCoachLog})
        list->setIconSize(QSize(5 * (SmallDie() + DieGap()), SmallDie()));
    m_dice->ForgetFaces();
    // Widths from the texts the columns can hold, not from their rows.
    QHeaderView *header = lvwCoachOptions->header();
    header->resizeSection(1, ColumnWidth(lvwCoachOptions, {tr("Expected (points)"), tr("Scores now (points)"),
                                                           QStringLiteral("888.88")}));
    header->resizeSection(2, ColumnWidth(lvwCoachOptions, {tr("Expected (points)"), tr("Short by (points)"),
                                                           QStringLiteral("888.88")}));
    // Room for the best keeps, accepting and the set-up without scrolling.
    m_optionsLeast = (KeepRows + 3) * (SmallDie() + Twips::Px(4)) + Twips::Px(8);
    lvwCoachOptions->setMinimumHeight(m_optionsLeast);
    QHeaderView *logHeader = lvwCoachLog->header();
    logHeader->resizeSection(0, ColumnWidth(lvwCoachLog, {tr("Turn"), QStringLiteral("13")}));
    QStringList best{Coach::KeepText({0, 0, 0, 0, 0, 0, 4}, false), Coach::KeepText({}, true), Coach::KeepText({}, false)};
    for (qint16 k = 1; k <= 13; ++k)
        best.append(Coach::CategoryText(k));
    logHeader->resizeSection(2, ColumnWidth(lvwCoachLog, best));
    logHeader->resizeSection(3, ColumnWidth(lvwCoachLog, {tr("Cost (points)"), QStringLiteral("88.88")}));
    lvwCoachChances->header()->resizeSection(
        1, ColumnWidth(lvwCoachChances, {tr("Chance of winning"), tr("Chance of a high score"), tr("computing"),
                                         PercentText(100)}));
    // The rows' height follows the font.
    m_chanceRowsSized = -1;
    if (m_haveChanceKey)
        ShowChanceRows();
    // The seat chooser holds its first entry whole in the zoomed font.
    {
        QStyleOptionComboBox option;
        option.initFrom(cboCoachSeat);
        const QFontMetrics metrics(cboCoachSeat->font());
        const QSize text(metrics.horizontalAdvance(tr("Current player")) + Twips::Px(4), metrics.height());
        cboCoachSeat->setMinimumWidth(
            cboCoachSeat->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, cboCoachSeat).width());
    }
    // The button holds its words whole in the zoomed font, its letters spaced.
    QString say = cmdCoachSay->text();
    say.remove(QLatin1Char('&'));
    cmdCoachSay->setMinimumWidth(cmdCoachSay->fontMetrics().horizontalAdvance(say) + Twips::Px(16));
}

QRect frmCoach::OwnerFrame() const { return m_owner ? m_owner->frameGeometry() : QRect(); }

QSize frmCoach::FrameMargins() const
{
    // The frame's edges are known once the window manager has framed the
    // window; before that, the main window's are the best guess.
    if (isVisible() && frameGeometry().size() != size())
        return frameGeometry().size() - size();
    // Shown again: the edges it had.
    if (m_knownMargins.isValid())
        return m_knownMargins;
    if (!m_owner)
        return QSize();
    return m_owner->frameGeometry().size() - m_owner->size();
}

void frmCoach::PlaceBeside()
{
    if (!m_owner)
        return;
    // Its words first: the lines they wrap to are part of its least height.
    m_haveShown = false;
    Refresh(CurrentPosition());
    PlaceWith(FrameMargins(), OwnerFrame(), CoachPlacement::Side::Over, m_playerPlaced);
    // The frame's edges are a guess until the window manager has framed it.
    m_checkFrame = true;
}

CoachPlacement::Side frmCoach::SideOf(const QRect &main) const
{
    return isVisible() ? CoachPlacement::SideOf(frameGeometry(), main) : CoachPlacement::Side::Over;
}

QSize frmCoach::LeastFrame(const QSize &margins) const
{
    const QSize least = ContentMinimum();
    return QSize(least.width() + scrCoach->verticalScrollBar()->sizeHint().width(), least.height() / 3) + margins;
}

QRect frmCoach::MakeRoom(const QRect &main, CoachPlacement::Side side) const
{
    if (!m_owner)
        return main;
    const QRect area = Zoom::AvailableArea(m_owner);
    // Where the player put it, apart, it stays (or comes back when it
    // opens) if the owner leaves it clear.
    const QRect frame = isVisible() ? frameGeometry() : m_playerPlaced;
    if (side == CoachPlacement::Side::Over && frame.isValid() && area.contains(frame) && !frame.intersects(main))
        return main;
    CoachPlacement::Request request;
    request.area = area;
    request.main = main;
    request.minimum = LeastFrame(FrameMargins());
    request.prefer = side;
    return CoachPlacement::MakeRoom(request);
}

void frmCoach::PlaceAtZoom(const QRect &main, CoachPlacement::Side side)
{
    if (!isVisible() || !m_owner)
        return;
    const QRect frame = frameGeometry();
    if (side == CoachPlacement::Side::Over && Zoom::AvailableArea(m_owner).contains(frame) && !frame.intersects(main)) {
        m_ownerFrame = main;
        return;
    }
    PlaceWith(FrameMargins(), main, side, QRect());
}

void frmCoach::PlaceWith(const QSize &margins, const QRect &main, CoachPlacement::Side prefer, const QRect &kept)
{
    // The lists back at their full least heights, unless the screen is too
    // low for them (below).
    SetCompact(false);
    if (lvwCoachOptions->minimumHeight() != m_optionsLeast)
        lvwCoachOptions->setMinimumHeight(m_optionsLeast);
    const int fourRows = 4 * (SmallDie() + Twips::Px(4)) + Twips::Px(8);
    CoachPlacement::Request request;
    request.area = Zoom::AvailableArea(m_owner);
    request.main = main;
    request.preferred = Preferred() + margins;
    request.minimum = ContentMinimum() + margins;
    request.prefer = prefer;
    // A screen lower than the window's least height: the options list gives
    // up what is missing, down to a few rows.
    if (request.area.isValid() && request.minimum.height() > request.area.height()) {
        lvwCoachOptions->setMinimumHeight(
            qMax(fourRows, m_optionsLeast - (request.minimum.height() - request.area.height())));
        request.minimum = ContentMinimum() + margins;
    }
    request.kept = kept;
    CoachPlacement::Placement placed = CoachPlacement::Place(request);
    // The height the words need at a width, wrapped, with a few lines more
    // for words still to come.
    const auto needed = [&](int width) {
        return m_layout->hasHeightForWidth() ? m_layout->totalMinimumHeightForWidth(width)
                                                   + 2 * QFontMetrics(lblCoachStatus->font()).lineSpacing()
                                             : ContentMinimum().height();
    };
    // Whether the place holds the window unscrolled, the options list giving
    // up to `spare` of its height to wrapped words.
    const auto roomy = [&](int spare) {
        const QSize inside = placed.frame.size() - margins;
        return placed.side != CoachPlacement::Side::Over && placed.frame.height() >= request.minimum.height()
               && placed.frame.width() >= request.minimum.width() && needed(inside.width()) - spare <= inside.height();
    };
    const bool screened = request.area.isValid();
    // Zoomed on a low screen there is no side with room for the lists at
    // their usual heights: they give it up, down to a row each (they scroll),
    // so that the window fits beside the main window and its button shows.
    if (screened && !roomy(lvwCoachOptions->minimumHeight() - fourRows)) {
        SetCompact(true);
        request.minimum = ContentMinimum() + margins;
        placed = CoachPlacement::Place(request);
    }
    // Still too low or narrow: the pane scrolls, the window as wide as its
    // words need if there is room for that, a part of it else.
    bool scrolled = false;
    if (screened && m_compact && !roomy(0)) {
        scrolled = true;
        const QSize least = ContentMinimum();
        request.minimum = LeastFrame(margins);
        placed = CoachPlacement::Place(request);
        if (placed.side == CoachPlacement::Side::Over) {
            request.minimum = QSize(least.width() / 3, least.height() / 3) + margins;
            placed = CoachPlacement::Place(request);
        }
    }
    const Qt::ScrollBarPolicy bars = scrolled ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scrCoach->setVerticalScrollBarPolicy(bars);
    scrCoach->setHorizontalScrollBarPolicy(bars);
    FitContent();
    m_ownerFrame = request.main;
    m_placedFrame = placed.frame;
    const QSize inside = placed.frame.size() - margins;
    // Words wrapped in a narrow window need more lines than the least size
    // says; on a low screen the options list gives up the room (down to a
    // few rows, and a few lines more for words still to come), so that the
    // window never grows past the screen's edge.
    if (!scrolled && !m_compact && m_layout->hasHeightForWidth()) {
        const int words = needed(inside.width());
        if (words > inside.height())
            lvwCoachOptions->setMinimumHeight(
                qMax(fourRows, lvwCoachOptions->minimumHeight() - (words - inside.height())));
    }
    resize(inside);
    move(placed.frame.topLeft());
}

QSize frmCoach::ContentMinimum() const { return m_content->minimumSizeHint().expandedTo(m_content->minimumSize()); }

int frmCoach::CompactListHeight(const QTreeWidget *list) const
{
    const int row = qMax(SmallDie() + Twips::Px(4), QFontMetrics(list->font()).height() + 4);
    // Room for a scroll bar below the row, in a window narrower than the columns.
    return list->header()->sizeHint().height() + row + list->horizontalScrollBar()->sizeHint().height()
           + 2 * list->frameWidth();
}

void frmCoach::SetCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    lvwCoachOptions->setMinimumHeight(compact ? CompactListHeight(lvwCoachOptions) : m_optionsLeast);
    lvwCoachLog->setMinimumHeight(compact ? CompactListHeight(lvwCoachLog) : 0);
    // The chances list keeps its height for its seats where there is room.
    m_chanceRowsSized = -1;
    if (m_haveChanceKey)
        ShowChanceRows();
}

void frmCoach::moveEvent(QMoveEvent *event)
{
    // Framed now: placed again if the frame's real edges take it past the
    // screen's, where the guess had it fit.
    if (m_checkFrame && isVisible() && frameGeometry().size() != size()) {
        m_checkFrame = false;
        const QSize margins = frameGeometry().size() - size();
        if (m_owner && !Zoom::AvailableArea(m_owner).contains(frameGeometry()))
            PlaceWith(margins, OwnerFrame(), CoachPlacement::SideOf(frameGeometry(), OwnerFrame()), m_playerPlaced);
    }
    QWidget::moveEvent(event);
}

void frmCoach::FitContent()
{
    const QSize port = scrCoach->viewport()->size();
    QSize size = port;
    if (scrCoach->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        size.setWidth(qMax(port.width(), m_content->minimumSizeHint().width()));
        const int least = m_layout->hasHeightForWidth() ? m_layout->totalMinimumHeightForWidth(size.width())
                                                        : m_content->minimumSizeHint().height();
        size.setHeight(qMax(port.height(), least));
    }
    if (m_content->size() != size)
        m_content->resize(size);
}

bool frmCoach::eventFilter(QObject *watched, QEvent *event)
{
    if (scrCoach && watched == scrCoach->viewport() && event->type() == QEvent::Resize)
        FitContent();
    // Words that wrap to more lines make a scrolled pane longer.
    if (scrCoach && watched == m_content && event->type() == QEvent::LayoutRequest
        && scrCoach->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        FitContent();
    // A coach beside the main window goes with it when it moves, and one
    // that it now covers, moved or grown, moves out of the way.
    if (watched == m_owner && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && !m_zoomWait) {
        const QRect oldMain = m_ownerFrame;
        const QRect newMain = OwnerFrame();
        m_ownerFrame = newMain;
        const QRect coach = isVisible() ? frameGeometry() : m_playerPlaced;
        if (oldMain.isValid() && coach.isValid() && oldMain != newMain) {
            const QSize margins = FrameMargins();
            CoachPlacement::Request request;
            request.area = Zoom::AvailableArea(m_owner);
            request.main = newMain;
            request.preferred = Preferred() + margins;
            request.minimum = ContentMinimum() + margins;
            const QRect to = CoachPlacement::Follow(coach, oldMain, request);
            if (to.isValid()) {
                if (isVisible() && to.size() == coach.size()) {
                    m_placedFrame = to;
                    move(to.topLeft());
                } else if (isVisible()) {
                    // No room where it was: placed anew, its lists and pane
                    // fitted to the room it finds, on the same side if it can.
                    PlaceWith(margins, newMain, CoachPlacement::SideOf(coach, oldMain), QRect());
                } else {
                    // Closed: it comes back moved with the main window, or
                    // where it is placed anew when it opens.
                    m_playerPlaced = to.size() == coach.size() ? to : QRect();
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------ following

Coach::Position frmCoach::CurrentPosition() const { return m_recorder->Now(); }

void frmCoach::Follow()
{
    // Closed, the coach draws nothing and asks for nothing; the recorder
    // logs on meanwhile.
    if (!isVisible()) {
        m_haveShown = false;
        ForgetChances();
        return;
    }
    Refresh(CurrentPosition());
    FollowChances();
}

void frmCoach::FollowWhole()
{
    // A move's midst (an acceptance before its categories are open, an
    // entry before the next turn) is not shown: the lists would be emptied
    // and filled again, and their headers and ground switched twice.
    if (m_model->InMove()) {
        m_followPending = true;
        return;
    }
    m_followPending = false;
    Follow();
}

void frmCoach::AfterDecision()
{
    // The log changed under an unchanged position.
    m_haveShown = false;
    if (!isVisible() || !TheSolver().ready())
        return;
    const Coach::DecisionLog &record = Log();
    const QList<Coach::Decision> &log = record.Of(m_model->CurrentPlayer());
    if (log.isEmpty())
        return;
    const Coach::Decision &d = log.constLast();
    QString text = tr("Coach: %1.").arg(LastDecisionText(d.before.seat));
    // The player's last entry: the whole game's figures too.
    if (d.kind == Coach::Decision::Category && d.before.Filled() == 12)
        text += QLatin1Char(' ') + GameVerdict(d.before.seat);
    emit speak(text, false);
}

QString frmCoach::LastDecisionText(int seat) const
{
    const QList<Coach::Decision> &log = Log().Of(seat);
    if (log.isEmpty() || !log.constLast().valued)
        return QString();
    const Coach::Decision &d = log.constLast();
    if (d.Cost() > Coach::ShownCost)
        return tr("%1 cost %2 points; best was %3").arg(d.chosenText, Coach::Points(d.Cost()), d.bestText);
    return tr("%1 was best play").arg(d.chosenText);
}

void frmCoach::SolverReady()
{
    prgCoachSolve->hide();
    m_recorder->ValuePending();
    m_haveShown = false;
    // The chances can be asked for now.
    m_haveChanceKey = false;
    Follow();
}

void frmCoach::ShowProgress()
{
    if (!TheSolver().ready()) {
        prgCoachSolve->setValue(TheSolver().progressPercent());
        prgCoachSolve->show();
    }
}

QString frmCoach::SeatName(int seat) const
{
    const Game &game = m_model->GameState();
    if (seat < 1 || seat > game.Seats())
        return QString();
    return game.DisplayName(seat);
}

// ------------------------------------------------------------- drawing

namespace {

bool SamePosition(const Coach::Position &a, const Coach::Position &b)
{
    if (a.seat != b.seat || a.phase != b.phase || a.rollCount != b.rollCount || a.row != b.row)
        return false;
    // A roll under way changes the faces every few ticks; nothing shown depends on them.
    if (a.phase == Coach::Phase::Rolling)
        return true;
    return a.dice == b.dice && a.kept == b.kept;
}

// The same roll, whatever dice are set aside.
bool SameRoll(const Coach::Position &a, const Coach::Position &b)
{
    return a.seat == b.seat && a.phase == b.phase && a.rollCount == b.rollCount && a.row == b.row && a.dice == b.dice;
}

} // namespace

void frmCoach::Refresh(const Coach::Position &p)
{
    const bool ready = TheSolver().ready();
    if (m_haveShown && ready == m_shownReady && SamePosition(p, m_shown))
        return;
    // A computer seat sets its dice aside one die a move, a moment apart:
    // its options are those of its roll, and what it sets up shows with
    // the roll that follows at once (the advice asked for meanwhile catches
    // up first).
    m_behind = false;
    if (m_haveShown && ready == m_shownReady && p.phase == Coach::Phase::ChoosingDice && SameRoll(p, m_shown)
        && m_model->GameState().IsComputer(p.seat) && !m_catchUp) {
        m_behind = true;
        return;
    }
    m_haveShown = true;
    m_shown = p;
    m_shownReady = ready;

    // Each part is set only where it changed: a control set to what it
    // already shows lays out and paints nothing.
    const bool choosing = ready && (p.phase == Coach::Phase::ChoosingDice || p.phase == Coach::Phase::ChoosingCategory);
    const QString name = SeatName(p.seat);
    QString status;
    if (!ready) {
        status = tr("Working out best play...");
    } else {
        switch (p.phase) {
        case Coach::Phase::None:
            status = tr("No turn in play.");
            break;
        case Coach::Phase::Waiting:
            status = tr("%1's turn. Expected final score with best play: %2.")
                         .arg(name, Coach::Points(TheSolver().expectedFinal(p.row)));
            break;
        case Coach::Phase::Rolling:
            status = tr("%1 is rolling.").arg(name);
            break;
        case Coach::Phase::ChoosingDice:
            ShowKeeps(p);
            status = m_status;
            break;
        case Coach::Phase::ChoosingCategory:
            ShowCategories(p);
            status = m_status;
            break;
        }
        // A seat that plays to win: its best option is the one with the
        // highest chance of finishing first, the lists' figures stay those
        // of the expected score.
        if (choosing && PlaysToWin(p.seat) && lvwCoachOptions->topLevelItemCount() > 0) {
            const bool samePlace = m_haveWinAdviceFor && m_winAdviceFor.seat == p.seat && m_winAdviceFor.phase == p.phase
                                   && m_winAdviceFor.rollCount == p.rollCount && m_winAdviceFor.row == p.row
                                   && m_winAdviceFor.dice == p.dice;
            if (!samePlace) {
                if (!m_adviser)
                    SetAdviser(CoachChances::MakeAdviser());
                m_winAdvice.reset();
                m_winAdviceFor = p;
                m_haveWinAdviceFor = true;
                m_adviceRequest = m_adviser->Request(m_model->GameState());
            }
            m_status = PlaysToWinText(p);
            m_advice = m_status;
            status = m_status;
        }
    }
    if (!choosing) {
        KeepOptionRows(0);
        lblCoachOptions->setText(QString());
        m_advice = status;
    }
    if (p.phase != Coach::Phase::ChoosingDice || !ready) {
        if (!lblCoachSetup->isHidden()) {
            lblCoachSetup->hide();
            lblCoachSetup->clear();
        }
    }
    lblCoachStatus->setText(status);
    if (lblCoachStatus->accessibleName() != status)
        lblCoachStatus->setAccessibleName(status);
    // Nothing to choose: no headers of a list that is not there.
    if (lvwCoachOptions->topLevelItemCount() == 0)
        SetOptionHeaders({tr("No choice to make now")});
    ShowOptionsUsable(lvwCoachOptions->topLevelItemCount() > 0);
    ShowLog(p);
}

// Greyed while there is nothing to choose, drawn so rather than disabled:
// each switch of a list's enabled state sends a screen reader a state change
// for the list and each of its parts, several times a turn, and at a
// computer's pace that crowd makes the screen reader drop the game's news.
void frmCoach::ShowOptionsUsable(bool usable)
{
    if (usable == m_optionsUsable)
        return;
    m_optionsUsable = usable;
    // Only the rows' ground is greyed (the list has no rows then; its header
    // says there is no choice): a new palette for the whole list would give
    // its header a new key in Qt's pixmap cache at each switch, and the
    // cache would fill with copies of the same header.
    QPalette p = lvwCoachOptions->palette();
    if (!usable) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Window}) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                p.setColor(group, role, p.color(QPalette::Disabled, role));
        }
    }
    lvwCoachOptions->viewport()->setPalette(p);
    lvwCoachOptions->setFocusPolicy(usable ? Qt::StrongFocus : Qt::NoFocus);
}

bool frmCoach::OptionsUsable() const { return m_optionsUsable; }

void frmCoach::SetOptionHeaders(const QStringList &headers)
{
    if (headers == m_headers)
        return;
    m_headers = headers;
    // Always three columns, their words set in place: setting the count or
    // all the labels again makes the header grow its bookkeeping each time.
    QTreeWidgetItem *labels = lvwCoachOptions->headerItem();
    for (int c = 0; c < 3; ++c)
        labels->setText(c, headers.value(c));
    // Nothing to choose: the one header has the list's whole width.
    for (int c = 1; c < 3; ++c)
        lvwCoachOptions->header()->setSectionHidden(c, headers.value(c).isEmpty());
}

QTreeWidgetItem *frmCoach::OptionRow(int i)
{
    if (i < lvwCoachOptions->topLevelItemCount())
        return lvwCoachOptions->topLevelItem(i);
    auto *item = new QTreeWidgetItem(lvwCoachOptions);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, FacesRole, -1); // no dice drawn
    item->setData(0, Qt::UserRole + 1, false); // drawn bold
    return item;
}

void frmCoach::KeepOptionRows(int count)
{
    while (lvwCoachOptions->topLevelItemCount() > count)
        delete lvwCoachOptions->takeTopLevelItem(lvwCoachOptions->topLevelItemCount() - 1);
}

namespace {


void SetPicture(QTreeWidgetItem *item, int key)
{
    if (item->data(0, FacesRole).toInt() == key)
        return;
    item->setData(0, FacesRole, key);
}

void SetBold(QTreeWidgetItem *item, bool bold)
{
    if (item->data(0, Qt::UserRole + 1).toBool() == bold)
        return;
    item->setData(0, Qt::UserRole + 1, bold);
    QFont font = item->treeWidget()->font();
    font.setBold(bold);
    for (int c = 0; c < 3; ++c)
        item->setFont(c, font);
}

} // namespace

const Solve::Advice &frmCoach::AdviceFor(const Coach::Position &p, int rollsDone)
{
    if (!m_haveAdvice || m_adviceRolls != rollsDone || m_adviceFor.dice != p.dice || m_adviceFor.row != p.row) {
        m_adviceCache = TheSolver().advise(p.dice, rollsDone, p.row);
        m_adviceFor = p;
        m_adviceRolls = rollsDone;
        m_haveAdvice = true;
    }
    return m_adviceCache;
}

void frmCoach::ShowKeeps(const Coach::Position &p)
{
    const Solve::Advice &advice = AdviceFor(p, p.rollCount);
    SetOptionHeaders({tr("Keep"), tr("Expected (points)"), tr("Short by (points)")});
    lblCoachOptions->setText(tr("Best sets of dice to &keep after roll %1:").arg(p.rollCount));
    if (advice.keeps.empty()) {
        KeepOptionRows(0);
        return;
    }
    const double best = advice.keeps.front().expectedFinal;
    const std::array<int, 7> setUp = Coach::CountsOf(p.dice, p.KeptMask());
    const bool setUpAccepts = p.KeptMask() == 0x1F;
    const auto isSetUp = [&](const Solve::KeepOption &o) {
        return (o.mask == 0x1F) == setUpAccepts && o.kept == setUp;
    };
    double setUpValue = best;
    int listed = 0;
    for (const Solve::KeepOption &o : advice.keeps) {
        const bool accept = o.mask == 0x1F;
        const bool mine = isSetUp(o);
        if (mine)
            setUpValue = o.expectedFinal;
        // The best few, and always accepting and what the player has set up.
        if (listed >= KeepRows && !accept && !mine)
            continue;
        QTreeWidgetItem *item = OptionRow(listed++);
        QString what = Coach::KeepText(o.kept, accept);
        what[0] = what[0].toUpper();
        if (mine)
            what = tr("%1 (set up now)").arg(what);
        SetPicture(item, FacesKey(o.kept));
        item->setText(0, what);
        item->setText(1, Coach::Points(o.expectedFinal));
        item->setText(2, best - o.expectedFinal > Coach::ShownCost ? Signed(best - o.expectedFinal) : QString());
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1, expected %2").arg(what, Coach::Points(o.expectedFinal)));
        SetBold(item, mine);
    }
    KeepOptionRows(listed);
    const Solve::KeepOption &top = advice.keeps.front();
    const double shortBy = best - setUpValue;
    const QString setUpKeep = Coach::KeepText(setUp, setUpAccepts);
    const QString setUpText = shortBy > Coach::ShownCost
                                  ? tr("Set up now: %1, %2 points short of the best.").arg(setUpKeep, Coach::Points(shortBy))
                                  : tr("Set up now: %1, the best.").arg(setUpKeep);
    lblCoachSetup->setText(setUpText);
    if (lblCoachSetup->isHidden())
        lblCoachSetup->show();
    m_status = tr("%1, roll %2 of 3. Best: %3, expected final score %4.")
                   .arg(SeatName(p.seat))
                   .arg(p.rollCount)
                   .arg(Coach::KeepText(top.kept, top.mask == 0x1F), Coach::Points(best));
    m_advice = m_status + QLatin1Char(' ') + setUpText;
}

void frmCoach::ShowCategories(const Coach::Position &p)
{
    const Solve::Advice &advice = AdviceFor(p, 3);
    SetOptionHeaders({tr("Category"), tr("Scores now (points)"), tr("Expected (points)")});
    lblCoachOptions->setText(tr("Open &categories with dice %1:")
                                 .arg(Coach::FacesText(Coach::CountsOf(p.dice, 0x1F))));
    int listed = 0;
    for (const Solve::CategoryOption &o : advice.categories) {
        QTreeWidgetItem *item = OptionRow(listed++);
        const QString name = Coach::CategoryText(qint16(o.category));
        SetPicture(item, -1);
        SetBold(item, false);
        item->setText(0, name);
        item->setText(1, QString::number(o.score + o.bonus));
        item->setText(2, Coach::Points(o.expectedFinal));
        item->setData(0, Qt::AccessibleTextRole, tr("%1, scores %2 now, expected %3")
                                                     .arg(name)
                                                     .arg(o.score + o.bonus)
                                                     .arg(Coach::Points(o.expectedFinal)));
    }
    KeepOptionRows(listed);
    if (advice.categories.empty())
        return;
    const Solve::CategoryOption &top = advice.categories.front();
    m_advice = tr("%1, choose a category. Best: %2, scoring %3, expected final score %4.")
                   .arg(SeatName(p.seat), Coach::CategoryText(qint16(top.category)))
                   .arg(top.score + top.bonus)
                   .arg(Coach::Points(top.expectedFinal));
    m_status = m_advice;
}

void frmCoach::ShowLogRow(QTreeWidgetItem *item, const Coach::Decision &d) const
{
    const int turn = d.before.Filled() + 1;
    item->setText(0, QString::number(turn));
    QString what = d.kind == Coach::Decision::Category ? d.chosenText
                                                       : tr("Roll %1: %2").arg(d.before.rollCount).arg(d.chosenText);
    if (!d.valued)
        what = d.kind == Coach::Decision::Category ? Coach::CategoryText(d.category) : tr("Roll %1").arg(d.before.rollCount);
    item->setText(1, what);
    item->setText(2, d.valued ? d.bestText : QString());
    item->setText(3, d.valued && d.Cost() > Coach::ShownCost ? Coach::Points(d.Cost()) : QString());
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(1, Qt::AccessibleTextRole,
                  d.valued && d.Cost() > Coach::ShownCost
                      ? tr("Turn %1, %2, cost %3, best %4").arg(turn).arg(what, Coach::Points(d.Cost()), d.bestText)
                      : tr("Turn %1, %2").arg(turn).arg(what));
}

void frmCoach::FillSeatChooser()
{
    QStringList entries{tr("Current player")};
    for (int seat = 1; seat <= m_model->GameState().Seats(); ++seat)
        entries.append(SeatName(seat));
    if (entries == m_seatEntries)
        return;
    m_seatEntries = entries;
    const QSignalBlocker quiet(cboCoachSeat);
    cboCoachSeat->clear();
    cboCoachSeat->addItems(entries);
    // A seat no longer at the table: the current player's again.
    if (m_logSeat >= entries.size())
        m_logSeat = 0;
    cboCoachSeat->setCurrentIndex(m_logSeat);
}

void frmCoach::ShowLog(const Coach::Position &p)
{
    FillSeatChooser();
    const Coach::DecisionLog &record = Log();
    const int seat = m_logSeat > 0 ? m_logSeat : p.seat;
    lblCoachLog->setText(seat >= 1 ? tr("&Decisions of %1 in this game:").arg(SeatName(seat))
                                   : tr("&Decisions in this game:"));
    const QList<Coach::Decision> &log = record.Of(seat);
    // The rows shown are the log's first ones unless the log was emptied or
    // another seat's is shown; only new rows and newly valued ones change.
    if (seat != m_logShownSeat || record.Clears() != m_logClears || log.size() < lvwCoachLog->topLevelItemCount()) {
        lvwCoachLog->clear();
        m_logValued.clear();
        m_logShownSeat = seat;
        m_logClears = record.Clears();
    }
    if (record.Revision() != m_logRevision || int(m_logValued.size()) != int(log.size())) {
        m_logRevision = record.Revision();
        for (int i = 0; i < int(m_logValued.size()); ++i) {
            if (m_logValued[std::size_t(i)] != log.at(i).valued) {
                ShowLogRow(lvwCoachLog->topLevelItem(i), log.at(i));
                m_logValued[std::size_t(i)] = log.at(i).valued;
            }
        }
        const int shown = int(m_logValued.size());
        for (int i = shown; i < int(log.size()); ++i) {
            auto *item = new QTreeWidgetItem(lvwCoachLog);
            ShowLogRow(item, log.at(i));
            m_logValued.push_back(log.at(i).valued);
        }
        if (int(log.size()) > shown)
            lvwCoachLog->scrollToItem(lvwCoachLog->topLevelItem(lvwCoachLog->topLevelItemCount() - 1));
    }

    const Game &game = m_model->GameState();
    const bool finished = seat >= 1 && seat <= game.Seats() && game.SheetFull(seat);
    if (log.isEmpty() || !record.AllValued(seat)) {
        lblCoachTotal->setText(finished ? tr("Game over.") : QString());
    } else {
        const double cost = record.TotalCost(seat);
        if (finished)
            lblCoachTotal->setText(GameVerdict(seat));
        else
            lblCoachTotal->setText(tr("Cost so far: %1 points.").arg(Coach::Points(cost)));
    }
}

QString frmCoach::GameVerdict(int seat) const
{
    // The total reached against what best play expected from the start,
    // luck included.
    const double start = Log().StartValue(seat);
    const int total = m_model->GameState().Total(seat);
    QLocale shown = Language::Shown();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString gap = shown.toString(qAbs(start - total), 'f', 1);
    const QString share = start > 0 ? shown.toString(100.0 * total / start, 'f', 1) : QStringLiteral("100");
    const bool computer = m_model->GameState().IsComputer(seat);
    if (total <= start)
        return computer ? tr("%1 lost %2 points to best play this game: %3% of its value.").arg(SeatName(seat), gap, share)
                        : tr("You lost %1 points to best play this game: %2% of its value.").arg(gap, share);
    return computer ? tr("%1 scored %2 points above best play's value this game: %3% of it.").arg(SeatName(seat), gap, share)
                    : tr("You scored %1 points above best play's value this game: %2% of it.").arg(gap, share);
}

// ---------------------------------------------------------------- speech

QString frmCoach::AdviceText() const
{
    QString text = m_advice;
    const QString last = LastDecisionText(m_shown.seat);
    if (!last.isEmpty())
        text += QLatin1Char(' ') + tr("Last decision: %1.").arg(last);
    const QString chances = ChancesText();
    if (!chances.isEmpty())
        text += QLatin1Char(' ') + chances;
    return text;
}

void frmCoach::SayAdvice()
{
    if (m_behind) {
        m_catchUp = true;
        Refresh(CurrentPosition());
        m_catchUp = false;
    }
    const QString text = AdviceText();
    if (isActiveWindow()) {
        // Read where the focus is: the advice label.
        lblCoachStatus->setAccessibleName(text);
        lblCoachStatus->setFocus(Qt::OtherFocusReason);
        return;
    }
    emit speak(text, true);
}

// ------------------------------------------------------------ the window

void frmCoach::hideEvent(QHideEvent *event)
{
    // Opened again, it comes back where it was if that still covers nothing.
    m_playerPlaced = frameGeometry();
    if (frameGeometry().size() != size())
        m_knownMargins = frameGeometry().size() - size();
    m_logShownSeat = -1;
    ForgetChances();
    QWidget::hideEvent(event);
}

void frmCoach::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The program ending closes every window; that is no choice of the player's.
    if (m_owner && !m_owner->isVisible())
        return;
    hide();
    emit closedByPlayer();
}

void frmCoach::changeEvent(QEvent *event)
{
    // Pictures painted for the old palette or screen are painted again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ScreenChangeInternal) {
        m_haveShown = false;
        m_dice->ForgetFaces();
        m_optionCells->Forget();
        m_logCells->Forget();
        m_chanceCells->Forget();
        lvwCoachOptions->viewport()->update();
    }
    QWidget::changeEvent(event);
}

// ------------------------------------------------------------ the chances

void frmCoach::SetChancesEngine(std::unique_ptr<CoachChances::Engine> engine)
{
    if (m_engine)
        m_engine->Cancel();
    m_engine = std::move(engine);
    connect(m_engine.get(), &CoachChances::Engine::Ready, this,
            [this](quint64 generation, const QVector<double> &chances, bool) { ChancesArrived(generation, chances); });
    m_haveChanceKey = false;
    if (isVisible())
        FollowChances();
}

void frmCoach::SetAdviser(std::unique_ptr<CoachChances::Adviser> adviser)
{
    if (m_adviser)
        m_adviser->Cancel();
    m_adviser = std::move(adviser);
    connect(m_adviser.get(), &CoachChances::Adviser::Ready, this, &frmCoach::AdviceArrived);
    m_haveWinAdviceFor = false;
    m_haveShown = false;
}

bool frmCoach::PlaysToWin(int seat) const
{
    return m_model->GameState().Seats() >= 2 && m_playsToWin && m_playsToWin(seat);
}

void frmCoach::AdviceArrived(quint64 generation, const Computer::Decision &decision)
{
    if (generation != m_adviceRequest || !m_haveWinAdviceFor)
        return;
    m_winAdvice = decision;
    m_haveShown = false;
    Follow();
}

QString frmCoach::PlaysToWinText(const Coach::Position &p) const
{
    const QString name = SeatName(p.seat);
    if (p.phase == Coach::Phase::ChoosingDice) {
        if (!m_winAdvice)
            return tr("%1, roll %2 of 3. Plays to win: working it out...").arg(name).arg(p.rollCount);
        const unsigned mask = m_winAdvice->kind == Computer::Decision::Kind::Keep ? m_winAdvice->keepMask : 0x1Fu;
        return tr("%1, roll %2 of 3. Plays to win: %3.")
            .arg(name)
            .arg(p.rollCount)
            .arg(Coach::KeepText(Coach::CountsOf(p.dice, mask), mask == 0x1Fu));
    }
    if (!m_winAdvice || m_winAdvice->kind != Computer::Decision::Kind::Choose)
        return tr("%1, choose a category. Plays to win: working it out...").arg(name);
    const qint16 k = qint16(m_winAdvice->category);
    qint16 score = 0;
    qint16 bonus = 0;
    m_model->GameState().Outcome(k, score, bonus);
    return tr("%1, choose a category. Plays to win: %2, scoring %3.")
        .arg(name, Coach::CategoryText(k))
        .arg(score + bonus);
}

QString frmCoach::PercentText(int percent)
{
    return tr("%1%", "a chance in percent").arg(Language::Shown().toString(percent));
}

void frmCoach::ForgetChances()
{
    // Nothing is worked out for a closed window; opened again it asks anew.
    if (m_engine && m_chanceRequest != 0 && !m_chancesReady)
        m_engine->Cancel();
    if (m_adviser && m_haveWinAdviceFor)
        m_adviser->Cancel();
    m_haveWinAdviceFor = false;
    m_winAdvice.reset();
    m_chanceDelay->stop();
    m_haveChanceKey = false;
    m_chancesReady = false;
    m_chanceRequest = 0;
    m_filledSeen = -1;
    m_sayChances = false;
}

void frmCoach::FollowChances()
{
    const Game &game = m_model->GameState();
    ChanceKey key;
    QStringList names;
    int filled = 0;
    for (int seat = 1; seat <= game.Seats(); ++seat) {
        key.rows.push_back(game.Row(seat));
        names.append(SeatName(seat));
        for (int k = 1; k <= 13; ++k)
            filled += game.Score(seat, k) >= 0;
    }
    key.seat = game.CurrentSeat();
    key.rollCount = game.RollCount();
    key.dice = game.Dice();
    if (game.Seats() == 1 && m_highScoreToBeat)
        key.target = m_highScoreToBeat();
    // An entry since the last look: the chances that follow it are said.
    if (m_filledSeen >= 0 && filled > m_filledSeen)
        m_sayChances = true;
    m_filledSeen = filled;
    if (m_haveChanceKey && key == m_chanceKey && names == m_chanceNames)
        return;
    const bool sameState = m_haveChanceKey && key == m_chanceKey;
    m_chanceNames = names;
    if (!sameState) {
        m_chanceKey = key;
        m_haveChanceKey = true;
        m_chancesReady = false;
        m_percents.clear();
        // Whatever the engine works on is of a state gone by.
        if (m_engine && m_chanceRequest != 0)
            m_engine->Cancel();
        m_chanceRequest = 0;
        // Asked once the state has stood for a moment: computers playing
        // without a pause (Skip to my turn) pass through states whose
        // chances nobody would see.
        if (m_chancesDelayMs <= 0)
            AskChances();
        else
            m_chanceDelay->start(m_chancesDelayMs);
    }
    ShowChanceRows();
}

void frmCoach::AskChances()
{
    m_chanceDelay->stop();
    const Game &game = m_model->GameState();
    if (!isVisible() || !m_haveChanceKey || m_chanceRequest != 0 || m_chancesReady)
        return;
    // A lone seat with no target known has nothing to be worked out; nor
    // has an entry whose turn is about to pass on.
    const bool passing = game.Entered() && !game.Finished();
    if (game.Seats() < 1 || !TheSolver().ready() || passing || (game.Seats() == 1 && !m_chanceKey.target))
        return;
    if (m_unwatched && m_unwatched())
        return;
    if (!m_engine)
        SetChancesEngine(CoachChances::MakeEngine());
    // Above the lowest entry, not level with it, is a high score.
    m_chanceRequest = m_engine->Request(game, game.Seats() == 1 ? *m_chanceKey.target + 1 : 0);
}

void frmCoach::ChancesArrived(quint64 generation, const QVector<double> &chances)
{
    // An answer to an older state, or to none asked for, is dropped.
    if (generation == 0 || generation != m_chanceRequest || m_chancesReady || !isVisible())
        return;
    const int seats = int(m_chanceKey.rows.size());
    if (chances.size() != seats)
        return;
    if (seats >= 2) {
        m_percents = Win::Percentages(chances);
    } else {
        m_percents.clear();
        for (double c : chances)
            m_percents.append(qBound(0, qRound(100.0 * c), 100));
    }
    m_chancesReady = true;
    ShowChanceRows();
    if (std::exchange(m_sayChances, false))
        emit speak(ChancesText(), true);
}

namespace {

void SetText(QTreeWidgetItem *item, int column, const QString &text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

} // namespace

void frmCoach::ShowChanceRows()
{
    const int seats = int(m_chanceNames.size());
    const bool alone = seats == 1;
    const bool noTarget = alone && !m_chanceKey.target;
    // What the figures are, for the pointer and the screen reader.
    QString about;
    if (!alone)
        about = tr("Each player's chance of finishing first, every player playing on as the Expert does; "
                   "a tie for first is shared equally.");
    else if (noTarget)
        about = tr("The high score table cannot be read now.");
    else
        about = tr("The chance of a final score above %1, the lowest of the high scores, playing on as the "
                   "Expert does.")
                    .arg(*m_chanceKey.target);
    if (lvwCoachChances->toolTip() != about) {
        lvwCoachChances->setToolTip(about);
        lvwCoachChances->setAccessibleDescription(about);
    }
    const QString head = alone ? tr("Chance of a high score") : tr("Chance of winning");
    if (lvwCoachChances->headerItem()->text(1) != head)
        lvwCoachChances->headerItem()->setText(1, head);

    const bool grew = m_chanceRowsSized != seats;
    while (lvwCoachChances->topLevelItemCount() > seats)
        delete lvwCoachChances->takeTopLevelItem(lvwCoachChances->topLevelItemCount() - 1);
    while (lvwCoachChances->topLevelItemCount() < seats) {
        auto *item = new QTreeWidgetItem(lvwCoachChances);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < seats; ++i) {
        QTreeWidgetItem *item = lvwCoachChances->topLevelItem(i);
        const QString chance = noTarget                        ? QStringLiteral("\u2014")
                               : m_chancesReady && i < m_percents.size() ? PercentText(m_percents.at(i))
                                                                         : tr("computing");
        SetText(item, 0, m_chanceNames.at(i));
        SetText(item, 1, chance);
        const QString spoken = tr("%1: %2", "a seat's name and its chance").arg(m_chanceNames.at(i), chance);
        if (item->data(0, Qt::AccessibleTextRole).toString() != spoken)
            item->setData(0, Qt::AccessibleTextRole, spoken);
    }
    if (grew) {
        m_chanceRowsSized = seats;
        // Room for every seat up to four, the rest scrolled to.
        const int rows = qBound(1, seats, 4);
        const int row = lvwCoachChances->sizeHintForRow(0) > 0 ? lvwCoachChances->sizeHintForRow(0)
                                                              : QFontMetrics(lvwCoachChances->font()).height() + 4;
        lvwCoachChances->setFixedHeight(lvwCoachChances->header()->sizeHint().height() + rows * row
                                        + 2 * lvwCoachChances->frameWidth());
        if (m_compact)
            lvwCoachChances->setMinimumHeight(CompactListHeight(lvwCoachChances));
        // Grown past the room the window has: it scrolls rather than hide the rest.
        if (isVisible() && scrCoach->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            && m_layout->totalMinimumHeightForWidth(scrCoach->viewport()->width()) > scrCoach->viewport()->height()) {
            scrCoach->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            scrCoach->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            FitContent();
        }
    }
}

QString frmCoach::ChancesText() const
{
    const int seats = int(m_chanceNames.size());
    if (seats == 0 || (seats == 1 && !m_chanceKey.target))
        return QString();
    if (!m_chancesReady || m_percents.size() != seats)
        return tr("Chances: computing.");
    if (seats == 1)
        return tr("Chance of a high score: %1.").arg(PercentText(m_percents.at(0)));
    QStringList parts;
    for (int i = 0; i < seats; ++i)
        parts.append(tr("%1 %2", "a seat's name and its chance in a sentence").arg(m_chanceNames.at(i), PercentText(m_percents.at(i))));
    return tr("Chances: %1.").arg(parts.join(tr(", ", "between the seats' chances")));
}
