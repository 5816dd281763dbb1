// The sentry's rising, scans, shots and sinking, with the light that swells and fades with it.
#include "combat/SentryMissile.h"

#include <vector>

#include "combat/ActionManager.h"
#include "combat/BoltMissiles.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/MissileGraphics.h"

namespace {

// Rows of the graphics: rising (and sinking backward), idle, firing.
constexpr std::int32_t kRiseRow = 0;
constexpr std::int32_t kIdleRow = 1;
constexpr std::int32_t kFireRow = 2;

}  // namespace

// The destination starts out as the sentry's own cell, so a sentry that never moves sinks where it
// stands. The light is attached before place(), which brings it to the cell. Missing graphics are
// tolerated: the sheets stay null and the rows count no frames.
SentryMissile::SentryMissile(TilePoint cell, Level& lvl, EntityRef ownerRef,
                             std::int32_t missileKind, const HitRecord& record, double flightSpeed,
                             std::int32_t lifetimeMs, std::int32_t intervalMs)
    : owner(ownerRef) {
    init(lvl, missileKind, cell, record, 0, 0, flightSpeed);
    targetCell = destinationCell = cell;
    lifetime = lifetimeMs;
    fireInterval = intervalMs;
    attachKindLight();
    for (std::int32_t r = 0; r < 3; ++r) textures[r] = graphics ? graphics->sheet(r) : nullptr;
    hitsEnabled = kOwnHits;
    if (state == kFlying) place();
}

void SentryMissile::attachKindLight() {
    minLightRadius = 1;
    maxLightRadius = 7;
    lightRadius = 1;
    attachMovingLight(1, kind == kSentinel ? missilelight::kBlue : missilelight::kOrange);
}

// The sheets and the light are fetched anew for the given level, and a sentry still in flight
// state rises again from the first frame.
void SentryMissile::bindLevel(Level& lvl) {
    Missile::bindLevel(lvl);
    for (std::int32_t r = 0; r < 3; ++r) textures[r] = graphics ? graphics->sheet(r) : nullptr;
    attachKindLight();
    if (state == kFlying) place();
}

std::int32_t SentryMissile::rowFrameTime() const {
    return graphics ? graphics->frameTime(row) : MissileGraphics::kFrameTime;
}

// Sets everything that depends on the state: direction, graphics row, light radius, first frame
// and animation clock. The busy bit is left alone; place, sink and fire raise it, and endAnimation
// clears it when the sentry goes idle.
void SentryMissile::enterState(std::int32_t s) {
    sentryState = s;
    sentryFlags = (sentryFlags & ~kBackward) | kForward;
    std::int32_t newRow = kIdleRow;
    switch (s) {
        case kRising:
            newRow = kRiseRow;
            lightRadius = minLightRadius;
            break;
        case kSinking:
            sentryFlags = (sentryFlags & ~kForward) | kBackward;
            newRow = kRiseRow;
            lightRadius = maxLightRadius;
            break;
        case kFiring:
            newRow = kFireRow;
            lightRadius = maxLightRadius;
            break;
        default:
            lightRadius = maxLightRadius;
            break;
    }
    row = newRow;
    layer = newRow;
    frameCount = graphics ? graphics->frameCount(row) : 0;
    // Sinking plays the rising row from its end: with 10 frames it starts at frame 9 and runs down
    // to 0.
    frame = (sentryFlags & kBackward) ? frameCount - 1 : 0;
    nextFrameTime = rowFrameTime();
    frameElapsed = 0;
}

// Starts a rise at currentCell, both for a new sentry and for a sentinel that has moved.
void SentryMissile::place() {
    sentryFlags |= kBusy;
    holdsCell = false;
    if (grid->isCellFree(currentCell.x, currentCell.y, kStandFlag)) {
        grid->cellAt(currentCell)->flags |= kStandFlag;
        holdsCell = true;
    }
    x = cellCentreX(currentCell);
    y = cellCentreY(currentCell);
    followWithMovingLight();
    enterState(kRising);
}

void SentryMissile::sink() {
    sentryFlags |= kBusy;
    // Only its own mark: a hero's companion may have marked the cell before it rose.
    if (holdsCell) {
        // The mark is found through currentCell, so it has to be cleared before currentCell takes
        // the destination below.
        if (TileCell* c = grid->cellAt(currentCell)) c->flags &= ~kStandFlag;
        holdsCell = false;
    }
    previousCell = currentCell;
    currentCell = destinationCell;
    enterState(kSinking);
}

// frameElapsed runs on through the whole row, and nextFrameTime is the end of the current frame
// counted from the row's start. With 50 per frame, frame 0 lasts to 50 and frame 1 to 100.
// Backward over 10 frames, frame 8 ends at (10 - 8) * 50 = 100. At most one frame passes per call,
// however large dt is.
void SentryMissile::advanceAnimation(std::int32_t dt) {
    frameElapsed += dt;
    if (frameElapsed <= nextFrameTime) return;
    const std::int32_t frameTime = rowFrameTime();
    if (sentryFlags & kBackward) {
        --frame;
        nextFrameTime = (frameCount - frame) * frameTime;
        if (frame < 0) endAnimation();
    } else {
        ++frame;
        nextFrameTime = (frame + 1) * frameTime;
        if (frame >= frameCount) endAnimation();
    }
}

