// The drop routines of monsters, dungeon objects and quests: what falls out, and where it lands.
#include <algorithm>

#include "common/Log.h"
#include "common/Random.h"
#include "items/GoldItem.h"
#include "items/ItemBase.h"
#include "items/ItemMakers.h"
#include "items/ItemUser.h"
#include "items/LootManager.h"
#include "items/PotionItem.h"
#include "items/QuestRewards.h"
#include "world/World.h"

namespace {

// Base items dropped by monsters and objects may take cursed affixes.
constexpr CreationFlags kDropFlags = creation::kCursedAffixesAllowed;

// The run log's line of an item that came to lie on a cell: its name as the ground label shows
// it and its class code.
void logLanding(const ITM_BASE& item) {
    // Left first, so that no name is built while the log is closed.
    if (!Log::isOpen()) return;
    std::string name;
    if (!item.name(name)) name = "item";
    Log::writeLine("ITEM: " + name + " (class " + std::to_string(item.classCode()) + ") lands at " +
                   std::to_string(item.cell().x) + "," + std::to_string(item.cell().y) + ".");
}
// Indices into the manager's chance tables: before magic find, these three give a unique 45, 15
// and 10 times in 1000.
constexpr DropQuality kUniqueMonster = 0, kChampion = 1, kOrdinary = 2;
// Compared with a strict greater-than at each use, so recipes begin at level 16.
constexpr int kRecipeMinLevel = 15;

// Chances in 1000. dropMonsterLoot tests each kind apart, while objectRoll stops at the first one
// that lands, so equal entries do not mean equal shares in the two.
constexpr LootManager::RollChances kMonsterRoll = {74, 3, 25, 15, 5, 255};
constexpr LootManager::RollChances kBodyRoll = {250, 0, 0, 0, 0, 250};
constexpr LootManager::RollChances kChestRoll = {150, 13, 63, 25, 13, 375};
constexpr LootManager::RollChances kBarrelRoll = {40, 3, 20, 15, 2, 120};
constexpr LootManager::RollChances kSarcophagusRoll = {54, 2, 21, 11, 3, 270};
constexpr LootManager::RollChances kBookcaseRoll = {0, 0, 0, 0, 1000, 0};
constexpr LootManager::RollChances kLibraryRoll = {0, 20, 0, 780, 200, 0};

constexpr int kWeaponRack = 65;
// The two masks share no bit, so no kind can come from both racks.
constexpr std::int32_t kWeaponRackKinds = 0x7D00, kArmourRackKinds = 0xE;

constexpr int kBrainQuest = 16, kBrainStage = 5, kBrainTaken = 6, kDemon = 8;
constexpr int kDemonsBrain = 23;

}  // namespace

// A world set on the manager wins over the current one. The result may be null, which dropItemNear
// tests.
World* LootManager::dropWorld() const {
    return dropWorld_ ? dropWorld_ : CurrentWorld::instance().world;
}

// Takes the item over: on every failed path it is deleted with the parameter. A null item is
// simply a failed drop, so callers pass the result of a picker on without testing it.
bool LootManager::dropItemNear(TilePoint cell, ItemPtr item, bool exact, bool noAnimation) {
    if (!item) return false;
    World* world = dropWorld();
    if (!world) return false;
    // A drop animation that fails to load throws here, before the world lists the item, so the
    // item is deleted once and the world never keeps a deleted item.
    item->loadGraphics();
    // The world keeps the item once it found it a cell; otherwise it is deleted here.
    if (!world->dropItem(item.get(), cell, exact, true)) return false;
    // Released only after the world accepted the item; from here on the pointer is borrowed for
    // the animation and the log line.
    ITM_BASE* placed = item.release();
    if (!noAnimation) placed->startDrop();
    logLanding(*placed);
    return true;
}

// Gives 1 or 0, so that the loot routines can add up what really landed.
int LootManager::drop(TilePoint cell, ItemPtr item) {
    return dropItemNear(cell, std::move(item), false, false) ? 1 : 0;
}

// Ranges from 3 to just under 12 times the level: level 10 gives 30 + 0..89, so 30..119.
std::int32_t LootManager::goldRoll(int level) const {
    // The remainder of a division by 9v needs a level of 1 or more; below that no gold falls.
    if (level < 1) return 0;
    const std::int32_t draw = crt::rand();
    return 3 * level + draw % (9 * level);
}

// Gold find is applied here, after any monster factor, and createGoldPile then limits the pile.
int LootManager::dropGold(TilePoint cell, std::int32_t amount) {
    return drop(cell, createGoldPile(goldFindScaled(amount), 0));
}

