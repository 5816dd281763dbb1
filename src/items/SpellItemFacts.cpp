// The spell table's side of spell books and scrolls.
#include "items/SpellItemFacts.h"

#include <algorithm>

#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/RequirementLines.h"

namespace spellitem {

// Answers what books and scrolls ask about the spell they carry. lookUp() fetches the facts from
// the installed item services; callers then pass single fields on: the flags choose a base, the
// attribute a stat entry, the item level a character level.
CarriedSpell lookUp(std::int32_t spellId) {
    CarriedSpell spell;
    spell.found = ItemServices::installed().spell(spellId, spell.facts);
    return spell;
}

std::int32_t baseBySchool(std::int32_t spellFlags, std::int32_t first, std::int32_t second,
                          std::int32_t third) {
    // Flags with both school bits set count as the first school.
    if (spellFlags & kSchoolFirst) return first;
    if (spellFlags & kSchoolSecond) return second;
    return third;
}

int requirementStat(std::int32_t attribute) {
    switch (attribute) {
        case 1:
            return itemstat::kMagic;
        case 2:
            return itemstat::kStrength;
        case 3:
            return itemstat::kDexterity;
        default:
            return itemstat::kVitality;
    }
}

std::int32_t levelRequirement(std::int32_t itemLevel) {
    // The fraction is cut off: item level 15 gives 13.5, so 13.
    return std::max(0, static_cast<std::int32_t>(itemLevel * 0.9));
}

void describe(const ITM_BASE& item, int useText, ItemInfoLines& lines) {
    lines.clear();
    std::string name;
    item.name(name);
    lines.push_back({name, -21, 0});
    lines.push_back({itemTextOrEmpty(useText), -18, 0});
    appendRequirementLines(item, lines);
}

}  // namespace spellitem
