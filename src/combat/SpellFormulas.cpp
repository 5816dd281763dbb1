// The spell formulas. L is the caster's level of the spell, v his character level, m his magic
// and f = 1 + spell power / 100; divisions are real unless the operands are named ints.
#include "combat/SpellFormulas.h"

#include <algorithm>

#include "combat/Caster.h"
#include "combat/DamageRolls.h"
#include "combat/SpellInfo.h"
#include "combat/SpellTable.h"
#include "hero/AbilityIds.h"

using namespace spellid;

namespace {

// Level, character level and magic are held twice because the formulas mix real and integer
// division. Replacing one form by the other changes results: with 5, L / 2 is 2.5 but level / 2 is
// 2.
struct Inputs {
    double L, v, m, f;
    std::int32_t level, heroLevel, magic;  // the same three as ints, for integer divisions
    double k;                              // the healing class factor
};

Inputs inputsOf(const Caster& caster, std::int32_t spellId) {
    Inputs in{};
    in.level = caster.spellLevel(spellId);
    in.heroLevel = caster.level();
    in.magic = caster.magic();
    in.L = in.level;
    in.v = in.heroLevel;
    in.m = in.magic;
    in.f = damage::powerFactor(caster.entry53Total());
    in.k = damage::healingClassFactor(caster.heroClass());
    return in;
}

struct Range {
    double minimum;
    double maximum;
};

// Both ends stay real numbers and already include the power factor; spellDamage cuts off the
// fraction afterwards.
Range damageRange(const Caster& caster, std::int32_t spellId) {
    const Inputs in = inputsOf(caster, spellId);
    const double L = in.L, v = in.v, m = in.m, f = in.f, k = in.k;
    const std::int32_t Li = in.level, vi = in.heroLevel, mi = in.magic;
    // Shared by flash, fireball, elemental, nova and immolation; ice blast has its own slower base
    // of 1.11.
    const double grow = damage::power(1.125, Li);
    switch (spellId) {
        case kFrostShard:
        case kFrozenOrb:
            // With magic 150, level 10 and f 1 the bracket is 2, which gives 62 to 84.
            return {((m / 150 + 1) * 3 * L + 2) * f, ((m / 150 + 1) * 4 * L + 4) * f};
        case kFireBolt:
        case kGuardian:
            // The integer division raises the level multiplier in steps at levels 3, 6, 9 and so
            // on. Level 5 with magic 50 and f 1 gives 5 * 2 + 1 + 10 = 21 up to 30.
            return {(L * (Li / 3 + 1) + 1 + m / 5) * f, (L * (Li / 3 + 1) + 10 + m / 5) * f};
        case kChargedBolt:
            return {f, (m / 5 + L) * f};
        case kHealing:
        case kHealOther:
        case kRessurect:
            // The class factor k scales both ends. Level 1 at character level 10 gives 12 to 56
            // before k and f.
            return {k * (L + v + 1) * f, k * (4 * v + 6 * L + 10) * f};
        case kHolyBolt:
            // Half the character level is rounded down: level 4 at character level 11 gives 9 + 5
            // + 9 = 23 up to 32, before f.
            return {((L - 1) * (L - 1) + vi / 2 + 9) * f, ((L - 1) * (L - 1) + vi / 2 + 18) * f};
        case kInferno:
            return {3 * f, (1.5 * L * (Li / 3 + 1) + 6) * f};
        case kFirewall:
            return {(6 * (L + v) + 4) * f, (10 * (L + v) + 40) * f};
        case kLightning:
            // The minimum stays at 4 while the maximum grows by 32 a level: 6 at level 1, 38 at
            // level 2, before f.
            return {4 * f, (32 * L - 26) * f};
        case kFlash:
            return {1.5 * v * grow * f, 3 * v * grow * f};
        case kCircleOfIce:
            // The minimum uses a stepped multiplier and the maximum a plain square, so the gap
            // widens with level: 1 at levels 1 and 2, but 4 at level 3.
            return {(L * (Li / 2 + 1) + v + 4) * f, (L * L + v + 5) * f};
        case kLightningWall:
            return {(6 * v + 8 * L + 4) * f, (10 * v + 12 * L + 40) * f};
        case kStoneCurse:
            // Both ends are the same figure and spell power has no part in it: level 4 gives 8000.
            return {(0.8 * L + 4.8) * 1000, (0.8 * L + 4.8) * 1000};
        case kFireball:
        case kElemental:
            return {(2 * v + 4) * grow * f, (2 * v + 40) * grow * f};
        case kFlameWave:
            return {(12 * L + 6) * f, (12 * L + 60) * f};
        case kChainLightning:
            return {4 * f, (10 * L - 4) * f};
        case kIceBlast: {
            const double iceGrow = damage::power(1.11, Li);
            return {(2 * v + 2) * iceGrow * f, (2 * v + 28) * iceGrow * f};
        }
        case kMindMace:
            return {(6 * L + 14) * m / 100 * f, (12 * L + 27) * m / 100 * f};
        case kGolem:
            return {(2 * L + 8) * f, (2 * L + 16) * f};
        case kMeteorCluster:
            return {((m / 75 + 1) * 8 * L + 12) * f, ((m / 75 + 1) * 16 * L + 36) * f};
        case kNova:
        case kImmolation:
            // Unlike the holy bolt, v / 2 is real here: character level 25 contributes 12.5, not
            // 12.
            return {5 * (v / 2 + 2) * grow * f, 5 * (v / 2 + 15) * grow * f};
        case kSentinel:
            // Integer and real terms are mixed on purpose of rounding: at level 5 and character
            // level 21 the minimum is (15 + 10 + 6) / 10.0 = 3.1 and the maximum (12 + 21 + 12) /
            // 4 = 11.25, before f.
            return {(Li * (Li / 2 + 1) + vi / 2 + 6) / 10.0 * f, (Li * Li / 2 + v + 12) / 4 * f};
        case kApocalypse:
            return {((4 * v + 16 * L) * (m / 100 + 1) + 24) * f,
                    ((32 * L + 6 * v) * (m / 100 + 1) + 64) * f};
        case kVivavadu:
            return {((m / 100 + 1) * 6 * L + 6) * f, ((m / 100 + 1) * 12 * L + 24) * f};
        case kDarkPact:
            return {k * (v + 2 * L + 1) * f, k * (L * L + 2 * v + 12) * f};
        case kBloodStar: {
            // Level 3, magic 50 and character level 10 give x = 1 * 50 * 50 / 100 = 25, so the
            // range is 39 to 40 before f.
            const double x = L / 3 * m * (v + 40) / 100;
            return {(x + 14) * f, (x + 15) * f};
        }
        case kSacrifice: {
            // Magic counts in whole twelfths here and in whole eighths below. Level 2 with magic
            // 50 gives x = 6 and y = 15, and character level 25 doubles both to 12 and 30.
            const double x = 0.5 * L + 1 + mi / 12;
            const double y = 0.5 * L + 8 + mi / 8;
            return {(x + x * v / 25) * f, (y + y * v / 25) * f};
        }
        default:
            return {1, 1};
    }
}

}  // namespace

