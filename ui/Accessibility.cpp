#include "ui/Accessibility.h"

#include <QCoreApplication>

#include "game/TurnModel.h"
#include "game/modCommon.h"
#include "ui/Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <array>
#include <optional>
#include <utility>


BoardAccess::BoardAccess(QMainWindow *window, TurnModel &turn, const BoardControls &controls)
    : QObject(window)
    , m_window(window)
    , m_turn(turn)
    , m_controls(controls)
{
}

namespace Accessibility {

namespace detail {

// What the accessibility layer remembers of one main window: the rolls of
// the turn as the player counts them (an accepted roll is no roll), the rows
// of the dice as last told, and the news object with its latest text.
class MainState : public BoardAccess
{
    Q_OBJECT
public:
    MainState(QMainWindow *window, TurnModel &turn, const BoardControls &controls)
        : BoardAccess(window, turn, controls)
    {
    }
    int rolls = 0;
    bool accepted = false;
    // RollCount when the last roll or turn start was announced; while the
    // game's count is ahead of it, a roll is finishing and its announcement
    // comes first, the cursor's focus after it.
    qint16 announcedRollCount = 0;
    QString pendingFill;
    QString pendingRemark;
    QString announcement;
    // News go out through a ring of notification objects, each keeping its
    // own text: a screen reader reads a notification's name when it gets
    // round to the event, and drops an older showing of an object that has
    // shown again since. News in quick succession (a computer's turn) would
    // otherwise reach it as the last one only.
    static constexpr int NewsRing = 8;
    std::array<QWidget *, NewsRing> newsRing{};
    std::array<QString, NewsRing> newsText;
    int newsAt = 0;
    QWidget *news = nullptr; // the latest news' object
    // The row of each die when last told.
    std::array<bool, 5> kept{};
    bool greeted = false;

protected:
    // The news of the first turn are made before any screen reader can see
    // the window; they are told again once it is active.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace detail

namespace {

using detail::MainState;

const char *const NamePrefixProperty = "tarnoAccessibleNamePrefix";
const char *const NewsName = "news";

EventObserver &Observer()
{
    static EventObserver observer;
    return observer;
}

void Send(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    if (Observer())
        Observer()(&event);
    QAccessible::updateAccessibility(&event);
}

QString FaceWord(int face)
{
    static const char *const words[7] = {
        QT_TRANSLATE_NOOP("Accessibility", "no face"), QT_TRANSLATE_NOOP("Accessibility", "one"),
        QT_TRANSLATE_NOOP("Accessibility", "two"),     QT_TRANSLATE_NOOP("Accessibility", "three"),
        QT_TRANSLATE_NOOP("Accessibility", "four"),    QT_TRANSLATE_NOOP("Accessibility", "five"),
        QT_TRANSLATE_NOOP("Accessibility", "six")};
    return QCoreApplication::translate("Accessibility", words[face >= 1 && face <= 6 ? face : 0]);
}

// Every BoardAccess is made by AttachMainWindow as the window's MainState.
MainState *StateOf(const BoardAccess *w) { return static_cast<MainState *>(const_cast<BoardAccess *>(w)); }

// The main window's board a widget lies on, or null.
MainState *MainOf(const QWidget *w)
{
    const QWidget *window = w ? w->window() : nullptr;
    return window ? window->findChild<MainState *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// ---------------------------------------------------- main window controls

struct MainControl
{
    enum Kind { Other, Board, DiceArea, Die, Decoration, Cell, Total, Scoreboard, News };
    Kind kind = Other;
    int index = 0;
};

MainControl Identify(const BoardAccess *m, const QWidget *w)
{
    if (w == m->mainWindow()->centralWidget())
        return {MainControl::Board};
    if (w == m->controls().diceArea)
        return {MainControl::DiceArea};
    if (w == m->controls().scoreboard)
        return {MainControl::Scoreboard};
    if (const MainState *st = StateOf(m)) {
        for (int i = 0; i < MainState::NewsRing; ++i) {
            if (w == st->newsRing[std::size_t(i)])
                return {MainControl::News, i};
        }
    }
    // The prompts are told through the news, the rows through each die's
    // name, the categories through their score cells; read again on every
    // focus change they would only repeat what was said.
    if (w == m->controls().prompts[0] || w == m->controls().prompts[1])
        return {MainControl::Decoration};
    for (int i = 0; i < 5; ++i) {
        if (w == m->controls().dice[std::size_t(i)])
            return {MainControl::Die, i};
        if (w == m->controls().dieCaptions[std::size_t(i)][0] || w == m->controls().dieCaptions[std::size_t(i)][1]
            || w == m->controls().dieCaptions[std::size_t(i)][2])
            return {MainControl::Decoration, i};
    }
    for (int k = 1; k <= 13; ++k) {
        if (w == m->controls().cells[std::size_t(k)])
            return {MainControl::Cell, k};
        if (w == m->controls().categoryNames[std::size_t(k)])
            return {MainControl::Decoration, k};
    }
    const auto &totals = m->controls().totals;
    const auto &captions = m->controls().totalCaptions;
    for (int i = 0; i < 4; ++i) {
        if (w == totals[i])
            return {MainControl::Total, i};
        if (w == captions[i])
            return {MainControl::Decoration, i};
    }
    return {};
}

const Game &GameOf(const BoardAccess *m) { return m->turn().GameState(); }

QString CurrentName(const BoardAccess *m)
{
    const Game &g = GameOf(m);
    if (g.CurrentSeat() < 1 || g.CurrentSeat() > g.Seats())
        return QString();
    return g.DisplayName(g.CurrentSeat());
}

bool ComputerSeat(const BoardAccess *m) { return GameOf(m).IsComputer(GameOf(m).CurrentSeat()); }

bool Choosing(const BoardAccess *m) { return m->turn().ChoosingCategory(); }

QString Faces(const BoardAccess *m)
{
    QStringList faces;
    for (qint16 face : m->turn().DieValues())
        faces.append(FaceWord(face));
    return faces.join(QLatin1String(", "));
}

bool Kept(const BoardAccess *m, int i) { return m->turn().DieKept(i); }

QString DieState(const BoardAccess *m, int i)
{
    // Before the first roll the dice lie stacked; their faces are last turn's.
    const TurnModel &t = m->turn();
    if (t.WaitingForFirstRoll())
        return QCoreApplication::translate("Accessibility", "not rolled yet");
    if (t.RollPhase() != 0 && !Kept(m, i))
        return QCoreApplication::translate("Accessibility", "rolling");
    const QString face = FaceWord(t.DieValues()[std::size_t(i)]);
    return Kept(m, i) ? QCoreApplication::translate("Accessibility", "%1, kept").arg(face)
                      : QCoreApplication::translate("Accessibility", "%1, to be rolled").arg(face);
}

// What choosing the category would enter: the player hears it whether or
// not the preview shows it.
qint16 WouldScore(const BoardAccess *m, int k)
{
    qint16 score = 0;
    qint16 bonus = 0;
    m->turn().ScoreCategory(qint16(k), score, bonus);
    return qint16(score + bonus);
}

QString CellState(const BoardAccess *m, int k)
{
    const TurnModel &t = m->turn();
    if (t.CategorySelectable(k))
        return QCoreApplication::translate("Accessibility", "would score %1").arg(WouldScore(m, k));
    const QString shown = t.CategoryCaption(k).trimmed();
    if (shown.isEmpty())
        return QCoreApplication::translate("Accessibility", "open");
    return QCoreApplication::translate("Accessibility", "%1, filled").arg(shown);
}

QString MainName(const BoardAccess *m, const MainControl &c)
{
    switch (c.kind) {
    case MainControl::Die: return QCoreApplication::translate("Accessibility", "Die %1: %2").arg(c.index + 1).arg(DieState(m, c.index));
    case MainControl::Cell: return QCoreApplication::translate("Accessibility", "%1: %2").arg(CategoryName(c.index), CellState(m, c.index));
    case MainControl::Total: {
        // Two words: a screen reader reads longer labels aloud with the
        // board whenever the board takes the focus.
        static const char *const names[4] = {
            QT_TRANSLATE_NOOP("Accessibility", "Left: %1"), QT_TRANSLATE_NOOP("Accessibility", "Right: %1"),
            QT_TRANSLATE_NOOP("Accessibility", "Bonus: %1"), QT_TRANSLATE_NOOP("Accessibility", "Total: %1")};
        const TurnModel &t = m->turn();
        const qint16 values[4] = {t.LeftTotal(), t.RightTotal(), t.BonusTotal(), t.GrandTotal()};
        return QCoreApplication::translate("Accessibility", names[c.index]).arg(values[c.index]);
    }
    case MainControl::News: {
        const MainState *st = StateOf(m);
        if (!st)
            return QString();
        // One not used yet reads as the latest news.
        const QString &text = st->newsText[std::size_t(c.index)];
        return text.isEmpty() ? st->announcement : text;
    }
    default: return QString();
    }
}

std::optional<QString> MainText(const BoardAccess *m, const QWidget *w, QAccessible::Text t)
{
    if (!StateOf(m))
        return std::nullopt;
    const MainControl c = Identify(m, w);
    switch (c.kind) {
    case MainControl::Die:
    case MainControl::Cell:
    case MainControl::Total:
    case MainControl::News:
        // Their state is in the name; a description would be spoken after
        // it at every move of the cursor.
        return t == QAccessible::Name ? MainName(m, c) : QString();
    case MainControl::Decoration: return QString();
    case MainControl::Board:
    case MainControl::DiceArea:
    case MainControl::Scoreboard:
        if (t == QAccessible::Description)
            return QString();
        return std::nullopt;
    case MainControl::Other: break;
    }
    return std::nullopt;
}

// ------------------------------------------------------ every window

// Drawn rules, click areas and the labels whose texts others carry mean
// nothing to a listener: they stay in the tree as Qt builds it, but
// invisible and unnamed.
bool IsDecoration(const QWidget *w)
{
    if (qobject_cast<const RuleLine *>(w) || w->property("tarnoDecoration").toBool())
        return true;
    const BoardAccess *m = MainOf(w);
    return m && StateOf(m) && Identify(m, w).kind == MainControl::Decoration;
}

QAccessible::Role RoleOf(const QWidget *w)
{
    if (qobject_cast<const RuleLine *>(w))
        return QAccessible::Separator;
    if (const BoardAccess *m = MainOf(w)) {
        switch (Identify(m, w).kind) {
        case MainControl::Board:
        case MainControl::DiceArea: return QAccessible::Grouping;
        case MainControl::Die:
        case MainControl::Cell: return QAccessible::Button;
        case MainControl::News: return QAccessible::Notification;
        default: break;
        }
    }
    if (qobject_cast<const CaptionLabel *>(w))
        return QAccessible::StaticText;
    if (qobject_cast<const CaptionFrame *>(w))
        return QAccessible::Grouping;
    if (qobject_cast<const DieView *>(w))
        return QAccessible::Graphic;
    return QAccessible::Client;
}

QString TextOf(const QWidget *w, QAccessible::Text t)
{
    if (IsDecoration(w))
        return QString();
    if (const BoardAccess *m = MainOf(w)) {
        if (std::optional<QString> s = MainText(m, w, t))
            return *s;
    }
    switch (t) {
    case QAccessible::Name:
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (const auto *label = qobject_cast<const CaptionLabel *>(w)) {
            const QString prefix = w->property(NamePrefixProperty).toString();
            const QString caption = label->Caption().trimmed();
            if (prefix.isEmpty())
                return caption;
            return caption.isEmpty() ? prefix : prefix + QLatin1String(": ") + caption;
        }
        if (const auto *frame = qobject_cast<const CaptionFrame *>(w))
            return frame->Caption().trimmed();
        if (qobject_cast<const DieView *>(w))
            return QCoreApplication::translate("Accessibility", "Die");
        return QString();
    case QAccessible::Description:
        if (!w->accessibleDescription().isEmpty())
            return w->accessibleDescription();
        if (const auto *die = qobject_cast<const DieView *>(w))
            return FaceWord(die->PictureFace());
        return w->toolTip();
    default:
        return QString();
    }
}

// The interface of the program's own controls and of the main window's game
// board, dice tray and news.
class ControlInterface : public QAccessibleWidget
{
public:
    explicit ControlInterface(QWidget *w)
        : QAccessibleWidget(w)
    {
    }

    QAccessible::Role role() const override { return RoleOf(widget()); }
    QString text(QAccessible::Text t) const override { return TextOf(widget(), t); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget *w = widget();
        if (IsDecoration(w)) {
            s.invisible = true;
            return s;
        }
        if (const BoardAccess *m = MainOf(w)) {
            const MainControl::Kind kind = Identify(m, w).kind;
            // The keyboard cursor is the focus; these take it from the game.
            if (kind == MainControl::Die || kind == MainControl::Cell)
                s.focusable = true;
        }
        return s;
    }

    // The dice tray lists its dice first and in their order on screen: the
    // stacking at the start of a turn reorders the widgets beneath it.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(Children().indexOf(static_cast<QWidget *>(child->object())));
    }

    // A die and a score cell can be pressed like a mouse click on them.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        BoardAccess *m = MainOf(widget());
        if (action != pressAction() || !m || !Pressable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The window takes the press as its own click on the control.
        const MainControl c = Identify(m, widget());
        if (c.kind == MainControl::Die)
            emit m->diePressed(c.index);
        else
            emit m->categoryPressed(c.index);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QList<QWidget *> Children() const
    {
        QList<QWidget *> children;
        const QObjectList objects = widget()->children();
        for (QObject *o : objects) {
            if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow())
                children.append(static_cast<QWidget *>(o));
        }
        const BoardAccess *m = MainOf(widget());
        if (!m || Identify(m, widget()).kind != MainControl::DiceArea)
            return children;
        QList<QWidget *> ordered;
        for (QWidget *die : m->controls().dice)
            ordered.append(die);
        for (QWidget *c : children) {
            if (!ordered.contains(c))
                ordered.append(c);
        }
        return ordered;
    }

    bool Pressable() const
    {
        const BoardAccess *m = MainOf(widget());
        if (!m)
            return false;
        const MainControl::Kind kind = Identify(m, widget()).kind;
        return kind == MainControl::Die || kind == MainControl::Cell;
    }
};

// A drop-down list holding stored entries it shows translated ("< Player 1 >"
// as "< Spieler 1 >"): its name and value are the shown entry, its one child
// the popup list (whose items speak their shown text too).
class ShownEntryListInterface : public QAccessibleWidget
{
public:
    explicit ShownEntryListInterface(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }
    QComboBox *List() const { return static_cast<QComboBox *>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return modCommon::ShownEntry(List()->currentText());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view() && List()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    int childCount() const override { return List()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (index != 0 || !List()->view())
            return nullptr;
        return QAccessible::queryAccessibleInterface(List()->view());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && List()->view() && child->object() == List()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (List()->view() && List()->view()->isVisible())
                List()->hidePopup();
            else
                List()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("QComboBox") && w->property("tarnoShownEntries").toBool())
        return new ShownEntryListInterface(static_cast<QComboBox *>(w));
    if (className == QLatin1String("CaptionLabel") || className == QLatin1String("CaptionFrame")
        || className == QLatin1String("RuleLine") || className == QLatin1String("DieView"))
        return new ControlInterface(w);
    // The main window's client area, dice tray and news are plain Qt
    // widgets; they are known by name from the moment they are made.
    if ((className == QLatin1String("QWidget") || className == QLatin1String("QFrame"))
        && (w->objectName() == QLatin1String("client") || w->objectName() == QLatin1String("picDisplayer")
            || w->objectName() == QLatin1String(NewsName))
        && qobject_cast<QMainWindow *>(w->window()))
        return new ControlInterface(w);
    return nullptr;
}

// ------------------------------------------------------------- signalling

// News reach the player as a notification that shows: the screen reader
// speaks it at once, with its text, whatever has the focus.
QString Join(const QString &first, const QString &second);

void Announce(MainState &st, const QString &said)
{
    const QString remark = std::exchange(st.pendingRemark, QString());
    const QString text = remark.isEmpty() ? said : Join(said, remark);
    st.announcement = text;
    if (!st.news)
        return;
    st.newsAt = (st.newsAt + 1) % MainState::NewsRing;
    st.news = st.newsRing[std::size_t(st.newsAt)];
    st.newsText[std::size_t(st.newsAt)] = text;
    Send(st.news, QAccessible::ObjectShow);
}

QString Join(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(' ') + second;
}

bool CursorOnDie(const BoardAccess *m)
{
    const TurnModel &t = m->turn();
    return t.KeyCursor() >= 0 && t.KeyCursor() <= 4 && t.PictureInverted(t.KeyCursor());
}

bool CursorOnCell(const BoardAccess *m)
{
    const TurnModel &t = m->turn();
    return t.KeyCursor() >= 1 && t.KeyCursor() <= 13 && t.CategoryHighlighted(t.KeyCursor());
}

// The keyboard cursor is the keyboard focus, so that a screen reader speaks
// the die or category under it (with its state) at every move.
void FocusCursor(BoardAccess *m)
{
    if (QWidget *target = KeyCursorControl(m); target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool detail::MainState::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !greeted) {
        greeted = true;
        // After the window's own focus news.
        QTimer::singleShot(0, this, [this] { Announce(*this, announcement); });
    }
    return QObject::eventFilter(watched, event);
}

namespace {

void RememberRows(MainState &st, const BoardAccess *m)
{
    for (int i = 0; i < 5; ++i)
        st.kept[std::size_t(i)] = Kept(m, i);
}

bool NewGame(const BoardAccess *m)
{
    const Game &g = GameOf(m);
    for (int p = 1; p <= g.Seats(); ++p) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.Score(p, slot) != -1)
                return false;
        }
    }
    return true;
}

} // namespace

// ----------------------------------------------------------------- public

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

QString CategoryName(int k)
{
    return Scoring::CategoryName(k);
}

void SetEventObserver(EventObserver observer) { Observer() = std::move(observer); }

void NameByCaption(QWidget *label, const QString &prefix)
{
    // The record windows can be made before any main window exists.
    Install();
    label->setProperty(NamePrefixProperty, prefix);
}

QWidget *KeyCursorControl(const BoardAccess *w)
{
    // A computer's cursor is not the player's: the focus stays on the board.
    if (!w || ComputerSeat(w))
        return nullptr;
    if (CursorOnDie(w) && w->turn().DiceMovable())
        return w->controls().dice[std::size_t(w->turn().KeyCursor())];
    if (CursorOnCell(w) && Choosing(w))
        return w->controls().cells[std::size_t(w->turn().KeyCursor())];
    return nullptr;
}

BoardAccess *AttachMainWindow(QMainWindow *window, TurnModel &turn, const BoardControls &controls)
{
    Install();
    auto *st = new MainState(window, turn, controls);
    st->setObjectName(QStringLiteral("accessibilityState"));
    BoardAccess *w = st;

    // The menus' popups would otherwise be nameless beside their items.
    w->mainWindow()->menuBar()->setAccessibleName(QCoreApplication::translate("Accessibility", "Menu bar"));
    for (QMenu *menu : w->controls().menus)
        menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
    w->mainWindow()->centralWidget()->setAccessibleName(QCoreApplication::translate("Accessibility", "Game board"));
    w->controls().diceArea->setAccessibleName(QCoreApplication::translate("Accessibility", "Dice"));

    // Paints nothing and takes no input: a pixel in the board's corner that
    // carries the game's news to a screen reader.
    for (QWidget *&news : st->newsRing) {
        news = new QWidget(w->mainWindow()->centralWidget());
        news->setObjectName(QLatin1String(NewsName));
        news->setGeometry(0, 0, 1, 1);
        news->setAttribute(Qt::WA_TransparentForMouseEvents);
        news->setFocusPolicy(Qt::NoFocus);
    }
    st->news = st->newsRing[0];
    w->mainWindow()->installEventFilter(st);
    return st;
}

void TurnStarted(BoardAccess *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    st->rolls = 0;
    st->accepted = false;
    st->announcedRollCount = w->turn().RollCount();
    RememberRows(*st, w);
    QString text = std::exchange(st->pendingFill, QString());
    if (NewGame(w))
        text = Join(text, QCoreApplication::translate("Accessibility", "New game."));
    Announce(*st, Join(text, w->turn().PleaseRollText()));
}

void DiceAccepted(BoardAccess *w)
{
    if (MainState *st = StateOf(w))
        st->accepted = true;
}


void RollFinished(BoardAccess *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    QString text;
    if (st->accepted) {
        text = QCoreApplication::translate("Accessibility", "Dice accepted: %1.").arg(Faces(w));
    } else {
        ++st->rolls;
        // Every die lies in the keep row after a roll.
        text = QCoreApplication::translate("Accessibility", "Roll %1 of 3: %2. All kept.").arg(st->rolls).arg(Faces(w));
    }
    st->announcedRollCount = w->turn().RollCount();
    if (w->turn().RollCount() >= 3)
        text = Join(text, TurnModel::Shown(TurnModel::SelectCategoryText));
    RememberRows(*st, w);
    // The faces first; the window's focus, on the cursor, follows.
    Announce(*st, text);
}

void DiceMoved(BoardAccess *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    const auto line = [w](int i) {
        return Kept(w, i) ? QCoreApplication::translate("Accessibility", "Die %1 kept.").arg(i + 1)
                          : QCoreApplication::translate("Accessibility", "Die %1 to be rolled.").arg(i + 1);
    };
    QStringList moved;
    for (int i = 0; i < 5; ++i) {
        if (Kept(w, i) != st->kept[std::size_t(i)])
            moved.append(line(i));
    }
    RememberRows(*st, w);
    // The computer said what it keeps before its dice began to move; each
    // die's own line would only talk over that.
    if (ComputerSeat(w))
        return;
    // A die pushed towards the row it is already in: say where it is.
    if (moved.isEmpty() && CursorOnDie(w))
        moved.append(line(w->turn().KeyCursor()));
    if (!moved.isEmpty())
        Announce(*st, moved.join(QLatin1Char(' ')));
}

void DieCursorChanged(BoardAccess *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    if (ComputerSeat(w))
        return;
    // While a roll finishes, its faces are told first and the window then
    // takes the focus onto the cursor.
    if (w->turn().RollCount() == st->announcedRollCount)
        FocusCursor(w);
}

void CategoryCursorChanged(BoardAccess *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    if (ComputerSeat(w))
        return;
    if (w->turn().RollCount() == st->announcedRollCount)
        FocusCursor(w);
}

void CategoryFilled(BoardAccess *w, qint16 k, qint16 score, qint16 bonus)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    const QString name = CurrentName(w);
    const qint16 total = GameOf(w).Total(GameOf(w).CurrentSeat());
    const QString text = bonus > 0
        ? QCoreApplication::translate("Accessibility", "%1 scored %2 in %3 and a bonus of %4, total %5.")
              .arg(name).arg(score).arg(CategoryName(k)).arg(bonus).arg(total)
        : QCoreApplication::translate("Accessibility", "%1 scored %2 in %3, total %4.")
              .arg(name).arg(score).arg(CategoryName(k)).arg(total);
    if (w->turn().PlayerSheetFull()) {
        // The results window opens next: say it now.
        Announce(*st, Join(text, QCoreApplication::translate("Accessibility", "%1's scoreboard is full.").arg(name)));
        return;
    }
    // Said together with the next player's turn, which follows at once.
    st->pendingFill = text;
}

void EntryUndone(BoardAccess *w, qint16 k, qint16 value)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    // The entry's news, not yet said, goes with it.
    st->pendingFill.clear();
    Announce(*st, QCoreApplication::translate("Accessibility", "Undone: %1 in %2.").arg(value).arg(CategoryName(k)));
}

