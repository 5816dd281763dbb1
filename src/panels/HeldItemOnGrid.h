// What the item panels do alike when the hero presses a grid cell with an item on the cursor:
// pour a stack onto a stack, put the item down, or swap it with the one item it lands on.
#pragma once

class ITM_BASE;
class ItemGrid;
class PlayerInventory;

namespace helditem {

// On a cell holding onCell: a stack the held one goes with takes what fits (a full one changes
// places with it); otherwise the held item swaps with onCell when onCell is the only item under
// the held one's footprint there. False when nothing happened.
bool pressOnItem(ItemGrid& grid, PlayerInventory& inventory, int row, int column, ITM_BASE& onCell);
// On an empty cell: put down where it fits, else swapped with the one item under its footprint.
bool pressOnEmptyCell(ItemGrid& grid, PlayerInventory& inventory, int row, int column);

}  // namespace helditem
