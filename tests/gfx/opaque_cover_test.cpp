// Which rectangles of a target lie wholly on its opaque texels.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/OpaqueCover.h"

TEST(OpaqueCoverTest, ARectangleIsCoveredOnlyWhenEveryTexelOfItIsOpaqueAndInsideTheTarget) {
    OpaqueCover cover;
    cover.reset(10, 8);
    EXPECT_FALSE(cover.covers(TexelRect{0, 0, 1, 1})) << "nothing opaque yet";
    // Rows 2 to 5 of columns 1 to 8 opaque, but for one texel of 254 at (4, 3).
    std::vector<std::uint8_t> alpha(8 * 4, 255);
    alpha[(3 - 2) * 8 + (4 - 1)] = 254;
    cover.setAlpha(TexelRect{1, 2, 9, 6}, alpha.data());
    struct Case {
        TexelRect rect;
        bool covered;
    };
    const Case cases[] = {
        {{1, 2, 4, 6}, true},    // left of the translucent texel
        {{5, 2, 9, 6}, true},    // right of it
        {{1, 4, 9, 6}, true},    // below it
        {{1, 2, 9, 6}, false},   // takes it in
        {{4, 3, 5, 4}, false},   // it alone
        {{0, 2, 3, 4}, false},   // a column never drawn
        {{1, 1, 3, 3}, false},   // a row never drawn
        {{8, 2, 11, 4}, false},  // past the target's right edge
        {{-1, 2, 2, 4}, false},  // left of it
        {{2, 2, 2, 4}, false},   // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cover.covers(c.rect), c.covered)
            << c.rect.x0 << "," << c.rect.y0 << "-" << c.rect.x1 << "," << c.rect.y1;
    }
    // Read again, the texel is opaque and the rest of a row has gone translucent.
    const std::uint8_t row[3] = {255, 255, 0};
    cover.setAlpha(TexelRect{3, 3, 6, 4}, row);
    EXPECT_TRUE(cover.covers(TexelRect{1, 2, 5, 6}));
    EXPECT_FALSE(cover.covers(TexelRect{1, 2, 6, 6}));
    // Alpha of a rectangle reaching past the target is taken where it lies inside.
    std::vector<std::uint8_t> wide(4 * 3, 255);
    cover.setAlpha(TexelRect{8, 6, 12, 9}, wide.data());
    EXPECT_TRUE(cover.covers(TexelRect{8, 6, 10, 8}));
    cover.reset(10, 8);
    EXPECT_FALSE(cover.covers(TexelRect{1, 2, 4, 6})) << "a reset forgets every opaque texel";
}

TEST(OpaqueCoverTest, WhatIsNotOpaqueLiesInsideItsBoundsAndTheCoveredBandsAreLeftOut) {
    OpaqueCover cover;
    cover.reset(20, 10);
    std::vector<std::uint8_t> opaque(20 * 10, 255);
    EXPECT_TRUE(cover.uncoveredBounds().x0 == 0 && cover.uncoveredBounds().x1 == 20 &&
                cover.uncoveredBounds().y0 == 0 && cover.uncoveredBounds().y1 == 10)
        << "nothing opaque: all of it";
    cover.setAlpha(TexelRect{0, 0, 20, 10}, opaque.data());
    EXPECT_TRUE(cover.uncoveredBounds().empty()) << "all opaque";
    // A panel: the bottom 3 rows opaque, the two right columns above it too, and one open
    // texel at (5, 8) in the panel that the bounds must take in.
    cover.reset(20, 10);
    cover.setAlpha(TexelRect{0, 7, 20, 10}, opaque.data());
    cover.setAlpha(TexelRect{18, 0, 20, 7}, opaque.data());
    const TexelRect open{0, 0, 18, 7};
    TexelRect got = cover.uncoveredBounds();
    EXPECT_TRUE(got.x0 == open.x0 && got.y0 == open.y0 && got.x1 == open.x1 && got.y1 == open.y1)
        << got.x0 << "," << got.y0 << "-" << got.x1 << "," << got.y1;
    const std::uint8_t translucent = 200;
    cover.setAlpha(TexelRect{5, 8, 6, 9}, &translucent);
    got = cover.uncoveredBounds();
    EXPECT_TRUE(got.x0 == 0 && got.y0 == 0 && got.x1 == 18 && got.y1 == 9)
        << got.x0 << "," << got.y0 << "-" << got.x1 << "," << got.y1;
    // The top rows and the left column opaque as well.
    cover.setAlpha(TexelRect{0, 0, 20, 2}, opaque.data());
    cover.setAlpha(TexelRect{0, 0, 1, 10}, opaque.data());
    cover.setAlpha(TexelRect{5, 8, 6, 9}, opaque.data());
    got = cover.uncoveredBounds();
    EXPECT_TRUE(got.x0 == 1 && got.y0 == 2 && got.x1 == 18 && got.y1 == 7)
        << got.x0 << "," << got.y0 << "-" << got.x1 << "," << got.y1;

    // Within a rectangle: beside every opaque texel, between opaque ones of its rows, and
    // reaching onto them.
    struct Case {
        TexelRect rect, open;
    };
    const Case cases[] = {
        {{3, 3, 9, 6}, {3, 3, 9, 6}},    // wholly among the open texels
        {{-2, 3, 9, 6}, {-2, 3, 9, 6}},  // past the target's edge, the rest open
        {{0, 3, 20, 6}, {1, 3, 18, 6}},  // the opaque columns at both sides left out
        {{3, 0, 9, 9}, {3, 2, 9, 7}},    // the opaque rows above and below left out
        {{0, 8, 20, 10}, {}},            // on opaque texels alone
    };
    for (const Case& c : cases) {
        got = cover.uncoveredBoundsIn(c.rect);
        const bool same = got.empty() ? c.open.empty()
                                      : got.x0 == c.open.x0 && got.y0 == c.open.y0 &&
                                            got.x1 == c.open.x1 && got.y1 == c.open.y1;
        EXPECT_TRUE(same) << c.rect.x0 << "," << c.rect.y0 << "-" << c.rect.x1 << ","
                          << c.rect.y1 << ": " << got.x0 << "," << got.y0 << "-" << got.x1
                          << "," << got.y1;
    }
}
