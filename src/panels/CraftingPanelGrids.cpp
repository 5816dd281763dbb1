// The crafting panel's grid cells: taking, putting down, stacking and swapping items with the
// cursor, sending them on by the modifiers, using them, splitting stacks, and the store's
// materials moved into the backpack.
#include "hero/InventoryHost.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/ItemUser.h"
#include "panels/CraftingPanel.h"
#include "panels/HeldItemOnGrid.h"
#include "panels/ItemStacking.h"
#include "panels/QuantityDialog.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

// Clicks on a bench cell are sorted by button, by what lies in the cell and by what the cursor
// holds. A left click takes, puts down or hands two items to the held-item helpers; a right click
// splits a stack, uses the item or falls back to the hero's ability. Taken items travel through
// takeFromGrid() as an owned pointer until the belt, the backpack or the cursor receives them.
// moveMaterialsToBackpack() works apart from the cursor, going straight from the store to the
// backpack's stacks.
void CraftingPanel::clickGridCell(Grid which, std::int32_t row, std::int32_t column,
                                  const MouseEvent& event) {
    ItemGrid& cells = grid(which);
    PlayerInventory& inventory = hero_.inventory;
    ITM_BASE* onCell = cells.itemAt(row, column);
    if (event.button == kRightButton) {
        if (!onCell) return;
        // A stack of two or more is never used by a right click: the branch returns even when no
        // stack grid is found. A stack of one goes on to be used like a single item.
        if ((onCell->flags & ITM_BASE::kStackable) && onCell->spellOrAmount > 1) {
            ItemStacks* stacks = ItemStacks::installed();
            StackGrid* stackGrid =
                stacks ? stacks->craftingGrid(hero_, stackGridOf(which)) : nullptr;
            if (stackGrid) {
                quantityDialog_->open(row, column, stackGrid, originX() + 160, originY());
            }
            return;
        }
        ItemUser* user = inventory.host() ? inventory.host()->hero() : nullptr;
        if (user && cells.useItemAt({row, column}, *user)) return;
        // Nothing to use: the right button's ability, at the hero himself.
        PlayerController::instance().useAbilityAt(hero_.cell, EntityRef{}, false);
        return;
    }
    if (event.button != kLeftButton) return;
    if (onCell && inventory.cursorItem) {
        helditem::pressOnItem(cells, inventory, row, column, *onCell);
    } else if (onCell) {
        takeFromGrid(cells, *onCell, event);
    } else if (inventory.cursorItem) {
        helditem::pressOnEmptyCell(cells, inventory, row, column);
    }
}

void CraftingPanel::takeFromGrid(ItemGrid& cells, ITM_BASE& item, const MouseEvent& event) {
    // The item leaves the grid before a destination is known, so from here taken owns it. Shift
    // tries the belt first; shift or ctrl then tries the backpack, if the inventory is open on the
    // right.
    std::unique_ptr<ITM_BASE> taken = cells.removeItem(&item);
    if (!taken) return;
    bool sent = event.shift && putItemInBelt(hero_, taken);
    PanelManager* panels = manager();
    if (!sent && (event.shift || event.ctrl) && panels &&
        panels->rightPanelId() == kInventoryPanel) {
        // What was poured into the backpack's stacks stays there; the rest comes back.
        sent = stackItemIntoPanelGrid(taken, hero_);
    }
    // clickGridCell() comes here only with an empty cursor, so nothing already held is displaced.
    if (!sent && taken) hero_.inventory.holdOnCursor(std::move(taken));
    playInterfaceSound(kMoveSound);
}

bool CraftingPanel::moveMaterialsToBackpack() {
    ItemGrid& store = hero_.crafting.storeGrid;
    ItemGrid& backpack = hero_.inventory.backpack;
    bool moved = false;
    for (std::int32_t row = 0; row < store.rows(); ++row) {
        for (std::int32_t column = 0; column < store.columns(); ++column) {
            // Asking for the item that starts in a cell visits an item covering several cells just
            // once.
            const ITM_BASE* item = store.itemStartingAt(row, column);
            if (!item || item->equipLocation() != ItemGrid::kMaterialLocation) continue;
            const std::int32_t code = item->stackCode();
            const std::int32_t limit = ItemGrid::stackLimitOf(*item);
            const std::int32_t count = item->spellOrAmount;
            const std::int64_t room =
                backpack.freeStackRoom(ItemGrid::kMaterialLocation, code, limit);
            const auto n = static_cast<std::int32_t>(std::min<std::int64_t>(room, count));
            // The backpack is filled before the store is reduced, so a refused addition leaves the
            // stack whole. With 30 in the stack and room for 12, n is 12 and 18 stay behind; with
            // no room n is 0 and the stack is skipped.
            if (n < 1 || !backpack.addStackable(ItemGrid::kMaterialLocation, code, limit, n)) {
                continue;
            }
            moved = true;
            if (n == count) {
                // The whole amount now lies in the backpack, so the emptied item is removed rather
                // than left as a stack of zero.
                store.removeItem(item);
            } else {
                store.itemAt(row, column)->addToStack(-n);
            }
        }
    }
    return moved;
}
