#include "ui/frmCoach.h"

#include "game/Solver.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "ui/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace modGlobalVars;

namespace {

constexpr int SmallDie = 20; // logical pixels of a die in the lists
constexpr int DieGap = 3;

Solve::Solver &TheSolver() { return Solve::Solver::instance(); }

QTreeWidget *MakeList(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->setIconSize(QSize(5 * (SmallDie + DieGap), SmallDie));
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    return list;
}

QString Signed(double value) { return Coach::Points(value); }

} // namespace

frmCoach::frmCoach(TurnModel *model, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_model(model)
    , m_owner(owner)
{
    Build();

    connect(m_model, &TurnModel::changed, this, &frmCoach::Follow);
    connect(m_model, &TurnModel::diceAccepted, this, &frmCoach::OnAccepted);
    connect(m_model, &TurnModel::categoryChosen, this,
            [this](qint16 k, qint16, qint16) { OnCategoryChosen(k); });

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

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    lblCoachStatus = new QLabel(this);
    lblCoachStatus->setObjectName(QStringLiteral("lblCoachStatus"));
    lblCoachStatus->setWordWrap(true);
    // The advice itself: Tab reaches it, and a screen reader reads it there.
    lblCoachStatus->setFocusPolicy(Qt::StrongFocus);
    lblCoachStatus->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QFont statusFont = font();
    statusFont.setBold(true);
    lblCoachStatus->setFont(statusFont);
    layout->addWidget(lblCoachStatus);

    prgCoachSolve = new QProgressBar(this);
    prgCoachSolve->setObjectName(QStringLiteral("prgCoachSolve"));
    prgCoachSolve->setAccessibleName(tr("Working out best play"));
    prgCoachSolve->setRange(0, 100);
    prgCoachSolve->hide();
    layout->addWidget(prgCoachSolve);

    lblCoachOptions = new QLabel(this);
    lblCoachOptions->setObjectName(QStringLiteral("lblCoachOptions"));
    layout->addWidget(lblCoachOptions);
    lvwCoachOptions = MakeList(this, "lvwCoachOptions", tr("Options"));
    lblCoachOptions->setBuddy(lvwCoachOptions);
    // Room for the best keeps, accepting and the set-up without scrolling.
    lvwCoachOptions->setMinimumHeight((KeepRows + 3) * (SmallDie + 4) + 8);
    layout->addWidget(lvwCoachOptions, 3);

    lblCoachSetup = new QLabel(this);
    lblCoachSetup->setObjectName(QStringLiteral("lblCoachSetup"));
    lblCoachSetup->setWordWrap(true);
    layout->addWidget(lblCoachSetup);

    lblCoachLog = new QLabel(this);
    lblCoachLog->setObjectName(QStringLiteral("lblCoachLog"));
    layout->addWidget(lblCoachLog);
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
    lvwCoachLog->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lvwCoachLog->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lblCoachLog->setBuddy(lvwCoachLog);
    layout->addWidget(lvwCoachLog, 2);

    lblCoachTotal = new QLabel(this);
    lblCoachTotal->setObjectName(QStringLiteral("lblCoachTotal"));
    lblCoachTotal->setWordWrap(true);
    layout->addWidget(lblCoachTotal);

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

    // What the window gets the focus at first: the advice.
    lblCoachStatus->setFocus(Qt::OtherFocusReason);
    resize(480, 560);
}

void frmCoach::PlaceBeside()
{
    if (!m_owner)
        return;
    const QRect main = m_owner->frameGeometry();
    const QScreen *screen = m_owner->screen() ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The frame's edges are not known before the window is first shown:
    // take the main window's.
    const int frameWidth = isVisible() ? frameGeometry().width() : width() + main.width() - m_owner->width();
    // A title bar not drawn yet is taken as a common one.
    const int frameHeight = isVisible() ? frameGeometry().height() : height() + qMax(main.height() - m_owner->height(), 32);
    int left = main.right() + 1 + 8;
    if (area.isValid() && left + frameWidth > area.right() + 1) {
        if (main.left() - 8 - frameWidth >= area.left())
            left = main.left() - 8 - frameWidth;
        else // no room on either side: on the screen, over part of the main window
            left = qMax(area.left(), area.right() + 1 - frameWidth);
    }
    // Level with the main window, or as high as the screen needs.
    int top = main.top();
    if (area.isValid() && top + frameHeight > area.bottom() + 1)
        top = qMax(area.top(), area.bottom() + 1 - frameHeight);
    move(left, top);
}

// ------------------------------------------------------------ following

Coach::Position frmCoach::CurrentPosition() const
{
    Coach::Position p;
    p.seat = m_model->CurrentPlayer();
    if (p.seat >= 1 && p.seat <= ScoreSheet.UBound())
        p.row = Scoring::RowOf(p.seat);
    p.dice = m_model->DieValues();
    for (int i = 0; i < 5; ++i)
        p.kept[std::size_t(i)] = m_model->DieKept(i);
    p.rollCount = m_model->RollCount();
    if (p.seat < 1 || p.seat > ScoreSheet.UBound())
        p.phase = Coach::Phase::None;
    else if (m_model->RollPhase() != 0)
        p.phase = Coach::Phase::Rolling;
    else if (m_model->ChoosingCategory())
        p.phase = Coach::Phase::ChoosingCategory;
    else if (m_model->DiceMovable())
        p.phase = Coach::Phase::ChoosingDice;
    else if (m_model->WaitingForFirstRoll())
        p.phase = Coach::Phase::Waiting;
    else
        p.phase = Coach::Phase::None;
    return p;
}

void frmCoach::Follow()
{
    // Closed, the coach neither reads nor logs: what happens meanwhile is
    // not a decision it saw.
    if (!isVisible()) {
        m_log.Forget();
        m_haveShown = false;
        return;
    }
    const Coach::Position p = CurrentPosition();
    if (m_log.Observe(p))
        AfterDecision();
    Refresh(p);
}

void frmCoach::OnAccepted()
{
    if (isVisible() && m_log.Accepted())
        AfterDecision();
}

void frmCoach::OnCategoryChosen(qint16 k)
{
    if (isVisible() && m_log.CategoryChosen(k))
        AfterDecision();
}

void frmCoach::AfterDecision()
{
    Solve::Solver &solver = TheSolver();
    if (!solver.ready())
        return;
    m_log.ValueAll(solver);
    const QList<Coach::Decision> &log = m_log.Of(m_model->CurrentPlayer());
    if (log.isEmpty())
        return;
    const Coach::Decision &d = log.constLast();
    QString text = tr("Coach: %1.").arg(LastDecisionText(d.before.seat));
    // The player's last entry: the whole game's figures too.
    if (d.kind == Coach::Decision::Category && d.before.Filled() == 12)
        text += QLatin1Char(' ') + GameVerdict(d.before.seat);
    emit speak(text, false);
    // The log changed under an unchanged position.
    m_haveShown = false;
}

QString frmCoach::LastDecisionText(int seat) const
{
    const QList<Coach::Decision> &log = m_log.Of(seat);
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
    m_log.ValueAll(TheSolver());
    m_haveShown = false;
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
    if (seat < 1 || seat > PlayerNames.UBound())
        return QString();
    return modCommon::PlayerDisplayName(qint16(seat));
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

} // namespace

void frmCoach::Refresh(const Coach::Position &p)
{
    const bool ready = TheSolver().ready();
    if (m_haveShown && ready == m_shownReady && SamePosition(p, m_shown))
        return;
    m_haveShown = true;
    m_shown = p;
    m_shownReady = ready;

    lvwCoachOptions->clear();
    lblCoachSetup->clear();
    lblCoachSetup->hide();
    const QString name = SeatName(p.seat);
    QString status;
    if (!ready) {
        status = tr("Working out best play...");
        lblCoachOptions->setText(QString());
    } else {
        switch (p.phase) {
        case Coach::Phase::None:
            status = tr("No turn in play.");
            lblCoachOptions->setText(QString());
            break;
        case Coach::Phase::Waiting:
            status = tr("%1's turn. Expected final score with best play: %2.")
                         .arg(name, Coach::Points(TheSolver().expectedFinal(p.row)));
            lblCoachOptions->setText(QString());
            break;
        case Coach::Phase::Rolling:
            status = tr("%1 is rolling.").arg(name);
            lblCoachOptions->setText(QString());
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
    }
    if (p.phase != Coach::Phase::ChoosingDice && p.phase != Coach::Phase::ChoosingCategory)
        m_advice = status;
    lblCoachStatus->setText(status);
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
    QPalette p = palette();
    if (!usable) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
                                         QPalette::Button, QPalette::Window}) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                p.setColor(group, role, p.color(QPalette::Disabled, role));
        }
    }
    lvwCoachOptions->setPalette(p);
    lvwCoachOptions->setFocusPolicy(usable ? Qt::StrongFocus : Qt::NoFocus);
}

