#include "game/NameRule.h"

namespace NameFilter {

bool KeyAccepted(const QString &text, int selectionStart, bool hasSelection, QChar key)
{
    if (key == QLatin1Char(' ') && selectionStart == 0)
        return false;
    if (!hasSelection && key != Backspace) {
        static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ");
        if (text.size() >= MaxLength)
            return false;
        // A letter of any script ("Zoë", "Jürgen"), a digit 0-9 or a space.
        const QString upper = QString(key).toUpper();
        if (!key.isLetter() && (upper.size() != 1 || !allowed.contains(upper.at(0))))
            return false;
    }
    return true;
}

} // namespace NameFilter
