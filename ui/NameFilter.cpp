#include "ui/NameFilter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace NameFilter {

// Judges each change of the text by what it put in: deleting always passes,
// a key the key filter has let through passes as typed, anything else must
// pass InsertAccepted.
class KeyFilter::Validator : public QValidator
{
public:
    explicit Validator(QLineEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
        , m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_last = text; });
    }

    // The text of the key the key filter has just let through.
    void Typed(const QString &text) { m_typed = text; }

    State validate(QString &input, int &) const override
    {
        const QString typed = std::exchange(m_typed, QString());
        // Set by the program: setText leaves the box unmodified.
        if (!m_edit->isModified())
            return Acceptable;
        const QString &last = m_last;
        qsizetype prefix = 0;
        const qsizetype shorter = qMin(last.size(), input.size());
        while (prefix < shorter && last.at(prefix) == input.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && last.at(last.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
            ++suffix;
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
        if (inserted.isEmpty() || (!typed.isEmpty() && inserted == typed))
            return Acceptable;
        QString rest = last;
        rest.remove(prefix, last.size() - prefix - suffix);
        return InsertAccepted(rest, int(prefix), inserted) ? Acceptable : Invalid;
    }

private:
    QLineEdit *m_edit;
    QString m_last;
    mutable QString m_typed;
};

KeyFilter::KeyFilter(QLineEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
    Watch(edit);
    m_validator = new Validator(edit);
    edit->setValidator(m_validator);
}

KeyFilter::KeyFilter(QComboBox *box)
    : QObject(box)
    , m_edit(box->lineEdit())
{
    Q_ASSERT(m_edit);
    Watch(box);
    Watch(m_edit);
    m_validator = new Validator(m_edit);
    // The combo box keeps its own validator on its line edit.
    box->setValidator(m_validator);
}

void KeyFilter::Watch(QWidget *widget) { widget->installEventFilter(this); }

bool KeyFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (Refused(key))
            return true;
        // A typed character the rule let through goes in as it is, over a
        // selection too; what a paste key brings is the validator's to judge.
        const QString typed = key->text();
        if (!key->matches(QKeySequence::Paste) && !typed.isEmpty()
            && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); }))
            m_validator->Typed(typed);
        return false;
    }
    case QEvent::InputMethod:
        // Text composed by an input method arrives without a key press: the
        // validator judges it as a whole, each character at its own place.
        return false;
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
