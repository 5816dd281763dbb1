// The cursor item put down on a grid: stacking, placing and swapping.
#include "panels/HeldItemOnGrid.h"

#include <memory>

#include "hero/ItemGrid.h"
#include "hero/PlayerInventory.h"
#include "items/ItemBase.h"

namespace {

// The held item goes down at the cell by its footprint; whatever it displaced, and the item
// itself when it does not fit, ends on the cursor.
void putHeldAt(ItemGrid& grid, PlayerInventory& inventory, int row, int column,
               std::unique_ptr<ITM_BASE> taken) {
    std::unique_ptr<ITM_BASE> item = inventory.releaseCursorItem();
    if (!grid.placeItem(item, {row, column})) {
        // Nothing is lost: the held item stays held and what it would have displaced goes
        // back into the room it left.
        if (taken) grid.mergeStack(taken);
        inventory.holdOnCursor(std::move(item));
        return;
    }
    if (taken) inventory.holdOnCursor(std::move(taken));
}

}  // namespace

bool helditem::pressOnItem(ItemGrid& grid, PlayerInventory& inventory, int row, int column,
                           ITM_BASE& onCell) {
    ITM_BASE& holding = *inventory.cursorItem;
    if ((onCell.flags & ITM_BASE::kStackable) && holding.stacksWith(onCell)) {
        holding.playSound();
        const std::int32_t limit = ItemGrid::stackLimitOf(onCell);
        const std::int32_t room = limit - onCell.spellOrAmount;
        if (room <= 0) {
            // A full stack changes places with the held one.
            putHeldAt(grid, inventory, row, column, grid.removeItem(&onCell));
        } else if (holding.spellOrAmount > room) {
            holding.addToStack(-room);
            onCell.addToStack(room);
        } else {
            onCell.addToStack(holding.spellOrAmount);
            inventory.releaseCursorItem().reset();
        }
        return true;
    }
    if (!grid.itemUnderFootprint(holding, {row, column})) return false;
    holding.playSound();
    putHeldAt(grid, inventory, row, column, grid.removeItem(&onCell));
    return true;
}

bool helditem::pressOnEmptyCell(ItemGrid& grid, PlayerInventory& inventory, int row, int column) {
    ITM_BASE& holding = *inventory.cursorItem;
    if (grid.canPlaceAt(holding, {row, column})) {
        holding.playSound();
        putHeldAt(grid, inventory, row, column, nullptr);
        return true;
    }
    GridCell under;
    if (!grid.countUnderFootprint(holding, {row, column}, under)) return false;
    ITM_BASE* displaced = grid.itemAt(under.row, under.column);
    if (!displaced) return false;
    holding.playSound();
    putHeldAt(grid, inventory, row, column, grid.removeItem(displaced));
    return true;
}
