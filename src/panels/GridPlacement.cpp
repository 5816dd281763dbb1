// The held item's placement rules over an item grid.
#include "panels/GridPlacement.h"

#include "hero/ItemGrid.h"
#include "hero/PlayerInventory.h"
#include "items/ItemBase.h"

namespace gridplacement {
namespace {

// The held item goes down at the cell by its footprint; whatever it displaced, and the item
// itself when it does not fit, ends on the cursor.
void putHeldAt(ItemGrid& grid, PlayerInventory& hand, std::int32_t row, std::int32_t column,
               std::unique_ptr<ITM_BASE> taken) {
    std::unique_ptr<ITM_BASE> item = hand.releaseCursorItem();
    if (!grid.placeItem(item, {row, column})) {
        // Nothing is lost: the held item stays held and what it would have displaced goes
        // back into the room it left.
        if (taken) grid.mergeStack(taken);
        hand.holdOnCursor(std::move(item));
        return;
    }
    if (taken) hand.holdOnCursor(std::move(taken));
}

}  // namespace

void dropOnItem(ItemGrid& grid, PlayerInventory& hand, std::int32_t row, std::int32_t column,
                ITM_BASE& onCell) {
    ITM_BASE& holding = *hand.cursorItem;
    if ((onCell.flags & ITM_BASE::kStackable) && holding.stacksWith(onCell)) {
        holding.playSound();
        const std::int32_t limit = ItemGrid::stackLimitOf(onCell);
        const std::int32_t room = limit - onCell.spellOrAmount;
        if (room <= 0) {
            // A full stack changes places with the held one.
            putHeldAt(grid, hand, row, column, grid.removeItem(&onCell));
        } else if (holding.spellOrAmount > room) {
            holding.addToStack(-room);
            onCell.addToStack(room);
        } else {
            onCell.addToStack(holding.spellOrAmount);
            hand.releaseCursorItem().reset();
        }
        return;
    }
    if (!grid.itemUnderFootprint(holding, {row, column})) return;
    holding.playSound();
    putHeldAt(grid, hand, row, column, grid.removeItem(&onCell));
}

void dropOnEmptyCell(ItemGrid& grid, PlayerInventory& hand, std::int32_t row, std::int32_t column) {
    ITM_BASE& holding = *hand.cursorItem;
    if (grid.canPlaceAt(holding, {row, column})) {
        holding.playSound();
        putHeldAt(grid, hand, row, column, nullptr);
        return;
    }
    GridCell under;
    if (!grid.countUnderFootprint(holding, {row, column}, under)) return;
    ITM_BASE* displaced = grid.itemAt(under.row, under.column);
    if (!displaced) return;
    holding.playSound();
    putHeldAt(grid, hand, row, column, grid.removeItem(displaced));
}

}  // namespace gridplacement