double spellBaseCost(const Caster& caster, std::int32_t spellId) {
    const double L = caster.spellLevel(spellId);
    const double v = caster.level();
    // Most formulas below are written as the cost at level 1 plus a step for each further level.
    const double n = L - 1;  // levels above the first
    switch (spellId) {
        case kFrostShard:
            return 4 + n / 4;
        case kFireBolt:
            return 3 + n / 4;
        case kChargedBolt:
        case kHolyBolt:
            return 5 + n / 2;
        case kHealing:
        case kHealOther:
        case kIdentify:
            // Grows with the character and shrinks with the spell: at character level 10 it costs
            // 28 at level 1 and reaches the floor of 1 at level 10.
            return std::max(1.0, 2 * v - 3 * n + 8);
        case kInferno:
            return 10 + n;
        case kWarp:
            return 35 + n;
        case kFirewall:
            return 20 + n;
        case kTelekinesis:
            return std::max(5.0, 20 - n / 2);
        case kLightning:
            return 8 + n / 2;
        case kTownPortal:
            // The floor of 5 is reached at level 11.
            return std::max(5.0, 35 - 3 * n);
        case kFlash:
            return 15 + n;
        case kCircleOfIce:
            return 25 + n;
        case kPhasing:
            return std::max(5.0, 15 - n);
        case kLightningWall:
            return 24 + n;
        case kStoneCurse:
            return 45 + n;
        case kFireball:
            return 10 + n / 2;
        case kFlameWave:
            return 30 + 3 * n;
        case kChainLightning:
            return 18 + n;
        case kIceBlast:
            return 15 + 0.75 * n;
        case kMindMace:
            return 25 + 1.5 * n;
        case kElemental:
            return 25 + 0.75 * n;
        case kGolem:
            return 80 + 2.5 * n;
        case kFrozenOrb:
            return 30 + 2 * n;
        case kMeteorCluster:
            return 50 + 2.5 * n;
        case kGuardian:
            return 50 + 2 * n;
        case kNova:
        case kImmolation:
            return 60 + 2.5 * n;
        case kSentinel:
        case kVivavadu:
            return 75 + 2.5 * n;
        case kTeleport:
            // Level 14 still costs 15.5; the floor holds from level 15.
            return std::max(15.0, 35 - 1.5 * n);
        case kApocalypse:
            return 150 + 15 * n;
        case kBoneSpirit:
            return 15 + 1.5 * n;
        case kBloodStar:
            return L + 20;
        case kInfravision:
            return L > 8 ? 60 : 100 - static_cast<std::int32_t>(6 * n);
        case kRessurect:
            return std::max(1.0, 4 * v - 3 * n + 8);
        default:
            return 0;
    }
}

