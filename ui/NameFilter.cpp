#include "ui/NameFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace NameFilter {

KeyFilter::KeyFilter(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
    edit->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
    case Qt::Key_Tab: case Qt::Key_Backtab:
        return false;
    case Qt::Key_Backspace:
        return !KeyAccepted(m_edit->text(), m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition(),
                            m_edit->hasSelectedText(), Backspace);
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.isEmpty())
        return false;
    const int start = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    for (QChar c : typed) {
        if (!KeyAccepted(m_edit->text(), start, m_edit->hasSelectedText(), c))
            return true;
    }
    return false;
}

} // namespace NameFilter