bool frmCoach::OptionsUsable() const { return m_optionsUsable; }

void frmCoach::SetOptionHeaders(const QStringList &headers)
{
    lvwCoachOptions->setColumnCount(int(headers.size()));
    lvwCoachOptions->setHeaderLabels(headers);
    QHeaderView *header = lvwCoachOptions->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QPixmap frmCoach::DicePicture(const std::array<int, 7> &counts) const
{
    const qreal dpr = devicePixelRatioF();
    QPixmap picture(QSize(5 * (SmallDie + DieGap), SmallDie) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int x = 0;
    for (int f = 1; f <= 6; ++f) {
        for (int n = 0; n < counts[std::size_t(f)]; ++n) {
            // The game's own die, painted at its size and shrunk: its edges
            // are drawn for that size.
            const QPixmap face = DieImageList::PaintFace(f, false, dpr);
            painter.drawPixmap(QRectF(x, 0, SmallDie, SmallDie), face, QRectF(face.rect()));
            x += SmallDie + DieGap;
        }
    }
    return picture;
}

void frmCoach::ShowKeeps(const Coach::Position &p)
{
    const Solve::Advice advice = TheSolver().advise(p.dice, p.rollCount, p.row);
    SetOptionHeaders({tr("Keep"), tr("Expected (points)"), tr("Short by (points)")});
    lblCoachOptions->setText(tr("Best sets of dice to &keep after roll %1:").arg(p.rollCount));
    if (advice.keeps.empty())
        return;
    const double best = advice.keeps.front().expectedFinal;
    const std::array<int, 7> setUp = Coach::CountsOf(p.dice, p.KeptMask());
    const bool setUpAccepts = p.KeptMask() == 0x1F;
    const auto isSetUp = [&](const Solve::KeepOption &o) {
        return (o.mask == 0x1F) == setUpAccepts && Coach::CountsOf(p.dice, o.mask) == setUp;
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
        ++listed;
        QString what = Coach::KeepText(o.kept, accept);
        what[0] = what[0].toUpper();
        if (mine)
            what = tr("%1 (set up now)").arg(what);
        auto *item = new QTreeWidgetItem(lvwCoachOptions);
        item->setIcon(0, QIcon(DicePicture(o.kept)));
        item->setText(0, what);
        item->setText(1, Coach::Points(o.expectedFinal));
        item->setText(2, best - o.expectedFinal > Coach::ShownCost ? Signed(best - o.expectedFinal) : QString());
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::AccessibleTextRole,
                      tr("%1, expected %2").arg(what, Coach::Points(o.expectedFinal)));
        if (mine) {
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int c = 0; c < 3; ++c)
                item->setFont(c, bold);
        }
    }
    const Solve::KeepOption &top = advice.keeps.front();
    const double shortBy = best - setUpValue;
    const QString setUpKeep = Coach::KeepText(setUp, setUpAccepts);
    const QString setUpText = shortBy > Coach::ShownCost
                                  ? tr("Set up now: %1, %2 points short of the best.").arg(setUpKeep, Coach::Points(shortBy))
                                  : tr("Set up now: %1, the best.").arg(setUpKeep);
    lblCoachSetup->setText(setUpText);
    lblCoachSetup->show();
    m_status = tr("%1, roll %2 of 3. Best: %3, expected final score %4.")
                   .arg(SeatName(p.seat))
                   .arg(p.rollCount)
                   .arg(Coach::KeepText(top.kept, top.mask == 0x1F), Coach::Points(best));
    m_advice = m_status + QLatin1Char(' ') + setUpText;
}

