// The loot manager's pickers and creators of random items: base items of a level, each quality for
// a base, potions, scrolls, books and recipes.
#include <algorithm>
#include <vector>

#include "common/Random.h"
#include "itemdata/AffixTables.h"
#include "items/EquipmentItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemMakers.h"
#include "items/ItemServices.h"
#include "items/LootManager.h"
#include "items/MagicItem.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "items/SetItem.h"
#include "items/UniqueItem.h"

namespace {

// Low fifteen bits set; passed as the kind mask when a pick of a base is not restricted to some
// kinds.
constexpr std::int32_t kAnyKind = 0x7FFF;

// A level range handed to the database pickers. The functions that build one keep low at 1 or more
// and high at 6 or more, with low not above high.
struct Window {
    int low;
    int high;
};

// L/3 - 10 capped at the ceiling (else raised to 1) .. L, at least 6.
Window levelWindow(int level, int ceiling) {
    // Integer division: level 60 gives 20 - 10 = 10 and the window 10..60, level 20 gives 6 - 10 =
    // -4, raised to 1. At level 120 the result 30 is cut to the caller's ceiling.
    int low = level / 3 - 10;
    if (low > ceiling) {
        low = ceiling;
    } else if (low < 1) {
        low = 1;
    }
    return {low, std::max(level, 6)};
}

// The rare affix window shrinks with the base's level, except for jewellery.
Window rareAffixWindow(int level, int baseId) {
    // For an item of level 40 on a base of level 24 the top is 40 - 4 - 6 = 30 and the window
    // 10..30; on jewellery the top stays 40 and the window is 13..40.
    const int b = itemdb::baseLevel(baseId);
    int top = level;
    if (!(itemdb::baseKindMask(baseId) & itemdata::kind::kJewellery)) {
        // The two parts are truncated apart: for a base of level 22 they are 3 and 5, so 8 goes
        // off, where one product of 5/12 would take 9.
        top = level - b / 6 - static_cast<int>(b * 0.25);
    }
    // A high base under a low item level can push top to zero or below; the floor of 1 here and of
    // 6 in the result still leave the window 1..6.
    int low = top / 3;
    if (low > 28) {
        low = 28;
    } else if (low < 1) {
        low = 1;
    }
    return {low, std::max(top, 6)};
}

// Only the on-ground bit counts here; the other creation flags are read by the creators
// themselves.
std::int32_t placementFrom(CreationFlags flags) {
    return (flags & creation::kOnGround) ? ITM_BASE::kPlacedOnGround : ITM_BASE::kPlacedCarried;
}

// One draw is taken whatever the chance, so a chance of 100 or more passes but still moves the
// random sequence on.
bool chanceIn100(int chance) {
    const int draw = crt::rand();
    return draw % 100 < chance;
}

// The crafted affix window of a recipe of level d: d/3 - 10 capped at 28 (else raised to 1) ..
// d + 4, at least 6.
Window craftedAffixWindow(int recipeLevel) {
    // Only the low end is taken from levelWindow. A recipe of level 66 gives 66/3 - 10 = 12 and 66
    // + 4 = 70, so 12..70; one of level 30 gives 1..34.
    const Window w = levelWindow(recipeLevel, 28);
    return {w.low, std::max(recipeLevel + 4, 6)};
}

// The affix counts of a rare or crafted item of a level: one prefix and one suffix, the second of
// each above the first threshold, one more above each of the next two. Two draws per threshold
// passed, the prefix's first.
struct AffixCounts {
    int prefixes = 1;
    int suffixes = 1;
};

// Thresholds are exclusive. With {0, 34, 80}, level 40 tests each side at 90 and then at 65 in 100
// and stops, for three at most; past all three thresholds a side reaches four, the size of the
// affix id arrays. The order of the draws decides which side each one serves, so the prefix and
// suffix tests must not be swapped.
AffixCounts rollAffixCounts(int level, const std::array<int, 3>& thresholds) {
    AffixCounts counts;
    if (level > thresholds[0]) {
        // From level 50 this reaches 100, so the second affix of each side is certain.
        const int t = level + 50;
        if (chanceIn100(t)) counts.prefixes = 2;
        if (chanceIn100(t)) counts.suffixes = 2;
    }
    if (level > thresholds[1]) {
        const int t = level + 25;
        // An increment, not a fixed count: a side that failed the first test and passes this one
        // has two affixes, not three.
        if (chanceIn100(t)) ++counts.prefixes;
        if (chanceIn100(t)) ++counts.suffixes;
    }
    if (level > thresholds[2]) {
        // Level 81 makes this 56 in 100; it becomes certain at level 125.
        const int t = level - 25;
        if (chanceIn100(t)) ++counts.prefixes;
        if (chanceIn100(t)) ++counts.suffixes;
    }
    return counts;
}

// The prefixes, then the suffixes, of a rare or crafted item: each pick leaves out the groups of
// those chosen before it on its side, and none may be one that is never given at random.
void pickRareAffixes(int baseId, Window w, AffixCounts counts, RareItem::AffixIds& prefixes,
                     RareItem::AffixIds& suffixes) {
    // Slots past the rolled count keep -1, the mark of no affix, so both arrays can be handed on
    // whole.
    prefixes.fill(-1);
    suffixes.fill(-1);
    itemdata::ChosenGroups groups = itemdata::kNoChosenGroups;
    for (int i = 0; i < counts.prefixes; ++i) {
        prefixes[i] = itemdata::pickPrefix(groups, w.low, w.high, baseId, false);
        // The group is noted after the pick, so it bars the picks that follow. The test keeps the
        // write inside the group list, whose size is set apart from that of the id array.
        if (i < static_cast<int>(groups.size()))
            groups[i] = itemdata::prefixById(prefixes[i]).group;
    }
    // Cleared so that the groups of the prefixes do not bar any suffix.
    groups = itemdata::kNoChosenGroups;
    for (int i = 0; i < counts.suffixes; ++i) {
        suffixes[i] = itemdata::pickSuffix(groups, w.low, w.high, baseId, false);
        if (i < static_cast<int>(groups.size()))
            groups[i] = itemdata::suffixById(suffixes[i]).group;
    }
}

// A spell drawn from those the spell table's columns admit; -1 when none does.
template <typename Admits>
int randomSpellWhere(Admits admits) {
    // Candidates are gathered in order of id and one draw chooses among them, so each admitted
    // spell has one entry. With no candidate the function returns before drawing, and the random
    // sequence does not move.
    std::vector<int> candidates;
    ItemSpellFacts spell;
    for (int id = 0; id < kItemSpellCount; ++id) {
        // Reset for each id, so that facts of the previous spell cannot carry over into this one.
        spell = ItemSpellFacts{};
        if (ItemServices::installed().spell(id, spell) && admits(spell)) candidates.push_back(id);
    }
    if (candidates.empty()) return -1;
    // Unsigned, so that the remainder is a valid index into the candidates.
    const unsigned draw = static_cast<unsigned>(crt::rand());
    return candidates[draw % candidates.size()];
}

// The trader's gamble page never offers a unique or set item of the special bases.
bool offerableBase(int baseId) {
    // All bounds are inclusive: 124 passes while 125 to 146 are refused, as are 223 to 231 and
    // everything above 236. randomOfferItem applies this to its unique and set results, not to
    // rare or magic ones.
    return (baseId >= 38 && baseId <= 124) || (baseId >= 147 && baseId <= 222) ||
           (baseId >= 232 && baseId <= 236);
}

}  // namespace

