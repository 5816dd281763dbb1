// The alpha fill and the presents cover only what the passes drew, and the window reads back
// the same as with passes over the whole targets: at the canvas size and scaled, with tints,
// zoom, shake, a moved modelview and a world with nothing drawn.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/DrawnArea.h"
#include "gfx/GameScreen.h"
#include "gfx/Image.h"
#include "gfx/NamedColors.h"
#include "gfx/TextureUpload.h"
#include "support/GlWindow.h"

namespace {

struct Scene {
    const char* what;
    bool worldDrawn;
    std::int32_t tintMode;
    Color ownTint;
    float zoom;
    bool shaken;
};

// A 40 x 30 picture of colour steps with a transparent corner, as drawn by the menus.
std::unique_ptr<Image> makePicture() {
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, 40, 30);
    const int pw = static_cast<int>(build->pageWidths[0]);
    const int ph = static_cast<int>(build->pageHeights[0]);
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(pw) * ph * 4, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* t = &texels[(static_cast<std::size_t>(y) * pw + x) * 4];
            t[0] = static_cast<std::uint8_t>(x * 6);
            t[1] = static_cast<std::uint8_t>(y * 8);
            t[2] = static_cast<std::uint8_t>(200 - x * 3);
            t[3] = x < 8 && y < 8 ? 0 : 255;
        }
    build->textureIds[0] = newTextureName();
    uploadPage(build->textureIds[0], pw, ph, texels.data(), PixelLayout::Rgba, false);
    return std::make_unique<Image>(std::move(build));
}

// One frame of the scene; with fullPasses every pass counts as drawn over its whole target,
// as before the drawn areas were kept.
void frame(GameScreen& screen, const Scene& scene, bool fullPasses, Image& picture) {
    // What the window held before: a translucent tint lets it through where nothing is drawn.
    testsupport::bindWindowFramebuffer();
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);

    screen.beginWorld();
    if (fullPasses) drawnarea::addAll();
    if (scene.worldDrawn) {
        applyColor(colorRed);
        drawFilledRect(10, 20, 30, 40);
        applyColor(colorParchmentVeil);  // translucent: the alpha fill must come after it
        drawFilledRect(300, 200, 120, 90);
        applyColor(colorDarkVeil);
        drawFilledRect(310, 250, 500, 400);  // past the canvas's right and bottom edges
        applyColor(colorGreen);
        drawLine(5, 590, 790, 400);
        resetColor();
        picture.drawStretched(500, 20, 700, 170, 0, false);
    }
    resetColor();
    screen.endWorld();
    screen.presentWorld();

    screen.beginInterface();
    if (fullPasses) drawnarea::addAll();
    // Pictures in the pass's starting colour, the default one.
    picture.draw(30, 200, false);
    picture.draw(610, 30, false);
    applyColor(colorBlue);
    drawFilledRect(700, 500, 20, 20);
    drawFilledRect(0, 0, 3, 3);  // at the target's corner
    applyColor(colorParchmentVeil);
    drawFilledRect(120, 60, 7, 300);
    drawShade(400, 100, 250, 30);
    applyColor(colorGreen);
    drawLine(50, 580, 600, 560);
    // The modelview moves and scales what is drawn: the drawn area must follow it.
    glPushMatrix();
    glTranslatef(517.5f, 333.25f, 0.0f);
    glScalef(2.0f, 1.5f, 1.0f);
    applyColor(colorRed);
    drawFilledRect(0, 0, 10, 10);
    glPopMatrix();
    resetColor();
    screen.endInterface();
    screen.presentInterface();
    resetColor();
}

class DrawnAreaGlTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void TearDown() override {
        drawnarea::record(nullptr);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
};

TEST_P(DrawnAreaGlTest, TheWindowReadsBackAsWithFullPasses) {
    const int w = GetParam().first, h = GetParam().second;
    KORVANTH_REQUIRE_GL_WINDOW(w, h);
    const Scene scenes[] = {
        {"world and interface", true, kTintOff, {}, 0.0f, false},
        {"nothing in the world", false, kTintOff, {}, 0.0f, false},
        {"fading, nothing in the world", false, kTintFadeToBlack, {}, 0.0f, false},
        {"translucent own tint, nothing in the world",
         false,
         kTintOwnColour,
         {1, 0.5f, 1, 0.5f},
         0.0f,
         false},
        {"translucent own tint over the world",
         true,
         kTintOwnColour,
         {0.3f, 1, 1, 0.4f},
         0.0f,
         false},
        {"black tint", true, kTintBlack, {}, 0.0f, false},
        {"zoomed", true, kTintOff, {}, 0.3f, false},
        {"shaken", true, kTintOff, {}, 0.0f, true},
        {"shaken, nothing in the world", false, kTintOff, {}, 0.0f, true},
    };
    const std::unique_ptr<Image> picture = makePicture();
    for (const Scene& scene : scenes) {
        std::vector<std::uint8_t> shown[2];
        for (int full = 0; full < 2; ++full) {
            GameScreen screen(w, h, false, ScreenContext::None);
            screen.setZoom(scene.zoom);
            screen.setTintMode(scene.tintMode);
            screen.setOwnTint(scene.ownTint);
            if (scene.tintMode == kTintFadeToBlack) {
                for (int i = 0; i < 5; ++i) screen.update(16);
            }
            if (scene.shaken) {
                crt::ScriptedDraws draws({7, 0});  // a tilted swing
                screen.shake().start(40.0f, 0.75f);
                screen.update(13);
            }
            frame(screen, scene, full == 1, *picture);
            shown[full] = testsupport::windowPixels(w, h);
        }
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < shown[0].size(); ++i) {
            if (shown[0][i] != shown[1][i] && differing++ == 0) first = i;
        }
        EXPECT_EQ(differing, 0u) << scene.what << " at " << w << " x " << h << ": first at window ("
                                 << (first / 4) % w << ", " << h - 1 - (first / 4) / w << ")";
    }
}

// One screen through frames that alternate between a drawn and an empty world: a world left
// empty is not cleared again, and must still read back as cleared when drawing resumes.
TEST_P(DrawnAreaGlTest, FramesAfterAnEmptyWorldReadBackAsWithFullPasses) {
    const int w = GetParam().first, h = GetParam().second;
    KORVANTH_REQUIRE_GL_WINDOW(w, h);
    const bool drawn[] = {true, false, false, true, false, true};
    const std::unique_ptr<Image> picture = makePicture();
    std::vector<std::vector<std::uint8_t>> shown[2];
    for (int full = 0; full < 2; ++full) {
        GameScreen screen(w, h, false, ScreenContext::None);
        for (bool worldDrawn : drawn) {
            frame(screen, Scene{"sequence", worldDrawn, kTintOff, {}, 0.0f, false}, full == 1,
                  *picture);
            shown[full].push_back(testsupport::windowPixels(w, h));
        }
    }
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_TRUE(shown[0][i] == shown[1][i]) << "frame " << i << " at " << w << " x " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DrawnAreaGlTest,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768),
                                           std::make_pair(1000, 600)));

}  // namespace
