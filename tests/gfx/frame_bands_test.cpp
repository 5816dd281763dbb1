// Bands of a page cell: the visible columns and the longest fully opaque run of each band of
// eight rows, the last band shorter, texels past the page transparent.
#include <gtest/gtest.h>

#include <cstdint>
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
