// Frame pixels written into RGBA page cells and collected as points: placement, clipping, caps.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/OpaqueBounds.h"
#include "gfx/PointBatch.h"
#include "gfx/RgbaCellWriter.h"

namespace {

RgbaTable numberedColours() {
    RgbaTable t{};
    for (int i = 0; i < 256; ++i) t[i] = {static_cast<std::uint8_t>(i), 10, 20, 255};
    return t;
}

// The red channel of each texel of a page, row by row ("." for an untouched texel).
std::vector<std::string> redRows(const std::vector<std::uint8_t>& page, int w, int h) {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* t = &page[(static_cast<std::size_t>(y) * w + x) * 4];
            row += t[3] == 0 ? '.' : static_cast<char>('0' + t[0]);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(RgbaCellWriterTest, BottomRowFirstIntoItsCell) {
    const RgbaTable colours = numberedColours();
    std::vector<std::uint8_t> page(8 * 4 * 4, 0);
    RgbaCellWriter writer(page.data(), 8, 4, 2, 1, 3, 2, colours);
    const std::uint8_t bottom[] = {1, 2, 3};
    writer.literal(bottom, 3);  // the bottom row
    writer.transparent(1);      // top row: a hole, then two copies of 5
    writer.fill(5, 2);
    EXPECT_EQ(writer.pixelsSeen(), 6u);
    const std::vector<std::string> want = {"........", "...55...", "..123...", "........"};
    EXPECT_EQ(redRows(page, 8, 4), want);
}

TEST(RgbaCellWriterTest, WritesStayInsideTheCellAndThePage) {
    const RgbaTable colours = numberedColours();
    // A 4 x 4 frame whose cell starts at (6, 2) of an 8 x 4 page: only the top-left 2 x 2 of
    // the frame lies on the page.
    std::vector<std::uint8_t> page(8 * 4 * 4 + 64, 0);  // guard bytes after the page
    RgbaCellWriter writer(page.data(), 8, 4, 6, 2, 4, 4, colours);
    writer.fill(7, 16);
    writer.fill(9, 8);  // more pixels than the frame holds: they must not go above the cell
    const std::vector<std::string> want = {"........", "........", "......77", "......77"};
    EXPECT_EQ(redRows(page, 8, 4), want);
    for (std::size_t i = 8 * 4 * 4; i < page.size(); ++i) ASSERT_EQ(page[i], 0) << i;

    // A cell with negative origin, as a damaged plan could give, writes nothing off the page.
    std::vector<std::uint8_t> small(4 * 2 * 4, 0);
    RgbaCellWriter left(small.data(), 4, 2, -2, -1, 4, 2, colours);
    left.fill(3, 8);
    const std::vector<std::string> wantSmall = {"33..", "...."};
    EXPECT_EQ(redRows(small, 4, 2), wantSmall);
}

TEST(PointBatchTest, PointsInStoredOrderInsideTheClipWindow) {
    const RgbaTable colours = numberedColours();
    PointBatch batch;
    // A 3 x 2 frame at (100, 50), clip leaves out column 0 and the top row.
    batch.begin(100, 50, 3, 2, 1, 1, 3, 2, colours, kFramePointCap);
    const std::uint8_t bottom[] = {1, 2, 3};
    batch.literal(bottom, 3);
    batch.fill(4, 3);
    ASSERT_EQ(batch.count(), 2);
    EXPECT_EQ(batch.vertices()[0], 101);
    EXPECT_EQ(batch.vertices()[1], 51);  // the bottom row is frame row 1
    EXPECT_EQ(batch.vertices()[2], 102);
    EXPECT_EQ(batch.colours()[0], 2);
    EXPECT_EQ(batch.colours()[4], 3);
    EXPECT_EQ(batch.colours()[7], 255);
}

TEST(PointBatchTest, CapKeepsTheFirstPixelsFromTheBottomAndSkipsUnmappedOnes) {
    const RgbaTable colours = numberedColours();
    PointBatch batch;
    batch.begin(0, 0, 4, 4, 0, 0, 4, 4, colours, 5);
    batch.transparent(2);
    batch.fill(6, 14);
    EXPECT_EQ(batch.count(), 5);
    EXPECT_TRUE(batch.full());
    EXPECT_EQ(batch.vertices()[0], 2);
    EXPECT_EQ(batch.vertices()[1], 3);  // bottom row
    EXPECT_EQ(batch.vertices()[8], 2);  // the fifth point: second row from the bottom
    EXPECT_EQ(batch.vertices()[9], 2);

    std::array<bool, 256> skip{};
    skip[0] = true;
    batch.begin(0, 0, 2, 1, 0, 0, 2, 1, colours, kFramePointCap);
    batch.setSkip(&skip);
    const std::uint8_t pixels[] = {0, 8};
    batch.literal(pixels, 2);
    ASSERT_EQ(batch.count(), 1);
    EXPECT_EQ(batch.vertices()[0], 1);
}

TEST(PointBatchTest, TopDownPicturesAndTheirCap) {
    const RgbaTable colours = numberedColours();
    PointBatch batch;
    const std::uint8_t pixels[] = {1, 2, 3, 4, 5, 6};  // 3 x 2, top row first
    batch.begin(10, 20, 3, 2, 0, 0, 3, 2, colours, kPicturePointCap);
    batch.addTopDown(pixels, 3, 2);
    ASSERT_EQ(batch.count(), 6);
    EXPECT_EQ(batch.vertices()[1], 20);
    EXPECT_EQ(batch.colours()[0], 1);
    EXPECT_EQ(batch.vertices()[10], 12);
    EXPECT_EQ(batch.vertices()[11], 21);
    EXPECT_EQ(batch.colours()[20], 6);
    batch.begin(0, 0, 3, 2, 0, 0, 3, 2, colours, 4);
    batch.addTopDown(pixels, 3, 2);
    EXPECT_EQ(batch.count(), 4);
}

TEST(OpaqueBoundsTest, VisiblePartOfACellIgnoresItsNeighboursAndThePageEdge) {
    // An 8 x 6 page of 4 x 3 cells; "#" marks a visible texel.
    const char* const rows[] = {
        "......##",  // the top-right cell's only texels touch its right edge
        "........",  //
        ".#......",  //
        "........",  //
        "..#.....",  // the bottom-left cell: two texels, one row apart
        "...#...#",  //
    };
    std::vector<std::uint8_t> page(8 * 6 * 4, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            if (rows[y][x] == '#') page[(y * 8 + x) * 4 + 3] = 255;
    const struct {
        int x, y, w, h;
        PixelRect want;
    } cases[] = {
        {0, 0, 4, 3, {1, 2, 1, 1}},    // top-left: the one texel at (1, 2)
        {4, 0, 4, 3, {2, 0, 2, 1}},    // top-right
        {0, 3, 4, 3, {2, 1, 2, 2}},    // bottom-left: columns 2-3, rows 4-5 of the page
        {4, 3, 4, 3, {3, 2, 1, 1}},    // bottom-right
        {4, 1, 4, 2, {0, 0, 0, 0}},    // nothing visible
        {6, 4, 4, 4, {1, 1, 1, 1}},    // a cell reaching past the page: only its page part
        {-2, -1, 4, 4, {3, 3, 1, 1}},  // and one starting before the page
    };
    for (const auto& c : cases) {
        const PixelRect got = opaqueBounds(page.data(), 8, 6, c.x, c.y, c.w, c.h);
        EXPECT_EQ(got.x, c.want.x) << c.x << "," << c.y;
        EXPECT_EQ(got.y, c.want.y) << c.x << "," << c.y;
        EXPECT_EQ(got.w, c.want.w) << c.x << "," << c.y;
        EXPECT_EQ(got.h, c.want.h) << c.x << "," << c.y;
    }
}

}  // namespace
