// The hero's inventory: equipment slots with the requirement re-check, the weapon-set swap, the
// cursor item, the town's queries and the four sections of the character file.
#include "hero/PlayerInventory.h"

#include <set>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemLoader.h"
#include "items/ItemUser.h"

namespace {

using savelayout::sectionOffset;

namespace eq = itemdata::equip;
constexpr int kLastIconId = 272;

// Each slot has a fixed size, so slot 3 starts three sizes past the section's start whether or not
// the slots before it are filled.
std::uint32_t slotOffset(int section, int index) {
    return sectionOffset(section) + kItemSlotSize * static_cast<std::uint32_t>(index);
}
std::uint32_t spareWeaponOffset(int index) {
    return savelayout::kSpareWeaponOffset + kItemSlotSize * static_cast<std::uint32_t>(index);
}
// An item can lie in an equipment slot with this flag off: it stays worn but inactive until
// recheckEquipment finds its requirements met.
bool active(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kEquipped) != 0;
}
// An item without durability can't be broken, whatever its durability field holds.
bool broken(const ITM_BASE& item) {
    return (item.flags & ITM_BASE::kHasDurability) && item.durability == 0;
}

}  // namespace

PlayerInventory::PlayerInventory() {
    backpack.flags |= ItemGrid::kCountsScrolls;
}

PlayerInventory::~PlayerInventory() {
    // The host is still called here, so it must outlive an inventory that holds an item on the
    // cursor.
    if (cursorItem && host_) host_->resetCursor();
}

// Without a host there is no hero either: items can still be moved between slots, but no bonuses
// are applied and recheckEquipment returns at once.
void PlayerInventory::setHost(InventoryHost* host) {
    host_ = host;
    backpack.setOwner(host);
}

std::int32_t PlayerInventory::equippedId(EquipSlot slot) const {
    return equipment[slot] ? equipment[slot]->entityId : -1;
}

std::unique_ptr<ITM_BASE> PlayerInventory::equip(EquipSlot slot, std::unique_ptr<ITM_BASE> item) {
    if (!item || equipment[slot]) return item;
    // Registered before the move, while item still points at it.
    backpack.registerItem(item.get());
    equipment[slot] = std::move(item);
    if (ItemUser* user = hero()) equipment[slot]->equip(*user);
    // The item was put on without a test, so this pass takes it off again if its requirements
    // fail, and wakes others that its bonuses now allow.
    recheckEquipment();
    return nullptr;
}

std::unique_ptr<ITM_BASE> PlayerInventory::unequip(EquipSlot slot) {
    std::unique_ptr<ITM_BASE> item = std::move(equipment[slot]);
    if (!item) return nullptr;
    backpack.unregisterItem(item.get());
    if (ItemUser* user = hero()) item->unequip(*user);
    // The slot is already empty, so the pass judges the remaining items without this one's
    // bonuses; armour that needed its strength goes inactive.
    recheckEquipment();
    return item;
}

// The slot is tested first so that equip can't refuse; its null result then empties the caller's
// pointer.
bool PlayerInventory::equipOneHanded(std::unique_ptr<ITM_BASE>& item) {
    if (equipment[kMainHand]) return false;
    item = equip(kMainHand, std::move(item));
    return true;
}

bool PlayerInventory::equipOffHand(std::unique_ptr<ITM_BASE>& item) {
    if (equipment[kOffHand]) return false;
    const ITM_BASE* main = equipment[kMainHand].get();
    // A main-hand item of another kind than one-handed keeps the off hand closed. autoEquip guards
    // the other direction, putting a two-handed weapon on only with an empty off hand.
    if (main && main->equipLocation() != eq::kOneHanded) return false;
    item = equip(kOffHand, std::move(item));
    return true;
}

// The footprint is matched first and the kind second, so both must fit a listed pair: an amulet of
// one cell is accepted, one of two cells is not. On false the caller still owns the item.
bool PlayerInventory::autoEquip(std::unique_ptr<ITM_BASE>& item) {
    if (!item) return false;
    int width = item->footprintColumns();
    int height = item->footprintRows();
    int location = item->equipLocation();
    auto into = [&](EquipSlot slot) {
        if (equipment[slot]) return false;
        item = equip(slot, std::move(item));
        return true;
    };
    if (width == 1 && height == 1) {
        // The second ring slot is tried only when the first is taken.
        if (location == eq::kRing) return into(kRing1) || into(kRing2);
        if (location == eq::kAmulet) return into(kAmulet);
    } else if (width == 1 && (height == 2 || height == 3)) {
        if (location == eq::kOneHanded) return equipOneHanded(item);
    } else if (width == 2 && height == 1) {
        if (location == eq::kBelt) return into(kBelt);
    } else if (width == 2 && height == 2) {
        if (location == eq::kHelm) return into(kHelm);
        if (location == eq::kShield) return equipOffHand(item);
    } else if (width == 2 && height == 3) {
        if (location == eq::kBodyArmour) return into(kArmour);
        if (location == eq::kShield) return equipOffHand(item);
        if (location == eq::kOneHanded) return equipOneHanded(item);
        if (location == eq::kTwoHanded && !equipment[kOffHand]) return into(kMainHand);
    }
    return false;
}

