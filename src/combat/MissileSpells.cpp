// The handlers of the missile spells, one small function for each family.
#include "combat/MissileSpells.h"

#include <algorithm>
#include <vector>

#include "combat/ActionManager.h"
#include "combat/BoltMissiles.h"
#include "combat/Caster.h"
#include "combat/CastingHero.h"
#include "combat/DamageRolls.h"
#include "combat/GuidedMissiles.h"
#include "combat/MissileSounds.h"
#include "combat/OrbMissiles.h"
#include "combat/SentryMissile.h"
#include "combat/SpellFormulas.h"
#include "combat/SpellHits.h"
#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "world/Level.h"
#include "world/MapMonster.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

using namespace spellid;

// Turns a cast of a missile spell into flying missiles. castMissileSpell tries the table of plain
// bolts first and then switches to a handler for each remaining family. The handlers read aim,
// speed and counts from the SpellCast, pay, build filled hit records and pass new missiles to
// launch. Whatever can refuse a cast, an unseen target or a missing free cell, is tested before
// the payment, so a new handler has to keep that order.
constexpr std::int32_t kBoltRange = 650;
// Homing spirits and sentries leave out the hero and destructible objects.
constexpr std::uint32_t kSpiritExclude = 0x220;
constexpr std::int32_t kSentryCellReach = 128;

// A full turn and back into 0..360: the fan's outer waves of an aim near 0 would otherwise
// fly mirrored, since a missile moves by the absolute value of its angle.
double normalised(double angle) {
    // Corrects by one turn only, and 360 itself becomes 0. An angle of -16.25 gives 343.75, and
    // 370 gives 10.
    if (angle < 0) return angle + 360;
    if (angle >= 360) return angle - 360;
    return angle;
}

// One row describes a spell that castBolt can serve with a single missile. The flags and the
// callback make up the direct hit, and the blast is derived from that same record.
struct BoltSpell {
    std::int32_t id;
    std::int32_t kind;
    std::uint32_t flags;
    DamageCallback callback;
    bool blankBlast;  // else the hit itself is the blast
    std::int32_t sound;
};

// Rows are found by id, so their order is free. A spell added here never reaches the switch in
// castMissileSpell, but it still needs its case in isMissileSpell.
constexpr BoltSpell kBoltSpells[] = {
    {kFrostShard, 44, 0x90, damage::frostShardDamage, true, 93},
    {kFireBolt, 9, 0x82, damage::fireBoltDamage, true, 32},
    {kHolyBolt, 15, 0xA0, damage::holyBoltDamage, false, 46},
    {kFireball, 9, 0x82, damage::fireballDamage, false, 31},
    {kIceBlast, 48, 0x190, damage::iceBlastDamage, false, 93},
};

bool castBolt(const SpellCast& k, const BoltSpell& s) {
    const double angle = k.aim();
    const double speed = k.cappedSpeed();
    k.payMana();
    // The unfilled record is kept because a blank blast is made from it and not from the filled
    // hit.
    const HitRecord unfilled = k.record(1, s.flags, s.callback);
    const HitRecord hit = k.filled(unfilled);
    HitRecord blast = s.blankBlast ? blankBlast(unfilled) : hit;
    // The ice blast's second record is a copy of the filled hit, so it keeps the same flags and
    // attacker and differs only in its callback.
    if (s.id == kIceBlast) blast.callback = damage::iceBlastSplashDamage;
    k.launch(new BoltMissile(k.level, s.kind, k.casterCell, hit, blast, angle, kBoltRange, speed));
    std::int32_t sound = s.sound;
    // The fire bolt alone varies its sound, 32 or 33. The other bolts draw no random number here.
    if (s.id == kFireBolt) {
        const std::int32_t pick = crt::rand() % 2;
        sound += pick;
    }
    SpellCast::sound(sound);
    return true;
}

// Paid with life instead of mana. The missile takes two separate records, the second in the place
// where castBolt passes the blast.
bool castBloodStar(const SpellCast& k) {
    const double angle = k.aim();
    const double speed = k.speed();
    k.payLife();
    const HitRecord hit = k.filled(k.record(1, 0x88, damage::bloodStarDamage));
    HitRecord second = k.record(1, 0x1000, damage::bloodStarSecondDamage);
    // The attacker is cleared before filled() sees the record, so the second hit is built without
    // the hero as its source.
    second.attackerKind = 0;
    second.attackerId = -1;
    second.attackerFlag = 0;
    k.launch(new BoltMissile(k.level, 13, k.casterCell, hit, k.filled(second), angle, kBoltRange,
                             speed));
    SpellCast::sound(6);
    return true;
}

