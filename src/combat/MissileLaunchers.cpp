// The action manager's launchers: arrows, bolts, charged bolts, rings and the effects that
// attacks, monsters and missiles leave, aimed from cell centres.
#include <algorithm>
#include <cstdint>

#include "combat/ActionManager.h"
#include "combat/BoltMissiles.h"
#include "combat/DamageRolls.h"
#include "combat/GuidedMissiles.h"
#include "combat/MissileSounds.h"
#include "combat/OrbMissiles.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

// Builds missiles and effects with new and gives them to the world's pending list. Each launcher
// first asks isBound(), since it dereferences level_ and world_ afterwards, and answers false with
// nothing launched; true can also mean that a count of zero produced no missile. The caller's hit
// is never changed: it is copied wherever the blast needs other values than the direct strike.
// Aimed shots get their direction from angleBetweenCells(), which takes the target before the
// start.
constexpr std::int32_t kArrowRange = 750;
constexpr std::int32_t kMaxFanArrows = 20;
constexpr std::int32_t kBoltRingCount = 24;
constexpr std::int32_t kWaveRingRange = 192;
constexpr double kWaveRingSpeed = 0.16;
constexpr std::int32_t kWaveRingInterval = 50;

void playAtCentre(TilePoint cell, std::int32_t id, float pitch) {
    MissileSounds::current().playMisc(id, pitch, false, static_cast<float>(cellCentreX(cell)),
                                      static_cast<float>(cellCentreY(cell)));
}

// The distance in pixels between two cell centres, through the square-root table.
std::int32_t centreDistance(TilePoint a, TilePoint b) {
    // In 64 bits the squares cannot overflow. The shift divides by 256: offsets of 300 and 400
    // pixels give 250000 >> 8 = 976 as the table index.
    const std::int64_t dx = cellCentreX(b) - cellCentreX(a);
    const std::int64_t dy = cellCentreY(b) - cellCentreY(a);
    const std::int64_t index = (dx * dx + dy * dy) >> 8;
    return CalculationModule::distance(
        static_cast<int>(std::min<std::int64_t>(index, CalculationModule::kDistanceEntries)));
}

// A copy of the hit that names no attacker: the frost shards of the orb.
HitRecord withoutAttacker(const HitRecord& hit) {
    HitRecord blast = hit;
    blast.attackerKind = 0;
    blast.attackerId = -1;
    blast.attackerFlag = 0;
    return blast;
}

}  // namespace

bool ActionManager::shootArrowFan(TilePoint from, TilePoint target, const HitRecord& physical,
                                  const HitRecord& fire, const HitRecord& lightning,
                                  const HitRecord& cold, const HitRecord& magic, std::int32_t count,
                                  float speed, std::int32_t pierce) {
    if (!isBound()) return false;
    const std::int32_t aim = angleBetweenCells(target, from);
    // Zero and negative counts also give one arrow, straight along the aim.
    if (count < 2) {
        world_->add(World::kPending,
                    new ArrowMissile(*level_, from, physical, fire, lightning, cold, magic, aim,
                                     kArrowRange, speed, pierce));
        return true;
    }
    const std::int32_t n = std::min(count, kMaxFanArrows);
    // Wide at point-blank range, narrower with distance.
    const double spacing = (1 - centreDistance(from, target) / 400.0) * 4.65 + 2;
    // Spacing is 6.65 degrees at distance 0, 4.325 at 200 pixels and 2 at 400. n / 2 is a whole
    // number: three arrows with spacing 2 and aim 90 start at 88 and fly at 88, 90 and 92.
    double first = aim - spacing * (n / 2);
    // An even fan has no middle arrow, so half a step centres it: four arrows fly at 87, 89, 91
    // and 93 instead of 86 to 92.
    if (n % 2 == 0) first += spacing / 2;
    for (std::int32_t i = 0; i < n; ++i) {
        double a = first + spacing * i;
        // Angles beyond either end come round again: -4 becomes 356 and 362 becomes 2.
        if (a < 0) a += 360;
        if (a > 359) a -= 360;
        world_->add(World::kPending, new ArrowMissile(*level_, from, physical, fire, lightning,
                                                      cold, magic, a, kArrowRange, speed, pierce));
    }
    return true;
}

bool ActionManager::shootGuidedArrow(TilePoint from, TilePoint target, const HitRecord& physical,
                                     const HitRecord& fire, const HitRecord& lightning,
                                     const HitRecord& cold, const HitRecord& magic,
                                     std::int32_t range, float speed, std::uint32_t excludeMask,
                                     std::int32_t pierce) {
    if (!isBound()) return false;
    // The range is the caller's choice here, not kArrowRange, and the target cell goes along
    // besides the angle because this missile steers after launch.
    world_->add(
        World::kPending,
        new GuidedMissile(*level_, from, target, physical, fire, lightning, cold, magic,
                          excludeMask, angleBetweenCells(target, from), range, speed, pierce));
    return true;
}

bool ActionManager::shootArrow(const HitRecord& hit, TilePoint from, TilePoint target,
                               double directFactor, double blastFactor, float speed) {
    if (!isBound()) return false;
    HitRecord direct = hit;
    // The factor is a bonus on top of the hit: damageArg0 of 10 with 0.25 gives 10 + 2 = 12, the
    // fraction being cut off. The blast starts again from the hit, so the two factors do not build
    // on each other.
    direct.damageArg0 += static_cast<std::int32_t>(hit.damageArg0 * directFactor);
    HitRecord blast = hit;
    blast.damageArg0 += static_cast<std::int32_t>(hit.damageArg0 * blastFactor);
    world_->add(World::kPending,
                new BoltMissile(*level_, 29, from, direct, blast, angleBetweenCells(target, from),
                                kArrowRange, speed));
    playAtCentre(from, 6, 1.1f);
    return true;
}