// Items, potions, recipes and books follow the monster's level; the item level serves the gold
// alone. The count returned is of things that landed, not of those rolled.
int LootManager::dropUniqueMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel, int rolls) {
    int placed = 0;
    for (int i = 0; i < rolls; ++i) {
        placed += drop(cell, randomItemOfLevel(monsterLevel, kUniqueMonster, kDropFlags));
    }
    // Needed although goldRoll gives 0 below level 1: the flat 100 would still fall.
    if (itemLevel >= 1) {
        const std::int32_t a = goldRoll(itemLevel);
        // With monster level 30 and item level 10 the factor is 20 and the roll 30..119, so
        // 700..2480 before gold find.
        placed += dropGold(cell, (monsterLevel / 3 + 10) * a + 100);
    }
    // Difficulty 0 gives 0 here and difficulty 2 gives 0..2; with the coin toss below that makes
    // up to three potions.
    const int some = crt::rand() % (difficulty + 1);
    const int more = crt::rand() % 2;
    for (int i = 0; i < some + more; ++i) placed += drop(cell, randomPotion(monsterLevel, 0));
    // The draw comes before the level test, so low monsters use it up too and the later draws keep
    // their places.
    if (crt::rand() % 100 < 6 && monsterLevel > kRecipeMinLevel) {
        placed += drop(cell, randomRecipe(monsterLevel, 0));
    }
    if (crt::rand() % 100 < 15) placed += drop(cell, randomSpellBook(monsterLevel, 0));
    return placed;
}

int LootManager::dropSpecialMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel) {
    int placed = 0;
    // Only about one such monster in three gets an item at all; the quality is then rolled from
    // the second column of the tables.
    if (chanceOf1000(333)) {
        placed += drop(cell, randomItemOfLevel(monsterLevel, kChampion, kDropFlags));
    }
    if (itemLevel >= 1) {
        const std::int32_t a = goldRoll(itemLevel);
        // The same levels 30 and 10 give a factor of 7 + 3 = 10, so 400..1290.
        placed += dropGold(cell, (monsterLevel / 4 + 3) * a + 100);
    }
    // Halved in whole numbers: difficulties 0 and 1 both give 0, difficulty 2 gives 0..1.
    const int some = crt::rand() % (difficulty / 2 + 1);
    const int more = crt::rand() % 2;
    for (int i = 0; i < some + more; ++i) placed += drop(cell, randomPotion(monsterLevel, 0));
    if (chanceOf1000(10) && monsterLevel > kRecipeMinLevel) {
        placed += drop(cell, randomRecipe(monsterLevel, 0));
    }
    if (chanceOf1000(40)) placed += drop(cell, randomSpellBook(monsterLevel, 0));
    return placed;
}

// One roll can yield several things, since no kind ends it. Items and recipes go by the monster's
// level, the rest by the item level.
int LootManager::dropMonsterLoot(TilePoint cell, int monsterLevel, int itemLevel, int rolls) {
    const LootManager::RollChances& c = kMonsterRoll;
    int placed = 0;
    for (int i = 0; i < rolls; ++i) {
        // Every kind of a monster's roll is drawn on its own.
        if (chanceOf1000(c.item)) {
            placed += drop(cell, randomItemOfLevel(monsterLevel, kOrdinary, kDropFlags));
        }
        if (chanceOf1000(c.recipe) && monsterLevel > kRecipeMinLevel) {
            placed += drop(cell, randomRecipe(monsterLevel, 0));
        }
        if (chanceOf1000(c.potion)) placed += drop(cell, randomPotion(itemLevel, 0));
        if (chanceOf1000(c.scroll)) placed += drop(cell, randomScroll(itemLevel));
        if (chanceOf1000(c.book)) placed += drop(cell, randomSpellBook(itemLevel, 0));
        // The level test matters: goldRoll would return 0 below level 1, and createGoldPile would
        // raise that to a pile of one coin.
        if (chanceOf1000(c.gold) && itemLevel >= 1) placed += dropGold(cell, goldRoll(itemLevel));
    }
    return placed;
}

// Each roll lands one thing at most, so the result lies between 0 and the number of rolls.
int LootManager::objectRolls(const RollChances& c, TilePoint cell, int level, int rolls) {
    int placed = 0;
    for (int i = 0; i < rolls; ++i) placed += objectRoll(c, cell, level);
    return placed;
}

