// The flesh clan's decision, its strafing runs and its heavy blow.
#include "actors/FleshClanMonster.h"

#include <algorithm>

#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "world/Level.h"
#include "world/VisionMap.h"
#include "world/World.h"

// Closes in by strafing, one step per decision, or by walking a path, and strikes once adjacent.
// strafeSteps counts the current run, strafeCell holds the cell last left and strafeCooldown
// delays the next run. tryApproach starts and extends runs, mayTakeStep counts the cooldown down
// and can turn a walk into a run, and tryMelee ends a run on contact.
void FleshClanMonster::endStrafe() {
    state &= ~kKindState;
    strafeSteps = 0;
    strafeCell = {0, 0};
}

bool FleshClanMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (tileDistance(location, targetNearerCell()) != 1) return false;
    endStrafe();
    // At grade 2 the blow needs a roll below 27. The strafe has already ended by then, even if no
    // blow follows.
    if (roll(100) >= 2 * grade + 23) return false;
    if (life < maxLife / 2 && roll(2) == 1) {
        startSpecial();
        return true;
    }
    queueMelee();
    return true;
}

bool FleshClanMonster::tryApproach(std::int32_t& standMs) {
    const std::int32_t d = tileDistance(location, targetNearerCell());
    if (d <= 3) endStrafe();
    if (d == 1) return false;
    stepCell = goalCell;
    if (d > 3 && strafeCooldown <= 0) {
        // A run in progress uses c = 1, while a new one draws c, so going on is likelier than
        // starting.
        const std::int32_t c = strafeSteps != 0 ? 1 : roll(3) + 1;
        if (cellHasSight(kSightEnclosed) && level_ && level_->isCellInSight(location) &&
            roll(c) == 0) {
            // The limit is drawn anew for each step: at distance 5 it is 10 plus a roll(6).
            const std::int32_t length = roll(d + 1) + 2 * d;
            const TilePoint leaving = location;
            if (strafeSteps < length && stepToward(stepCell, strafeCell)) {
                strafeCell = leaving;
                state |= kKindState;
                ++strafeSteps;
                walkStarted = false;
                return true;
            }
            // Must be read before strafeSteps is zeroed: a run of 7 steps gives a cooldown of 3.
            strafeCooldown = strafeSteps / 2;
            strafeSteps = 0;
        } else {
            endStrafe();
        }
    }
    strafeCell = {0, 0};
    const std::int32_t r = roll(100);
    if (standTime >= 1000 && r < 2 * grade + 28 && walkToStepCell()) {
        walkStarted = false;
        return true;
    }
    return false;
}

bool FleshClanMonster::mayTakeStep() {
    // Counts only outside a run. It may fall below zero, which is why the tests use <= 0.
    if (strafeSteps == 0) --strafeCooldown;
    if (!walkStarted) {
        walkStarted = true;
        return true;
    }
    if (roll(4) == 0 && strafeCooldown <= 0) {
        // A count of 1 makes tryApproach treat the run as already going, and clearing the commands
        // drops the rest of the path.
        strafeSteps = 1;
        commands.clear();
        return false;
    }
    if (roll(100) < 2 * grade + 78) {
        walkStarted = true;
        return true;
    }
    standIdle();
    walkStarted = false;
    return false;
}

void FleshClanMonster::performSpecial() {
    HitTarget* victim = world_ ? world_->targetAtCell(stepCell) : nullptr;
    if (!victim) return;
    const actors::MonsterStatSource s = statSource();
    const std::int32_t lo = actors::monsterMinDamage(s, victim->lifePercent());
    const std::int32_t hi = actors::monsterMaxDamage(s, victim->lifePercent());
    const std::int32_t dmg = lo + roll(std::max(1, hi - lo + 1));
    const std::uint32_t special = actors::monsterType(type).specialDamageKinds;
    HitRecord hit = attackRecord();
    hit.damageKind = special;
    hit.effectFlags = hitflag::kKnockBack;
    hit.damageArg0 = dmg;
    hit.callback = damage::fixedDamage;
    // The fraction is cut off: 50 becomes 62.
    hit.toHit = static_cast<std::int32_t>(toHit() * 1.25);
    playOwnSound(3);
    if (special == 2 || special == 4 || special == 8) {
        spawnElementEffect(hit, static_cast<std::int32_t>(special), 0);
    } else if (special == 16) {
        // The cold lasts 2000 ms at difficulty 1.
        spawnElementEffect(hit, 16, (difficulty() + 3) * 500);
    }
    victim->takeHit(hit);
}
