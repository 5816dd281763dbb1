// The tileset's tables: page sizes of the atlas, level palettes by type and variant, the animated
// palette's steps, and the draw queue's order.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "render/base/AnimTilePalette.h"
#include "render/DrawQueue.h"
#include "render/base/TilePagePlan.h"
#include "render/base/TilesetTables.h"
#include "render/TypeRenderers.h"

namespace {

// A page is at most 1024 on a side, so cells of 64 x 32 go sixteen to a row and 512 to a page. 129
// of them take nine rows, 288 pixels, which rounds up to a height of 512; three take 192 pixels of
// width, rounded up to 256.
TEST(TilePagePlanTest, PagesAreOnlyAsLargeAsTheirCellsNeed) {
    struct Case {
        int cells, w, h;
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {129, 64, 32, {{1024, 512}}},
        {512, 64, 32, {{1024, 1024}}},  // a full page makes no empty one after it
        {513, 64, 32, {{1024, 1024}, {64, 32}}},
        {3, 64, 32, {{256, 32}}},
        {16, 64, 32, {{1024, 64}}},
        {200, 32, 256, {{1024, 1024}, {1024, 1024}}},  // four rows of 256-high wall cells a page
        {129, 32, 256, {{1024, 1024}, {32, 256}}},
        {1, 64, 160, {{64, 256}}},
    };
    for (const Case& c : cases) {
        const TilePagePlan plan = TilePagePlan::make(c.cells, c.w, c.h);
        // Stops the test on a wrong page count, because the loop below indexes plan.pages by the
        // expected count and would read past the end of a shorter plan.
        ASSERT_EQ(plan.pages.size(), c.pages.size()) << c.cells << " " << c.w << "x" << c.h;
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(plan.pages[p].width, c.pages[p].first) << c.cells << " page " << p;
            EXPECT_EQ(plan.pages[p].height, c.pages[p].second) << c.cells << " page " << p;
        }
    }
    // 1024 / 32 = 32 columns times 1024 / 256 = 4 rows make 128 cells. A plan for no cells has no
    // pages at all, so callers can't count on a first page.
    EXPECT_EQ(TilePagePlan::make(128, 32, 256).cellsPerPage, 128);
    EXPECT_TRUE(TilePagePlan::make(0, 64, 32).pages.empty());
}