std::int32_t LootManager::randomElixirBase() {
    static constexpr std::int32_t kElixirs[4] = {
        PotionItem::kStrengthElixir, PotionItem::kMagicElixir, PotionItem::kDexterityElixir,
        PotionItem::kVitalityElixir};
    const int draw = crt::rand();
    return kElixirs[draw % 4];
}

int LootManager::randomStaffSpell(int level) const {
    // A staff level below 1 or a price of zero keeps a spell off staves. The callers in this class
    // pass half the item's level, raised to at least 1, and treat the -1 of an empty choice as a
    // staff without a spell.
    return randomSpellWhere([level](const ItemSpellFacts& s) {
        return s.staffLevel >= 1 && s.staffLevel <= level && s.staffPrice > 0;
    });
}

ItemPtr LootManager::randomItemOfLevel(int level, DropQuality quality, CreationFlags flags) {
    return randomItemOfLevelAlt(kAnyKind, level, quality, flags);
}

// The window narrows the choice of the base only; the full level goes on to createItemOfBase,
// which tries the qualities in turn. A failed pick is a negative base, for which that method
// returns null.
ItemPtr LootManager::randomItemOfLevelAlt(std::int32_t kindMask, int level, DropQuality quality,
                                          CreationFlags flags) {
    const Window w = levelWindow(level, 25);
    const int baseId = itemdb::pickBaseForLevel(kindMask, w.low, w.high, difficulty);
    return createItemOfBase(baseId, level, quality, flags);
}

