// Item grids: footprint search and placement, removal with the owner's scroll counts, and the
// row-major slot form of the save files.
#include "hero/ItemGrid.h"

#include <algorithm>
#include <set>

#include "common/ByteBuffer.h"
#include "hero/ItemGridOwner.h"
#include "items/GemItem.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "items/ItemUser.h"

// Keeps the items of a grid in three structures that must agree: owned_ holds the ownership,
// cells_ points to the item covering each cell, and itemMap_ finds items by entity id. placeItem
// fills all three, and removeItem and clear undo it, so other methods change the contents through
// them. Searches and stack operations read the cells, sums of amounts run over owned_, and repair
// and recharge run over the map, which registerItem can also extend with items the grid does not
// own. Saving writes one slot per cell, and loading rebuilds the grid through the same checked
// placement.
ItemGrid::ItemGrid(int rows, int columns, ItemGridOwner* owner)
    : owner_(owner),
      rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns), nullptr) {}

bool ItemGrid::inside(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows_ && column < columns_;
}

ITM_BASE* ItemGrid::itemAt(int row, int column) const {
    return inside(row, column) ? cells_[cellIndex(row, column)] : nullptr;
}

// An item is answered only for its first cell. For an item two rows high at (1, 3), asking for (2,
// 3) gives null, because findItemCell answers (1, 3).
const ITM_BASE* ItemGrid::itemStartingAt(int row, int column) const {
    ITM_BASE* item = itemAt(row, column);
    if (!item) return nullptr;
    GridCell first;
    return findItemCell(*item, first) && first == GridCell{row, column} ? item : nullptr;
}

int ItemGrid::freeCellCount() const {
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), nullptr));
}

std::int32_t ItemGrid::itemIdAt(GridCell cell) const {
    const ITM_BASE* item = itemAt(cell.row, cell.column);
    return item ? item->entityId : -1;
}

// Footprints are rectangles, so the first hit of a row by row scan is the top-left corner. Items
// are compared by entity id, not by address, and out keeps its old value when nothing is found.
bool ItemGrid::findItemCell(const ITM_BASE& item, GridCell& out) const {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const ITM_BASE* held = cells_[cellIndex(row, column)];
            if (held && held->entityId == item.entityId) {
                out = {row, column};
                return true;
            }
        }
    }
    return false;
}

std::int32_t ItemGrid::goldTotal() {
    std::int32_t total = 0;
    for (const auto& item : owned_) {
        if (item->equipLocation() == kGoldLocation) total += amountOf(*item);
    }
    // The sum is kept because takeStackable answers it for kinds other than gold without counting
    // again.
    goldTotal_ = total;
    return total;
}

bool ItemGrid::meetsRequirements(const ITM_BASE& item) const {
    const ItemUser* hero = owner_ ? owner_->wearer() : nullptr;
    return hero && meetsRequirements(*hero, item);
}

bool ItemGrid::meetsRequirements(const ItemUser& hero, const ITM_BASE& item) {
    // Penalties may push a value below 0; it compares as 0.
    auto attribute = [&](int statId) {
        // The sum is clamped as a whole, not part by part: 20, -25 and 0 give -5, which counts as
        // 0.
        std::int32_t value = hero.statValue(statId, true) + hero.statValue(statId, false) +
                             hero.statValue(itemstat::kAllAttributes, false);
        return std::max(value, 0);
    };
    // The relief is added, so a negative one lowers the bar: a requirement of 50 with a relief of
    // -10 needs 40.
    if (attribute(itemstat::kStrength) < item.strengthRequirement() + item.strengthRelief()) {
        return false;
    }
    if (attribute(itemstat::kDexterity) < item.dexterityRequirement() + item.dexterityRelief()) {
        return false;
    }
    if (attribute(itemstat::kMagic) < item.magicRequirement() + item.magicRelief()) return false;
    if (attribute(itemstat::kVitality) < item.vitalityRequirement() + item.vitalityRelief()) {
        return false;
    }
    // Level is clamped like the attributes but takes no share of kAllAttributes.
    std::int32_t level = std::max(
        hero.statValue(itemstat::kLevel, true) + hero.statValue(itemstat::kLevel, false), 0);
    return level >= item.levelRequirement() + item.levelRelief();
}

