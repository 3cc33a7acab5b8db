/*
 * Stops the program with a message naming the index and bounds.
 */
#include "game/OneBased.h"

namespace tarno {

void BoundsFailure(const char *what, int index, int lower, int upper)
{
    qFatal("Index %d outside %s bounds %d..%d", index, what, lower, upper);
}

} // namespace tarno
