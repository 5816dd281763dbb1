// The stacking of one item into the backpack, a stash tab or the belt.
#include "panels/ItemStacking.h"

#include "items/ItemBase.h"
#include "panels/ItemStacks.h"

namespace {

// Sends one item from its caller into a container that the installed ItemStacks finds for the
// hero. The backpack, stash and crafting functions choose a grid and pass it to mergeInto, while
// the belt asks for a pocket number instead. All four depend on this pointer, which is not owned
// here, and refuse the item while it is null.
ItemStacks* gInstalledStacks = nullptr;

// A null grid, such as a stash tab the hero does not have, refuses the item. After kPouredAway the
// emptied item is deleted here, so the caller is never left with a stack of nothing. False can
// still mean that the grid changed: when 7 of a stack of 10 were poured before the room ran out,
// the caller keeps the other 3.
bool mergeInto(StackGrid* grid, std::unique_ptr<ITM_BASE>& item) {
    if (!grid || !item) return false;
    switch (grid->mergeStack(item)) {
        case StackGrid::kPlaced:
            return true;
        case StackGrid::kPouredAway:
            item.reset();
            return true;
        default:
            return false;
    }
}

}  // namespace

ItemStacks* ItemStacks::installed() {
    return gInstalledStacks;
}

void ItemStacks::install(ItemStacks* stacks) {
    gInstalledStacks = stacks;
}

bool stackItemIntoPanelGrid(std::unique_ptr<ITM_BASE>& item, Player& hero) {
    ItemStacks* stacks = ItemStacks::installed();
    if (!stacks || !item) return false;
    return mergeInto(stacks->backpack(hero), item);
}

bool stackItemIntoStashTab(std::int32_t tab, Player& hero, bool privateStash,
                           std::unique_ptr<ITM_BASE>& item) {
    ItemStacks* stacks = ItemStacks::installed();
    if (!stacks || !item) return false;
    if (privateStash) return mergeInto(stacks->privateStashTab(hero, tab), item);
    // The trade stash holds no crafting materials.
    if (stacks->equipLocation(*item) == ItemStacks::kCraftingMaterial) return false;
    return mergeInto(stacks->tradeStashTab(hero, tab), item);
}

bool stackItemIntoCraftingPage(std::int32_t page, Player& hero, std::unique_ptr<ITM_BASE>& item) {
    ItemStacks* stacks = ItemStacks::installed();
    if (!stacks || !item) return false;
    if (page == 's') return mergeInto(stacks->craftingGrid(hero, ItemStacks::kSalvageGrid), item);
    if (page != 'c') return false;
    const bool material = stacks->equipLocation(*item) == ItemStacks::kCraftingMaterial;
    return mergeInto(
        stacks->craftingGrid(hero, material ? ItemStacks::kMaterialsGrid : ItemStacks::kWorkGrid),
        item);
}

bool putItemInBelt(Player& hero, std::unique_ptr<ITM_BASE>& item) {
    ItemStacks* stacks = ItemStacks::installed();
    if (!stacks || !item) return false;
    const std::int32_t location = stacks->equipLocation(*item);
    if (location != ItemStacks::kPotion && location != ItemStacks::kScroll) return false;
    const std::int32_t pocket = stacks->findBeltSlot(hero, *item);
    // Nothing has moved yet, so the caller still owns the item.
    if (pocket < 0) return false;
    stacks->putInBelt(hero, pocket, std::move(item));
    return true;
}