bool ActionManager::launchBolt(TilePoint target, const HitRecord& hit, TilePoint from,
                               std::int32_t range, float speed, std::int32_t missileKind) {
    if (!isBound()) return false;
    HitRecord blast = hit;
    // Only damageArg0 is cleared; the blast keeps the hit's callback, flags and attacker.
    blast.damageArg0 = 0;
    world_->add(World::kPending, new BoltMissile(*level_, missileKind, from, hit, blast,
                                                 angleBetweenCells(target, from), range, speed));
    return true;
}

bool ActionManager::launchBoltWithSound(TilePoint target, const HitRecord& hit, TilePoint from,
                                        std::int32_t range, float speed, bool withSound) {
    if (!isBound()) return false;
    // The pool is silent magic, whatever the hit itself was.
    HitRecord blast = hit;
    // The changes stay in the copy: the direct strike keeps its own callback and flags, and the
    // blast still names the attacker.
    blast.callback = damage::rollDamageRange48;
    blast.damageKind = hitflag::kArea | hitflag::kMagic;
    blast.effectFlags = 0;
    blast.damageArg1 *= 2;
    world_->add(World::kPending, new BoltMissile(*level_, 0, from, hit, blast,
                                                 angleBetweenCells(target, from), range, speed));
    if (withSound) {
        // Sound 0 or 1; a silent bolt draws no random number.
        const std::int32_t sound = crt::rand() % 2;
        playAtCentre(from, sound, 1.0f);
    }
    return true;
}

bool ActionManager::emitOrbBolt(TilePoint target, const HitRecord& hit, TilePoint from,
                                std::int32_t range, float speed, std::int32_t soundId) {
    if (!isBound()) return false;
    HitRecord blast = withoutAttacker(hit);
    // The direct strike still names the attacker, as these fields are cleared in the blast copy
    // alone.
    blast.toHit = 0;
    blast.attackerLevel = 0;
    world_->add(World::kPending, new BoltMissile(*level_, 44, from, hit, blast,
                                                 angleBetweenCells(target, from), range, speed));
    if (soundId >= 0) playAtCentre(from, soundId, 1.0f);
    return true;
}

bool ActionManager::launchChargedBolts(TilePoint target, const HitRecord& hit, TilePoint from,
                                       std::int32_t range, std::int32_t count, float speed) {
    if (!isBound()) return false;
    const std::int32_t aim = angleBetweenCells(target, from);
    // Every bolt gets the same aim; no spread is added here. With a count of zero only the sound
    // below, 23 or 24, is left.
    for (std::int32_t i = 0; i < count; ++i) {
        world_->add(World::kPending,
                    new ChargedBoltMissile(*level_, 19, from, hit, aim, range, speed));
    }
    const std::int32_t sound = crt::rand() % 2 + 23;
    playAtCentre(from, sound, 1.0f);
    return true;
}

bool ActionManager::spawnEffectPair(const HitRecord& hit, TilePoint cell, std::int32_t lifetime,
                                    std::int32_t lightValue) {
    if (!isBound()) return false;
    world_->add(World::kPending, new ExpiringEffect(cell, *level_, hit, 0, lifetime, lightValue));
    world_->add(World::kPending, new ExpiringEffect(cell, *level_, hit, 1, lifetime, lightValue));
    return true;
}

bool ActionManager::spawnEffect(TilePoint cell, const HitRecord& hit) {
    if (!isBound()) return false;
    // The hit's damageArg2 is also passed on its own, so callers have to fill it for the pool.
    world_->add(World::kPending, newAcidPool(*level_, cell, hit, hit.damageArg2));
    return true;
}

bool ActionManager::launchWaveRing(const HitRecord& hit, TilePoint cell, std::int32_t count) {
    if (!isBound()) return false;
    // Odd counts are rounded up: 7 becomes 8, a step of 45 degrees, and the waves leave at 22.5,
    // 67.5 and so on to 337.5.
    const std::int32_t n = count % 2 != 0 ? count + 1 : count;
    if (n > 0) {
        const double step = 360.0 / n;
        for (std::int32_t i = 0; i < n; ++i) {
            auto* wave = new WaveMissile(*level_, 47, cell, hit, step * i + step / 2,
                                         kWaveRingRange, kWaveRingSpeed, kWaveRingInterval);
            // A flat ellipse on the screen.
            wave->verticalScale = 0.5;
            world_->add(World::kPending, wave);
        }
    }
    MissileSounds::current().playMisc(22, 1.0f, false, 0, 0);
    return true;
}

bool ActionManager::emitBoltRing(const HitRecord& hit, TilePoint cell, std::int32_t range,
                                 float speed) {
    if (!isBound()) return false;
    const HitRecord blast = withoutAttacker(hit);
    // 24 steps of 15 degrees close the circle, from 7.5 to 352.5. Missile::update() cuts the angle
    // to whole degrees, 7, 22, 37, which keeps the spacing even.
    for (std::int32_t i = 0; i < kBoltRingCount; ++i) {
        auto* bolt = new BoltMissile(*level_, 44, cell, hit, blast, 7.5 + 15.0 * i, range, speed);
        // Set after construction, because Missile::init() puts 1.0 there. Any other value also
        // makes Missile::update() use the plain speed in all directions.
        bolt->verticalScale = 0.5;
        world_->add(World::kPending, bolt);
    }
    return true;
}
