// The mana orb: its strength by the level, the search, charge and discharge, and its hits.
#include "actors/ManaOrbObject.h"

#include <algorithm>
#include <cstdlib>

#include "actors/ObjectServices.h"
#include "common/Random.h"
#include "render/FloatingTexts.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

const LightColour kOrbLight{1, 1, 1};
constexpr std::int32_t kOrbActivation = 2;
constexpr std::int32_t kOrbBreakBlast = 26;
constexpr std::int32_t kOrbHitEffect = 22;
constexpr std::int32_t kOrbChargedFrame = 9;
constexpr std::int32_t kOrbLineStep = 6;
constexpr std::int32_t kOrbLineLimit = 1024;
constexpr std::uint32_t kOrbAreaFlag = 0x2000;
constexpr std::uint32_t kOrbIgnoredFlags = 0x20 | 0x40 | 0x4000 | 0x8000;
constexpr std::int32_t kOrbIgnoredAttackType = 2;
constexpr std::int32_t kOrbTextColour = 5;

}  // namespace

ManaOrbObject::ManaOrbObject(TilePoint cell, std::int32_t objectType)
    : DungeonObject(cell, objectType) {}

ManaOrbObject::~ManaOrbObject() {
    releaseCell(location);
}

// Shared by bindToLevel and reset, so a broken orb comes back registered, hittable and at full
// life.
void ManaOrbObject::standUp() {
    registerTarget();
    hittable = true;
    blockCell(location);
    // Strength follows the level up to a cap for each resistance. At level 10 physical, magic,
    // fire and cold are 30, lightning is 55 and life is about 158.3. Lightning reaches its cap of
    // 100 at level 25, the 90 of magic, fire and cold comes at level 30.
    const double L = levelValue();
    resistances[0] = static_cast<std::int32_t>(std::min(75.0, L / 2 + 25));
    resistances[1] = static_cast<std::int32_t>(std::min(90.0, 3 * L));
    resistances[2] = resistances[1];
    resistances[3] = static_cast<std::int32_t>(std::min(100.0, 3 * L + 25));
    resistances[4] = resistances[1];
    life = maxLife = L * (L / 0.75) + 25;
}

void ManaOrbObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    refFlags = 9;
    light = std::make_unique<LightSource>();
    lightRadius = 0;
    orbState = kIdle;
    idleTimer = 0;
    standUp();
    bound = true;
}

void ManaOrbObject::reset() {
    standUp();
    frame = 1;
    orbState = kIdle;
}

// Lights the orb only if a static slot is free; lightSlot stays -1 otherwise and the charge runs
// without light.
void ManaOrbObject::addLight() {
    lights = level ? level->lights() : nullptr;
    std::int32_t slot = -1;
    if (!light || !lights || lightSlot >= 0 || !lights->findFreeStaticSlot(slot)) return;
    light->initAt(kOrbLight, lightRadius, pixelX, pixelY, location.x, location.y, 0);
    if (lights->addLight(slot, *light)) lightSlot = slot;
}

void ManaOrbObject::removeLight() {
    if (lightSlot >= 0 && lights && light) lights->removeLight(*light, lightSlot, true);
    lightSlot = -1;
}

// Fires at the target locked on when the charge began, if it still exists, is in reach and in a
// clear line. Whether or not a shot leaves, the orb rests and forgets the target.
void ManaOrbObject::discharge() {
    World* w = world();
    bool stillThere = false;
    if (w && target) {
        // The charge lasts several frames, in which the target may be gone. The stored pointer is
        // therefore looked up by its key and compared before it is used.
        const auto it = w->targets().find(EntityKey(targetRef));
        stillThere = it != w->targets().end() && it->second == target;
    }
    if (stillThere) {
        const TilePoint at = target->cell();
        const int dx = std::abs(at.x - location.x);
        const int dy = std::abs(at.y - location.y);
        // The larger of the two offsets counts as the distance: 12 cells across and 5 down is
        // still within a reach of 12.
        if (std::max(dx, dy) <= kReachCells &&
            grid->isLineClear(location, at, kOrbLineLimit, kOrbLineStep)) {
            std::int32_t mode = kOrbActivation;
            std::int32_t flag = 0;
            activate(mode, at, flag);
        }
    }
    // The rest runs down only in the idle state, so the frames of the discharge come on top of
    // these 3000 ms.
    idleTimer = kRestMs;
    target = nullptr;
    targetRef = {};
}

