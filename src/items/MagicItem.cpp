// Magic items: the affix rolls, identification, value, requirements, bonuses and stat queries.
#include "items/MagicItem.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "items/AffixLines.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"
#include "items/TooltipColours.h"

namespace {

// Without charges the charge prefixes make no sense: the item takes a spell power prefix instead.
constexpr int kChargelessReplacement[2] = {97, 98};

// Text ids for name() and categoryText(). Which of the first three name() uses depends on the
// affixes present, and each format takes its words in its own order.
constexpr int kNameBoth = 25, kNameSuffixOnly = 26, kNamePrefixOnly = 27, kMagicCategory = 33;
// Azure oil, one more per 15 levels, a gem for half the affixes.
constexpr affix::SalvageRule kMagicSalvage = {27, 15, 50};

// The mode a stat query reports for a value changed by an affix: 0 when the affix value is
// negative, otherwise 2, so an affix value of 0 also gives 2. Queries start at mode 1, which
// stands as long as no affix touched the stat.
std::int32_t modeOf(std::int32_t value) {
    return value < 0 ? 0 : 2;
}

using affix::percentOf;

}  // namespace

// The base constructor must run first, because the charge test below reads the flags it leaves
// behind. An affix id of -1 is stored in its slot but never rolled.
MagicItem::MagicItem(std::int32_t baseId, std::int32_t placement, bool full, std::int32_t spellId,
                     std::int32_t prefixId, std::int32_t suffixId, bool identified)
    : EquipmentItem(baseId, placement, full, spellId) {
    prefix_.id = prefixId;
    if (!(flags & kHasCharges) &&
        (prefixId == affix::kMoreCharges || prefixId == affix::kMostCharges)) {
        // The distance from kMoreCharges is the index into a table of two, so the two charge
        // prefix ids must stay consecutive: the first becomes 97, the second 98.
        prefix_.id = kChargelessReplacement[prefixId - affix::kMoreCharges];
    }
    if (prefixId != -1) affix::rollPrefix(prefix_, prefixId, affix::SecondRoll::Between);
    suffix_.id = suffixId;
    if (suffixId != -1) affix::rollSuffix(suffix_, suffixId);
    // The identified flag is cleared even when the caller wants an identified item. identify()
    // sets it further down, after both slots are filled, because it works on the affixes rolled
    // above.
    flags = (flags | kMagic) & ~kIdentified;
    stampNow();
    if (identified) identify();
}

// Reads the slots in the order save() writes them, prefix before suffix. identify() is not called
// here, so loading does not apply the charge prefix and durability suffix again.
MagicItem::MagicItem(ByteBuffer& buffer) : EquipmentItem(buffer) {
    affix::readSlot(buffer, prefix_);
    affix::readSlot(buffer, suffix_);
}

// The class code goes first, then the base part and the two slots. A change to this order needs
// the same change in the loading constructor, or saved items will be misread.
void MagicItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    affix::writeSlot(buffer, prefix_);
    affix::writeSlot(buffer, suffix_);
}

// Applies the charge and durability affixes on each call, even to an item already identified;
// upgrade() depends on that after rolling new stats. The answer is true only when the item was
// unidentified before.
bool MagicItem::identify() {
    affix::applyChargePrefix(*this, prefix_);
    affix::applyDurabilitySuffix(*this, suffix_);
    const bool was = identifiedNow();
    flags |= kIdentified;
    return !was;
}

// Moves the item to another base while both affix slots keep their ids and rolled values. The base
// id has to change before rollStats(), which is not given one. New stats lack the charge and
// durability affixes, so an identified item goes through identify() again.
bool MagicItem::upgrade(std::int32_t newBaseId) {
    baseId = newBaseId;
    // Any negative spell id is passed on as -1.
    rollStats(true, spellOrAmount >= 0 ? spellOrAmount : -1);
    if (identifiedNow()) identify();
    return true;
}

