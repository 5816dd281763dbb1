// The corner mask and the view-cell offset tables.
#include "common/ViewTables.h"

#include <cstring>

// Fills caller-owned tables stored row after row: a mask of the corners around a diamond, and two
// grids of signed cell offsets. The mask is cleared first, so 0 is left inside the diamond.
void fillViewCornerMask(std::uint8_t* table, std::int16_t width, std::int16_t height) {
    if (width <= 0 || height <= 0) return;
    std::memset(table, 0, static_cast<std::size_t>(width) * height);
    int n = (height >> 1) - 1;
    if (n <= 0) return;
    auto fill = [&](int row, int first, int last, std::uint8_t value) {
        if (row < 0 || row >= height) return;
        if (first < 0) first = 0;
        if (last > width - 1) last = width - 1;
        for (int c = first; c <= last; ++c) table[row * width + c] = value;
    };
    for (int k = 0; k < n; ++k) {
        // For 64 x 32, row 0 marks columns 0 to 29 and 34 to 63; each row down gives up two per
        // side.
        fill(k, 0, (width >> 1) - 3 - 2 * k, 1);
        fill(k, (width >> 1) + 2 + 2 * k, width - 1, 2);
    }
    int d = (height >> 1) - 1;
    // k = 0 marks nothing; at 64 x 32 the last row is fully covered.
    for (int k = 0; k <= height - 1 - d; ++k) {
        fill(d + k, 0, 2 * k - 1, 3);
        fill(d + k, width - 2 * k, width - 1, 4);
    }
}

void fillViewCellOffsetX(std::int8_t* table, std::int8_t start, std::int16_t rows,
                         std::int16_t columns) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            table[r * columns + c] = static_cast<std::int8_t>(start + 1 + (r >> 1) - c);
        }
    }
}

// Takes columns before rows, the reverse of fillViewCellOffsetX.
void fillViewCellOffsetY(std::int8_t* table, std::int8_t start, std::int16_t columns,
                         std::int16_t rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            table[r * columns + c] = static_cast<std::int8_t>(c + start + ((r + 1) >> 1) - columns);
        }
    }
}
