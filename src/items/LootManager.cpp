// The loot manager: its chance tables, magic and gold find, and the quality cascade for one base.
#include "items/LootManager.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "common/Singletons.h"
#include "items/GoldItem.h"
#include "items/ItemBase.h"
#include "items/ItemDatabase.h"
#include "items/ItemUser.h"

namespace {

// By DropQuality 0..9; the unique and set tables are the same.
constexpr std::array<std::int32_t, kDropQualityCount> kUniqueAndSetChance = {45, 15, 10, 5, 5,
                                                                             2,  0,  0,  1, 1};
// In thousandths by quality. The zeros are meant to hold: createItemOfBase adds the base's level
// to positive entries only.
constexpr std::array<std::int32_t, kDropQualityCount> kRareChance = {200, 100, 50, 50, 50,
                                                                     30,  0,   0,  30, 100};
constexpr std::array<std::int32_t, kDropQualityCount> kMagicChanceBase = {
    1000, 333, 150, 333, 150, 150, 0, 0, 150, 1000};
// The share of the base's level a magic chance adds; 0 adds nothing.
constexpr std::array<double, kDropQualityCount> kMagicLevelFactor = {0.0, 12.9, 8.9, 16.9, 8.9,
                                                                     8.9, 0.0,  0.0, 8.9,  0.0};
// The exponents of the logarithm of magic find by MagicFindMode.
constexpr double kMagicFindPower[5] = {1.0, 2.99, 2.93, 2.8, 2.36};

// Adds the two readings of the stat; without an active hero every find bonus is 0.
std::int32_t heroStat(int statId) {
    const ItemUser* hero = ItemUser::active();
    return hero ? hero->statValue(statId, true) + hero->statValue(statId, false) : 0;
}

}  // namespace

LootManager& LootManager::instance() {
    return singletons::Holder<LootManager>::instance();
}
LootManager* LootManager::existing() {
    return singletons::Holder<LootManager>::existing();
}

LootManager::LootManager() {
    requirementsSuspended = false;
    itemDatabase();
    // The tables are copied into members, and the rolls read those copies, not the constants.
    uniqueChance = kUniqueAndSetChance;
    setChance = kUniqueAndSetChance;
    rareChance = kRareChance;
    magicChanceBase = kMagicChanceBase;
}

// Takes one draw whatever the chance; 1000 or more always passes.
bool LootManager::chanceOf1000(std::int32_t chance) {
    const int draw = crt::rand();
    return draw % 1000 < chance;
}

// Quality 1 on a base of level 20 gives 333 + 21 * 12.9, cut to 270, so 603 in 1000. A quality
// outside the tables gives 0 before either is indexed.
std::int32_t LootManager::magicChance(DropQuality quality, int baseLevel) const {
    if (quality < 0 || quality >= kDropQualityCount) return 0;
    std::int32_t chance = magicChanceBase[quality];
    const double factor = kMagicLevelFactor[quality];
    if (factor != 0.0) chance += static_cast<std::int32_t>((baseLevel + 1) * factor);
    return chance;
}

// For magic items the bonus is linear: a find of 50 turns 200 into 300. The other modes flatten
// it: with the exponent 2.8, a find of 100 becomes ln(100)^2.8, about 72, and adds 72 percent.
std::int32_t LootManager::magicFindChance(std::int32_t chance, MagicFindMode mode) const {
    double find = heroStat(itemstat::kMagicFind) + magicFindBonus;
    // Below 1 the logarithm would be negative or undefined, so the plain value is kept.
    if (find >= 1 && mode != MagicFindMode::Magic) {
        find = std::pow(std::log(find), kMagicFindPower[static_cast<int>(mode)]);
    }
    return static_cast<std::int32_t>((find / 100 + 1) * chance);
}

std::int32_t LootManager::goldFindScaled(std::int32_t amount) const {
    const std::int32_t find = heroStat(itemstat::kGoldFind);
    return static_cast<std::int32_t>((find / 100 + 1.0) * amount);
}

// Tries unique, set, rare and magic in turn, each with its own draw; a failed chance or an empty
// creation falls through to the next. The last step is plain equipment, so a valid base and
// quality always give an item.
ItemPtr LootManager::createItemOfBase(int baseId, int level, DropQuality quality,
                                      CreationFlags flags) {
    if (baseId < 0 || quality < 0 || quality >= kDropQualityCount) return nullptr;
    const itemdata::ItemBaseRecord& base = itemdb::baseRecord(baseId);
    const int baseLevel = base.level;
    if (chanceOf1000(magicFindChance(uniqueChance[quality], MagicFindMode::Unique))) {
        const int unique = itemdata::pickUniqueItem(droppedUniques, baseId, level);
        if (unique >= 0) {
            // Recorded whatever the creation gives, so it is not offered again on this level.
            droppedUniques.insert(unique);
            if (ItemPtr item = createUniqueItem(unique, flags)) return item;
        }
    }
    if (chanceOf1000(magicFindChance(setChance[quality], MagicFindMode::Set))) {
        if (ItemPtr item = randomSetItem(level, baseId, flags)) return item;
    }
    std::int32_t rare = rareChance[quality];
    // Without this test qualities 6 and 7, whose chance is 0, would gain rares from the base's
    // level. Quality 2 on a base of level 20 gets 50 + 31 = 81.
    if (rare > 0) rare += static_cast<std::int32_t>((baseLevel + 1) * 1.5);
    if (chanceOf1000(magicFindChance(rare, MagicFindMode::Rare))) {
        if (ItemPtr item = rollRareItem(baseId, level, flags)) return item;
    }
    std::int32_t magic = magicFindChance(magicChance(quality, baseLevel), MagicFindMode::Magic);
    // Makes the magic roll certain, so jewellery turns out plain only when rollMagicItem finds no
    // affix.
    if (base.kindMask & itemdata::kind::kJewellery) magic = 1000;
    if (chanceOf1000(magic)) {
        if (ItemPtr item = rollMagicItem(baseId, level, flags)) return item;
    }
    return createEquipmentOfBase(baseId, level, flags);
}

// A pile holds at least one coin, even for an amount of zero or less. What exceeds the stack limit
// is dropped from the amount, not put on a second pile.
std::unique_ptr<GoldItem> LootManager::createGoldPile(std::int32_t amount,
                                                      CreationFlags flags) const {
    const std::int32_t pile = std::clamp<std::int32_t>(amount, 1, GoldItem::kStackLimit);
    const std::int32_t placement =
        (flags & creation::kOnGround) ? ITM_BASE::kPlacedOnGround : ITM_BASE::kPlacedCarried;
    return std::make_unique<GoldItem>(placement, pile);
}
