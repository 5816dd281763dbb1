// Every kind of item the game knows: its name, picture, slot, footprint, stat ranges,
// requirements, level, price and the random-loot class it belongs to. Items carry a base id and
// read everything that does not vary between items of one kind from its row.
#pragma once
#include <cstdint>

namespace itemdata {

struct ItemBaseRecord {
    const char* name;             // one "%s" in the rows whose item fills in a word; empty for gold
    std::uint8_t affixTextIndex;  // which of an affix's four texts names magic items of this base
    std::uint8_t subKind;         // the noun of magic and rare names (subKindName)
    std::int32_t baseId;          // 0..241, each once; not the row number
    std::uint8_t itemKind;        // ItemKind code: sounds, tooltip class line, merchant page
    std::uint8_t sizeClass;       // footprint in inventory cells (footprintWidth/Height)
    std::uint8_t equipLocation;   // EquipLocation code
    std::uint16_t graphic;        // inventory icon
    std::int16_t durability;      // 0 = no durability; an item at 255 never wears
    std::int16_t statMin;  // weapons: damage; helms, body armour, shields, belts: armour roll
    std::int16_t statMax;
    std::int16_t speedOrBlock;  // weapons: speed step -2..2; shields: block %; belts: pocket rows
    std::int16_t requiredStrength;
    std::int16_t requiredDexterity;
    std::uint8_t level;
    std::uint16_t price;
    std::uint8_t grade;     // lowest difficulty at which random picks may choose the base
    std::int32_t kindMask;  // one KindMask bit; 0 = never picked at random
};

constexpr int kItemBaseCount = 242;

// EquipLocation codes.
namespace equip {
constexpr int kNone = 0, kPotion = 1, kScroll = 2, kSpellBook = 3, kGold = 4, kRing = 5,
              kAmulet = 6, kHelm = 7, kBodyArmour = 8, kShield = 9, kOneHanded = 10,
              kTwoHanded = 11, kBelt = 12, kOffHand = 13, kCraftingMaterial = 14, kRecipeSheet = 15;
}  // namespace equip

// KindMask bits: the random-loot classes of equipment.
namespace kind {
constexpr std::int32_t kHelm = 0x1, kLightArmour = 0x2, kMail = 0x4, kPlate = 0x8, kShield = 0x10,
                       kBelt = 0x20, kRing = 0x40, kAmulet = 0x80, kBow = 0x100, kStaff = 0x200,
                       kAxe = 0x400, kOneHandedSword = 0x800, kTwoHandedSword = 0x1000,
                       kOneHandedMace = 0x2000, kTwoHandedMace = 0x4000, kAll = 0x7fff;
constexpr std::int32_t kJewellery = kRing | kAmulet;
}  // namespace kind

// Rows in table order: the scan order of every lookup and random pick.
const ItemBaseRecord& itemBaseRow(int row);
// The first row holding baseId; the first row (HEALING POTION) when none does.
const ItemBaseRecord& itemBase(int baseId);
bool hasItemBase(int baseId);

// Footprint of a size class in cells: 0 1x1, 1 1x2, 2 1x3, 3 2x2, 4 2x3, 5 2x1 (width x height).
int footprintWidth(int sizeClass);
int footprintHeight(int sizeClass);

}  // namespace itemdata
