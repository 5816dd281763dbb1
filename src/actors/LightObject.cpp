// The flame vent's phases, its growing light and its burn.
#include "actors/LightObject.h"

#include "actors/ObjectServices.h"
#include "combat/DamageRolls.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/World.h"

namespace {

const LightColour kVentLight{1, 1, 1};
// The vent's fire: an area fire hit of the firewall's damage.
constexpr std::int32_t kVentAttackType = 2;
constexpr std::uint32_t kVentFlags = 0x2002;

}  // namespace

LightObject::LightObject(TilePoint cell, std::int32_t objectType)
    : DungeonObject(cell, objectType) {}

// Defined here because the header only declares LightSource, and unique_ptr needs the whole type
// to delete it.
LightObject::~LightObject() = default;

void LightObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    light = std::make_unique<LightSource>();
    lightRadius = 0;
    phase = kIdle;
    bound = true;
}

// Takes a static slot only when the light exists, the level has a light manager and no slot is
// held yet. If no slot is free the vent goes through its phases unlit.
void LightObject::addLight() {
    lights = level ? level->lights() : nullptr;
    std::int32_t slot = -1;
    if (!light || !lights || lightSlot >= 0 || !lights->findFreeStaticSlot(slot)) return;
    light->initAt(kVentLight, lightRadius, pixelX, pixelY, location.x, location.y, 0);
    if (lights->addLight(slot, *light)) lightSlot = slot;
}

void LightObject::removeLight() {
    // The slot falls back to -1, so a second call, as from unbind after the flames have died,
    // removes nothing.
    if (lightSlot >= 0 && lights && light) lights->removeLight(*light, lightSlot, true);
    lightSlot = -1;
}

void LightObject::setLightRadius(std::int32_t radius) {
    // The radius is counted even without a slot, so the phases run the same with or without a
    // light.
    lightRadius = radius;
    if (light && lightSlot >= 0) light->setRadius(radius);
}

void LightObject::burn() {
    // Whoever stands on the cell is hit, while only the hero sets the vent off in update.
    World* w = world();
    HitTarget* target = w ? w->targetAtCell(location) : nullptr;
    if (!target) return;
    const std::int32_t L = levelValue();
    HitRecord fire;
    fire.attacker = this;
    const EntityRef ref = ownRef();
    fire.attackerKind = ref.kind;
    fire.attackerId = ref.id;
    fire.attackType = kVentAttackType;
    fire.damageKind = kVentFlags;
    fire.callback = damage::firewallDamage;
    // At level 10 the three arguments are 12, 13 and 70.
    fire.damageArg0 = L + 2;
    fire.damageArg1 = L + 3;
    fire.damageArg2 = 5 * L + 20;
    fire.attackerLevel = L;
    target->takeHit(fire);
}

void LightObject::update(std::int32_t ms) {
    const std::int32_t T = frameTime();
    const std::int32_t N = frameCount();
    elapsed += ms;
    // At most one frame passes per call and the rest is carried over: with 100 ms frames, a call
    // of 250 ms plays one and leaves 150.
    if (T <= 0 || elapsed < T) return;
    elapsed -= T;
    switch (phase) {
        case kIdle: {
            World* w = world();
            HitTarget* standing = w ? w->targetAtCell(location) : nullptr;
            if (standing && standing->targetCategory() == kHeroCategory) {
                phase = kRising;
                // The time starts again, so the first rising frame lasts its full length.
                elapsed = 0;
                addLight();
                ObjectServices::current().playMiscSound(kEruptSound, true, pixelX, pixelY);
            }
            break;
        }
        case kRising:
            ++frame;
            setLightRadius(lightRadius + 1);
            // With 16 frames, starting from frame 0, the flame rises through 1 to 8 and burns from
            // 4 on. The light grows by one each frame, to radius 8 when the next phase takes over.
            if (frame >= N / 4) burn();
            if (frame >= N / 2) phase = kBurningUp;
            break;
        case kBurningUp:
            ++frame;
            burn();
            // Reaching the last frame turns the flame round at once: with 16 frames, 15 becomes 14
            // in the same call, and the way down goes on with 13.
            if (frame >= N - 1) {
                phase = kBurningDown;
                frame = N - 2;
            }
            break;
        case kBurningDown:
            --frame;
            burn();
            if (frame <= N / 2) phase = kFalling;
            break;
        case kFalling:
            --frame;
            setLightRadius(lightRadius - 1);
            // Falling mirrors rising: with 16 frames it burns at 7, 6 and 5, then only sinks. The
            // radius shrinks with the frame and both reach 0 together.
            if (frame > N / 4) burn();
            if (frame < 1) {
                phase = kIdle;
                frame = 0;
                removeLight();
                lightRadius = 0;
            }
            break;
        default:
            break;
    }
}
