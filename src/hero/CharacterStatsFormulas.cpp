// The hero's derived values: maximum life and mana, resistances, damage reduction, block,
// attack and spell-hit ratings, weapon damage, critical hits and the walking rate.
#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "hero/AbilityTables.h"
#include "hero/CharacterStats.h"
#include "hero/HeroClassTables.h"
#include "hero/StatsOwner.h"

namespace {

// While "SHIELD WALL" runs, the block chance may reach 100.
constexpr std::int32_t kShieldWallEffect = 6;
// The skill whose first value adds to the damage reduction while all damage goes to mana.
constexpr std::int32_t kResistanceCeiling = 95;
constexpr double kReductionCeiling = 90;
// Damage reduction the light and medium armour looks let the armour give, beyond the
// reduction percent of items.
constexpr double kLightArmourReduction = 40;
constexpr double kMediumArmourReduction = 55;

double percentOf(double value, std::int32_t percent) {
    return value * percent / 100.0;
}

bool isElement(std::int32_t element) {
    return element >= CharacterStats::FireResistance && element <= CharacterStats::ColdResistance;
}

std::int32_t endOf(const StatEntry& entry, bool maximum) {
    return maximum ? entry.value2 : entry.value;
}

}  // namespace

// ---- life and mana ----

double CharacterStats::maxLife() const {
    const double L = level();
    const double V = attributeTotal(Vitality);
    const double B = bonus[LifeBonus].value;
    double life;
    switch (heroClass) {
        case 0:
            life = 2 * L + 2 * V + B + 18;
            break;
        case 1:
        case 4:
        case 5:
            // Vitality from bonuses counts one and a half times, base vitality once, so the two
            // are read apart. Base 20, bonus 10 and level 5, with no life bonus, give 15 + 20 + 10
            // + 23 = 68.
            life = 1.5 * (bonus[Vitality].value + bonus[AllAttributes].value) +
                   base[Vitality].value + 2 * L + B + 23;
            break;
        case 3:
            life = 2 * L + 2.5 * V + B + 17;
            break;
        default:
            life = L + V + B + 9;
            break;
    }
    // The percent scales the flat bonus too, and a large penalty stops at 0 instead of a negative
    // maximum.
    return std::max(0.0, percentOf(life, lifePercent));
}

double CharacterStats::maxMana() const {
    const double L = level();
    const double M = attributeTotal(Magic);
    const double B = bonus[ManaBonus].value;
    double mana;
    switch (heroClass) {
        case 0:
        case 4:
            mana = L + M + B - 1;
            break;
        case 1:
        case 5:
            // Only the magic bonus counts half again; the bonus to all attributes counts once.
            mana = 1.5 * bonus[Magic].value + bonus[AllAttributes].value + base[Magic].value +
                   2 * L + B + 5;
            break;
        case 3:
            mana = M + B;
            break;
        default:
            mana = 2 * L + 2 * M + B - 2;
            break;
    }
    return std::max(0.0, percentOf(mana, manaPercent));
}

void CharacterStats::addLife(double amount) {
    // A negative amount may leave life below 0, which currentLife shows as 0. When the maximum has
    // dropped below the present life, adding 0 is enough to bring it down.
    life = std::min(life + amount, maxLife());
}

void CharacterStats::addMana(double amount) {
    mana = std::min(mana + amount, maxMana());
}

void CharacterStats::restoreSavedLifeMana() {
    // The level, attributes and bonuses must be in place first, or the saved values are cut to a
    // maximum that is too low.
    life = std::min(savedLife, maxLife());
    mana = std::min(savedMana, maxMana());
}

// ---- defence ----

std::int32_t CharacterStats::resistanceCap(std::int32_t element) const {
    if (!isElement(element)) return 0;
    // Maps 11..14 to 66..69, which needs both runs of ids to keep the same order.
    const StatId maximumEntry = StatId(element - FireResistance + MaxFireResistance);
    const std::int32_t cap = heroclass::classTable(heroClass).resistanceCap + total(maximumEntry) +
                             total(MaxAllResistances);
    return std::min(kResistanceCeiling, cap);
}

