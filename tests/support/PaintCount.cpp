#include "PaintCount.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace TestSupport {

PaintCount::PaintCount(QWidget *window)
    : m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCount::~PaintCount() { QCoreApplication::instance()->removeEventFilter(this); }

void PaintCount::Clear()
{
    m_passes = 0;
    m_paints.clear();
}

QStringList PaintCount::Painted() const
{
    QStringList names = m_paints.keys();
    std::sort(names.begin(), names.end());
    return names;
}

QStringList PaintCount::PaintedTwice() const
{
    QStringList names;
    for (auto it = m_paints.cbegin(); it != m_paints.cend(); ++it) {
        if (it.value() > 1)
            names.append(QStringLiteral("%1 (%2 paints)").arg(it.key()).arg(it.value()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool PaintCount::eventFilter(QObject *watched, QEvent *event)
{
    // A pass comes to the window as one update request, whether it was
    // posted for later or sent at once (a synchronous repaint).
    if (event->type() == QEvent::UpdateRequest && watched == m_window)
        ++m_passes;
    else if (event->type() == QEvent::Paint && watched->isWidgetType()
             && static_cast<QWidget *>(watched)->window() == m_window)
        ++m_paints[watched->objectName()];
    return false;
}

void RunQueued()
{
    // Each round may post the next step (a paint after a layout request).
    for (int round = 0; round < 6; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace TestSupport
