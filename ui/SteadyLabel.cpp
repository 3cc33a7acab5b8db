#include "ui/SteadyLabel.h"

#include <QEvent>
#include <QFontMetrics>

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

int SteadyLabel::heightForWidth(int width) const
{
    if (m_measured != text()) {
        m_measured = text();
        m_heights.clear();
    }
    const auto known = m_heights.constFind(width);
    if (known != m_heights.constEnd())
        return *known;
    const int height = QLabel::heightForWidth(width);
    if (m_heights.size() > 16)
        m_heights.clear();
    m_heights.insert(width, height);
    return height;
}
