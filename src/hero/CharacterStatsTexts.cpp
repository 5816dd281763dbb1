// The character panel's values as the hero's stats format them: each value's text, and its
// colour by whether items and effects raised or lowered it.
#include <algorithm>
#include <cmath>

#include "hero/CharacterStats.h"
#include "hero/HeroAnimation.h"
#include "hero/StatsOwner.h"
#include "items/ItemFormat.h"

namespace {

using S = CharacterStats;
// Each formatter below picks one of these four colours beside its text, so both leave together in
// the same StatText.
constexpr std::int32_t kPlainText = StatText::kPlain;
constexpr std::int32_t kLoweredText = StatText::kLowered;
constexpr std::int32_t kRaisedText = StatText::kRaised;
constexpr std::int32_t kAtLimitText = StatText::kAtLimit;
// The damage reduction shown at its limit above this.
constexpr std::int32_t kDamageReductionCap = 75;

// Lowered when any is below 0, else raised when any is above 0.
std::int32_t colourOfSigns(std::initializer_list<std::int32_t> values) {
    bool raised = false;
    for (std::int32_t v : values) {
        // A negative value ends the search at once, so it wins whatever its place: {5, -1, 0} is
        // lowered although 5 came first. An empty list stays plain.
        if (v < 0) return kLoweredText;
        raised = raised || v > 0;
    }
    return raised ? kRaisedText : kPlainText;
}

// Raised above the neutral value, lowered below it.
std::int32_t colourAround(std::int32_t value, std::int32_t neutral) {
    if (value > neutral) return kRaisedText;
    return value < neutral ? kLoweredText : kPlainText;
}

// A signed total: its own text below 0 (lowered), with a plus above 0 (raised), "-" at 0.
void signedText(StatText& out, std::int32_t a, const char* negative, const char* positive) {
    // The number brings its own minus sign: with "%i%%" and "+%i%%", -5 gives "-5%" and 5 gives
    // "+5%". A caller that colours by another rule overwrites the colour afterwards.
    if (a < 0) {
        out = {formatItemText(negative, a), kLoweredText};
    } else if (a > 0) {
        out = {formatItemText(positive, a), kRaisedText};
    } else {
        out = {"-", kPlainText};
    }
}

// Looks 1 to 3 count as holding a shield; with another look both block texts are "-", whatever the
// bonuses.
bool holdsShield(std::int32_t weaponLook) {
    return weaponLook >= 1 && weaponLook <= 3;
}

}  // namespace

void CharacterStats::formatAttributeText(StatText& out, StatId id) const {
    // The number is the total, but the colour looks at the attribute's own bonus and the bonus to
    // all attributes separately. A loss in one wins over a gain in the other: own +10 with all -2
    // is lowered, though together they add 8.
    const std::int32_t value = attributeTotal(id);
    const std::int32_t own = bonus[id].value;
    const std::int32_t all = bonus[AllAttributes].value;
    std::int32_t colour = kPlainText;
    if (own < 0 || all < 0 || value < 0) {
        colour = kLoweredText;
    } else if (own > 0 || all > 0) {
        colour = kRaisedText;
    }
    out = {formatItemText("%i", value), colour};
}

void CharacterStats::formatStrengthText(StatText& out) const {
    formatAttributeText(out, Strength);
}
void CharacterStats::formatMagicText(StatText& out) const {
    formatAttributeText(out, Magic);
}
void CharacterStats::formatDexterityText(StatText& out) const {
    formatAttributeText(out, Dexterity);
}
void CharacterStats::formatVitalityText(StatText& out) const {
    formatAttributeText(out, Vitality);
}

void CharacterStats::formatFreePointsText(StatText& out) const {
    // The text is empty unless there is a point to spend and an attribute that can still take one,
    // so leftover points disappear once the attributes are at their maximum.
    const std::int32_t points = base[FreePoints].value;
    out = {points >= 1 && anyAttributeBelowMaximum() ? formatItemText("%i", points) : "",
           kLoweredText};
}

