// The hero's blows, shots and casts at their action frames: the hit records with the ability
// modifiers and critical hits, the struck cells, the elemental hits of the equipment, the
// spells cast on striking, and the cast through the action manager.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/HitTarget.h"

namespace {

using S = CharacterStats;

// Ability ids the blows tell apart.
constexpr std::int32_t kCleave = 1;
constexpr std::int32_t kCharge = 4;
constexpr std::int32_t kMultipleShot = 6;
constexpr std::int32_t kGuidedArrow = 8;
constexpr std::int32_t kSightlessEye = 9;
constexpr std::int32_t kCleaveToo = 16;
constexpr std::int32_t kMortalStrike = 19;
// The blow that endCharge queues carries this id rather than kCharge, and buildMeleeHit scales its
// damage by the steps run.
constexpr std::int32_t kChargeHit = 31;
// The stacks of kSacrificeEffect decide whether a blow or shot costs life, and this spell's extra
// value is the amount.
constexpr std::int32_t kSacrificeSpell = 41;
constexpr std::int32_t kSacrificeEffect = 4;
constexpr std::int32_t kMaxChargeSteps = 10;
// Skills are cast as 100 + their id.
constexpr std::int32_t kTriggersChanceToCast = 0x8000;

// Sounds.
constexpr std::int32_t kSwingSound = 71;  // or 72
constexpr std::int32_t kFrenzySound = 85;
constexpr std::int32_t kMortalStrikeSound = 86;
constexpr std::int32_t kCleaveHitSound = 88;
constexpr std::int32_t kHeavyHitSound = 91;
constexpr std::int32_t kBowSound = 4;
constexpr std::int32_t kMultipleShotSound = 84;
// The weapon's wear on a blow or shot.
constexpr std::int32_t kWeaponWear = 3;
// The guided arrow's launcher values.
constexpr std::int32_t kGuidedRange = 650;
constexpr std::uint32_t kGuidedExclude = 544;

// Damage callback of the weapon hits: their damage is already rolled when the record is filled, so
// the first argument comes back unchanged.
double identity(std::int32_t a, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return a;
}

// Damage callback of the elemental hits: a whole number from lo to hi, both included. For 5 and 9
// the remainder is taken by 5, giving 0 to 4, so the result is 5 to 9. An inverted range returns
// lo first, as the remainder could otherwise be taken by zero.
double uniform(std::int32_t lo, std::int32_t hi, std::int32_t, std::int32_t, std::int32_t) {
    if (hi < lo) return lo;
    const std::int32_t roll = crt::rand() % (hi - lo + 1);
    return lo + roll;
}

// A monster form's attack sound rises less with the speed than the hero's own swing.
float formAttackPitch(double attackSpeed) {
    // At an attackSpeed of 0.6 this gives 1.2, where the hero's own swing gives 1.3. Both stop at
    // 1.6, the form at a speed of 1.8 and the swing at 1.2.
    return static_cast<float>(std::min(attackSpeed / 3 + 1, 1.6));
}

bool isCleave(std::int32_t ability) {
    return ability == kCleave || ability == kCleaveToo;
}

// Clamps before narrowing, because a plain cast would turn 200 into -56 and reverse the sign of
// the modifier.
std::int8_t modifierByte(std::int32_t value) {
    return static_cast<std::int8_t>(std::clamp(value, -128, 127));
}

}  // namespace

// Common start of the melee and ranged records. The callers still have to set toHit, and finishHit
// adds the damage and the remaining flags.
HitRecord Player::weaponHit(std::uint32_t damageKind) {
    HitRecord hit;
    hit.attacker = &presence;
    const EntityRef ref = presence.entityRef();
    hit.attackerKind = ref.kind;
    hit.attackerId = ref.id;
    hit.attackerLevel = stats.level();
    hit.attackType = attacktype::kDirect;
    hit.damageKind = damageKind;
    hit.callback = identity;
    return hit;
}

