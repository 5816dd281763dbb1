// The fiends' side steps and the "GLOOM"'s rush.
#include "actors/FiendMonster.h"

#include "common/Geometry.h"
#include "world/TileGrid.h"

namespace {

// Alternates blows with side steps, using lastAction to remember the last choice: 1 a blow, 32 a
// move, 8 standing. A side step made in tryMelee sets kKindState, which lets mayTakeStep pass one
// step without a roll, and stores the cell left so that tryApproach can path around it. Type 36
// may also start a rush, from either tryApproach or mayTakeStep.
constexpr std::int32_t kGloomType = 36;

}  // namespace

bool FiendMonster::isGloom() const {
    return type == kGloomType;
}

bool FiendMonster::mayTakeStep() {
    if (state & kRushing) {
        lastAction = 32;
        return true;
    }
    if (state & kKindState) {
        state &= ~kKindState;
        lastAction = 32;
        return true;
    }
    const std::int32_t r = roll(100);
    const TilePoint near = targetNearerCell();
    if (tileDistance(location, near) <= 3) {
        lastAction = 32;
        return true;
    }
    // One roll serves both this test and the one below; at grade 1 a rush needs r below 37.
    if (isGloom() && r < 4 * grade + 33 && startRush(near)) {
        lastAction = 8;
        // The rush's first step starts now.
        runAiFrame();
        return false;
    }
    if (lastAction == 32 && r < grade + 63) return true;
    lastAction = 8;
    return false;
}

bool FiendMonster::tryMelee(std::int32_t& standMs) {
    standMs = 50;
    if (!isAdjacentToTarget()) return false;
    // Only a blow leads to a side step; if none is possible, the attack roll below still gets its
    // turn.
    if (lastAction == 1 && sideStepAroundGoal()) {
        sideStepFrom = location;
        state |= kKindState;
        return true;
    }
    if (roll(100) < 4 * grade + 8) {
        lastAction = 1;
        queueMelee();
        return true;
    }
    return false;
}

bool FiendMonster::tryApproach(std::int32_t& standMs) {
    if (isAdjacentToTarget()) return false;
    standMs = 50;
    lastAction = 8;
    const std::int32_t r = roll(100);
    const TilePoint near = targetNearerCell();
    if (isGloom() && tileDistance(location, near) > 3 && r < 4 * grade + 33 && startRush(near)) {
        lastAction = 32;
        return true;
    }
    if (standTime > 1000 && r <= grade + 13) {
        stepCell = goalCell;
        // The walk must not lead back through the cell it side-stepped from.
        const bool blocked =
            grid_ && grid_->tryOccupyCell(sideStepFrom.x, sideStepFrom.y, kCellSolid);
        const bool found = walkToStepCell();
        // Only a flag set here is taken back, so a cell that was already solid stays solid. A null
        // grid_ leaves blocked false and is not touched.
        if (blocked) grid_->clearCellFlags(sideStepFrom.x, sideStepFrom.y, kCellSolid);
        if (found) {
            lastAction = 32;
            return true;
        }
        // With no way around, the cell is forgotten so that a later path may use it.
        sideStepFrom = {0, 0};
    }
    return false;
}

void FiendMonster::reactToHit(TilePoint attackerCell) {
    if (state & kKindState) {
        // A hit cancels the free step still owed from a side step, before the common reaction
        // runs.
        state &= ~kKindState;
        lastAction = 32;
    }
    Monster::reactToHit(attackerCell);
}

void FiendMonster::onRushBlocked(TilePoint blocking) {
    state &= ~kRushing;
    commands.clear();
    idleFor(0);
    playOwnSound(2);
}
