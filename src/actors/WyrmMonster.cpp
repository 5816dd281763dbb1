// The wyrms' bites, spits and runs, their acid pool and the Warmaggot's quest.
#include "actors/WyrmMonster.h"

#include <algorithm>

#include "actors/MonsterServices.h"
#include "actors/MonsterTables.h"
#include "combat/DamageRolls.h"
#include "common/Geometry.h"
#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "world/Level.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

// Picks a wyrm's next action by the distance to its target: bite or spit at 1, approach or spit at
// 2, run, walk or spit from 3 on. Rolls weighed by grade decide, and a decision that does nothing
// hands back a wait. A run goes one step per decision, so its count, last cell and state bit are
// kept between decisions until clearRun. At death an acid pool is left before the common loot, and
// the Warmaggot may first advance its quest.
constexpr std::int32_t kWarmaggotRow = 95;
constexpr std::int32_t kWarmaggotQuestStarted = 0x04;

}  // namespace

std::int32_t WyrmMonster::waitMs() {
    // Rolls of 0 to 9999 give 5 / 20 = 0 up to 10004 / 20 = 500.
    return (roll(10000) + 5) / 20;
}

void WyrmMonster::clearRun() {
    state &= ~kKindState;
    runCount = 0;
    lastCell = {0, 0};
}

bool WyrmMonster::onFloodedCell() const {
    return cellHasSight(kSightEnclosed);
}

std::int32_t WyrmMonster::targetDistance() const {
    return tileDistance(location, targetNearerCell());
}

bool WyrmMonster::mayTakeStep() {
    // A false flag lets one step pass without a roll and turns true, so the later steps of that
    // walk are rolled. Each new walk or run step sets it false again.
    if (!stepFlag) {
        stepFlag = true;
        return true;
    }
    if (onFloodedCell() && roll(8) == 0) {
        // A count above 0 makes tryThirdAction use n = 1, so its one-in-n roll for a run then
        // succeeds.
        runCount = 1;
        commands.clear();
        return false;
    }
    // Grade 0 goes on with 80%, grade 1 with 90%, and from grade 2 the roll cannot fail.
    if (roll(10000) < (grade + 8) * 1000) {
        stepFlag = true;
        return true;
    }
    idleFor(waitMs());
    stepFlag = false;
    return false;
}

bool WyrmMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (targetDistance() != 1) return false;
    const std::int32_t r = roll(10000);
    clearRun();
    // One roll serves both tests. At grade 0, 0 to 249 spits, 250 to 5999 bites and the rest
    // waits.
    if (r < spitChance()) {
        stepCell = goalCell;
        startSpecial();
        return true;
    }
    if (r < (grade + 6) * 1000) {
        queueMelee();
        return true;
    }
    standMs = waitMs();
    return false;
}

bool WyrmMonster::tryApproach(std::int32_t& standMs) {
    if (targetDistance() != 2) return false;
    // Off flooded cells the common monster approach is used, with no spit.
    if (!onFloodedCell()) return Monster::tryApproach(standMs);
    const std::int32_t r = roll(10000);
    stepCell = goalCell;
    clearRun();
    if (r < spitChance()) {
        commands.clear();
        startSpecial();
        return true;
    }
    // A fresh roll: 50% at grade 0, and 10% more for each grade.
    if (roll(10000) < (grade + 5) * 1000 && walkToStepCell()) {
        stepFlag = false;
        return true;
    }
    standMs = waitMs();
    return false;
}

bool WyrmMonster::tryThirdAction(std::int32_t& standMs) {
    const std::int32_t distance = targetDistance();
    if (distance < 3) {
        clearRun();
        return false;
    }
    const std::int32_t r = roll(10000);
    stepCell = goalCell;
    const bool flooded = onFloodedCell();
    if (flooded && r < spitChance()) {
        commands.clear();
        startSpecial();
        return true;
    }
    // A new run starts with a chance of one in n, n itself being drawn from 1 to 7.
    const std::int32_t n = runCount > 0 ? 1 : roll(7) + 1;
    if (flooded && level_ && level_->isCellInSight(location) && roll(n) == 0) {
        // Drawn anew at each decision: at distance 4 the limit is 4 to 8 steps, and the run goes
        // on only while its count is below it.
        const std::int32_t length = distance + roll(distance + 1);
        const TilePoint leaving = location;
        if (runCount < length && stepToward(stepCell, lastCell)) {
            lastCell = leaving;
            state |= kKindState;
            ++runCount;
            stepFlag = false;
            return true;
        }
    } else {
        clearRun();
    }
    lastCell = {0, 0};
    if (roll(10000) < (grade + 5) * 1000 && walkToStepCell()) {
        stepFlag = false;
        return true;
    }
    standMs = waitMs();
    return false;
}

void WyrmMonster::performSpecial() {
    const actors::MonsterStatSource s = statSource();
    // With no target the damage is worked out as for full life.
    const std::int32_t percent = target ? target->lifePercent() : 100;
    HitRecord hit = attackRecord();
    hit.damageKind = actors::monsterType(type).specialDamageKinds;
    hit.effectFlags = hitflag::kBlockable | hitflag::kRanged | (hitFlags & 0x700);
    hit.damageArg0 = actors::monsterMinDamage(s, percent);
    hit.damageArg1 = actors::monsterMaxDamage(s, percent);
    hit.callback = damage::rollDamageRange;
    // The bolt is given stepCell, so a decision must set it to goalCell before it starts the
    // special.
    MonsterServices::current().launchAcidBolt(hit, location, stepCell, (grade + 8) * 50, 0.16f);
    playOwnSound(3);
}

void WyrmMonster::dropLoot() {
    const actors::MonsterStatSource s = statSource();
    const std::int32_t percent = target ? target->lifePercent() : 100;
    HitRecord pool = attackRecord();
    pool.damageKind = actors::monsterType(type).specialDamageKinds;
    // Both ends of the pool's damage range are twice those of the spit.
    pool.damageArg0 = 2 * actors::monsterMinDamage(s, percent);
    pool.damageArg1 = 2 * actors::monsterMaxDamage(s, percent);
    pool.callback = damage::rollDamageRange72;
    MonsterServices::current().spawnAcidPool(pool, location);
    Monster::dropLoot();
}

WarmaggotMonster::WarmaggotMonster(std::int32_t type, TilePoint cell) : WyrmMonster(type, cell) {
    // Bit 1 keeps placement from adding random abilities on the first difficulty.
    if (difficulty() == 0) abilities |= 1;
}

void WarmaggotMonster::dropLoot() {
    QuestLog& quests = Player::instance().quests;
    // Both the row and the started bit are needed; otherwise only the pool and the loot follow.
    if (params[0] == kWarmaggotRow && (quests.quest(kQuest).state & kWarmaggotQuestStarted)) {
        quests.advance(kQuest);
    }
    WyrmMonster::dropLoot();
}
