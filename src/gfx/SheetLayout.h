// The lookup tables of a sheet: per-page cell edges in texture units and each frame's page and
// cell.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/TextureBuild.h"

struct SheetFrame {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t page = 0;
};

struct SheetLayout {
    std::vector<std::vector<float>> u;  // per page: columns + 1 cell edges
    std::vector<std::vector<float>> v;  // per page: rows + 1 cell edges
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> columns;
    std::vector<SheetFrame> frames;

    // From the page sizes of a build of frameCount frames of w x h, framesPerPage a page.
    static SheetLayout make(const std::vector<float>& pageWidths,
                            const std::vector<float>& pageHeights, int frameWidth, int frameHeight,
                            int frameCount, int framesPerPage);

    // The texture coordinates of the whole cell of frame n.
    TexRect cellTexcoords(int n) const;
    // The part (sx, sy, w, h) of frame n, in texture units of its page.
    TexRect partTexcoords(int n, int sx, int sy, int w, int h, const std::vector<float>& pageWidths,
                          const std::vector<float>& pageHeights) const;
};