// An unidentified item is worth its plain base price, so the price gives no hint of its affixes.
// Once identified, the price factors of both affixes are summed and scale the base price, and
// their price shares are added on top.
std::int32_t MagicItem::value() const {
    const std::int32_t price = itemdb::baseRecord(baseId).price;
    if (!identifiedNow()) return price;
    std::int32_t p = 0, fp = 0, s = 0, fs = 0;
    if (prefix_.present()) {
        const itemdata::AffixRecord& row = itemdata::prefixById(prefix_.id);
        p = affix::priceShare(row);
        fp = row.priceFactor;
    }
    if (suffix_.present()) {
        const itemdata::AffixRecord& row = itemdata::suffixById(suffix_.id);
        s = affix::priceShare(row);
        fs = row.priceFactor;
    }
    const std::int32_t factor = fp + fs;
    // A negative factor divides and so lowers the worth: price 100 with factors 3 and 2 gives 500,
    // with a sum of -2 it gives -50. Zero takes the multiplying branch, which keeps the division
    // from ever seeing a zero divisor.
    const std::int32_t scaled = factor < 0 ? price / factor : price * factor;
    // Worth never drops below 1: a scaled price of -50 with shares of 20 makes -30, which becomes
    // 1. Charges are added after this floor.
    std::int32_t worth = std::max(s + scaled + p, 1);
    if (flags & kHasCharges) {
        ItemSpellFacts spell;
        ItemServices::installed().spell(spellOrAmount, spell);
        const std::int32_t chargeWorth = spell.chargePrice * charges;
        if (chargeWorth >= 1) worth += chargeWorth;
    }
    return worth;
}

std::int32_t MagicItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    const std::int32_t own = EquipmentItem::levelRequirement();
    std::int32_t level = own;
    if (identifiedNow()) {
        if (prefix_.present())
            level = std::max<std::int32_t>(level, itemdata::prefixById(prefix_.id).level);
        if (suffix_.present())
            level = std::max<std::int32_t>(level, itemdata::suffixById(suffix_.id).level);
    }
    // The highest level among item and affixes is eased to 80 percent less 3, but never below the
    // item's own requirement. With an own requirement of 10 and an affix of level 30 the result is
    // 21; with 20 and no higher affix, 13 is raised back to 20. The clamp caps it at 48, so level
    // 65 gives 48 instead of 49.
    const auto requirement = std::max(static_cast<std::int32_t>(level * 0.8 - 3), own);
    return std::clamp(requirement, 0, 48);
}

// Sums what both affixes take off the requirement for one attribute, counted only while the item
// is identified and worn. The result is zero or negative: parts of -5 and 2 give -3, while a
// positive sum gives 0, so affixes cannot raise a requirement here.
std::int32_t MagicItem::relief(int attribute) const {
    if (!identifiedNow() || !(flags & kEquipped)) return 0;
    std::int32_t sum = 0;
    if (prefix_.present())
        sum += affix::reliefPart(affix::prefixAttribute(prefix_), prefix_, attribute);
    if (suffix_.present())
        sum += affix::reliefPart(affix::suffixAttribute(suffix_), suffix_, attribute);
    return std::min(sum, 0);
}

std::int32_t MagicItem::strengthRelief() const {
    return relief(itemstat::kStrength);
}
std::int32_t MagicItem::dexterityRelief() const {
    return relief(itemstat::kDexterity);
}
std::int32_t MagicItem::magicRelief() const {
    return relief(itemstat::kMagic);
}

// Until identification the name comes from EquipmentItem, which keeps the affixes hidden. Affix
// names are looked up with the base id as well as the affix id.
bool MagicItem::name(std::string& out) const {
    if (!identifiedNow()) return EquipmentItem::name(out);
    const char* noun = itemdb::baseSubKindName(baseId);
    if (prefix_.present() && suffix_.present()) {
        out = formatItemText(itemTextOrEmpty(kNameBoth), itemdata::prefixName(prefix_.id, baseId),
                             noun, itemdata::suffixName(suffix_.id, baseId));
    } else if (prefix_.present()) {
        out = formatItemText(itemTextOrEmpty(kNamePrefixOnly),
                             itemdata::prefixName(prefix_.id, baseId), noun);
    } else {
        out = formatItemText(itemTextOrEmpty(kNameSuffixOnly), noun,
                             itemdata::suffixName(suffix_.id, baseId));
    }
    return true;
}

bool MagicItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kMagicCategory);
    return true;
}

std::int32_t MagicItem::tooltipNameColour() const {
    return plainTooltipColours ? 0 : 3;
}

// Index 0 is the prefix and 1 the suffix; any other index answers -1, the same id that marks an
// absent affix.
std::int32_t MagicItem::affixId(std::int32_t index) const {
    return index == 0 ? prefix_.id : index == 1 ? suffix_.id : -1;
}

