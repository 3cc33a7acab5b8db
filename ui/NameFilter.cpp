#include "ui/NameFilter.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>

namespace NameFilter {

KeyFilter::KeyFilter(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
    Watch(edit);
}

KeyFilter::KeyFilter(QComboBox *box)
    : QObject(box)
    , m_edit(box->lineEdit())
{
    Q_ASSERT(m_edit);
    Watch(box);
    Watch(m_edit);
}

void KeyFilter::Watch(QWidget *widget) { widget->installEventFilter(this); }

bool KeyFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return Refused(static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        // Text composed by an input method arrives without a key press.
        return Refused(static_cast<QInputMethodEvent *>(event)->commitString());
    default:
        return false;
    }
}

bool KeyFilter::Refused(const QKeyEvent *key) const
{
    if (key->key() == Qt::Key_Backspace)
        return Refused(QString(Backspace));
    // Pasting types its text without typing a character: like any other
    // control key it goes in only over a selection.
    if (key->matches(QKeySequence::Paste))
        return Refused(QString(QChar(0x16)));
    const QString typed = key->text();
    // No character (arrows, Home, End, Shift) or a control character
    // (Delete, Enter, Escape, Tab, Ctrl with a letter): not typing.
    if (typed.isEmpty() || std::any_of(typed.begin(), typed.end(), [](QChar c) { return !c.isPrint(); }))
        return false;
    return Refused(typed);
}

bool KeyFilter::Refused(const QString &typed) const
{
    const bool selected = m_edit->hasSelectedText();
    const int start = selected ? m_edit->selectionStart() : m_edit->cursorPosition();
    for (QChar c : typed) {
        if (!KeyAccepted(m_edit->text(), start, selected, c))
            return true;
    }
    return false;
}

} // namespace NameFilter
