// Page sizes of the tileset sheets.
#include "render/base/TilePagePlan.h"

#include <algorithm>

namespace {

// Splits a sheet's cells into full pages and, for a remainder, a last page with sides cut to
// powers of two. make derives the page grid first, then walks the pages while left counts down the
// cells still to place.
int powerOfTwoAtLeast(int n) {
    int p = 2;
    while (p < n && p < kTilePageSide) p *= 2;
    return std::max(p, 2);
}

}  // namespace

TilePagePlan TilePagePlan::make(int n, int w, int h) {
    TilePagePlan plan;
    if (n < 1 || w < 1 || h < 1) return plan;
    plan.cellWidth = w;
    plan.cellHeight = h;
    plan.cellsPerRow = std::max(1, kTilePageSide / w);
    plan.rowsPerPage = std::max(1, kTilePageSide / h);
    plan.cellsPerPage = plan.cellsPerRow * plan.rowsPerPage;
    const int pageCount = (n + plan.cellsPerPage - 1) / plan.cellsPerPage;
    int left = n;
    for (int p = 0; p < pageCount; ++p) {
        TilePage page;
        page.firstCell = p * plan.cellsPerPage;
        page.cellCount = std::min(left, plan.cellsPerPage);
        page.width =
            left < plan.cellsPerRow ? powerOfTwoAtLeast(w * left) : std::max(kTilePageSide, w);
        // 124 cells of 64 x 32 sit 16 to a row: 124 / 16 + 1 = 8 rows, 256 texels high.
        page.height = left < plan.cellsPerPage
                          ? powerOfTwoAtLeast(h * (left / plan.cellsPerRow + 1))
                          : std::max(kTilePageSide, h);
        page.columns = std::max(1, page.width / w);
        plan.pages.push_back(page);
        left -= plan.cellsPerPage;
    }
    return plan;
}
