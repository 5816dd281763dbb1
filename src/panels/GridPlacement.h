// Putting the item held on the mouse cursor down into an item grid (the backpack, a stash
// tab): merging into a stack, swapping with what lies under it, placing it by its footprint.
// The backpack and the stash tabs share these rules.
#pragma once
#include <cstdint>
#include <memory>

class ITM_BASE;
class ItemGrid;
class PlayerInventory;

namespace gridplacement {

// The held item pressed on the item on the cell: same-kind stacks merge (a full stack trades
// places with the held one), any other item is swapped when the footprint covers just it.
void dropOnItem(ItemGrid& grid, PlayerInventory& hand, std::int32_t row, std::int32_t column,
                ITM_BASE& onCell);
// The held item pressed on an empty cell: placed when its footprint is free, swapped when it
// covers exactly one item, otherwise nothing happens.
void dropOnEmptyCell(ItemGrid& grid, PlayerInventory& hand, std::int32_t row, std::int32_t column);

}  // namespace gridplacement
