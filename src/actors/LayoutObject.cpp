// The wall trap's binding and its one shot.
#include "actors/LayoutObject.h"

#include <string>

#include "common/Log.h"
#include "world/Level.h"

namespace {

constexpr std::int32_t kWallTrapMode = 1;
// The crypts hide the shooter in the wall.
constexpr std::uint32_t kHiddenTrapDungeon = 2;

}  // namespace

LayoutObject::LayoutObject(TilePoint cell, std::int32_t trapAxis, std::int32_t id)
    : DungeonObject(cell, kTrapType), axis(trapAxis), trapId(id) {}

void LayoutObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    // The frame picks the picture for the axis: axis 1 takes frame 0, axis 0 takes frame 1.
    frame = axis == 1 ? 0 : 1;
    bound = true;
}

bool LayoutObject::operate(MapHero*) {
    // The latch goes up before the shot and is not taken down here, so a second trigger with the
    // same id gets false even if the first activation failed.
    if (fired) return false;
    fired = true;
    Log::writeLine("OBJECTS: The wall trap at " + std::to_string(location.x) + "," +
                   std::to_string(location.y) + " shoots.");
    std::int32_t mode = kWallTrapMode;
    std::int32_t flag = axis;
    return activateAtDefault(mode, flag);
}

bool LayoutObject::isDrawn() const {
    // A trap not bound to a level counts as drawn.
    return !(level && level->dungeonType == kHiddenTrapDungeon);
}
