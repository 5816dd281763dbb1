// The hero's side of item requirements and their popup lines.
#include "items/RequirementLines.h"

#include "items/ItemFormat.h"
#include "items/ItemUser.h"

// Measures a hero against an item's demands and words those demands for the popup. The
// all-attributes bonus is left out for the level, as it raises attributes only.
std::int32_t requirementValue(const ItemUser& hero, int statId) {
    std::int32_t value = hero.statValue(statId, true) + hero.statValue(statId, false);
    if (statId != itemstat::kLevel) value += hero.statValue(itemstat::kAllAttributes, false);
    return value;
}

void appendRequirementLines(const ITM_BASE& item, ItemInfoLines& lines) {
    struct Requirement {
        std::int32_t value;
        std::int32_t relief;
        int statId;
        int text;
    };
    const Requirement requirements[] = {
        {item.strengthRequirement(), item.strengthRelief(), itemstat::kStrength, 8},
        {item.magicRequirement(), item.magicRelief(), itemstat::kMagic, 9},
        {item.dexterityRequirement(), item.dexterityRelief(), itemstat::kDexterity, 10},
        {item.vitalityRequirement(), 0, itemstat::kVitality, 11},
        {item.levelRequirement(), 0, itemstat::kLevel, 12},
    };
    const ItemUser* hero = ItemUser::active();
    std::int32_t lineId = -7;
    for (const Requirement& r : requirements) {
        if (r.value > 1) {
            // Relief raises the mark to reach: a requirement of 50 with relief 10 marks a hero at
            // 55 as falling short, while the line still prints 50.
            const bool unmet = hero && requirementValue(*hero, r.statId) < r.value + r.relief;
            lines.push_back(
                {formatItemText(itemTextOrEmpty(r.text), r.value), lineId, unmet ? 2 : 0});
        }
        // The id moves on for a skipped requirement too, so a lone level line still gets -3.
        ++lineId;
    }
}
