// The description of one hit, read by every take-hit operation: a plain value copied into
// missiles, map effects and attacks, owning nothing.
#pragma once
#include <array>
#include <cstdint>

class HitTarget;

// The damage of a hit from the record's five arguments, in order.
using DamageCallback = double (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                  std::int32_t);

// How the take-hit operations treat the attack.
namespace attacktype {
constexpr std::int32_t kDirect = 1;       // spells and the hero's skills; never hurts the hero
constexpr std::int32_t kHarmless = 2;     // no effect on monsters
constexpr std::int32_t kEffect = 4;       // a fire wall, a flame wave
constexpr std::int32_t kAreaMissile = 8;  // reaches monsters only with the area bit
constexpr std::int32_t kMissile = 16;
}  // namespace attacktype

// The damage kinds and effect bits of a hit.
namespace hitflag {
constexpr std::uint32_t kPhysical = 0x1;
constexpr std::uint32_t kFire = 0x2;
constexpr std::uint32_t kLightning = 0x4;
constexpr std::uint32_t kMagic = 0x8;
constexpr std::uint32_t kCold = 0x10;  // chills for the chill duration
constexpr std::uint32_t kUndeadOnly = 0x20;
constexpr std::uint32_t kPetrifies = 0x40;  // the rolled value is the petrify time
constexpr std::uint32_t kBlockable = 0x80;
constexpr std::uint32_t kKnockBack = 0x100;
constexpr std::uint32_t kStealsLife = 0x200;
constexpr std::uint32_t kStealsMana = 0x400;
constexpr std::uint32_t kRanged = 0x800;  // to-hit falls with distance
constexpr std::uint32_t kSparesGolem = 0x1000;
constexpr std::uint32_t kArea = 0x2000;  // quiet: no number, no blood, rare sounds
constexpr std::uint32_t kHealing = 0x4000;
constexpr std::uint32_t kLifePercent = 0x8000;  // damage is a share of the target's life
constexpr std::uint32_t kNoRetaliation = 0x10000;
constexpr std::uint32_t kSureHit = 0x20000;  // to-hit 95, physical resistance ignored
}  // namespace hitflag

// The target families the weapon bonuses of a fixed-damage hit are aimed at.
namespace targetcategory {
constexpr std::uint32_t kAnimal = 2;
constexpr std::uint32_t kUndead = 4;
constexpr std::uint32_t kDemon = 8;
}  // namespace targetcategory

// What a hit leaves after the target's resistances.
struct ResistedDamage {
    bool effective = true;  // false: a resistance above 99 stopped the hit
    double damage = 0;
};

struct HitRecord {
    // The resistance modifiers, in this order.
    enum Resistance {
        kPhysicalResistance,
        kMagicResistance,
        kFireResistance,
        kLightningResistance,
        kColdResistance
    };

    HitTarget* attacker = nullptr;  // null when nothing living caused the hit
    std::int32_t attackerKind = 0;  // the attacker's entity reference
    std::int32_t attackerId = -1;
    std::uint8_t attackerFlag = 0;
    std::int32_t attackType = 0;
    std::uint32_t damageKind = 0;  // hitflag bits, damage kinds and effects alike
    // Effect bits that older code keeps apart from the damage kinds; flags() reads both.
    std::uint32_t effectFlags = 0;
    // The spell or skill behind the hit, -1 for none; the take-hit rules do not read it.
    std::int32_t skillId = -1;
    // The callback's arguments. A spell's: its level, the caster's level, magic, class and
    // spell power percent. A fixed-damage hit (second argument 0): the damage, then its
    // percent bonuses against demons, undead and animals.
    std::int32_t damageArg0 = 0;  // above 0 when the record does damage
    std::int32_t damageArg1 = 0;
    std::int32_t damageArg2 = 0;
    std::int32_t damageArg3 = 0;
    std::int32_t damageArg4 = 0;
    std::int32_t durationMs = 0;  // how long a cold hit chills; 0 none
    // Percent added to the target's resistances, indexed by Resistance.
    std::array<std::int8_t, 5> resistanceModifier{};
    DamageCallback callback = nullptr;  // null only in a cleared record
    std::int32_t toHit = 0;             // a healing hit's spell id instead
    std::int32_t attackerLevel = 0;

    std::uint32_t flags() const { return damageKind | effectFlags; }
    bool has(std::uint32_t flag) const { return (flags() & flag) != 0; }

    // The callback's damage; a hit of fixed damage is raised by its bonus against the target's
    // category (8 demon, 4 undead, 2 animal). A cleared record does nothing.
    double rollDamage(std::uint32_t targetCategory) const {
        if (!callback) return 0;
        const double damage = callback(damageArg0, damageArg1, damageArg2, damageArg3, damageArg4);
        if (damageArg1 != 0) return damage;
        std::int32_t percent = 0;
        if (targetCategory == targetcategory::kDemon) percent = damageArg2;
        if (targetCategory == targetcategory::kUndead) percent = damageArg3;
        if (targetCategory == targetcategory::kAnimal) percent = damageArg4;
        return damage + damage * percent / 100;
    }

    // The damage after the target's resistances (percent, indexed by Resistance), each raised
    // by this record's modifier: the first kind the hit carries, in the order physical, magic,
    // fire, lightning, cold, whose resistance is not 0 scales it. A sure hit ignores the
    // target's physical resistance but not the record's own physical modifier.
    ResistedDamage resist(double damage, const std::array<std::int32_t, 5>& resistance) const {
        struct Kind {
            std::uint32_t flag;
            Resistance index;
        };
        static constexpr Kind kOrder[] = {{hitflag::kPhysical, kPhysicalResistance},
                                          {hitflag::kMagic, kMagicResistance},
                                          {hitflag::kFire, kFireResistance},
                                          {hitflag::kLightning, kLightningResistance},
                                          {hitflag::kCold, kColdResistance}};
        for (const Kind& kind : kOrder) {
            if (!has(kind.flag)) continue;
            const bool ignored = kind.flag == hitflag::kPhysical && has(hitflag::kSureHit);
            const std::int32_t total =
                (ignored ? 0 : resistance[kind.index]) + resistanceModifier[kind.index];
            if (total == 0) continue;
            if (total > 99) return {false, 0};
            return {true, damage * (1 - total / 100.0)};
        }
        return {true, damage};
    }
};