std::int32_t CharacterStats::resistance(std::int32_t element) const {
    if (total(ResistancesZeroed) != 0 || !isElement(element)) return 0;
    std::int32_t r = total(StatId(element)) + total(AllResistances);
    // Bonus levels count here, unlike in maxLife. With 40 for the element, 10 for all, level 21
    // and difficulty 2, class 3 gets 50 + 10 - 50 = 10 before the cap.
    if (heroClass == 3) r += total(Level) / 2;
    r -= 25 * difficulty;
    // No lower bound: the harder difficulties may leave a resistance below 0.
    return std::min(r, resistanceCap(element));
}

std::int32_t CharacterStats::targetResistanceReduction(std::int32_t id) const {
    if (id < ReduceFireResistance || id > ReducePhysicalResistance) return 0;
    return std::clamp(total(StatId(id)) + total(ReduceAllResistances), -100, 100);
}

std::int32_t CharacterStats::armourValue() const {
    return total(Armour) + attributeTotal(Dexterity) / 5;
}

double CharacterStats::damageReduction(bool withLevel) const {
    const heroclass::ClassTable& table = heroclass::classTable(heroClass);
    const std::int32_t a = withLevel ? level() : 0;
    // At level 20 with a factor of 2 and armour 50, k is 40 and p is (50 - 20) / 40 * 100 = 75.
    // Armour below the level makes p negative when the factor is positive.
    const double k = double(table.damageReductionFactor) * a;
    // Without the level term the armour has nothing to be measured against: it then gives
    // no reduction, and only the item percent and the mana shield count.
    const double p = k != 0 ? (armourValue() - a) / k * 100 : 0;
    double s = 0;
    // Integer division: 99 percent adds nothing, 100 or more brings in the skill's value.
    if (total(DamageToMana) / 100 >= 1) {
        s = AbilityTables::current().skillEffectValue(skillid::kManaShield, *this);
    }
    const double e = total(DamageReduction);
    double r = s + p + e;
    if (armourLook == kLightArmourLook && r - e > kLightArmourReduction) r = kLightArmourReduction;
    if (armourLook == kMediumArmourLook && r - e > kMediumArmourReduction) {
        r = kMediumArmourReduction;
    }
    if (r - e > table.damageReductionCap) r = table.damageReductionCap;
    return std::clamp(r, 0.0, kReductionCeiling);
}

std::int32_t CharacterStats::blockChance() const {
    std::int32_t x = 0;
    if (weaponLook >= 1 && weaponLook <= 3) {  // with a shield
        // Taking at least level 1 keeps the divisor from being 0. Dexterity 45, block chance 30
        // and level 15 give 30 * 30 / 30 = 30 before the class modifier; with dexterity below 15 a
        // positive block chance lowers the result.
        const double twiceLevel = 2.0 * std::max(level(), 1);
        x = static_cast<std::int32_t>((attributeTotal(Dexterity) - 15) *
                                      double(total(BlockChance)) / twiceLevel) +
            heroclass::classTable(heroClass).blockModifier;
    }
    const bool shieldWall = owner && owner->timedEffectStacks(kShieldWallEffect) != 0;
    // The timed effect adds nothing itself, it raises the upper limit. Without a shield x is 0 and
    // the lower limit makes it 5.
    return std::clamp(x, 5, shieldWall ? 100 : 75);
}

double CharacterStats::damageToManaFraction() const {
    return std::clamp(total(DamageToMana) / 100.0, 0.0, 1.0);
}

// ---- attack ----

std::int32_t CharacterStats::attackRating() const {
    // The dexterity is halved by a shift, which rounds a negative value down.
    return bonus[SkillBonus].value + bonus[ToHit].value + (attributeTotal(Dexterity) >> 1) +
           level() + heroclass::classTable(heroClass).toHitBonus + 50;
}

std::int32_t CharacterStats::spellHitRating() const {
    return attributeTotal(Magic) / 2 + heroclass::classTable(heroClass).spellHitBonus +
           3 * level() + 60;
}

