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
        const QString upper = QString(key).toUpper();
        if (upper.size() != 1 || !allowed.contains(upper.at(0)))
            return false;
    }
    return true;
}

} // namespace NameFilter
