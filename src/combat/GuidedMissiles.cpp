// The guided arrow's lock and turns, and the homing spirit's steps and paths.
#include "combat/GuidedMissiles.h"

#include <algorithm>
#include <vector>

#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "world/CellPosition.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// The reference under which the world keeps a target; kind 0 when it keeps none.
EntityRef referenceOf(const World* world, const HitTarget* target) {
    // The world's targets are searched by address. The kind 0 returned on failure is what
    // onCellEntered reads as no lock.
    if (world && target) {
        for (const auto& entry : world->targets()) {
            if (entry.second == target) return EntityRef{entry.first.kind, entry.first.id, false};
        }
    }
    return EntityRef{0, -1, false};
}

}  // namespace

GuidedMissile::GuidedMissile(Level& lvl, TilePoint startCell, TilePoint target,
                             const HitRecord& physicalHit, const HitRecord& fire,
                             const HitRecord& lightning, const HitRecord& cold,
                             const HitRecord& magic, std::uint32_t exclude, double flightAngle,
                             double flightRange, double flightSpeed, std::int32_t pierceValue) {
    init(lvl, kKind, startCell, physicalHit, flightAngle, flightRange, flightSpeed);
    pierce = static_cast<std::int8_t>(pierceValue);
    retargeting = 0;
    targetCell = target;
    excludeMask = exclude;
    // The lock reads excludeMask and the world, so it has to follow both init and the mask's
    // assignment.
    lockOnto(targetCell);
    takeElementalParts(fire, lightning, cold, magic);
    setRowBy16Directions();
    attachStaticLight(4, missilelight::kWhite);
    restartAnimation();
}

void GuidedMissile::lockOnto(TilePoint c) {
    HitTarget* target = targetAt(c);
    if (!target || (target->targetCategory() & excludeMask)) {
        dropLock();
        return;
    }
    lockedTarget = target;
    lockedTargetRef = referenceOf(world, target);
}

void GuidedMissile::dropLock() {
    lockedTarget = nullptr;
    lockedTargetRef = EntityRef{0, -1, false};
}

void GuidedMissile::tick(std::int32_t dt) {
    if (state == kFlying) advanceAnimation(dt);
}

void GuidedMissile::onCellEntered() {
    // Until the arrow enters its target cell it keeps its course and ignores any lock. That entry
    // only sets the flag, so steering starts with the next cell entered.
    if (retargeting == 0) {
        if (currentCell == targetCell) retargeting = 1;
        return;
    }
    if (!world) return;
    if (lockedTargetRef.kind != 0) {
        // The target is looked up by reference on each cell instead of trusting the stored
        // pointer, which may outlive its target. A lost or dead one only clears the lock; the
        // search waits for the next cell.
        const auto found = world->targets().find(EntityKey(lockedTargetRef));
        if (found == world->targets().end() || found->second->isDead()) {
            dropLock();
            return;
        }
        lockedTarget = found->second;
        // A large target shows the arrow the cell of it nearest to the arrow.
        const TilePoint seen = lockedTarget->nearerCell(currentCell);
        // The flight is restarted only when the cell to aim at has changed.
        if (seen != targetCell) turnToward(seen);
        return;
    }
    std::vector<TilePoint> candidates;
    world->collectEntitiesAround(currentCell, candidates, kSearchRings, kSearchCount, excludeMask);
    for (const TilePoint c : candidates) {
        // The first candidate in a clear line is taken, in the order the world lists them.
        // lockOnto leaves the course alone, so the turn comes at the next cell entered.
        if (!grid->isLineClear(currentCell, c, kSightDistance, kSightStep)) continue;
        lockOnto(c);
        return;
    }
}

void GuidedMissile::turnToward(TilePoint c) {
    targetCell = c;
    angle = angleBetween(static_cast<std::int32_t>(y), cellCentreY(c), static_cast<std::int32_t>(x),
                         cellCentreX(c));
    setRowBy16Directions();
    restartFlightHere();
}

void GuidedMissile::impact() {
    if (state == kFinished) return;
    if (!strikeThrough()) return;
    // An arrow that pierces something before reaching its target cell starts seeking from here on.
    retargeting = 1;
    leaveElementalEffects();
}

HomingMissile::HomingMissile(Level& lvl, std::int32_t missileKind, TilePoint startCell,
                             TilePoint target, const HitRecord& record, const HitRecord& blast,
                             std::int32_t steps, double stepSpeed, std::uint32_t exclude)
    : targetCell(target), stepsLeft(steps), blastHit(blast), excludeMask(exclude) {
    init(lvl, missileKind, startCell, record, 0, 0, stepSpeed);
    // A walker's speed is its own: no ellipse, no factor.
    speed = stepSpeed;
    pierce = 0;
    // The direction has to be set before planPath below, which may fall back on a straight step
    // along it.
    moveDirection = directionBetween(targetCell, startCell);
    setRow(moveDirection);
    if (kind == 11) attachMovingLight(6, missilelight::kWhite);
    if (kind == 32) attachMovingLight(4, missilelight::kPurple);
    restartAnimation();
    planPath();
}

