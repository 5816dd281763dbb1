// The page planner of sheets: page count, page sizes and the cell of every frame.
#include "gfx/SheetPlan.h"

#include <algorithm>

#include "gfx/PowerOfTwo.h"

// out is written only on success, so a refused call leaves the caller's plan as it was.
bool SheetPlan::make(int frameCount, int frameWidth, int frameHeight, SheetPlan& out) {
    if (frameCount < 1 || frameWidth < 1 || frameHeight < 1) return false;
    SheetPlan plan;
    plan.frameWidth = frameWidth;
    plan.frameHeight = frameHeight;
    plan.perRow = std::max(1, kSheetPageSide / frameWidth);
    plan.perColumn = std::max(1, kSheetPageSide / frameHeight);
    plan.perPage = plan.perRow * plan.perColumn;
    plan.frameCount = frameCount;
    // Rounds up so a partly filled page counts: 45 frames of 200 x 200 fit 25 to a page and need 2
    // pages.
    plan.pageCount = (frameCount + plan.perPage - 1) / plan.perPage;
    out = plan;
    return true;
}

int SheetPlan::framesOnPage(int page) const {
    return std::min(frameCount - page * perPage, perPage);
}

// Once a row is full the page takes the full width; a shorter row shrinks it, so 3 frames of 100
// need 300 and get 512.
int SheetPlan::pageWidth(int page) const {
    const int left = frameCount - page * perPage;
    if (left >= perRow) return std::max(kSheetPageSide, nextPowerOfTwo(frameWidth));
    return nextPowerOfTwo(frameWidth * left);
}

int SheetPlan::pageHeight(int page) const {
    const int left = frameCount - page * perPage;
    if (left >= perPage) return std::max(kSheetPageSide, nextPowerOfTwo(frameHeight));
    return nextPowerOfTwo((left / perRow + 1) * frameHeight);
}

int SheetPlan::cellsPerRow(int page) const {
    return pageWidth(page) / frameWidth;
}

// Columns come from this page's real width, not from perRow, since a short last page is narrower.
// Such a page 512 wide holds 5 cells of 100.
SheetCell SheetPlan::cellOf(int frame) const {
    SheetCell cell;
    cell.page = frame / perPage;
    const int local = frame - cell.page * perPage;
    const int perRowHere = cellsPerRow(cell.page);
    cell.column = local % perRowHere;
    cell.row = local / perRowHere;
    return cell;
}
