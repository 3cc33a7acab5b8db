#include "ui/SteadyLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QResizeEvent>

SteadyLabel::SteadyLabel(QWidget *parent)
    : QLabel(parent)
{
}

QSize SteadyLabel::sizeHint() const
{
    // As wide as a short sentence and as high as the room kept for it.
    const QFontMetrics metrics(font());
    const int margins = 2 * margin();
    return QSize(40 * metrics.averageCharWidth() + margins,
                 qMax(minimumHeight(), metrics.lineSpacing() + margins));
}

QSize SteadyLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const int margins = 2 * margin();
    return QSize(6 * metrics.averageCharWidth() + margins, qMax(minimumHeight(), metrics.lineSpacing() + margins));
}

void SteadyLabel::changeEvent(QEvent *event)
{
    // Another font or style measures the words anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_heights.clear();
    QLabel::changeEvent(event);
}

bool SteadyLabel::Plain() const
{
    return m_selectableWhenFocused && textFormat() == Qt::PlainText && !buddy()
           && !(textInteractionFlags() & (Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse));
}

int SteadyLabel::TextFlags() const
{
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0)
           | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

int SteadyLabel::PlainHeightForWidth(int width) const
{
    // As Qt's label measures plain words with no frame: within its margins.
    const QMargins around = contentsMargins();
    const int margins = 2 * margin();
    const int room = width - margins - around.left() - around.right();
    const QRect words = fontMetrics().boundingRect(0, 0, room, 2000, TextFlags(), text());
    return qMax(minimumHeight(), words.height() + margins + around.top() + around.bottom());
}

int SteadyLabel::heightForWidth(int width) const
{
    if (m_measured != text()) {
        m_measured = text();
        m_heights.clear();
    }
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd())
        return *known;
    const int height = Plain() ? PlainHeightForWidth(width) : QLabel::heightForWidth(width);
    if (m_heights.size() > 16)
        m_heights.clear();
    m_heights.insert(width, height);
    return height;
}

void SteadyLabel::Selectable(bool selectable)
{
    const Qt::TextInteractionFlags flags =
        selectable ? Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse : Qt::NoTextInteraction;
    if (textInteractionFlags() == flags)
        return;
    // A label's interaction flags set its focus policy too: the label's own stays.
    const Qt::FocusPolicy policy = focusPolicy();
    setTextInteractionFlags(flags);
    setFocusPolicy(policy);
}

void SteadyLabel::SetSelectableWhenFocused(bool selectable)
{
    m_selectableWhenFocused = selectable;
    Selectable(selectable && hasFocus());
}

bool SteadyLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // However the focus came and went (a window shown and activated by the
    // platform, then another one), the label is selectable while it has it;
    // its own menu (Copy) taking the focus leaves the selection as it is.
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (m_selectableWhenFocused && !hasFocus()
            && !(event->type() == QEvent::FocusOut
                 && static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason))
            Selectable(false);
        break;
    default:
        break;
    }
    return handled;
}

void SteadyLabel::paintEvent(QPaintEvent *event)
{
    if (!Plain()) {
        QLabel::paintEvent(event);
        return;
    }
    // Qt's label that can take the focus keeps its words in a text document
    // and lays them out there at each new text; plain words are drawn as
    // its label without the focus draws them.
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    const QRect words = contentsRect().adjusted(m, m, -m, -m);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, words, TextFlags(), option.palette, isEnabled(), text(), foregroundRole());
}

void SteadyLabel::focusInEvent(QFocusEvent *event)
{
    if (!m_selectableWhenFocused) {
        QLabel::focusInEvent(event);
        return;
    }
    // The player came to the words (Tab, a click, a key): they can select
    // them. The focus given back with its window (another window closed, the
    // window manager's choice) leaves a plain label, which Qt's own handling
    // would give its text document all the same.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        QFrame::focusInEvent(event);
        return;
    }
    Selectable(true);
    QLabel::focusInEvent(event);
}

LabelRoom::LabelRoom(SteadyLabel *label, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
{
    m_label->setParent(this);
    // The room stands for the label in the layout: its size policy too.
    setSizePolicy(m_label->sizePolicy());
    m_label->move(0, 0);
    m_label->show();
}

QSize LabelRoom::Needed() const
{
    const QSize hint = sizeHint();
    return QSize(hint.width(), hasHeightForWidth() ? heightForWidth(width()) : hint.height());
}

QSize LabelRoom::sizeHint() const { return m_label->sizeHint().expandedTo(QSize(0, m_label->minimumHeight())); }

QSize LabelRoom::minimumSizeHint() const
{
    return m_label->minimumSizeHint().expandedTo(QSize(0, m_label->minimumHeight()));
}

bool LabelRoom::hasHeightForWidth() const { return m_label->hasHeightForWidth(); }

int LabelRoom::heightForWidth(int width) const { return qMax(m_label->minimumHeight(), m_label->heightForWidth(width)); }

bool LabelRoom::event(QEvent *event)
{
    // The label's words, font or least height changed (a label in a widget
    // without a layout tells its parent so): the window is asked for a new
    // layout only where the label needs another size.
    if (event->type() == QEvent::LayoutRequest) {
        AskForSize();
        return true;
    }
    return QWidget::event(event);
}

void LabelRoom::AskForSize()
{
    const QSize needed = Needed();
    if (needed == m_needed)
        return;
    m_needed = needed;
    updateGeometry();
    // The layout is activated by the request its widget is sent (the
    // invalidation alone may send none).
    if (QWidget *parent = parentWidget(); parent && parent->layout())
        QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
}

void LabelRoom::resizeEvent(QResizeEvent *event)
{
    m_label->setGeometry(QRect(QPoint(0, 0), event->size()));
    m_needed = Needed();
    QWidget::resizeEvent(event);
}

void LabelRoom::showEvent(QShowEvent *event)
{
    // Words set while the room was hidden told nobody.
    AskForSize();
    QWidget::showEvent(event);
}
