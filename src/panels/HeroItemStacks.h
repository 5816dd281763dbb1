// The stacking the item panels use, over the hero's backpack, stash pages and belt.
#pragma once
#include <map>
#include <memory>

#include "panels/ItemStacks.h"

class ItemGrid;

// A hero's item grid as the stacking operations see it.
class HeroStackGrid : public StackGrid {
  public:
    explicit HeroStackGrid(ItemGrid& grid) : grid_(grid) {}
    ITM_BASE* itemAt(std::int32_t row, std::int32_t column) override;
    std::unique_ptr<ITM_BASE> removeItem(std::int32_t row, std::int32_t column) override;
    MergeResult mergeStack(std::unique_ptr<ITM_BASE>& item) override;

  private:
    ItemGrid& grid_;
};

class HeroItemStacks : public ItemStacks {
  public:
    // The process's one, installed for the item panels.
    static void installForThePanels();

    std::int32_t count(const ITM_BASE& item) const override;
    std::string name(const ITM_BASE& item) const override;
    std::int32_t equipLocation(const ITM_BASE& item) const override;
    void addToStack(ITM_BASE& item, std::int32_t n) override;
    std::unique_ptr<ITM_BASE> splitStack(const ITM_BASE& item, std::int32_t n) override;

    StackGrid* backpack(Player& hero) override;
    StackGrid* privateStashTab(Player& hero, std::int32_t tab) override;
    StackGrid* tradeStashTab(Player& hero, std::int32_t tab) override;
    StackGrid* craftingGrid(Player& hero, CraftingGrid grid) override;
    std::int32_t findBeltSlot(Player& hero, const ITM_BASE& item) override;
    void putInBelt(Player& hero, std::int32_t pocket, std::unique_ptr<ITM_BASE> item) override;

  private:
    // One lasting view per grid: a dialog may keep it while the grid stays open.
    StackGrid* view(ItemGrid& grid);
    std::map<const ItemGrid*, std::unique_ptr<HeroStackGrid>> views_;
};