// Shared by life and mana. The formatters of a maximum pass the same number twice and set
// isMaximum, which changes whether a negative number may show and what counts as short. The
// neutral percent is 100.
void CharacterStats::formatPoolText(StatText& out, double value, double maximum, bool isMaximum,
                                    StatId bonusId, std::int32_t percent) const {
    // A current value below 0 shows as 0, while a maximum keeps its sign, INT32_MIN being a bound
    // that changes nothing.
    const std::int32_t shown =
        std::max(static_cast<std::int32_t>(value), isMaximum ? INT32_MIN : 0);
    const std::int32_t top = static_cast<std::int32_t>(maximum);
    const std::int32_t added = bonus[bonusId].value;
    // Both sides are whole numbers here: 100.2 of 100.9 compares 100 with 100 and is not short,
    // while 99.9 of 100.2 compares 99 with 100 and is.
    const bool short_ = isMaximum ? shown < 0 : shown < top;
    std::int32_t colour = kPlainText;
    // Being short outranks the bonuses, so a wounded hero's life is lowered even when items raise
    // its maximum.
    if (short_ || added < 0 || percent < 100) {
        colour = kLoweredText;
    } else if (added > 0 || percent > 100) {
        colour = kRaisedText;
    }
    out = {formatItemText("%i", shown), colour};
}

void CharacterStats::formatMaxLifeText(StatText& out) const {
    formatPoolText(out, maxLife(), maxLife(), true, LifeBonus, lifePercent);
}
void CharacterStats::formatLifeText(StatText& out) const {
    formatPoolText(out, life, maxLife(), false, LifeBonus, lifePercent);
}
void CharacterStats::formatMaxManaText(StatText& out) const {
    formatPoolText(out, maxMana(), maxMana(), true, ManaBonus, manaPercent);
}
void CharacterStats::formatManaText(StatText& out) const {
    formatPoolText(out, mana, maxMana(), false, ManaBonus, manaPercent);
}

void CharacterStats::formatArmourText(StatText& out) const {
    // A negative armour is lowered before the bonuses are asked; otherwise a loss in either of the
    // two entries wins over a gain in the other.
    const std::int32_t value = armourValue();
    const std::int32_t colour =
        value < 0 ? kLoweredText : colourOfSigns({bonus[Armour].value2, bonus[ArmourExtra].value});
    out = {formatItemText("%i", value), colour};
}

void CharacterStats::formatAttackRatingText(StatText& out) const {
    // The dexterity is halved by a shift, as in the attack rating itself.
    const std::int32_t value =
        50 + (attributeTotal(Dexterity) >> 1) + bonus[SkillBonus].value + bonus[ToHit].value;
    // Dexterity 25 without bonuses gives 50 + 12 = 62%. Dexterity moves the number but not the
    // colour, which follows the two bonuses unless the total is negative.
    const std::int32_t colour =
        value < 0 ? kLoweredText : colourOfSigns({bonus[ToHit].value, bonus[SkillBonus].value});
    out = {formatItemText("%i%%", value), colour};
}

void CharacterStats::formatDamageText(StatText& out) const {
    // One negative entry among the seven turns the text lowered, even when the others add more
    // than it takes away.
    out = {formatItemText("%i-%i", weaponDamage(false), weaponDamage(true)),
           colourOfSigns({bonus[DamagePercent].value, bonus[SkillBonus].value,
                          bonus[AddedDamage].value, bonus[LightningDamage].value,
                          bonus[FireDamage].value, bonus[ColdDamage].value,
                          bonus[MagicDamage].value})};
}

void CharacterStats::formatSecondDamageText(StatText& out) const {
    // The physical damage on its own, so the lightning, fire, cold and magic bonuses that colour
    // formatDamageText have no say here.
    const std::int32_t low = physicalDamageMin(), high = physicalDamageMax();
    const std::int32_t colour =
        low < 0 || high < 0 ? kLoweredText
                            : colourOfSigns({bonus[DamagePercent].value, bonus[SkillBonus].value,
                                             bonus[AddedDamage].value});
    out = {formatItemText("%i-%i", low, high), colour};
}

