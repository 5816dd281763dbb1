// The dungeon object base class's defaults: its picture, pick, binding and breaking.
#include "actors/DungeonObject.h"

#include <cmath>

#include "common/EntityId.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"
#include "world/assets/ObjectGraphicsTable.h"
#include "world/assets/ResourceManager.h"

// Supplies what the dungeon objects share: where the picture is drawn and picked, how a hit breaks
// the object, and how it ties itself to a level. A derived bindToLevel calls beginBinding, does
// its one-time set-up if that returns true, and then sets bound itself. The level and grid
// pointers stored there feed world, levelValue and the cell helpers, which fall back to null, 0 or
// no action before the first binding.
DungeonObject::DungeonObject(TilePoint cell, std::int32_t objectType)
    : type(objectType), location(cell), refId(EntityId::instance().takeId()) {}

// Event types other than 4, 5 and 6 are ignored.
void DungeonObject::onCellEvent(std::int32_t eventType) {
    switch (eventType) {
        case 4:
            onEventType4();
            break;
        case 5:
            onEventType5();
            break;
        case 6:
            onEventType6();
            break;
        default:
            break;
    }
}

std::int32_t DungeonObject::screenX() const {
    return offsetX + pixelX - (graphics ? graphics->anchorX() : 0);
}

std::int32_t DungeonObject::screenY() const {
    return offsetY + pixelY - (graphics ? graphics->anchorY() : 0);
}

ImageSheet* DungeonObject::texture() const {
    return graphics ? graphics->sheet() : nullptr;
}

ImageData* DungeonObject::frameImage() const {
    // The renderer and the pick only read the frame's pixels.
    return graphics ? const_cast<AcelData*>(graphics->file()) : nullptr;
}

// Three quarters of the frame height, rounded up: a height of 90 gives 90 - 22 = 68.
std::int32_t DungeonObject::labelHeight() const {
    const std::int32_t h = graphics ? graphics->frameHeight() : 0;
    return h - h / 4;
}

std::int32_t DungeonObject::textureKind() const {
    return objectgfx::objectRow(type).textureKind;
}

// Breaking goes through the virtual operate, so a broken object acts as if the hero had used it.
// Harmless attacks and hits with one of the spared flags leave it whole.
bool DungeonObject::takeHit(const HitRecord& hit) {
    if (!hittable) return false;
    constexpr std::uint32_t kSpared =
        hitflag::kUndeadOnly | hitflag::kPetrifies | hitflag::kHealing | hitflag::kLifePercent;
    if (hit.attackType == attacktype::kHarmless || (hit.flags() & kSpared) != 0) return false;
    life = 0;
    operate(world() ? world()->hero() : nullptr);
    // Cleared whatever operate returned, so the object breaks once.
    hittable = false;
    return true;
}

bool DungeonObject::pickTest(std::int32_t x, std::int32_t y, std::int32_t pickWidth,
                             bool strict) const {
    if (!graphics) return false;
    const std::int32_t w = graphics->frameWidth();
    const std::int32_t h = graphics->frameHeight();
    const std::int32_t sx = screenX();
    const std::int32_t sy = screenY();
    // The frame's rectangle bounds the pick, so the box below cannot reach outside it.
    if (x < sx || x >= sx + w || y < sy || y >= sy + h) return false;
    if (pickWidth > 0) {
        // The box is centred on pixelX. For a frame 100 high it runs from 50 above pixelY to 10
        // below, and inside it transparent pixels count as hits.
        const std::int32_t left = pixelX - pickWidth / 2;
        const std::int32_t top = pixelY - h / 2;
        const std::int32_t height = h / 2 + h / 10;
        if (x >= left && x < left + pickWidth && y >= top && y < top + height) return true;
    }
    return graphics->isOpaqueAt(frame, x - sx, y - sy, strict);
}

// Measured to the middle of the drawn frame, not to the cell, and cut down to whole pixels.
std::int32_t DungeonObject::distanceTo(std::int32_t x, std::int32_t y) const {
    const std::int32_t w = graphics ? graphics->frameWidth() : 0;
    const std::int32_t h = graphics ? graphics->frameHeight() : 0;
    const double dx = x - (screenX() + w / 2);
    const double dy = y - (screenY() + h / 2);
    return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
}

void DungeonObject::loadGraphics() {
    ResourceManager& resources = ResourceManager::instance();
    resources.loadObjectGraphics(type);
    graphics = resources.getObjectGraphics(type);
    // Reset at each binding, so a type that can be broken has to set hittable again after
    // beginBinding.
    hittable = false;
}

bool DungeonObject::activateAtDefault(std::int32_t& mode, std::int32_t& flag) {
    return activate(mode, TilePoint{0, 0}, flag);
}

std::int32_t DungeonObject::levelValue() const {
    return level ? static_cast<std::int32_t>(level->levelValue) : 0;
}

World* DungeonObject::world() const {
    return level ? level->world() : nullptr;
}

bool DungeonObject::beginBinding(Level& bindTo) {
    level = &bindTo;
    grid = &bindTo.grid();
    loadGraphics();
    // Level, grid and graphics are renewed on each binding, while position and offsets are set
    // once and later bindings keep them.
    if (bound) return false;
    pixelX = TileGrid::centreX(location);
    pixelY = TileGrid::centreY(location);
    offsetX = 0;
    offsetY = 0;
    active = true;
    return true;
}

void DungeonObject::blockCell(TilePoint at) {
    if (!grid) return;
    // The cell pointer is used only after isCellFree has accepted the cell; the occupied mark is
    // set either way.
    if (grid->isCellFree(at.x, at.y, kCellSolid)) grid->cellAt(at)->flags |= kCellSolid;
    grid->markCellOccupied(at.x, at.y);
}

// Clears the solid bit without asking who set it, so call it for cells this object blocked.
void DungeonObject::releaseCell(TilePoint at) {
    if (!grid) return;
    grid->clearCellFlags(at.x, at.y, kCellSolid);
    grid->clearCellOccupied(at.x, at.y);
}

void DungeonObject::registerTarget() {
    if (World* w = world()) w->registerTarget(ownRef(), this);
}

void DungeonObject::unregisterTarget() {
    if (World* w = world()) w->unregisterTarget(ownRef());
}

std::int32_t DungeonObject::frameTime() const {
    return objectgfx::objectRow(type).frameTime;
}

std::int32_t DungeonObject::frameCount() const {
    return graphics ? graphics->frameCount() : 0;
}

std::int32_t ObjectAnimationClock::advance(std::int32_t ms) {
    if (frameTime <= 0) return 0;
    elapsed += ms;
    std::int32_t steps = 0;
    // Time left over is kept: with 50 ms frames, 30 ms stored and 130 ms added, 160 gives 3 steps
    // and leaves 10.
    while (elapsed >= frameTime) {
        elapsed -= frameTime;
        ++steps;
    }
    return steps;
}