bool MagicItem::appendClassLines(ItemInfoLines& lines) const {
    if (!identifiedNow()) {
        lines.push_back({itemTextOrEmpty(kNotIdentifiedText), -1, 2});
        return true;
    }
    const std::int32_t colour = tooltipNameColour();
    std::string text;
    name(text);
    lines.push_back({text, -21, colour});
    if (prefix_.present()) {
        const int attribute = affix::prefixAttribute(prefix_);
        if (attribute == 30) {
            // The two halves of a to-hit-and-damage prefix show as two lines.
            const char* plus = "+";
            // Here value2 holds the damage percent and value the to-hit percent, the same split
            // damage() uses. The plus is passed only for numbers above 0, since a negative number
            // prints its own minus.
            lines.push_back({formatItemText(itemdata::prefixFormat(kDamageLinePrefix),
                                            prefix_.value2 > 0 ? plus : "", prefix_.value2, "%"),
                             2, colour});
            lines.push_back({formatItemText(itemdata::prefixFormat(kToHitLinePrefix),
                                            prefix_.value > 0 ? plus : "", prefix_.value, "%"),
                             1, colour});
        } else {
            formatPrefixAttributeLine(prefix_.value, prefix_.id, text, attribute, prefix_.value2);
            lines.push_back({text, 2, colour});
        }
    }
    if (suffix_.present()) {
        formatSuffixAttributeLine(suffix_.value, suffix_.id, text, affix::suffixAttribute(suffix_),
                                  suffix_.value2);
        lines.push_back({text, 3, colour});
    }
    return true;
}

// removeBonuses() makes the same calls with -1 in place of 1. Keep the two in step, and leave
// armour and the slots unchanged between them, or the hero may be left with a remainder.
void MagicItem::applyBonuses(ItemUser& hero) {
    affix::applyPrefix(hero, prefix_, armour, 1);
    affix::applySuffix(hero, suffix_, 1);
}

void MagicItem::removeBonuses(ItemUser& hero) {
    affix::applyPrefix(hero, prefix_, armour, -1);
    affix::applySuffix(hero, suffix_, -1);
}

// Percentages are taken of the unmodified base value: base 10 with a prefix of 50 percent gives
// 15, and a flat suffix of 3 makes 18. Callers check identification first.
void MagicItem::damage(StatQuery& query, std::int32_t baseValue) const {
    query = {1, baseValue};
    if (prefix_.present()) {
        const int attribute = affix::prefixAttribute(prefix_);
        if (attribute == 29) {
            query.value += percentOf(prefix_.value, baseValue);
            query.mode = modeOf(prefix_.value);
        } else if (attribute == 30) {
            query.value += percentOf(prefix_.value2, baseValue);
            query.mode = modeOf(prefix_.value2);
        }
    }
    if (suffix_.present() && affix::suffixAttribute(suffix_) == 35) {
        query.value += suffix_.value;
        // The suffix has the last word on the mode: after a prefix of 50 percent, a suffix of -2
        // turns 15 into 13 with mode 0.
        query.mode = modeOf(suffix_.value);
    }
}

void MagicItem::damageMin(StatQuery& query) const {
    if (!identifiedNow()) return EquipmentItem::damageMin(query);
    damage(query, itemdb::baseRecord(baseId).statMin);
}

void MagicItem::damageMax(StatQuery& query) const {
    if (!identifiedNow()) return EquipmentItem::damageMax(query);
    damage(query, itemdb::baseRecord(baseId).statMax);
}

// Attribute 17 is a percentage and 16 a flat amount: armour 20 with a value of 50 answers 30 for
// the first and 70 for the second. The armour field itself stays unchanged.
void MagicItem::armourValue(StatQuery& query) const {
    query = {1, armour};
    if (!identifiedNow() || !prefix_.present()) return;
    const int attribute = affix::prefixAttribute(prefix_);
    if (attribute == 17) {
        query = {modeOf(prefix_.value), armour + percentOf(prefix_.value, armour)};
    } else if (attribute == 16) {
        query = {modeOf(prefix_.value), armour + prefix_.value};
    }
}

void MagicItem::attackSpeedBonus(StatQuery& query) const {
    query = {1, 0};
    if (identifiedNow() && suffix_.present() && affix::suffixAttribute(suffix_) == 27) {
        query = {modeOf(suffix_.value), suffix_.value};
    }
}

bool MagicItem::hasSpecial() const {
    return identifiedNow() && prefix_.present() && affix::prefixAttribute(prefix_) == 47;
}

void MagicItem::maxDurabilityValue(StatQuery& query) const {
    EquipmentItem::maxDurabilityValue(query);
    if (identifiedNow() && suffix_.present() && affix::suffixAttribute(suffix_) == 23) {
        // Only the mode is changed; the number remains the one EquipmentItem answered.
        query.mode = modeOf(suffix_.value);
    }
}

// Affix levels are collected whether or not the item is identified, so the list holds none, one or
// two levels for the salvage roll.
void MagicItem::salvageMaterials(MaterialList& out) const {
    std::vector<int> levels;
    if (prefix_.present()) levels.push_back(itemdata::prefixById(prefix_.id).level);
    if (suffix_.present()) levels.push_back(itemdata::suffixById(suffix_.id).level);
    affix::rollSalvage(out, itemdb::baseLevel(baseId), levels, kMagicSalvage);
}
