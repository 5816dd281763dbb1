// Bands of a page cell: the visible columns and the longest fully opaque run of each band of
// eight rows, the last band shorter, texels past the page transparent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gfx/FrameBands.h"

namespace {

// A page of width x height whose texel alphas are given row by row, one character each:
// '.' 0, 'h' 128, '#' 255.
std::vector<std::uint8_t> pageOf(const std::vector<const char*>& rows) {
    std::vector<std::uint8_t> page;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c) {
            const std::uint8_t alpha = *c == '#' ? 255 : *c == 'h' ? 128 : 0;
            page.insert(page.end(), {10, 20, 30, alpha});
        }
    return page;
}

TEST(FrameBandsTest, EachBandHoldsItsVisibleColumnsAndLongestOpaqueRun) {
    // Two cells of 6 x 10 side by side (bands of 8 rows and 2 rows); the second is empty.
    const std::vector<const char*> rows = {
        "..##........", ".####.......", "######......", "######......", "##.###......",
        "######......", "######......", "h#####......", "..##........", "...#........",
    };
    const std::vector<std::uint8_t> page = pageOf(rows);
    std::vector<FrameBand> bands;
    appendFrameBands(page.data(), 12, 10, 0, 0, 6, 10, bands);
    appendFrameBands(page.data(), 12, 10, 6, 0, 6, 10, bands);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bandsPerFrame(10), 2);

    struct Want {
        int visibleFrom, visibleTo, opaqueFrom, opaqueTo;
    };
    const Want want[] = {
        {0, 6, 3, 4},  // row 0 narrows it to columns 2-3, the hole in row 4 to column 3
        {2, 4, 3, 4},  // the short last band
        {0, 0, 0, 0},  // nothing shows
        {0, 0, 0, 0},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("band " + std::to_string(i));
        EXPECT_EQ(bands[i].visibleFrom, want[i].visibleFrom);
        EXPECT_EQ(bands[i].visibleTo, want[i].visibleTo);
        EXPECT_EQ(bands[i].opaqueFrom, want[i].opaqueFrom);
        EXPECT_EQ(bands[i].opaqueTo, want[i].opaqueTo);
    }
    EXPECT_TRUE(bands[2].showsNothing());
    EXPECT_FALSE(bands[0].showsNothing());
}

TEST(FrameBandsTest, HalfTransparentTexelsShowButDoNotHide) {
    const std::vector<std::uint8_t> page = pageOf({"hhhh", "hhhh"});
    std::vector<FrameBand> bands;
    appendFrameBands(page.data(), 4, 2, 0, 0, 4, 2, bands);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].visibleFrom, 0);
    EXPECT_EQ(bands[0].visibleTo, 4);
    EXPECT_EQ(bands[0].opaqueTo - bands[0].opaqueFrom, 0);
}

TEST(FrameBandsTest, TexelsPastThePageAreTransparent) {
    // A cell of 4 x 4 whose right half and lower half lie past a 2 x 2 page.
    const std::vector<std::uint8_t> page = pageOf({"##", "##"});
    std::vector<FrameBand> bands;
    appendFrameBands(page.data(), 2, 2, 0, 0, 4, 4, bands);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].visibleFrom, 0);
    EXPECT_EQ(bands[0].visibleTo, 2);
    EXPECT_EQ(bands[0].opaqueTo - bands[0].opaqueFrom, 0) << "rows 2-3 are transparent";
}

}  // namespace

// A cell of width x height at (2, 1) of a page two texels larger all round, the texels
// around the cell opaque: only the cell's own texels may count.
struct DiamondCell {
    int width, height;
    std::vector<std::uint8_t> page;

