// Durability wear of the hero's equipment in combat, the HUD's durability warning and the gold
// filling of an object outcome.
#include <vector>

#include "common/Random.h"
#include "hero/PlayerInventory.h"
#include "items/GoldItem.h"
#include "items/ItemUser.h"

namespace {

// Wears down equipped items in combat, rates an item's durability for a warning icon and fills the
// backpack with gold piles. wearEquipment draws once per event and passes at most one item to
// wearItem, which treats the last point of durability specially. The warning only reads the
// equipment.
constexpr int kBowKind = 16;

bool hasDurabilityLeft(const ITM_BASE* item) {
    return item && (item->flags & ITM_BASE::kHasDurability) && item->durability > 0;
}

// A list of (item, break sound) in which each new entry lands at a random place.
class WearBag {
  public:
    WearBag() { entries_.reserve(32); }
    void add(ITM_BASE* item, int sound) {
        entries_.push_back({item, sound});
        // The index may be the new entry's own, so every entry is about equally likely to end up
        // last. Armour, added 4 times among 9 entries, is last about 4 times in 9.
        int count = static_cast<int>(entries_.size());
        int other = crt::rand() % count;
        std::swap(entries_.back(), entries_[other]);
    }
    bool empty() const { return entries_.empty(); }
    std::pair<ITM_BASE*, int> last() const { return entries_.back(); }

  private:
    std::vector<std::pair<ITM_BASE*, int>> entries_;
};

}  // namespace

void PlayerInventory::wearItem(ITM_BASE* item, int breakSound) {
    if (!item || !(item->flags & ITM_BASE::kHasDurability) || item->durability == 0) return;
    // The item is unequipped while it still has its last point, before wearDurability runs. An
    // item already at 0 returned above, so its break is not played again.
    if (item->durability == 1) {
        if (host_) host_->playBreakSound(breakSound);
        if (ItemUser* user = hero()) item->unequip(*user);
    }
    item->wearDurability();
}

void PlayerInventory::wearEquipment(int event) {
    // A value from 0 to 999, so the bounds below are thousandths: a block wears the off hand 100
    // times in 1000, a recoil passes 667 times.
    int draw = crt::rand() % 1000;
    if (event == kStrike) {
        ITM_BASE* weapon = equipment[kMainHand].get();
        int chance = weapon && weapon->itemKind() == kBowKind ? 25 : 33;
        if (draw < chance) wearItem(weapon, 64);
    } else if (event == kBlock) {
        if (draw < 100) wearItem(equipment[kOffHand].get(), 62);
    } else if (event == kRecoil && draw >= 333) {
        WearBag bag;
        struct Piece {
            EquipSlot slot;
            int times;
            int sound;
        };
        for (Piece piece : {Piece{kArmour, 4, 0}, Piece{kHelm, 2, 35}, Piece{kBelt, 1, 35},
                            Piece{kOffHand, 2, 62}}) {
            ITM_BASE* item = equipment[piece.slot].get();
            if (!hasDurabilityLeft(item)) continue;
            for (int i = 0; i < piece.times; ++i) bag.add(item, piece.sound);
        }
        if (!bag.empty()) wearItem(bag.last().first, bag.last().second);
    }
}

std::pair<int, int> PlayerInventory::durabilityWarning(int iconCode) const {
    // This answer stands for an unknown code, an empty slot or an item without durability.
    std::pair<int, int> warning{0, 9};
    EquipSlot slot;
    switch (iconCode) {
        case 0:
            slot = kArmour;
            break;
        case 1:
            slot = kHelm;
            break;
        case 5:
            slot = kMainHand;
            break;
        case 6:
            slot = kOffHand;
            break;
        case 7:
            slot = kBelt;
            break;
        default:
            return warning;
    }
    const ITM_BASE* item = equipment[slot].get();
    if (!item || !(item->flags & ITM_BASE::kHasDurability)) return warning;
    warning.second = item->itemKind();
    if (item->durability == 1 || item->durability == 2) {
        warning.first = 2;
    } else if (item->durability >= 3 && item->durability <= 7) {
        warning.first = 1;
    }
    return warning;
}

void PlayerInventory::fillWithGold(std::int32_t n) {
    if (n <= 0) return;
    GridCell cell;
    while (backpack.findFree1x1(cell)) {
        // With n = 10 the extra is 0 to 29 and the pile 10 to 39. The check above keeps the
        // modulus from being 0.
        std::int32_t extra = crt::rand() % (3 * n);
        std::unique_ptr<ITM_BASE> pile =
            std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, n + extra);
        backpack.placeItem(pile, cell);
    }
}
