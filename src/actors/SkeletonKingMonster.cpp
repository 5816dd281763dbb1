// The Skeleton King's steps, runs, summons and its quest.
#include "actors/SkeletonKingMonster.h"

#include "actors/MonsterFamilies.h"
#include "actors/MonsterServices.h"
#include "common/Geometry.h"
#include "hero/QuestLog.h"
#include "world/Level.h"
#include "world/MapHero.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

// Picks the King's action from distance, light and one percentile roll. Adjacent he strikes or
// summons; farther off, tryApproach serves cells no brighter than minLight, while tryThirdAction
// (distance 2) and tryFourthAction (beyond 2) serve those at least that bright. stepFlag carries
// the walking rhythm and runCount the length of a run, which clearRun ends.
constexpr std::int32_t kKingQuest = 4;

}  // namespace

SkeletonKingMonster::SkeletonKingMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {
    hitFlags |= 0x100;
    abilities |= actors::ability::Vampiric;
    if (difficulty() == 0) abilities |= 1;
}

void SkeletonKingMonster::clearRun() {
    state &= ~kKindState;
    runCount = 0;
    lastCell = {0, 0};
}

std::int32_t SkeletonKingMonster::waitMs() {
    return (roll(10000) + 10000) / 20;
}

bool SkeletonKingMonster::mayTakeStep() {
    // After a pause the first step is free.
    if (!stepFlag) {
        stepFlag = true;
        return true;
    }
    if (lightAtCell() > family().minLight && roll(4) == 0) {
        // A count above 0 makes tryFourthAction treat the run as already begun, so it needs no
        // starting roll.
        runCount = 1;
        commands.clear();
        return false;
    }
    if (roll(100) < grade + 75) {
        stepFlag = true;
        return true;
    }
    standIdle();
    stepFlag = false;
    return false;
}

bool SkeletonKingMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (!isAdjacentToTarget()) return false;
    clearRun();
    const std::int32_t r = roll(100);
    if (r < 5) {
        startSpecial();
        return true;
    }
    // One roll decides both: at grade 2, 0 to 4 summons and 5 to 21 strikes.
    if (r < grade + 20) {
        queueMelee();
        return true;
    }
    return false;
}

bool SkeletonKingMonster::walkAfterStanding(std::int32_t r, std::int32_t& standMs) {
    // Callers set stepCell first and pass their own roll, so after tryThirdAction only rolls from
    // 5 up arrive here.
    if (standTime >= 1000 && r < grade + 25 && walkToStepCell()) {
        stepFlag = false;
        return true;
    }
    standMs = waitMs();
    return false;
}

bool SkeletonKingMonster::tryApproach(std::int32_t& standMs) {
    if (tileDistance(location, targetNearerCell()) < 2 || lightAtCell() > family().minLight) {
        return false;
    }
    const std::int32_t r = roll(100);
    stepCell = goalCell;
    clearRun();
    return walkAfterStanding(r, standMs);
}

bool SkeletonKingMonster::tryThirdAction(std::int32_t& standMs) {
    if (tileDistance(location, targetNearerCell()) != 2 || lightAtCell() < family().minLight) {
        return false;
    }
    const std::int32_t r = roll(100);
    stepCell = goalCell;
    clearRun();
    if (r < 5) {
        startSpecial();
        return true;
    }
    return walkAfterStanding(r, standMs);
}

bool SkeletonKingMonster::tryFourthAction(std::int32_t& standMs) {
    const std::int32_t distance = tileDistance(location, targetNearerCell());
    if (distance <= 2) {
        clearRun();
        return false;
    }
    if (lightAtCell() < family().minLight) return false;
    const std::int32_t r = roll(100);
    stepCell = goalCell;
    // A run under way always goes on, since roll(1) is 0; a new one starts with a chance of 1, 1/2
    // or 1/3.
    const std::int32_t n = runCount > 0 ? 1 : roll(3) + 1;
    if (cellHasSight(kSightInLine) && roll(n) == 0) {
        // The limit is rolled anew each time: at distance 5 it lies between 5 and 10 steps.
        // Failing here keeps runCount, unlike the branch below.
        if (runCount < distance + roll(distance + 1) && stepToward(goalCell, lastCell)) {
            lastCell = location;
            state |= kKindState;
            ++runCount;
            stepFlag = false;
            return true;
        }
    } else {
        clearRun();
    }
    if (standTime >= 1000 && r < grade + 25) {
        if (walkToStepCell()) {
            stepFlag = false;
            return true;
        }
        standMs = waitMs();
        return false;
    }
    // Uses the same r as the walk above: at grade 2, after a second of standing, only 27 to 42
    // summon.
    if (r < 4 * grade + 35) {
        startSpecial();
        // Set after startSpecial so that this value stands: 1000, 500 or 0 ms for difficulty 0, 1
        // or 2, a head start on the second that walking asks for.
        standTime = (2 - difficulty()) * 500;
        return true;
    }
    standMs = waitMs();
    return false;
}

void SkeletonKingMonster::performSpecial() {
    TilePoint free;
    // Without a free cell there is neither sound nor monster.
    if (!level_ || !level_->findFreeCellNear(location, 128, kCellSolid, false, free)) return;
    playOwnSound(3);
    if (world_) world_->spawnRandomMonster(free);
}

void SkeletonKingMonster::dropLoot() {
    Monster::dropLoot();
    MapHero* h = hero();
    if (!h || (h->questState(kKingQuest) & QuestLog::kDone)) return;
    MonsterServices::current().giveQuestItem(location, kKingQuest);
    // Only advanced, not completed, here.
    h->advanceQuest(kKingQuest);
}
