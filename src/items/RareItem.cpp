// Rare items: the affix rolls and name words, identification, value, requirements, bonuses, stat
// queries and popup lines.
#include "items/RareItem.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/AffixLines.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"
#include "items/RareNameWords.h"
#include "items/TooltipColours.h"

namespace {

// Builds rare items from prefix and suffix slots and answers questions about them by summing over
// those slots. The main constructor rolls the slots and the name words; identify then writes
// charge and durability affixes into the item itself. Until the identified flag is set, name,
// value, damage and armour give the plain base item's answers. applyBonuses and removeBonuses run
// the same slots over the hero with opposite signs, so the slots must stay unchanged between the
// two. save and the reading constructor depend on one shared record order.
constexpr int kRareCategory = 34;
// Crimson oil, one more per 10 levels, a gem for three affixes in five.
constexpr affix::SalvageRule kRareSalvage = {26, 10, 60};
// A suffix's line id follows every prefix id.
constexpr int kSuffixLineBase = 138;
constexpr int kFirstWords = 43;

using affix::percentOf;

// Mode 2 when a part raises the value, 0 when one lowers it (a lowering part wins).
std::int32_t modeOfParts(std::int32_t a, std::int32_t b) {
    std::int32_t mode = 1;
    if (a > 0 || b > 0) mode = 2;
    if (a < 0 || b < 0) mode = 0;
    return mode;
}

}  // namespace

RareItem::RareItem(std::int32_t baseId, std::int32_t placement, bool full, std::int32_t spellId,
                   const AffixIds& prefixIds, const AffixIds& suffixIds, bool identified)
    : EquipmentItem(baseId, placement, full, spellId) {
    // Usable only because the base constructor has already run and settled the flags; it decides
    // below which prefixes are dropped.
    const bool charged = flags & kHasCharges;
    for (int i = 0; i < kSlots; ++i) {
        const std::int32_t id = prefixIds[i];
        // A rare item drops the charge prefixes an item without charges cannot use.
        if (id == -1 || (!charged && (id == affix::kMoreCharges || id == affix::kMostCharges))) {
            // The slot is left empty and later prefixes keep their index, so gaps are normal; that
            // is why the loops elsewhere test present() rather than stop at the first empty slot.
            continue;
        }
        prefixes_[i].id = id;
        affix::rollPrefix(prefixes_[i], id, affix::SecondRoll::FromFirst);
    }
    for (int i = 0; i < kSlots; ++i) {
        if (suffixIds[i] == -1) continue;
        suffixes_[i].id = suffixIds[i];
        affix::rollSuffix(suffixes_[i], suffixIds[i]);
    }
    const std::int32_t draw = crt::rand();
    // The remainder plus 1 gives a word number from 1 to 43, which fits the single byte that save
    // writes.
    nameWord1_ = static_cast<std::uint8_t>(draw % kFirstWords + 1);
    nameWord2_ =
        static_cast<std::uint8_t>(itemdata::randomRareNameWord(equipLocation(), itemKind()));
    flags |= kRare;
    stampNow();
    if (identified) {
        // Goes through identify rather than just setting the flag, because the charge and
        // durability affixes have to reach the item too.
        identify();
    } else {
        // Cleared explicitly, so the item starts unidentified whatever the base constructor set.
        flags &= ~kIdentified;
    }
}

// Rolls no affixes or name words and does not set the rare flag: whoever builds on it has to fill
// these in. The slot count limits which suffixes affixId reports.
RareItem::RareItem(std::int32_t baseId, std::int32_t placement, int suffixSlots)
    : EquipmentItem(baseId, placement, true, -1), suffixSlots_(suffixSlots) {}

// Reads the base part alone. Affix slots and name words are neither read nor skipped, so what
// follows in the buffer is left to the caller.
RareItem::RareItem(ByteBuffer& buffer, BasePartOnly, int suffixSlots)
    : EquipmentItem(buffer), suffixSlots_(suffixSlots) {}

RareItem::RareItem(ByteBuffer& buffer) : EquipmentItem(buffer) {
    for (int i = 0; i < kSlots; ++i) {
        // Prefix and suffix of the same index alternate, followed by the two name words. save
        // writes in exactly this order, and changing one side alone would make stored items
        // unreadable.
        affix::readSlot(buffer, prefixes_[i]);
        affix::readSlot(buffer, suffixes_[i]);
    }
    nameWord1_ = buffer.readByte();
    nameWord2_ = buffer.readByte();
}

void RareItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    for (int i = 0; i < kSlots; ++i) {
        affix::writeSlot(buffer, prefixes_[i]);
        affix::writeSlot(buffer, suffixes_[i]);
    }
    buffer.writeByte(nameWord1_);
    buffer.writeByte(nameWord2_);
}

bool RareItem::identify() {
    flags |= kRare;
    // Applied on each call, even to an item already identified; upgrade depends on this to put the
    // affixes back on freshly rolled stats.
    for (const AffixSlot& slot : prefixes_) affix::applyChargePrefix(*this, slot);
    for (const AffixSlot& slot : suffixes_) affix::applyDurabilitySuffix(*this, slot);
    // Taken before the flag is set, so the result tells whether this call is the one that
    // identified the item.
    const bool was = identifiedNow();
    flags |= kIdentified;
    return !was;
}

bool RareItem::upgrade(std::int32_t newBaseId) {
    // Replaced before the stats are rolled, so that the roll works from the new base.
    baseId = newBaseId;
    // A spell or amount of 0 or more is kept through the upgrade; any negative one is passed as
    // -1.
    rollStats(true, spellOrAmount >= 0 ? spellOrAmount : -1);
    // An unidentified item keeps its bare new stats for now; its affixes reach them when it is
    // identified later.
    if (identifiedNow()) identify();
    return true;
}

std::int32_t RareItem::value() const {
    const std::int32_t price = itemdb::baseRecord(baseId).price;
    if (!identifiedNow()) return price;
    // Price shares add up over all affixes, but only the highest price factor of each side counts.
    // With price 500, prefix factors 2 and 5, suffix factor 3 and shares totalling 300, the worth
    // is 500 x 8 + 300 = 4300. Starting at 0 also means a negative factor never counts.
    std::int32_t sumP = 0, sumS = 0, factorP = 0, factorS = 0;
    for (const AffixSlot& slot : prefixes_) {
        if (!slot.present()) continue;
        const itemdata::AffixRecord& row = itemdata::prefixById(slot.id);
        sumP += affix::priceShare(row);
        factorP = std::max<std::int32_t>(factorP, row.priceFactor);
    }
    for (const AffixSlot& slot : suffixes_) {
        if (!slot.present()) continue;
        const itemdata::AffixRecord& row = itemdata::suffixById(slot.id);
        sumS += affix::priceShare(row);
        factorS = std::max<std::int32_t>(factorS, row.priceFactor);
    }
    // The floor of 1 keeps negative shares from making the item worthless; charges are added after
    // it.
    std::int32_t worth = std::max(sumS + price * (factorP + factorS) + sumP, 1);
    if (flags & kHasCharges) {
        ItemSpellFacts spell;
        ItemServices::installed().spell(spellOrAmount, spell);
        const std::int32_t chargeWorth = spell.chargePrice * charges;
        // Only a positive charge worth is added, so an empty staff keeps the price found above: 12
        // charges at 50 add 600, none add nothing.
        if (chargeWorth > 0) worth += chargeWorth;
    }
    return worth;
}

std::int32_t RareItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    // Kept apart from the running maximum because it is also the lower bound of the result.
    const std::int32_t own = EquipmentItem::levelRequirement();
    std::int32_t level = own;
    if (identifiedNow()) {
        for (const AffixSlot& slot : prefixes_) {
            if (slot.present())
                level = std::max<std::int32_t>(level, itemdata::prefixById(slot.id).level);
        }
        for (const AffixSlot& slot : suffixes_) {
            if (slot.present())
                level = std::max<std::int32_t>(level, itemdata::suffixById(slot.id).level);
        }
    }
    // The highest level found is scaled, but the result never falls below the base item's own
    // requirement. Own 20 with an affix of level 40 gives 29; own 20 with no higher affix scales
    // to 13 and stays 20. The clamp then caps even a higher own requirement at 48.
    const auto requirement = std::max(static_cast<std::int32_t>(level * 0.8 - 3), own);
    return std::clamp(requirement, 0, 48);
}