void CharacterStats::formatResistanceText(StatText& out, std::int32_t element) const {
    const std::int32_t value = resistance(element);
    std::int32_t colour = kPlainText;
    // The limit is tested first, so it outranks the bonuses; zeroed resistances get the same
    // colour whatever their number.
    if (value >= resistanceCap(element) || total(ResistancesZeroed) != 0) {
        colour = kAtLimitText;
    } else if (value < 0) {
        colour = kLoweredText;
    } else if (value > 0 && (total(StatId(element)) > 0 || total(AllResistances) > 0)) {
        // The element doubles as the id of its resistance entry, so the element numbers and StatId
        // must stay in step. A positive number that neither entry raises stays plain.
        colour = kRaisedText;
    }
    out = {formatItemText("%i%%", value), colour};
}

void CharacterStats::formatDamageVsDemonsText(StatText& out) const {
    signedText(out, total(DamageVsDemons), "%i%%", "+%i%%");
}
void CharacterStats::formatDamageVsUndeadText(StatText& out) const {
    signedText(out, total(DamageVsUndead), "%i%%", "+%i%%");
}
void CharacterStats::formatDamageVsThirdText(StatText& out) const {
    signedText(out, total(DamageVsThird), "%i%%", "+%i%%");
}

void CharacterStats::formatReduceResistText(StatText& out, StatId id) const {
    // A reduction of the target's resistance is the hero's gain: raised below 0.
    const std::int32_t a = targetResistanceReduction(id);
    if (a == 0) {
        out = {"-", kPlainText};
        return;
    }
    // The sign is turned for the text: a total of -20 shows as "20%" in raised, a total of 15 as
    // "-15%" in lowered.
    out = {formatItemText("%i%%", -a), a < 0 ? kRaisedText : kLoweredText};
}

void CharacterStats::formatReducePhysicalResistText(StatText& out) const {
    formatReduceResistText(out, ReducePhysicalResistance);
}
void CharacterStats::formatReduceMagicResistText(StatText& out) const {
    formatReduceResistText(out, ReduceMagicResistance);
}
void CharacterStats::formatReduceFireResistText(StatText& out) const {
    formatReduceResistText(out, ReduceFireResistance);
}
void CharacterStats::formatReduceLightningResistText(StatText& out) const {
    formatReduceResistText(out, ReduceLightningResistance);
}
void CharacterStats::formatReduceColdResistText(StatText& out) const {
    formatReduceResistText(out, ReduceColdResistance);
}

void CharacterStats::formatCriticalChanceText(StatText& out) const {
    // The colour follows the bonus entry alone, so a chance that comes from elsewhere stays plain.
    // The critical damage below works the same way.
    out = {formatItemText("%i%%", criticalChance()), colourAround(bonus[CriticalChance].value, 0)};
}
void CharacterStats::formatCriticalDamageText(StatText& out) const {
    out = {formatItemText("%i%%", criticalDamage()), colourAround(bonus[CriticalDamage].value, 0)};
}

void CharacterStats::formatAttackerDamageText(StatText& out) const {
    // The low end is kept in value and the high end in value2, so base and bonus are added for
    // each end separately.
    const std::int32_t low = base[AttackerDamage].value + bonus[AttackerDamage].value;
    const std::int32_t high = base[AttackerDamage].value2 + bonus[AttackerDamage].value2;
    if (low == 0 && high == 0) {
        out = {"-", kPlainText};
        return;
    }
    std::int32_t colour = kPlainText;
    // The colour needs both ends on the same side of 0: 2-6 is raised, while 0-6 stays plain.
    if (low < 0 && high < 0) {
        colour = kLoweredText;
    } else if (low > 0 && high > 0) {
        colour = kRaisedText;
    }
    out = {formatItemText("%i-%i", low, high), colour};
}

void CharacterStats::formatBlockChanceText(StatText& out) const {
    if (!holdsShield(weaponLook)) {
        out = {"-", kPlainText};
        return;
    }
    out = {formatItemText("%i%%", blockChance()), colourAround(bonus[BlockChance].value, 0)};
}

void CharacterStats::formatBlockRateText(StatText& out) const {
    if (!holdsShield(weaponLook)) {
        out = {"-", kPlainText};
        return;
    }
    // A total of 30 shows as 130% in raised, one of -20 as 80% in lowered. The colour goes by the
    // number shown, unlike that of the block chance, which goes by its bonus.
    const std::int32_t rate = 100 + total(BlockRate);
    out = {formatItemText("%i%%", rate), colourAround(rate, 100)};
}