bool ItemGrid::footprintFree(int row, int column, int height, int width) const {
    // Without this check an empty footprint would skip both loops and be reported as free.
    if (height < 1 || width < 1) return false;
    for (int r = row; r < row + height; ++r) {
        for (int c = column; c < column + width; ++c) {
            // The bounds test has to come first, since the cell index of a position outside the
            // grid can point into another row or past the vector.
            if (!inside(r, c) || cells_[cellIndex(r, c)]) return false;
        }
    }
    return true;
}

bool ItemGrid::findFree(int height, int width, GridCell& out) const {
    // The bounds stop where the footprint would leave the grid: with 10 columns and a width of 2
    // the last start is column 8. A footprint larger than the grid never enters the loops, and out
    // stays unchanged.
    for (int column = 0; column <= columns_ - width; ++column) {
        for (int row = 0; row <= rows_ - height; ++row) {
            if (footprintFree(row, column, height, width)) {
                out = {row, column};
                return true;
            }
        }
    }
    return false;
}

bool ItemGrid::findFreeSpot(const ITM_BASE& item, GridCell& out) const {
    return findFree(item.footprintRows(), item.footprintColumns(), out);
}

bool ItemGrid::canPlaceAt(const ITM_BASE& item, GridCell cell) const {
    return footprintFree(cell.row, cell.column, item.footprintRows(), item.footprintColumns());
}

// Reports a change only for a grid with the kCountsScrolls flag and an owner, and only for items
// of the scroll location. The owner gets the item's spellOrAmount to tell which count to change.
void ItemGrid::noteScroll(const ITM_BASE& item, int delta) {
    if (!(flags & kCountsScrolls) || !owner_) return;
    if (item.equipLocation() != kScrollLocation) return;
    owner_->scrollCountChanged(item.spellOrAmount, delta);
}

bool ItemGrid::placeItem(std::unique_ptr<ITM_BASE>& item, GridCell cell, bool countScroll) {
    // Everything is checked before anything changes, so a refusal leaves the grid, the scroll
    // counts and the caller's pointer as they were.
    if (!item || !canPlaceAt(*item, cell)) return false;
    int height = item->footprintRows();
    int width = item->footprintColumns();
    // Only the single-cell placement counts scrolls, and every scroll is single-cell.
    if (height == 1 && width == 1 && countScroll) noteScroll(*item, +1);
    for (int r = cell.row; r < cell.row + height; ++r) {
        for (int c = cell.column; c < cell.column + width; ++c)
            cells_[cellIndex(r, c)] = item.get();
    }
    registerItem(item.get());
    // The move comes last because it empties the caller's pointer, which the cells and the map
    // read above. Those raw pointers stay valid when owned_ grows, as only the unique_ptr objects
    // are relocated.
    owned_.push_back(std::move(item));
    return true;
}

bool ItemGrid::place(std::unique_ptr<ITM_BASE> item, int row, int column) {
    return placeItem(item, {row, column});
}

std::unique_ptr<ITM_BASE> ItemGrid::removeItem(const ITM_BASE* item) {
    // The search goes by address in owned_, so an item that is only registered in the map cannot
    // be taken out here.
    auto owned =
        std::find_if(owned_.begin(), owned_.end(),
                     [&](const std::unique_ptr<ITM_BASE>& held) { return held.get() == item; });
    if (!item || owned == owned_.end()) return nullptr;
    std::replace(cells_.begin(), cells_.end(), const_cast<ITM_BASE*>(item),
                 static_cast<ITM_BASE*>(nullptr));
    // Ownership leaves the vector before the erase, which would otherwise delete the item while
    // the scroll count and the map still need it.
    std::unique_ptr<ITM_BASE> taken = std::move(*owned);
    owned_.erase(owned);
    noteScroll(*taken, -1);
    unregisterItem(taken.get());
    return taken;
}

bool ItemGrid::itemUnderFootprint(const ITM_BASE& item, GridCell cell) const {
    int height = item.footprintRows();
    int width = item.footprintColumns();
    // Checking two opposite corners is enough for a rectangle, and it keeps every index in the
    // loop below valid.
    if (!inside(cell.row, cell.column) || !inside(cell.row + height - 1, cell.column + width - 1)) {
        return false;
    }
    // An empty anchor cell means that the whole footprint must be empty. An item that touches only
    // another cell of the footprint is refused here, though countUnderFootprint would accept it.
    const ITM_BASE* anchor = cells_[cellIndex(cell.row, cell.column)];
    for (int r = cell.row; r < cell.row + height; ++r) {
        for (int c = cell.column; c < cell.column + width; ++c) {
            const ITM_BASE* held = cells_[cellIndex(r, c)];
            if (held && held != anchor) return false;
        }
    }
    return true;
}