// Goes straight to plain equipment, with no test for a better quality; a staff may still get a
// spell in createEquipmentOfBase.
ItemPtr LootManager::randomEquipment(int level, CreationFlags flags) {
    const Window w = levelWindow(level, 25);
    return createEquipmentOfBase(itemdb::pickBaseForLevel(kAnyKind, w.low, w.high, difficulty),
                                 level, flags);
}

// Skips the unique, set and rare tests. There is no fallback to plain equipment either, so the
// result is null when no base or no affix is found.
ItemPtr LootManager::randomMagicItem(int level, CreationFlags flags) {
    const Window w = levelWindow(level, 25);
    return rollMagicItem(itemdb::pickBaseForLevel(kAnyKind, w.low, w.high, difficulty), level,
                         flags);
}

ItemPtr LootManager::createRareItemByLevel(int level, CreationFlags flags) {
    return rollRareItemByLevel(level, kAnyKind, flags);
}

ItemPtr LootManager::rollRareItemByLevel(int level, std::int32_t kindMask, CreationFlags flags) {
    // The ceiling is 28 here against 25 for the other pickers: at level 120 the bases start from
    // 28.
    const Window w = levelWindow(level, 28);
    return rollRareItem(itemdb::pickBaseForLevel(kindMask, w.low, w.high, difficulty), level,
                        flags);
}

// Tries unique, set, rare and magic in that order for one base, with the chances of quality 9 and
// without magic find. The base comes from 1..level, not from levelWindow, so low bases stay
// possible at high levels. Null comes back when no base fits or when even the magic roll finds no
// affix.
ItemPtr LootManager::randomOfferItem(int level) {
    const int baseId = itemdb::pickBaseForLevel(kAnyKind, 1, level, difficulty);
    if (baseId < 0) return nullptr;
    const int b = itemdb::baseLevel(baseId);
    constexpr CreationFlags kFull = creation::kFullDurability;
    constexpr int kGamble = 9;
    ItemPtr item;
    if (chanceOf1000(uniqueChance[kGamble])) {
        const int unique = itemdata::pickUniqueItem(droppedUniques, baseId, level);
        if (unique >= 0) {
            // Recorded before creation, and the same set is handed to the next unique pick.
            droppedUniques.insert(unique);
            item = createUniqueItem(unique, kFull);
            if (item && !offerableBase(item->baseId)) item.reset();
        }
    }
    // The chance is tested ahead of the item, so this draw is taken even when a unique is already
    // in hand; swapping the operands would shift every later draw.
    if (chanceOf1000(setChance[kGamble]) && !item) {
        item = randomSetItem(level, baseId, kFull);
        if (item && !offerableBase(item->baseId)) item.reset();
    }
    // In thousandths: a base of level 20 adds 21 * 1.5 = 31.5, cut to 31, to the table's 100, for
    // 131 in 1000.
    const std::int32_t rare = rareChance[kGamble] + static_cast<std::int32_t>((b + 1) * 1.5);
    if (chanceOf1000(rare) && !item) item = rollRareItem(baseId, level, kFull);
    if (!item) item = rollMagicItem(baseId, level, kFull);
    return item;
}

// A staff carries a spell in three cases of four. The kind is tested first, so other bases take no
// draw for it.
ItemPtr LootManager::createEquipmentOfBase(int baseId, int level, CreationFlags flags) {
    if (baseId == -1) return nullptr;
    int spell = -1;
    if (itemdb::baseItemKind(baseId) == itemdb::kStaffKind && chanceIn100(75)) {
        // Level 25 searches spells up to staff level 12; level 1 halves to 0 and is raised to 1,
        // without which no spell could qualify.
        spell = randomStaffSpell(std::max(level / 2, 1));
    }
    return createBasicEquipment(baseId, spell, flags);
}

