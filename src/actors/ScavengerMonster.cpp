// The scavengers' hunt for corpses and their meal.
#include "actors/ScavengerMonster.h"

#include <algorithm>

#include "common/Geometry.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

// Switches a wounded scavenger between hunting and eating through the fleeing flag. trackTarget
// raises it below half life and clears it above three quarters; while it is up, senseTarget aims
// at the nearest corpse, mayTakeStep skips the pauses and tryMelee eats instead of striking.
// corpsesAround supplies the cells, and without a vision map it finds none.
std::vector<TilePoint> ScavengerMonster::corpsesAround() const {
    std::vector<TilePoint> cells;
    if (!world_) return cells;
    world_->collectEntitiesAroundAlt(location, cells, 3 * grade + 5, 8);
    const VisionMap* sight = level_ ? level_->sight() : nullptr;
    cells.erase(
        std::remove_if(cells.begin(), cells.end(),
                       [&](TilePoint c) { return !sight || !sight->has(c.x, c.y, kSightVisited); }),
        cells.end());
    return cells;
}

bool ScavengerMonster::senseTarget() {
    if (!fleeing) return Monster::senseTarget();
    const std::vector<TilePoint> cells = corpsesAround();
    if (cells.empty() || !grid_) return false;
    TilePoint nearest = cells.front();
    for (TilePoint c : cells) {
        if (tileDistance(c, location) < tileDistance(nearest, location)) nearest = c;
    }
    const TileCell* cell = grid_->cellAt(nearest);
    if (!cell || !cell->occupant) return false;
    flags |= kAlerted;
    aggroTimer = kAggroMs;
    takeTarget(cell->occupant);
    return true;
}

bool ScavengerMonster::trackTarget() {
    // With 40 maximum life the meal starts below 20 and ends above 30; the gap keeps it from
    // flipping back and forth. The flag is cleared before senseTarget so that prey is sought, not
    // corpses, and the repeated call can't enter this branch again.
    if (fleeing && life > 0.75 * maxLife) {
        state &= ~kForcedWalk;
        fleeing = 0;
        forgetTarget();
        if (senseTarget()) return trackTarget();
        forgetTarget();
        return false;
    }
    // A corpse must be in reach first, or it would give up the hunt with nothing to eat.
    if (!fleeing && kindFlags == 0 && life < 0.5 * maxLife && !corpsesAround().empty()) {
        state |= kForcedWalk;
        fleeing = 1;
        if (senseTarget()) return trackTarget();
    }
    return Monster::trackTarget();
}

bool ScavengerMonster::hasLiveTarget() const {
    if (!target || !world_) return false;
    // Looks the key up in both maps and compares pointers, so target is never dereferenced; a key
    // now held by another object counts as lost.
    const EntityKey key(targetRefValue);
    for (const auto* map : {&world_->targets(), &world_->occupants()}) {
        const auto it = map->find(key);
        if (it != map->end() && it->second == target) return true;
    }
    return false;
}

bool ScavengerMonster::mayTakeStep() {
    if (fleeing) return true;
    return PacedMonster::mayTakeStep();
}

bool ScavengerMonster::tryMelee(std::int32_t& standMs) {
    if (fleeing && isAdjacentToTarget()) {
        startSpecial();
        return true;
    }
    return PacedMonster::tryMelee(standMs);
}

void ScavengerMonster::regenerate(std::int32_t ms) {
    if (mode != kSpecialMode) {
        Monster::regenerate(ms);
        return;
    }
    const std::int32_t rate = ((grade + 1) * difficulty() + 1) * 4;
    // Grade 1 on difficulty 1 gives rate 12, so 50 ms heal 0.6; one call heals at most 1.
    life += std::min(rate * ms, 1000) / 1000.0;
}

void ScavengerMonster::onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                                   std::int32_t& b) {
    if (fleeing && !(flags & kAlerted)) eventFlags &= ~8;
    Monster::onAreaEvent(kind, eventFlags, a, b);
}
