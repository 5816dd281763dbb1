// A stair or passage taken: the level change its record names.
#include "world/TransitionArea.h"

#include "world/LevelTransitionTable.h"
#include "world/WorldServices.h"

bool TransitionArea::use() {
    if (!enabled || !record) return false;
    if (services) {
        LevelRequest request;
        request.level = record->targetLevel;
        request.arrivalId = record->arrivalId;
        request.extra = record->extra;
        services->requestLevelChange(request);
    }
    return true;
}

void TransitionArea::displayName(std::string& out) const {
    if (record && record->label) out = record->label;
}
