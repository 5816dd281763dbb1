// One magic affix an item carries with its rolled values, and what the magic, rare and crafted
// classes do alike with such affixes: the rolls, the price parts, the hero's bonuses, the charge
// and durability changes of identification and the requirement reliefs.
#pragma once
#include <cstdint>
#include <vector>

#include "itemdata/AffixTables.h"
#include "items/MaterialList.h"

class ByteBuffer;
class ITM_BASE;
class ItemUser;

struct AffixSlot {
    std::int32_t id = -1;  // -1: empty
    std::int32_t value = 0;
    std::int32_t value2 = 0;

    bool present() const { return id != -1; }
};

namespace affix {

// Prefixes with special handling.
constexpr int kToHitAndDamageFirst = 34, kToHitAndDamageLast = 44;
constexpr int kArmourPercentFirst = 10, kArmourPercentLast = 21;
constexpr int kMoreCharges = 89, kMostCharges = 90;
// Suffixes that change durability when the item is identified.
constexpr int kFixedDurability = 97, kIndestructible = 104;
constexpr int kDurabilityPercentFirst = 98, kDurabilityPercentLast = 103;

// How a rolled second value of the to-hit-and-damage prefixes is drawn: between the two bounds
// whichever is lower (magic items) or from the first bound up by their distance (rare items).
enum class SecondRoll { Between, FromFirst };

// trunc(percent / 100 x amount), as every percent bonus of an affix counts.
std::int32_t percentOf(std::int32_t percent, std::int32_t amount);

// A slot of a record: id, value and second value as three 16-bit words.
void readSlot(ByteBuffer& buffer, AffixSlot& slot);
void writeSlot(ByteBuffer& buffer, const AffixSlot& slot);

// Draws the values of the rows into the slot, keeping the slot's id.
void rollPrefix(AffixSlot& slot, int rowId, SecondRoll second);
void rollSuffix(AffixSlot& slot, int rowId);

int prefixAttribute(const AffixSlot& slot);
int suffixAttribute(const AffixSlot& slot);

// An affix's share of an identified item's value: its points price plus its base price.
std::int32_t priceShare(const itemdata::AffixRecord& row);

// Wearing (sign 1) or taking off (sign -1) an affix.
void applyPrefix(ItemUser& hero, const AffixSlot& slot, std::int32_t itemArmour, int sign);
void applySuffix(ItemUser& hero, const AffixSlot& slot, int sign);

// Identification's one-time changes.
void applyChargePrefix(ITM_BASE& item, const AffixSlot& slot);
void applyDurabilitySuffix(ITM_BASE& item, const AffixSlot& slot);

// The sum of the values of the affix's attribute, or of all attributes, for a relief.
std::int32_t reliefPart(int attribute, const AffixSlot& slot, int reliefAttribute);

using ::MaterialCount;
using ::MaterialList;

// How an item class salvages: its oil, the base level per extra oil and the chance per affix in
// 100 of a gem.
struct SalvageRule {
    int oil;
    int levelsPerOil;
    int gemChance;
};

// Appends the oil, a gem per lucky affix and perhaps a token; the item's level is the highest of
// its base's and its affixes'.
void rollSalvage(MaterialList& out, int baseLevel, const std::vector<int>& affixLevels,
                 const SalvageRule& rule);

}  // namespace affix
