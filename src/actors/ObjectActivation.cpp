// The one routine by which any dungeon object attacks: the effect is drawn among those the
// level allows for the caller's mode, aimed along the trap's axis or at the target, and built
// from the missiles and map effects of the combat code; the world owns them from then on.
#include "actors/ObjectActivation.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actors/DungeonObject.h"
#include "actors/ObjectServices.h"
#include "combat/BoltMissiles.h"
#include "combat/DamageRolls.h"
#include "combat/OrbMissiles.h"
#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/MapHero.h"
#include "world/World.h"

namespace objecttrap {

// Turns one activation of a dungeon object into missiles or map effects. activate collects the
// effects its mode permits, draws one, works out an angle, fills hit records that name the object
// as attacker, and hands what it builds to the world's pending list. This table is indexed by
// effect number and filters the draw by level for the wall trap and for the general mode, while
// the mana orb's mode picks its effects without it. Damage comes either from trapDamage, rolled at
// once, or from a callback with arguments set by setSpellArguments.
const std::array<EffectRange, kEffectCount> kEffectRanges = {{
    {1, 127},
    {1, 127},
    {1, 127},
    {16, 127},
    {1, 127},
    {1, 127},
    {5, 127},
    {13, 127},
    {1, 127},
    {3, 127},
    {3, 127},
    {8, 127},
}};

// The divisions are integer ones and happen before the multiplications. At level 10 the spread is
// 10 * 5 - 10 * 3 + 11 = 31 and the base 10 * 3 + 5 = 35, so the result runs from 35 to 65. The
// lower bound of 1 on the spread keeps the remainder from dividing by zero.
std::int32_t trapDamage(std::int32_t L) {
    const std::int32_t spread = std::max(1, L * (L / 2) - L * (L / 3) + 11);
    const std::int32_t roll = crt::rand() % spread;
    return L * (L / 3) + 5 + roll;
}

}  // namespace objecttrap

