// What unique and set items answer alike from their properties: the stat queries of the popup,
// the requirement scaling and reliefs, the value and the salvage. Each reads a list of properties
// in the unique numbering (a set item's translated, and only those its worn pieces make act).
#pragma once
#include <cstdint>
#include <vector>

#include "items/AffixSlot.h"
#include "items/EquipmentItem.h"
#include "items/ItemProperties.h"

namespace itemprop {

using PropertyList = std::vector<ItemProperty>;

// The sum of the values of the properties of a code.
std::int32_t sumOf(const PropertyList& properties, int code);
bool carries(const PropertyList& properties, int code);

// {1, base}, raised (mode 2) or lowered (mode 0) by percent and flat amounts.
StatQuery raisedBy(std::int32_t base, std::int32_t percent, std::int32_t flat);
// {1, base} plus the sum of a code's values, mode 2 above 0 and 0 below.
StatQuery plusSumOf(const PropertyList& properties, int code, std::int32_t base);

// Weapon damage (minimum or maximum of the base) and armour at the hero's character level.
StatQuery damageQuery(const PropertyList& properties, std::int32_t level, std::int32_t base);
StatQuery armourQuery(const PropertyList& properties, std::int32_t level, std::int32_t armour);

// A requirement scaled by each requirements property in turn.
std::int32_t scaledRequirement(const PropertyList& properties, std::int32_t requirement);
// The negative sum of the attribute's own codes (strength 1 and 68, dexterity 3 and 69, magic 2
// and 70) and the all-attributes codes 5 and 72; 0 when the sum is not negative.
std::int32_t relief(const PropertyList& properties, int attribute);

// trunc((level / 60 + 1) x (price x (properties + extra))).
std::int32_t identifiedValue(std::int32_t price, std::int32_t level, int propertyCount, int extra);
// trunc(level x 0.8 - 3) within 0..50.
std::int32_t recordLevelRequirement(std::int32_t level);

// How a unique or set item salvages: the chance in 100 of a gem per property, the three
// chances to raise its grade above the item's level, the chance of a token and of its two
// better grades.
struct PropertySalvageRule {
    int gemChance;
    int gradeBonus[3];
    int tokenChance;
    int betterTokenBonus[2];
};
// Appends an oil, a gem for each lucky property and perhaps a token.
void rollPropertySalvage(affix::MaterialList& out, int level, int propertyCount,
                         const PropertySalvageRule& rule);

}  // namespace itemprop
