// Item grids: footprint placement and the row-major slot form of the save files.
#include "hero/ItemGrid.h"

#include "app/base/ByteBuffer.h"
#include "items/ItemLoader.h"

ItemGrid::ItemGrid(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), -1) {}

bool ItemGrid::inside(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows_ && column < columns_;
}

bool ItemGrid::place(std::unique_ptr<ITM_BASE> item, int row, int column) {
    if (!item) return false;
    int height = item->footprintRows();
    int width = item->footprintColumns();
    if (height < 1 || width < 1) return false;
    for (int r = row; r < row + height; ++r) {
        for (int c = column; c < column + width; ++c) {
            if (!inside(r, c) || cells_[cellIndex(r, c)] != -1) return false;
        }
    }
    int index = static_cast<int>(items_.size());
    for (int r = row; r < row + height; ++r) {
        for (int c = column; c < column + width; ++c) cells_[cellIndex(r, c)] = index;
    }
    items_.push_back({std::move(item), row, column});
    return true;
}

const ITM_BASE* ItemGrid::itemAt(int row, int column) const {
    if (!inside(row, column)) return nullptr;
    int index = cells_[cellIndex(row, column)];
    return index < 0 ? nullptr : items_[index].item.get();
}

const ITM_BASE* ItemGrid::itemStartingAt(int row, int column) const {
    if (!inside(row, column)) return nullptr;
    int index = cells_[cellIndex(row, column)];
    if (index < 0) return nullptr;
    const Placed& placed = items_[index];
    return placed.row == row && placed.column == column ? placed.item.get() : nullptr;
}

void ItemGrid::clear() {
    items_.clear();
    std::fill(cells_.begin(), cells_.end(), -1);
}

void ItemGrid::saveToBuffer(const ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset) {
    for (const Placed& placed : grid.items_) {
        std::uint32_t slot = static_cast<std::uint32_t>(grid.cellIndex(placed.row, placed.column));
        saveItemSlot(buffer, offset + kItemSlotSize * slot, placed.item.get());
    }
}

void ItemGrid::loadFromBuffer(ItemGrid& grid, ByteBuffer& buffer, std::uint32_t offset) {
    grid.clear();
    for (int row = 0; row < grid.rows_; ++row) {
        for (int column = 0; column < grid.columns_; ++column) {
            std::uint32_t slot = static_cast<std::uint32_t>(grid.cellIndex(row, column));
            // An item whose footprint does not fit where it was saved is dropped, never overlaid.
            grid.place(loadItemSlot(buffer, offset + kItemSlotSize * slot), row, column);
        }
    }
}
