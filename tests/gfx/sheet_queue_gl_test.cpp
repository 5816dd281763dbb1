// Sheet frames kept by the world's queue and put on the canvas together read back byte for byte
// as the same frames drawn one by one: tile parts in corner colours, sprites in tints (lit,
// translucent, parts of frames, past every edge of the canvas), overlapping in every order.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Random.h"
#include "gfx/BoundTexture.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"
#include "gfx/SheetQueue.h"
#include "support/GlWindow.h"
#include "support/PackedSheet.h"

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
constexpr int kFrameW = 64;
constexpr int kFrameH = 48;
constexpr int kFrames = 6;

// Frames of four kinds: a solid block in transparent margins, a disc with a half-transparent
// rim, a block with a hole, and a frame opaque to its edges.
std::uint8_t alphaOf(int kind, int x, int y) {
    const int dx = x - kFrameW / 2, dy = y - kFrameH / 2;
    switch (kind) {
        case 0:
            return x >= 10 && x < 50 && y >= 5 && y < 40 ? 255 : 0;
        case 1: {
            const int d = dx * dx + dy * dy;
            return d < 15 * 15 ? 255 : d < 20 * 20 ? 128 : 0;
        }
        case 2:
            return dx * dx + dy * dy < 8 * 8 ? 0 : 255;
        default:
            return 255;
    }
}

std::unique_ptr<ImageSheet> makeSheet() {
    return testsupport::packedSheet(
        kFrames, kFrameW, kFrameH,
        [](int k, int x, int y) {
            return std::array<std::uint8_t, 4>{
                static_cast<std::uint8_t>(x * 4 + k * 30), static_cast<std::uint8_t>(y * 5),
                static_cast<std::uint8_t>(200 - k * 20), alphaOf(k % 4, x, y)};
        },
        testsupport::SheetLook::AsLoaded);
}

struct Draw {
    int frame, x, y, sx, sy, w, h;
    CornerLight light;
    bool lit, tinted;
};

Color colour(float r, float g, float b, float a = 1.0f) {
    return Color{r, g, b, a};
}

// Many overlapping draws of every kind, from the game's generator.
std::vector<Draw> scene() {
    const CornerLight lights[] = {
        CornerLight::all(colour(1, 1, 1)),
        CornerLight::all(colour(0.5f, 0.8f, 1)),
        CornerLight::all(colour(1.4f, 1.2f, 1)),  // lit past white
        CornerLight::all(colour(1, 1, 1, 0.5f)),  // translucent
        {colour(1, 1, 1), colour(1, 1, 1), colour(0.3f, 0.3f, 0.3f), colour(0.3f, 0.3f, 0.3f)},
    };
    crt::srand(11);
    std::vector<Draw> draws;
    for (int i = 0; i < 240; ++i) {
        Draw d{};
        d.frame = crt::rand() % kFrames;
        d.x = crt::rand() % (kWindowWidth + 80) - 60;
        d.y = crt::rand() % (kWindowHeight + 60) - 50;
        const int light = crt::rand() % 5;
        d.light = lights[light];
        d.tinted = light < 4 && crt::rand() % 3 != 0;
        d.lit = crt::rand() % 2 == 0;
        d.w = kFrameW;
        d.h = kFrameH;
        if (crt::rand() % 4 == 0) {  // a part of the frame, as a clipped sprite
            d.sx = crt::rand() % 24;
            d.sy = crt::rand() % 20;
            d.w -= d.sx + crt::rand() % 16;
            d.h -= d.sy + crt::rand() % 12;
        }
        draws.push_back(d);
    }
    return draws;
}

class SheetQueueGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        sheet_ = makeSheet();
        other_ = makeSheet();
    }
    void TearDown() override {
        worldSheets().endFrame();
        boundtexture::setPixelExactPass(false);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    std::vector<std::uint8_t> drawn(const std::vector<Draw>& draws, bool keep) {
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        resetColor();
        boundtexture::setPixelExactPass(true);
        SheetQueue& queue = worldSheets();
        if (keep) queue.beginFrame(kWindowWidth, kWindowHeight);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const Draw& d = draws[i];
            queue.drawPart(i % 3 == 0 ? *other_ : *sheet_, d.frame, d.x, d.y, d.sx, d.sy, d.w, d.h,
                           d.light, d.lit, d.tinted);
        }
        queue.endFrame();
        return testsupport::windowPixels(kWindowWidth, kWindowHeight);
    }

    std::unique_ptr<ImageSheet> sheet_, other_;
};

TEST_F(SheetQueueGlTest, KeptFramesReadBackAsFramesDrawnOneByOne) {
    const std::vector<Draw> draws = scene();
    const std::vector<std::uint8_t> direct = drawn(draws, false);
    const std::vector<std::uint8_t> kept = drawn(draws, true);
    ASSERT_EQ(kept.size(), direct.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) differing += kept[i] != direct[i];
    EXPECT_EQ(differing, 0u);
    // The scene is not empty: something shows.
    std::size_t lit = 0;
    for (std::size_t i = 0; i < direct.size(); i += 4) lit += direct[i] || direct[i + 1];
    EXPECT_GT(lit, direct.size() / 4 / 8);
}

TEST_F(SheetQueueGlTest, ASheetThatGoesWhileKeptIsDrawnFirst) {
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    resetColor();
    boundtexture::setPixelExactPass(true);
    SheetQueue& queue = worldSheets();
    queue.beginFrame(kWindowWidth, kWindowHeight);
    queue.drawPart(*other_, 3, 100, 100, 0, 0, kFrameW, kFrameH, CornerLight::all(colorDefault),
                   false, true);
    other_.reset();  // its textures go with it
    queue.drawPart(*sheet_, 3, 300, 100, 0, 0, kFrameW, kFrameH, CornerLight::all(colorDefault),
                   false, true);
    queue.endFrame();
    const auto early = testsupport::windowPixel(110, 110);
    const auto late = testsupport::windowPixel(310, 110);
    EXPECT_EQ(early, late) << "the frame of the sheet gone shows as the same frame of another";
    EXPECT_NE(early[2], 0);
}

TEST_F(SheetQueueGlTest, TintedFramesAreDrawnAtOnceWhereThePassScalesTexels) {
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    resetColor();
    boundtexture::setPixelExactPass(false);
    SheetQueue& queue = worldSheets();
    queue.beginFrame(kWindowWidth, kWindowHeight);
    queue.drawPart(*sheet_, 3, 100, 100, 0, 0, kFrameW, kFrameH, CornerLight::all(colorDefault),
                   false, true);
    // Read before the frame ends: the sprite is on the canvas already.
    EXPECT_NE(testsupport::windowPixel(110, 110)[2], 0);
    queue.endFrame();
}

}  // namespace
