#include "game/modCommon.h"

#include "game/modGlobalVars.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace modGlobalVars;

namespace modCommon {

void ResetScoreSheet()
{
    for (int p = 1; p <= PlayerNames.UBound(); ++p) {
        for (int slot = 1; slot <= 13; ++slot)
            ScoreSheet(p, slot) = -1;
        ScoreSheet(p, 14) = 0;
    }
}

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

QString PlayerDisplayName(qint16 player)
{
    // Several seats may be the computer's; the seat number tells them apart.
    if (IsComputer(player))
        return QCoreApplication::translate("modCommon", "Computer %1").arg(player);
    return DisplayNameOf(PlayerNames(player));
}

void InitSessionStats()
{
    SessionStats.Redim(PlayerNames.UBound());
    for (int p = 1; p <= SessionStats.UBound(); ++p)
        SessionStats(p).SessionLow = 9999;
}

qint16 TotalScore(qint16 player)
{
    int total = 0;
    for (int slot = 1; slot <= 14; ++slot) {
        const qint16 s = ScoreSheet(player, slot);
        if (s >= 0)
            total += s;
    }
    return qint16(total);
}

QString PlaceholderName(int seat)
{
    return QStringLiteral("< Player %1 >").arg(seat);
}

QString ComputerName() { return QStringLiteral("< Computer >"); }

bool IsComputer(qint16 player)
{
    return player >= 1 && player <= PlayerNames.UBound() && PlayerNames(player) == ComputerName();
}

} // namespace modCommon
