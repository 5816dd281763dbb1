// The drawn rectangles of a pass: clipped to the target, never overlapping, and few.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/DrawnArea.h"

namespace {

// Pairs are tried once, j starting after i, so a rectangle is not held against itself. A list of
// none or one gives false.
bool anyOverlap(const std::vector<TexelRect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i].overlaps(rects[j])) return true;
    return false;
}

// Walks r texel by texel, so several rectangles may cover it between them; x1 and y1 lie just
// outside. An r without area counts as covered.
bool covers(const std::vector<TexelRect>& rects, const TexelRect& r) {
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            bool in = false;
            for (const TexelRect& c : rects)
                in = in || (x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1);
            if (!in) return false;
        }
    return true;
}

TEST(DrawnAreaTest, RectanglesAreClippedToTheTargetAndJoinedWhereTheyOverlap) {
    struct Case {
        const char* what;
        std::vector<TexelRect> added;
        std::vector<TexelRect> expected;
    };
    // The target is 64 x 64. {-20, -20, -1, 5} ends left of column 0 and {64, 0, 90, 10} starts
    // one past column 63, so both vanish, while {60, 60, 80, 80} is cut to {60, 60, 64, 64}.
    const Case cases[] = {
        {"nothing drawn", {}, {}},
        {"outside the target", {{-20, -20, -1, 5}, {64, 0, 90, 10}}, {}},
        {"clipped at the edges",
         {{-5, -5, 10, 10}, {60, 60, 80, 80}},
         {{0, 0, 10, 10}, {60, 60, 64, 64}}},
        {"apart stays apart", {{0, 0, 4, 4}, {10, 10, 12, 12}}, {{0, 0, 4, 4}, {10, 10, 12, 12}}},
        {"touching edges do not overlap",
         {{0, 0, 4, 4}, {4, 0, 8, 4}},
         {{0, 0, 4, 4}, {4, 0, 8, 4}}},
        {"overlap joins", {{0, 0, 6, 6}, {4, 4, 10, 10}}, {{0, 0, 10, 10}}},
        {"inside one already", {{0, 0, 20, 20}, {5, 5, 6, 6}}, {{0, 0, 20, 20}}},
        // The union of the first two reaches the third, which neither reached alone.
        {"a union that reaches a third",
         {{0, 0, 2, 2}, {20, 0, 22, 2}, {10, 5, 12, 7}, {1, 1, 21, 6}},
         {{0, 0, 22, 7}}},
        {"empty rectangles are nothing", {{5, 5, 5, 9}, {3, 3, 2, 8}}, {}},
    };
    for (const Case& c : cases) {
        DrawnArea area;
        area.reset(64, 64);
        for (const TexelRect& r : c.added) area.add(r);
        // Stops the test on a wrong count, since the loop below indexes rects() up to the expected
        // size. That loop compares by position, so the order of the rectangles matters too.
        ASSERT_EQ(area.rects().size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const TexelRect& got = area.rects()[i];
            const TexelRect& want = c.expected[i];
            EXPECT_TRUE(got.x0 == want.x0 && got.y0 == want.y0 && got.x1 == want.x1 &&
                        got.y1 == want.y1)
                << c.what << ": rectangle " << i << " is " << got.x0 << "," << got.y0 << "-"
                << got.x1 << "," << got.y1;
        }
        EXPECT_EQ(area.empty(), c.expected.empty()) << c.what;
    }
}

TEST(DrawnAreaTest, ManyScatteredRectanglesStayFewButStillHoldEverything) {
    DrawnArea area;
    area.reset(1024, 1024);
    std::vector<TexelRect> added;
    // Even i gives 8 x 9 pieces on five lines, odd i 13 x 11 ones. No right or bottom edge passes
    // 912, well inside the 1024 target, so nothing is clipped and covers() can ask for the full
    // rectangle.
    for (int i = 0; i < 200; ++i) {
        // Glyph-sized pieces along lines of text, and sprite-sized ones scattered.
        const TexelRect r =
            i % 2 ? TexelRect{(i * 37) % 900, (i * 53) % 900, (i * 37) % 900 + 13,
                              (i * 53) % 900 + 11}
                  : TexelRect{i * 4, 100 + (i / 40) * 30, i * 4 + 8, 100 + (i / 40) * 30 + 9};
        area.add(r);
        added.push_back(r);
    }
    EXPECT_LE(static_cast<int>(area.rects().size()), DrawnArea::kMaxRects);
    EXPECT_FALSE(anyOverlap(area.rects()));
    for (const TexelRect& r : added) EXPECT_TRUE(covers(area.rects(), r)) << r.x0 << "," << r.y0;

    area.addAll();
    ASSERT_EQ(area.rects().size(), 1u);
    EXPECT_EQ(area.rects()[0].area(), 1024LL * 1024);
    area.reset(1024, 1024);
    EXPECT_TRUE(area.empty()) << "a new pass starts with nothing drawn";
}

TEST(DrawnAreaTest, MergingLeavesNoOverlapAndDropsEmptyRectangles) {
    std::vector<TexelRect> rects = {
        {0, 0, 5, 5}, {3, 3, 4, 4}, {9, 9, 9, 12}, {4, 0, 9, 2}, {30, 30, 31, 31}};
    // {3, 3, 4, 4} lies inside the first and {4, 0, 9, 2} widens it to {0, 0, 9, 5}; {9, 9, 9, 12}
    // has no width and goes. That leaves x1 = 9 first and the untouched 30 second.
    mergeOverlapping(rects);
    EXPECT_FALSE(anyOverlap(rects));
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x1, 9);
    EXPECT_EQ(rects[1].x0, 30);
}

}  // namespace