namespace {

// The wall trap shoots among the missiles only.
constexpr std::int32_t kWallTrapActivation = 1;
// Modes 1 and 2 have their own choice of effects; any other value draws from the whole table.
constexpr std::int32_t kManaOrbActivation = 2;
// This and kFlashEffect are effect numbers, so they must match both the table's rows and the cases
// in activate.
constexpr std::int32_t kLightningTrailEffect = 4;
constexpr std::int32_t kFlashEffect = 9;
// Range and speed are shared by the arrows, the bolts and the lightning trail; the short fire
// trail passes its own 96 and 0.35.
constexpr double kTrapMissileRange = 1000;
constexpr double kTrapMissileSpeed = 0.5;
constexpr std::int32_t kNovaSound = 58;

// Both ends count, so effect 3 first appears at level 16. The effect number must lie inside the
// table, as there is no bounds check.
bool allowsEffect(std::int32_t effect, std::int32_t L) {
    const objecttrap::EffectRange& r = objecttrap::kEffectRanges[static_cast<std::size_t>(effect)];
    return L >= r.lowest && L <= r.highest;
}

// A spell callback's five arguments for a spell of level n: level, caster level, magic, class
// and spell power (0: the factor is 1).
void setSpellArguments(HitRecord& hit, std::int32_t n) {
    // For n = 10 the first three arguments become 12, 23 and 100. Callers scale the level before
    // passing it, which weakens some effects.
    hit.damageArg0 = n + 2;
    hit.damageArg1 = 2 * n + 3;
    hit.damageArg2 = 5 * n + 50;
    hit.damageArg3 = 0;
    hit.damageArg4 = 0;
}

// The larger of the two axis distances, so a diagonal neighbour is 1 cell away: (3,4) and (5,5)
// are 2 apart.
std::int32_t activationCellsApart(TilePoint a, TilePoint b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

// The meaning of flag depends on the mode: the wall trap reads it as the axis, the mana orb as a
// request for the trail alone. The result is false without a world or when the level permits no
// effect. The object must already be bound to a level, which is dereferenced below.
bool DungeonObject::activate(std::int32_t& mode, TilePoint target, std::int32_t& flag) {
    World* w = world();
    if (!w) return false;
    const std::int32_t L = levelValue();
    const TilePoint heroCell = w->hero() ? w->hero()->cell() : location;
    // Cell (0,0) means that no target was given: the hero's cell is used, or the object's own when
    // there is no hero.
    const TilePoint aimed = target.x == 0 && target.y == 0 ? heroCell : target;

    std::vector<std::int32_t> candidates;
    if (mode == kWallTrapActivation) {
        for (std::int32_t e = 0; e <= 7; ++e) {
            if (allowsEffect(e, L)) candidates.push_back(e);
        }
    } else if (mode == kManaOrbActivation) {
        if (flag != 0) {
            candidates.push_back(kLightningTrailEffect);
        } else {
            candidates.push_back(kFlashEffect);
            // A target out of reach of the flash also gets the trail.
            if (activationCellsApart(location, aimed) > 1) {
                // The nested call gets its own non-zero flag, so it takes the branch above, adds
                // just the trail and goes no deeper. It runs to its end before the flash is built,
                // and the caller's flag stays unchanged.
                std::int32_t trail = 1;
                activate(mode, target, trail);
            }
        }
    } else {
        for (std::int32_t e = 0; e < objecttrap::kEffectCount; ++e) {
            if (allowsEffect(e, L)) candidates.push_back(e);
        }
    }
    if (candidates.empty()) return false;
    // A random number is drawn even for a single candidate, so removing this for the orb would
    // shift every later roll of the shared generator.
    const std::int32_t pick = crt::rand() % static_cast<std::int32_t>(candidates.size());
    const std::int32_t effect = candidates[static_cast<std::size_t>(pick)];

    TilePoint aim = aimed;
    // The wall trap ignores the target. Only the direction matters here, so the next cell along
    // the axis is enough: from (10,10) it aims at (10,11) with flag 1 and at (11,10) otherwise.
    if (mode == kWallTrapActivation) {
        aim = flag == 1 ? TilePoint{location.x, static_cast<std::uint16_t>(location.y + 1)}
                        : TilePoint{static_cast<std::uint16_t>(location.x + 1), location.y};
    }
    const double angle = angleBetween(cellCentreY(location), cellCentreY(aim),
                                      cellCentreX(location), cellCentreX(aim));

    // Attacker, attack type and level must be filled in before the copies below are made, because
    // the three records take them from base and later changes to base would not reach them.
    HitRecord base;
    base.attacker = this;
    const EntityRef ref = ownRef();
    base.attackerKind = ref.kind;
    base.attackerId = ref.id;
    base.attackerFlag = ref.flags;
    base.attackType = mode == kManaOrbActivation ? attacktype::kHarmless : attacktype::kAreaMissile;
    base.attackerLevel = L;
    HitRecord physical = base;
    physical.damageKind = hitflag::kPhysical | hitflag::kBlockable;
    physical.callback = damage::fixedDamage;
    HitRecord fire = base;
    fire.damageKind = hitflag::kFire;
    HitRecord lightning = base;
    lightning.damageKind = hitflag::kLightning;

    Level& lvl = *level;
    switch (effect) {
        case 0:
            physical.damageArg0 = objecttrap::trapDamage(L);
            w->add(World::kPending, new ArrowMissile(lvl, location, physical, angle,
                                                     kTrapMissileRange, kTrapMissileSpeed));
            break;
        case 1:
        case 2:
        case 3:
            // Effect 1 rolls fire, 2 rolls lightning and 3 rolls both, with a separate draw for
            // each, fire first.
            if (effect != 2) {
                fire.callback = damage::rollDamageRange;
                fire.damageArg0 = objecttrap::trapDamage(L);
            }
            if (effect != 1) {
                lightning.callback = damage::rollDamageRange;
                lightning.damageArg0 = objecttrap::trapDamage(L);
            }
            w->add(World::kPending, new ArrowMissile(lvl, location, physical, fire, lightning,
                                                     angle, kTrapMissileRange, kTrapMissileSpeed));
            break;
        case 4:
            lightning.damageKind = hitflag::kLightning | hitflag::kArea;
            lightning.callback = damage::chainLightningDamage;
            setSpellArguments(lightning, L);
            // The level-dependent argument grows by 50 every three levels: at level 10 it is (3 +
            // 6) * 50 = 450.
            w->add(World::kPending,
                   new TrailMissile(lvl, 2, location, lightning, angle, kTrapMissileRange,
                                    kTrapMissileSpeed, (L / 3 + 6) * 50, 50, 128, true));
            break;
        case 5:
        case 6:
            fire.callback = effect == 5 ? damage::fireBoltDamage : damage::fireballDamage;
            // The bolts use half the level, rounded down: level 11 gives n = 5 and so the
            // arguments 7, 13 and 75.
            setSpellArguments(fire, L / 2);
            w->add(World::kPending, new BoltMissile(lvl, 9, location, fire, fire, angle,
                                                    kTrapMissileRange, kTrapMissileSpeed));
            break;
        case 7:
            // The fire record is reused for the magic bolt, so its damage kind must be replaced as
            // well as its callback.
            fire.damageKind = hitflag::kMagic;
            fire.callback = damage::trapFractionDamage;
            setSpellArguments(fire, L / 2);
            w->add(World::kPending, new BoltMissile(lvl, 13, location, fire, fire, angle,
                                                    kTrapMissileRange, kTrapMissileSpeed));
            break;
        case 8:
            // Assigning the kind drops the physical and blockable bits set above; the same reuse
            // occurs in the cases below.
            physical.damageKind = hitflag::kFire | hitflag::kArea;
            physical.callback = damage::infernoDamage;
            setSpellArguments(physical, L);
            w->add(World::kPending, new TrailMissile(lvl, 0, location, physical, angle, 96, 0.35,
                                                     1000, 50, 3, true));
            break;
        case 9:
            physical.damageKind = hitflag::kMagic | hitflag::kArea;
            physical.callback = damage::flashDamage;
            // The product is cut to a whole number: level 9 gives 7.2 and so n = 7.
            setSpellArguments(physical, static_cast<std::int32_t>(0.8 * L));
            w->add(World::kPending, new ExpiringEffect(location, lvl, physical, 0, 950, 50));
            w->add(World::kPending, new ExpiringEffect(location, lvl, physical, 1, 950, 50));
            break;
        case 10: {
            physical.damageKind = hitflag::kFire | hitflag::kArea;
            physical.callback = damage::firewallDamage;
            setSpellArguments(physical, L);
            // The patch burns on the aimed cell when that is less than 2 cells away, otherwise on
            // the object's own cell.
            const TilePoint at = tileDistance(aim, location) < 2 ? aim : location;
            w->add(World::kPending, new SoundingEffect(12, at, lvl, physical, 10000, 50, true));
            break;
        }
        case 11:
            physical.damageKind = hitflag::kLightning | hitflag::kArea;
            physical.callback = damage::novaDamage;
            setSpellArguments(physical, L / 2);
            // 48 steps of 7.5 close a full circle of 360, running from 5 to 357.5. The aimed angle
            // plays no part.
            for (std::int32_t i = 0; i < 48; ++i) {
                auto* wave =
                    new WaveMissile(lvl, 19, location, physical, 5 + 7.5 * i, 650, 0.48, 50);
                // The scale is set before the wave is handed over, since the world owns it after
                // add.
                wave->verticalScale = 0.5;
                w->add(World::kPending, wave);
            }
            ObjectServices::current().playMiscSound(kNovaSound, true, 0, 0);
            break;
        default:
            break;
    }
    return true;
}