// Decides what follows a finished row. Rising and firing lead to idle and clear the busy bit,
// which lets think() run again; idle simply loops, with its clock reset.
void SentryMissile::endAnimation() {
    switch (sentryState) {
        case kRising:
        case kFiring:
            sentryFlags &= ~kBusy;
            enterState(kIdle);
            break;
        case kSinking:
            // Time left means the sentry sank only to move, so it rises at the cell sink() put in
            // currentCell. Below zero it is finished.
            if (lifetime >= 0) {
                place();
            } else {
                state = kFinished;
                frame = 0;
            }
            break;
        default:
            frame = 0;
            nextFrameTime = rowFrameTime();
            frameElapsed = 0;
            break;
    }
}

// The radius changes by one per call, regardless of the time passed.
void SentryMissile::tick(std::int32_t) {
    if (sentryState == kRising && lightRadius <= maxLightRadius) ++lightRadius;
    if (sentryState == kSinking && lightRadius > minLightRadius) --lightRadius;
    if (light) light->setRadius(lightRadius);
}

void SentryMissile::update(std::int32_t dt) {
    if (state != kFlying) {
        releaseLight();
        return;
    }
    // The countdown runs in every state and starts at 0, so a new sentry scans as soon as it is
    // idle.
    if (fireCountdown > 0) fireCountdown -= dt;
    // Rising and sinking do not use up the lifetime, so a sentinel loses none of it by moving.
    if (sentryState == kFiring || sentryState == kIdle) lifetime -= dt;
    if (!(sentryFlags & kBusy)) think();
    if (light) tick(dt);
    advanceAnimation(dt);
}

// Looked up afresh on each call instead of keeping a pointer, which could outlive the hero.
HitTarget* SentryMissile::ownerNow() const {
    if (!world || owner.kind == 0) return nullptr;
    const auto found = world->targets().find(EntityKey(owner));
    return found == world->targets().end() ? nullptr : found->second;
}

void SentryMissile::think() {
    if (lifetime < 0) {
        sink();
        return;
    }
    HitTarget* master = ownerNow();
    if (!master || master->isDead()) {
        lifetime = -1;
        sink();
    }
    std::int32_t ownerDistance = master ? tileDistance(master->cell(), currentCell) : 0;
    if (fireCountdown <= 0 && world) {
        // Restarted before the search, so a scan that finds nothing also waits a full interval.
        fireCountdown = fireInterval;
        std::vector<TilePoint> candidates;
        world->collectEntitiesAround(currentCell, candidates, kScanRings,
                                     kind == kGuardian ? 2 : 16, 0x220);
        // Of n candidates the first half, rounded up: the last is dropped after each look.
        std::size_t n = candidates.size();
        // With 5 candidates i and n go 0/5, 1/4, 2/3 and stop at 3/2, so three are looked at.
        // Those skipped for distance or a blocked line count as looks too.
        for (std::size_t i = 0; i < n; ++i, --n) {
            const TilePoint c = candidates[i];
            if (tileDistance(c, currentCell) > kShotReach) continue;
            if (!grid->isLineClear(currentCell, c, 10000, 5)) {
                ownerDistance = 5;
                continue;
            }
            targetCell = c;
            fire();
            if (kind == kGuardian) return;
        }
    }
    // At distance 7 or more a free cell near the owner becomes the destination, and sinking then
    // leads to a new rise there. If there is no such cell, the lifetime is ended and the next
    // think() sinks the sentry for good.
    if (kind == kSentinel && master && ownerDistance > kLeash) {
        if (level->findFreeCellNear(master->cell(), 128, 32, false, destinationCell)) {
            sink();
        } else {
            lifetime = -1;
        }
    }
}

// Shoots at targetCell, which think() sets just before. The bolt is handed to the world as pending
// and takes two records: the sentry's own hit, and a copy for the blast with attacker, to-hit and
// level cleared.
void SentryMissile::fire() {
    sentryFlags |= kBusy;
    enterState(kFiring);
    HitRecord blast = hit;
    blast.attackerKind = 0;
    blast.attackerId = -1;
    blast.attackerFlag = 0;
    blast.toHit = 0;
    blast.attackerLevel = 0;
    const std::int32_t aim = ActionManager::angleBetweenCells(targetCell, currentCell);
    const std::int32_t boltKind = kind == kGuardian ? 9 : 44;
    // The stored speed already carries the factor, which the bolt applies once more.
    world->add(World::kPending,
               new BoltMissile(*level, boltKind, currentCell, hit, blast, aim, kShotRange, speed));
    if (kind == kGuardian) {
        // Either sound 32 or 33, at random.
        const std::int32_t sound = crt::rand() % 2 + 32;
        playSound(sound, 1.0f);
    } else {
        playSound(93, 1.0f);
    }
}
