#include "game/modCommon.h"

namespace modCommon {

QString DisplayNameOf(const QString &entry)
{
    if (entry.startsWith(QLatin1Char('<')))
        return entry.mid(1, qMax(0, int(entry.size()) - 2)).trimmed();
    return entry;
}

QString PlaceholderName(int seat)
{
    return QStringLiteral("< Player %1 >").arg(seat);
}

QString ComputerName() { return QStringLiteral("< Computer >"); }

} // namespace modCommon