// Rolls fresh damage on each call, so two targets of one swing can take different amounts. The
// flat bonus goes in before the multiplier, and finishHit applies a critical hit to the scaled
// result. An ability without a case in either switch strikes with the plain roll and attack
// rating.
HitRecord Player::buildMeleeHit() {
    HitRecord hit = weaponHit(hitflag::kPhysical | hitflag::kBlockable);
    double damage = stats.rollPhysicalDamage(false);
    hit.toHit = stats.attackRating();

    const std::int32_t ability = pendingAbility;
    double multiplier = 1;
    switch (ability) {
        case skillid::kValiantStrike:
            damage += skillValue(skillid::kValiantStrike, 1);
            break;
        case kChargeHit: {
            // The charge blow gives up the blockable flag and knocks back without depending on the
            // chance rolled in finishHit.
            hit.damageKind = (hit.damageKind & ~hitflag::kBlockable) | hitflag::kKnockBack;
            // The steps counted by chargeStep stop adding damage at the cap. With a skill value of
            // 25 and 4 steps the multiplier is 1 + 25 * 4 / 100 = 2.
            chargeSteps = std::min(chargeSteps, kMaxChargeSteps);
            multiplier = 1 + skillValue(kChargeHit, 1) * chargeSteps / 100;
            break;
        }
        case kCleave:
        case kCharge:
        case kGuidedArrow:
        case kSightlessEye:
        case kCleaveToo:
        case kMortalStrike:
            multiplier = 1 + skillValue(ability, 1) / 100;
            break;
        case kMultipleShot:
            // This skill's value 1 is the number of arrows in shoot, so the damage percentage is
            // value 2.
            multiplier = 1 + skillValue(kMultipleShot, 2) / 100;
            break;
        default:
            break;
    }
    switch (ability) {
        case kCleave:
        case skillid::kValiantStrike:
        case kCharge:
        case kGuidedArrow:
        case kCleaveToo:
        case kMortalStrike:
        case kChargeHit:
            hit.toHit += static_cast<std::int32_t>(skillValue(ability, 2));
            break;
        default:
            break;
    }
    damage *= multiplier;
    finishHit(hit, damage);
    return hit;
}

// Sums its own to-hit instead of using attackRating: level 10, dexterity 60, bonuses of 15 and 5
// and the fixed 50 make 140, or 160 for hero class 1. kSightlessEye gets no multiplier here, since
// shoot hands its values to the launcher.
HitRecord Player::buildRangedHit() {
    HitRecord hit = weaponHit(hitflag::kPhysical | hitflag::kBlockable | hitflag::kRanged);
    double damage = stats.rollPhysicalDamage(true);
    hit.toHit = stats.level() + stats.attributeTotal(S::Dexterity) + stats.bonus[S::ToHit].value +
                stats.bonus[S::SkillBonus].value + 50 + (heroClass == 1 ? 20 : 0);
    double multiplier = 1;
    if (pendingAbility == kMultipleShot) multiplier = 1 + skillValue(kMultipleShot, 2) / 100;
    if (pendingAbility == kGuidedArrow) {
        multiplier = 1 + skillValue(kGuidedArrow, 1) / 100;
        hit.toHit += static_cast<std::int32_t>(skillValue(kGuidedArrow, 2));
    }
    damage *= multiplier;
    finishHit(hit, damage);
    return hit;
}

// Completes a record whose damage is already scaled by the ability. The fraction is dropped and at
// least 1 is kept, so a weak blow still carries damage. A critical damage of 50 turns 40 into 60.
void Player::finishHit(HitRecord& hit, double damage) {
    // A critical hit: the chance and extra damage never fall below the class's own.
    if (crt::rand() % 100 < stats.criticalChance()) {
        damage += stats.criticalDamage() / 100.0 * damage;
    }
    hit.damageArg0 = std::max(1, static_cast<std::int32_t>(damage));
    // A fixed-damage record: no maximum, then the bonuses against demons, undead and animals.
    hit.damageArg1 = 0;
    hit.damageArg2 = stats.total(S::DamageVsDemons);
    hit.damageArg3 = stats.total(S::DamageVsUndead);
    hit.damageArg4 = stats.total(S::DamageVsThird);
    hit.resistanceModifier[HitRecord::kPhysicalResistance] =
        modifierByte(stats.targetResistanceReduction(S::ReducePhysicalResistance));
    const std::int32_t knockback = crt::rand() % 100;
    // The roll runs from 0 to 99, so a chance of 0 never sets the flag and 100 always does. The
    // flag is only added, which keeps the one a charge blow already has.
    if (knockback < stats.bonus[S::KnockbackChance].value) hit.damageKind |= hitflag::kKnockBack;
    if (stats.bonus[S::LifeSteal].value != 0) hit.damageKind |= hitflag::kStealsLife;
    if (stats.bonus[S::ManaSteal].value != 0) hit.damageKind |= hitflag::kStealsMana;
    if (stats.bonus[S::IgnoreDefense].value != 0) hit.damageKind |= hitflag::kSureHit;
}

