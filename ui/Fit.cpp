/*
 * Finds controls whose text lacks room and makes that room by opening strips across their window.
 * Install puts a Watcher on the application; when a window is first shown, Watch connects its text
 * and list boxes and calls Grow. Grow repeats one round: Clipped collects what Measure finds
 * short, OpenFor picks the direction and the place of the strip, and Open moves or widens the
 * controls, going down into containers. Once the rounds end, the frames are told to draw their
 * captions anew.
 */
#include "ui/Fit.h"

#include "game/modCommon.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionComboBox>

namespace Fit {

namespace {

// Room a button's or a text box's frame takes around its text (at 100%).
int ButtonMargin() { return Twips::Px(8); }
int EditMargin() { return Twips::Px(8); }

// A doubled marker stands for a real ampersand, so it is parked as \x01 while the single ones are
// removed: "Save && &Exit" gives "Save & Exit".
QString Plain(QString text)
{
    // An access key's marker is not drawn.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

Clip Measure(QWidget *w)
{
    // A default QSize is -1 by -1. A dimension left unset below, or a widget of another kind,
    // therefore reads as no shortage, since the callers test for more than 0.
    Clip c;
    c.widget = w;
    if (auto *label = qobject_cast<CaptionLabel *>(w)) {
        c.text = label->Caption();
        if (c.text.isEmpty())
            return c;
        const QFontMetrics fm(label->font());
        if (!label->WordWrap()) {
            // The leading blank of a right-aligned figure only holds a sign's
            // place: the digits are what must show.
            const bool figure = (label->Alignment() & Qt::AlignRight) && c.text.startsWith(QLatin1Char(' '));
            c.more.setWidth(qMax(0, fm.horizontalAdvance(figure ? c.text.mid(1) : c.text) - label->width()));
        } else {
            // The rectangle is practically endless downwards, so the height found is what the
            // wrapped text really takes. The width exceeds the label's where a piece of text that
            // cannot be broken is wider than the label.
            const QRect need = fm.boundingRect(QRect(0, 0, label->width(), 100000),
                                               Qt::TextWordWrap | int(label->Alignment()), c.text);
            c.more.setWidth(qMax(0, need.width() - label->width()));
            c.more.setHeight(qMax(0, need.height() - label->height()));
        }
    } else if (auto *frame = qobject_cast<CaptionFrame *>(w)) {
        c.text = frame->Caption();
        // QRect::right() is the last pixel inside, hence the + 1: a caption rectangle at x 8, 100
        // wide, has right() 107 and needs 108 pixels, so a frame 90 wide lacks 18.
        if (!c.text.isEmpty())
            c.more.setWidth(qMax(0, frame->CaptionRect().right() + 1 - frame->width()));
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        c.text = Plain(button->text());
        if (!c.text.isEmpty())
            c.more.setWidth(qMax(0, button->fontMetrics().horizontalAdvance(c.text) + ButtonMargin() - button->width()));
    } else if (auto *box = qobject_cast<QComboBox *>(w)) {
        c.text = box->isEditable() ? box->currentText() : modCommon::ShownEntry(box->currentText());
        if (!c.text.isEmpty()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            // The style tells how much of the box is left for text beside its arrow and border, so
            // no margin is added here as for buttons and text boxes.
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            c.more.setWidth(qMax(0, box->fontMetrics().horizontalAdvance(c.text) - field.width()));
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // A list box's own text box is measured with its list box.
        if (qobject_cast<QComboBox *>(edit->parentWidget()))
            return c;
        c.text = edit->text();
        if (!c.text.isEmpty())
            c.more.setWidth(qMax(0, edit->fontMetrics().horizontalAdvance(c.text) + EditMargin() - edit->width()));
    }
    return c;
}

// The fixed size must be raised before the resize, which is otherwise held to the old limits: a
// control fixed at 80 and extended by 12 becomes fixed at 92.
void Extend(QWidget *w, int by, bool across)
{
    // A size held fixed is held at the new size.
    if (across) {
        const int width = w->width() + by;
        if (w->minimumWidth() == w->maximumWidth())
            w->setFixedWidth(width);
        w->resize(width, w->height());
    } else {
        const int height = w->height() + by;
        if (w->minimumHeight() == w->maximumHeight())
            w->setFixedHeight(height);
        w->resize(w->width(), height);
    }
}

// Opens a strip `by` pixels wide at `at` (in the container's coordinates),
// across (a column) or down (a row). A rule drawn from `rulesFrom` on runs
// through the control that needs the room (an etched line just inside a
// caption's foot): it moves on with the strip, so as not to cross the text.
void Open(QWidget *container, int at, int by, bool across, int rulesFrom)
{
    // Where a layout places the children, moving them here would be undone by it, so they are only
    // extended.
    const bool placedByLayout = container->layout() != nullptr;
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        if (auto *line = qobject_cast<RuleLine *>(w)) {
            // Rules keep their ends in twips, so the strip is converted first. Each end is judged
            // alone: a rule with one end beyond the strip grows longer, one with both ends beyond
            // it moves.
            const int atTwips = Twips::FromPx(qMin(at, rulesFrom));
            const int byTwips = Twips::FromPx(by);
            auto moved = [&](int v) { return v >= atTwips ? v + byTwips : v; };
            if (across)
                line->MoveEnds(moved(line->X1()), line->Y1(), moved(line->X2()), line->Y2());
            else
                line->MoveEnds(line->X1(), moved(line->Y1()), line->X2(), moved(line->Y2()));
            continue;
        }
        const QRect g = w->geometry();
        const int start = across ? g.x() : g.y();
        const int length = across ? g.width() : g.height();
        // With a strip of 15 at 200, a control at 210 moves to 225, one from 100 to 220 grows to
        // end at 235, and one ending at 150 stays. Ending exactly at the strip counts as crossing
        // it; that is how the clipped control itself gets its room.
        if (start >= at) {
            if (!placedByLayout)
                w->move(g.topLeft() + (across ? QPoint(by, 0) : QPoint(0, by)));
        } else if (start + length >= at) {
            Extend(w, by, across);
            // The strip goes on inside the child, in the child's own coordinates: at 300 in the
            // window is at 200 in a child that starts at 100.
            Open(w, at - start, by, across, rulesFrom - start);
        }
    }
}

bool OpenFor(QWidget *window, const Clip &clip)
{
    QWidget *w = clip.widget;
    // Width goes first. A height still lacking is found by the next round, when the wider label
    // may need fewer lines.
    const bool across = clip.more.width() > 0;
    const int by = across ? clip.more.width() : clip.more.height();
    if (by <= 0)
        return false;
    const QPoint edge = w->mapTo(window, QPoint(w->width(), w->height()));
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    // Rules count from one pixel inside the control, so a rule on its very edge stays where it is
    // unless it lies beyond the strip.
    Open(window, across ? edge.x() : edge.y(), by, across, (across ? origin.x() : origin.y()) + 1);
    // A window without a layout grows by the strip itself. Otherwise the layout is run at once, so
    // that the next round measures current sizes.
    if (!window->layout())
        Extend(window, by, across);
    else
        window->layout()->activate();
    return true;
}

void Refresh(QWidget *window)
{
    // Frames draw the fixed captions of their labels themselves.
    for (CaptionFrame *frame : window->findChildren<CaptionFrame *>())
        frame->CaptionsChanged();
}

class Watcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The filter sees Show before the window handles it. isWidgetType must hold before the
        // cast below.
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *window = static_cast<QWidget *>(object);
            if (window->isWindow() && !window->property(Watched).toBool())
                Watch(window);
        }
        return false;
    }

private:
    static constexpr const char *Watched = "tarnoFitWatched";

