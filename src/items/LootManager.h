// The process-wide item database and loot generator: the chances of each item quality, the
// quality cascade for one base, the pickers and creators of random items and the drop routines of
// monsters, dungeon objects and quest rewards.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "common/Singletons.h"
#include "common/TilePoint.h"
#include "items/GoldItem.h"
#include "items/ItemBase.h"

class World;

// The byte every item creator takes.
namespace creation {
constexpr std::uint8_t kFullDurability = 0x1;
constexpr std::uint8_t kIdentified = 0x2;
constexpr std::uint8_t kCursedAffixesAllowed = 0x4;
constexpr std::uint8_t kOnGround = 0x8;
}  // namespace creation
using CreationFlags = std::uint8_t;

// Indexes the chance tables: 0 unique monsters, 1 champions, 2 ordinary monsters and objects,
// 9 the trader's gamble page; the others have no caller.
using DropQuality = int;
constexpr int kDropQualityCount = 10;

// How the hero's magic find raises a chance: linearly for magic items, by a power of its
// logarithm for the better qualities.
enum class MagicFindMode { Magic = 0, Rare = 1, Set = 2, Unique = 3, Spare = 4 };

using ItemPtr = std::unique_ptr<ITM_BASE>;

class LootManager {
  public:
    // Created on first use, deleted at exit.
    static LootManager& instance();
    static LootManager* existing();
    virtual ~LootManager() = default;

    // Unique and set item ids created at random or loaded since the hero last entered a level.
    std::unordered_set<std::int32_t> droppedUniques;
    std::unordered_set<std::int32_t> droppedSetItems;
    std::array<std::int32_t, kDropQualityCount> uniqueChance{};
    std::array<std::int32_t, kDropQualityCount> setChance{};
    std::array<std::int32_t, kDropQualityCount> rareChance{};
    std::array<std::int32_t, kDropQualityCount> magicChanceBase{};
    // The game's difficulty (0..3), set on every entry to a level; every random base pick is
    // bounded by it.
    std::int32_t difficulty = 0;
    // Raised by a named unique monster for its own drop only.
    std::int32_t magicFindBonus = 0;

    // Chances per 1000.
    std::int32_t magicChance(DropQuality quality, int baseLevel) const;
    std::int32_t magicFindChance(std::int32_t chance, MagicFindMode mode) const;
    std::int32_t goldFindScaled(std::int32_t amount) const;

    // The unique, set, rare, magic, basic cascade for one base; null for a negative base id.
    ItemPtr createItemOfBase(int baseId, int level, DropQuality quality, CreationFlags flags);
    std::unique_ptr<GoldItem> createGoldPile(std::int32_t amount, CreationFlags flags) const;

    // Random items of a level; null when the picker found nothing.
    ItemPtr randomItemOfLevel(int level, DropQuality quality, CreationFlags flags);
    ItemPtr randomItemOfLevelAlt(std::int32_t kindMask, int level, DropQuality quality,
                                 CreationFlags flags);
    ItemPtr randomEquipment(int level, CreationFlags flags);
    ItemPtr randomMagicItem(int level, CreationFlags flags);
    ItemPtr createRareItemByLevel(int level, CreationFlags flags);
    ItemPtr rollRareItemByLevel(int level, std::int32_t kindMask, CreationFlags flags);
    ItemPtr randomOfferItem(int level);

    // One quality for a given base.
    ItemPtr createEquipmentOfBase(int baseId, int level, CreationFlags flags);
    ItemPtr rollMagicItem(int baseId, int level, CreationFlags flags);
    ItemPtr rollRareItem(int baseId, int level, CreationFlags flags);
    ItemPtr randomSetItem(int level, int baseId, CreationFlags flags);
    ItemPtr createUniqueItem(int uniqueId, CreationFlags flags);
    ItemPtr createSetItem(int setItemId, CreationFlags flags);
    // The crafted item a recipe makes of an item, with its random affixes; null for a null item
    // or a recipe id the recipe table does not have.
    ItemPtr createCraftedItem(int recipeId, const ITM_BASE* item);

    // The plain constructors.
    ItemPtr createBasicEquipment(int baseId, int spellId, CreationFlags flags);
    ItemPtr createMagicItem(int baseId, int spellId, int prefixId, int suffixId,
                            CreationFlags flags);
    ItemPtr createRareItem(int baseId, int spellId, const std::array<std::int32_t, 4>& prefixIds,
                           const std::array<std::int32_t, 4>& suffixIds, CreationFlags flags);
    ItemPtr createPotion(int baseId, CreationFlags flags);
    ItemPtr createSpellBook(int spellId, CreationFlags flags);
    ItemPtr createQuestItem(int baseId, CreationFlags flags);

    // Consumables.
    ItemPtr randomPotion(int level, CreationFlags flags);
    ItemPtr randomElixir(CreationFlags flags);
    ItemPtr randomScroll(int level);
    ItemPtr randomSpellBook(int level, CreationFlags flags);
    ItemPtr randomRecipe(int level, CreationFlags flags);
    // A random spell a staff of the level may carry, -1 when none.
    int randomStaffSpell(int level) const;

    // Drop routines: each answers the number of items put on the ground of the current level.
    // Monsters: ML the monster's level, L the level's item level.
    int dropUniqueMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel, int rolls);
    int dropSpecialMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel);
    int dropMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel, int rolls);
    // Dungeon objects.
    int dropChestLoot(TilePoint cell, int itemLevel, int rolls);
    int dropBarrelLoot(TilePoint cell, int itemLevel, int rolls);
    int dropSarcophagusLoot(TilePoint cell, int itemLevel, int rolls);
    int dropSpellBook(TilePoint cell, int itemLevel, int rolls);
    int dropLibraryLoot(TilePoint cell, int itemLevel, int rolls);
    int dropItemOrGold(TilePoint cell, int itemLevel, int rolls);
    // Weapon racks (object type 65) and armour racks.
    int dropSingleItem(int objectType, TilePoint cell, int itemLevel);
    // Quests.
    bool dropRewardItem(int variant, TilePoint cell, int rewardCode);
    bool dropQuestItemNear(TilePoint cell, int baseId);
    bool dropQuestItemOnDeath(TilePoint cell, int monsterCategory);
    // Puts the item on the nearest free floor cell of the current level (the cell itself with
    // exact); an item that finds no cell is deleted and the answer is false.
    bool dropItemNear(TilePoint cell, ItemPtr item, bool exact, bool noAnimation);

    // The chances per 1000 of one roll of a per-roll drop routine; 0: not drawn.
    struct RollChances {
        int item, recipe, potion, scroll, book, gold;
    };

    // The world drops land in; the current level's when none is set (tests set their own).
    void setDropWorld(World* world) { dropWorld_ = world; }

  protected:
    friend class singletons::Holder<LootManager>;
    // Fills the item database on the first use of the loot manager.
    LootManager();

  private:
    // One draw: true with the chance per 1000.
    static bool chanceOf1000(std::int32_t chance);
    // One draw: the strength, magic, dexterity or vitality elixir.
    static std::int32_t randomElixirBase();
    World* dropWorld() const;
    // The gold of one drop before gold find, of a level v; 0 below level 1.
    std::int32_t goldRoll(int level) const;
    int dropGold(TilePoint cell, std::int32_t amount);
    int drop(TilePoint cell, ItemPtr item);
    int objectRolls(const RollChances& chances, TilePoint cell, int level, int rolls);
    int objectRoll(const RollChances& chances, TilePoint cell, int level);

    World* dropWorld_ = nullptr;
};