void HomingMissile::update(std::int32_t dt) {
    advanceAnimation(dt);
    if (state != kFlying) return;
    // One update either picks the next step or moves along it, so choosing a step takes an update
    // without movement.
    if (!(homingFlags & kStepping)) {
        nextStep();
        return;
    }
    moveWithinStep(dt);
    followWithMovingLight();
}

void HomingMissile::nextStep() {
    if (pathCells.empty()) {
        planPath();
        // Planning costs a step as well, which bounds the flight even when no step can be walked.
        // A path of one cell therefore uses two.
        --stepsLeft;
        return;
    }
    // The target is overwritten by each step's cell. When the queue runs out it equals
    // currentCell, so planPath looks for a new target instead of resuming the old path.
    targetCell = pathCells.front();
    pathCells.pop_front();
    moveDirection = directionBetween(targetCell, currentCell);
    setRow(moveDirection);
    previousCell = currentCell;
    currentCell = targetCell;
    if (!insideGrid(currentCell) || stepsLeft <= 0) {
        // The cell was moved ahead for the test, so it is put back before the impact, which leaves
        // its effect at currentCell.
        currentCell = previousCell;
        impact();
        return;
    }
    homingFlags = (homingFlags | kStepping) & ~kPastHalf;
    if (blocksMissiles(currentCell)) {
        // A blocking target is struck on its own cell, while any other obstacle makes the missile
        // end on the cell before it.
        if (!targetAt(currentCell)) currentCell = previousCell;
        impact();
    } else {
        --stepsLeft;
    }
}

void HomingMissile::moveWithinStep(std::int32_t dt) {
    const bool diagonal = (moveDirection & 1) != 0;
    // Odd directions are the screen diagonals, covering 32 across and 16 down. The others cover 64
    // across or, as the vertical share is halved, 32 down, and progress 1.4 times as fast.
    const std::int32_t length = diagonal ? 32 : 64;
    const std::int32_t half = length / 2;
    stepProgress += static_cast<float>(diagonal ? speed * dt : speed * dt * 1.4);
    const std::int32_t e = std::min(static_cast<std::int32_t>(stepProgress), length);
    if (stepProgress >= half) homingFlags |= kPastHalf;
    const std::int32_t dx = e - stepOffset;
    // Halving the offsets before subtracting keeps rounding from adding up: from 5 to 8 the
    // vertical move is 4 - 2 = 2, where half of 3 would give 1.
    const std::int32_t dy = (e >> 1) - (stepOffset >> 1);
    // Screen signs of x and y per direction: 0 down, 1 left and down, ... 7 right and down.
    static constexpr std::int32_t kSigns[8][2] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                                  {0, -1}, {1, -1}, {1, 0},  {1, 1}};
    const std::int32_t* sign = kSigns[moveDirection & 7];
    x += sign[0] * dx;
    y += sign[1] * dy;
    stepOffset = e;
    if (stepProgress < length) return;
    // Snapping to the centre removes any drift; progress beyond the step's length is dropped, not
    // carried into the next step.
    x = cellCentreX(currentCell);
    y = cellCentreY(currentCell);
    stepOffset = 0;
    stepProgress = 0;
    homingFlags = (homingFlags & ~kStepping) | kPastHalf;
}

void HomingMissile::planPath() {
    if (targetCell == currentCell) {
        std::vector<TilePoint> candidates;
        if (world) {
            world->collectEntitiesAround(currentCell, candidates, 10, 5, excludeMask);
        }
        for (const TilePoint c : candidates) {
            if (c == currentCell || !grid->isLineClear(currentCell, c, 200, 5)) continue;
            targetCell = c;
            // This calls itself only once, since the new target differs from currentCell and so
            // skips this branch.
            planPath();
            return;
        }
        appendStraightStep();
        return;
    }
    WalkPath path;
    PathFinder* finder = level->pathFinder();
    if (finder) finder->findPath(currentCell, targetCell, path, kPathRange, kPathBlocking);
    // Without a path finder the path stays empty and is handled like a refused one: one step
    // straight on, with kRefusedPathLimit applying to later plans.
    if (path.empty() || path.size() > static_cast<std::size_t>(pathLimit)) {
        appendStraightStep();
        pathLimit = kRefusedPathLimit;
        return;
    }
    const std::size_t taken = std::min(path.size(), kStepsTakenPerPath);
    for (std::size_t i = 0; i < taken; ++i) {
        pathCells.push_back(TilePoint{static_cast<std::uint16_t>(path[i].cellX),
                                      static_cast<std::uint16_t>(path[i].cellY)});
    }
}

void HomingMissile::appendStraightStep() {
    // The step is counted from currentCell, so it fits only an empty queue; after queued cells it
    // would not join up with them.
    pathCells.push_back(stepPoint(currentCell, moveDirection));
}

void HomingMissile::impact() {
    if (state == kFinished) return;
    state = kFinished;
    if (kind == 11) {
        leaveEffect(new AnimatedEffect(2, currentCell, *level, blastHit));
    } else if (kind == 32) {
        // The argument is cleared before the record is handed over, so the effect of kind 32 gets
        // it as 0. Kinds other than 11 and 32 end without an effect.
        blastHit.damageArg0 = 0;
        leaveEffect(new AnimatedEffect(32, currentCell, *level, blastHit));
    }
}
