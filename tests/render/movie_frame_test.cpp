// Movie frames through their palette, cropped or padded to the view's size, and their place on the
// canvas.
#include <gtest/gtest.h>

#include "render/MovieFrame.h"

namespace {

TEST(MovieFrameTest, PlacementScalesToTheCanvasWidthAndCentresVertically) {
    const struct {
        float canvasWidth, canvasHeight;
        int width, height;
        int x0, y0, x1, y1;
    } cases[] = {
        {800, 600, 640, 480, 0, 0, 800, 600},      // scaled by 1.25
        {800, 600, 200, 100, 0, 100, 800, 500},    // wide: black above and below
        {1066, 600, 640, 480, 0, -99, 1066, 700},  // a wide window: taller than the canvas
        {800, 600, 0, 480, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        MoviePlacement p = moviePlacement(c.canvasWidth, c.canvasHeight, c.width, c.height);
        EXPECT_EQ(p.x0, c.x0) << c.width << "x" << c.height << " on " << c.canvasWidth;
        EXPECT_EQ(p.y0, c.y0) << c.width << "x" << c.height << " on " << c.canvasWidth;
        EXPECT_EQ(p.x1, c.x1) << c.width << "x" << c.height << " on " << c.canvasWidth;
        EXPECT_EQ(p.y1, c.y1) << c.width << "x" << c.height << " on " << c.canvasWidth;
    }
}

TEST(MovieFrameTest, TexelsTakeThePaletteColoursWithinTheViewsSize) {
    std::uint8_t palette[768] = {};
    for (int i = 0; i < 256; ++i) {
        palette[3 * i] = static_cast<std::uint8_t>(i);
        palette[3 * i + 1] = 7;
        palette[3 * i + 2] = static_cast<std::uint8_t>(255 - i);
    }
    // A 3 x 2 frame: indices 10..15.
    const std::uint8_t frame[6] = {10, 11, 12, 13, 14, 15};
    std::vector<std::uint8_t> page;
    auto texel = [&](int x, int y, int pageWidth) {
        const std::uint8_t* t = &page[(y * pageWidth + x) * 3];
        return std::vector<int>{t[0], t[1], t[2]};
    };

    movieFrameTexels(frame, 3, 2, palette, 3, 2, 4, 2, page);
    ASSERT_EQ(page.size(), 4u * 2 * 3);
    EXPECT_EQ(texel(0, 0, 4), (std::vector<int>{10, 7, 245}));
    EXPECT_EQ(texel(2, 1, 4), (std::vector<int>{15, 7, 240}));
    EXPECT_EQ(texel(3, 0, 4), (std::vector<int>{0, 0, 0}));  // page beyond the picture

    // A later movie larger than the view is cropped to it; a smaller one padded with black.
    movieFrameTexels(frame, 3, 2, palette, 2, 1, 2, 2, page);
    EXPECT_EQ(texel(1, 0, 2), (std::vector<int>{11, 7, 244}));
    EXPECT_EQ(texel(0, 1, 2), (std::vector<int>{0, 0, 0}));
    movieFrameTexels(frame, 3, 2, palette, 4, 4, 4, 4, page);
    EXPECT_EQ(texel(2, 1, 4), (std::vector<int>{15, 7, 240}));
    EXPECT_EQ(texel(3, 3, 4), (std::vector<int>{0, 0, 0}));
    movieFrameTexels(nullptr, 3, 2, palette, 4, 4, 4, 4, page);
    EXPECT_EQ(texel(0, 0, 4), (std::vector<int>{0, 0, 0}));
}

}  // namespace