std::int32_t RareItem::relief(int attribute) const {
    // An unidentified or unworn item relieves nothing, so the answer changes when the item is put
    // on or taken off.
    if (!identifiedNow() || !(flags & kEquipped)) return 0;
    std::int32_t sum = 0;
    for (const AffixSlot& slot : prefixes_) {
        if (slot.present()) sum += affix::reliefPart(affix::prefixAttribute(slot), slot, attribute);
    }
    for (const AffixSlot& slot : suffixes_) {
        if (slot.present()) sum += affix::reliefPart(affix::suffixAttribute(slot), slot, attribute);
    }
    // Parts of both signs are summed first and a positive total becomes 0, so the result is never
    // above 0.
    return std::min(sum, 0);
}

std::int32_t RareItem::strengthRelief() const {
    return relief(itemstat::kStrength);
}
std::int32_t RareItem::dexterityRelief() const {
    return relief(itemstat::kDexterity);
}
std::int32_t RareItem::magicRelief() const {
    return relief(itemstat::kMagic);
}

bool RareItem::name(std::string& out) const {
    if (!identifiedNow()) return EquipmentItem::name(out);
    // Both words come from one table; the second is found by adding an offset to its stored
    // number.
    out = formatItemText("%s %s", rareNameWord(nameWord1_),
                         rareNameWord(kRareSecondWordBase + nameWord2_));
    return true;
}

bool RareItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kRareCategory);
    return true;
}

std::int32_t RareItem::tooltipNameColour() const {
    return plainTooltipColours ? 0 : 6;
}

std::int32_t RareItem::affixId(std::int32_t index) const {
    if (index >= 0 && index < kSlots) return prefixes_[index].id;
    // Suffix indexes follow directly after the prefix ones. An empty slot returns its own id, an
    // index past the last slot -1. suffixSlots_ must not exceed the length of suffixes_, or this
    // would read beyond it.
    if (index >= kSlots && index < kSlots + suffixSlots_) return suffixes_[index - kSlots].id;
    return -1;
}

std::int32_t RareItem::prefixSum(int attribute, bool second) const {
    std::int32_t sum = 0;
    for (const AffixSlot& slot : prefixes_) {
        if (slot.present() && affix::prefixAttribute(slot) == attribute) {
            // A prefix of two effects keeps one in each value, so the caller chooses which half of
            // the attribute to add.
            sum += second ? slot.value2 : slot.value;
        }
    }
    return sum;
}

bool RareItem::appendClassLines(ItemInfoLines& lines) const {
    // The popup shows a single line here, without the rare name, so nothing about the affixes is
    // given away.
    if (!identifiedNow()) {
        lines.push_back({itemTextOrEmpty(kNotIdentifiedText), -1, 2});
        return true;
    }
    std::string text;
    name(text);
    lines.push_back({text, -21, tooltipNameColour()});
    // Attribute 30 raises both: its first value is to-hit, its second damage. Together with 28 and
    // 29 it is merged into one line for each effect: a 29 of 40 and a 30 of 10 and 25 show 10
    // to-hit and 65 damage.
    const std::int32_t toHit = prefixSum(28, false) + prefixSum(30, false);
    const std::int32_t damage = prefixSum(29, false) + prefixSum(30, true);
    const char* plus = "+";
    // A total of 0 gets no line, even when it comes from prefixes that cancel out. The plus sign
    // is passed only for a positive total, as a negative number carries its own sign.
    if (damage != 0) {
        lines.push_back({formatItemText(itemdata::prefixFormat(kDamageLinePrefix),
                                        damage > 0 ? plus : "", damage, "%"),
                         kDamageLinePrefix, 3});
    }
    if (toHit != 0) {
        lines.push_back({formatItemText(itemdata::prefixFormat(kToHitLinePrefix),
                                        toHit > 0 ? plus : "", toHit, "%"),
                         kToHitLinePrefix, 3});
    }
    for (const AffixSlot& slot : prefixes_) {
        if (!slot.present()) continue;
        const int attribute = affix::prefixAttribute(slot);
        // These are already part of the merged totals above; a line of their own would show them
        // twice.
        if (attribute >= 28 && attribute <= 30) continue;
        formatPrefixAttributeLine(slot.value, slot.id, text, attribute, slot.value2);
        lines.push_back({text, slot.id, 3});
    }
    for (const AffixSlot& slot : suffixes_) {
        if (!slot.present()) continue;
        formatSuffixAttributeLine(slot.value, slot.id, text, affix::suffixAttribute(slot),
                                  slot.value2);
        lines.push_back({text, slot.id + kSuffixLineBase, 3});
    }
    return true;
}

