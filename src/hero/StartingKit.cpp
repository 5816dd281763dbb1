// The starting kit of a new hero, by class.
#include "hero/StartingKit.h"

#include <memory>

#include "hero/CharacterStats.h"
#include "hero/PlayerInventory.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/PotionItem.h"

namespace {

// Turns a class number into belt, hand and backpack contents by way of a constant table of item
// ids. giveStartingKit picks the row and basic builds the equipment; each item is created new and
// passed on to the inventory. The warrior's club, the gold and the sorceror's extra spell level
// are handled in code after the row. Nothing records that a kit was given, so a second call raises
// the sorceror's spell again.
struct Kit {
    std::int32_t potions[2];
    std::int32_t mainHand;
    std::int32_t offHand;  // -1: nothing
    std::int32_t staffSpell;
};

constexpr std::int32_t kNone = -1;
constexpr std::int32_t kBuckler = 58;
constexpr std::int32_t kClub = 97;
constexpr std::int32_t kStartingGold = 100;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSorceror = 2;
// The sorceror's staff casts this spell and the sorceror knows this one a level better.
constexpr std::int32_t kStaffSpell = 2;
constexpr std::int32_t kKnownSpell = 1;

// The position of a row is the class number, so kWarrior and kSorceror must keep matching rows 0
// and 2.
constexpr Kit kKits[] = {
    {{PotionItem::kHealing, PotionItem::kHealing}, 114, kBuckler, kNone},  // warrior
    {{PotionItem::kHealing, PotionItem::kHealing}, 81, kNone, kNone},      // rogue
    {{PotionItem::kMana, PotionItem::kMana}, 92, kNone, kStaffSpell},      // sorceror
    {{PotionItem::kHealing, PotionItem::kHealing}, 139, kNone, kNone},     // barbarian
    {{PotionItem::kHealing, PotionItem::kMana}, kClub, kBuckler, kNone},   // necromancer
    {{PotionItem::kHealing, PotionItem::kHealing}, 113, kNone, kNone},     // assassin
};

std::unique_ptr<ITM_BASE> basic(std::int32_t baseId, std::int32_t spell = kNone) {
    return std::make_unique<EquipmentItem>(baseId, ITM_BASE::kPlacedCarried, true, spell);
}

}  // namespace

void giveStartingKit(PlayerInventory& inventory, CharacterStats& stats, std::int32_t heroClass) {
    // A class outside 0..5 has no row; the hero then gets nothing at all, not even the gold.
    if (heroClass < 0 || heroClass >= static_cast<std::int32_t>(std::size(kKits))) return;
    const Kit& kit = kKits[heroClass];
    for (int pocket = 0; pocket < 2; ++pocket) {
        inventory.putInBelt(
            pocket, std::make_unique<PotionItem>(kit.potions[pocket], ITM_BASE::kPlacedCarried));
    }
    inventory.equip(PlayerInventory::kMainHand, basic(kit.mainHand, kit.staffSpell));
    if (kit.offHand != kNone) inventory.equip(PlayerInventory::kOffHand, basic(kit.offHand));
    if (heroClass == kWarrior) {
        std::unique_ptr<ITM_BASE> club = basic(kClub);
        inventory.backpack.placeItem(club, {0, 0});
    }
    std::unique_ptr<ITM_BASE> gold =
        std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, kStartingGold);
    inventory.backpack.placeItem(gold, {3, 0});
    // Added to the level already there, so the stats must be set up before this call.
    if (heroClass == kSorceror) stats.spells[kKnownSpell].level += 1;
}