// One record for each element, in the order of kElements. They copy the attacker and the to-hit
// from the main hit, so the ability's to-hit bonus counts for them too, but its damage multiplier
// does not. The damage stays a range for uniform to roll.
std::array<HitRecord, 4> Player::buildElementalHits(const HitRecord& main) const {
    struct Element {
        S::StatId damage;
        std::uint32_t flag;
        S::StatId reduction;
        HitRecord::Resistance resistance;
        std::int32_t durationMs;
    };
    static constexpr Element kElements[4] = {
        {S::FireDamage, hitflag::kFire, S::ReduceFireResistance, HitRecord::kFireResistance, 0},
        {S::LightningDamage, hitflag::kLightning, S::ReduceLightningResistance,
         HitRecord::kLightningResistance, 0},
        {S::MagicDamage, hitflag::kMagic, S::ReduceMagicResistance, HitRecord::kMagicResistance, 0},
        {S::ColdDamage, hitflag::kCold, S::ReduceColdResistance, HitRecord::kColdResistance, 1000},
    };
    std::array<HitRecord, 4> hits{};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const Element& e = kElements[i];
        const std::int32_t lo = stats.total(e.damage);
        const std::int32_t hi = stats.base[e.damage].value2 + stats.bonus[e.damage].value2;
        // An element without damage keeps its empty record. Its unset callback is what meleeAttack
        // tests to leave it out, so the slots keep their positions.
        if (lo + hi <= 0) continue;
        HitRecord& hit = hits[i];
        hit.attacker = main.attacker;
        hit.attackerKind = main.attackerKind;
        hit.attackerId = main.attackerId;
        hit.attackType = main.attackType;
        hit.toHit = main.toHit;
        hit.attackerLevel = main.attackerLevel;
        hit.damageKind = e.flag;
        hit.callback = uniform;
        hit.damageArg0 = lo;
        hit.damageArg1 = hi;
        hit.durationMs = e.durationMs;
        hit.resistanceModifier[e.resistance] =
            modifierByte(stats.targetResistanceReduction(e.reduction));
    }
    return hits;
}

// Each listed spell rolls its own chance, so one strike can set off several or none. The final 0
// stands where performCast passes the pending cost.
void Player::castStrikeSpells(TilePoint target) {
    std::vector<ItemSpell> spells;
    if (!stats.listStrikeSpells(spells)) return;
    ActionManagerPort* actions = ActionManagerPort::installed();
    for (const ItemSpell& spell : spells) {
        if (crt::rand() % 100 < spell.chance && actions) {
            actions->castHeroSpell(spell.spell, cell, target, 0);
        }
    }
}

void Player::paySacrifice() {
    if (effects.stackCount(kSacrificeEffect) <= 0 || animationMode == heroanim::kDeath) return;
    stats.life -= AbilityTables::current().spellExtraValue(kSacrificeSpell, stats);
    // The upper limit matters if the extra value is negative: the subtraction then raises life,
    // but not beyond the maximum.
    stats.life = std::min(stats.life, stats.maxLife());
}

