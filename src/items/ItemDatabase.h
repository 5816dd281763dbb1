// The run-time copy of the compiled-in item tables that every item reads: the bases, texts,
// affixes, unique and set items, recipes and gems, with the lookups and weighted pickers over them.
#pragma once
#include <cstdint>
#include <string>

#include "itemdata/AffixTables.h"
#include "itemdata/CraftRecipeTable.h"
#include "itemdata/GemTable.h"
#include "itemdata/ItemBaseTable.h"
#include "itemdata/ItemSetTables.h"
#include "itemdata/UniqueItemTable.h"
#include "items/RecordArray.h"

struct ItemDatabase {
    RecordArray<std::string> compactItemFormats;
    RecordArray<std::string> itemTexts;
    RecordArray<itemdata::ItemBaseRecord> itemBases;
    RecordArray<std::string> subKindNames;
    RecordArray<itemdata::AffixRecord> prefixes;
    RecordArray<itemdata::AffixRecord> suffixes;
    RecordArray<itemdata::UniqueItemRecord> uniqueItems;
    RecordArray<itemdata::ItemSetRecord> itemSets;
    RecordArray<itemdata::SetItemRecord> setItems;
    RecordArray<itemdata::CraftRecipeRecord> craftRecipes;
    RecordArray<itemdata::GemRecord> gems;
};

// Appends every table to the arrays in the loot manager's order (texts, bases, sub-kind names,
// affixes, unique items, item sets, recipes, gems).
void loadItemDatabase(ItemDatabase& database);

// The process-wide database, filled on first use (the loot manager's construction uses it first)
// and only read from then on.
const ItemDatabase& itemDatabase();

namespace itemdb {

// The first row holding the base id; row 0 ("HEALING POTION") when none does, silently.
const itemdata::ItemBaseRecord& baseRecord(int baseId);
const char* baseName(int baseId);
int baseItemKind(int baseId);
// The item kinds of staves and wands.
constexpr int kStaffKind = 35;
constexpr int kWandKind = 37;
int baseEquipLocation(int baseId);
int baseLevel(int baseId);
std::int32_t baseKindMask(int baseId);
const char* baseSubKindName(int baseId);

// Gem ids 0..39 and recipe ids 0..177 index their rows; an id outside reads the last row loaded.
const char* gemName(int gemId);
int gemAppearanceId(int gemId);
const itemdata::CraftRecipeRecord& recipe(int recipeId);

// Null outside 0..104 and 0..94.
const char* itemText(int index);
const char* compactItemFormat(int index);

// Entries a candidate gets in a weighted draw for the gap between the window's top and its level:
// x is 0.1 for bases and 0.12 for recipes.
int levelGapWeight(int gap, double x);

// Weighted random picks over a level window (inclusive) up to a grade; -1 when none qualifies.
int pickBaseForLevel(std::int32_t kindMask, int minLevel, int maxLevel, int gradeBound);
int pickWeaponBase(int minLevel, int maxLevel, int gradeBound);
int pickRecipe(int minLevel, int maxLevel, int gradeBound);

// The base id of the upgraded counterpart of a base, or -1.
int upgradedBaseId(int baseId);

// The first unique, item set or set item row with the id; the table's first row when none has it.
const itemdata::UniqueItemRecord& uniqueRecord(int uniqueId);
const itemdata::ItemSetRecord& itemSetRecord(int setId);
const itemdata::SetItemRecord& setItemRecord(int setItemId);

}  // namespace itemdb
