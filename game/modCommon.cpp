#include "game/modCommon.h"

#include <QCoreApplication>

namespace modCommon {

QString ShownEntry(const QString &entry)
{
    // The placeholders are stored in English; they are shown in the
    // language shown. Anything else is a name, shown as it is.
    if (!entry.startsWith(QLatin1Char('<')))
        return entry;
    if (entry == ComputerName())
        return QCoreApplication::translate("modCommon", "< Computer >");
    if (entry == QLatin1String("< None >"))
        return QCoreApplication::translate("modCommon", "< None >");
    // "< Player 1 >" to "< Player 8 >", read by hand: names are shown at
    // every move, and a pattern match costs more than the rest of it.
    static const QLatin1String head("< Player ");
    if (entry.size() == head.size() + 3 && entry.startsWith(head) && entry.endsWith(QLatin1String(" >"))) {
        const QChar digit = entry.at(head.size());
        if (digit >= QLatin1Char('1') && digit <= QLatin1Char('8'))
            return QCoreApplication::translate("modCommon", "< Player %1 >").arg(digit);
    }
    return entry;
}

QString DisplayNameOf(const QString &entry)
{
    if (entry.startsWith(QLatin1Char('<'))) {
        const QString shown = ShownEntry(entry);
        return shown.mid(1, qMax(0, int(shown.size()) - 2)).trimmed();
    }
    return entry;
}

QString PlaceholderName(int seat)
{
    return QStringLiteral("< Player %1 >").arg(seat);
}

QString ComputerName() { return QStringLiteral("< Computer >"); }

} // namespace modCommon
