// How a monster finds, keeps and loses its target, wakes its neighbours and notices a hiding
// hero.
#include <algorithm>
#include <cstdlib>

#include "actors/Monster.h"
#include "actors/MonsterFamilies.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

// Decides whether a monster has a target and how it holds on to it. senseTarget takes the nearest
// player once light and sight allow it, trackTarget follows that target and refills the aggro
// timer, and checkPathStep judges the queued walk against the target's cell. The first successful
// trackTarget sets kAlerted and queues an area event unless the monster is talking. A monster
// receiving it in onAreaEvent looks for a player near the reported cell and passes the alarm on.
bool Monster::hasLiveTarget() const {
    if (!target || !world_) return false;
    // The pointer is followed only after the registry still maps the stored key to the same
    // address, so a target that has left the registry is not dereferenced.
    const auto it = world_->targets().find(EntityKey(targetRefValue));
    return it != world_->targets().end() && it->second == target && !target->hasEffect19();
}

bool Monster::senseTarget() {
    // An alerted monster one cell from its live target skips the light and sight tests below.
    if ((flags & kAlerted) && hasLiveTarget() && tileDistance(targetNearerCell(), location) == 1) {
        return true;
    }
    if (lightAtCell() < family().minLight) return false;
    if (!cellHasSight(kSightVisited)) return false;
    if (!world_) return false;
    HitTarget* t = world_->findNearestPlayer(this, location, 32);
    if (!t) return false;
    const bool inSight = level_ && level_->isCellInSight(location);
    const bool keeps = (flags & kAlerted) ? (inSight || (typeAbilityFlags() & 1)) : inSight;
    if (!keeps) return false;
    takeTarget(t);
    return true;
}

bool Monster::trackTarget() {
    if (!hasLiveTarget()) {
        forgetTarget();
        return false;
    }
    const TilePoint c = targetNearerCell();
    bool refresh = lightAtCell() >= family().minLight && cellHasSight(kSightVisited);
    if (!(level_ && level_->isCellInSight(location))) {
        refresh = false;
        // This exit leaves target and timer untouched. Within 4 cells, or with ability bit 2, the
        // goal cell still follows an unseen target, but the timer is not refilled.
        if (!(typeAbilityFlags() & 2) && tileDistance(c, location) > 4) return false;
    }
    if (!(flags & kAlerted)) {
        flags |= kAlerted;
        if (!isTalking()) alertNeighbours();
    }
    if (refresh) aggroTimer = kAggroMs;
    goalCell = c;
    return true;
}

// Gives 2 beside the target, 0 when target or path is gone or the path ends more than 2 cells from
// the target, and 1 otherwise.
std::int32_t Monster::checkPathStep() {
    if (state & (kRushing | kSearching)) return 1;
    if (!hasLiveTarget() || commands.empty()) return 0;
    if (state & kKindState) return 1;
    if ((level_ && level_->isCellInSight(location)) || (typeAbilityFlags() & 2)) {
        const TilePoint t = target->cell();
        if (isAdjacent(location, t)) return 2;
        if (commands.size() == 1) return 1;
        const PlayerCommand& last = commands.back();
        const TilePoint end{static_cast<std::uint16_t>(last.cellX),
                            static_cast<std::uint16_t>(last.cellY)};
        return tileDistance(end, t) <= 2 ? 1 : 0;
    }
    return 1;
}

void Monster::alertNeighbours() {
    if (!target || !world_) return;
    const TilePoint t = target->cell();
    world_->queueAreaEvent(location, 2, 7, 8, t.x, t.y);
}

void Monster::onAreaEvent(std::int32_t& kind, std::int32_t& eventFlags, std::int32_t& a,
                          std::int32_t& b) {
    if (kind != 7) return;
    if (eventFlags & 4) {
        flags |= kSpawnedInPlay;
        life = 0;
    }
    if (isTalking()) return;
    if (eventFlags & 0x40) revive();
    if (eventFlags & 0x10) {
        idleFor(0);
        flags |= kWithdrawn;
        actionTimer = a;
        if (world_) world_->unregisterTarget(entityRef());
    }
    // Alerted monsters ignore the alarm, and kAlerted is set before it is passed on, so neighbours
    // cannot wake each other in an endless chain.
    if ((eventFlags & 8) && !(flags & kAlerted) && world_) {
        const TilePoint at{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
        if (HitTarget* t = world_->findNearestPlayer(this, at, 2)) {
            takeTarget(t);
            flags |= kAlerted;
            aggroTimer = kAggroMs;
            goalCell = at;
            alertNeighbours();
        }
    }
}

bool Monster::noticesTarget(HitTarget& other) const {
    if (!other.hasEffect19()) return true;
    const TilePoint o = other.cell();
    const std::int32_t d = tileDistance(location, o);
    if (!grid_ || !grid_->isCellFree(location.x, location.y, 0x02)) return false;
    double chance = (1.0 - d * 0.125) * 1.25;
    // Beyond 8 cells the factor turns negative: at 9 it is (1 - 1.125) * 1.25, about -0.16.
    if (chance < 0) return false;
    chance = chance + chance * (targetLevel() - other.targetLevel()) / 5.0;
    if (crt::rand() % 100 > static_cast<std::int32_t>(chance)) return false;
    // The arc it sees a hiding hero in: its facing and the two directions either side.
    const std::int32_t dir = directionBetween(o, location);
    // Adding 8 keeps the remainder from going negative: direction 0 against facing 7 gives 1, a
    // neighbouring direction.
    const std::int32_t off = (dir - facing + 8) % 8;
    if (off <= 1 || off == 7) {
        other.breakEffect19Quietly();
        return true;
    }
    return false;
}