QString ComputerKeepText(const QString &name, const std::array<qint16, 5> &dice, unsigned keepMask)
{
    QStringList kept;
    for (int i = 0; i < 5; ++i) {
        if ((keepMask >> i) & 1u)
            kept.append(FaceWord(dice[std::size_t(i)]));
    }
    const int rolled = 5 - int(kept.size());
    if (rolled == 0)
        return QCoreApplication::translate("Accessibility", "%1 keeps all five dice.").arg(name);
    if (kept.isEmpty())
        return QCoreApplication::translate("Accessibility", "%1 rolls all five dice again.").arg(name);
    // One sentence for each number rolled again, so that each language can
    // write the number and the noun as it needs.
    static const char *const sentences[5] = {
        nullptr,
        QT_TRANSLATE_NOOP("Accessibility", "%1 keeps %2 and rolls one die."),
        QT_TRANSLATE_NOOP("Accessibility", "%1 keeps %2 and rolls two dice."),
        QT_TRANSLATE_NOOP("Accessibility", "%1 keeps %2 and rolls three dice."),
        QT_TRANSLATE_NOOP("Accessibility", "%1 keeps %2 and rolls four dice."),
    };
    return QCoreApplication::translate("Accessibility", sentences[rolled])
        .arg(name, kept.join(QCoreApplication::translate("Accessibility", ", ", "between the faces kept")));
}

