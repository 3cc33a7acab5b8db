#pragma once
// The rule for a typed character of a player's name, shared by every box
// where a name is typed.

#include <QChar>
#include <QString>

namespace NameFilter {

constexpr int MaxLength = 12;
constexpr QChar Backspace{8};

// Decides one typed character: a space at the very start is refused; with no
// selection, anything but Backspace is refused once the text holds 12
// characters or when it is neither a letter (of any script) nor a digit
// 0-9 nor a space; while text is selected every other key replaces the selection.
bool KeyAccepted(const QString &text, int selectionStart, bool hasSelection, QChar key);

} // namespace NameFilter
