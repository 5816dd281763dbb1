// What the item panels need of stacked items, the grids they lie in and the hero's belt: the
// count of a stack and its splitting, a grid's merging of a stack into its own, and the belt's
// pockets. The game installs the one implementation; while none is installed nothing stacks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class ITM_BASE;
class Player;

// A grid of item cells: the backpack, a stash tab or a crafting grid.
class StackGrid {
  public:
    enum MergeResult : std::int32_t {
        kPlaced = 0,      // the grid took the item
        kPouredAway = 1,  // poured completely into the grid's stacks; the empty item is left
        kNoRoom = 2,      // what did not fit is left with the caller
    };
    virtual ~StackGrid() = default;

    // The item covering the cell, or null.
    virtual ITM_BASE* itemAt(std::int32_t row, std::int32_t column) = 0;
    // Takes the item covering the cell out of the grid; null when there is none.
    virtual std::unique_ptr<ITM_BASE> removeItem(std::int32_t row, std::int32_t column) = 0;
    // Tops up the grid's stacks of the item's kind, smallest first, then puts the rest into a
    // free cell. On kPlaced the item has moved into the grid.
    virtual MergeResult mergeStack(std::unique_ptr<ITM_BASE>& item) = 0;
};

class ItemStacks {
  public:
    // Item flag: the item is a stack.
    static constexpr std::uint32_t kStackable = 0x1000;
    // Base-record equip locations.
    static constexpr std::int32_t kPotion = 1;
    static constexpr std::int32_t kScroll = 2;
    static constexpr std::int32_t kCraftingMaterial = 14;  // gems, runes and oils
    // The crafting bench's grids an item is sent to.
    enum CraftingGrid : std::int32_t { kSalvageGrid, kMaterialsGrid, kWorkGrid, kStoreGrid };

    // The installed implementation, or null.
    static ItemStacks* installed();
    static void install(ItemStacks* stacks);

    virtual ~ItemStacks() = default;

    virtual std::int32_t count(const ITM_BASE& item) const = 0;
    virtual std::string name(const ITM_BASE& item) const = 0;
    virtual std::int32_t equipLocation(const ITM_BASE& item) const = 0;
    // Adds n (negative: takes) to the stack's count.
    virtual void addToStack(ITM_BASE& item, std::int32_t n) = 0;
    // A new stack of n of the same kind, with the stack's stacking code.
    virtual std::unique_ptr<ITM_BASE> splitStack(const ITM_BASE& item, std::int32_t n) = 0;

    // The hero's grids; null for a tab the hero does not have.
    virtual StackGrid* backpack(Player& hero) = 0;
    virtual StackGrid* privateStashTab(Player& hero, std::int32_t tab) = 0;
    virtual StackGrid* tradeStashTab(Player& hero, std::int32_t tab) = 0;
    virtual StackGrid* craftingGrid(Player& hero, CraftingGrid grid) = 0;
    // The belt pocket for the item, or -1 when there is none.
    virtual std::int32_t findBeltSlot(Player& hero, const ITM_BASE& item) = 0;
    virtual void putInBelt(Player& hero, std::int32_t pocket, std::unique_ptr<ITM_BASE> item) = 0;
};
