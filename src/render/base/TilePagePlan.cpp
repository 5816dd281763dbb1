// Page sizes of the tileset sheets.
#include "render/base/TilePagePlan.h"

#include <algorithm>

namespace {

constexpr int kPageSide = 1024;

int powerOfTwoAtLeast(int n) {
    int p = 2;
    while (p < n && p < kPageSide) p *= 2;
    return std::max(p, 2);
}

}  // namespace

TilePagePlan TilePagePlan::make(int n, int w, int h) {
    TilePagePlan plan;
    if (n < 1 || w < 1 || h < 1) return plan;
    plan.cellWidth = w;
    plan.cellHeight = h;
    plan.cellsPerRow = std::max(1, kPageSide / w);
    plan.rowsPerPage = std::max(1, kPageSide / h);
    plan.cellsPerPage = plan.cellsPerRow * plan.rowsPerPage;
    const int pageCount = (n + plan.cellsPerPage - 1) / plan.cellsPerPage;
    int left = n;
    for (int p = 0; p < pageCount; ++p) {
        TilePage page;
        page.firstCell = p * plan.cellsPerPage;
        page.cellCount = std::min(left, plan.cellsPerPage);
        page.width = left < plan.cellsPerRow ? powerOfTwoAtLeast(w * left) : std::max(kPageSide, w);
        page.height = left < plan.cellsPerPage
                          ? powerOfTwoAtLeast(h * (left / plan.cellsPerRow + 1))
                          : std::max(kPageSide, h);
        page.columns = std::max(1, page.width / w);
        plan.pages.push_back(page);
        left -= plan.cellsPerPage;
    }
    return plan;
}
