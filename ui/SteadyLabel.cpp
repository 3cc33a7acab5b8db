#include "ui/SteadyLabel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMovie>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPicture>
#include <QTextLayout>
#include <QTextDocument>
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_heights.clear();
        m_words.clear();
    }
    QLabel::changeEvent(event);
}

// Words laid out once: the lines of one text for one width, as Qt's painter
// breaks and places a label's plain words (lines on whole pixels, the
// mnemonic's ampersands taken out and the letter after one underlined).
struct SteadyLabel::Words
{
    QString text;
    int flags = 0;
    int width = -1; // of the lines; -1 when they do not wrap
    std::unique_ptr<QTextLayout> layout;
    // After each line: the height of the lines so far and their widest.
    std::vector<qreal> bottoms;
    std::vector<qreal> widest;
    qreal emptyHeight = 0; // of a label with no words
};

SteadyLabel::~SteadyLabel() = default;

bool SteadyLabel::OwnWords() const
{
    // No words (or none since it was cleared): Qt's label has nothing to
    // lay out.
    if (text().isEmpty())
        return false;
    // Qt's label keeps a text document for rich text, a selectable label
    // and one that takes the focus (the advice: drawn as it is without it).
    if (textInteractionFlags() & (Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse | Qt::TextEditable))
        return false;
    if (focusPolicy() != Qt::NoFocus && !m_selectableWhenFocused)
        return false;
    if (textFormat() != Qt::PlainText && (textFormat() != Qt::AutoText || Qt::mightBeRichText(text())))
        return false;
    if (!isEnabled() || testAttribute(Qt::WA_StyleSheet) || !pixmap().isNull() || !picture().isNull() || movie())
        return false;
    // An indent moves the words: Qt's label draws those.
    if (indent() > 0 || (indent() < 0 && frameWidth() > 0))
        return false;
    const int flags = TextFlags();
    return !(flags & (Qt::AlignRight | Qt::AlignJustify));
}

int SteadyLabel::TextFlags() const
{
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int flags = int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0)
                | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    // A label with a buddy shows its mnemonic as Qt's label does.
    if (buddy() && text().contains(QLatin1Char('&'))) {
        QStyleOption option;
        option.initFrom(this);
        flags |= Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
    }
    return flags;
}

const SteadyLabel::Words &SteadyLabel::WordsFor(int width, int flags) const
{
    const int lineWidth = (flags & Qt::TextWordWrap) ? qMax(0, width) : -1;
    const QString &words = text();
    for (auto it = m_words.begin(); it != m_words.end(); ++it) {
        Words &kept = **it;
        if (kept.width == lineWidth && kept.flags == flags && kept.text == words) {
            // The most recent first.
            if (it != m_words.begin())
                std::rotate(m_words.begin(), it, it + 1);
            return *m_words.front();
        }
    }

    auto laid = std::make_unique<Words>();
    laid->text = words;
    laid->flags = flags;
    laid->width = lineWidth;
    const QFont shownFont(font(), this);
    const QFontMetricsF metrics(shownFont);
    laid->emptyHeight = metrics.height();

    // Line breaks and tabs as the painter takes them in a label's words.
    QString shown = words;
    for (QChar &c : shown) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    QList<QTextLayout::FormatRange> underlines;
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) {
        QString stripped;
        stripped.reserve(shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i) == QLatin1Char('&')) {
                if (++i == shown.size())
                    break;
                if (shown.at(i) != QLatin1Char('&') && !(flags & Qt::TextHideMnemonic)) {
                    QTextLayout::FormatRange range;
                    range.start = int(stripped.size());
                    range.length = 1;
                    range.format.setFontUnderline(true);
                    underlines.append(range);
                }
            }
            stripped.append(shown.at(i));
        }
        shown = stripped;
    }

    if (!shown.isEmpty()) {
        laid->layout = std::make_unique<QTextLayout>(shown, font(), this);
        QTextLayout &layout = *laid->layout;
        QTextOption option;
        option.setTextDirection((flags & Qt::TextForceRightToLeft) ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.setFormats(underlines);
        const qreal room = lineWidth >= 0 ? qreal(lineWidth) : qreal(0x01000000);
        const qreal leading = metrics.leading();
        qreal height = -leading;
        qreal widest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            height = qCeil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            widest = qMax(widest, line.naturalTextWidth());
            laid->bottoms.push_back(height);
            laid->widest.push_back(widest);
        }
        layout.endLayout();
        ++m_laidOut;
    }

    if (m_words.size() >= 8)
        m_words.pop_back();
    m_words.insert(m_words.begin(), std::move(laid));
    return *m_words.front();
}

int SteadyLabel::OwnHeightForWidth(int width) const
{
    // As Qt's label measures plain words: within its margins, at least as
    // wide as its least width, on a top-aligned rectangle.
    const QMargins around = contentsMargins();
    const int margins = 2 * margin();
    const int room = qMax(width, minimumWidth()) - margins - around.left() - around.right();
    const Words &words = WordsFor(room, TextFlags());
    const qreal height = words.bottoms.empty() ? words.emptyHeight : words.bottoms.back();
    const qreal top = (TextFlags() & Qt::AlignBottom) ? 2000 - height : 0;
    const int shown = QRectF(0, top, 0, height).toAlignedRect().height();
    return qMax(minimumHeight(), shown + margins + around.top() + around.bottom());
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
    const int height = OwnWords() ? OwnHeightForWidth(width) : QLabel::heightForWidth(width);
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
    if (!OwnWords()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn as Qt's label draws plain words, from the lines laid out when
    // the words were measured (or when they were last shown).
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const int m = margin();
    const QRectF room = contentsRect().adjusted(m, m, -m, -m);
    if (room.isEmpty())
        return;
    const int flags = TextFlags();
    const Words &words = WordsFor(int(room.width()), flags);
    if (!words.layout)
        return;
    // The lines that fit and the first that does not, as the painter
    // stops there.
    std::size_t lines = 0;
    while (lines < words.bottoms.size() && words.bottoms[lines] < room.height())
        ++lines;
    lines = qMin(lines + 1, words.bottoms.size());
    const qreal height = words.bottoms[lines - 1];
    const qreal width = words.widest[lines - 1];
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = room.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (room.height() - height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignHCenter)
        left = (room.width() - width) / 2;
    const bool clip = !room.contains(QRectF(room.x() + left, room.y() + top, width, height));

    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    if (clip)
        painter.setClipRect(room, Qt::IntersectClip);
    for (std::size_t i = 0; i < lines; ++i) {
        const QTextLine line = words.layout->lineAt(int(i));
        const qreal x = (flags & Qt::AlignHCenter) ? (room.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(room.x() + x, room.y() + top));
    }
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

int LabelRoom::heightForWidth(int width) const
{
    // A hidden label keeps the room its words took when it last showed
    // (the set-up, hidden while the categories are chosen): what is below
    // it stays where it is, and the window is not laid out again for it.
    if (m_label->isHidden() && m_keptHeight > 0)
        return qMax(m_label->minimumHeight(), m_keptHeight);
    return qMax(m_label->minimumHeight(), m_label->heightForWidth(width));
}

void LabelRoom::KeepHeight()
{
    if (!m_label->isHidden() && hasHeightForWidth())
        m_keptHeight = heightForWidth(width());
}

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
    KeepHeight();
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
    KeepHeight();
    QWidget::resizeEvent(event);
}

void LabelRoom::showEvent(QShowEvent *event)
{
    // Words set while the room was hidden told nobody.
    AskForSize();
    QWidget::showEvent(event);
}
