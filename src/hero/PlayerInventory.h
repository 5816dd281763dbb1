// What the hero carries: the cursor item, equipment with the spare weapon set, belt and backpack.
#pragma once
#include <array>
#include <memory>

#include "hero/ItemGrid.h"
#include "items/ItemBase.h"

class ByteBuffer;

class PlayerInventory {
public:
    static constexpr int kEquipmentSlotCount = 8;
    static constexpr int kSpareWeaponCount = 2;
    static constexpr int kBeltPocketCount = 25;
    static constexpr int kBackpackRows = 4;
    static constexpr int kBackpackColumns = 10;

    virtual ~PlayerInventory() = default;

    std::unique_ptr<ITM_BASE> cursorItem;
    std::array<std::unique_ptr<ITM_BASE>, kEquipmentSlotCount> equipment;
    std::array<std::unique_ptr<ITM_BASE>, kSpareWeaponCount> spareWeapons;
    bool weaponSetSwapped = false;
    std::array<std::unique_ptr<ITM_BASE>, kBeltPocketCount> belt;
    ItemGrid backpack{kBackpackRows, kBackpackColumns};

    // Each positions itself at its section.
    virtual void saveCursorItem(ByteBuffer& buffer) const;
    virtual void saveEquipment(ByteBuffer& buffer) const;
    virtual void saveBelt(ByteBuffer& buffer) const;
    virtual void saveBackpack(ByteBuffer& buffer) const;
    // Reads all four sections, replacing everything carried.
    virtual void load(ByteBuffer& buffer);
};
