// Stacks of plain test items, a grid of cells that logs its merges, and the item stacking the
// game would install, for the quantity dialog's and the stacking operations' tests.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hero/Player.h"
#include "items/ItemBase.h"
#include "panels/ItemStacks.h"

namespace stacktest {

// Items here carry their kind, count and equip place as plain fields, and the stacking double
// reads and changes them through unchecked casts, so each item handed to it must be of this type.
// Grids and belt own their items through unique pointers, and placing or removing one moves that
// ownership. A test fills cells, sets the merge answer and the free pocket, runs the operation,
// then looks at the cells, the merged kinds and the belt.
struct TestItem : ITM_BASE {
    TestItem(std::string kind, std::int32_t count, std::int32_t equip = 0)
        : kind(std::move(kind)), count(count), equip(equip) {
        flags |= ItemStacks::kStackable;
    }
    std::uint8_t classCode() const override { return 2; }
    void save(ByteBuffer&) const override {}

    std::string kind;
    std::int32_t count;
    std::int32_t equip;
};

inline TestItem& as(ITM_BASE& item) {
    return static_cast<TestItem&>(item);
}

// A grid whose merge answers what the test asks and notes the kinds merged into it.
class GridDouble : public StackGrid {
  public:
    ITM_BASE* itemAt(std::int32_t row, std::int32_t column) override {
        auto found = cells.find({row, column});
        return found == cells.end() ? nullptr : found->second.get();
    }
    std::unique_ptr<ITM_BASE> removeItem(std::int32_t row, std::int32_t column) override {
        auto found = cells.find({row, column});
        if (found == cells.end()) return nullptr;
        std::unique_ptr<ITM_BASE> item = std::move(found->second);
        // Erased as well as moved out, so no null entry stays behind in the map for a test that
        // counts cells.
        cells.erase(found);
        return item;
    }
    MergeResult mergeStack(std::unique_ptr<ITM_BASE>& item) override {
        // Noted before the move below, which leaves the caller's pointer null.
        merged.push_back(as(*item).kind);
        // Only kPlaced takes the item. With another answer the caller still owns it. Cell 9, 9
        // holds one item, so a second placed merge destroys the first.
        if (answer == kPlaced) cells[{9, 9}] = std::move(item);
        return answer;
    }
    void put(std::int32_t row, std::int32_t column, std::unique_ptr<ITM_BASE> item) {
        cells[{row, column}] = std::move(item);
    }

    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<ITM_BASE>> cells;
    std::vector<std::string> merged;
    MergeResult answer = kPlaced;
};

class StacksDouble : public ItemStacks {
  public:
    std::int32_t count(const ITM_BASE& item) const override {
        return static_cast<const TestItem&>(item).count;
    }
    std::string name(const ITM_BASE& item) const override {
        return static_cast<const TestItem&>(item).kind;
    }
    std::int32_t equipLocation(const ITM_BASE& item) const override {
        return static_cast<const TestItem&>(item).equip;
    }
    void addToStack(ITM_BASE& item, std::int32_t n) override { as(item).count += n; }
    // The source is const and keeps its count: splitting 3 from 10 gives a new stack of 3 and
    // leaves 10 until addToStack is called with -3.
    std::unique_ptr<ITM_BASE> splitStack(const ITM_BASE& item, std::int32_t n) override {
        const auto& from = static_cast<const TestItem&>(item);
        return std::make_unique<TestItem>(from.kind, n, from.equip);
    }
    StackGrid* backpack(Player&) override { return &bag; }
    // Indexing creates an empty grid the first time a tab is asked for, and map entries do not
    // move, so the pointer stays valid as others are added.
    StackGrid* privateStashTab(Player&, std::int32_t tab) override { return &privateTabs[tab]; }
    StackGrid* tradeStashTab(Player&, std::int32_t tab) override { return &tradeTabs[tab]; }
    StackGrid* craftingGrid(Player&, CraftingGrid grid) override { return &crafting[grid]; }
    // Gives the set pocket whatever the item is and whatever the belt already holds.
    std::int32_t findBeltSlot(Player&, const ITM_BASE&) override { return freePocket; }
    void putInBelt(Player&, std::int32_t pocket, std::unique_ptr<ITM_BASE> item) override {
        belt[pocket] = std::move(item);
    }

    GridDouble bag;
    std::map<std::int32_t, GridDouble> privateTabs;
    std::map<std::int32_t, GridDouble> tradeTabs;
    std::map<std::int32_t, GridDouble> crafting;
    std::int32_t freePocket = -1;
    std::map<std::int32_t, std::unique_ptr<ITM_BASE>> belt;
};

struct TestHero : Player {};

}  // namespace stacktest
