// The game's frame for real: the interface kept in its target and drawn again only where it
// changed, the world drawn after it and left out wholly under its opaque parts, with the pixels
// of the world pass followed by the interface pass.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gfx/Color.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "gfx/Image.h"
#include "gfx/TextureUpload.h"
#include "support/GlWindow.h"

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

// A picture of half-translucent stripes the busy world draws across the panels' edges; null
// while none is made.
Image* stripes = nullptr;

// A 48 x 48 picture of stripes, opaque and half translucent by turns, in texture name.
std::unique_ptr<Image> makeStripes() {
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, 48, 48);
    build->textureIds[0] = newTextureName();
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t alpha = (x / 4) % 2 == 0 ? 255 : 128;
            texels.insert(texels.end(), {static_cast<std::uint8_t>(x * 4),
                                         static_cast<std::uint8_t>(y * 4), 200, alpha});
        }
    }
    uploadPage(build->textureIds[0], 64, 64, texels.data(), PixelLayout::Rgba, false);
    return std::make_unique<Image>(std::move(build));
}

// A world of bright squares in many colours, some of them translucent, over the whole canvas,
// with stripes across the panels' edges.
void drawBusyWorld() {
    for (int y = 0; y < 600; y += 25) {
        for (int x = 0; x < 800; x += 25) {
            const float alpha = (x / 25 + y / 25) % 3 == 0 ? 0.5f : 1.0f;
            applyColor(Color{static_cast<float>(x % 200) / 200.0f,
                             static_cast<float>(y % 150) / 150.0f, 0.8f, alpha});
            drawFilledRect(static_cast<float>(x), static_cast<float>(y), 30.0f, 30.0f);
        }
    }
    resetColor();
    if (!stripes) return;
    // Across the box's left edge, into the panel from above, and into the panel's wholly
    // opaque rows across the overlay's edge.
    const int places[][2] = {{420, 300}, {100, 430}, {280, 530}};
    for (const auto& at : places) stripes->draw(at[0], at[1], false);
}

// An opaque bottom panel and an opaque box on the right, with translucent drawing over the
// panel (which lets the world show through there) and over the world; overlayX moves one of it.
void drawPanels(int overlayX) {
    applyColor(Color{0.3f, 0.25f, 0.2f, 1.0f});
    drawFilledRect(0.0f, 450.0f, 800.0f, 150.0f);
    applyColor(Color{0.1f, 0.2f, 0.3f, 1.0f});
    drawFilledRect(440.0f, 40.0f, 320.0f, 400.0f);
    applyColor(Color{1.0f, 1.0f, 0.0f, 0.5f});
    drawFilledRect(static_cast<float>(overlayX), 500.0f, 200.0f, 50.0f);
    applyColor(Color{0.0f, 0.0f, 0.0f, 0.4f});
    drawFilledRect(50.0f, 50.0f, 100.0f, 100.0f);
    resetColor();
}

class GameFrameGlTest : public ::testing::Test {
  protected:
    void SetUp() override { KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight); }
    void TearDown() override {
        stripes = nullptr;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // The same frame as the world pass and then the interface pass, each drawn whole.
    static std::vector<std::uint8_t> passesFrame(GameScreen& screen, int overlayX) {
        screen.beginWorld();
        drawBusyWorld();
        screen.endWorld();
        screen.presentWorld();
        screen.beginInterface();
        drawPanels(overlayX);
        screen.endInterface();
        screen.presentInterface();
        return testsupport::windowPixels(kWindowWidth, kWindowHeight);
    }
};

