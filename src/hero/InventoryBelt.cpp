// The belt pockets of the hero's inventory and the automatic placement of picked-up items.
#include <vector>

#include "common/Random.h"
#include "hero/PlayerInventory.h"
#include "itemdata/ItemBaseTable.h"
#include "items/ItemUser.h"
#include "items/ScrollItem.h"

namespace {

// putInBelt does not test this itself, so code that chooses a pocket for an item has to ask here
// first.
bool beltKind(const ITM_BASE& item) {
    int location = item.equipLocation();
    return location == itemdata::equip::kPotion || location == itemdata::equip::kScroll;
}

// Pockets are numbered row by row, so pocket % kBeltColumns gives back the column and pocket /
// kBeltColumns the row.
int pocketOf(int column, int row) {
    return column + PlayerInventory::kBeltColumns * row;
}

}  // namespace

// For a scroll, spellOrAmount is the spell's id. Calls must stay paired, +1 on entering and -1 on
// leaving, or the host's count drifts; potions are ignored.
void PlayerInventory::noteBeltScroll(const ITM_BASE& item, int delta) {
    if (host_ && item.equipLocation() == itemdata::equip::kScroll) {
        host_->scrollCountChanged(item.spellOrAmount, delta);
    }
}

int PlayerInventory::findEmptyBeltPocket() const {
    for (int column = 0; column < kBeltColumns; ++column) {
        // beltRows counts the rows beyond the first, hence the <=: at 0 the first row is still
        // usable.
        for (int row = 0; row <= beltRows && row < kBeltRowsMax; ++row) {
            if (!belt[pocketOf(column, row)]) return pocketOf(column, row);
        }
    }
    return -1;
}

int PlayerInventory::findBeltSlot(const ITM_BASE& item) const {
    // Like potions gather under each other in one column.
    for (int column = 0; column < kBeltColumns; ++column) {
        // The pocket tested is the one under the held item, so row stops one short of the last
        // usable row. With beltRows 1 and a like potion in row 0, the answer is the same column in
        // row 1; with beltRows 0 the loop never runs.
        for (int row = 0; row < beltRows && row + 1 < kBeltRowsMax; ++row) {
            const ITM_BASE* held = belt[pocketOf(column, row)].get();
            if (!belt[pocketOf(column, row + 1)] && held && held->iconId() == item.iconId()) {
                return pocketOf(column, row + 1);
            }
        }
    }
    return findEmptyBeltPocket();
}

// Ownership shows in the result: null means the belt has the item, while a refused item comes back
// to the caller. Rows beyond beltRows are not refused here, so the caller must pass a usable
// pocket.
std::unique_ptr<ITM_BASE> PlayerInventory::putInBelt(int pocket, std::unique_ptr<ITM_BASE> item) {
    if (!item || pocket < 0 || pocket >= kBeltPocketCount || belt[pocket]) return item;
    backpack.registerItem(item.get());
    noteBeltScroll(*item, +1);
    belt[pocket] = std::move(item);
    return nullptr;
}

// Undoes putInBelt's registration and scroll count. The gap stays open; callers that want the
// column closed call compactBeltColumn afterwards.
std::unique_ptr<ITM_BASE> PlayerInventory::takeFromBelt(int pocket) {
    if (pocket < 0 || pocket >= kBeltPocketCount || !belt[pocket]) return nullptr;
    std::unique_ptr<ITM_BASE> item = std::move(belt[pocket]);
    backpack.unregisterItem(item.get());
    noteBeltScroll(*item, -1);
    return item;
}

bool PlayerInventory::useBeltItem(int pocket) {
    if (pocket < 0 || pocket >= kBeltPocketCount || !belt[pocket] || !hero()) return false;
    // An item whose use answers false stays in its pocket.
    if (!belt[pocket]->use(*hero())) return false;
    takeFromBelt(pocket);
    compactBeltColumn(pocket, pocket / kBeltColumns);
    return true;
}