// One blow at the cell in front, or at three cells for a cleave. A two-blow form calls this at the
// quarter and three-quarter frames, others once at the half frame. Only the attack sound and the
// log line depend on first; spells, hits, wear and the sacrifice are handled on both calls.
void Player::meleeAttack(bool first) {
    const std::int32_t ability = pendingAbility;
    const TilePoint front = stepPoint(cell, facing);
    TilePoint cells[3] = {front, front, front};
    std::int32_t cellCount = 1;
    if (isCleave(ability)) {
        // The two neighbouring directions of eight. The mask wraps them round: facing 0 gives 1
        // and 7, facing 7 gives 0 and 6.
        cells[1] = stepPoint(cell, (facing + 1) & 7);
        cells[2] = stepPoint(cell, (facing + 7) & 7);
        cellCount = 3;
    }
    const float pitch = static_cast<float>(std::min(attackSpeed * 0.5 + 1, 1.6));
    std::int32_t sound = kSwingSound + (crt::rand() & 1);
    ActionManagerPort* actions = ActionManagerPort::installed();
    if (ability == skillid::kValiantStrike && actions)
        actions->useHeroSkill(skillid::kValiantStrike, cell, front, 0);
    if (ability == skillid::kFrenzy) sound = kFrenzySound;
    if (ability == kMortalStrike) {
        applyEffectById(15);
        sound = kMortalStrikeSound;
    }
    if (first) {
        if (hasMonsterForm())
            playFormSound(heroanim::kAttack, formAttackPitch(attackSpeed));
        else
            playMisc(sound, pitch);
        // The run log follows the attack's frames to the blow.
        logCell("HERO: Player: strikes");
    }
    castStrikeSpells(front);

    bool struck = false;
    for (std::int32_t i = 0; i < cellCount; ++i) {
        HitTarget* target = map_ ? map_->targetAt(cells[i]) : nullptr;
        if (!target || target == &presence) continue;
        // Built inside the loop so that damage, critical hit and knockback are rolled separately
        // for each target.
        const HitRecord hit = buildMeleeHit();
        if (target->takeHit(hit)) struck = true;
        const std::array<HitRecord, 4> elemental = buildElementalHits(hit);
        for (std::size_t e = 0; e < elemental.size(); ++e) {
            // Elemental effects appear even when takeHit returned false. The map is not null here,
            // because a target was found through it.
            if (elemental[e].callback)
                map_->spawnHitEffect(static_cast<std::int32_t>(e), elemental[e], cells[i]);
        }
    }
    if (struck) {
        // Wear comes once for a swing that struck, however many targets it hit, and not for a
        // miss.
        inventory.wearEquipment(kWeaponWear);
        if (isCleave(ability)) playMisc(kCleaveHitSound, 1.0f);
        if (ability == skillid::kValiantStrike) {
            applyEffectById(16);
            playMisc(kHeavyHitSound, 1.0f);
        }
        if (ability == kMortalStrike || ability == kChargeHit) playMisc(kHeavyHitSound, 1.0f);
        if (ability == skillid::kFrenzy) applyEffectById(17);
    }
    paySacrifice();
    breakEffect19(false);
}

// Launches the shot towards pendingCell at the attack's half frame. Unlike a melee blow, it wears
// the weapon at once, as whether the arrow hits is not yet known.
void Player::shoot() {
    const float pitch = static_cast<float>(std::min(attackSpeed * 0.5 + 1, 1.6));
    if (hasMonsterForm())
        playFormSound(heroanim::kAttack, formAttackPitch(attackSpeed));
    else
        playMisc(pendingAbility == kMultipleShot ? kMultipleShotSound : kBowSound, pitch);
    inventory.wearEquipment(kWeaponWear);
    // Only the base dexterity counts towards arrow speed, without bonuses. For hero class 1 with
    // 120 it is 32 + 120 / 12 = 42, so 0.42.
    const std::int32_t baseDexterity = stats.base[S::Dexterity].value;
    std::int32_t spread = 32;
    if (heroClass == 0) spread += baseDexterity / 16;
    if (heroClass == 1) spread += baseDexterity / 12;
    const float speed = spread / 100.0f;
    const std::int32_t count = pendingAbility == kMultipleShot
                                   ? static_cast<std::int32_t>(skillValue(kMultipleShot, 1))
                                   : 1;
    // Rolled once before launching, so a fan of several arrows is given the same record.
    const HitRecord hit = buildRangedHit();
    const std::array<HitRecord, 4> e = buildElementalHits(hit);
    pendingDone = true;
    const std::int32_t pierce = static_cast<std::uint8_t>(stats.total(S::Piercing));
    if (ActionManagerPort* actions = ActionManagerPort::installed()) {
        // The launchers take the elements in the order fire, lightning, cold, magic.
        if (pendingAbility == kGuidedArrow) {
            actions->shootGuidedArrow(cell, pendingCell, hit, e[0], e[1], e[3], e[2], kGuidedRange,
                                      speed, kGuidedExclude, pierce);
        } else if (pendingAbility == kSightlessEye) {
            actions->shootArrow(hit, cell, pendingCell, skillValue(kSightlessEye, 1) / 100,
                                skillValue(kSightlessEye, 2) / 100, speed);
        } else {
            actions->shootArrowFan(cell, pendingCell, hit, e[0], e[1], e[3], e[2], count, speed,
                                   pierce);
        }
    }
    castStrikeSpells(pendingCell);
    paySacrifice();
    breakEffect19(false);
}

