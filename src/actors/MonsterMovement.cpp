// How a monster walks: paths to its step cell, the step from cell to cell on the screen, the
// rush and the side steps the kinds take.
#include <algorithm>
#include <cstdlib>

#include "actors/Monster.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/Level.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// Turns a goal cell into queued steps and the steps into motion on the screen. walkToStepCell(),
// startRush() and the side-step methods fill the commands queue; startStep() claims stepCell and
// makes it the monster's location at once; moveStep() then slides the pixels after it until
// settleOnCell() snaps them to the centre. The state bits for forced walk, rush and knock-back
// change how these stages behave, so they must be set before the stage that reads them.
PlayerCommand commandAt(TilePoint cell, std::int32_t kind) {
    PlayerCommand c;
    c.cellX = static_cast<std::int16_t>(cell.x);
    c.cellY = static_cast<std::int16_t>(cell.y);
    c.kind = kind;
    return c;
}

TilePoint cellOf(const PlayerCommand& c) {
    return {static_cast<std::uint16_t>(c.cellX), static_cast<std::uint16_t>(c.cellY)};
}

}  // namespace

// Tries three ways in turn: a step around an obstacle, a full path, then a single step to a free
// neighbour. The queue is replaced only on success; after a false return the old commands still
// stand.
bool Monster::walkToStepCell() {
    PathFinder* finder = level_ ? level_->pathFinder() : nullptr;
    if (!finder) return false;
    // A hidden monster may be 64 cells away; others reach grade * 3 + 16, so grade 2 gives 22.
    const std::int32_t range = (flags & kHidden) ? 64 : grade * 3 + 16;
    if (tileDistance(location, stepCell) > range) return false;
    WalkPath path;
    if (!finder->stepAroundObstacle(path, location, stepCell, kCellSolid)) {
        path.clear();
        if (finder->findPath(location, stepCell, path, 20, kCellSolid)) {
            // Dropping the last step stops the monster one cell short of stepCell. A path of one
            // step becomes empty and goes on to the neighbour choice below; a forced walk keeps
            // the step and goes to the cell itself.
            if (!(state & kForcedWalk) && !path.empty()) path.pop_back();
        } else {
            path.clear();
        }
        if (path.empty()) {
            path.clear();
            if (!finder->chooseNearestFreeNeighbour(path, location, stepCell, kCellSolid) ||
                path.empty()) {
                return false;
            }
            // A step that brings the monster no nearer is accepted one time in four.
            if (tileDistance(cellOf(path.front()), stepCell) >= tileDistance(location, stepCell) &&
                crt::rand() % 4 != 0) {
                return false;
            }
        }
    }
    commands.assign(path.begin(), path.end());
    return true;
}

// Walks to the goal cell itself. kForcedWalk is raised just for the path search, and it is cleared
// whether or not a path was found.
bool Monster::searchLastSeen() {
    if (isTalking()) return false;
    stepCell = goalCell;
    state |= kForcedWalk;
    const bool found = walkToStepCell();
    state &= ~kForcedWalk;
    if (found) state |= kSearching;
    return found;
}

// Sensing the target ends the search and empties the queue, so the monster does not finish a walk
// that is now pointless.
bool Monster::mayGoOnSearching() {
    if (senseTarget()) {
        state &= ~kSearching;
        commands.clear();
        return false;
    }
    return true;
}

bool Monster::startStep() {
    bool ok = grid_ != nullptr;
    // A closed door is opened only by types with ability bit 1. The solid test that follows still
    // applies, so a cell that remains blocked stops the step.
    if (ok && !grid_->isCellFree(stepCell.x, stepCell.y, kCellDoorClosed)) {
        ok = (typeAbilityFlags() & 1) && world_ && world_->operateObjectAt(stepCell);
    }
    if (ok && !grid_->isCellFree(stepCell.x, stepCell.y, kCellSolid)) ok = false;
    if (!ok) {
        // The queue is emptied before the blocked handlers run, so commands they add are kept.
        commands.clear();
        if (state & kRushing) {
            onRushBlocked(stepCell);
        } else {
            onStepBlocked();
        }
        return false;
    }
    const bool companionFree = grid_->isCellFree(stepCell.x, stepCell.y, kCellMissileCompanion);
    // The new cell is claimed before the old one is released. The companion flag is taken only
    // where it was free.
    grid_->tryOccupyCell(stepCell.x, stepCell.y, kCellSolid);
    if (companionFree) grid_->tryOccupyCell(stepCell.x, stepCell.y, kCellMissileCompanion);
    grid_->clearCellFlags(location.x, location.y, kCellSolid | kCellMissileCompanion);
    // While the step lasts nextCell holds the cell being left, because location already names the
    // new one; moveStep() sets it back to location on arrival.
    nextCell = location;
    location = stepCell;
    flags = (flags | kMoving) & ~kSettled;
    if (mode != kWalkMode) setMode(kWalkMode, kForward | kLoop);
    // A rush queues its own next step in the direction it faces, so it runs on until a step is
    // blocked.
    if (state & kRushing) {
        PlayerCommand next;
        PathFinder::makeStep(location, facing, next);
        commands.push_back(next);
    }
    return true;
}