void ComputerKept(BoardAccess *w, qint16 seat, const std::array<qint16, 5> &dice, unsigned keepMask)
{
    if (MainState *st = StateOf(w))
        Announce(*st, ComputerKeepText(GameOf(w).DisplayName(seat), dice, keepMask));
}

void OptionSwitched(BoardAccess *w, const QAction *option)
{
    MainState *st = StateOf(w);
    if (!st || !option)
        return;
    QString text = option->text();
    text.remove(QLatin1Char('&'));
    Announce(*st, option->isChecked() ? QCoreApplication::translate("Accessibility", "%1 on.").arg(text)
                                      : QCoreApplication::translate("Accessibility", "%1 off.").arg(text));
}

void ZoomChanged(BoardAccess *w, int percent)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    Announce(*st, QCoreApplication::translate("Accessibility", "Zoom %1%.").arg(percent));
}

void CoachRemark(BoardAccess *w, const QString &text, bool now)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    if (now)
        Announce(*st, text);
    else
        st->pendingRemark = Join(st->pendingRemark, text);
}

QString LastAnnouncement(const QWidget *window)
{
    const MainState *st = MainOf(window);
    return st ? st->announcement : QString();
}

QWidget *NewsObject(const QWidget *window)
{
    const MainState *st = MainOf(window);
    return st ? st->news : nullptr;
}

} // namespace Accessibility

#include "Accessibility.moc"
