// Burning decorations: their light, their loop, the cross's burn and the cleansing.
#include "actors/CorruptedFlameObject.h"

#include "actors/ObjectServices.h"
#include "combat/DamageRolls.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/LightMap.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

// Lights a burning decoration, runs its frame loop and handles the two kinds that do more: the
// cross that burns its neighbours and the skull fire that can be cleansed. The first binding
// creates the light, its colour and the timings; later bindings put the light back on the map
// after unbind has taken it off. update drives both the burn timer and the frames. The corrupted
// flag links the rest: while it is 1 the object can be picked, named and operated, and operate
// clears it.
constexpr std::int32_t kAngel = 1;
constexpr std::int32_t kBurningCross = 13;
constexpr std::int32_t kSkullFire = 51;
constexpr std::int32_t kCleansingBlast = 26;
const LightColour kFlameRed{1, 0, 0};
const LightColour kFlameWhite{1, 1, 1};
const LightColour kFlameBlue{0, 0, 1};
// The cross's burn: a share of the current life (5 %), never the hero's golem.
constexpr std::int32_t kCrossAttackType = 8;
constexpr std::uint32_t kCrossBurnFlags = 0x9000;
constexpr std::int32_t kCrossBurnPercent = 5;

LightColour flameColour(std::int32_t type) {
    switch (type) {
        case kAngel:
            return kFlameBlue;
        case kBurningCross:
        case kSkullFire:
            return kFlameRed;
        default:
            return kFlameWhite;
    }
}

}  // namespace

CorruptedFlameObject::CorruptedFlameObject(TilePoint cell, std::int32_t objectType)
    : DungeonObject(cell, objectType) {}

// Gives back what markCells took; an object that was never bound has no grid, and releaseCell then
// does nothing.
CorruptedFlameObject::~CorruptedFlameObject() {
    if (blocksOwnCell()) releaseCell(location);
}

std::int32_t CorruptedFlameObject::lightRadius() const {
    if (params[3] > 0) return params[3];
    switch (type) {
        case kAngel:
            return 14;
        case kBurningCross:
            return 8;
        case 33:
            return 7;
        case kSkullFire:
            return 5;
        default:
            return 6;
    }
}

void CorruptedFlameObject::markCells() {
    if (blocksOwnCell()) blockCell(location);
}

// Overwrites lightSlot on success, so a light that is already on the map has to go through
// removeLight first or its slot number is lost.
void CorruptedFlameObject::addLight() {
    lights = level ? level->lights() : nullptr;
    std::int32_t slot = -1;
    // Without a free slot the flame burns unlit.
    if (!light || !lights || !lights->findFreeStaticSlot(slot)) return;
    light->initAt(light->colour, lightRadius(), pixelX, pixelY, location.x, location.y, 0);
    if (lights->addLight(slot, *light)) lightSlot = slot;
}

// May be called repeatedly: once lightSlot is -1 the light manager is left alone.
void CorruptedFlameObject::removeLight() {
    if (lightSlot >= 0 && lights && light) lights->removeLight(*light, lightSlot, true);
    lightSlot = -1;
}

void CorruptedFlameObject::bindToLevel(Level& bindTo) {
    const bool first = beginBinding(bindTo);
    if (first) {
        light = std::make_unique<LightSource>();
        light->colour = flameColour(type);
        // The event id in params[2] doubles as the mark of corruption, so a skull fire without one
        // starts clean.
        if (type == kSkullFire && params[2] > 0) corrupted = 1;
        loopDuration = frameCount() * frameTime();
        nextFrameAt = frameTime();
        markCells();
        burnTimer = 0;
        bound = true;
    }
    // Runs on later bindings too, because unbind took the light away while the light object kept
    // its colour.
    addLight();
}

void CorruptedFlameObject::unbind() {
    removeLight();
}

// Offers one shared hit record to whatever target stands in each of the nine cells around and
// including the cross.
void CorruptedFlameObject::burnSurroundings() {
    World* w = world();
    if (!w) return;
    HitRecord burn;
    burn.attacker = this;
    const EntityRef ref = ownRef();
    burn.attackerKind = ref.kind;
    burn.attackerId = ref.id;
    burn.attackType = kCrossAttackType;
    burn.damageKind = kCrossBurnFlags;
    burn.callback = damage::noDamage;
    burn.damageArg0 = kCrossBurnPercent;
    burn.attackerLevel = levelValue();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const TilePoint at{static_cast<std::uint16_t>(location.x + dx),
                               static_cast<std::uint16_t>(location.y + dy)};
            if (HitTarget* target = w->targetAtCell(at)) target->takeHit(burn);
        }
    }
}

void CorruptedFlameObject::update(std::int32_t ms) {
    if (type == kBurningCross) {
        burnTimer += ms;
        // A long step is caught up: with 2500 ms on the timer the cross burns twice and 500 ms
        // stay for the next update.
        while (burnTimer > 999) {
            burnTimer -= kBurnIntervalMs;
            burnSurroundings();
        }
    }
    if (type == kAngel) return;
    const std::int32_t step = frameTime();
    // A loopDuration of 0 would keep the first loop below from ending, and a step of 0 the second.
    if (step <= 0 || loopDuration <= 0) return;
    elapsed += ms;
    while (elapsed >= loopDuration) {
        elapsed -= loopDuration;
        frame = 0;
        nextFrameAt = step;
    }
    // With 50 ms frames and elapsed at 120, nextFrameAt goes 50, 100, 150 and the frame ends at 2.
    while (elapsed >= nextFrameAt) {
        ++frame;
        nextFrameAt += step;
    }
}

bool CorruptedFlameObject::operate(MapHero*) {
    if (corrupted != 1) return false;
    // Cleared before the event fires, so a second operate finds nothing left to cleanse.
    corrupted = 0;
    if (type == kSkullFire) {
        if (World* w = world()) w->spawnObject(kCleansingBlast, location);
        ObjectServices::current().playMiscSound(kCleansedSound, true, 0, 0);
        if (params[2] > 0 && level && level->events()) level->events()->fire(params[2]);
        // The flame burns white from now on.
        removeLight();
        // The colour changes between removeLight and addLight, so the light leaves the map with
        // the colour it was added with.
        if (light) light->colour = kFlameWhite;
        addLight();
    }
    return true;
}

void CorruptedFlameObject::displayName(std::string& out) const {
    if (type == kSkullFire && corrupted == 1) {
        out = "CORRUPTED FLAME";
    } else {
        out.clear();
    }
}

std::int32_t CorruptedFlameObject::labelHeight() const {
    return graphics ? graphics->frameHeight() / 2 : 0;
}