// The rush ends in every case. Running into the target starts a melee blow, running into an empty
// cell counts as a hit on the monster, and running into anyone else just stops it.
void Monster::onRushBlocked(TilePoint blocking) {
    state &= ~kRushing;
    HitTarget* there = world_ ? world_->targetAtCell(blocking) : nullptr;
    if (there && there == target) {
        startMelee();
    } else if (!there) {
        reactToHit(location);
    }
}

void Monster::settleOnCell() {
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    stepProgress = 0.0f;
    stepPixels = 0;
    flags = (flags & ~kMoving) | kSettled;
}

void Monster::moveStep(std::int32_t ms) {
    float d = walkSpeed * static_cast<float>(ms);
    if (state & kKnockedBack) d *= 3.0f;
    if (state & kRushing) d *= 5.0f;
    // Even facings run along a screen axis and odd ones along a cell edge. The long step counts 64
    // units and the short one 32, moving 32 pixels across and 16 down or up.
    const bool longStep = (facing % 2) == 0;
    const std::int32_t length = longStep ? 64 : 32;
    const std::int32_t half = longStep ? 32 : 16;
    if (!longStep) d *= 0.714f;
    if (slowTimer > 0) d *= static_cast<float>(speedFactor);
    // Indexed without a check, so difficulty() must stay within 0 to 3.
    static const float kByDifficulty[4] = {1.0f, 1.05f, 1.1f, 1.2f};
    d *= kByDifficulty[difficulty()];
    stepProgress += d;
    // Capped at the step length, so a long frame cannot carry the monster past its cell.
    const std::int32_t covered = std::min(static_cast<std::int32_t>(stepProgress), length);
    // The monster counts as settled from the middle of the step, before its pixels arrive.
    if (stepProgress >= half) flags |= kSettled;
    moveLight();
    const std::int32_t full = covered - stepPixels;
    // Halves the running totals, not the difference. Going from 1 to 2 covered units gives 1 - 0 =
    // 1, while halving each single unit would give 0 every time and lose the vertical motion.
    const std::int32_t halfMove = covered / 2 - stepPixels / 2;
    switch (facing) {
        case 0:
            pixelY += halfMove;
            break;
        case 1:
            pixelX -= full;
            pixelY += halfMove;
            break;
        case 2:
            pixelX -= full;
            break;
        case 3:
            pixelX -= full;
            pixelY -= halfMove;
            break;
        case 4:
            pixelY -= halfMove;
            break;
        case 5:
            pixelX += full;
            pixelY -= halfMove;
            break;
        case 6:
            pixelX += full;
            break;
        default:
            pixelX += full;
            pixelY += halfMove;
            break;
    }
    stepPixels = covered;
    if (stepProgress >= length) {
        settleOnCell();
        // Knock-back ends with the step, and the monster is released from busy before it goes
        // idle.
        if (state & kKnockedBack) {
            state &= ~(kBusy | kKnockedBack);
            standIdle();
        }
        nextCell = location;
    }
}

void Monster::queueMelee() {
    commands.clear();
    commands.push_back(commandAt(goalCell, PlayerCommand::kMelee));
}

void Monster::queueAimedAttack() {
    commands.clear();
    commands.push_back(commandAt(goalCell, PlayerCommand::kRanged));
}

bool Monster::hasLineOfFire(std::int32_t maxDistance) const {
    if (!hasLiveTarget() || !grid_) return false;
    return grid_->isLineClear(location, target->cell(), maxDistance, 2);
}

// Needs a clear straight line and queues just the first step; startStep() adds the rest while
// kRushing is set.
bool Monster::startRush(TilePoint toward) {
    PathFinder* finder = level_ ? level_->pathFinder() : nullptr;
    if (!finder || !finder->isStraightLineClear(location, toward, kCellSolid)) return false;
    PlayerCommand step;
    PathFinder::makeStep(location, directionBetween(toward, location), step);
    commands.clear();
    commands.push_back(step);
    state |= kRushing;
    playAttackSound();
    return true;
}

// Only the first step of the side path is queued, so the monster can choose afresh after it.
bool Monster::sideStepAroundGoal() {
    PathFinder* finder = level_ ? level_->pathFinder() : nullptr;
    if (!finder || !grid_) return false;
    WalkPath path;
    if (!finder->sideStep(location, path, goalCell, grid_->screenDirection(location, goalCell),
                          kCellSolid) ||
        path.empty()) {
        return false;
    }
    commands.clear();
    commands.push_back(path.front());
    return true;
}

// On failure the queue is left as it was; on success the chosen step replaces it.
bool Monster::stepToward(TilePoint toward, TilePoint avoid) {
    PathFinder* finder = level_ ? level_->pathFinder() : nullptr;
    if (!finder) return false;
    PlayerCommand step;
    if (!finder->chooseStepToward(toward, location, avoid, kCellSolid, step)) return false;
    commands.clear();
    commands.push_back(step);
    return true;
}
