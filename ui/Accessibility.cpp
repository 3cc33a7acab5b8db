#include "ui/Accessibility.h"

#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <utility>

using namespace modGlobalVars;

namespace Accessibility {

namespace detail {

// What the accessibility layer remembers of one main window: the rolls of
// the turn as the player counts them (an accepted roll is no roll), the
// announcements, and the texts last signalled for each control, so that a
// control signals a change only when its text really changed.
class MainState : public QObject
{
    Q_OBJECT
public:
    explicit MainState(frmMain *w)
        : QObject(w)
    {
    }
    int rolls = 0;
    bool accepted = false;
    // RollCount when the last roll or turn start was announced; while the
    // game's count is ahead of it, a roll is finishing and its announcement
    // (which names the cursor too) is still to come.
    qint16 announcedRollCount = 0;
    QString pendingFill;
    QString pendingRemark;
    QString announcement;
    QHash<const QWidget *, std::pair<QString, QString>> sent;
};

} // namespace detail

namespace {

using detail::MainState;

const char *const NamePrefixProperty = "tarnoAccessibleNamePrefix";

EventObserver &Observer()
{
    static EventObserver observer;
    return observer;
}

// Working out every control's text costs more than handling the click that
// changed it; without a listener there is nobody to tell.
bool Listening() { return bool(Observer()) || QAccessible::isActive(); }

void Send(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    if (Observer())
        Observer()(&event);
    QAccessible::updateAccessibility(&event);
}

QString FaceWord(int face)
{
    static const char *const words[7] = {"no face", "one", "two", "three", "four", "five", "six"};
    return QLatin1String(words[face >= 1 && face <= 6 ? face : 0]);
}

MainState *StateOf(const frmMain *w)
{
    return w ? w->findChild<MainState *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

frmMain *MainOf(const QWidget *w) { return qobject_cast<frmMain *>(w->window()); }

// ---------------------------------------------------- main window controls

struct MainControl
{
    enum Kind { Other, Board, DiceArea, Die, ClickArea, Prompt, Cell, Total, Scoreboard };
    Kind kind = Other;
    int index = 0;
};

MainControl Identify(const frmMain *m, const QWidget *w)
{
    if (w == m->centralWidget())
        return {MainControl::Board};
    if (w == m->picDisplayer)
        return {MainControl::DiceArea};
    if (w == m->fraScoreboard)
        return {MainControl::Scoreboard};
    if (w == m->lblPleaseRoll || w == m->lblSelectCategory)
        return {MainControl::Prompt};
    for (int i = 0; i < 5; ++i) {
        if (w == m->imgDie[std::size_t(i)])
            return {MainControl::Die, i};
        if (w == m->lblDie[std::size_t(i)])
            return {MainControl::ClickArea, i};
    }
    for (int k = 1; k <= 13; ++k) {
        if (w == m->ScoreCell(k))
            return {MainControl::Cell, k};
    }
    const VbLabel *const totals[] = {m->lblLeftTotal, m->lblRightTotal, m->lblBonusTotal, m->lblTotal};
    for (int i = 0; i < 4; ++i) {
        if (w == totals[i])
            return {MainControl::Total, i};
    }
    return {};
}

QString CurrentName()
{
    if (CurrentPlayer < 1 || CurrentPlayer > PlayerNames.UBound())
        return QString();
    return modCommon::PlayerDisplayName(CurrentPlayer);
}

bool Choosing(const frmMain *m) { return m->Turn().ChoosingCategory(); }

QString Faces(const frmMain *m)
{
    QStringList faces;
    for (qint16 face : m->Turn().DieValues())
        faces.append(FaceWord(face));
    return faces.join(QLatin1String(", "));
}

QString DieDescription(const frmMain *m, int i)
{
    const TurnModel &t = m->Turn();
    // Before the first roll the dice lie stacked; their faces are last turn's.
    if (t.WaitingForFirstRoll())
        return QStringLiteral("not rolled yet");
    if (t.RollPhase() != 0 && !t.DieKept(i))
        return QStringLiteral("rolling");
    QString s = FaceWord(t.DieValues()[std::size_t(i)]);
    s += t.DieKept(i) ? QLatin1String(", kept") : QLatin1String(", to be rolled");
    // The keyboard cursor: the die drawn inverted.
    if (t.PictureInverted(i))
        s += QLatin1String(", selected");
    return s;
}

QString CellDescription(const frmMain *m, int k)
{
    const TurnModel &t = m->Turn();
    const QString shown = t.CategoryCaption(k).trimmed();
    QString s;
    if (t.CategorySelectable(k)) {
        s = QStringLiteral("open, selectable");
        if (!shown.isEmpty()) {
            s += QLatin1String(", would score ") + shown; // the scoring preview
        } else {
            // Without the preview a cell that scores nothing is grey, not white.
            qint16 score = 0;
            qint16 bonus = 0;
            t.ScoreCategory(qint16(k), score, bonus);
            if (score + bonus == 0)
                s += QLatin1String(", would score 0");
        }
    } else {
        s = shown.isEmpty() ? QStringLiteral("open") : shown + QLatin1String(", filled");
        if (Choosing(m))
            s += QLatin1String(", not selectable");
    }
    // The keyboard cursor: the cell drawn white on dark grey.
    if (t.CategoryHighlighted(k))
        s += QLatin1String(", selected");
    return s;
}

QString Status(const MainState &st)
{
    const QString name = CurrentName();
    if (st.rolls == 0)
        return name + QLatin1String(", no rolls yet");
    QString s = QStringLiteral("%1, roll %2 of 3").arg(name).arg(st.rolls);
    if (st.accepted)
        s += QLatin1String(", dice accepted");
    return s;
}

QString DiceAreaDescription(const frmMain *m, const MainState &st)
{
    if (m->Turn().RollPhase() != 0)
        return CurrentName() + QLatin1String(", rolling");
    if (st.rolls == 0)
        return Status(st);
    return Status(st) + QLatin1String(": ") + Faces(m);
}

// The totals as the scoreboard last showed them, index 0..3: left, right, bonus, total.
QString TotalText(const frmMain *m, int i)
{
    const TurnModel &t = m->Turn();
    const qint16 totals[] = {t.LeftTotal(), t.RightTotal(), t.BonusTotal(), t.GrandTotal()};
    return QString::number(totals[i >= 0 && i < 4 ? i : 3]);
}

QString ScoreboardDescription(const frmMain *m)
{
    return QStringLiteral("Left total %1, right total %2, bonus total %3, total %4")
        .arg(TotalText(m, 0), TotalText(m, 1), TotalText(m, 2), TotalText(m, 3));
}

std::optional<QString> MainText(const frmMain *m, const QWidget *w, QAccessible::Text t)
{
    const MainState *st = StateOf(m);
    if (!st)
        return std::nullopt;
    const MainControl c = Identify(m, w);
    if (t == QAccessible::Name) {
        if (c.kind == MainControl::Prompt) {
            const QString caption = w == m->lblPleaseRoll ? m->Turn().PleaseRollText() : TurnModel::SelectCategoryText;
            if (caption.isEmpty())
                return w == m->lblPleaseRoll ? QStringLiteral("Turn prompt") : QStringLiteral("Category prompt");
            return caption;
        }
        return std::nullopt;
    }
    if (t != QAccessible::Description)
        return std::nullopt;
    switch (c.kind) {
    case MainControl::Board: return st->announcement;
    case MainControl::DiceArea: return DiceAreaDescription(m, *st);
    case MainControl::Die: return DieDescription(m, c.index);
    case MainControl::Prompt: return Status(*st);
    case MainControl::Cell: return CellDescription(m, c.index);
    case MainControl::Total: return TotalText(m, c.index);
    case MainControl::Scoreboard: return ScoreboardDescription(m);
    case MainControl::ClickArea:
    case MainControl::Other: break;
    }
    return std::nullopt;
}

// ------------------------------------------------------ every window

// Drawn rules and the click areas over the dice columns mean nothing to a
// listener: they stay in the tree as Qt builds it, but invisible and unnamed.
bool IsDecoration(const QWidget *w)
{
    if (qobject_cast<const VbLine *>(w))
        return true;
    const frmMain *m = MainOf(w);
    return m && StateOf(m) && Identify(m, w).kind == MainControl::ClickArea;
}

QAccessible::Role RoleOf(const QWidget *w)
{
    if (qobject_cast<const VbLine *>(w))
        return QAccessible::Separator;
    if (const frmMain *m = MainOf(w)) {
        switch (Identify(m, w).kind) {
        case MainControl::Board:
        case MainControl::DiceArea: return QAccessible::Grouping;
        case MainControl::Die:
        case MainControl::Cell: return QAccessible::Button;
        case MainControl::ClickArea: return QAccessible::Client;
        default: break;
        }
    }
    if (qobject_cast<const VbLabel *>(w))
        return QAccessible::StaticText;
    if (qobject_cast<const VbFrame *>(w))
        return QAccessible::Grouping;
    if (qobject_cast<const DieImage *>(w))
        return QAccessible::Graphic;
    return QAccessible::Client;
}

QString TextOf(const QWidget *w, QAccessible::Text t)
{
    if (IsDecoration(w))
        return QString();
    if (const frmMain *m = MainOf(w)) {
        if (std::optional<QString> s = MainText(m, w, t))
            return *s;
    }
    switch (t) {
    case QAccessible::Name:
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (const auto *label = qobject_cast<const VbLabel *>(w)) {
            const QString prefix = w->property(NamePrefixProperty).toString();
            const QString caption = label->Caption().trimmed();
            if (prefix.isEmpty())
                return caption;
            return caption.isEmpty() ? prefix : prefix + QLatin1String(": ") + caption;
        }
        if (const auto *frame = qobject_cast<const VbFrame *>(w))
            return frame->Caption().trimmed();
        if (qobject_cast<const DieImage *>(w))
            return QStringLiteral("Die");
        return QString();
    case QAccessible::Description:
        if (!w->accessibleDescription().isEmpty())
            return w->accessibleDescription();
        if (const auto *die = qobject_cast<const DieImage *>(w))
            return FaceWord(die->PictureFace());
        return w->toolTip();
    default:
        return QString();
    }
}

// The interface of the program's own controls and of the main window's game
// board and dice tray.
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
        if (const frmMain *m = MainOf(w)) {
            const MainControl c = Identify(m, w);
            if (c.kind == MainControl::Die && m->Turn().PictureInverted(c.index))
                s.selected = true;
            if (c.kind == MainControl::Cell && m->Turn().CategoryHighlighted(c.index))
                s.selected = true;
        }
        return s;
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
        frmMain *m = MainOf(widget());
        if (action != pressAction() || !m || !Pressable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        const MainControl c = Identify(m, widget());
        if (c.kind == MainControl::Die)
            m->imgDie_MouseUp(c.index, Qt::LeftButton, Qt::NoModifier, 0, 0);
        else if (c.index <= 6)
            m->lblLeft_Click(c.index);
        else
            m->lblRight_Click(c.index - 6);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    bool Pressable() const
    {
        const frmMain *m = MainOf(widget());
        if (!m)
            return false;
        const MainControl::Kind kind = Identify(m, widget()).kind;
        return kind == MainControl::Die || kind == MainControl::Cell;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("VbLabel") || className == QLatin1String("VbFrame")
        || className == QLatin1String("VbLine") || className == QLatin1String("DieImage"))
        return new ControlInterface(w);
    // The main window's client area and dice tray are plain Qt widgets; they
    // are known by name from the moment they are made.
    if ((className == QLatin1String("QWidget") || className == QLatin1String("QFrame"))
        && (w->objectName() == QLatin1String("client") || w->objectName() == QLatin1String("picDisplayer"))
        && MainOf(w))
        return new ControlInterface(w);
    return nullptr;
}

// ------------------------------------------------------------- signalling

// Signals what changed in the control's name or description since the last
// time; true when the description changed.
bool Refresh(MainState &st, QWidget *w)
{
    if (!Listening())
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return false;
    const QString name = iface->text(QAccessible::Name);
    const QString description = iface->text(QAccessible::Description);
    std::pair<QString, QString> &sent = st.sent[w];
    const bool nameChanged = sent.first != name;
    const bool descriptionChanged = sent.second != description;
    sent = {name, description};
    if (nameChanged)
        Send(w, QAccessible::NameChanged);
    if (descriptionChanged)
        Send(w, QAccessible::DescriptionChanged);
    return descriptionChanged;
}

QList<QWidget *> Dice(frmMain *m)
{
    QList<QWidget *> dice;
    for (DieImage *die : m->imgDie)
        dice.append(die);
    return dice;
}

QList<QWidget *> ScoreboardControls(frmMain *m)
{
    QList<QWidget *> controls;
    for (int k = 1; k <= 13; ++k)
        controls.append(m->ScoreCell(k));
    for (VbLabel *total : {m->lblLeftTotal, m->lblRightTotal, m->lblBonusTotal, m->lblTotal})
        controls.append(total);
    controls.append(m->fraScoreboard);
    return controls;
}

QList<QWidget *> AllControls(frmMain *m)
{
    QList<QWidget *> controls = Dice(m);
    controls << m->picDisplayer << m->lblPleaseRoll << m->lblSelectCategory;
    controls << ScoreboardControls(m);
    return controls;
}

void RefreshAll(MainState &st, const QList<QWidget *> &controls)
{
    if (!Listening())
        return;
    for (QWidget *w : controls)
        Refresh(st, w);
}

QString Join(const QString &first, const QString &second);

void Announce(MainState &st, frmMain *m, const QString &said)
{
    const QString remark = std::exchange(st.pendingRemark, QString());
    const QString text = remark.isEmpty() ? said : Join(said, remark);
    st.announcement = text;
    st.sent[m->centralWidget()].second = text;
    // Sent even when the text is the same as before: the player pressed a
    // key again and is told again.
    Send(m->centralWidget(), QAccessible::DescriptionChanged);
}

QString Join(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    return first + QLatin1Char(' ') + second;
}

QString DieLine(const frmMain *m, int i) { return QStringLiteral("Die %1: %2.").arg(i + 1).arg(DieDescription(m, i)); }

QString CellLine(const frmMain *m, int k) { return CategoryName(k) + QLatin1String(": ") + CellDescription(m, k) + QLatin1Char('.'); }

bool CursorOnDie(const frmMain *m)
{
    const TurnModel &t = m->Turn();
    return t.KeyCursor() >= 0 && t.KeyCursor() <= 4 && t.PictureInverted(t.KeyCursor());
}

bool CursorOnCell(const frmMain *m)
{
    const TurnModel &t = m->Turn();
    return t.KeyCursor() >= 1 && t.KeyCursor() <= 13 && t.CategoryHighlighted(t.KeyCursor());
}

bool NewGame()
{
    for (int p = 1; p <= ScoreSheet.UBound(); ++p) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (ScoreSheet(p, slot) != -1)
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
    // The names without the scoreboard's dot leaders.
    return Scoring::CategoryName(k);
}

void SetEventObserver(EventObserver observer) { Observer() = std::move(observer); }

void NameByCaption(QWidget *label, const QString &prefix)
{
    // The record windows can be made before any main window exists.
    Install();
    label->setProperty(NamePrefixProperty, prefix);
}

void AttachMainWindow(frmMain *w)
{
    Install();
    auto *st = new MainState(w);
    st->setObjectName(QStringLiteral("accessibilityState"));

    // The menus' popups would otherwise be nameless beside their items.
    w->menuBar()->setAccessibleName(QStringLiteral("Menu bar"));
    for (QMenu *menu : {w->mnuFile, w->mnuOptions, w->mnuHelp})
        menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
    w->centralWidget()->setAccessibleName(QStringLiteral("Game board"));
    w->picDisplayer->setAccessibleName(QStringLiteral("Dice"));
    for (int i = 0; i < 5; ++i) {
        w->imgDie[std::size_t(i)]->setAccessibleName(QStringLiteral("Die %1").arg(i + 1));
        w->lblRoll[std::size_t(i)]->setAccessibleName(QStringLiteral("Roll mark %1").arg(i + 1));
        w->lblKeep[std::size_t(i)]->setAccessibleName(QStringLiteral("Keep mark %1").arg(i + 1));
    }
    for (int k = 1; k <= 13; ++k) {
        w->ScoreCell(k)->setAccessibleName(CategoryName(k));
        // The names on the scoreboard carry dot leaders; the cells carry the names.
        w->CategoryNameLabel[std::size_t(k)]->setAccessibleName(CategoryName(k) + QLatin1String(" label"));
    }
    const std::pair<VbLabel *, VbLabel *> totals[] = {
        {w->lblLeftLbl, w->lblLeftTotal},
        {w->lblRightLbl, w->lblRightTotal},
        {w->lblBonusLbl, w->lblBonusTotal},
        {w->lblTotalLbl, w->lblTotal},
    };
    const char *const totalNames[] = {"Left", "Right", "Bonus", "Total"};
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(totalNames[i]);
        totals[i].first->setAccessibleName(name + QLatin1String(" label"));
        totals[i].second->setAccessibleName(i == 3 ? name : name + QLatin1String(" total"));
    }

    // What the controls say now is what a listener finds; only changes from
    // here on are signalled.
    for (QWidget *control : Listening() ? AllControls(w) : QList<QWidget *>()) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
            st->sent[control] = {iface->text(QAccessible::Name), iface->text(QAccessible::Description)};
    }
}

void TurnStarted(frmMain *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    st->rolls = 0;
    st->accepted = false;
    st->announcedRollCount = w->Turn().RollCount();
    RefreshAll(*st, AllControls(w));
    QString text = std::exchange(st->pendingFill, QString());
    if (NewGame())
        text = Join(text, QStringLiteral("New game."));
    Announce(*st, w, Join(text, w->Turn().PleaseRollText()));
}

void DiceAccepted(frmMain *w)
{
    if (MainState *st = StateOf(w))
        st->accepted = true;
}

void RollFinished(frmMain *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    QString text;
    if (st->accepted) {
        text = QStringLiteral("Dice accepted: %1.").arg(Faces(w));
    } else {
        ++st->rolls;
        text = QStringLiteral("Roll %1 of 3: %2.").arg(st->rolls).arg(Faces(w));
    }
    const TurnModel &t = w->Turn();
    st->announcedRollCount = t.RollCount();
    RefreshAll(*st, AllControls(w));
    if (t.RollCount() < 3) {
        if (CursorOnDie(w))
            text = Join(text, DieLine(w, t.KeyCursor()));
    } else {
        text = Join(text, TurnModel::SelectCategoryText);
        if (CursorOnCell(w))
            text = Join(text, CellLine(w, t.KeyCursor()));
    }
    Announce(*st, w, text);
}

void DiceMoved(frmMain *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    QStringList moved;
    for (int i = 0; i < 5; ++i) {
        if (Refresh(*st, w->imgDie[std::size_t(i)]))
            moved.append(DieLine(w, i));
    }
    // A die pushed towards the row it is already in: say where it is.
    if (moved.isEmpty() && CursorOnDie(w))
        moved.append(DieLine(w, w->Turn().KeyCursor()));
    if (!moved.isEmpty())
        Announce(*st, w, moved.join(QLatin1Char(' ')));
}

void DieCursorChanged(frmMain *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    RefreshAll(*st, Dice(w));
    if (CursorOnDie(w) && w->Turn().RollCount() == st->announcedRollCount)
        Announce(*st, w, DieLine(w, w->Turn().KeyCursor()));
}

void CategoryCursorChanged(frmMain *w)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    RefreshAll(*st, ScoreboardControls(w));
    if (CursorOnCell(w) && Choosing(w) && w->Turn().RollCount() == st->announcedRollCount)
        Announce(*st, w, CellLine(w, w->Turn().KeyCursor()));
}

