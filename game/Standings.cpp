/*
 * Takes the highest total first, then compares each seat with it in seat order, so tied seats
 * share the lead.
 */
#include "game/Standings.h"

#include <algorithm>

namespace Standings {

QList<int> Leaders(const QList<int> &totals)
{
    QList<int> seats;
    if (totals.isEmpty())
        return seats;
    const int top = *std::max_element(totals.begin(), totals.end());
    for (int i = 0; i < totals.size(); ++i) {
        if (totals.at(i) == top)
            seats.append(i + 1);
    }
    return seats;
}

} // namespace Standings
