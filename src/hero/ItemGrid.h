// A grid of item cells (backpack, stash pages, crafting grids) and its saved form.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/ItemBase.h"

class ByteBuffer;

class ItemGrid {
public:
    ItemGrid(int rows, int columns);
    ItemGrid(ItemGrid&&) = default;
    ItemGrid& operator=(ItemGrid&&) = default;
    virtual ~ItemGrid() = default;

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // Puts the item with its top-left corner at the cell; false (and the item is
    // deleted) when its footprint leaves the grid or covers another item.
    bool place(std::unique_ptr<ITM_BASE> item, int row, int column);
    // The item covering the cell, or null.
    const ITM_BASE* itemAt(int row, int column) const;
    // The item whose top-left corner is the cell, or null.
    const ITM_BASE* itemStartingAt(int row, int column) const;
    void clear();
    bool empty() const { return items_.empty(); }

    // rows x columns slots of 96 bytes from offset, row by row; each item once, at its top-left
    // cell.
    static void saveToBuffer(const ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset);
    // Empties the grid and places every item read back by its footprint.
    static void loadFromBuffer(ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset);

private:
    struct Placed {
        std::unique_ptr<ITM_BASE> item;
        int row;
        int column;
    };
    bool inside(int row, int column) const;
    int cellIndex(int row, int column) const { return row * columns_ + column; }

    int rows_;
    int columns_;
    std::vector<Placed> items_;
    std::vector<int> cells_;  // index into items_, or -1
};
