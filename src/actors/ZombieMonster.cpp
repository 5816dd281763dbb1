// The zombies' approach, wander and the "BLACK DEATH"'s drain.
#include "actors/ZombieMonster.h"

#include "common/Geometry.h"
#include "world/TileGrid.h"

namespace {

// Strikes an adjacent target, walks to a near goal or wanders when the goal is far, each behind
// rolls that rise with grade. A refused try leaves a wait of 50 ms. The wander direction is drawn
// at creation and kept until a blocked cell forces a new one, which gives the straight lines.
constexpr std::int32_t kBlackDeathType = 21;

}  // namespace

ZombieMonster::ZombieMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {
    wanderDirection = roll(8);
    if (type == kBlackDeathType) {
        const std::int32_t d = difficulty();
        hitStatEffect.kind = 1;
        hitStatEffect.chance = 100;
        // Difficulties 0, 1 and 2 give -1, -5 and -17.
        hitStatEffect.amount = -(4 * d * d + 1);
    }
}

void ZombieMonster::idleFor(std::int32_t ms) {
    actionTimer = ms;
    commands.clear();
    if (mode != kStandMode) setMode(kStandMode, kForward | kLoop);
}

bool ZombieMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (!isAdjacentToTarget() || roll(100) >= 2 * grade + 10) return false;
    queueMelee();
    return true;
}

bool ZombieMonster::tryApproach(std::int32_t& standMs) {
    standMs = 50;
    const std::int32_t d = goalDistance();
    // At grade 0 the goal must be 2 or 3 cells away and the chance is 10%. A kindFlags above 1
    // lifts the upper limit.
    if (d < 2 || (d > 2 * grade + 3 && kindFlags <= 1) || roll(100) >= 2 * grade + 10) {
        return false;
    }
    stepCell = goalCell;
    return walkToStepCell();
}

bool ZombieMonster::tryThirdAction(std::int32_t& standMs) {
    standMs = 50;
    // Both rolls must pass: at grade 0, 10% of 20%, so about 2% of decisions wander.
    if (goalDistance() <= 2 * grade + 3 || roll(100) >= 2 * grade + 10 ||
        roll(100) >= 2 * grade + 20) {
        return false;
    }
    return wanderStep();
}

bool ZombieMonster::wanderStep() {
    const TilePoint c = stepPoint(location, wanderDirection);
    stepCell = c;
    if (grid_ && grid_->isCellFree(c.x, c.y, kCellSolid)) {
        PlayerCommand step;
        step.cellX = static_cast<std::int16_t>(c.x);
        step.cellY = static_cast<std::int16_t>(c.y);
        step.kind = PlayerCommand::kWalk;
        commands.clear();
        commands.push_back(step);
        return true;
    }
    // No step is queued this time; the new direction serves the next try.
    wanderDirection = roll(8);
    return false;
}

const OnHitStatEffect* ZombieMonster::onHitStatEffects(std::int32_t& count) const {
    count = type == kBlackDeathType ? 1 : 0;
    return count ? &hitStatEffect : nullptr;
}
