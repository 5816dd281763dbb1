// Stacks, grids and the belt of the hero for the item panels' stacking operations.
#include "panels/HeroItemStacks.h"

#include "hero/Player.h"
#include "items/ItemBase.h"

// Adapts the hero's item grids, belt and items to the interfaces the panels' stacking operations
// work through. HeroItemStacks is installed once as the shared ItemStacks; asked for a backpack,
// stash tab or crafting grid, it answers with a HeroStackGrid that forwards to the real ItemGrid.
// The views are made on first use and kept, while the items themselves stay owned by the grids.
ITM_BASE* HeroStackGrid::itemAt(std::int32_t row, std::int32_t column) {
    return grid_.itemAt(row, column);
}

std::unique_ptr<ITM_BASE> HeroStackGrid::removeItem(std::int32_t row, std::int32_t column) {
    return grid_.removeItem(grid_.itemAt(row, column));
}

StackGrid::MergeResult HeroStackGrid::mergeStack(std::unique_ptr<ITM_BASE>& item) {
    // An answer other than placed or poured away is reported as no room.
    switch (grid_.mergeStack(item)) {
        case ItemGrid::kPlaced:
            return kPlaced;
        case ItemGrid::kPouredAway:
            return kPouredAway;
        default:
            return kNoRoom;
    }
}

void HeroItemStacks::installForThePanels() {
    // Lives to the end of the process, like the panels' hero.
    static HeroItemStacks* stacks = new HeroItemStacks();
    // The static is made on the first call only, so calling again installs the same object and the
    // views handed out stay valid.
    ItemStacks::install(stacks);
}

std::int32_t HeroItemStacks::count(const ITM_BASE& item) const {
    // A stack keeps its count in the amount word.
    return item.spellOrAmount;
}

std::string HeroItemStacks::name(const ITM_BASE& item) const {
    std::string text;
    item.displayName(text);
    return text;
}

std::int32_t HeroItemStacks::equipLocation(const ITM_BASE& item) const {
    return item.equipLocation();
}

void HeroItemStacks::addToStack(ITM_BASE& item, std::int32_t n) {
    item.addToStack(n);
}

std::unique_ptr<ITM_BASE> HeroItemStacks::splitStack(const ITM_BASE& item, std::int32_t n) {
    // The split only reads the stack it copies.
    return const_cast<ITM_BASE&>(item).splitStack(n, item.stackCode());
}

StackGrid* HeroItemStacks::view(ItemGrid& grid) {
    // The lookup adds an empty entry for a new grid, filled on the next line. Grids are told apart
    // by address, so a grid must stay where it is in memory while its view is in use.
    std::unique_ptr<HeroStackGrid>& held = views_[&grid];
    if (!held) held = std::make_unique<HeroStackGrid>(grid);
    return held.get();
}

StackGrid* HeroItemStacks::backpack(Player& hero) {
    return view(hero.inventory.backpack);
}

StackGrid* HeroItemStacks::privateStashTab(Player& hero, std::int32_t tab) {
    // With four tabs, 0 to 3 pass and -1 or 4 gives null, so callers must test the answer.
    if (tab < 0 || tab >= static_cast<std::int32_t>(hero.privateStash.size())) return nullptr;
    return view(hero.privateStash[tab]);
}

StackGrid* HeroItemStacks::tradeStashTab(Player& hero, std::int32_t tab) {
    if (tab < 0 || tab >= static_cast<std::int32_t>(hero.sharedStash.size())) return nullptr;
    return view(hero.sharedStash[tab]);
}

StackGrid* HeroItemStacks::craftingGrid(Player& hero, CraftingGrid grid) {
    switch (grid) {
        case kSalvageGrid:
            return view(hero.crafting.salvageGrid);
        case kMaterialsGrid:
            return view(hero.crafting.materialsGrid);
        case kWorkGrid:
            return view(hero.crafting.workGrid);
        case kStoreGrid:
            return view(hero.crafting.storeGrid);
    }
    // Reached only by a value that is none of the four grids.
    return nullptr;
}

std::int32_t HeroItemStacks::findBeltSlot(Player& hero, const ITM_BASE& item) {
    return hero.inventory.findBeltSlot(item);
}

void HeroItemStacks::putInBelt(Player& hero, std::int32_t pocket, std::unique_ptr<ITM_BASE> item) {
    // Marked before the move, since the pointer is empty afterwards.
    if (item) item->setCarried();
    hero.inventory.putInBelt(pocket, std::move(item));
}