// The variant usually ends up as the number in the file name, but type 3 has named files for 5 to
// 8, and variant 9 falls back to the first palette for types 2 and 3. Type 6 with variant 0 takes
// the name without a number.
TEST(TilesetTablesTest, LevelPaletteByTypeAndVariant) {
    struct Case {
        int type, variant;
        const char* file;
    };
    const Case cases[] = {
        {0, 2, "levels\\towndata\\forest.pal"}, {0, 1, "levels\\towndata\\town.pal"},
        {1, 5, "levels\\l1Data\\l1_5.pal"},     {2, 9, "levels\\l2Data\\l2_1.pal"},
        {4, 3, "levels\\l4Data\\l4_3.pal"},     {3, 4, "levels\\l3Data\\l3_4.pal"},
        {3, 5, "levels\\l3data\\l3_i.pal"},     {3, 6, "levels\\l3data\\l3_w.pal"},
        {3, 7, "levels\\l3data\\l3pwater.pal"}, {3, 8, "levels\\l3data\\l3hforge.pal"},
        {3, 9, "levels\\l3Data\\l3_1.pal"},     {5, 3, "Nlevels\\L5Data\\L5Base.pal"},
        {6, 5, "Nlevels\\L6Data\\l6base5.pal"}, {6, 0, "Nlevels\\L6Data\\l6base.pal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileset::levelPaletteFile(c.type, c.variant), c.file)
            << c.type << " " << c.variant;
    EXPECT_EQ(tileset::typeFiles(4).blocksPerPiece, 16);
    EXPECT_EQ(tileset::typeFiles(6).lastClearEntry, 15);
    EXPECT_TRUE(tileset::hasOverlay(5));
    EXPECT_FALSE(tileset::hasOverlay(3));
}

// Every dungeon type's tile files, blocks per piece, overlay and see-through palette entries.
TEST(TilesetTablesTest, EveryTypeHasItsFilesAndClearEntries) {
    const struct {
        const char* min;
        const char* cel;
        int blocksPerPiece;
        const char* overlay;  // "" for none
        int firstClear, lastClear;  // 0, 0 for none
    } types[] = {
        {"levels\\towndata\\town.min", "levels\\towndata\\town.cel", 16, "", 0, 0},
        {"levels\\l1data\\l1.min", "levels\\l1data\\l1.cel", 10, "levels\\l1data\\l1s.cel", 0, 0},
        {"levels\\l2data\\l2.min", "levels\\l2data\\l2.cel", 10, "levels\\l2data\\l2s.cel", 0, 0},
        {"levels\\l3data\\l3.min", "levels\\l3data\\l3.cel", 10, "", 1, 31},
        {"levels\\l4data\\l4.min", "levels\\l4data\\l4.cel", 16, "", 1, 30},
        {"Nlevels\\L5Data\\l5.min", "Nlevels\\L5Data\\l5.cel", 10,
         "Nlevels\\L5Data\\l5s.cel", 0, 0},
        {"Nlevels\\L6Data\\l6.min", "Nlevels\\L6Data\\l6.cel", 10, "", 1, 15},
    };
    // The position in the array is the dungeon type, so the rows must stay in the order 0 to 6.
    for (int type = 0; type < static_cast<int>(std::size(types)); ++type) {
        SCOPED_TRACE("dungeon type " + std::to_string(type));
        const tileset::TypeFiles& row = tileset::typeFiles(type);
        EXPECT_STREQ(row.min, types[type].min);
        EXPECT_STREQ(row.cel, types[type].cel);
        EXPECT_EQ(row.blocksPerPiece, types[type].blocksPerPiece);
        EXPECT_STREQ(row.overlay, types[type].overlay);
        EXPECT_EQ(tileset::hasOverlay(type), *types[type].overlay != '\0');
        EXPECT_EQ(row.firstClearEntry, types[type].firstClear);
        EXPECT_EQ(row.lastClearEntry, types[type].lastClear);
    }
}

// The level palette carries its index in red and the second palette in green, so one channel of a
// result shows both which palette an entry came from and which entry it was.
TEST(AnimTilePaletteTest, RotateAndBlendStepTheCycledEntries) {
    RgbaTable level{}, second{}, anim{};
    for (int i = 0; i < 256; ++i) {
        level[i] = {static_cast<std::uint8_t>(i), 0, 0, 255};
        second[i] = {0, static_cast<std::uint8_t>(i), 0, 255};
    }
    anim = level;
    animtiles::applyStep(anim, level, second, animtiles::Rotate, 0);
    EXPECT_EQ(anim, level);
    // Only entries 1 to 30 move. With step 3, entry 4 takes 4 - 3 = 1, while entry 1 would take -2
    // and wraps by 30 to 28; entry 31 lies outside the cycle and keeps its value.
    animtiles::applyStep(anim, level, second, animtiles::Rotate, 3);
    EXPECT_EQ(anim[4][0], 1);   // entry j takes level entry j - 3
    EXPECT_EQ(anim[1][0], 28);  // and wraps within 1..30
    EXPECT_EQ(anim[31][0], 31);
    anim = level;
    // Blend shifts like Rotate, but the entries that would wrap come from the second palette
    // instead: at step 2, entries 1 and 2 take its entries 29 and 30, and entry 3 onwards still
    // takes the level's own.
    animtiles::applyStep(anim, level, second, animtiles::Blend, 2);
    EXPECT_EQ(anim[3][0], 1);
    EXPECT_EQ(anim[30][0], 28);
    EXPECT_EQ(anim[1][1], 29);  // the second palette slides in from its top
    EXPECT_EQ(anim[2][1], 30);
}

// Each step owns four frames, so 124 frames make 31 steps, numbered 0 to 30. The loop adds 5 ms
// 465 times, 2325 ms in all, which is 75 ms for each step.
TEST(AnimatedSheetClockTest, OneHundredTwentyFourFramesStepThirtyOneTimesAndRestart) {
    AnimatedSheetClock clock;
    std::vector<int> steps;
    for (int t = 0; t < 2325; t += 5) {
        clock.advance(5, 124, true);
        steps.push_back(clock.step);
    }
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 30);
    EXPECT_EQ(clock.step, 0);  // 2325 ms: the period is over, back to the first step
    // One long advance moves the clock by a single step, however many step lengths it spans.
    clock.advance(400, 124, true);
    EXPECT_EQ(clock.step, 1);
    // With the last argument true, -1337 is a restart signal and not a time: step and elapsed both
    // return to 0. With false, as for the lava clock below, the step stays where it was.
    clock.advance(-1337, 124, true);
    EXPECT_EQ(clock.step, 0);
    EXPECT_EQ(clock.elapsed, 0);
    AnimatedSheetClock lava;
    // Both fields are set together so that the first step, too, falls due at 100 ms; the 150 ms
    // passed next then reach it.
    lava.stepLength = lava.nextStepAt = 100;
    lava.advance(150, 124, false);
    EXPECT_EQ(lava.step, 1);
    lava.advance(-1337, 124, false);  // no restart value for type 4
    EXPECT_EQ(lava.step, 1);
    // The sums fit 2 * (first % 2) + second % 2 + 4 * step: the parity of the two arguments picks
    // one of four frames, and step 1 adds 4.
    EXPECT_EQ(lava.frameOf(3, 2), 2 + 0 + 4);
    EXPECT_EQ(lava.frameOf(4, 5), 0 + 1 + 4);
}

TEST(DrawQueueTest, OrderIsKeyThenScreenYThenFrameAndTheHeapGrows) {
    // The queue is given pointers into this vector, so it is sized up front; growing it after a
    // push could move the items.
    std::vector<DrawItem> items(100);
    // A requested capacity of 1 is raised to 32, and the 100 pushes then force the heap to grow
    // while it holds items.
    DrawQueue queue(1);
    EXPECT_EQ(queue.capacity(), 32);
    for (int i = 0; i < 100; ++i) {
        // Key and screenY together repeat every 70 items, so items 0 and 70 tie on both and only
        // the frame, which is unique, can order them. No two items are equal, which lets the loop
        // below demand a strict before() between neighbours.
        items[i].key = (i * 37) % 10;
        items[i].screenY = (i * 11) % 7;
        items[i].frame = i;
        queue.push(&items[i]);
    }
    EXPECT_GE(queue.capacity(), 100);
    const DrawItem* previous = queue.pop();
    // pop() returns null once the queue is empty, which ends the loop.
    for (DrawItem* item = queue.pop(); item; item = queue.pop()) {
        EXPECT_TRUE(DrawQueue::before(*previous, *item));
        previous = item;
    }
    EXPECT_TRUE(queue.empty());
    // A thing sorted one cell left of column 0 comes first, not after every column.
    EXPECT_LT(sortKey(-1, 5, 3, 8 * 64), sortKey(0, 0, 1, 8 * 64));
}

}  // namespace
