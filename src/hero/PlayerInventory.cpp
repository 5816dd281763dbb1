// The inventory's four sections of the character file.
#include "hero/PlayerInventory.h"

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"
#include "items/ItemLoader.h"

namespace {

using savelayout::sectionOffset;

std::uint32_t slotOffset(int section, int index) {
    return sectionOffset(section) + kItemSlotSize * static_cast<std::uint32_t>(index);
}
std::uint32_t spareWeaponOffset(int index) {
    return savelayout::kSpareWeaponOffset + kItemSlotSize * static_cast<std::uint32_t>(index);
}

}  // namespace

void PlayerInventory::saveCursorItem(ByteBuffer& buffer) const {
    saveItemSlot(buffer, sectionOffset(savelayout::kCursorItemSection), cursorItem.get());
}

void PlayerInventory::saveEquipment(ByteBuffer& buffer) const {
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        saveItemSlot(buffer, slotOffset(savelayout::kEquipmentSection, i), equipment[i].get());
    }
    for (int i = 0; i < kSpareWeaponCount; ++i) {
        saveItemSlot(buffer, spareWeaponOffset(i), spareWeapons[i].get());
    }
    if (buffer.setCursor(savelayout::kWeaponSwapFlagOffset)) {
        buffer.writeByte(weaponSetSwapped ? 1 : 0);
    }
}

void PlayerInventory::saveBelt(ByteBuffer& buffer) const {
    for (int i = 0; i < kBeltPocketCount; ++i) {
        saveItemSlot(buffer, slotOffset(savelayout::kBeltSection, i), belt[i].get());
    }
}

void PlayerInventory::saveBackpack(ByteBuffer& buffer) const {
    ItemGrid::saveToBuffer(backpack, buffer, sectionOffset(savelayout::kBackpackSection));
}

void PlayerInventory::load(ByteBuffer& buffer) {
    for (int i = 0; i < kBeltPocketCount; ++i) {
        belt[i] = loadItemSlot(buffer, slotOffset(savelayout::kBeltSection, i));
    }
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        equipment[i] = loadItemSlot(buffer, slotOffset(savelayout::kEquipmentSection, i));
    }
    for (int i = 0; i < kSpareWeaponCount; ++i) {
        spareWeapons[i] = loadItemSlot(buffer, spareWeaponOffset(i));
    }
    weaponSetSwapped =
        buffer.setCursor(savelayout::kWeaponSwapFlagOffset) && buffer.readByte() != 0;
    cursorItem = loadItemSlot(buffer, sectionOffset(savelayout::kCursorItemSection));
    ItemGrid::loadFromBuffer(backpack, buffer, sectionOffset(savelayout::kBackpackSection));
}
