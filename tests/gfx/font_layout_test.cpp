// Where drawText puts each glyph quad, with centring and vertical clipping.
#include <gtest/gtest.h>

#include "gfx/Font.h"

namespace {

TEST(FontLayoutTest, QuadsAreWholeCellsMovedByTheAdvances) {
    const auto quads = Font::layoutQuads("A B", 10, 20, 0, false, VerticalClip{});
    ASSERT_EQ(quads.size(), 3u);
    // "A": glyph 0, the page's top-left cell.
    EXPECT_FLOAT_EQ(quads[0].left, 10);
    EXPECT_FLOAT_EQ(quads[0].top, 20);
    EXPECT_FLOAT_EQ(quads[0].right, 23);
    EXPECT_FLOAT_EQ(quads[0].bottom, 31);
    EXPECT_FLOAT_EQ(quads[0].uMin, 0);
    EXPECT_FLOAT_EQ(quads[0].vMin, 0);
    EXPECT_FLOAT_EQ(quads[0].uMax, 13.0f / 128);
    EXPECT_FLOAT_EQ(quads[0].vMax, 11.0f / 128);
    // The blank, glyph 67 in row 8, column 3, after an advance of 11.
    EXPECT_FLOAT_EQ(quads[1].left, 21);
    EXPECT_FLOAT_EQ(quads[1].uMin, 39.0f / 128);
    EXPECT_FLOAT_EQ(quads[1].vMin, 88.0f / 128);
    EXPECT_FLOAT_EQ(quads[1].vMax, 99.0f / 128);
    EXPECT_FLOAT_EQ(quads[2].left, 27);

    // The big font: "Z" is glyph 25 in row 3, column 1 of a 512-wide page.
    const auto big = Font::layoutQuads("Z", 0, 0, 2, false, VerticalClip{});
    ASSERT_EQ(big.size(), 1u);
    EXPECT_FLOAT_EQ(big[0].right, 46);
    EXPECT_FLOAT_EQ(big[0].bottom, 45);
    EXPECT_FLOAT_EQ(big[0].uMin, 46.0f / 512);
    EXPECT_FLOAT_EQ(big[0].vMin, 135.0f / 512);
}

TEST(FontLayoutTest, CentringTakesHalfTheWidthRoundedTowardZero) {
    EXPECT_FLOAT_EQ(Font::layoutQuads("GOLD", 100, 0, 0, true, {})[0].left, 82);
    EXPECT_FLOAT_EQ(Font::layoutQuads("A", 100, 0, 0, true, {})[0].left, 95);
    EXPECT_FLOAT_EQ(Font::layoutQuads("A", -100, 0, 1, true, {})[0].left, -108);
}

TEST(FontLayoutTest, NothingForEmptyTextOrUnknownFontAndCharactersWithoutGlyphSkipped) {
    EXPECT_TRUE(Font::layoutQuads("", 0, 0, 0, false, {}).empty());
    EXPECT_TRUE(Font::layoutQuads("AB", 0, 0, 3, false, {}).empty());
    const auto quads = Font::layoutQuads("A{B", 0, 0, 0, false, {});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[1].left, 11);
}

TEST(FontLayoutTest, VerticalClipCutsRowsFromTheQuadAndItsTexture) {
    const VerticalClip top = Font::makeVerticalClip({}, 0, 4, -1);
    EXPECT_TRUE(top.active);
    EXPECT_EQ(top.top, 4);
    EXPECT_EQ(top.bottom, 0);
    const auto quads = Font::layoutQuads("B", 0, 50, 0, false, top);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].top, 54);
    EXPECT_FLOAT_EQ(quads[0].vMin, 4.0f / 128);
    EXPECT_FLOAT_EQ(quads[0].bottom, 61);
    EXPECT_FLOAT_EQ(quads[0].vMax, 11.0f / 128);

    // A negative side keeps what was set before.
    const VerticalClip both = Font::makeVerticalClip(top, 0, -1, 3);
    EXPECT_EQ(both.top, 4);
    EXPECT_EQ(both.bottom, 3);
    const auto clipped = Font::layoutQuads("B", 0, 50, 0, false, both);
    EXPECT_FLOAT_EQ(clipped[0].bottom, 58);
    EXPECT_FLOAT_EQ(clipped[0].vMax, 8.0f / 128);

    // Rows covering the whole cell draw nothing.
    EXPECT_TRUE(
        Font::layoutQuads("B", 0, 0, 0, false, Font::makeVerticalClip({}, 0, 6, 5)).empty());
    EXPECT_FALSE(
        Font::layoutQuads("B", 0, 0, 1, false, Font::makeVerticalClip({}, 1, 6, 5)).empty());
}

}  // namespace
