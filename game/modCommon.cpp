#include "game/modCommon.h"

#include <QCoreApplication>
#include <QRegularExpression>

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
    static const QRegularExpression seat(QStringLiteral("^< Player ([1-8]) >$"));
    const QRegularExpressionMatch m = seat.match(entry);
    if (m.hasMatch())
        return QCoreApplication::translate("modCommon", "< Player %1 >").arg(m.captured(1));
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