bool ItemGrid::countUnderFootprint(const ITM_BASE& item, GridCell cell, GridCell& out) const {
    int height = item.footprintRows();
    int width = item.footprintColumns();
    if (!inside(cell.row, cell.column) || !inside(cell.row + height - 1, cell.column + width - 1)) {
        return false;
    }
    const ITM_BASE* found = nullptr;
    for (int r = cell.row; r < cell.row + height; ++r) {
        for (int c = cell.column; c < cell.column + width; ++c) {
            const ITM_BASE* held = cells_[cellIndex(r, c)];
            // Further cells of the item already found are skipped, so a large item counts once. If
            // no cell is covered the answer is true and out is not written, so the caller can tell
            // the cases apart only by what it put there before.
            if (!held || held == found) continue;
            if (found) return false;
            found = held;
            out = {r, c};
        }
    }
    return true;
}

bool ItemGrid::useItemAt(GridCell cell, ItemUser& hero) {
    ITM_BASE* item = itemAt(cell.row, cell.column);
    if (!item || !item->use(hero)) return false;
    // The returned pointer is dropped, which deletes the item, so the item must not be touched
    // after this.
    removeItem(item);
    return true;
}

void ItemGrid::salvageItems(const std::function<bool(const MaterialList&)>& takeMaterials) {
    constexpr std::uint32_t kSalvageable = ITM_BASE::kUnique | ITM_BASE::kRare | ITM_BASE::kMagic |
                                           ITM_BASE::kSet | ITM_BASE::kCrafted;
    std::set<std::int32_t> asked;  // an item kept is met again in the rest of its cells
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            ITM_BASE* item = cells_[cellIndex(row, column)];
            if (!item || !(item->flags & kSalvageable)) continue;
            if (!asked.insert(item->entityId).second) continue;
            MaterialList materials;
            item->salvageMaterials(materials);
            // removeItem empties all cells of the item, so the scan does not meet a deleted item
            // in its remaining cells.
            if (takeMaterials(materials)) removeItem(item);
        }
    }
}

void ItemGrid::clear() {
    // The map entries are erased by the items' ids, so this must run before the items are deleted.
    // Entries registered for items held elsewhere stay, and unlike removeItem nothing is reported
    // to the owner's scroll counts.
    for (const auto& item : owned_) unregisterItem(item.get());
    owned_.clear();
    std::fill(cells_.begin(), cells_.end(), nullptr);
}

void ItemGrid::registerItem(ITM_BASE* item) {
    // A second item with the same entity id replaces the first in the map.
    if (item) itemMap_[item->entityId] = item;
}

void ItemGrid::unregisterItem(const ITM_BASE* item) {
    if (item) itemMap_.erase(item->entityId);
}

ITM_BASE* ItemGrid::registeredItem(std::int32_t entityId) const {
    auto found = itemMap_.find(entityId);
    return found == itemMap_.end() ? nullptr : found->second;
}

std::int32_t ItemGrid::stackLimitOf(const ITM_BASE& item) {
    // Gold piles all go up to a million whatever the pile answers.
    return item.equipLocation() == kGoldLocation ? kGoldStackLimit : item.stackLimit();
}

bool ItemGrid::matchesStack(const ITM_BASE& item, std::int32_t kind, std::int32_t code) const {
    return (item.flags & ITM_BASE::kStackable) && item.belongsToStack(kind, code);
}

std::int32_t ItemGrid::countStackable(std::int32_t kind, std::int32_t code) const {
    std::int32_t total = 0;
    for (const auto& item : owned_) {
        if (matchesStack(*item, kind, code)) total += amountOf(*item);
    }
    return total;
}

GridCell ItemGrid::findSmallestStack(std::int32_t limit, std::int32_t kind,
                                     std::int32_t code) const {
    GridCell best;
    std::int32_t smallest = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const ITM_BASE* item = cells_[cellIndex(row, column)];
            if (!item || !matchesStack(*item, kind, code)) continue;
            std::int32_t amount = amountOf(*item);
            if (amount > limit) continue;
            // The row of -1 marks that nothing was found yet, and callers test for it. With stacks
            // of 5, 3 and 3 in cell order the last one is chosen, because an equal amount replaces
            // the earlier find.
            if (best.row < 0 || amount <= smallest) {
                best = {row, column};
                smallest = amount;
            }
        }
    }
    return best;
}

