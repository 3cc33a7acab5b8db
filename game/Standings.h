#pragma once
// Who stands first: the seats that share the highest total.

#include <QList>

namespace Standings {

// The seats (1-based, in seat order) whose total is the highest of totals,
// where totals[0] is seat 1's. Empty for no seats.
QList<int> Leaders(const QList<int> &totals);

} // namespace Standings