void CharacterStats::formatDamageTakenText(StatText& out) const {
    // Damage taken away shows as a negative number, damage added with a plus.
    const std::int32_t a = total(DamageTaken);
    // A total of 5 shows as "-5" in raised and a total of -5 as "+5" in lowered. These are the
    // opposite signs to signedText, which is why it is not used here.
    if (a > 0) {
        out = {formatItemText("%i", -a), kRaisedText};
    } else if (a < 0) {
        out = {formatItemText("+%i", -a), kLoweredText};
    } else {
        out = {"-", kPlainText};
    }
}

void CharacterStats::formatDamageReductionText(StatText& out) const {
    const std::int32_t value = static_cast<std::int32_t>(damageReduction(total(Level) != 0));
    // The bonus proposes a colour and the final value may overrule it. Exactly 75 keeps the bonus
    // colour, since the limit colour needs more than the cap.
    std::int32_t colour = colourAround(total(DamageReduction), 0);
    if (value < 0) {
        colour = kLoweredText;
    } else if (value > kDamageReductionCap) {
        colour = kAtLimitText;
    }
    out = {formatItemText("%i%%", value), colour};
}

void CharacterStats::formatLightRadiusText(StatText& out) const {
    // Whole sixteenths first: the text moves in steps of 100.
    const std::int32_t value = static_cast<std::int32_t>(total(LightRadius) * 0.0625) * 100;
    // A radius of 16 is the neutral 100%. For 31 the product 1.9 is cut to 1, still 100% in plain;
    // 32 shows 200% in raised.
    out = {formatItemText("%i%%", value), colourAround(value, 100)};
}

void CharacterStats::formatSpellLevelBonusText(StatText& out) const {
    signedText(out, total(AllSpellLevels), "%i", "+%i");
    // Replaces the colour signedText chose from the total, so levels that do not come from the
    // bonus entry show in plain.
    out.color = colourAround(bonus[AllSpellLevels].value, 0);
}

void CharacterStats::formatSpellPowerText(StatText& out) const {
    const std::int32_t a = total(SpellPower);
    signedText(out, a, "%i%%", "+%i%%");
    const std::int32_t added = bonus[SpellPower].value;
    // Here too signedText's colour is replaced: a loss in the total or in the bonus is lowered,
    // but a gain needs the bonus itself to be above 0.
    if (a < 0 || added < 0) {
        out.color = kLoweredText;
    } else {
        out.color = added > 0 ? kRaisedText : kPlainText;
    }
}

void CharacterStats::formatSpellHitText(StatText& out) const {
    out = {formatItemText("%i%%", spellHitRating()), kPlainText};
}

void CharacterStats::formatDamagePerSecond(StatText& out) const {
    const double average = (weaponDamage(true) + weaponDamage(false)) * 0.5;
    const float speed = static_cast<float>(total(AttackSpeed)) / 100.0f;
    // Without an owner the duration stays 0, which makes the rate and so the whole result 0.
    const std::int32_t ms = owner ? owner->attackDurationMs(heroanim::kAttack, speed) : 0;
    // An attack of no time strikes no blows: no hero's attack takes less than a frame.
    const double rate = ms > 0 ? 1000.0 / ms : 0.0;
    // The chance and the damage of a critical hit as fractions, not in whole hundreds.
    const double k = std::min(criticalChance(), 100) / 100.0;
    // Critical damage is an extra on top of the normal blow: 50 means 1.5 times the damage.
    const double m = criticalDamage() / 100.0 + 1;
    // Normal and critical blows, weighted by how often each falls. With 2 blows a second, an
    // average of 15, a chance of 25 and critical damage of 100 this is 2 * 15 * 0.75 + 2 * 2 * 15
    // * 0.25 = 37.5. The limit of 100 on the chance keeps the first weight from going below 0.
    const double v = rate * average * (1 - k) + m * rate * average * k;
    const std::int32_t whole = static_cast<std::int32_t>(v);
    const std::int32_t hundredths = static_cast<std::int32_t>(100 * (v - whole));
    out = {formatItemText("%i.%i", whole, hundredths), v < 0 ? kLoweredText : kPlainText};
}
