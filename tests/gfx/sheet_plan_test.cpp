// Packing frames into sheet pages, and finding a frame's page and cell again.
#include <gtest/gtest.h>

#include "gfx/SheetLayout.h"
#include "gfx/SheetPlan.h"
#include "gfx/TextureBuild.h"

namespace {

// Tests the arithmetic that packs equal frames into sheet pages, rounds page sizes and turns a
// frame number back into a cell and texture coordinates. SheetPlan::make fills a plan from a frame
// count and size, and the plan then answers for its pages and cells. SheetLayout::make starts from
// finished page sizes instead, so the last test hands it a plan's pages and compares the two frame
// by frame. TextureBuild is checked both when it rounds its page and when it keeps sizes filled in
// beforehand.
struct PageCase {
    int frames, w, h;
    int perRow, perColumn, pages;
    int lastWidth, lastHeight;
};

TEST(SheetPlanTest, PagesAndTheirSizes) {
    const PageCase cases[] = {
        {100, 96, 128, 10, 8, 2, 1024, 512},  // 20 left: a full-width row and a half-high page
        {80, 96, 128, 10, 8, 1, 1024, 1024},  // exactly one page, no empty second one
        {3, 96, 128, 10, 8, 1, 512, 128},     // one short row: 288 wide rounds to 512
        {257, 64, 64, 16, 16, 2, 64, 64},     // one frame spills onto page 1
        {1, 28, 28, 36, 36, 1, 32, 32},
    };
    for (const PageCase& c : cases) {
        SheetPlan plan;
        // ASSERT, because the checks below read the plan. Columns are whole frames only: 1024 / 28
        // gives 36, and the rest of the page width stays unused.
        ASSERT_TRUE(SheetPlan::make(c.frames, c.w, c.h, plan)) << c.frames;
        EXPECT_EQ(plan.perRow, c.perRow) << c.frames;
        EXPECT_EQ(plan.perColumn, c.perColumn) << c.frames;
        EXPECT_EQ(plan.perPage, c.perRow * c.perColumn) << c.frames;
        EXPECT_EQ(plan.pageCount, c.pages) << c.frames;
        EXPECT_EQ(plan.pageWidth(c.pages - 1), c.lastWidth) << c.frames;
        EXPECT_EQ(plan.pageHeight(c.pages - 1), c.lastHeight) << c.frames;
        // The sum catches a frame lost or counted twice at a page border: 257 frames of 64 x 64
        // must come to 256 + 1.
        int placed = 0;
        for (int p = 0; p < plan.pageCount; ++p) placed += plan.framesOnPage(p);
        EXPECT_EQ(placed, c.frames);
    }
    // The table looks at last pages only. Here page 0 of two must have full size, while page 1
    // takes the remaining 100 - 80 = 20 frames.
    SheetPlan plan;
    SheetPlan::make(100, 96, 128, plan);
    EXPECT_EQ(plan.pageWidth(0), 1024);
    EXPECT_EQ(plan.pageHeight(0), 1024);
    EXPECT_EQ(plan.framesOnPage(1), 20);
}

TEST(SheetPlanTest, EveryCellFitsInsideItsPage) {
    // Frames of many sizes and counts, including sides above a page: no cell may reach past
    // the page it is written into.
    const int sides[] = {1, 3, 28, 64, 96, 128, 300, 1024, 1100, 2000};
    for (int w : sides) {
        for (int h : sides) {
            for (int n : {1, 2, 7, 33, 300}) {
                SheetPlan plan;
                ASSERT_TRUE(SheetPlan::make(n, w, h, plan));
                for (int k = 0; k < n; ++k) {
                    const SheetCell cell = plan.cellOf(k);
                    // Stops the test before a size is asked for a page the plan does not have.
                    ASSERT_LT(cell.page, plan.pageCount);
                    // Columns count from 0, so a cell's right edge is (column + 1) * w. A frame
                    // 1100 wide therefore needs a page wider than 1024.
                    EXPECT_LE((cell.column + 1) * w, plan.pageWidth(cell.page))
                        << w << "x" << h << " n=" << n << " k=" << k;
                    EXPECT_LE((cell.row + 1) * h, plan.pageHeight(cell.page))
                        << w << "x" << h << " n=" << n << " k=" << k;
                }
            }
        }
    }
}

TEST(SheetPlanTest, RefusesEmptyPlansAndFramesWithoutArea) {
    SheetPlan plan;
    EXPECT_FALSE(SheetPlan::make(0, 32, 32, plan));
    EXPECT_FALSE(SheetPlan::make(5, 0, 32, plan));
    EXPECT_FALSE(SheetPlan::make(5, 32, -1, plan));
}

// With false, page 0 is rounded up to powers of two and the texcoords end where the picture does:
// 28 / 32 = 0.875.
TEST(TextureBuildTest, SetSizeRoundsPageZeroUnlessExact) {
    TextureBuild acel(1);
    acel.setSize(false, 28, 28);
    EXPECT_EQ(acel.pageWidths[0], 32.0f);
    EXPECT_EQ(acel.pageHeights[0], 32.0f);
    EXPECT_FLOAT_EQ(acel.texcoords.uMax, 0.875f);
    EXPECT_FLOAT_EQ(acel.texcoords.vMax, 0.875f);
    EXPECT_EQ(acel.pixels.w, 28);

    TextureBuild pcx(1);
    pcx.setSize(false, 640, 480);
    EXPECT_EQ(pcx.pageWidths[0], 1024.0f);
    EXPECT_EQ(pcx.pageHeights[0], 512.0f);
    EXPECT_FLOAT_EQ(pcx.texcoords.uMax, 0.625f);
    EXPECT_FLOAT_EQ(pcx.texcoords.vMax, 0.9375f);

    TextureBuild tiny(1);
    // 1 is a power of two already, yet the page must come out 2 wide.
    tiny.setSize(false, 1, 1);
    EXPECT_EQ(tiny.pageWidths[0], 2.0f);

    SheetBuild sheet(2);
    // The page sizes must be in place before setSize(true, ...), which keeps them and divides by
    // them: 64 / 1024 = 0.0625.
    sheet.pageWidths = {1024.0f, 512.0f};
    sheet.pageHeights = {1024.0f, 64.0f};
    sheet.setSize(true, 64, 64);
    EXPECT_EQ(sheet.pageWidths[0], 1024.0f);
    EXPECT_FLOAT_EQ(sheet.texcoords.uMax, 0.0625f);
    EXPECT_EQ(sheet.pixels.h, 64);
}

TEST(SheetLayoutTest, FrameLookupFollowsThePagePlan) {
    // 64 x 64 frames: 256 a page; frame 70 is on page 0, row 4, column 6.
    const SheetLayout layout =
        SheetLayout::make({1024.0f, 512.0f}, {1024.0f, 64.0f}, 64, 64, 264, 256);
    EXPECT_EQ(layout.frames[70].page, 0);
    EXPECT_EQ(layout.frames[70].row, 4);
    EXPECT_EQ(layout.frames[70].column, 6);
    // The last page is 512 wide: 8 columns, and its frames use that page's U table.
    EXPECT_EQ(layout.columns[1], 8);
    EXPECT_EQ(layout.rows[1], 1);
    // Eight columns have nine edges, so the table holds one entry more than there are columns.
    ASSERT_EQ(layout.u[1].size(), 9u);
    // 259 - 256 = 3, the fourth frame of page 1.
    EXPECT_EQ(layout.frames[259].page, 1);
    EXPECT_EQ(layout.frames[259].column, 3);
    const TexRect t = layout.cellTexcoords(259);
    EXPECT_FLOAT_EQ(t.uMin, 3 * 64 / 512.0f);
    EXPECT_FLOAT_EQ(t.uMax, 4 * 64 / 512.0f);
    EXPECT_FLOAT_EQ(t.vMin, 0.0f);
    EXPECT_FLOAT_EQ(t.vMax, 1.0f);
    const TexRect part =
        layout.partTexcoords(259, 16, 8, 32, 16, {1024.0f, 512.0f}, {1024.0f, 64.0f});
    // The part's offset of 16, 8 counts from the cell's corner: U runs from 192 + 16 = 208 to 208
    // + 32 = 240 over 512.
    EXPECT_FLOAT_EQ(part.uMin, (3 * 64 + 16) / 512.0f);
    EXPECT_FLOAT_EQ(part.uMax, (3 * 64 + 48) / 512.0f);
    EXPECT_FLOAT_EQ(part.vMin, 8 / 64.0f);
    EXPECT_FLOAT_EQ(part.vMax, 24 / 64.0f);
}

TEST(SheetLayoutTest, AgreesWithThePlannerForEveryFrame) {
    // At 80 frames a page these counts give a single frame, full rows, a row one short (99 leaves
    // 19) and a third page (180).
    for (int n : {1, 20, 99, 100, 180}) {
        SheetPlan plan;
        ASSERT_TRUE(SheetPlan::make(n, 96, 128, plan));
        std::vector<float> widths, heights;
        for (int p = 0; p < plan.pageCount; ++p) {
            widths.push_back(static_cast<float>(plan.pageWidth(p)));
            heights.push_back(static_cast<float>(plan.pageHeight(p)));
        }
        const SheetLayout layout = SheetLayout::make(widths, heights, 96, 128, n, plan.perPage);
        for (int k = 0; k < n; ++k) {
            const SheetCell cell = plan.cellOf(k);
            EXPECT_EQ(layout.frames[k].page, cell.page) << n << " " << k;
            EXPECT_EQ(layout.frames[k].row, cell.row) << n << " " << k;
            EXPECT_EQ(layout.frames[k].column, cell.column) << n << " " << k;
        }
    }
}

}  // namespace
