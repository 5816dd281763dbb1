// The map effects' common life: construction at a cell or a pixel position, the frame clock,
// the static light slot and the hit on a cell.
#include "world/MapEffect.h"

#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/assets/MissileGraphics.h"
#include "world/assets/ResourceManager.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// Runs the shared life of an animated map effect: it binds to a level, plays a graphics row by
// elapsed time, and can hold one static light, hit a cell and play sounds. The first update starts
// the effect, and while it is running every update ticks it and then advances its animation.
// Subclasses steer it through the start, tick and animation-end hooks and by changing the state.
// The light belongs to the effect while the level's manager merely points at it, so it must leave
// the manager before it is destroyed.
const MissileGraphics* graphicsOf(std::int32_t kind) {
    ResourceManager* resources = ResourceManager::existing();
    return resources ? resources->getMissileGraphics(kind) : nullptr;
}

// Effects built by the game always sit on a level whose world exists; doubles may not.
World* worldOf(Level& level) {
    return level.world();
}

}  // namespace

MapEffect::MapEffect(std::int32_t kind, TilePoint cell, Level& lvl, const HitRecord& record)
    : MapEffect(kind, cell, lvl, record, cellScreenX(cell) + 32, cellScreenY(cell) + 16) {}

// Light, sound and sorting use the cell's centre, while the drawn position comes out at px, py:
// with the centre at 320 and px 300, offsetX is 20 and screenX gives 300 less the anchor.
MapEffect::MapEffect(std::int32_t kind, TilePoint cell, Level& lvl, const HitRecord& record,
                     std::int32_t px, std::int32_t py)
    : graphicKind(kind), location(cell), hit(record) {
    takeLevel(lvl);
    pixelX = cellScreenX(cell) + 32;
    pixelY = cellScreenY(cell) + 16;
    offsetX = pixelX - px;
    offsetY = pixelY - py;
    setRow(0);
}

// The manager still points at the light, so the slot has to be emptied before the member is
// destroyed; the level's light manager must therefore outlive the effect.
MapEffect::~MapEffect() {
    releaseLight();
}

// Any light must be released before this swaps the manager, because releaseLight hands the slot to
// whichever manager is stored.
void MapEffect::takeLevel(Level& lvl) {
    level = &lvl;
    grid = &lvl.grid();
    world = worldOf(lvl);
    lights = lvl.lights();
    graphics = graphicsOf(graphicKind);
}

std::int32_t MapEffect::screenX() const {
    const std::int32_t anchor = graphics ? graphics->anchorX(row) : 0;
    return pixelX - anchor - offsetX;
}

std::int32_t MapEffect::screenY() const {
    const std::int32_t anchor = graphics ? graphics->anchorY(row) : 0;
    return lift + pixelY - anchor - offsetY;
}

std::int32_t MapEffect::splitWidth() const {
    switch (graphicKind) {
        case 2:
        case 10:
        case 16:
            return 112;
        case 3:
        case 12:
        case 13:
            return 96;
        case 19:
        case 24:
        case 27:
        case 28:
        case 29:
            return 80;
        default:
            return 0;
    }
}

// Writes the sheet into the current part's slot, so a change of currentPart has to come first.
void MapEffect::setRow(std::int32_t newRow) {
    row = newRow;
    partTextures[currentPart] = graphics ? graphics->sheet(row) : nullptr;
    restartRow();
}

void MapEffect::restartRow() {
    frame = 0;
    timer = 0;
    // Without graphics the count set from outside survives, which lets doubles animate.
    frameCount = graphics ? graphics->frameCount(row) : frameCount;
    nextFrameTime = graphics ? graphics->frameTime(row) : MissileGraphics::kFrameTime;
}

void MapEffect::setPart(std::int32_t p, std::int32_t graphicsRow) {
    partTextures[p] = graphics ? graphics->sheet(graphicsRow) : nullptr;
}

// The timer runs on from the start of the row and is not reset per frame, so after a long step
// later calls catch up one frame at a time. The frame may equal frameCount when onAnimationEnd is
// called, and the override has to bring it back into range.
void MapEffect::advanceAnimation(std::int32_t ms) {
    timer += ms;
    if (timer <= nextFrameTime) return;
    ++frame;
    nextFrameTime = (frame + 1) * MissileGraphics::kFrameTime;
    if (frame >= frameCount) onAnimationEnd();
}

void MapEffect::update(std::int32_t ms) {
    if (state == kNew) {
        // Set before start so that start can itself change the state, in which case this update
        // skips the tick.
        state = kRunning;
        start();
    }
    if (state == kRunning) {
        tick(ms);
        advanceAnimation(ms);
    }
}

void MapEffect::bindLevel(Level& lvl) {
    takeLevel(lvl);
    partTextures[currentPart] = graphics ? graphics->sheet(row) : nullptr;
}

void MapEffect::releaseLight() {
    if (lightSlot < 0) return;
    if (lights && light) lights->removeLight(*light, lightSlot, true);
    lightSlot = -1;
    light.reset();
}

void MapEffect::attachLight(const LightColour& colour, std::int32_t radius) {
    // Giving up the old light first frees its slot for the search below. When no slot is found,
    // the effect simply stays unlit.
    releaseLight();
    std::int32_t slot = -1;
    if (!lights || !lights->findFreeStaticSlot(slot)) return;
    light = std::make_unique<LightSource>();
    light->initAt(colour, radius, pixelX, pixelY, location.x, location.y, 0);
    if (!lights->addLight(slot, *light)) {
        light.reset();
        return;
    }
    lightSlot = slot;
}

void MapEffect::setLightRadius(std::int32_t radius) {
    if (light) light->setRadius(radius);
}

std::int32_t MapEffect::lightRadius() const {
    return light ? light->radius() : 0;
}

void MapEffect::hitCell(std::int32_t x, std::int32_t y) {
    if (!grid) return;
    TileCell* c = grid->cellAt(x, y);
    if (!c || !c->target) return;
    c->target->takeHit(hit);
}

void MapEffect::playMisc(std::int32_t id) {
    if (world) world->services().playMiscSound(id, pixelX, pixelY, false);
}

bool MapEffect::isMiscPlaying(std::int32_t id) const {
    return world && world->services().isMiscSoundPlaying(id);
}

void MapEffect::stopMisc(std::int32_t id) {
    if (world) world->services().stopMiscSound(id);
}

// Steps once per call whatever the elapsed time. With 12 frames the light grows through frame 8
// and shrinks from frame 9.
void MapEffect::flickerLight(std::int32_t minimum, std::int32_t maximum, std::int32_t& radius) {
    if (!hasLight()) return;
    if (frame > frameCount / 2 + 2) {
        if (radius > minimum) --radius;
    } else if (radius <= maximum) {
        ++radius;
    }
    setLightRadius(radius);
}

// With 1500 ms or less remaining this is false even for a dead attacker, and the effect runs out
// on its own.
bool MapEffect::attackerGone(std::int32_t lifetime) const {
    return lifetime > 1500 && hit.attacker && hit.attacker->isDead();
}
