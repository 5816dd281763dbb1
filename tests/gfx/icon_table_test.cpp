// Icon numbers to sheets, frames, size classes, footprints and the held item's drawing origin.
#include <gtest/gtest.h>

#include "gfx/IconTable.h"

namespace {

TEST(IconTableTest, IconsSplitIntoTheThreeSheets) {
    // Each row is icon, sheet, frame. The sheets begin at icons 0, 179 and 267, and a frame is the
    // icon less its sheet's first one: 266 - 179 = 87 and 299 - 267 = 32.
    const int cases[][3] = {{0, 0, 0},    {178, 0, 178}, {179, 1, 0},
                            {266, 1, 87}, {267, 2, 0},   {299, 2, 32}};
    for (const auto& k : cases) {
        EXPECT_EQ(icons::iconSheet(k[0]), k[1]) << k[0];
        EXPECT_EQ(icons::iconFrame(k[0]), k[2]) << k[0];
    }
    EXPECT_STREQ(icons::sheetFile(2), "data\\inv\\objcurs3.cel");
}

TEST(IconTableTest, SizeClassesAtEveryRunBoundary) {
    // Pairs of icon and class, mostly the first and last icon of a run, so a limit moved by one
    // icon fails at a known number.
    const int cases[][2] = {
        {0, 0},   {1, 1},   {9, 1},   {10, 2},  {11, 3},  {60, 3},  {61, 4},  {66, 4},  {67, 5},
        {85, 5},  {86, 6},  {110, 6}, {111, 7}, {178, 7}, {179, 3}, {194, 3}, {195, 7}, {196, 3},
        {203, 3}, {204, 7}, {208, 7}, {209, 6}, {210, 5}, {213, 5}, {214, 7}, {230, 7}, {231, 5},
        {232, 7}, {238, 7}, {239, 5}, {240, 3}, {243, 3}, {244, 7}, {245, 6}, {246, 6}, {247, 7},
        {248, 6}, {249, 7}, {250, 6}, {251, 6}, {252, 7}, {266, 7}, {267, 8}, {272, 8}};
    for (const auto& k : cases) EXPECT_EQ(icons::iconKind(k[0]), k[1]) << k[0];
    for (int icon = 0; icon < icons::kClassifiedIcons; ++icon)
        EXPECT_TRUE(icons::hasSizeClass(icon)) << icon;
}

TEST(IconTableTest, IconsPastTheKindTableHaveNoClassNoSizeAndNoTexture) {
    // Icon 272 is the last with a class, so 273 is the first without one. Icons 273 to 299 are
    // still valid and have a frame, but their size is 0 by 0.
    for (int icon : {273, 280, 299, 300, -1, 100000}) {
        EXPECT_EQ(icons::iconKind(icon), -1) << icon;
        EXPECT_EQ(icons::iconSizeCode(icon), 0) << icon;
        EXPECT_EQ(icons::iconSize(icon).width, 0) << icon;
        EXPECT_FALSE(icons::iconHasTexture(icon)) << icon;
    }
    EXPECT_TRUE(icons::validIcon(299));
    EXPECT_FALSE(icons::validIcon(300));
}

TEST(IconTableTest, TextureListBoundaries) {
    // Together with the list below this puts icons on both sides of a boundary, such as 18 with a
    // texture and 19 without.
    for (int icon : {0, 11, 18, 23, 26, 28, 30, 32, 36, 40, 50, 55, 57, 63, 97, 99})
        EXPECT_TRUE(icons::iconHasTexture(icon)) << icon;
    for (int icon : {1, 10, 19, 22, 24, 25, 29, 33, 35, 37, 39, 51, 54, 58, 62, 64, 96, 100, 272})
        EXPECT_FALSE(icons::iconHasTexture(icon)) << icon;
}

TEST(IconTableTest, SizeCodesPackWidthAndHeight) {
    // Width sits in the low byte and height in the next: icon 70 is 28 by 84, and 28 + 84 * 256 =
    // 21532. The shift binds tighter than the bar, so no brackets are needed.
    const int cases[][2] = {{70, 21532},         {0, 33 | 29 << 8},
                            {10, 23 | 35 << 8},  {20, 28 | 28 << 8},
                            {61, 28 | 56 << 8},  {100, 56 | 56 << 8},
                            {150, 56 | 84 << 8}, {270, 56 | 28 << 8},
                            {5, 28 | 28 << 8},   {300, 0}};
    for (const auto& k : cases) EXPECT_EQ(icons::iconSizeCode(k[0]), k[1]) << k[0];
}

TEST(IconTableTest, AHeldItemIsCentredOnThePointerAndAPointerShapeIsNot) {
    struct Case {
        int icon, x, y;
    };
    // A held item moves back by half its size: icon 150 is 56 by 84, giving 400 - 28 = 372 and 300
    // - 42 = 258. Icons 0 and 10 have a size too, yet keep the pointer's own position.
    const Case cases[] = {{50, 386, 286}, {0, 400, 300},   {10, 400, 300},
                          {11, 386, 286}, {150, 372, 258}, {270, 372, 286}};
    for (const Case& k : cases) {
        const icons::CursorOrigin origin = icons::cursorOrigin(k.icon, 400, 300);
        EXPECT_EQ(origin.x, k.x) << k.icon;
        EXPECT_EQ(origin.y, k.y) << k.icon;
    }
    // Halves round toward zero on either side of the origin.
    const icons::CursorOrigin negative = icons::cursorOrigin(61, -3, -3);
    // Icon 61 is 28 by 56, so the origin is -3 - 14 = -17 and -3 - 28 = -31.
    EXPECT_EQ(negative.x, -17);
    EXPECT_EQ(negative.y, -31);
}

}  // namespace