    void Watch(QWidget *window)
    {
        // Set before anything is connected, so a later Show cannot connect the same boxes twice.
        window->setProperty(Watched, true);
        const QPointer<QWidget> guard(window);
        const auto refit = [guard] {
            if (guard)
                Grow(guard);
        };
        // The window is the context object, so the connections end with it. Boxes added after the
        // first showing are not connected.
        for (QComboBox *box : window->findChildren<QComboBox *>())
            connect(box, &QComboBox::currentTextChanged, window, refit);
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            connect(edit, &QLineEdit::textChanged, window, refit);
        Grow(window);
    }
};

} // namespace

QList<Clip> Clipped(const QWidget *window)
{
    QList<Clip> clipped;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        const Clip c = Measure(w);
        if (c.more.width() > 0 || c.more.height() > 0)
            clipped.append(c);
    }
    return clipped;
}

bool Grow(QWidget *window)
{
    bool changed = false;
    // Each round gives one control its room; what it moves is measured again.
    for (int round = 0; round < 64; ++round) {
        const QList<Clip> clipped = Clipped(window);
        if (clipped.isEmpty())
            break;
        // This is the first clipped control in child order, whatever its shortage.
        Clip widest = clipped.front();
        if (!OpenFor(window, widest))
            break;
        changed = true;
    }
    if (changed)
        Refresh(window);
    return changed;
}

void Install()
{
    static Watcher *watcher = nullptr;
    if (watcher)
        return;
    // Needs an existing QApplication, which owns the watcher from here on.
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
    CaptionLabel::SetCaptionChangedHook([](CaptionLabel *label) {
        QWidget *window = label->window();
        if (window && label->isVisibleTo(window) && !label->CaptionFits())
            Grow(window);
    });
}

} // namespace Fit
