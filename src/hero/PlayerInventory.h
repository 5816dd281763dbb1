// What the hero carries: the cursor item, equipment with the spare weapon set, belt and backpack;
// equipping under the requirement re-check, the weapon-set swap, wear, the belt and pick-up.
#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "hero/InventoryHost.h"
#include "hero/ItemGrid.h"
#include "items/ItemBase.h"

class ByteBuffer;

class PlayerInventory {
  public:
    static constexpr int kEquipmentSlotCount = 8;
    static constexpr int kSpareWeaponCount = 2;
    static constexpr int kBeltPocketCount = 25;
    static constexpr int kBeltColumns = 5;
    static constexpr int kBeltRowsMax = 5;
    static constexpr int kBackpackRows = 4;
    static constexpr int kBackpackColumns = 10;
    // Equipment slots, in the order of every pass over them and of the save.
    enum EquipSlot : int { kArmour, kHelm, kRing1, kRing2, kAmulet, kMainHand, kOffHand, kBelt };
    // Combat events that wear equipment.
    enum WearEvent : int { kStrike = 3, kBlock = 4, kRecoil = 5 };
    // autoPlaceItem results.
    enum PickupCode : int {
        kPickedUp = 0,
        kMerged = 1,
        kNoRoom = 2,
        kQuestDone = 3,
        kQuestNotYet = 4
    };
    struct PickupResult {
        int code = kPickedUp;
        int speech = -1;  // what the hero says about a refusal; -1 none
    };

    PlayerInventory();
    virtual ~PlayerInventory();
    PlayerInventory(const PlayerInventory&) = delete;
    PlayerInventory& operator=(const PlayerInventory&) = delete;

    void setHost(InventoryHost* host);
    InventoryHost* host() const { return host_; }

    std::unique_ptr<ITM_BASE> cursorItem;
    std::array<std::unique_ptr<ITM_BASE>, kEquipmentSlotCount> equipment;
    std::array<std::unique_ptr<ITM_BASE>, kSpareWeaponCount> spareWeapons;
    bool weaponSetSwapped = false;
    std::array<std::unique_ptr<ITM_BASE>, kBeltPocketCount> belt;
    // The last usable belt row: the worn belt's row value, 0 without a belt.
    int beltRows = 0;
    ItemGrid backpack{kBackpackRows, kBackpackColumns};

    // ---- equipment ----
    ITM_BASE* equipped(EquipSlot slot) const { return equipment[slot].get(); }
    std::int32_t equippedId(EquipSlot slot) const;
    // Registers the item, puts it in the slot, equips it on the hero and re-checks everything.
    // Requirements are the caller's to test. An occupied slot refuses: the item comes back
    // (null when it was equipped), so a worn item is never overwritten with its bonuses on.
    std::unique_ptr<ITM_BASE> equip(EquipSlot slot, std::unique_ptr<ITM_BASE> item);
    // Null for an empty slot; else takes the item off the hero and out of the slot.
    std::unique_ptr<ITM_BASE> unequip(EquipSlot slot);
    // The guarded forms; on true the item has moved into the slot.
    bool equipOneHanded(std::unique_ptr<ITM_BASE>& item);
    bool equipOffHand(std::unique_ptr<ITM_BASE>& item);
    // Into a free slot of the item's kind; on true the item has moved.
    bool autoEquip(std::unique_ptr<ITM_BASE>& item);
    // Re-tests all eight slots, restarting after each change, until a pass changes nothing.
    void recheckEquipment();
    bool swapWeaponSets();
    // Durability wear of a combat event.
    void wearEquipment(int event);
    // {warning level, item kind} for a HUD icon code; {0, 9} when there is nothing to warn of.
    std::pair<int, int> durabilityWarning(int iconCode) const;

    // ---- the item on the cursor ----
    void holdOnCursor(std::unique_ptr<ITM_BASE> item);
    std::unique_ptr<ITM_BASE> releaseCursorItem();
    CursorItemLook cursorLook(const ITM_BASE& item) const;

    // ---- queries of the shops and the town ----
    std::unique_ptr<ITM_BASE> takeItemById(std::int32_t entityId);
    void collectUnidentified(std::vector<ITM_BASE*>& out) const;
    void collectDamaged(std::vector<ITM_BASE*>& out) const;
    void collectUncharged(std::vector<ITM_BASE*>& out) const;
    void fillWithGold(std::int32_t n);

    // ---- belt ----
    int findBeltSlot(const ITM_BASE& item) const;
    int findEmptyBeltPocket() const;
    // Registers the item and puts it in the pocket. A pocket that holds an item refuses, as a
    // pocket outside the belt does: the item comes back (null when it went in), so a pocketed
    // item is never freed while the registry still holds it.
    std::unique_ptr<ITM_BASE> putInBelt(int pocket, std::unique_ptr<ITM_BASE> item);
    std::unique_ptr<ITM_BASE> takeFromBelt(int pocket);
    bool useBeltItem(int pocket);
    void compactBeltColumn(int pocket, int row);
    // Once a second: rows past the belt's go to the backpack or the ground.
    void settleBeltOverflow();
    bool consumeScroll(std::int32_t spellId);

    // ---- picking up ----
    // On kPickedUp the inventory owns the item; otherwise the caller keeps it (emptied on
    // kMerged, for the caller to delete).
    PickupResult autoPlaceItem(bool takeToCursor, bool autoEquipIt,
                               std::unique_ptr<ITM_BASE>& item);
    // The placement alone, for a caller that chooses the refusal's speech itself.
    int autoPlace(bool takeToCursor, bool autoEquipIt, std::unique_ptr<ITM_BASE>& item);
    int questPickupCheck(const ITM_BASE& item) const;
    bool canTakeItem(const ITM_BASE* item) const;

    // Each positions itself at its section.
    virtual void saveCursorItem(ByteBuffer& buffer) const;
    virtual void saveEquipment(ByteBuffer& buffer) const;
    virtual void saveBelt(ByteBuffer& buffer) const;
    virtual void saveBackpack(ByteBuffer& buffer) const;
    // Reads all four sections, replacing everything carried.
    virtual void load(ByteBuffer& buffer);
    // Deletes everything carried.
    void discardAll();

  private:
    ItemUser* hero() const { return host_ ? host_->hero() : nullptr; }
    void wearItem(ITM_BASE* item, int breakSound);
    template <typename Test>
    void collect(std::vector<ITM_BASE*>& out, Test test) const;
    void noteBeltScroll(const ITM_BASE& item, int delta);
    // The placement steps of autoPlaceItem after the quest check.
    int placePickedUp(bool takeToCursor, bool autoEquipIt, std::unique_ptr<ITM_BASE>& item);

    InventoryHost* host_ = nullptr;
};
