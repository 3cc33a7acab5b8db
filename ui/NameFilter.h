#pragma once
// The key filter shared by every box where a player types a name.

#include <QObject>
#include <QString>

class QLineEdit;

namespace NameFilter {

constexpr int MaxLength = 12;
constexpr QChar Backspace{8};

// Decides one typed character: a space at the very start is refused; with no
// selection, anything but Backspace is refused once the text holds 12
// characters or when its upper-case form is not a letter A-Z, a digit or a
// space; while text is selected every other key replaces the selection.
bool KeyAccepted(const QString &text, int selectionStart, bool hasSelection, QChar key);

// Applies KeyAccepted to a line edit (also the editor of an editable combo box),
// swallowing refused keys. Keys that move between controls or press a
// dialog's buttons (Enter, Escape, Tab) and keys without a character pass.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit KeyFilter(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
};

} // namespace NameFilter
