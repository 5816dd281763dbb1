// The missile's flight in pixels and cells, its animation clock and its light.
#include "combat/Missile.h"

#include <cstdlib>

#include "combat/MissileSounds.h"
#include "common/CalculationModule.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/MissileGraphics.h"
#include "world/assets/ResourceManager.h"

// Turns elapsed time into distance flown, distance into a pixel point, and the point into a grid
// cell. update() drives this: it ends the flight at the end of the range, outside the grid or at a
// blocking cell, and along the way moves the light and calls the hooks of the derived missile.
// init() has to run first, since update() uses the grid unchecked. A light is held as a pair, the
// source and its slot in the level's LightManager, and is given back by the first update after the
// flight or by the destructor.
Missile::~Missile() {
    Missile::releaseLight();
}

// Puts verticalScale, hitsEnabled, pierce and impactAtRangeEnd back to their defaults, so other
// values must be set after this call. A start cell outside the grid gives a missile that is
// finished from the outset.
void Missile::init(Level& lvl, std::int32_t missileKind, TilePoint c, const HitRecord& record,
                   double flightAngle, double flightRange, double flightSpeed) {
    level = &lvl;
    grid = &lvl.grid();
    world = lvl.world();
    hit = record;
    kind = missileKind;
    angle = flightAngle;
    remaining = range = flightRange;
    // A given speed of 0.16 becomes 0.2128 pixels per millisecond.
    speed = flightSpeed * kSpeedFactor;
    // Equal current and previous cells keep isDrawable() false until the first cell change.
    currentCell = previousCell = struckCell = c;
    if (grid->contains(c)) {
        x = cellCentreX(c);
        y = cellCentreY(c);
        state = kFlying;
    } else {
        x = y = 0;
        state = kFinished;
    }
    startX = x;
    startY = y;
    light.reset();
    lightSlot = -1;
    lightMoves = true;
    frame = row = layer = 0;
    attachGraphics();
    verticalScale = 1.0;
    hitsEnabled = kWorldHits;
    pierce = 0;
    impactAtRangeEnd = false;
}

void Missile::attachGraphics() {
    // The game creates the resource manager at start; without one (tests) nothing is drawn.
    ResourceManager* resources = ResourceManager::existing();
    if (!resources) return;
    resources->loadMissileGraphics(kind);
    graphics = resources->getMissileGraphics(kind);
}

void Missile::bindLevel(Level& lvl) {
    level = &lvl;
    grid = &lvl.grid();
    world = lvl.world();
    // The old slot number means nothing to the new level's lights; with -1 a later release cannot
    // clear a slot there that another missile holds.
    lightSlot = -1;
    attachGraphics();
}

std::int32_t Missile::screenX() const {
    return static_cast<std::int32_t>(x) - (graphics ? graphics->anchorX(row) : 0);
}

std::int32_t Missile::screenY() const {
    return static_cast<std::int32_t>(y) - (graphics ? graphics->anchorY(row) : 0);
}

void Missile::setRow(std::int32_t newRow) {
    row = newRow;
    textures[0] = graphics ? graphics->sheet(row) : nullptr;
}

void Missile::setRowBy16Directions() {
    setRow(CalculationModule::direction16(static_cast<std::int32_t>(angle)));
}

void Missile::setRowBy8Directions() {
    setRow(CalculationModule::direction8(static_cast<std::int32_t>(angle)));
}

// Reads the timing and length of the current row, so setRow() has to come first.
void Missile::restartAnimation() {
    frame = 0;
    nextFrameTime = graphics ? graphics->frameTime(row) : MissileGraphics::kFrameTime;
    frameCount = graphics ? graphics->frameCount(row) : 0;
    frameElapsed = 0;
}

void Missile::advanceAnimation(std::int32_t dt) {
    frameElapsed += dt;
    if (frameElapsed <= nextFrameTime) return;
    ++frame;
    const std::int32_t frameTime =
        graphics ? graphics->frameTime(row) : MissileGraphics::kFrameTime;
    // frameElapsed keeps running through the row, so the limit is cumulative: at 50 ms a frame,
    // frame 1 ends after 100 ms and frame 2 after 150.
    nextFrameTime = (frame + 1) * frameTime;
    if (frame >= frameCount) restartAnimation();
}

