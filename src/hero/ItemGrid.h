// A grid of item cells (backpack, stash pages, crafting grids): footprint search and placement,
// stacks and gold, the requirement test and the saved form.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "items/ItemBase.h"

class ByteBuffer;
class ItemGridOwner;
class ItemUser;

// A cell as (row, column), both from 0 at the top-left.
struct GridCell {
    int row = -1;
    int column = -1;
    bool operator==(const GridCell& other) const {
        return row == other.row && column == other.column;
    }
};

class ItemGrid {
  public:
    // Flag bit: the owner's scroll counts follow the scrolls held (the hero's backpack only).
    static constexpr std::int32_t kCountsScrolls = 0x1;
    // Equip locations the stack operations know.
    static constexpr std::int32_t kGoldLocation = 4;
    static constexpr std::int32_t kScrollLocation = 2;
    static constexpr std::int32_t kGoldStackLimit = 1000000;

    ItemGrid(int rows, int columns, ItemGridOwner* owner = nullptr);
    ItemGrid(ItemGrid&&) = default;
    ItemGrid& operator=(ItemGrid&&) = default;
    virtual ~ItemGrid() = default;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    std::int32_t flags = 0;
    void setOwner(ItemGridOwner* owner) { owner_ = owner; }
    ItemGridOwner* owner() const { return owner_; }

    // ---- queries ----
    // The item covering the cell, or null (also outside the grid).
    ITM_BASE* itemAt(int row, int column) const;
    // The item whose top-left corner is the cell, or null.
    const ITM_BASE* itemStartingAt(int row, int column) const;
    bool empty() const { return owned_.empty(); }
    int freeCellCount() const;
    std::int32_t itemIdAt(GridCell cell) const;
    // The item's top-left cell: the first cell, row by row, holding its entity id.
    bool findItemCell(const ITM_BASE& item, GridCell& out) const;
    // Gold of every pile in the grid, remembered as the grid's gold total.
    std::int32_t goldTotal();
    // Whether the owner meets the item's five requirements; false without an owner's stats.
    bool meetsRequirements(const ITM_BASE& item) const;
    static bool meetsRequirements(const ItemUser& hero, const ITM_BASE& item);

    // ---- search and placement ----
    // Column-major: the leftmost column that takes the footprint, within it the topmost row.
    bool findFree(int height, int width, GridCell& out) const;
    bool findFreeSpot(const ITM_BASE& item, GridCell& out) const;
    bool findFree1x1(GridCell& out) const { return findFree(1, 1, out); }
    bool canPlaceAt(const ITM_BASE& item, GridCell cell) const;
    // Puts the item with its top-left corner at the cell; a 1 x 1 scroll counts for the owner.
    // A footprint that leaves the grid or covers another item is refused (false, item kept by
    // the caller) so that a wrong caller cannot corrupt the grid.
    // countScroll false: a scroll moved in from elsewhere of the hero's keeping stays counted once.
    bool placeItem(std::unique_ptr<ITM_BASE>& item, GridCell cell, bool countScroll = true);
    // The checked placement with ownership: false (the item is deleted) when it does not fit.
    bool place(std::unique_ptr<ITM_BASE> item, int row, int column);
    // Clears the item's cells, lowers the owner's scroll count for a scroll, unregisters it.
    // Null when the grid does not hold it.
    std::unique_ptr<ITM_BASE> removeItem(const ITM_BASE* item);
    // Footprint inside and each cell empty or holding the anchor cell's item.
    bool itemUnderFootprint(const ITM_BASE& item, GridCell cell) const;
    // Footprint inside and covering at most one distinct item; out is where it was first met.
    bool countUnderFootprint(const ITM_BASE& item, GridCell cell, GridCell& out) const;
    // Uses the item in the cell; a used-up item is removed and deleted (true).
    bool useItemAt(GridCell cell, ItemUser& hero);
    // Every unique, rare, magic, set or crafted item, row by row, is asked for its materials;
    // when takeMaterials accepts them the item is taken out and deleted, else it stays.
    void salvageItems(const std::function<bool(const MaterialList&)>& takeMaterials);
    // Deletes every item.
    void clear();

