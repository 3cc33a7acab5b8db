#pragma once
// Typing into a name box the way a keyboard does, and the cases every name
// box must pass.

#include <QStringList>

namespace TestSupport {

// Presses the keys one after another at the widget holding the focus, as a
// keyboard would. A key is either one character ("a", "-", " ", "<") or an
// editing key: "Home", "End", "Left", "Right", "Delete", "Backspace", each
// also with "Shift+" in front. Returns false when nothing has the focus.
bool PressKeys(const QStringList &keys);

// The characters of a text, each as one key for PressKeys.
QStringList Keys(const QString &typed);

// Adds the columns "before" (the box's text, with the caret at its end),
// "keys" (pressed in turn) and "after" (the text then), and one row per case
// of the name rules and of editing.
void NameBoxKeyRows();

} // namespace TestSupport
