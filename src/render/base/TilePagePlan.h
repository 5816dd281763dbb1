// How a tileset sheet's cells are packed into pages of at most 1024 x 1024 texels, each page
// only as large (in powers of two) as its cells need.
#pragma once
#include <vector>

// The largest side of a page, in texels.
constexpr int kTilePageSide = 1024;

struct TilePage {
    int width = 0;
    int height = 0;
    int firstCell = 0;
    int cellCount = 0;
    int columns = 0;  // cells a row of this page holds
};

struct TilePagePlan {
    int cellWidth = 0;
    int cellHeight = 0;
    int cellsPerRow = 0;
    int rowsPerPage = 0;
    int cellsPerPage = 0;
    std::vector<TilePage> pages;

    // Pages for n cells of w x h (none when n or a side is below 1). A count that fills its
    // last page exactly makes no further, empty page.
    static TilePagePlan make(int n, int w, int h);
};