double spellCost(const Caster& caster, std::int32_t spellId) {
    // Dark pact has no base cost above, so this share is its whole price: with a maximum of 250 it
    // costs 25. The flag in the spell's table row decides which maximum counts.
    const double percent = spellId == kDarkPact ? 10 : 0;
    const bool fromLife = (spellFlags(spellId) & spellflag::kCostsLife) != 0;
    const double maximum = fromLife ? caster.maxLifeInt() : caster.maxManaInt();
    return spellBaseCost(caster, spellId) + maximum * percent / 100;
}

std::int32_t spellCooldown(std::int32_t spellId, const Caster& caster) {
    const std::int32_t L = caster.spellLevel(spellId);
    switch (spellId) {
        case kWarp:
            // Falls by 5 seconds a level, from 120000 at level 1 to the floor at level 19.
            return std::max(30000, (25 - L) * 5000);
        case kGolem:
            // 12000 at level 1; the floor is reached at level 17.
            return std::max(8000, (49 - L) * 250);
        case kFrozenOrb:
        case kMeteorCluster:
        case kGuardian:
        case kNova:
        case kApocalypse:
        case kVivavadu:
        case kImmolation:
            return 1000;
        case kSentinel:
            // 300000 at level 1; the floor is reached at level 41.
            return std::max(240000, (201 - L) * 1500);
        case kDarkPact:
            return std::max(90000, (121 - L) * 1000);
        case kInsanity:
            return std::max(30000, (40 - L) * 5000);
        default:
            return 0;
    }
}

std::int32_t spellDamage(const Caster& caster, std::int32_t spellId, bool minimum) {
    const Range range = damageRange(caster, spellId);
    // The fraction is cut off only after all factors have been applied.
    return static_cast<std::int32_t>(minimum ? range.minimum : range.maximum);
}

std::int32_t spellSecondaryDamage(const Caster& caster, std::int32_t spellId, bool minimum) {
    const Inputs in = inputsOf(caster, spellId);
    const double L = in.L, m = in.m, f = in.f;
    double value = 1;
    switch (spellId) {
        case kMeteorCluster:
            // Magic 125, level 5 and f 1 give 23 to 46.
            value = minimum ? ((m / 125 + 1) * 2 * L + 3) * f : ((m / 125 + 1) * 4 * L + 6) * f;
            break;
        case kApocalypse:
            // Derived from the main damage, which already holds the power factor, so f is not
            // applied again. The main figure is truncated before the division and the result once
            // more at the end.
            value = spellDamage(caster, spellId, minimum) / 12.0;
            break;
        case kVivavadu:
            value = minimum ? ((m / 100 + 1) * 16 * L + 3) * f : ((m / 100 + 1) * 20 * L + 6) * f;
            break;
        case kBloodStar:
            // The divisor differs by end: a main range of 39 to 40 gives 3 and 6 after truncation.
            value = spellDamage(caster, spellId, minimum) / (minimum ? 10.0 : 6.0);
            break;
        default:
            break;
    }
    return static_cast<std::int32_t>(value);
}

