// Builds the cell-edge tables and frame records of a sheet from its page sizes.
#include "gfx/SheetLayout.h"

#include <algorithm>

namespace {

// Edge j of count cells of side in a page of pageSide texels: j x side / pageSide, computed
// the way the cell grid was laid out (in single precision).
std::vector<float> cellEdges(int count, int side, float pageSide) {
    std::vector<float> edges(count + 1, 0.0f);
    if (count < 1) return edges;
    // Four cells of 200 in a page of 1024 give a step of 0.1953125 and a last edge of 0.78125,
    // short of the page's end.
    const float step = (static_cast<float>(count) * side / pageSide) / count;
    for (int j = 0; j <= count; ++j) edges[j] = step * j;
    return edges;
}

}  // namespace

SheetLayout SheetLayout::make(const std::vector<float>& pageWidths,
                              const std::vector<float>& pageHeights, int frameWidth,
                              int frameHeight, int frameCount, int framesPerPage) {
    SheetLayout layout;
    const std::size_t pages = pageWidths.size();
    for (std::size_t p = 0; p < pages; ++p) {
        // A frame larger than its page still counts as one column, which keeps the divisions by
        // columns below from meeting zero.
        const int columns = std::max(1, static_cast<int>(pageWidths[p] / frameWidth));
        const int rows = std::max(1, static_cast<int>(pageHeights[p] / frameHeight));
        layout.columns.push_back(columns);
        layout.rows.push_back(rows);
        layout.u.push_back(cellEdges(columns, frameWidth, pageWidths[p]));
        layout.v.push_back(cellEdges(rows, frameHeight, pageHeights[p]));
    }
    layout.frames.resize(std::max(0, frameCount));
    // With no frames per page the records keep their default cell, and the division by
    // framesPerPage is never reached.
    for (int k = 0; k < frameCount && framesPerPage > 0; ++k) {
        SheetFrame& f = layout.frames[k];
        // Frames beyond the last page are held on it, and the row is capped in the same way. With
        // 2 pages of 20 frames and 5 columns, frame 27 is the eighth on page 1: row 1, column 2.
        f.page = std::min<int>(k / framesPerPage, static_cast<int>(pages) - 1);
        const int g = k - framesPerPage * f.page;
        f.row = std::min(g / layout.columns[f.page], layout.rows[f.page] - 1);
        f.column = g % layout.columns[f.page];
    }
    return layout;
}

// The far edges are the next table entries, which is why each table has one more edge than cells.
// The frame number is not checked and must be within frames.
TexRect SheetLayout::cellTexcoords(int n) const {
    const SheetFrame& f = frames[n];
    const std::vector<float>& pu = u[f.page];
    const std::vector<float>& pv = v[f.page];
    return TexRect{pu[f.column], pv[f.row], pu[f.column + 1], pv[f.row + 1]};
}

// The page sizes must be the ones given to make, or the offsets would be scaled differently from
// the cell edges. An sx of 50 on a 1024 page adds 0.048828125.
TexRect SheetLayout::partTexcoords(int n, int sx, int sy, int w, int h,
                                   const std::vector<float>& pageWidths,
                                   const std::vector<float>& pageHeights) const {
    const SheetFrame& f = frames[n];
    const float pw = pageWidths[f.page];
    const float ph = pageHeights[f.page];
    TexRect r;
    r.uMin = u[f.page][f.column] + sx / pw;
    r.vMin = v[f.page][f.row] + sy / ph;
    r.uMax = r.uMin + w / pw;
    r.vMax = r.vMin + h / ph;
    return r;
}
