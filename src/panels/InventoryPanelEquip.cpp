// The inventory panel's equipment places: equipping the held item, taking a worn one onto the
// cursor, the two hands' rules and the refusals the hero speaks. A refused item stays held.
#include "hero/Player.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemBase.h"
#include "panels/InventoryPanel.h"

namespace {

namespace eq = itemdata::equip;

// The equip location each simple place takes.
std::int32_t placeLocation(std::int32_t place) {
    switch (place) {
        case PlayerInventory::kArmour:
            return eq::kBodyArmour;
        case PlayerInventory::kHelm:
            return eq::kHelm;
        case PlayerInventory::kRing1:
        case PlayerInventory::kRing2:
            return eq::kRing;
        case PlayerInventory::kAmulet:
            return eq::kAmulet;
        default:
            return eq::kBelt;
    }
}

// Puts the held item into an empty slot; the held item comes back to the cursor should the
// slot refuse it.
void equipHeld(PlayerInventory& inventory, PlayerInventory::EquipSlot slot) {
    std::unique_ptr<ITM_BASE> refused = inventory.equip(slot, inventory.releaseCursorItem());
    if (refused) inventory.holdOnCursor(std::move(refused));
}

// The held item goes into the slot and what the slot held comes onto the cursor.
void swapWithHeld(PlayerInventory& inventory, PlayerInventory::EquipSlot slot) {
    std::unique_ptr<ITM_BASE> worn = inventory.unequip(slot);
    equipHeld(inventory, slot);
    if (worn) inventory.holdOnCursor(std::move(worn));
}

}  // namespace

void InventoryPanel::takeWorn(std::int32_t slot) {
    const auto place = static_cast<PlayerInventory::EquipSlot>(slot);
    if (!inventory().equipped(place)) return;
    playInterfaceSound(kTakeSound);
    inventory().holdOnCursor(inventory().unequip(place));
}

std::int32_t InventoryPanel::pressSimplePlace(std::int32_t place) {
    PlayerInventory& carried = inventory();
    const auto slot = static_cast<PlayerInventory::EquipSlot>(place);
    ITM_BASE* holding = held();
    if (!holding) {
        takeWorn(place);
        return -1;
    }
    if (!carried.backpack.meetsRequirements(*holding)) return kRequirementsSpeech;
    if (holding->equipLocation() != placeLocation(place)) return kWrongPlaceSpeech;
    holding->playSound();
    swapWithHeld(carried, slot);
    return -1;
}

std::int32_t InventoryPanel::pressMainHand() {
    PlayerInventory& carried = inventory();
    ITM_BASE* holding = held();
    if (!holding) {
        takeWorn(PlayerInventory::kMainHand);
        return -1;
    }
    const std::int32_t location = holding->equipLocation();
    if (location == eq::kShield) return pressOffHand();
    if (!carried.backpack.meetsRequirements(*holding)) return kRequirementsSpeech;
    if (location != eq::kOneHanded && location != eq::kTwoHanded) return kWrongPlaceSpeech;
    const bool twoHanded = location == eq::kTwoHanded;
    ITM_BASE* main = carried.equipped(PlayerInventory::kMainHand);
    ITM_BASE* off = carried.equipped(PlayerInventory::kOffHand);
    if (main && off && twoHanded) {
        // Both hands are needed: the off hand's item must find room in the backpack first.
        const int height = off->footprintRows();
        GridCell spot;
        if (off->footprintColumns() != 2 || (height != 2 && height != 3) ||
            !carried.backpack.findFree(height, 2, spot)) {
            return kNoRoomSpeech;
        }
        std::unique_ptr<ITM_BASE> shield = carried.unequip(PlayerInventory::kOffHand);
        carried.backpack.placeItem(shield, spot);
        // Never lost: what the backpack would not take stays in the off hand.
        if (shield) carried.equip(PlayerInventory::kOffHand, std::move(shield));
        off = nullptr;
    }
    holding->playSound();
    if (!main && off && twoHanded) {
        equipHeld(carried, PlayerInventory::kMainHand);
        std::unique_ptr<ITM_BASE> freed = carried.unequip(PlayerInventory::kOffHand);
        if (!carried.cursorItem) {
            carried.holdOnCursor(std::move(freed));
        } else {
            carried.equip(PlayerInventory::kOffHand, std::move(freed));
        }
        return -1;
    }
    swapWithHeld(carried, PlayerInventory::kMainHand);
    return -1;
}

std::int32_t InventoryPanel::pressOffHand() {
    PlayerInventory& carried = inventory();
    ITM_BASE* holding = held();
    if (!holding) {
        takeWorn(PlayerInventory::kOffHand);
        return -1;
    }
    const std::int32_t location = holding->equipLocation();
    if (location == eq::kOneHanded || location == eq::kTwoHanded) return pressMainHand();
    if (!carried.backpack.meetsRequirements(*holding)) return kRequirementsSpeech;
    if (location != eq::kShield && location != eq::kOffHand) return kWrongPlaceSpeech;
    holding->playSound();
    const ITM_BASE* main = carried.equipped(PlayerInventory::kMainHand);
    if (!carried.equipped(PlayerInventory::kOffHand) && main &&
        main->equipLocation() != eq::kOneHanded) {
        // A two-handed weapon leaves both hands for the shield.
        std::unique_ptr<ITM_BASE> weapon = carried.unequip(PlayerInventory::kMainHand);
        equipHeld(carried, PlayerInventory::kOffHand);
        if (!carried.cursorItem) {
            carried.holdOnCursor(std::move(weapon));
        } else {
            carried.equip(PlayerInventory::kMainHand, std::move(weapon));
        }
        return -1;
    }
    swapWithHeld(carried, PlayerInventory::kOffHand);
    return -1;
}
