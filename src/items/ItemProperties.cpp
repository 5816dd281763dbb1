// The properties of unique and set items and the bonuses of item sets: the draws, the effects on
// the hero by code, and which codes a table row may name.
#include "items/ItemProperties.h"

#include <array>
#include <cstdlib>

#include "common/Log.h"
#include "common/Random.h"
#include "itemdata/PropertyCodes.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"

namespace itemprop {

// The hero's stat entries the property codes feed, by their numbers.
namespace entry {
// These numbers travel from a code table's stat field through applyProperty to the hero's
// addToStat, so changing one sends its bonus to a different stat. They are not property codes:
// strength is code 1 but stat 2. The numbering has gaps, such as 6, 9 and 15, so it cannot be
// rebuilt by counting.
constexpr std::int32_t AllAttributes = 1, Strength = 2, Magic = 3, Dexterity = 4, Vitality = 5,
                       LifeBonus = 7, ManaBonus = 8, AllResistances = 10, FireResistance = 11,
                       LightningResistance = 12, MagicResistance = 13, ColdResistance = 14,
                       Armour = 16, HitRecovery = 18, BlockRate = 19, BlockChance = 20,
                       LifeRegeneration = 21, ManaRegeneration = 22, DamageTaken = 24,
                       WalkSpeed = 25, AttackerDamage = 26, AttackSpeed = 27, ToHit = 28,
                       DamagePercent = 29, DamageVsDemons = 31, DamageVsUndead = 32,
                       AddedDamage = 35, LightningDamage = 36, FireDamage = 37, ColdDamage = 38,
                       MagicDamage = 39, TrapDamageHalved = 40, KnockbackChance = 41,
                       LifeSteal = 42, ManaSteal = 43, CastSpeed = 44, AllSpellLevels = 45,
                       LightRadius = 48, CriticalChance = 49, CriticalDamage = 50, MagicFind = 52,
                       SpellPower = 53, ReduceAllResistances = 54, ReduceFireResistance = 55,
                       ReduceLightningResistance = 56, ReduceMagicResistance = 57,
                       ReduceColdResistance = 58, ReducePhysicalResistance = 59, Piercing = 60,
                       ResistancesZeroed = 61, HalfFreeze = 62, CannotBeFrozen = 63, GoldFind = 64,
                       MaxAllResistances = 65, MaxFireResistance = 66, MaxLightningResistance = 67,
                       MaxMagicResistance = 68, MaxColdResistance = 69, IgnoreDefense = 71,
                       DamageToMana = 73;
}  // namespace entry

namespace {

using CodeTable = std::array<CodeEffect, itemdata::kPropertyCodeCount>;

// What a unique's property does on the hero, by its code.
CodeTable uniqueEffects() {
    // Codes that get no entry below keep the default CodeEffect, which does nothing on the hero.
    // The known-code checks rely on that to spot codes without a rule.
    CodeTable t{};
    // The stat stays -1 for effects that do not feed a numbered stat, such as ManaPercent or
    // SpellLevels; applyProperty does not read it in those cases. The code indexes the array
    // unchecked, so it must stay below kPropertyCodeCount.
    auto set = [&t](int code, Effect effect, std::int32_t stat = -1) { t[code] = {effect, stat}; };
    set(1, Effect::Add, entry::Strength);
    set(2, Effect::Add, entry::Magic);
    set(3, Effect::Add, entry::Dexterity);
    set(4, Effect::Add, entry::Vitality);
    set(5, Effect::Add, entry::AllAttributes);
    set(7, Effect::AddCounted, entry::Armour);
    set(8, Effect::ArmourPercent, entry::Armour);
    set(9, Effect::Add, entry::ToHit);
    set(10, Effect::Add, entry::DamagePercent);
    set(11, Effect::Add, entry::AddedDamage);
    set(12, Effect::AddPair, entry::LightningDamage);
    set(13, Effect::AddPair, entry::FireDamage);
    set(14, Effect::AddPair, entry::ColdDamage);
    set(15, Effect::AddPair, entry::MagicDamage);
    set(16, Effect::Add, entry::AllResistances);
    set(17, Effect::Add, entry::FireResistance);
    set(18, Effect::Add, entry::LightningResistance);
    set(19, Effect::Add, entry::MagicResistance);
    set(20, Effect::Add, entry::ColdResistance);
    set(21, Effect::Count, entry::ResistancesZeroed);
    set(22, Effect::Add, entry::LifeRegeneration);
    set(23, Effect::Add, entry::ManaRegeneration);
    set(24, Effect::Add, entry::HitRecovery);
    set(25, Effect::Add, entry::AttackSpeed);
    set(26, Effect::Add, entry::BlockRate);
    set(27, Effect::Add, entry::WalkSpeed);
    set(28, Effect::Add, entry::CastSpeed);
    set(29, Effect::LightPercent, entry::LightRadius);
    set(30, Effect::Add, entry::DamageTaken);
    set(31, Effect::Add, entry::LifeBonus);
    set(32, Effect::Add, entry::ManaBonus);
    set(36, Effect::Add, entry::AllSpellLevels);
    set(37, Effect::Add, entry::LifeSteal);
    set(38, Effect::Add, entry::ManaSteal);
    set(42, Effect::Add, entry::KnockbackChance);
    set(43, Effect::Add, entry::DamageVsDemons);
    set(44, Effect::Add, entry::DamageVsUndead);
    set(47, Effect::Add, entry::CriticalChance);
    set(48, Effect::Add, entry::CriticalDamage);
    set(49, Effect::Add, entry::SpellPower);
    set(50, Effect::Add, entry::GoldFind);
    set(51, Effect::Add, entry::MagicFind);
    set(52, Effect::Add, entry::TrapDamageHalved);
    set(53, Effect::AddPair, entry::AttackerDamage);
    set(54, Effect::Add, entry::BlockChance);
    set(55, Effect::Add, entry::ReduceAllResistances);
    set(56, Effect::Add, entry::ReducePhysicalResistance);
    set(57, Effect::Add, entry::ReduceFireResistance);
    set(58, Effect::Add, entry::ReduceLightningResistance);
    set(59, Effect::Add, entry::ReduceColdResistance);
    set(60, Effect::Add, entry::ReduceMagicResistance);
    set(61, Effect::Add, entry::Piercing);
    set(62, Effect::Add, entry::HalfFreeze);
    set(63, Effect::Add, entry::CannotBeFrozen);
    set(64, Effect::ManaPercent);
    set(65, Effect::LifePercent);
    set(66, Effect::PerLevel, entry::LifeBonus);
    set(67, Effect::PerLevel, entry::ManaBonus);
    set(68, Effect::PerLevel, entry::Strength);
    set(69, Effect::PerLevel, entry::Dexterity);
    set(70, Effect::PerLevel, entry::Magic);
    set(71, Effect::PerLevel, entry::Vitality);
    set(72, Effect::PerLevel, entry::AllAttributes);
    set(73, Effect::PerLevel, entry::ToHit);
    set(74, Effect::PerLevel, entry::DamagePercent);
    set(75, Effect::PerLevel, entry::SpellPower);
    set(76, Effect::PerLevel, entry::DamageVsDemons);
    set(77, Effect::PerLevel, entry::DamageVsUndead);
    set(78, Effect::PerLevel, entry::AddedDamage);
    set(79, Effect::PerLevelCounted, entry::Armour);
    set(80, Effect::PerLevel, entry::AllResistances);
    set(81, Effect::PerLevelDamage, entry::FireDamage);
    set(82, Effect::PerLevelSpark, entry::LightningDamage);
    set(83, Effect::PerLevelDamage, entry::ColdDamage);
    set(84, Effect::PerLevelDamage, entry::MagicDamage);
    // Both per-level finds raise the magic find.
    set(85, Effect::PerLevel, entry::MagicFind);
    set(86, Effect::PerLevel, entry::MagicFind);
    set(87, Effect::Add, entry::MaxAllResistances);
    set(88, Effect::Add, entry::MaxFireResistance);
    set(89, Effect::Add, entry::MaxLightningResistance);
    set(90, Effect::Add, entry::MaxMagicResistance);
    set(91, Effect::Add, entry::MaxColdResistance);
    set(92, Effect::SpellLevels);
    set(99, Effect::MonsterForm);
    set(100, Effect::Add, entry::DamageToMana);
    set(101, Effect::StrikeSpell);
    set(102, Effect::StruckSpell);
    set(103, Effect::Add, entry::IgnoreDefense);
    return t;
}

// What a set's bonus does on the hero, by its code in the set numbering. The per-level codes,
// the chance-to-cast codes and those that act on an item do nothing as a bonus.
CodeTable setBonusEffects() {
    // This numbering drifts from the unique one. Codes up to 23 line up, block chance sits at 24
    // instead of 54, and unique codes 24 to 53 move up by one, so hit recovery is 25 here and 24
    // there. From 55 on the shared codes agree again. Codes 7 and 21 keep their numbers but act
    // differently: armour is added without the count, and 21 is ResistancesLost. A code from one
    // numbering must therefore not be looked up in the other table.
    CodeTable t{};
    auto set = [&t](int code, Effect effect, std::int32_t stat = -1) { t[code] = {effect, stat}; };
    set(1, Effect::Add, entry::Strength);
    set(2, Effect::Add, entry::Magic);
    set(3, Effect::Add, entry::Dexterity);
    set(4, Effect::Add, entry::Vitality);
    set(5, Effect::Add, entry::AllAttributes);
    set(7, Effect::Add, entry::Armour);
    set(9, Effect::Add, entry::ToHit);
    set(10, Effect::Add, entry::DamagePercent);
    set(11, Effect::Add, entry::AddedDamage);
    set(12, Effect::AddPair, entry::LightningDamage);
    set(13, Effect::AddPair, entry::FireDamage);
    set(14, Effect::AddPair, entry::ColdDamage);
    set(15, Effect::AddPair, entry::MagicDamage);
    set(16, Effect::Add, entry::AllResistances);
    set(17, Effect::Add, entry::FireResistance);
    set(18, Effect::Add, entry::LightningResistance);
    set(19, Effect::Add, entry::MagicResistance);
    set(20, Effect::Add, entry::ColdResistance);
    set(21, Effect::ResistancesLost, entry::AllResistances);
    set(22, Effect::Add, entry::LifeRegeneration);
    set(23, Effect::Add, entry::ManaRegeneration);
    set(24, Effect::Add, entry::BlockChance);
    set(25, Effect::Add, entry::HitRecovery);
    set(26, Effect::Add, entry::AttackSpeed);
    set(27, Effect::Add, entry::BlockRate);
    set(28, Effect::Add, entry::WalkSpeed);
    set(29, Effect::Add, entry::CastSpeed);
    set(30, Effect::LightPercent, entry::LightRadius);
    set(31, Effect::Add, entry::DamageTaken);
    set(32, Effect::Add, entry::LifeBonus);
    set(33, Effect::Add, entry::ManaBonus);
    set(37, Effect::Add, entry::AllSpellLevels);
    set(38, Effect::Add, entry::LifeSteal);
    set(39, Effect::Add, entry::ManaSteal);
    set(43, Effect::Add, entry::KnockbackChance);
    set(44, Effect::Add, entry::DamageVsDemons);
    set(45, Effect::Add, entry::DamageVsUndead);
    set(48, Effect::Add, entry::CriticalChance);
    set(49, Effect::Add, entry::CriticalDamage);
    set(50, Effect::Add, entry::SpellPower);
    set(51, Effect::Add, entry::GoldFind);
    set(52, Effect::Add, entry::MagicFind);
    set(53, Effect::Add, entry::TrapDamageHalved);
    set(54, Effect::AddPair, entry::AttackerDamage);
    set(55, Effect::Add, entry::ReduceAllResistances);
    set(56, Effect::Add, entry::ReducePhysicalResistance);
    set(57, Effect::Add, entry::ReduceFireResistance);
    set(58, Effect::Add, entry::ReduceLightningResistance);
    set(59, Effect::Add, entry::ReduceColdResistance);
    set(60, Effect::Add, entry::ReduceMagicResistance);
    set(61, Effect::Add, entry::Piercing);
    set(62, Effect::Add, entry::HalfFreeze);
    set(63, Effect::Add, entry::CannotBeFrozen);
    set(64, Effect::ManaPercent);
    set(65, Effect::LifePercent);
    set(87, Effect::Add, entry::MaxAllResistances);
    set(88, Effect::Add, entry::MaxFireResistance);
    set(89, Effect::Add, entry::MaxLightningResistance);
    set(90, Effect::Add, entry::MaxMagicResistance);
    set(91, Effect::Add, entry::MaxColdResistance);
    set(92, Effect::SpellLevels);
    set(99, Effect::MonsterForm);
    set(100, Effect::Add, entry::DamageToMana);
    return t;
}

const CodeTable& uniqueTable() {
    // Built on the first call and kept, so later lookups cost one array access.
    static const CodeTable table = uniqueEffects();
    return table;
}

const CodeTable& setBonusTable() {
    static const CodeTable table = setBonusEffects();
    return table;
}

bool inCodeRange(int code) {
    // Guards the table accesses, as std::array's operator[] checks nothing. Negative codes must
    // fail too: cast to size_t, -1 would become a huge index.
    return code >= 0 && code < itemdata::kPropertyCodeCount;
}

// Codes whose two numbers an item keeps as the table gives them (unique numbering).
bool keepsBothNumbers(int code) {
    // For these codes the second number is data, not the top of a range to draw from. Codes 12 to
    // 15 and 53 add it as the second half of a pair, 66 to 86 divide the hero's level by it, and
    // 92, 99, 101 and 102 hand it to the hero with the first. If a per-level code were missing
    // here, drawProperty would set its second number to 0 and perLevelAmount would then give
    // nothing.
    return (code >= 12 && code <= 15) || code == 45 || code == 53 || (code >= 66 && code <= 86) ||
           (code >= 92 && code <= 99) || code == 101 || code == 102;
}

// Codes that act only on the item that carries them, or name the item's kind in its popup.
bool actsOnItem(int code) {
    // Codes 6, 33 to 35, 39 to 41 and 45 have no entry in uniqueEffects. Without this list
    // uniqueCodeKnown would refuse them and loading would blank the properties.
    return code == 6 || (code >= 33 && code <= 35) || (code >= 39 && code <= 41) || code == 45 ||
           (code >= itemdata::ucode::kFirstRandomSpell &&
            code <= itemdata::ucode::kLastRandomSpell);
}

// Passed to setMonsterForm together with form -1 when a form is taken off.
constexpr std::int32_t kOwnLook = 109;

std::int32_t percentOf(std::int32_t percent, std::int32_t amount) {
    // Dividing by 100.0 keeps the fraction; in whole numbers any percentage below 100 would become
    // 0. The result is cut toward zero: 25 percent of 50 is 12.5 and gives 12, and -25 percent
    // gives -12, so opposite signs cancel out.
    return static_cast<std::int32_t>(percent / 100.0 * amount);
}

}  // namespace

CodeEffect uniqueCodeEffect(int code) {
    // An out-of-range code, as a damaged record may hold, gets the same answer as a code without a
    // rule.
    return inCodeRange(code) ? uniqueTable()[static_cast<std::size_t>(code)] : CodeEffect{};
}

CodeEffect setBonusEffect(int code) {
    return inCodeRange(code) ? setBonusTable()[static_cast<std::size_t>(code)] : CodeEffect{};
}

int uniqueMeaningOfSetCode(int setCode) {
    // -1 stands for "no meaning"; setItemCodeKnown tests for a negative result before it asks
    // about the unique code.
    if (!inCodeRange(setCode)) return -1;
    return itemdata::uniqueCodeOfSetCode(setCode);
}

bool uniqueCodeKnown(int code) {
    // Code 0 marks an empty property slot. It has no table entry, so without this line each empty
    // slot would be logged as unknown.
    if (code == 0) return true;
    if (!inCodeRange(code)) return false;
    return uniqueCodeEffect(code).effect != Effect::Nothing || actsOnItem(code);
}

bool setItemCodeKnown(int code) {
    // This code is accepted in the set numbering, before translation, so its acceptance does not
    // depend on a unique counterpart.
    if (code == itemdata::scode::kOffhandWeapon) return true;
    const int meaning = uniqueMeaningOfSetCode(code);
    return meaning >= 0 && uniqueCodeKnown(meaning);
}

bool setBonusCodeKnown(int code) {
    // A bonus has no item of its own to act on, so it needs an effect on the hero. Code 6 passes
    // uniqueCodeKnown through actsOnItem but is refused here.
    return code == 0 || setBonusEffect(code).effect != Effect::Nothing;
}

namespace {

void logUnknownCode(const char* what, const char* name, int code) {
    Log::writeLine(std::string("ITEM: ") + what + " \"" + name + "\" names property code " +
                   std::to_string(code) + ", which no rule reads; the property is left out.");
}

}  // namespace

itemdata::UniqueItemRecord knownPropertiesOnly(const itemdata::UniqueItemRecord& row) {
    // The compiled-in row is const, so a copy is corrected. A refused property is blanked in its
    // place rather than removed, which keeps the others at their positions.
    itemdata::UniqueItemRecord checked = row;
    for (itemdata::UniqueProperty& p : checked.properties) {
        if (uniqueCodeKnown(p.code)) continue;
        // The log line comes before the reset because p refers into the copy, and its code is lost
        // once it is overwritten.
        logUnknownCode("the unique item", row.name, p.code);
        p = itemdata::UniqueProperty{};
    }
    return checked;
}

itemdata::SetItemRecord knownPropertiesOnly(const itemdata::SetItemRecord& row) {
    itemdata::SetItemRecord checked = row;
    for (itemdata::SetProperty& p : checked.properties) {
        // An empty slot is let through before setItemCodeKnown, which would first have to
        // translate code 0.
        if (p.code == 0 || setItemCodeKnown(p.code)) continue;
        logUnknownCode("the set item", row.name, p.code);
        p = itemdata::SetProperty{};
    }
    return checked;
}

itemdata::ItemSetRecord knownPropertiesOnly(const itemdata::ItemSetRecord& row) {
    itemdata::ItemSetRecord checked = row;
    // The loop goes over pointers so that blanking reaches the arrays inside the copy; a list of
    // the arrays themselves would hold duplicates and leave the result unchanged.
    for (auto* bonuses : {&checked.partialBonuses, &checked.fullBonuses}) {
        for (itemdata::SetProperty& p : *bonuses) {
            if (setBonusCodeKnown(p.code)) continue;
            logUnknownCode("the item set", row.name, p.code);
            p = itemdata::SetProperty{};
        }
    }
    return checked;
}

// Settles the numbers of a property fresh from its table. On entry value and value2 may be the
// ends of a range; afterwards value holds the drawn number and value2 is 0, so the range can no
// longer be read from the property. The meaning is the code in the unique numbering and serves
// only to ask whether both numbers are kept.
void drawProperty(ItemProperty& property, int meaning) {
    if (property.code == 0) {
        property = ItemProperty{};
        return;
    }
    // -1 means no spell is registered with the hero; applyProperty removes one only when the
    // serial is 0 or more.
    property.serial = -1;
    if (!keepsBothNumbers(meaning)) {
        const std::int32_t low = property.value;
        const std::int32_t high = property.value2;
        // A second number of 0, or one equal to the first, means a fixed value. No random number
        // is used up then, so later draws are not shifted.
        if (high != 0 && high != low) {
            // A second number one below the first would divide by 0: it keeps the first.
            const std::int32_t span = high - low + 1;
            std::int32_t r = low;
            if (span != 0) {
                const std::int32_t draw = crt::rand();
                // Both ends can come up: for 5 to 10 the span is 6, and a draw of 20 leaves 2,
                // giving 7.
                r = low + draw % span;
            }
            // A range that crosses zero, such as -2 to 3, can land on 0, which would add nothing.
            // A second draw then takes an end instead: low when even, high when odd.
            if (r == 0) {
                const std::int32_t second = crt::rand();
                r = second % 2 == 0 ? low : high;
            }
            property.value = r;
        }
        property.value2 = 0;
    }
    if (property.code >= itemdata::ucode::kFirstRandomSpell &&
        property.code <= itemdata::ucode::kLastRandomSpell) {
        // The roll works on 16-bit numbers, so copies go in and all three are written back, the
        // code included. The installed services choose the spell when the roll asks for one from a
        // group.
        auto code = static_cast<std::int16_t>(property.code);
        auto value = static_cast<std::int16_t>(property.value);
        auto value2 = static_cast<std::int16_t>(property.value2);
        const ItemServices& services = ItemServices::installed();
        itemdata::rollUniqueValue(code, value, value2,
                                  [&services](int group) { return services.spellOfGroup(group); });
        property.code = code;
        property.value = value;
        property.value2 = value2;
    }
}

std::int32_t perLevelAmount(const ItemProperty& property, std::int32_t level) {
    if (property.value2 == 0) return 0;
    // The division comes first and drops the remainder, so the bonus grows in steps. With 3 points
    // per 10 levels, level 25 gives 2 * 3 = 6; multiplying first would give 7. A step of 0 has
    // already returned, which avoids dividing by it.
    return level / property.value2 * property.value;
}

// Puts a property on the hero with sign 1 and takes it off with -1. Amounts are worked out afresh
// on each call, not remembered, so taking off needs the same level and armour as putting on, or a
// remainder stays on the hero. The code is read in the unique numbering, so a set code has to be
// translated beforehand. The property is not const because a spell's serial is stored in it.
void applyProperty(ItemUser& hero, ItemProperty& property, std::int32_t level, std::int32_t armour,
                   int sign) {
    const CodeEffect e = uniqueCodeEffect(property.code);
    const std::int32_t v = property.value;
    const std::int32_t w = property.value2;
    const std::int32_t n = perLevelAmount(property, level);
    switch (e.effect) {
        case Effect::Nothing:
        // Only the set bonus table names ResistancesLost, and this function looks codes up in the
        // unique table.
        case Effect::ResistancesLost:
            return;
        case Effect::Add:
            hero.addToStat(e.stat, false, sign * v, 0);
            return;
        case Effect::AddPair:
            hero.addToStat(e.stat, false, sign * v, sign * w);
            return;
        case Effect::AddCounted:
            // The second amount is 1 or -1 whatever the value, so it counts the properties in
            // force beside the armour they add.
            hero.addToStat(e.stat, false, sign * v, sign);
            return;
        case Effect::ArmourPercent:
            // The percentage is taken of the armour the caller passes, not of the hero's total: 50
            // percent of 45 adds 22.
            hero.addToStat(e.stat, false, sign * percentOf(v, armour), sign);
            return;
        case Effect::Count:
            // The value is ignored and each property counts as one. With two in force, taking one
            // off still leaves a count of one.
            hero.addToStat(e.stat, false, sign, 0);
            return;
        case Effect::LightPercent:
            // The amount depends on the light value the hero reports at this moment. The radius is
            // updated afterwards so that it follows the changed stat.
            hero.addToStat(e.stat, false, percentOf(sign * v, hero.statValue(e.stat, true)), 0);
            hero.updateLightRadius();
            return;
        case Effect::PerLevel:
            hero.addToStat(e.stat, false, sign * n, 0);
            return;
        case Effect::PerLevelCounted:
            hero.addToStat(e.stat, false, sign * n, sign);
            return;
        case Effect::PerLevelDamage: {
            // The lower number is half the upper one, but at least 1: an amount of 7 gives 3 and
            // 7, and an amount of 1 gives 1 and 1 instead of 0 and 1.
            const std::int32_t half = n / 2 == 0 ? 1 : n / 2;
            hero.addToStat(e.stat, false, sign * half, sign * n);
            return;
        }
        case Effect::PerLevelSpark:
            // The lower number stays at 1 and only the upper one grows. At level 20, with 4 points
            // per 5 levels, the pair is 1 and 16.
            hero.addToStat(e.stat, false, sign, sign * n);
            return;
        case Effect::ManaPercent:
            // The flag picks the pool: false is mana here, true is life in the next case.
            hero.addMaxPercent(false, sign * v);
            return;
        case Effect::LifePercent:
            hero.addMaxPercent(true, sign * v);
            return;
        case Effect::SpellLevels: {
            // The spell number may be stored as a negative; only its size names the spell, while
            // the levels come from the second number.
            const int spell = std::abs(v);
            // A damaged record's spell outside the spell table raises nothing.
            if (spell >= kItemSpellCount) return;
            hero.addSpellBonus(spell, sign * w);
            // The bonus has to be taken back before the level is read. A spell left with no level
            // then goes from the quick slots; one the hero still has levels in stays.
            if (sign < 0 && hero.spellLevel(spell) <= 0) hero.removeQuickSlotSpell(spell);
            return;
        }
        case Effect::MonsterForm:
            // Taking the property off ends the form outright; no earlier form is remembered or
            // restored.
            if (sign > 0) {
                hero.setMonsterForm(v, w);
            } else {
                hero.setMonsterForm(-1, kOwnLook);
            }
            return;
        case Effect::StrikeSpell:
        case Effect::StruckSpell: {
            const bool whenStruck = e.effect == Effect::StruckSpell;
            if (sign > 0) {
                // The hero's serial is the only handle for removing this spell later, so the same
                // property object, or a copy made after this point, must be used to take it off.
                property.serial = hero.addItemSpell(whenStruck, v, w);
            } else if (property.serial >= 0) {
                hero.removeItemSpell(whenStruck, property.serial);
                // Forgetting the serial makes a second removal do nothing, instead of passing the
                // hero a number already given back.
                property.serial = -1;
            }
            return;
        }
    }
}

}  // namespace itemprop
