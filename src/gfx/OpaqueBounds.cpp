// Scanning a cell of an RGBA page for its visible texels.
#include "gfx/OpaqueBounds.h"

#include <algorithm>

// Clips a sheet cell to its page, reads the alpha byte of each texel left and returns the box
// around the visible ones.
PixelRect opaqueBounds(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX,
                       int cellY, int cellWidth, int cellHeight) {
    const int x0 = std::max(cellX, 0), y0 = std::max(cellY, 0);
    const int x1 = std::min(cellX + cellWidth, pageWidth);
    const int y1 = std::min(cellY + cellHeight, pageHeight);
    // The sides start crossed over: columns 0 to 31 give left 32 and right -1. The first visible
    // texel then sets all four.
    int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = page + (static_cast<std::size_t>(y) * pageWidth) * 4;
        for (int x = x0; x < x1; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < left) return PixelRect{0, 0, 0, 0};
    return PixelRect{left - cellX, top - cellY, right - left + 1, bottom - top + 1};
}
