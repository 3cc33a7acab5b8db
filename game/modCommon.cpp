#include "game/modCommon.h"

#include "game/modGlobalVars.h"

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

QString DisplayNameOf(const QString &entry)
{
    if (entry.startsWith(QLatin1Char('<')))
        return entry.mid(1, qMax(0, int(entry.size()) - 2)).trimmed();
    return entry;
}

QString PlayerDisplayName(qint16 player)
{
    // Several seats may be the computer's; the seat number tells them apart.
    if (IsComputer(player))
        return QStringLiteral("Computer %1").arg(player);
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