// One draw decides which sides get an affix, then each wanted side is picked on its own from the
// same window. The spell of a staff is drawn last, after the item is known to have an affix.
ItemPtr LootManager::rollMagicItem(int baseId, int level, CreationFlags flags) {
    const Window w = levelWindow(level, 25);
    if (baseId == -1) return nullptr;
    // Kept in 64 bits: a level far beyond the game's would overflow the modulus.
    const std::int64_t modulus = static_cast<std::int64_t>(level) * (level / 3) + 1000;
    const std::int64_t draw = crt::rand();
    const std::int64_t r = draw % modulus;
    // Remainders 0..207 want a prefix alone, 208..624 a suffix alone, 625 and up both. At level 1
    // the modulus is 1000 and 375 remainders give both; at level 30 it is 30 * 10 + 1000 = 1300
    // and 675 do, so higher levels favour two affixes.
    const bool wantPrefix = r < 208 || r >= 625;
    const bool wantSuffix = r >= 208;
    // Taken from the flags, unlike the rare pick, which passes false every time.
    const bool cursed = flags & creation::kCursedAffixesAllowed;
    const int prefix =
        wantPrefix ? itemdata::pickPrefix(itemdata::kNoChosenGroups, w.low, w.high, baseId, cursed)
                   : -1;
    const int suffix =
        wantSuffix ? itemdata::pickSuffix(itemdata::kNoChosenGroups, w.low, w.high, baseId, cursed)
                   : -1;
    // One affix is enough. With neither the result is null, and createItemOfBase then goes on to
    // plain equipment.
    if (prefix == -1 && suffix == -1) return nullptr;
    int spell = -1;
    if (itemdb::baseItemKind(baseId) == itemdb::kStaffKind && chanceIn100(75)) {
        spell = randomStaffSpell(std::max(level / 2, 1));
    }
    return createMagicItem(baseId, spell, prefix, suffix, flags);
}

// Draws in a fixed order: affix counts, prefixes, suffixes, then the spell. A staff looks for a
// spell every time here, without the 75 in 100 test of magic and plain staves.
ItemPtr LootManager::rollRareItem(int baseId, int level, CreationFlags flags) {
    if (baseId == -1) return nullptr;
    const Window w = rareAffixWindow(level, baseId);
    // The item's own level sets the counts, while the window follows the level lowered for the
    // base. At level 1 the second affix of each side has a chance of 51 in 100.
    const AffixCounts counts = rollAffixCounts(level, {0, 34, 80});
    RareItem::AffixIds prefixes;
    RareItem::AffixIds suffixes;
    pickRareAffixes(baseId, w, counts, prefixes, suffixes);
    const int spell = itemdb::baseItemKind(baseId) == itemdb::kStaffKind
                          ? randomStaffSpell(std::max(level / 2, 1))
                          : -1;
    return createRareItem(baseId, spell, prefixes, suffixes, flags);
}

// The recipe sets the level and the given item sets the base. That item is only read and stays
// with the caller; the result is a new item.
ItemPtr LootManager::createCraftedItem(int recipeId, const ITM_BASE* item) {
    const RecordArray<itemdata::CraftRecipeRecord>& recipes = itemDatabase().craftRecipes;
    if (!item || recipeId < 0 || recipeId >= recipes.count()) return nullptr;
    // Read as a signed byte: a level of 255 is -1.
    const int d = static_cast<std::int8_t>(recipes[recipeId].level);
    // A recipe of level 20 or less passes no threshold and gives one prefix and one suffix without
    // drawing for the counts. Level -1 does the same, with the window 1..6.
    const AffixCounts counts = rollAffixCounts(d, {20, 50, 80});
    RareItem::AffixIds prefixes;
    RareItem::AffixIds suffixes;
    pickRareAffixes(item->baseId, craftedAffixWindow(d), counts, prefixes, suffixes);
    return ItemMakers::installed().craftedItem(recipeId, *item, prefixes, suffixes);
}

// The id joins droppedSetItems before creation, and that set is handed to the next pick. When
// nothing fits, null is returned and nothing is recorded.
ItemPtr LootManager::randomSetItem(int level, int baseId, CreationFlags flags) {
    const int id = itemdata::pickSetItem(droppedSetItems, baseId, level);
    if (id < 0) return nullptr;
    droppedSetItems.insert(id);
    return createSetItem(id, flags);
}

// Does not touch droppedUniques: the random paths insert the id before calling, and a unique asked
// for by id, such as a quest reward, goes unrecorded.
ItemPtr LootManager::createUniqueItem(int uniqueId, CreationFlags flags) {
    return std::make_unique<UniqueItem>(placementFrom(flags), uniqueId,
                                        flags & creation::kIdentified,
                                        flags & creation::kFullDurability);
}

// Records nothing either; randomSetItem does that for random picks.
ItemPtr LootManager::createSetItem(int setItemId, CreationFlags flags) {
    return std::make_unique<SetItem>(placementFrom(flags), setItemId, flags & creation::kIdentified,
                                     flags & creation::kFullDurability);
}

// Base before placement, the reverse of the unique and set constructors; both are integers, so a
// swap would still compile. A spell of -1 means none.
ItemPtr LootManager::createBasicEquipment(int baseId, int spellId, CreationFlags flags) {
    return std::make_unique<EquipmentItem>(baseId, placementFrom(flags),
                                           flags & creation::kFullDurability, spellId);
}

