// What each page of the character sheet shows: the text and colour of every cell.
#include <algorithm>

#include "combat/SpellTable.h"
#include "hero/CharacterStats.h"
#include "hero/ExperienceTable.h"
#include "hero/HeroAnimation.h"
#include "hero/Player.h"
#include "items/ItemFormat.h"
#include "ui/CharacterPanel.h"
#include "ui/HeroSelectTables.h"

namespace {

using S = CharacterStats;
using CellText = CharacterPanel::CellText;

// Lies above 2147483647, so both the constant and its comparison need unsigned arithmetic.
// Experience from this value on reads "MAX"; one point less still shows its digits.
constexpr std::uint32_t kExperienceShownAsMax = 4293918720u;
// Only switches the colour of the gold text; the amount itself is shown uncapped.
constexpr std::int32_t kGoldAtItsLimit = 4000000;

StatText plainNumber(std::int32_t value, std::int32_t colour = StatText::kPlain) {
    return {formatItemText("%i", value), colour};
}

// "%i%%" of 100 plus an entry's total: raised above 100, lowered below.
StatText percentOfHundred(const S& stats, S::StatId id) {
    // The entry holds an offset from the normal 100: a total of 20 reads "120%" raised, -15 reads
    // "85%" lowered, and 0 reads "100%" plain.
    const std::int32_t value = 100 + stats.total(id);
    std::int32_t colour = StatText::kPlain;
    if (value > 100) colour = StatText::kRaised;
    if (value < 100) colour = StatText::kLowered;
    return {formatItemText("%i%%", value), colour};
}

// The low end adds the first values of base and bonus, the high end their second values. A base of
// 0 and 0 with a bonus of 3 and 8 reads "3-8". One end above 0 is enough for a range, so 0 and 5
// read "0-5"; otherwise the cell shows a dash.
StatText entryRange(const S& stats, S::StatId id) {
    const std::int32_t low = stats.base[id].value + stats.bonus[id].value;
    const std::int32_t high = stats.base[id].value2 + stats.bonus[id].value2;
    if (low > 0 || high > 0) return {formatItemText("%i-%i", low, high), StatText::kRaised};
    return {"-", StatText::kPlain};
}

// "%i%%" of a total, lowered below 0 and raised above, "-" at 0.
StatText signedPercent(std::int32_t total) {
    if (total == 0) return {"-", StatText::kPlain};
    return {formatItemText("%i%%", total), total < 0 ? StatText::kLowered : StatText::kRaised};
}

// A regeneration total: "-" at 0, lowered below 0, raised above 1 (a total of 1 stays plain).
StatText regeneration(std::int32_t total) {
    if (total == 0) return {"-", StatText::kPlain};
    std::int32_t colour = StatText::kPlain;
    if (total < 0) colour = StatText::kLowered;
    if (total > 1) colour = StatText::kRaised;
    return plainNumber(total, colour);
}

// Takes the formatter as a pointer to a const member, so a page can list its cells one per line.
// It fits formatters whose only parameter is the StatText they fill in.
StatText formatted(const S& stats, void (S::*format)(StatText&) const) {
    StatText out;
    (stats.*format)(out);
    return out;
}

// Separate from formatted because this formatter also needs the element, given as a stat entry
// such as S::FireResistance.
StatText resistanceText(const S& stats, std::int32_t element) {
    StatText out;
    stats.formatResistanceText(out, element);
    return out;
}

// Four resistance cells in the order magic, fire, lightning, cold.
void addResistances(std::vector<CellText>& out, const S& stats, std::int32_t firstCell) {
    // The order of this list decides which cell each element lands in, on both pages that use it.
    // Lightning is third, so it goes to cell 30 when the first cell is 28 and to cell 58 when it
    // is 56.
    const std::int32_t elements[] = {S::MagicResistance, S::FireResistance, S::LightningResistance,
                                     S::ColdResistance};
    for (std::int32_t i = 0; i < 4; ++i) {
        out.push_back({firstCell + i, resistanceText(stats, elements[i])});
    }
}

// Fills cells 7 to 31. The numbers must match the rows of the cell table, as nothing else ties a
// text to its place on the picture.
void generalPage(std::vector<CellText>& out, const Player& hero, const S& stats) {
    const bool topLevel = stats.level() >= experience::kMaxLevel;
    out.push_back(
        {7, plainNumber(stats.level(), topLevel ? StatText::kAtLimit : StatText::kPlain)});
    out.push_back({8, formatted(stats, &S::formatDamagePerSecond)});
    // Printed with %u, since a value above 2147483647 would come out negative with %i.
    out.push_back({9, stats.experience >= kExperienceShownAsMax
                          ? StatText{"MAX", StatText::kAtLimit}
                          : StatText{formatItemText("%u", stats.experience), StatText::kPlain}});
    // At the top level the threshold for the next level is not read at all; the same flag also
    // colours the level in cell 7.
    out.push_back({10, topLevel ? StatText{"NONE", StatText::kAtLimit}
                                : StatText{formatItemText("%u", stats.nextLevelExperience),
                                           StatText::kPlain}});
    const std::int32_t gold = const_cast<Player&>(hero).inventory.backpack.goldTotal();
    std::int32_t goldColour = StatText::kPlain;
    // The two tests cannot both hold, so their order does not matter; amounts from 0 to 3999999
    // stay plain.
    if (gold < 0) goldColour = StatText::kLowered;
    if (gold >= kGoldAtItsLimit) goldColour = StatText::kAtLimit;
    out.push_back({11, plainNumber(gold, goldColour)});
    // Must stay in the order of the stat entries from S::Strength on, because the loop below steps
    // through both with the same index.
    void (S::*totals[])(StatText&) const = {&S::formatStrengthText, &S::formatMagicText,
                                            &S::formatDexterityText, &S::formatVitalityText};
    for (std::int32_t a = 0; a < 4; ++a) {
        const std::int32_t attribute = S::Strength + a;
        const bool atMaximum = stats.isAttributeAtMaximum(attribute);
        // Base values take the even cells 12 to 18 and totals the odd cells 13 to 19, where the
        // attribute buttons sit. For dexterity, a is 2, so the base goes to cell 16 and the total
        // to cell 17. Only the base value takes the limit colour from this test; the total's
        // colour is left to its formatter.
        out.push_back({12 + 2 * a, plainNumber(stats.base[attribute].value,
                                               atMaximum ? StatText::kAtLimit : StatText::kPlain)});
        out.push_back({13 + 2 * a, formatted(stats, totals[a])});
    }
    out.push_back({20, formatted(stats, &S::formatFreePointsText)});
    out.push_back({21, formatted(stats, &S::formatMaxLifeText)});
    out.push_back({22, formatted(stats, &S::formatLifeText)});
    out.push_back({23, formatted(stats, &S::formatMaxManaText)});
    out.push_back({24, formatted(stats, &S::formatManaText)});
    out.push_back({25, formatted(stats, &S::formatArmourText)});
    out.push_back({26, formatted(stats, &S::formatAttackRatingText)});
    out.push_back({27, formatted(stats, &S::formatDamageText)});
    addResistances(out, stats, 28);
}

// Fills cells 32 to 48. The hero is needed besides the stats only for the attack duration in cell
// 45.
void offencePage(std::vector<CellText>& out, const Player& hero, const S& stats) {
    out.push_back({32, formatted(stats, &S::formatSecondDamageText)});
    out.push_back({33, entryRange(stats, S::MagicDamage)});
    out.push_back({34, entryRange(stats, S::FireDamage)});
    out.push_back({35, entryRange(stats, S::LightningDamage)});
    out.push_back({36, entryRange(stats, S::ColdDamage)});
    out.push_back({37, formatted(stats, &S::formatDamageVsDemonsText)});
    out.push_back({38, formatted(stats, &S::formatDamageVsUndeadText)});
    out.push_back({39, formatted(stats, &S::formatDamageVsThirdText)});
    out.push_back({40, formatted(stats, &S::formatReducePhysicalResistText)});
    out.push_back({41, formatted(stats, &S::formatAttackRatingText)});
    out.push_back({42, formatted(stats, &S::formatCriticalChanceText)});
    out.push_back({43, formatted(stats, &S::formatCriticalDamageText)});
    out.push_back({44, percentOfHundred(stats, S::AttackSpeed)});
    // The duration takes the speed bonus as a fraction: a total of 20 is passed as 0.2, while cell
    // 44 shows the same entry as "120%". Dividing by 100.0 keeps the fraction; a whole-number
    // division would turn 20 into 0.
    out.push_back({45, plainNumber(hero.attackDuration(heroanim::kAttack,
                                                       stats.total(S::AttackSpeed) / 100.0))});
    out.push_back({46, formatted(stats, &S::formatAttackerDamageText)});
    out.push_back({47, signedPercent(stats.total(S::LifeSteal))});
    out.push_back({48, signedPercent(stats.total(S::ManaSteal))});
}

// Fills cells 49 to 63 from the stats alone, so unlike the other pages it takes no hero.
void defencePage(std::vector<CellText>& out, const S& stats) {
    out.push_back({49, formatted(stats, &S::formatArmourText)});
    out.push_back({50, formatted(stats, &S::formatBlockChanceText)});
    out.push_back({51, formatted(stats, &S::formatBlockRateText)});
    out.push_back({52, percentOfHundred(stats, S::HitRecovery)});
    out.push_back({53, formatted(stats, &S::formatDamageTakenText)});
    // Traps deal half, normal or half again as much: only the sign of the entry counts.
    const std::int32_t traps = stats.total(S::TrapDamageHalved);
    if (traps > 0) {
        // The colour follows what is good for the hero, not the size of the number: the smaller
        // 50% is raised and the larger 150% is lowered.
        out.push_back({54, {"50%", StatText::kRaised}});
    } else if (traps < 0) {
        out.push_back({54, {"150%", StatText::kLowered}});
    } else {
        out.push_back({54, {"100%", StatText::kPlain}});
    }
    out.push_back({55, formatted(stats, &S::formatDamageReductionText)});
    addResistances(out, stats, 56);
    out.push_back({60, regeneration(stats.total(S::LifeRegeneration))});
    out.push_back({61, regeneration(stats.total(S::ManaRegeneration))});
    out.push_back({62, percentOfHundred(stats, S::WalkSpeed)});
    out.push_back({63, formatted(stats, &S::formatLightRadiusText)});
}

// Fills cells 64 to 76: first the charged ability, then the spell entries. The hero is passed in
// for the cast duration in cell 72.
void magicPage(std::vector<CellText>& out, const Player& hero, const S& stats) {
    const HeroAbility& charged = stats.chargedAbility;
    // The spell table is asked only while charges are left. No charges and a null row end the same
    // way, with "N/A" in both cells, so the name below is never read through a null pointer.
    const SpellInfo* row = charged.count > 0 ? spellInfo(charged.id) : nullptr;
    if (row) {
        out.push_back({64, {row->name, StatText::kPlain}, true});
        // Three charges left with a value of 10 read "3/10".
        out.push_back({65, {formatItemText("%i/%i", charged.count, charged.value)}});
    } else {
        out.push_back({64, {"N/A"}, true});
        out.push_back({65, {"N/A"}});
    }
    // The text shows the total, but the colour looks at the bonus alone: a base of 10 without a
    // bonus reads "10%" in plain.
    out.push_back({66,
                   {formatItemText("%i%%", stats.total(S::MagicFind)),
                    stats.bonus[S::MagicFind].value > 0 ? StatText::kRaised : StatText::kPlain}});
    // Only the shown number is capped, so a total of 130 reads "100%"; there is no lower bound.
    // The colour again depends on the bonus alone.
    out.push_back(
        {67,
         {formatItemText("%i%%", std::min(stats.total(S::DamageToMana), 100)),
          stats.bonus[S::DamageToMana].value > 0 ? StatText::kRaised : StatText::kPlain}});
    out.push_back({68, formatted(stats, &S::formatSpellLevelBonusText)});
    out.push_back({69, formatted(stats, &S::formatSpellPowerText)});
    out.push_back({70, formatted(stats, &S::formatSpellHitText)});
    out.push_back({71, percentOfHundred(stats, S::CastSpeed)});
    // The cast speed is passed as a fraction, in the same way as the attack speed on the offence
    // page.
    out.push_back({72, plainNumber(hero.attackDuration(heroanim::kCastFirst,
                                                       stats.total(S::CastSpeed) / 100.0))});
    out.push_back({73, formatted(stats, &S::formatReduceMagicResistText)});
    out.push_back({74, formatted(stats, &S::formatReduceFireResistText)});
    out.push_back({75, formatted(stats, &S::formatReduceLightningResistText)});
    out.push_back({76, formatted(stats, &S::formatReduceColdResistText)});
}

}  // namespace

// Builds a fresh list on each call, so the texts follow the stats as they are at that moment. A
// page number outside 0-3 adds nothing of its own and leaves just the name and the class.
std::vector<CharacterPanel::CellText> CharacterPanel::pageTexts(std::int32_t page) const {
    std::vector<CellText> out;
    const CharacterStats& stats = hero_.stats;
    switch (page) {
        case 0:
            generalPage(out, hero_, stats);
            break;
        case 1:
            offencePage(out, hero_, stats);
            break;
        case 2:
            defencePage(out, stats);
            break;
        case 3:
            magicPage(out, hero_, stats);
            break;
        default:
            break;
    }
    // The name and the class come last although their cells, 5 and 6, have the lowest numbers, so
    // a text's place must be taken from its cell field and not from its position in the list.
    out.push_back({kNameCell, {stats.name}, true});
    out.push_back({kClassCell, {heroselect::className(stats.heroClass)}});
    return out;
}
