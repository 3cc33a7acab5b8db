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

// The length of a name as a player sees it: whole characters (a letter with
// its accents, an emoji with its modifiers), not UTF-16 units.
int VisibleLength(const QString &text);
// The first max whole characters of the text: a cut never falls inside one.
QString CutToVisible(const QString &text, int max);
// Whether text arriving other than by one typed key (pasted, dropped,
// composed) may go into a name box at position at of text: every character
// as the rule takes a typed one without a selection, no space at the start,
// and the whole name no longer than MaxLength whole characters.
bool InsertAccepted(const QString &text, int at, const QString &inserted);

} // namespace NameFilter