void PlayerInventory::recheckEquipment() {
    ItemUser* user = hero();
    if (!user) return;
    // An item taken off in this re-check is not put back on in it: an item whose own bonus
    // breaks its requirement (a penalty on strength) would otherwise flip for ever.
    std::set<const ITM_BASE*> takenOff;
    // Each item can go on once and come off once at most, as takenOff bars its return, so eight
    // slots allow sixteen changes before the loop must end.
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto& slot : equipment) {
            ITM_BASE* item = slot.get();
            if (!item) continue;
            bool meets = ItemGrid::meetsRequirements(*user, *item);
            if (active(*item) && !meets) {
                item->unequip(*user);
                item->refresh(*user);
                takenOff.insert(item);
                // The flag is read again instead of assumed, so an unequip that left the item
                // active doesn't start another pass.
                changed = !active(*item);
            } else if (!active(*item) && meets && !broken(*item) && !takenOff.count(item)) {
                item->equip(*user);
                item->refresh(*user);
                changed = active(*item);
            } else {
                item->refresh(*user);
            }
            // A change can alter the answer for slots already passed: a ring going on in the third
            // slot may give the strength the armour in the first was lacking. So the pass starts
            // over from the armour.
            if (changed) break;
        }
    }
}

bool PlayerInventory::swapWeaponSets() {
    if (host_) host_->closeAbilityPopup();
    // A busy hero keeps his weapons, but the ability popup has been closed by then.
    if (host_ && host_->actionBusy()) return false;
    weaponSetSwapped = !weaponSetSwapped;
    ItemUser* user = hero();
    for (int hand = 0; hand < kSpareWeaponCount; ++hand) {
        // Counts on the off hand following the main hand in EquipSlot and on the spares being kept
        // in the same order.
        std::unique_ptr<ITM_BASE>& held = equipment[kMainHand + hand];
        if (held && active(*held) && user) held->unequip(*user);
        std::swap(held, spareWeapons[hand]);
    }
    // Both old weapons are off before either new one is tested, so their bonuses can't help the
    // new pair qualify. A main-hand item that needs the off hand's bonus fails here and is picked
    // up by the re-check.
    for (int hand = 0; hand < kSpareWeaponCount; ++hand) {
        ITM_BASE* item = equipment[kMainHand + hand].get();
        if (item && user && ItemGrid::meetsRequirements(*user, *item)) item->equip(*user);
    }
    recheckEquipment();
    return true;
}

void PlayerInventory::holdOnCursor(std::unique_ptr<ITM_BASE> item) {
    // Whatever was on the cursor is destroyed by this assignment, so a caller that wants to keep
    // it must release it first.
    cursorItem = std::move(item);
    if (!cursorItem || !host_) return;
    if (cursorItem->iconId() < 0 || cursorItem->iconId() > kLastIconId) {
        // An item whose icon lies outside 0 to 272 is still held; only the picture on the cursor
        // is missing.
        host_->resetCursor();
    } else {
        host_->showCursorItem(cursorLook(*cursorItem));
    }
}

std::unique_ptr<ITM_BASE> PlayerInventory::releaseCursorItem() {
    if (host_) host_->resetCursor();
    // The move leaves cursorItem null, so the item has one owner throughout.
    return std::move(cursorItem);
}

CursorItemLook PlayerInventory::cursorLook(const ITM_BASE& item) const {
    CursorItemLook look;
    look.iconId = item.iconId();
    auto colour = [](float(&out)[4], float r, float g, float b, float a) {
        out[0] = r / 255.0f;
        out[1] = g / 255.0f;
        out[2] = b / 255.0f;
        out[3] = a / 255.0f;
    };
    if (backpack.meetsRequirements(item)) {
        // Any one of the four quality flags is enough for the first outline colour. The channels
        // are given as bytes and scaled to 0 to 1, so an alpha of 150 becomes about 0.59.
        bool special =
            item.flags & (ITM_BASE::kUnique | ITM_BASE::kRare | ITM_BASE::kMagic | ITM_BASE::kSet);
        if (special) {
            colour(look.outlineColour, 121, 127, 160, 150);
        } else {
            colour(look.outlineColour, 193, 179, 131, 130);
        }
        look.colourMixId = item.colourVariantId();
    } else {
        colour(look.tint, 255, 0, 0, 255);
        colour(look.outlineColour, 255, 0, 0, 100);
        look.colourMixId = 144;
    }
    return look;
}

