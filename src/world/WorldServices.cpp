// The defaults a world without services runs with.
#include "world/WorldServices.h"

#include "world/LevelTransitionTable.h"

LevelTransition WorldServices::findTransition(std::int32_t) const {
    LevelTransition entry;
    entry.record = &transitions::row(0);
    entry.enabled = 1;
    return entry;
}