void frmCoach::ShowCategories(const Coach::Position &p)
{
    const Solve::Advice advice = TheSolver().advise(p.dice, 3, p.row);
    SetOptionHeaders({tr("Category"), tr("Scores now (points)"), tr("Expected (points)")});
    lblCoachOptions->setText(tr("Open &categories with dice %1:")
                                 .arg(Coach::FacesText(Coach::CountsOf(p.dice, 0x1F))));
    if (advice.categories.empty())
        return;
    for (const Solve::CategoryOption &o : advice.categories) {
        auto *item = new QTreeWidgetItem(lvwCoachOptions);
        const QString name = Coach::CategoryText(qint16(o.category));
        item->setText(0, name);
        item->setText(1, QString::number(o.score + o.bonus));
        item->setText(2, Coach::Points(o.expectedFinal));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::AccessibleTextRole, tr("%1, scores %2 now, expected %3")
                                                     .arg(name)
                                                     .arg(o.score + o.bonus)
                                                     .arg(Coach::Points(o.expectedFinal)));
    }
    const Solve::CategoryOption &top = advice.categories.front();
    m_advice = tr("%1, choose a category. Best: %2, scoring %3, expected final score %4.")
                   .arg(SeatName(p.seat), Coach::CategoryText(qint16(top.category)))
                   .arg(top.score + top.bonus)
                   .arg(Coach::Points(top.expectedFinal));
    m_status = m_advice;
}