TEST_F(GameFrameGlTest, TheKeptInterfaceOverTheWorldShowsThePixelsOfTheWholePasses) {
    const std::unique_ptr<Image> picture = makeStripes();
    stripes = picture.get();
    GameScreen passes(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    passes.drawWorldInWindow(true);
    const std::vector<std::uint8_t> first = passesFrame(passes, 100);
    const std::vector<std::uint8_t> moved = passesFrame(passes, 260);
    passes.deleteTargets();

    GameScreen game(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    game.drawWorldInWindow(true);
    int overlayX = 100;
    int interfaceRuns = 0;
    auto frame = [&] {
        game.drawGameFrame(drawBusyWorld, [&] {
            ++interfaceRuns;
            drawPanels(overlayX);
        });
        return testsupport::windowPixels(kWindowWidth, kWindowHeight);
    };
    EXPECT_TRUE(frame() == first) << "the first frame, its interface drawn whole";
    EXPECT_TRUE(game.worldInWindow());

    // Nothing changed: the rehearsal alone runs, and B is shown as it was kept.
    interfaceRuns = 0;
    EXPECT_TRUE(frame() == first) << "the interface kept";
    EXPECT_EQ(interfaceRuns, 1);

    // The overlay moves: only where it was and where it is now is drawn again.
    overlayX = 260;
    interfaceRuns = 0;
    EXPECT_TRUE(frame() == moved) << "the interface drawn again where it changed";
    EXPECT_GE(interfaceRuns, 2);

    // A pass of the interface drawn the old way in between is not taken for the kept one.
    game.beginInterface();
    game.endInterface();
    EXPECT_TRUE(frame() == moved) << "after an empty interface pass";
    game.deleteTargets();
    stripes = nullptr;
}

TEST_F(GameFrameGlTest, WorldDrawingWhollyUnderTheOpaqueInterfaceIsLeftOut) {
    GameScreen game(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    game.drawWorldInWindow(true);
    GLuint query = 0;
    glGenQueries(1, &query);
    // The samples a white rectangle at (x, y), 40 x 40 unless told, writes in the world pass.
    auto samplesOfSquareAt = [&](float x, float y, float w = 40.0f, float h = 40.0f) {
        GLuint samples = 0;
        game.drawGameFrame(
            [&] {
                glBeginQuery(GL_SAMPLES_PASSED, query);
                drawFilledRect(x, y, w, h);
                glEndQuery(GL_SAMPLES_PASSED);
            },
            [] { drawPanels(100); });
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
        return samples;
    };
    // The interface's first frame draws all of it: its world is drawn whole, and B is read in
    // the next.
    EXPECT_EQ(samplesOfSquareAt(20.0f, 530.0f), 1600u) << "under the panel as it is first drawn";
    EXPECT_EQ(samplesOfSquareAt(20.0f, 530.0f), 0u) << "under the opaque panel";
    EXPECT_EQ(samplesOfSquareAt(600.0f, 200.0f), 0u) << "under the opaque box";
    EXPECT_GT(samplesOfSquareAt(150.0f, 505.0f), 0u) << "under the translucent overlay";
    EXPECT_GT(samplesOfSquareAt(420.0f, 200.0f), 0u) << "across the box's edge";
    // The panel's rows below the overlay are opaque across the canvas's width: a draw that
    // reaches into them from above is cut at their edge (row 550).
    EXPECT_EQ(samplesOfSquareAt(600.0f, 400.0f, 20.0f, 180.0f), 20u * 150u)
        << "down into the panel's wholly opaque rows";
    EXPECT_GT(samplesOfSquareAt(200.0f, 200.0f), 0u) << "in the open";

    // A picture across the box's edge is drawn only where it can show: the part left of it.
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, 40, 40);
    build->textureIds[0] = newTextureName();
    std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    uploadPage(build->textureIds[0], 64, 64, white.data(), PixelLayout::Rgba, false);
    Image picture(std::move(build));
    GLuint pictureSamples = 0;
    game.drawGameFrame(
        [&] {
            glBeginQuery(GL_SAMPLES_PASSED, query);
            picture.draw(420, 200, false);
            glEndQuery(GL_SAMPLES_PASSED);
        },
        [] { drawPanels(100); });
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &pictureSamples);
    EXPECT_EQ(pictureSamples, 20u * 40u) << "a picture across the box's edge";

    // Without a kept interface over it, nothing is left out.
    GLuint samples = 0;
    game.drawGameFrame(
        [&] {
            glBeginQuery(GL_SAMPLES_PASSED, query);
            drawFilledRect(20.0f, 530.0f, 40.0f, 40.0f);
            glEndQuery(GL_SAMPLES_PASSED);
        },
        nullptr);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
    EXPECT_EQ(samples, 1600u);
    glDeleteQueries(1, &query);
    game.deleteTargets();
}

// A 16 x 16 page of one opaque colour uploaded into texture id.
void uploadPlainPage(std::uint32_t id, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < 16 * 16; ++i) texels.insert(texels.end(), {r, g, b, 255});
    uploadPage(id, 16, 16, texels.data(), PixelLayout::Rgba, false);
}

TEST_F(GameFrameGlTest, APictureIsDrawnAgainWhenItsOwnTexelsChangeAndOnlyThen) {
    GameScreen game(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    game.drawWorldInWindow(true);
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, 16, 16);
    build->textureIds[0] = newTextureName();
    const std::uint32_t pictureTexture = build->textureIds[0];
    uploadPlainPage(pictureTexture, 255, 0, 0);
    Image picture(std::move(build));
    int interfaceRuns = 0;
    auto frame = [&] {
        interfaceRuns = 0;
        game.drawGameFrame(drawBusyWorld, [&] {
            ++interfaceRuns;
            picture.draw(100, 100, false);
        });
    };
    frame();
    frame();
    EXPECT_EQ(interfaceRuns, 1) << "kept";

    // Another texture changes (as the world's baked frames do): the interface is kept.
    const std::uint32_t other = newTextureName();
    uploadPlainPage(other, 0, 255, 0);
    frame();
    EXPECT_EQ(interfaceRuns, 1) << "kept over another texture's change";
    testsupport::Pixel seen = testsupport::windowPixel(108, 108);
    EXPECT_EQ(seen[0], 255);
    EXPECT_EQ(seen[2], 0);

    // The picture's own texels change under the same name: it is drawn again.
    uploadPlainPage(pictureTexture, 0, 0, 255);
    frame();
    EXPECT_EQ(interfaceRuns, 2) << "the rehearsal and the picture's rectangle";
    seen = testsupport::windowPixel(108, 108);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[2], 255);
    glDeleteTextures(1, &other);
    game.deleteTargets();
}

}  // namespace