// Takes the first match from the backpack, then the worn equipment, then the belt, and hands its
// ownership to the caller. The cursor item and the spare weapons are not searched, so null doesn't
// prove that the hero lacks the item.
std::unique_ptr<ITM_BASE> PlayerInventory::takeItemById(std::int32_t entityId) {
    for (int row = 0; row < kBackpackRows; ++row) {
        for (int column = 0; column < kBackpackColumns; ++column) {
            ITM_BASE* item = backpack.itemAt(row, column);
            if (item && item->entityId == entityId) return backpack.removeItem(item);
        }
    }
    for (auto& slot : equipment) {
        if (!slot || slot->entityId != entityId) continue;
        std::unique_ptr<ITM_BASE> item = std::move(slot);
        // An inactive item has no bonuses on the hero, so there is nothing to take back.
        if (active(*item) && hero()) item->unequip(*hero());
        backpack.unregisterItem(item.get());
        return item;
    }
    for (int pocket = 0; pocket < kBeltPocketCount; ++pocket) {
        if (belt[pocket] && belt[pocket]->entityId == entityId) return takeFromBelt(pocket);
    }
    return nullptr;
}

template <typename Test>
void PlayerInventory::collect(std::vector<ITM_BASE*>& out, Test test) const {
    // An item covering several backpack cells can be met once for each of them; the set lets it
    // into the list a single time.
    std::set<const ITM_BASE*> seen;
    auto visit = [&](ITM_BASE* item) {
        // Matches are appended without clearing out first. The pointers stay owned by the
        // inventory and hold only until the item is removed or deleted.
        if (item && test(*item) && seen.insert(item).second) out.push_back(item);
    };
    for (int row = 0; row < kBackpackRows; ++row) {
        for (int column = 0; column < kBackpackColumns; ++column)
            visit(backpack.itemAt(row, column));
    }
    for (const auto& item : equipment) visit(item.get());
    for (const auto& item : spareWeapons) visit(item.get());
}

void PlayerInventory::collectUnidentified(std::vector<ITM_BASE*>& out) const {
    collect(out, [](const ITM_BASE& item) { return !(item.flags & ITM_BASE::kIdentified); });
}

void PlayerInventory::collectDamaged(std::vector<ITM_BASE*>& out) const {
    collect(out, [](const ITM_BASE& item) {
        // Broken items are listed too, as zero lies below any positive maximum.
        return (item.flags & ITM_BASE::kHasDurability) && item.durability < item.maxDurability;
    });
}

void PlayerInventory::collectUncharged(std::vector<ITM_BASE*>& out) const {
    collect(out, [](const ITM_BASE& item) {
        return (item.flags & ITM_BASE::kHasCharges) && item.charges < item.maxCharges;
    });
}

void PlayerInventory::discardAll() {
    // Goes through releaseCursorItem, not a plain reset, so that the host's cursor is set back
    // too.
    releaseCursorItem().reset();
    for (auto& item : belt) {
        // The registry holds plain pointers, so each item leaves it before being deleted; the
        // other way round would leave the registry pointing at freed memory.
        backpack.unregisterItem(item.get());
        item.reset();
    }
    for (auto& item : equipment) {
        backpack.unregisterItem(item.get());
        item.reset();
    }
    for (auto& item : spareWeapons) {
        backpack.unregisterItem(item.get());
        item.reset();
    }
    weaponSetSwapped = false;
    backpack.clear();
}

void PlayerInventory::saveCursorItem(ByteBuffer& buffer) const {
    saveItemSlot(buffer, sectionOffset(savelayout::kCursorItemSection), cursorItem.get());
}

void PlayerInventory::saveEquipment(ByteBuffer& buffer) const {
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        // Slots are written by their number, so changing the order of EquipSlot would put saved
        // items into the wrong slots on loading.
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
    // This must come first: putInBelt and equip refuse an occupied slot and return the item, and
    // here that return value is dropped, which would delete the loaded item.
    discardAll();
    for (int i = 0; i < kBeltPocketCount; ++i) {
        putInBelt(i, loadItemSlot(buffer, slotOffset(savelayout::kBeltSection, i)));
    }
    // Saved equipment goes back on whatever its requirements; the set-up re-checks afterwards
    // with the real ones.
    requirementsSuspended = true;
    for (int i = 0; i < kEquipmentSlotCount; ++i) {
        equip(static_cast<EquipSlot>(i),
              loadItemSlot(buffer, slotOffset(savelayout::kEquipmentSection, i)));
    }
    requirementsSuspended = false;
    for (int i = 0; i < kSpareWeaponCount; ++i) {
        spareWeapons[i] = loadItemSlot(buffer, spareWeaponOffset(i));
        // Spare weapons are registered but not equipped, as they give no bonuses until
        // swapWeaponSets brings them in.
        backpack.registerItem(spareWeapons[i].get());
    }
    // The equipment was saved as it was held, so the flag only records which set that is and no
    // swap follows. If the position can't be reached the flag is false.
    weaponSetSwapped =
        buffer.setCursor(savelayout::kWeaponSwapFlagOffset) && buffer.readByte() != 0;
    holdOnCursor(loadItemSlot(buffer, sectionOffset(savelayout::kCursorItemSection)));
    ItemGrid::loadFromBuffer(backpack, buffer, sectionOffset(savelayout::kBackpackSection));
}
