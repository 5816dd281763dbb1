// The rolls and effects shared by every item class with magic affixes.
#include "items/AffixSlot.h"

#include <algorithm>
#include <cstdlib>

#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/ItemBase.h"
#include "items/ItemServices.h"
#include "items/ItemUser.h"

namespace affix {
namespace {

// A row's first value drawn, or its two values stored; true when drawn.
bool rollFirst(AffixSlot& slot, const itemdata::AffixRecord& row) {
    // Only a row marked as rolled, with two different bounds, is drawn from. For other rows min1
    // and max1 are not a range but the two finished values.
    if (row.min1 != row.max1 && row.rolled == 1) {
        const std::int32_t draw = crt::rand();
        // The + 1 makes the upper bound reachable: for 5 to 9 the remainder is 0 to 4, so a draw
        // of 7 gives 5 + 2 = 7.
        slot.value = row.min1 + draw % (std::abs(row.max1 - row.min1) + 1);
        slot.value2 = 0;
        return true;
    }
    slot.value = row.min1;
    slot.value2 = row.max1;
    return false;
}

}  // namespace

std::int32_t percentOf(std::int32_t percent, std::int32_t amount) {
    // The cast cuts towards zero, so 15 percent of 33 is 4 and -15 percent is -4.
    return static_cast<std::int32_t>(percent / 100.0 * amount);
}

// The three words have to be read in the order writeSlot puts them.
void readSlot(ByteBuffer& buffer, AffixSlot& slot) {
    slot.id = buffer.readInt16();
    slot.value = buffer.readInt16();
    slot.value2 = buffer.readInt16();
}

void writeSlot(ByteBuffer& buffer, const AffixSlot& slot) {
    // Each field keeps only 16 bits, so a value must lie within -32768 to 32767 to come back
    // unchanged; the empty id -1 does.
    buffer.writeInt16(static_cast<std::int16_t>(slot.id));
    buffer.writeInt16(static_cast<std::int16_t>(slot.value));
    buffer.writeInt16(static_cast<std::int16_t>(slot.value2));
}

void rollPrefix(AffixSlot& slot, int rowId, SecondRoll second) {
    const itemdata::AffixRecord& row = itemdata::prefixById(rowId);
    // A row with fixed values is finished here: its second value is already stored, and neither a
    // second draw nor a spell choice follows. The tests below look at slot.id, not rowId, so the
    // caller must have set the id beforehand.
    if (!rollFirst(slot, row)) return;
    if (slot.id >= kToHitAndDamageFirst && slot.id <= kToHitAndDamageLast) {
        // With bounds 10 and 6, Between starts at 6 and yields 6 to 10, while FromFirst starts at
        // 10 and yields 10 to 14.
        const std::int32_t low =
            second == SecondRoll::Between ? std::min(row.min2, row.max2) : row.min2;
        const std::int32_t draw = crt::rand();
        slot.value2 = low + draw % (std::abs(row.max2 - row.min2) + 1);
    } else if (slot.id >= itemdata::kFirstSpellPrefix && slot.id <= itemdata::kLastSpellPrefix) {
        const ItemServices& services = ItemServices::installed();
        // For these prefixes applyPrefix later takes value as the spell and value2 as the bonus to
        // its level.
        itemdata::rollAffixSpell(slot.id, slot.value, slot.value2,
                                 [&services](int group) { return services.spellOfGroup(group); });
    }
}

void rollSuffix(AffixSlot& slot, int rowId) {
    // The result is not needed, since a suffix has no second roll; a drawn one keeps 0 as its
    // second value.
    rollFirst(slot, itemdata::suffixById(rowId));
}

int prefixAttribute(const AffixSlot& slot) {
    return itemdata::prefixById(slot.id).attribute;
}

int suffixAttribute(const AffixSlot& slot) {
    return itemdata::suffixById(slot.id).attribute;
}

std::int32_t priceShare(const itemdata::AffixRecord& row) {
    // The price follows the row's span, not the value rolled. With 10 per point, bounds 5 to 9 and
    // a base of 100 the share is 10 * 4 + 100 = 140; a price of zero or less is added once,
    // unmultiplied.
    const std::int32_t points =
        row.pricePerPoint > 0 ? row.pricePerPoint * (row.max1 - row.min1) : row.pricePerPoint;
    return points + row.priceBase;
}

void applyPrefix(ItemUser& hero, const AffixSlot& slot, std::int32_t itemArmour, int sign) {
    if (!slot.present()) return;
    if (slot.id >= itemdata::kFirstSpellPrefix && slot.id <= itemdata::kLastSpellPrefix) {
        const int spell = std::abs(slot.value);
        // A damaged record's spell id outside the spell table raises nothing.
        if (spell >= kItemSpellCount) return;
        hero.addSpellBonus(spell, sign * slot.value2);
        // A spell the hero does not know by himself goes with the item.
        if (sign < 0 && hero.spellLevel(spell) < 1) hero.removeQuickSlotSpell(spell);
    } else {
        // The sign multiplies both values, so taking off subtracts what wearing added.
        hero.addToStat(prefixAttribute(slot), false, sign * slot.value, sign * slot.value2);
    }
    if (slot.id >= kArmourPercentFirst && slot.id <= kArmourPercentLast) {
        // These prefixes also give armour points: 50 percent on an item with 15 armour adds 7. The
        // part is cut before the sign is applied, so removal cancels it exactly, provided
        // itemArmour is the same both times.
        hero.addToStat(itemstat::kArmour, false, sign * percentOf(slot.value, itemArmour), sign);
    }
}

void applySuffix(ItemUser& hero, const AffixSlot& slot, int sign) {
    if (!slot.present()) return;
    const int attribute = suffixAttribute(slot);
    if (attribute == itemstat::kLightRadius) {
        // The percentage is taken of the hero's own radius, so that reading must be the same on
        // wearing and on taking off for the two to cancel out.
        const std::int32_t base = hero.statValue(itemstat::kLightRadius, true);
        hero.addToStat(attribute, false, sign * percentOf(slot.value, base), 0);
        hero.updateLightRadius();
        return;
    }
    hero.addToStat(attribute, false, sign * slot.value, sign * slot.value2);
}

void applyChargePrefix(ITM_BASE& item, const AffixSlot& slot) {
    if (slot.id != kMoreCharges && slot.id != kMostCharges) return;
    // The value is a factor, so 2 turns 10 of 20 charges into 20 of 40. A second call would
    // multiply again.
    item.charges *= slot.value;
    item.maxCharges *= slot.value;
}

void applyDurabilitySuffix(ITM_BASE& item, const AffixSlot& slot) {
    if (slot.id == kFixedDurability || slot.id == kIndestructible) {
        // Sets both numbers, which also fills up a worn item: 3 of 40 with a value of 80 becomes
        // 80 of 80.
        item.maxDurability = item.durability = slot.value;
    } else if (slot.id >= kDurabilityPercentFirst && slot.id <= kDurabilityPercentLast) {
        // Maximum and current durability grow by their own percentage: 30 of 50 with 50 percent
        // becomes 45 of 75.
        item.maxDurability += percentOf(slot.value, item.maxDurability);
        item.durability += percentOf(slot.value, item.durability);
    }
}

std::int32_t reliefPart(int attribute, const AffixSlot& slot, int reliefAttribute) {
    if (!slot.present()) return 0;
    // An affix on all attributes counts towards whichever relief is asked for.
    return (attribute == itemstat::kAllAttributes || attribute == reliefAttribute) ? slot.value : 0;
}

namespace {

bool chanceIn100(int chance) {
    const int draw = crt::rand();
    // A chance of 70 passes on remainders 0 to 69; 100 or more passes on any draw.
    return draw % 100 < chance;
}

// Gem ids run kind by kind, four grades each, so the kinds start at multiples of 4 and gems fill 0
// to 23.
constexpr int kGemKinds = 6, kGradesPerKind = 4;
constexpr int kArcaneToken = 28;

}  // namespace

void rollSalvage(MaterialList& out, int baseLevel, const std::vector<int>& affixLevels,
                 const SalvageRule& rule) {
    int b = baseLevel;
    for (int level : affixLevels) b = std::max(b, level);
    // At level 20 with 8 levels per oil the remainder is 0 to 2, which makes one to three oils.
    // levelsPerOil must not be 0.
    const int oils = crt::rand() % (b / rule.levelsPerOil + 1);
    out.push_back({rule.oil, oils + 1});
    for (std::size_t i = 0; i < affixLevels.size(); ++i) {
        if (!chanceIn100(rule.gemChance)) continue;
        // A flawed gem of a random kind, raised a grade by each step it passes.
        int gem = crt::rand() % kGemKinds * kGradesPerKind;
        // The three steps are independent, so a failed one does not bar the next. At level 50 they
        // pass with certainty, 95 and 80 in 100. Three steps at most keep the gem within its kind.
        if (b > 15 && chanceIn100(b + 60)) ++gem;
        if (b > 30 && chanceIn100(b + 45)) ++gem;
        if (b > 45 && chanceIn100(b + 30)) ++gem;
        out.push_back({gem, 1});
    }
    if (chanceIn100(b / 2 + 10)) {
        int token = kArcaneToken;
        // Unlike the gem's grades these steps are nested: the third token can only be reached
        // through the second.
        if (b > 25 && chanceIn100(b + 40)) {
            ++token;
            if (b > 50 && chanceIn100(b + 20)) ++token;
        }
        out.push_back({token, 1});
    }
}

}  // namespace affix