// A roll of an object ends at its first item that landed; a kind that made nothing, or whose
// item found no cell, lets the roll go on.
int LootManager::objectRoll(const RollChances& c, TilePoint cell, int level) {
    // A zero chance is skipped without a draw, so a table's empty kinds do not move the random
    // sequence. The order of the tests is a priority: a later kind gets only the rolls that the
    // earlier ones left.
    if (c.item && chanceOf1000(c.item) &&
        drop(cell, randomItemOfLevel(level, kOrdinary, kDropFlags))) {
        return 1;
    }
    // The draw precedes the level test, so a level too low for recipes still uses it up.
    if (c.recipe && chanceOf1000(c.recipe) && level > kRecipeMinLevel &&
        drop(cell, randomRecipe(level, 0))) {
        return 1;
    }
    if (c.potion && chanceOf1000(c.potion) && drop(cell, randomPotion(level, 0))) return 1;
    if (c.scroll && chanceOf1000(c.scroll) && drop(cell, randomScroll(level))) return 1;
    if (c.book && chanceOf1000(c.book) && drop(cell, randomSpellBook(level, 0))) return 1;
    if (c.gold && chanceOf1000(c.gold) && level >= 1 && dropGold(cell, goldRoll(level))) return 1;
    return 0;
}

int LootManager::dropChestLoot(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kChestRoll, cell, itemLevel, rolls);
}

int LootManager::dropBarrelLoot(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kBarrelRoll, cell, itemLevel, rolls);
}

int LootManager::dropSarcophagusLoot(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kSarcophagusRoll, cell, itemLevel, rolls);
}

int LootManager::dropSpellBook(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kBookcaseRoll, cell, itemLevel, rolls);
}

int LootManager::dropLibraryLoot(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kLibraryRoll, cell, itemLevel, rolls);
}

int LootManager::dropItemOrGold(TilePoint cell, int itemLevel, int rolls) {
    return objectRolls(kBodyRoll, cell, itemLevel, rolls);
}

// Makes one attempt with no chance table in front of it. Any object type other than the weapon
// rack gets the armour mask.
int LootManager::dropSingleItem(int objectType, TilePoint cell, int itemLevel) {
    const std::int32_t kinds = objectType == kWeaponRack ? kWeaponRackKinds : kArmourRackKinds;
    return drop(cell, randomItemOfLevelAlt(kinds, itemLevel, kOrdinary, kDropFlags));
}

bool LootManager::dropQuestItemNear(TilePoint cell, int baseId) {
    return dropItemNear(cell, createQuestItem(baseId, ITM_BASE::kPlacedCarried), false, false);
}

bool LootManager::dropQuestItemOnDeath(TilePoint cell, int monsterCategory) {
    ItemUser* hero = ItemUser::active();
    // The drop stands last because it acts: it must run only for the right monster at the right
    // stage. The stage moves on only if the item landed, so after a failed drop a later kill can
    // try again.
    if (hero && monsterCategory == kDemon && hero->questStage(kBrainQuest) == kBrainStage &&
        dropQuestItemNear(cell, kDemonsBrain)) {
        hero->setQuestStage(kBrainQuest, kBrainTaken);
    }
    // True in every case, so the result does not tell whether anything fell.
    return true;
}

// rewardRequest turns the code into a kind with its id or level, and the switch makes the item.
// Without an active hero the class is passed as -1.
bool LootManager::dropRewardItem(int variant, TilePoint cell, int rewardCode) {
    const ItemUser* hero = ItemUser::active();
    const RewardRequest r =
        rewardRequest(rewardCode, variant, difficulty, hero ? hero->heroClass() : -1);
    using Kind = RewardRequest::Kind;
    ItemPtr item;
    switch (r.kind) {
        case Kind::Unique:
            item = createUniqueItem(r.id, 0);
            break;
        case Kind::Rare:
            item = rollRareItemByLevel(r.level, r.kinds, 0);
            break;
        case Kind::AnyRare:
            item = createRareItemByLevel(r.level, 0);
            break;
        case Kind::RandomSpellBook:
            item = randomSpellBook(r.level, ITM_BASE::kPlacedCarried);
            break;
        case Kind::SpellBook:
            item = createSpellBook(r.id, ITM_BASE::kPlacedCarried);
            break;
        case Kind::Potion:
            item = createPotion(r.id, ITM_BASE::kPlacedCarried);
            break;
        case Kind::QuestItem:
            item = createQuestItem(r.id, ITM_BASE::kPlacedCarried);
            break;
        // Leaves the item null, so the drop below returns false.
        case Kind::None:
            break;
    }
    return dropItemNear(cell, std::move(item), false, false);
}