// Only pockets under the given row move up. A pass shifts a single gap down by one row, so a full
// column needs several passes: with row 0 empty and rows 1 to 3 held, the first pass fills row 0,
// the second row 1, the third row 2. Items stay in the belt, so neither registration nor scroll
// counts change.
void PlayerInventory::compactBeltColumn(int pocket, int row) {
    int column = pocket % kBeltColumns;
    for (int pass = 0; pass < 4; ++pass) {
        for (int below = kBeltRowsMax - 1; below > row; --below) {
            auto& from = belt[pocketOf(column, below)];
            auto& to = belt[pocketOf(column, below - 1)];
            if (from && !to) to = std::move(from);
        }
    }
}

void PlayerInventory::settleBeltOverflow() {
    // Every row is usable at this size, so nothing can overflow.
    if (beltRows >= kBeltRowsMax - 1) return;
    std::vector<std::unique_ptr<ITM_BASE>> taken;
    // All overflowing items are lifted out before any is placed. The scroll count is left alone
    // here because an item may still end up in the backpack.
    for (int row = kBeltRowsMax - 1; row > beltRows; --row) {
        for (int column = 0; column < kBeltColumns; ++column) {
            auto& held = belt[pocketOf(column, row)];
            if (!held) continue;
            backpack.unregisterItem(held.get());
            taken.push_back(std::move(held));
        }
    }
    // Walking backwards places the overflow row nearest the usable ones first, from its last
    // column to its first.
    for (auto item = taken.rbegin(); item != taken.rend(); ++item) {
        GridCell cell;
        // Into the backpack a scroll stays counted once.
        if (backpack.findFree1x1(cell) && backpack.placeItem(*item, cell, false)) continue;
        // A scroll that leaves the hero no longer counts as carried.
        noteBeltScroll(**item, -1);
        if (host_) host_->dropNearHero(*item);
        item->reset();  // nowhere on the ground either, or dropped and now the world's
    }
}

// Uses up one carried scroll of the spell, preferring the one that was read, and answers false
// when none is carried.
bool PlayerInventory::consumeScroll(std::int32_t spellId) {
    auto isScroll = [&](const ITM_BASE* item) { return item && isScrollOf(*item, spellId); };
    const std::int32_t readId = takeReadScrollId();
    // The scroll the player read: from the belt its column closes up after it, as after a
    // potion drunk there.
    for (int pocket = 0; pocket < kBeltPocketCount; ++pocket) {
        // Both the spell and the id must match, so a scroll read for another spell is not used up.
        if (isScroll(belt[pocket].get()) && belt[pocket]->entityId == readId) {
            takeFromBelt(pocket);
            compactBeltColumn(pocket, pocket / kBeltColumns);
            return true;
        }
    }
    ITM_BASE* read = backpack.registeredItem(readId);
    // If the lookup finds no fitting scroll or the removal fails, the search goes on to any scroll
    // of the spell.
    if (isScroll(read) && backpack.removeItem(read)) return true;
    // A scroll cast without one read (a quick slot): the first carried.
    for (int pocket = 0; pocket < kBeltPocketCount; ++pocket) {
        if (isScroll(belt[pocket].get())) {
            // Unlike for a scroll that was read, the column keeps its gap here.
            takeFromBelt(pocket);
            return true;
        }
    }
    for (int row = 0; row < kBackpackRows; ++row) {
        for (int column = 0; column < kBackpackColumns; ++column) {
            ITM_BASE* item = backpack.itemAt(row, column);
            if (isScroll(item)) {
                backpack.removeItem(item);
                return true;
            }
        }
    }
    return false;
}