void ScoreboardChanged(frmMain *w)
{
    if (MainState *st = StateOf(w))
        RefreshAll(*st, ScoreboardControls(w));
}

void CategoryFilled(frmMain *w, qint16 k, qint16 score, qint16 bonus)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    const QString name = CurrentName();
    QString text = QStringLiteral("%1 scored %2 in %3").arg(name).arg(score).arg(CategoryName(k));
    if (bonus > 0)
        text += QStringLiteral(" and a bonus of %1").arg(bonus);
    text += QStringLiteral(", total %1.").arg(modCommon::TotalScore(CurrentPlayer));
    if (w->Turn().PlayerSheetFull()) {
        // The results window opens next: say it now.
        Announce(*st, w, text + QStringLiteral(" %1's scoreboard is full.").arg(name));
        return;
    }
    // Said together with the next player's turn, which follows at once.
    st->pendingFill = text;
}

void CoachRemark(frmMain *w, const QString &text, bool now)
{
    MainState *st = StateOf(w);
    if (!st)
        return;
    if (now)
        Announce(*st, w, text);
    else
        st->pendingRemark = Join(st->pendingRemark, text);
}

QString LastAnnouncement(const frmMain *w)
{
    const MainState *st = StateOf(w);
    return st ? st->announcement : QString();
}

} // namespace Accessibility

#include "Accessibility.moc"