void Player::performCast() {
    // Set before the cast is tried, so onHalfFrame will not perform it a second time, even if it
    // is refused.
    pendingDone = true;
    ActionManagerPort* actions = ActionManagerPort::installed();
    const std::int32_t code = pendingAbility;
    std::int32_t flags = 0;
    if (actions) {
        // Casts share one code range: lower codes are spells, the rest are skills shifted by 100,
        // so 119 is skill 19. Blows and shots compare pendingAbility with plain skill ids instead.
        if (code < kSkillAbilityCode) {
            flags = AbilityTables::current().spellFlags(code);
            const double manaBefore = stats.mana;
            if (actions->castHeroSpell(code, cell, pendingCell, pendingCost)) {
                actions->startHeroSpellCooldown(code);
                logCell("HERO: Player: casts spell " + std::to_string(code) + " with mana " +
                        std::to_string(static_cast<int>(manaBefore)) + " to " +
                        std::to_string(static_cast<int>(stats.mana)));
                // A refused cast keeps the scroll.
                if (pendingType == HeroAbility::kScroll) inventory.consumeScroll(code);
            }
        } else {
            const std::int32_t skill = code - kSkillAbilityCode;
            flags = AbilityTables::current().skillFlags(skill);
            if (actions->useHeroSkill(skill, cell, pendingCell, pendingCost)) {
                actions->startHeroSkillCooldown(skill);
            }
        }
    }
    // The flags are read before the cast, so strike spells do not depend on its success. Without
    // an action manager they stay 0 and nothing is triggered.
    if ((stateFlags & kInDungeon) && (flags & kTriggersChanceToCast)) castStrikeSpells(pendingCell);
    breakEffect19(false);
}

// The action point of shots, casts and single blows. Two-blow forms are left out because
// onQuarterFrame and onThreeQuarterFrame strike for them.
void Player::onHalfFrame() {
    if (animationMode == heroanim::kAttack) {
        if (actionKind == kRangedAction) {
            shoot();
        } else if (actionKind == kMeleeAction && !twoBlowForm()) {
            meleeAttack(true);
        }
    } else if (animationMode >= heroanim::kCastFirst && animationMode <= heroanim::kCastLast) {
        if (!pendingDone) performCast();
    }
}

std::int32_t Player::attackDuration(std::int32_t mode, double speed) const {
    const std::int32_t count = modeFrameCount(mode);
    const std::int32_t base = mode >= 0 && mode < kAnimationModes ? modeFrameMs_[mode] : 0;
    // Weapon speed counts for the attack mode only: a total of 20 gives 20 * 15 / 100.0 = 3.0.
    const double extra = mode == heroanim::kAttack ? stats.total(S::WeaponSpeed) * 15 / 100.0 : 0.0;
    // A mode without pictures still takes one frame: the panel never shows an attack of 0 ms.
    return heroanim::speedScaledFrameMs(base, extra, speed) * std::max(count, 1);
}