// The unit depends on the spell, so a caller has to know which one it asked about. Halves survive
// here: a charged bolt at level 5 yields 6.5, which truncates to 6.
double spellEffectValue(const Caster& caster, std::int32_t spellId) {
    const double L = caster.spellLevel(spellId);
    const double v = caster.level();
    switch (spellId) {
        case kFrostShard:
            return 2000 + 100 * (L - 1);
        case kChargedBolt:
            return L / 2 + 4;
        case kInferno:
            return L / 2 + 2;
        case kWarp:
            return 48 + 5 * (L - 1);
        case kFirewall:
        case kLightningWall:
            return 8000 + 2000 * L;
        case kLightning:
        case kChainLightning:
            return (L / 2 + 6) * 50;
        case kCircleOfIce:
            return 3000 + 125 * (L - 1);
        case kFlameWave:
            return L / 2 + 5;
        case kIceBlast:
        case kFrozenOrb:
            return 2000 + 250 * (L - 1);
        case kMeteorCluster:
            // Shrinks as the level rises and stays at 50 from level 26.
            return std::max(50.0, 175 - 5 * (L - 1));
        case kVivavadu:
            return 50;
        case kGuardian:
            return 400 * v + 800 * L;
        case kSentinel:
            // The cap takes hold once character level and spell level together reach 99.
            return std::min(45000.0, 400 * v + 400 * L + 5500);
        case kInsanity:
            return (L / 2 + 10) * 1000;
        case kBoneSpirit:
            return L + 10;
        case kSacrifice:
            return 30000;
        default:
            return 0;
    }
}

double spellExtraValue(std::int32_t spellId, const Caster& caster) {
    const double L = caster.spellLevel(spellId);
    switch (spellId) {
        case kChainLightning:
            return L / 2 + 3;
        case kFrozenOrb:
            // Level 18 gives 32; from level 19 the floor of 30 applies.
            return std::max(30.0, 100 - 4 * (L - 1));
        case kMeteorCluster:
            return std::min(36.0, L / 2 + 6);
        case kGuardian:
            return 800;
        case kSentinel:
            return 800 - 15 * L;
        case kVivavadu:
            // The cap is reached at level 27, where the formula would give 129.
            return std::min(128.0, 3 * L + 48);
        case kBoneSpirit:
            return 2 * L + 10;
        case kSacrifice:
            return L / 2 + 2;
        default:
            return 0;
    }
}

double spellChillDuration(const Caster& caster, std::int32_t spellId) {
    if (spellId != kVivavadu) return 0;
    // 3000 at level 1 and 4000 at level 9.
    return 3000 + 125 * (caster.spellLevel(kVivavadu) - 1.0);
}

double spellMissileSpeed(const Caster& caster, std::int32_t spellId) {
    switch (spellId) {
        case kFrostShard:
        case kFireBolt:
        case kHolyBolt:
        case kFireball:
        case kElemental:
        case kGuardian:
        case kBloodStar:
            // The real literal keeps the division from being an integer one, which would give 0
            // below level 42. No upper limit is applied here; SpellCast::cappedSpeed does that for
            // the handlers that want it.
            return (2.0 * caster.spellLevel(spellId) + 16) / 100;
        case kImmolation:
            return (caster.spellLevel(spellId) + 16.0) / 100;
        case kChargedBolt:
            return 0.08;
        case kInferno:
        case kCircleOfIce:
        case kMindMace:
        case kFrozenOrb:
        case kBoneSpirit:
            return 0.12;
        case kLightning:
        case kChainLightning:
        case kMeteorCluster:
        case kNova:
        case kSentinel:
        case kVivavadu:
            return 0.32;
        case kFlameWave:
            return 0.16;
        case kIceBlast:
            return (1.5 * caster.spellLevel(spellId) + 13) / 100;
        default:
            return 0;
    }
}