std::vector<GridCell> ItemGrid::collectStackCells(std::int32_t kind, std::int32_t code,
                                                  std::int32_t limit) const {
    std::vector<GridCell> cells;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const ITM_BASE* item = cells_[cellIndex(row, column)];
            // Full stacks are left out as they have no room. The list is by cell, so a stack
            // covering two cells would appear twice; callers count on stacks of a single cell.
            if (item && matchesStack(*item, kind, code) && amountOf(*item) < limit) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

std::int64_t ItemGrid::freeStackRoom(std::int32_t kind, std::int32_t code,
                                     std::int32_t limit) const {
    // The cast comes before the multiplication so that the product is 64-bit. Three free cells and
    // a pile of 999400 at a limit of 1000000 give a room of 3000600.
    std::int64_t room = static_cast<std::int64_t>(freeCellCount()) * limit;
    for (GridCell cell : collectStackCells(kind, code, limit)) {
        room += limit - amountOf(*itemAt(cell.row, cell.column));
    }
    return room;
}

bool ItemGrid::canAddStackable(std::int32_t kind, std::int32_t code, std::int32_t limit,
                               std::int32_t quantity) const {
    return freeStackRoom(kind, code, limit) >= quantity;
}

bool ItemGrid::addStackable(std::int32_t kind, std::int32_t code, std::int32_t limit,
                            std::int32_t quantity) {
    // A negative quantity or a limit below one piece would leave stacks below 1.
    if (quantity < 0 || limit < 1 || !canAddStackable(kind, code, limit, quantity)) return false;
    std::vector<GridCell> stacks = collectStackCells(kind, code, limit);
    // With a limit of 100, stacks of 90 and 70 in cell order and 60 to add, the 70 takes 30, the
    // 90 takes 10, and the last 20 become a new pile.
    for (auto cell = stacks.rbegin(); cell != stacks.rend() && quantity > 0; ++cell) {
        ITM_BASE* stack = itemAt(cell->row, cell->column);
        std::int32_t added = std::min(limit - amountOf(*stack), quantity);
        stack->addToStack(added);
        quantity -= added;
    }
    while (quantity > 0) {
        std::int32_t amount = std::min(quantity, limit);
        std::unique_ptr<ITM_BASE> pile;
        // Any kind other than material makes gold piles, so a new stackable kind needs its own
        // branch here.
        if (kind == kMaterialLocation) {
            pile = std::make_unique<GemItem>(code, ITM_BASE::kPlacedCarried, amount);
        } else {
            pile = std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, amount);
        }
        GridCell cell;
        if (!findFree1x1(cell) || !placeItem(pile, cell)) break;
        quantity -= amount;
    }
    goldTotal();
    return true;
}

bool ItemGrid::addGold(std::int32_t quantity) {
    return addStackable(kGoldLocation, 0, kGoldStackLimit, quantity);
}

int ItemGrid::pourIntoStacks(std::unique_ptr<ITM_BASE>& item) {
    if (!item || !(item->flags & ITM_BASE::kStackable)) return kNoStackMatched;
    std::int32_t kind = item->equipLocation();
    // Gold is always looked up under code 0, as in addGold and takeGold, so the pile's own stack
    // code is not asked.
    std::int32_t code = kind == kGoldLocation ? 0 : item->stackCode();
    std::int32_t limit = stackLimitOf(*item);
    // With a limit of 100, stacks of 95 and 98 and an item of 10, the first takes 5 and the second
    // 2. Both are then full, and the remaining 3 go to a free cell.
    while (amountOf(*item) > 0) {
        GridCell cell = findSmallestStack(limit, kind, code);
        // A stack filled by this loop is still found, since the search admits amounts equal to the
        // limit. This exit therefore means that no stack matched from the start.
        if (cell.row < 0) break;
        ITM_BASE* stack = itemAt(cell.row, cell.column);
        std::int32_t room = limit - amountOf(*stack);
        if (room >= amountOf(*item)) {
            // The caller still holds the item object after this, but its amount now counts in the
            // stack and must not be added again.
            stack->addToStack(amountOf(*item));
            item->setCarried();
            return kPouredAway;
        }
        if (room <= 0) {
            // The smallest stack is full, so all are: the rest becomes a pile of its own.
            GridCell free;
            // Earlier rounds may already have poured a part, so on kNoRoom the caller's item can
            // hold less than it came with.
            if (!findFree1x1(free)) return kNoRoom;
            item->setCarried();
            placeItem(item, free);
            return kPlaced;
        }
        item->addToStack(-room);
        stack->addToStack(room);
    }
    return kNoStackMatched;
}