// Needs no aim: 36 bolts leave 10 degrees apart at 5, 15 and so on up to 355, which closes the
// circle without a gap. The same record serves as hit and as blast.
bool castImmolation(const SpellCast& k) {
    const double speed = k.cappedSpeed();
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x82, damage::novaDamage));
    for (std::int32_t i = 0; i < 36; ++i) {
        auto* bolt =
            new BoltMissile(k.level, 9, k.casterCell, hit, hit, 5 + 10 * i, kBoltRange, speed);
        // Set before launch, which hands the bolt over to the world.
        bolt->verticalScale = 0.5;
        k.launch(bolt);
    }
    SpellCast::sound(12);
    return true;
}

bool castChargedBolt(const SpellCast& k) {
    const double angle = k.aim();
    // The fraction is cut off, so an effect of 4.9 gives 4 bolts.
    const auto count = static_cast<std::int32_t>(k.effect());
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x84, damage::chargedBoltDamage));
    for (std::int32_t i = 0; i < count; ++i) {
        // All bolts start on the same heading. They spread because each ChargedBoltMissile draws a
        // new heading whenever it enters another cell.
        k.launch(new ChargedBoltMissile(k.level, 19, k.casterCell, hit, angle, 450, 0.08));
    }
    const std::int32_t pick = crt::rand() % 2;
    SpellCast::sound(23 + pick);
    return true;
}

bool castInferno(const SpellCast& k) {
    const double angle = k.aim();
    const auto n = static_cast<std::int32_t>(k.effect());
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x2002, damage::infernoDamage));
    // n sets both limits: for n = 5 the range is 384 and the trail ends 5 cells from its start. No
    // cast sound is played here, since the last argument lets the trail play its own.
    k.launch(new TrailMissile(k.level, 0, k.casterCell, hit, angle, (n + 1) * 64, 0.12, 1000, 50, n,
                              true));
    return true;
}

bool castLightning(const SpellCast& k) {
    const double angle = k.aim();
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x2004, damage::lightningDamage));
    // Here the spell's effect becomes the first parameter of the light left in each cell, while
    // range and cell limit are fixed. The sound again comes from the trail itself.
    k.launch(new TrailMissile(k.level, 1, k.casterCell, hit, angle, kBoltRange, 0.32,
                              static_cast<std::int32_t>(k.effect()), 50, 64, true));
    return true;
}

// Sends one trail at each of up to extra() living monsters in clear line of the caster, then one
// more along the hero's aim. The shuffle makes the choice random when more monsters qualify than
// there are bolts.
bool castChainLightning(const SpellCast& k) {
    const double angle = k.aim();
    auto boltsLeft = static_cast<std::int32_t>(k.extra());
    // The monsters in a shuffled order: each one joins at the end and swaps with a random place.
    World& world = *k.level.world();
    std::vector<MapMonster*> shuffled;
    shuffled.reserve(32);
    for (std::int32_t i = 0; i < world.monsters().count(); ++i) {
        shuffled.push_back(world.monsters()[i]);
        // The index may be the monster's own place, in which case the swap changes nothing.
        // Without that possibility the orders would not be equally likely.
        const auto j = static_cast<std::size_t>(crt::rand() % static_cast<int>(shuffled.size()));
        std::swap(shuffled.back(), shuffled[j]);
    }
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, 0x2004, damage::chainLightningDamage));
    const std::int32_t level = k.caster.spellLevel(kChainLightning);
    // The halving is an integer division, so the value grows on every second level: levels 4 and 5
    // both give (2 + 6) * 50 = 400.
    const std::int32_t a = (level / 2 + 6) * 50;
    const TileGrid& grid = k.level.grid();
    for (MapMonster* m : shuffled) {
        if (boltsLeft < 1) break;
        const TilePoint at = m->cell();
        // A dead or hidden monster is passed over before the count drops, so it uses up no bolt.
        if (!grid.isLineClear(k.casterCell, at, 10000, 5) || !m->isAlive()) continue;
        --boltsLeft;
        // These trails are silent, so that several bolts of one cast do not repeat the same sound.
        k.launch(new TrailMissile(k.level, 3, k.casterCell, hit,
                                  ActionManager::angleBetweenCells(at, k.casterCell), kBoltRange,
                                  0.32, a, 50, 64, false));
    }
    // The aimed trail is not counted in boltsLeft. It flies even when no monster was found, and it
    // alone carries the sound.
    k.launch(
        new TrailMissile(k.level, 3, k.casterCell, hit, angle, kBoltRange, 0.32, a, 50, 64, true));
    return true;
}