// Either affix may be -1 for an absent side; the ids are passed on unchecked.
ItemPtr LootManager::createMagicItem(int baseId, int spellId, int prefixId, int suffixId,
                                     CreationFlags flags) {
    return std::make_unique<MagicItem>(baseId, placementFrom(flags),
                                       flags & creation::kFullDurability, spellId, prefixId,
                                       suffixId, flags & creation::kIdentified);
}

// Each side has four slots, filled from the front by pickRareAffixes, with -1 in those left over.
ItemPtr LootManager::createRareItem(int baseId, int spellId,
                                    const std::array<std::int32_t, 4>& prefixIds,
                                    const std::array<std::int32_t, 4>& suffixIds,
                                    CreationFlags flags) {
    return std::make_unique<RareItem>(baseId, placementFrom(flags),
                                      flags & creation::kFullDurability, spellId, prefixIds,
                                      suffixIds, flags & creation::kIdentified);
}

ItemPtr LootManager::createPotion(int baseId, CreationFlags flags) {
    return std::make_unique<PotionItem>(baseId, flags);
}

// Of the flags only the placement is passed on; the others have no effect on a book.
ItemPtr LootManager::createSpellBook(int spellId, CreationFlags flags) {
    return ItemMakers::installed().spellBook(spellId, placementFrom(flags));
}

ItemPtr LootManager::createQuestItem(int baseId, CreationFlags flags) {
    return ItemMakers::installed().questItem(baseId, placementFrom(flags));
}

// One draw settles both the elixir and the full potion, a second one healing or mana. At level 20
// remainders from 91 give an elixir, 26..90 a full potion and 0..25 a plain one.
ItemPtr LootManager::randomPotion(int level, CreationFlags flags) {
    const int r = crt::rand() % 100;
    // Up to level 11 this is 100 or more, which a remainder cannot reach, so no elixir falls. It
    // stops sinking at 80 from level 31, a share of 20 in 100.
    const int elixirFrom = std::max(111 - level, 80);
    if (r >= elixirFrom)
        return std::make_unique<PotionItem>(randomElixirBase(), ITM_BASE::kPlacedCarried);
    // The bound is 64 at level 1 and drops by 2 a level; from level 33 it is zero or less, so
    // every potion is a full one.
    const bool full = r >= 2 * (33 - level);
    const int kind = crt::rand() % 10;
    std::int32_t baseId;
    if (kind < 5) {
        baseId = full ? PotionItem::kFullHealing : PotionItem::kHealing;
    } else {
        baseId = full ? PotionItem::kFullMana : PotionItem::kMana;
    }
    return std::make_unique<PotionItem>(baseId, placementFrom(flags));
}

ItemPtr LootManager::randomElixir(CreationFlags flags) {
    return createPotion(randomElixirBase(), flags);
}

// A level below 1 counts as 1, so the cheapest scrolls stay possible. Null when no spell
// qualifies, which the drop routines count as nothing landed.
ItemPtr LootManager::randomScroll(int level) {
    const int top = std::max(level, 1);
    const int spell = randomSpellWhere([top](const ItemSpellFacts& s) {
        return s.scrollPrice > 0 && s.scrollLevel >= 1 && s.scrollLevel <= top;
    });
    if (spell < 0) return nullptr;
    return ItemMakers::installed().scroll(spell, ITM_BASE::kPlacedCarried);
}

ItemPtr LootManager::randomSpellBook(int level, CreationFlags flags) {
    const int top = std::max(level, 1);
    // Same filter as for scrolls but on the book columns, so a spell can have a scroll and no
    // book.
    const int spell = randomSpellWhere([top](const ItemSpellFacts& s) {
        return s.bookPrice > 0 && s.bookLevel >= 1 && s.bookLevel <= top;
    });
    if (spell < 0) return nullptr;
    return createSpellBook(spell, flags);
}

ItemPtr LootManager::randomRecipe(int level, CreationFlags flags) {
    // The window of levelWindow with a ceiling of 30: level 45 searches 5..45, and level 150 gives
    // 40, cut to 30.
    int low = level / 3 - 10;
    if (low < 1) low = 1;
    if (low > 30) low = 30;
    const int recipe = itemdb::pickRecipe(low, std::max(level, 6), difficulty);
    // Zero counts as no recipe here, as negative ids do.
    if (recipe <= 0) return nullptr;
    return ItemMakers::installed().recipe(recipe, placementFrom(flags));
}
