// What an item asks of the hero who uses it: the hero's value a requirement is measured against
// and the requirement lines of the item popups.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

class ItemUser;

// Base and bonus of the stat entry, with the all-attributes bonus for the four attributes.
std::int32_t requirementValue(const ItemUser& hero, int statId);

// The strength, magic, dexterity, vitality and level lines (ids -7 to -3), each only when its
// requirement is above 1, in colour 2 when the active hero falls short of it (less the item's
// relief of it).
void appendRequirementLines(const ITM_BASE& item, ItemInfoLines& lines);