    DiamondCell(int w, int h, const std::function<bool(int x, int y, int w, int h)>& shows)
        : width(w), height(h) {
        const int pw = w + 4, ph = h + 4;
        page.assign(static_cast<std::size_t>(pw) * ph * 4, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                page[(static_cast<std::size_t>(y + 1) * pw + x + 2) * 4 + 3] =
                    shows(x, y, w, h) ? 255 : 0;
    }
    bool fits() const {
        return visibleInsideDiamond(page.data(), width + 4, height + 4, 2, 1, width, height);
    }
};

// Distance of row y's centre from the cell's nearer edge, in rows from 0.
int rowFromEdge(int y, int h) {
    return y < h / 2 ? y : h - 1 - y;
}

TEST(FrameBandsTest, OnlyCellsWhoseVisibleTexelsLieInTheirDiamondFitIt) {
    struct Case {
        const char* what;
        int w, h;
        bool (*shows)(int x, int y, int w, int h);
        bool fits;
    };
    const Case cases[] = {
        {"the kit's floor: texel centres in the diamond between the edges' middles", 64, 32,
         [](int x, int y, int w, int h) {
             return std::abs(x + 0.5 - w / 2.0) / (w / 2.0) +
                        std::abs(y + 0.5 - h / 2.0) / (h / 2.0) <=
                    1.0;
         },
         true},
        {"the whole cell", 64, 32, [](int, int, int, int) { return true; }, false},
        {"rows 4r + 4 wide, as wide as a floor's rows go", 64, 32,
         [](int x, int y, int w, int h) {
             const int r = rowFromEdge(y, h);
             return x >= w / 2 - 2 - 2 * r && x < w / 2 + 2 + 2 * r;
         },
         true},
        {"rows 4r + 6 wide", 64, 32,
         [](int x, int y, int w, int h) {
             const int r = rowFromEdge(y, h);
             return x >= w / 2 - 3 - 2 * r && x < w / 2 + 3 + 2 * r;
         },
         false},
        {"one texel beside the top corner", 64, 32,
         [](int x, int y, int, int) { return y == 0 && x == 29; }, false},
        {"one texel beside the bottom corner", 64, 32,
         [](int x, int y, int, int) { return y == 31 && x == 34; }, false},
        {"the cell's first column at its middle rows", 64, 32,
         [](int x, int y, int, int) { return x == 0 && (y == 15 || y == 16); }, true},
        {"a smaller floor", 32, 16,
         [](int x, int y, int w, int h) {
             const int r = rowFromEdge(y, h);
             return x >= w / 2 - 2 - 2 * r && x < w / 2 + 2 + 2 * r;
         },
         true},
        {"nothing shows", 64, 32, [](int, int, int, int) { return false; }, true},
        {"a square cell has no diamond", 32, 32,
         [](int x, int y, int, int) { return x == 16 && y == 16; }, false},
        {"a wall's cell has no diamond", 64, 160,
         [](int x, int y, int, int) { return x == 32 && y == 80; }, false},
        {"an odd height has no diamond", 62, 31,
         [](int x, int y, int, int) { return x == 31 && y == 15; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DiamondCell(c.w, c.h, c.shows).fits(), c.fits);
    }
}

// Whether the point lies in the convex polygon of four corners, at least `margin` from every
// side; a negative margin takes points that far outside.
bool inPolygon(const float corners[4][2], double px, double py, double margin) {
    for (int i = 0; i < 4; ++i) {
        const double ax = corners[i][0], ay = corners[i][1];
        const double bx = corners[(i + 1) % 4][0], by = corners[(i + 1) % 4][1];
        const double side = std::hypot(bx - ax, by - ay);
        // The corners run top, left, bottom, right: the inside is to the left of each side in
        // the window's y-down coordinates.
        const double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        if (-cross / side < margin) return false;
    }
    return true;
}

TEST(FrameBandsTest, TheDiamondHoldsEveryTexelThatFitsAndNoPixelBesideTheCell) {
    for (int h : {16, 32}) {
        SCOPED_TRACE(h);
        const int w = 2 * h;
        float corners[4][2];
        CellDiamond::corners(h, corners);
        // No pixel centre outside the cell is within reach of the diamond, even on its sides.
        for (int y = -3; y < h + 3; ++y)
            for (int x = -3; x < w + 3; ++x) {
                if (x >= 0 && x < w && y >= 0 && y < h) continue;
                EXPECT_FALSE(inPolygon(corners, x + 0.5, y + 0.5, -0.01)) << x << "," << y;
            }
        // A lone texel fits only where its centre is well inside.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const DiamondCell one(
                    w, h, [x, y](int cx, int cy, int, int) { return cx == x && cy == y; });
                if (one.fits()) {
                    EXPECT_TRUE(inPolygon(corners, x + 0.5, y + 0.5, 0.05)) << x << "," << y;
                }
            }
    }
}