    // ---- item map: every item the container holds, by entity id ----
    void registerItem(ITM_BASE* item);
    void unregisterItem(const ITM_BASE* item);
    ITM_BASE* registeredItem(std::int32_t entityId) const;
    const std::unordered_map<std::int32_t, ITM_BASE*>& registeredItems() const { return itemMap_; }

    // ---- stacks and gold (kind = equip location of the stack, code = stack code) ----
    std::int32_t countStackable(std::int32_t kind, std::int32_t code) const;
    // Smallest matching stack not above the limit; on equal amounts the later cell wins.
    GridCell findSmallestStack(std::int32_t limit, std::int32_t kind, std::int32_t code) const;
    std::vector<GridCell> collectStackCells(std::int32_t kind, std::int32_t code,
                                            std::int32_t limit) const;
    std::int64_t freeStackRoom(std::int32_t kind, std::int32_t code, std::int32_t limit) const;
    bool canAddStackable(std::int32_t kind, std::int32_t code, std::int32_t limit,
                         std::int32_t quantity) const;
    // Gold (kind 4) or a crafting material (kind 14, code its gem id): fills the stacks from
    // the last one back, then makes new ones; false, with nothing changed, when it does not fit.
    static constexpr std::int32_t kMaterialLocation = 14;
    bool addStackable(std::int32_t kind, std::int32_t code, std::int32_t limit,
                      std::int32_t quantity);
    bool addGold(std::int32_t quantity);
    enum MergeResult : int { kPlaced = 0, kPouredAway = 1, kNoRoom = 2 };
    // Pours a stackable item into the smallest stacks, else places it. On kPlaced the grid owns
    // the item; otherwise the caller keeps it (emptied on kPouredAway).
    MergeResult mergeStack(std::unique_ptr<ITM_BASE>& item);
    // The stack half of the merge: kNoStackMatched when no stack took any of it (what is left
    // is still with the caller), else a MergeResult.
    static constexpr int kNoStackMatched = -1;
    int pourIntoStacks(std::unique_ptr<ITM_BASE>& item);
    // Takes a quantity, smallest stacks first; nothing when the grid holds less. Answers the
    // new gold total for gold.
    std::int32_t takeStackable(std::int32_t kind, std::int32_t code, std::int32_t quantity,
                               std::int32_t searchLimit);
    std::int32_t takeGold(std::int32_t amount);
    // The most a stack of the item's kind holds.
    static std::int32_t stackLimitOf(const ITM_BASE& item);

    // ---- repair and recharge, over every registered item (for the hero: worn, spare and belt
    // items too) ----
    std::int32_t repairCost() const;
    std::int32_t rechargeCost() const;
    void repairAll();
    void rechargeAll();

    // rows x columns slots of 96 bytes from offset, row by row; each item once, at its top-left
    // cell; the other slots start with a 0 byte.
    static void saveToBuffer(const ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset);
    // Empties the grid and places every item read back by its footprint; an item whose
    // footprint does not fit where it was read is dropped, never overlaid.
    static void loadFromBuffer(ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset);

  private:
    bool inside(int row, int column) const;
    int cellIndex(int row, int column) const { return row * columns_ + column; }
    bool footprintFree(int row, int column, int height, int width) const;
    void noteScroll(const ITM_BASE& item, int delta);
    // The pile's amount; stacks keep it in the amount word.
    static std::int32_t amountOf(const ITM_BASE& item) { return item.spellOrAmount; }
    bool matchesStack(const ITM_BASE& item, std::int32_t kind, std::int32_t code) const;

    ItemGridOwner* owner_ = nullptr;
    int rows_;
    int columns_;
    std::int32_t goldTotal_ = 0;
    std::vector<ITM_BASE*> cells_;
    std::vector<std::unique_ptr<ITM_BASE>> owned_;
    std::unordered_map<std::int32_t, ITM_BASE*> itemMap_;
};