ItemGrid::MergeResult ItemGrid::mergeStack(std::unique_ptr<ITM_BASE>& item) {
    if (!item) return kNoRoom;
    int poured = pourIntoStacks(item);
    // Any result but kNoStackMatched has the value of a MergeResult. Items that do not stack, or
    // that found no stack, go on to the search by footprint.
    if (poured != kNoStackMatched) return static_cast<MergeResult>(poured);
    GridCell spot;
    if (!findFreeSpot(*item, spot)) return kNoRoom;
    // This has to precede placeItem, which leaves the caller's pointer null.
    item->setCarried();
    placeItem(item, spot);
    return kPlaced;
}

std::int32_t ItemGrid::takeStackable(std::int32_t kind, std::int32_t code, std::int32_t quantity,
                                     std::int32_t searchLimit) {
    // The count includes stacks above searchLimit but the search below passes over them, so the
    // limit must reach the largest stack for the full quantity to be taken.
    if (countStackable(kind, code) >= quantity) {
        while (quantity > 0) {
            GridCell cell = findSmallestStack(searchLimit, kind, code);
            if (cell.row < 0) break;
            ITM_BASE* stack = itemAt(cell.row, cell.column);
            std::int32_t amount = amountOf(*stack);
            // Stacks of 30, 50 and 200 asked for 100 lose the 30 and the 50, and the 200 drops to
            // 180. A stack that matches the rest exactly is removed, not left at 0.
            if (amount > quantity) {
                stack->addToStack(-quantity);
                quantity = 0;
            } else {
                removeItem(stack);
                quantity -= amount;
            }
        }
    }
    return kind == kGoldLocation ? goldTotal() : goldTotal_;
}

std::int32_t ItemGrid::takeGold(std::int32_t amount) {
    return takeStackable(kGoldLocation, 0, amount, kGoldStackLimit);
}

std::int32_t ItemGrid::repairCost() const {
    std::int32_t cost = 0;
    // The map is walked instead of the cells, so an item of several cells is charged once and
    // registered items outside the grid are included.
    for (const auto& entry : itemMap_) {
        const ITM_BASE& item = *entry.second;
        if ((item.flags & ITM_BASE::kHasDurability) && item.durability < item.maxDurability) {
            cost += item.repairCost();
        }
    }
    return cost;
}

std::int32_t ItemGrid::rechargeCost() const {
    std::int32_t cost = 0;
    for (const auto& entry : itemMap_) {
        const ITM_BASE& item = *entry.second;
        if ((item.flags & ITM_BASE::kHasCharges) && item.charges < item.maxCharges) {
            cost += item.rechargeCost();
        }
    }
    return cost;
}

void ItemGrid::repairAll() {
    for (auto& entry : itemMap_) {
        // Items at full durability are refilled too, although repairCost leaves them out of the
        // price.
        if (entry.second->flags & ITM_BASE::kHasDurability) entry.second->repairFully();
    }
}

void ItemGrid::rechargeAll() {
    for (auto& entry : itemMap_) {
        if (entry.second->flags & ITM_BASE::kHasCharges) entry.second->rechargeFully();
    }
}

void ItemGrid::saveToBuffer(const ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset) {
    std::set<std::int32_t> written;
    for (int slot = 0; slot < grid.rows_ * grid.columns_; ++slot) {
        std::uint32_t start = offset + kItemSlotSize * static_cast<std::uint32_t>(slot);
        if (!buffer.setCursor(start)) continue;
        const ITM_BASE* item = grid.cells_[slot];
        // The first slot met is the top-left cell, and the item's later slots get the 0 byte. In a
        // grid of 10 columns a 2 x 2 item at slot 0 is written there, and slots 1, 10 and 11 are
        // marked empty.
        if (item && written.insert(item->entityId).second) {
            item->save(buffer);
        } else {
            // Only the first byte is written; the rest of the slot keeps what the buffer held.
            buffer.writeByte(0);
        }
    }
}

void ItemGrid::loadFromBuffer(ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset) {
    grid.clear();
    for (int row = 0; row < grid.rows_; ++row) {
        for (int column = 0; column < grid.columns_; ++column) {
            std::uint32_t slot = static_cast<std::uint32_t>(grid.cellIndex(row, column));
            // An item placed earlier already covers its cells when a later slot is read, so an
            // overlapping item is refused and deleted by place. Scrolls are counted for the owner
            // here as in any other placement.
            grid.place(loadItemSlot(buffer, offset + kItemSlotSize * slot), row, column);
        }
    }
}