// What the missiles of one launchWaves call have in common. The handlers fill it by position, so a
// field moved or inserted here shifts the values in all of them.
struct WaveSpell {
    std::int32_t kind;
    std::int32_t range;
    double speed;
    std::int32_t attackType;
    std::uint32_t flags;
    DamageCallback callback;
    std::int32_t interval;
    double verticalScale;
    std::int32_t sound;
};

// Pays for the cast itself, so callers only compute angles and must not pay again. One filled
// record is shared by all waves, which differ in nothing but their angle.
void launchWaves(const SpellCast& k, const WaveSpell& s, const std::vector<double>& angles) {
    k.payMana();
    const HitRecord hit = k.filled(k.record(s.attackType, s.flags, s.callback));
    for (const double angle : angles) {
        auto* wave = new WaveMissile(k.level, s.kind, k.casterCell, hit, angle, s.range, s.speed,
                                     s.interval);
        wave->verticalScale = s.verticalScale;
        k.launch(wave);
    }
    SpellCast::sound(s.sound);
}

bool castCircleOfIce(const SpellCast& k) {
    std::vector<double> angles;
    // A full circle of 18 waves, 20 degrees apart: 10, 30 and so on up to 350.
    for (std::int32_t i = 0; i < 18; ++i) angles.push_back(20 * i + 10);
    launchWaves(k, {47, 192, 0.12, 1, 0x2010, damage::circleOfIceDamage, 50, 0.5, 93}, angles);
    return true;
}

bool castNova(const SpellCast& k) {
    std::vector<double> angles;
    // A full circle of 48 waves, 7.5 degrees apart, from 5 to 357.5.
    for (std::int32_t i = 0; i < 48; ++i) angles.push_back(7.5 * i + 5);
    launchWaves(k, {19, 650, 0.32, 1, 0x2004, damage::novaDamage, 50, 0.5, 58}, angles);
    return true;
}

// Spreads an odd number of waves evenly around the aim, h on each side and one in the middle. With
// an effect of 10, h is 5 and the step 5.25, so 11 waves cover 52.5 degrees. For an aim of 10 the
// first angle is -16.25, which normalised turns into 343.75.
bool castFlameWave(const SpellCast& k) {
    const std::int32_t aim = k.aim();
    const std::int32_t h = static_cast<std::int32_t>(k.effect()) / 2;
    // The gap shrinks as waves are added, so the fan widens more slowly than its count grows.
    const double step = 6 - 0.15 * h;
    const double first = aim - h * step;
    std::vector<double> angles;
    for (std::int32_t i = 0; i <= 2 * h; ++i) angles.push_back(normalised(first + i * step));
    launchWaves(k, {12, 650, 0.16, 4, 0x2002, damage::flameWaveDamage, 75, 0.95, 36}, angles);
    return true;
}

// Shared by both orb spells. The interval is the least time between two emissions of the orb; the
// frozen orb takes it from extra(), the mind mace uses a fixed 50.
bool castOrb(const SpellCast& k, std::int32_t kind, std::int32_t range, std::uint32_t flags,
             DamageCallback callback, std::int32_t interval, std::int32_t sound) {
    const double angle = k.aim();
    const double speed = k.cappedSpeed();
    k.payMana();
    const HitRecord hit = k.filled(k.record(1, flags, callback));
    k.launch(new OrbMissile(k.level, kind, k.casterCell, hit, angle, range, speed, interval));
    SpellCast::sound(sound);
    return true;
}

// The bone spirit costs life and the elemental costs mana. Both need a seen target, which is
// checked before either payment.
bool castSpirit(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    const double speed = k.speed();
    const bool bone = k.spellId == kBoneSpirit;
    bone ? k.payLife() : k.payMana();
    HitRecord hit = bone ? k.filled(k.record(1, 0x8088, damage::noDamage))
                         : k.filled(k.record(1, 0x82, damage::elementalDamage));
    if (bone) {
        // Shares of the target's life: taken, and given back to the caster.
        hit.damageArg0 = static_cast<std::int32_t>(k.effect());
        // Written after filled(), so the filling cannot replace these two shares.
        hit.damageArg1 = static_cast<std::int32_t>(k.extra());
    }
    k.launch(new HomingMissile(k.level, bone ? 32 : 11, k.casterCell, k.target, hit, hit, 20, speed,
                               kSpiritExclude));
    SpellCast::sound(bone ? 10 : 29);
    return true;
}