// Strength and dexterity weigh in by class, and the result is cut to a whole number of at least 1.
// With strength 60, dexterity 100 and level 20, a bow gives class 1 160 * 20 / 200 = 16 and the
// other classes 60 * 20 / 200 = 6.
std::int32_t CharacterStats::attributeDamageTerm(bool bow) const {
    const std::int32_t STR = attributeTotal(Strength);
    const std::int32_t DEX = attributeTotal(Dexterity);
    const std::int32_t L = level();
    float term;
    if (bow) {
        term = heroClass == 1 ? float((DEX + STR) * L) / 200 : float(STR * L) / 200;
    } else if (heroClass == 1) {
        term = float(STR * L) / 100;
    } else if (heroClass == 5) {
        term = float((DEX + STR) * L) / 100;
    } else {
        term = float((DEX + STR) * L) / 200;
    }
    return term < 1 ? 1 : static_cast<std::int32_t>(term);
}

std::int32_t CharacterStats::weaponRangeEnd(bool maximum) const {
    std::int32_t end = endOf(bonus[WeaponDamage], maximum);
    // Narrower than the shield test in blockChance, which takes looks 1 to 3: shield damage counts
    // for look 1 alone.
    if (weaponLook == kSwordAndShieldLook) {
        end += endOf(base[ShieldDamage], maximum) + endOf(bonus[ShieldDamage], maximum);
    }
    return end;
}

// Order matters: the percent raises the weapon's part alone, before the flat terms. Weapon damage
// 20 with 50 percent, 5 added and an attribute term of 8 gives 30 + 5 + 8 = 43.
float CharacterStats::withDamageBonuses(float d, bool bow) const {
    d += d * float(bonus[DamagePercent].value + bonus[SkillBonus].value2) / 100;
    d += float(bonus[AddedDamage].value);
    return d + float(attributeDamageTerm(bow));
}

float CharacterStats::physicalDamage(bool maximum) const {
    float d = withDamageBonuses(float(weaponRangeEnd(maximum)), weaponLook == kBowLook);
    if (heroClass == 5 && owner && owner->wieldsOneHandedAlone()) d *= 1.25f;
    return d;
}

std::int32_t CharacterStats::physicalDamageMin() const {
    return static_cast<std::int32_t>(physicalDamage(false));
}

std::int32_t CharacterStats::physicalDamageMax() const {
    return static_cast<std::int32_t>(physicalDamage(true));
}

std::int32_t CharacterStats::weaponDamage(bool maximum) const {
    float d = physicalDamage(maximum);
    // Elemental damage joins after the percent and class 5's extra quarter, so neither raises it.
    // Cutting to a whole number waits until the sum is done.
    for (StatId element : {FireDamage, LightningDamage, MagicDamage, ColdDamage}) {
        d += float(endOf(bonus[element], maximum));
    }
    return static_cast<std::int32_t>(d);
}

std::int32_t CharacterStats::rollPhysicalDamage(bool ranged) const {
    const std::int32_t low = weaponRangeEnd(false);
    const std::int32_t high = weaponRangeEnd(true);
    // An equal or reversed range skips the draw, which avoids a remainder by 0. The roll comes
    // before the bonuses, so the percent scales the rolled value.
    const std::int32_t rolled = high > low ? low + crt::rand() % (high - low) : low;
    return static_cast<std::int32_t>(withDamageBonuses(float(rolled), ranged));
}

std::int32_t CharacterStats::criticalChance() const {
    const std::int32_t own = heroclass::classTable(heroClass).criticalChance;
    const std::int32_t chance =
        own + bonus[CriticalChance].value + attributeTotal(Dexterity) / 8 - level() / 5;
    // The level's deduction can use up the bonuses but not the class's own chance. With no item
    // bonus, dexterity 40 and level 50 give +5 and -10, so the class value is returned.
    return std::max(own, chance);
}

std::int32_t CharacterStats::criticalDamage() const {
    const std::int32_t own = heroclass::classTable(heroClass).criticalDamage;
    const std::int32_t damage =
        own + bonus[CriticalDamage].value + attributeTotal(Strength) / 2 - level() / 2;
    return std::max(own, damage);
}

float CharacterStats::walkRate() const {
    // A bonus of 50 gives 0.21. The upper limit takes effect from about 79 and the lower from
    // about -93.
    return std::clamp(0.14f + 0.14f * float(bonus[WalkSpeed].value) / 100, 0.01f, 0.25f);
}