void Missile::update(std::int32_t dt) {
    if (state != kFlying) {
        releaseLight();
        return;
    }
    const std::int32_t whole = static_cast<std::int32_t>(angle);
    // At scale 1.0 the speed is adapted to the direction; a flattened flight keeps its plain
    // speed, because verticalScale squeezes y below instead.
    const double effective =
        verticalScale == 1.0 ? speed * CalculationModule::ellipseRadius(whole) : speed;
    remaining -= effective * dt;
    const double travelled = range - remaining;
    if (remaining <= 0) {
        // x, y and the cells are still those of the previous update, so this impact happens at the
        // last point reached.
        if (impactAtRangeEnd) impact();
        state = kFinished;
        return;
    }
    const std::int32_t a = std::abs(whole) % 360;
    // Placed from the start point, not from the last one, which is why a change of angle in flight
    // needs restartFlightHere() to avoid a jump.
    x = startX + cosDeg(a) * travelled;
    y = startY - sinDeg(a) * travelled * verticalScale;
    const TilePoint now =
        grid->screenToCell(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), false);
    if (!grid->contains(now)) {
        currentCell = previousCell;
        impact();
        state = kFinished;
        return;
    }
    if (now != currentCell) {
        if (lightSlot >= 0 && !lightMoves) moveStaticLight(now);
        previousCell = currentCell;
        currentCell = now;
        if (blocksMissiles(currentCell)) {
            // Back to the cell it came from, so that impact() does not act inside the blocking
            // one.
            currentCell = previousCell;
            impact();
            state = kFinished;
        }
        onCellEntered();
    }
    followWithMovingLight();
    tick(dt);
}

void Missile::moveStaticLight(TilePoint to) {
    LightManager* lights = level ? level->lights() : nullptr;
    if (!lights || !light) return;
    std::int32_t slot = lightSlot;
    // Taken out while it still holds its old cell and point; the slot goes in as a copy so that
    // lightSlot stays valid for addLight below.
    lights->removeLight(*light, slot, false);
    light->cellX = to.x;
    light->cellY = to.y;
    light->pixelX = static_cast<std::int32_t>(x);
    light->pixelY = static_cast<std::int32_t>(y);
    lights->addLight(lightSlot, *light);
}

void Missile::followWithMovingLight() {
    if (lightSlot < 0 || !lightMoves || !light) return;
    light->cellX = currentCell.x;
    light->cellY = currentCell.y;
    light->pixelX = static_cast<std::int32_t>(x);
    light->pixelY = static_cast<std::int32_t>(y);
}

void Missile::attachStaticLight(std::int32_t radius, const LightColour& colour) {
    LightManager* lights = level ? level->lights() : nullptr;
    std::int32_t slot = -1;
    if (!lights || !lights->findFreeStaticSlot(slot)) return;
    auto source = std::make_unique<LightSource>();
    source->initAt(colour, radius, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                   currentCell.x, currentCell.y, 0);
    if (!lights->addLight(slot, *source)) return;
    light = std::move(source);
    lightSlot = slot;
    lightMoves = false;
}

void Missile::attachMovingLight(std::int32_t radius, const LightColour& colour) {
    LightManager* lights = level ? level->lights() : nullptr;
    std::int32_t slot = -1;
    if (!lights || !lights->findFreeMovingSlot(slot)) return;
    auto source = std::make_unique<LightSource>();
    source->initAt(colour, radius, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                   currentCell.x, currentCell.y, LightSource::kMoving);
    // The manager gets the raw address, which stays the same when ownership moves to light below.
    if (!lights->setMovingLight(slot, source.get())) return;
    light = std::move(source);
    lightSlot = slot;
    lightMoves = true;
}

void Missile::releaseLight() {
    if (lightSlot < 0) return;
    if (lightMoves) {
        releaseMovingLight();
    } else {
        releaseStaticLight();
    }
}

void Missile::releaseStaticLight() {
    LightManager* lights = level ? level->lights() : nullptr;
    if (lights && light) lights->removeLight(*light, lightSlot, true);
    lightSlot = -1;
    light.reset();
}

void Missile::releaseMovingLight() {
    LightManager* lights = level ? level->lights() : nullptr;
    if (lights && lightSlot >= 0 && lightSlot < LightManager::kMovingSlots) {
        // The slot is emptied before the source is destroyed, so the manager is not left with a
        // dangling pointer.
        lights->setMovingLight(lightSlot, nullptr);
    }
    lightSlot = -1;
    light.reset();
}

void Missile::leaveEffect(MapEffect* effect) {
    if (world) {
        world->add(World::kPending, effect);
    } else {
        delete effect;
    }
}

void Missile::playSound(std::int32_t id, float pitch, bool keep) {
    MissileSounds::current().playMisc(id, pitch, keep, static_cast<float>(x),
                                      static_cast<float>(y));
}

void Missile::restartFlightHere() {
    startX = x;
    startY = y;
    // update() takes the way flown as range minus remaining, so this sets it to zero: with 180 of
    // 300 pixels left, range becomes 180.
    range = remaining;
}

HitTarget* Missile::targetAt(TilePoint c) const {
    return world ? world->targetAtCell(c) : nullptr;
}

bool Missile::blocksMissiles(TilePoint c) const {
    return !grid->isCellFree(c.x, c.y, kBlocksMissiles);
}

bool Missile::insideGrid(TilePoint c) const {
    return grid && grid->contains(c);
}