bool castRain(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    const double speed = k.cappedSpeed();
    const bool meteors = k.spellId == kMeteorCluster;
    k.payMana();
    const HitRecord unfilled = meteors ? k.record(1, 0x2, damage::meteorDamage)
                                       : k.record(1, 0x10, damage::vivavaduDamage);
    // Copied before filling, so that each record is filled with its own damage kind and callback
    // already in place or replaced.
    HitRecord fall = unfilled;
    fall.damageKind = meteors ? 0x81 : 0x2010;
    fall.callback = meteors ? damage::meteorSplashDamage : damage::vivavaduFallingDamage;
    // For both rains, effect() gives the interval and extra() the number of falling missiles.
    const auto interval = static_cast<std::int32_t>(k.effect());
    const auto count = static_cast<std::int32_t>(k.extra());
    k.launch(new RainMissile(k.level, meteors ? 9 : 44, k.target, k.filled(unfilled),
                             k.filled(fall), meteors ? 256 : 160, speed, interval, meteors ? 1 : 2,
                             meteors ? 2 : 1, count));
    SpellCast::sound(meteors ? 36 : 93);
    return true;
}

bool castSentry(const SpellCast& k) {
    if (!k.targetSeen()) return false;
    const double speed = k.cappedSpeed();
    const auto lifetime = static_cast<std::int32_t>(k.effect());
    const auto interval = static_cast<std::int32_t>(k.extra());
    TilePoint cell;
    // The last test that can refuse the cast, and it also supplies the cell where the sentry will
    // stand. It has to stay ahead of the payment.
    if (!k.level.findFreeCellNear(k.target, kSentryCellReach, 1, true, cell)) return false;
    k.payMana();
    const bool guardian = k.spellId == kGuardian;
    // The guardian's hit is a fire bolt's: it uses that spell's callback and is filled under that
    // spell's id, not its own.
    const HitRecord hit = guardian
                              ? k.filled(k.record(1, 0x82, damage::fireBoltDamage), kFireBolt)
                              : k.filled(k.record(1, 0x2090, damage::sentinelDamage), kSentinel);
    k.launch(new SentryMissile(cell, k.level, k.hero.entityRef(),
                               guardian ? SentryMissile::kGuardian : SentryMissile::kSentinel, hit,
                               speed, lifetime, interval));
    SpellCast::sound(guardian ? 44 : 59);
    return true;
}

}  // namespace

// Has to name the same ids as the bolt table and the switch of castMissileSpell together. A spell
// added in only one place would be either denied here or refused there.
bool isMissileSpell(std::int32_t spellId) {
    switch (spellId) {
        case kFrostShard:
        case kFireBolt:
        case kChargedBolt:
        case kHolyBolt:
        case kInferno:
        case kLightning:
        case kCircleOfIce:
        case kFireball:
        case kFlameWave:
        case kChainLightning:
        case kIceBlast:
        case kMindMace:
        case kElemental:
        case kFrozenOrb:
        case kMeteorCluster:
        case kGuardian:
        case kNova:
        case kSentinel:
        case kVivavadu:
        case kImmolation:
        case kBoneSpirit:
        case kBloodStar:
            return true;
        default:
            return false;
    }
}

bool castMissileSpell(const SpellCast& cast) {
    // The chain lightning handler dereferences the world without a test of its own and relies on
    // this one.
    if (!cast.level.world()) return false;
    const SpellCast& k = cast;
    for (const BoltSpell& s : kBoltSpells) {
        if (s.id == cast.spellId) return castBolt(k, s);
    }
    switch (cast.spellId) {
        case kBloodStar:
            return castBloodStar(k);
        case kImmolation:
            return castImmolation(k);
        case kChargedBolt:
            return castChargedBolt(k);
        case kInferno:
            return castInferno(k);
        case kLightning:
            return castLightning(k);
        case kChainLightning:
            return castChainLightning(k);
        case kCircleOfIce:
            return castCircleOfIce(k);
        case kNova:
            return castNova(k);
        case kFlameWave:
            return castFlameWave(k);
        case kMindMace:
            return castOrb(k, OrbMissile::kMindMace, 650, 0x2008, damage::mindMaceDamage, 50, 37);
        case kFrozenOrb:
            return castOrb(k, OrbMissile::kFrozenOrb, 300, 0x90, damage::frostShardDamage,
                           static_cast<std::int32_t>(k.extra()), 93);
        case kElemental:
        case kBoneSpirit:
            return castSpirit(k);
        case kMeteorCluster:
        case kVivavadu:
            return castRain(k);
        case kGuardian:
        case kSentinel:
            return castSentry(k);
        default:
            return false;
    }
}