void RareItem::applyBonuses(ItemUser& hero) {
    // Empty slots are passed on as well, so applyPrefix and applySuffix have to cope with them.
    for (const AffixSlot& slot : prefixes_) affix::applyPrefix(hero, slot, armour, 1);
    for (const AffixSlot& slot : suffixes_) affix::applySuffix(hero, slot, 1);
}

void RareItem::removeBonuses(ItemUser& hero) {
    // Mirrors applyBonuses with -1. The armour is passed again, so if it changed while the item
    // was worn, the amount taken off could differ from the amount added.
    for (const AffixSlot& slot : prefixes_) affix::applyPrefix(hero, slot, armour, -1);
    for (const AffixSlot& slot : suffixes_) affix::applySuffix(hero, slot, -1);
}

void RareItem::damage(StatQuery& query, std::int32_t baseValue) const {
    const std::int32_t pct = prefixSum(29, false) + prefixSum(30, true);
    std::int32_t add = 0;
    for (const AffixSlot& slot : suffixes_) {
        if (slot.present() && affix::suffixAttribute(slot) == 35) add += slot.value;
    }
    // The flat part is added after the percent and is not scaled: base 20 with 50 percent and 4
    // gives 34. With 50 percent and -4 the value is 26, yet the mode is 0, because one part lowers
    // it.
    query = {modeOfParts(pct, add), baseValue + percentOf(pct, baseValue) + add};
}

void RareItem::damageMin(StatQuery& query) const {
    if (!identifiedNow()) return EquipmentItem::damageMin(query);
    damage(query, itemdb::baseRecord(baseId).statMin);
}

void RareItem::damageMax(StatQuery& query) const {
    if (!identifiedNow()) return EquipmentItem::damageMax(query);
    damage(query, itemdb::baseRecord(baseId).statMax);
}

void RareItem::armourValue(StatQuery& query) const {
    if (!identifiedNow()) return EquipmentItem::armourValue(query);
    // Both parts come from prefixes, 16 flat and 17 percent, and are applied to this item's own
    // armour rather than to the base record's range.
    const std::int32_t flat = prefixSum(16, false);
    const std::int32_t pct = prefixSum(17, false);
    query = {modeOfParts(pct, flat), armour + percentOf(pct, armour) + flat};
}

void RareItem::attackSpeedBonus(StatQuery& query) const {
    // Neutral from the start, so an unidentified item answers 0 in mode 1 and does not reveal its
    // suffix.
    query = {1, 0};
    if (!identifiedNow()) return;
    for (const AffixSlot& slot : suffixes_) {
        if (slot.present() && affix::suffixAttribute(slot) == 27) query.value += slot.value;
    }
    // The mode follows the sign of the total, so suffixes that cancel out are neutral, whereas
    // modeOfParts lets a single lowering part win.
    query.mode = query.value > 0 ? 2 : query.value < 0 ? 0 : 1;
}

bool RareItem::hasSpecial() const {
    if (!identifiedNow()) return false;
    return std::any_of(prefixes_.begin(), prefixes_.end(), [](const AffixSlot& slot) {
        return slot.present() && affix::prefixAttribute(slot) == 47;
    });
}

void RareItem::maxDurabilityValue(StatQuery& query) const {
    EquipmentItem::maxDurabilityValue(query);
    if (!identifiedNow()) return;
    for (const AffixSlot& slot : suffixes_) {
        if (!slot.present() || affix::suffixAttribute(slot) != 23) continue;
        // Only the mode is set; the value stays as the base class gave it, since identify has
        // already applied the durability suffix to the item. With several such suffixes, the last
        // one that is not 0 decides.
        if (slot.value > 0) query.mode = 2;
        if (slot.value < 0) query.mode = 0;
    }
}

void RareItem::salvageMaterials(MaterialList& out) const {
    // Collected without asking whether the item is identified, so hidden affixes count for salvage
    // just as known ones do.
    std::vector<int> levels;
    for (const AffixSlot& slot : prefixes_) {
        if (slot.present()) levels.push_back(itemdata::prefixById(slot.id).level);
    }
    for (const AffixSlot& slot : suffixes_) {
        if (slot.present()) levels.push_back(itemdata::suffixById(slot.id).level);
    }
    affix::rollSalvage(out, itemdb::baseLevel(baseId), levels, salvageRule());
}

affix::SalvageRule RareItem::salvageRule() const {
    return kRareSalvage;
}