// Without a host there are no quests to ask, so every item passes.
int PlayerInventory::questPickupCheck(const ITM_BASE& item) const {
    if (!host_) return kPickedUp;
    auto doneRefusal = [&](int quest) { return host_->questDone(quest) ? kQuestDone : kPickedUp; };
    // The limit itself is still allowed: base 37 passes while quest 16 is at stage 1 and is
    // refused from stage 2.
    auto stageRefusal = [&](int above) {
        return host_->questStage(16) > above ? kQuestDone : kPickedUp;
    };
    switch (item.baseId) {
        case 12:
            return doneRefusal(25);
        case 23:
            return stageRefusal(7);
        case 28:
            return doneRefusal(27);
        case 29:
            return doneRefusal(9);
        case 30:
            return stageRefusal(3);
        case 32:
            return doneRefusal(6);
        case 33:
            return doneRefusal(18);
        case 37:
            return stageRefusal(1);
        case 142: {
            if (host_->questDone(22)) return kQuestDone;
            int stage = host_->questStage(22);
            // Only stages 2 to 4 let the item through; any other stage of the unfinished quest
            // answers kQuestNotYet.
            return stage >= 2 && stage <= 4 ? kPickedUp : kQuestNotYet;
        }
        case 144:
            return doneRefusal(19);
        default:
            return kPickedUp;
    }
}

// Tries the cursor, existing stacks, the belt, the hero's equipment and finally the backpack; the
// first that takes the item wins. The item must not be null, which autoPlace ensures.
int PlayerInventory::placePickedUp(bool takeToCursor, bool autoEquipIt,
                                   std::unique_ptr<ITM_BASE>& item) {
    if (takeToCursor && host_ && host_->rightDockInUse() &&
        item->equipLocation() != itemdata::equip::kGold && !cursorItem) {
        item->setCarried();
        holdOnCursor(std::move(item));
        return kPickedUp;
    }
    int poured = backpack.pourIntoStacks(item);
    // Any other answer is passed on unchanged, so the grid's codes here must agree with the pickup
    // codes.
    if (poured != ItemGrid::kNoStackMatched) return poured;
    if (beltKind(*item)) {
        int pocket = findBeltSlot(*item);
        if (pocket >= 0) {
            item->setCarried();
            putInBelt(pocket, std::move(item));
            return kPickedUp;
        }
    }
    // autoEquip may take the item out of the caller's pointer, so the raw pointer is kept to mark
    // it as carried afterwards.
    ITM_BASE* raw = item.get();
    if (autoEquipIt && backpack.meetsRequirements(*raw) && autoEquip(item)) {
        raw->setCarried();
        return kPickedUp;
    }
    return backpack.mergeStack(item) == ItemGrid::kPlaced ? kPickedUp : kNoRoom;
}

int PlayerInventory::autoPlace(bool takeToCursor, bool autoEquipIt,
                               std::unique_ptr<ITM_BASE>& item) {
    // The quest check precedes every placement, so a refused item stays untouched with the caller.
    // A null item counts as kNoRoom.
    const int code = item ? questPickupCheck(*item) : kNoRoom;
    return code == kPickedUp ? placePickedUp(takeToCursor, autoEquipIt, item) : code;
}

PlayerInventory::PickupResult PlayerInventory::autoPlaceItem(bool takeToCursor, bool autoEquipIt,
                                                             std::unique_ptr<ITM_BASE>& item) {
    PickupResult result;
    result.code = autoPlace(takeToCursor, autoEquipIt, item);
    if (result.code == kNoRoom) {
        // Picks one of speeches 14 to 16; the random number is drawn only in this case.
        int line = crt::rand() % 3;
        result.speech = 14 + line;
    } else if (result.code == kQuestDone) {
        result.speech = 31;
    } else if (result.code == kQuestNotYet) {
        result.speech = 33;
    }
    return result;
}

// Answers without moving anything, and without asking questPickupCheck, so an item that fits may
// still be refused for its quest.
bool PlayerInventory::canTakeItem(const ITM_BASE* item) const {
    if (!item) return false;
    if (item->flags & ITM_BASE::kStackable) {
        std::int32_t kind = item->equipLocation();
        // Gold has no stack code of its own here: all of it is looked up under 0.
        std::int32_t code = kind == itemdata::equip::kGold ? 0 : item->stackCode();
        if (backpack.canAddStackable(kind, code, ItemGrid::stackLimitOf(*item),
                                     item->spellOrAmount)) {
            return true;
        }
    }
    // An empty pocket is test enough, since findBeltSlot too only ever answers an empty usable
    // one.
    if (beltKind(*item) && findEmptyBeltPocket() >= 0) return true;
    GridCell cell;
    return backpack.findFreeSpot(*item, cell);
}