void frmCoach::FillSeatChooser()
{
    QStringList entries{tr("Current player")};
    for (int seat = 1; seat <= modGlobalVars::PlayerNames.UBound(); ++seat)
        entries.append(SeatName(seat));
    QStringList shown;
    for (int i = 0; i < cboCoachSeat->count(); ++i)
        shown.append(cboCoachSeat->itemText(i));
    if (shown == entries)
        return;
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
    lvwCoachLog->clear();
    const int seat = m_logSeat > 0 ? m_logSeat : p.seat;
    lblCoachLog->setText(seat >= 1 ? tr("&Decisions of %1 in this game:").arg(SeatName(seat))
                                   : tr("&Decisions in this game:"));
    const QList<Coach::Decision> &log = m_log.Of(seat);
    for (const Coach::Decision &d : log) {
        auto *item = new QTreeWidgetItem(lvwCoachLog);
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
    if (!log.isEmpty())
        lvwCoachLog->scrollToItem(lvwCoachLog->topLevelItem(lvwCoachLog->topLevelItemCount() - 1));

    bool finished = seat >= 1 && seat <= modGlobalVars::ScoreSheet.UBound();
    for (int k = 1; finished && k <= 13; ++k)
        finished = modGlobalVars::ScoreSheet(seat, k) >= 0;
    if (log.isEmpty() || !m_log.AllValued(seat)) {
        lblCoachTotal->setText(finished ? tr("Game over.") : QString());
    } else {
        const double cost = m_log.TotalCost(seat);
        if (finished) {
            lblCoachTotal->setText(GameVerdict(seat));
        } else {
            lblCoachTotal->setText(tr("Cost so far: %1 points.").arg(Coach::Points(cost)));
        }
    }
}

QString frmCoach::GameVerdict(int seat) const
{
    // The total reached against what best play expected from the start,
    // luck included.
    const double start = m_log.StartValue(seat);
    const int total = modCommon::TotalScore(qint16(seat));
    const QString gap = QString::number(qAbs(start - total), 'f', 1);
    const QString share = start > 0 ? QString::number(100.0 * total / start, 'f', 1) : QStringLiteral("100");
    const bool computer = modCommon::IsComputer(qint16(seat));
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
    return text;
}

void frmCoach::SayAdvice()
{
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
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ScreenChangeInternal)
        m_haveShown = false;
    QWidget::changeEvent(event);
}