void ManaOrbObject::update(std::int32_t ms) {
    const std::int32_t T = frameTime();
    switch (orbState) {
        case kDestroyed:
            frame = 0;
            break;
        case kIdle: {
            idleTimer -= ms;
            frame = 1;
            if (idleTimer > 0) break;
            idleTimer = 0;
            World* w = world();
            HitTarget* hero = w ? w->findNearestPlayer(nullptr, location, kReachCells) : nullptr;
            if (!hero) break;
            // The target is kept even when the line is blocked. The timer stays at 0, so the
            // search is made again at the next update.
            target = hero;
            targetRef = hero->targetRef();
            if (grid && grid->isLineClear(location, hero->cell(), kOrbLineLimit, kOrbLineStep)) {
                orbState = kCharging;
                elapsed = 0;
                lightRadius = 0;
                addLight();
            }
            break;
        }
        case kCharging:
            elapsed += ms;
            // A long update plays several frames. The state test ends the loop at the moment of
            // discharge, and the time left over goes to the next state.
            while (T > 0 && elapsed >= T && orbState == kCharging) {
                elapsed -= T;
                ++frame;
                ++lightRadius;
                if (light && lightSlot >= 0) light->setRadius(lightRadius);
                // From frame 1 the charge takes eight frames to reach 9, and the light has grown
                // to radius 8 by then.
                if (frame >= kOrbChargedFrame) {
                    orbState = kDischarging;
                    discharge();
                    removeLight();
                }
            }
            break;
        case kDischarging:
            elapsed += ms;
            while (T > 0 && elapsed >= T && orbState == kDischarging) {
                elapsed -= T;
                --frame;
                // The discharge plays the frames backwards from 9 to 1, eight steps, before the
                // rest begins.
                if (frame <= 1) {
                    frame = 1;
                    orbState = kIdle;
                }
            }
            break;
        default:
            break;
    }
}

bool ManaOrbObject::operate(MapHero*) {
    // A broken orb refuses, so the blast, the sound and the unregistering happen once for each
    // time it stands up.
    if (orbState == kDestroyed) return false;
    orbState = kDestroyed;
    frame = 0;
    if (World* w = world()) w->spawnObject(kOrbBreakBlast, location);
    unregisterTarget();
    hittable = false;
    removeLight();
    ObjectServices::current().playMiscSound(kBreakSound, true, pixelX, pixelY);
    return true;
}

bool ManaOrbObject::takeHit(const HitRecord& hit) {
    double damage = hit.rollDamage(kObjectCategory);
    // These hits leave the orb untouched: any on an orb without life, those of the ignored type or
    // flags, and those without an attacker.
    if (life <= 0 || hit.attackType == kOrbIgnoredAttackType || hit.has(kOrbIgnoredFlags) ||
        !hit.attacker) {
        return false;
    }
    const ResistedDamage resisted = hit.resist(damage, resistances);
    if (!resisted.effective) return false;
    damage = resisted.damage;
    const bool area = hit.has(kOrbAreaFlag);
    World* w = world();
    // Only a direct hit above the orb's level shows the effect: at level 10 a damage of 10.9 is
    // cut to 10 and shows none, 11 does.
    if (!area && static_cast<std::int32_t>(damage) > levelValue() && w)
        w->spawnEffect(kOrbHitEffect, false, location);
    life -= damage;
    if (life > 0) {
        bool sound = !area;
        // An area hit sounds about once in twenty, a direct hit each time, without a random draw.
        if (area) sound = crt::rand() % 20 == 0;
        if (sound) ObjectServices::current().playMiscSound(kHitSound, false, pixelX, pixelY);
    } else {
        // The orb breaks through the same path as being operated; life is then set to 0 so that it
        // does not stay negative.
        operate(nullptr);
        life = 0;
    }
    // Area damage and anything below one point put no number on the screen.
    if (damage >= 1 && !area) {
        FloatingTextList::instance().add(std::to_string(static_cast<std::int32_t>(damage)),
                                         kOrbTextColour, 0, pixelX, pixelY);
    }
    return true;
}

std::int32_t ManaOrbObject::labelHeight() const {
    return graphics ? graphics->frameHeight() : 0;
}

bool ManaOrbObject::targetBarInfo(TargetBarInfo& out) const {
    out.kind = 5;
    out.standFrameHeight = labelHeight();
    out.six = 6;
    // Life is cut to a whole number, so an orb with 0.6 left shows 0 while it still stands.
    out.life = static_cast<std::int32_t>(life);
    out.maxLife = static_cast<std::int32_t>(maxLife);
    return true;
}
