// Still frames of a menu draw only what changed since the last one, or nothing: the window
// must read back, frame after frame, byte for byte what full passes give.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/DrawPrimitives.h"
#include "gfx/DrawnArea.h"
#include "gfx/GameScreen.h"
#include "gfx/Image.h"
#include "gfx/NamedColors.h"
#include "gfx/TextureUpload.h"
#include "platform/WindowCopy.h"
#include "support/GlWindow.h"

namespace {

constexpr int kPictureW = 40, kPictureH = 60;

// Colour steps seeded by shade, with a transparent corner; 40 x 60 texels as six frames of a
// 40 x 10 sheet.
std::vector<std::uint8_t> pictureTexels(int pw, int ph, int shade) {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(pw) * ph * 4, 0);
    for (int y = 0; y < kPictureH; ++y)
        for (int x = 0; x < kPictureW; ++x) {
            std::uint8_t* t = &texels[(static_cast<std::size_t>(y) * pw + x) * 4];
            t[0] = static_cast<std::uint8_t>(x * 6 + shade);
            t[1] = static_cast<std::uint8_t>(y * 4);
            t[2] = static_cast<std::uint8_t>(200 - x * 3 + shade);
            t[3] = x < 8 && y % 10 < 4 ? 0 : 255;
        }
    return texels;
}

struct Picture {
    std::unique_ptr<Image> image;
    int pageW = 0, pageH = 0;

    void upload(int shade) {
        const std::vector<std::uint8_t> texels = pictureTexels(pageW, pageH, shade);
        uploadPage(image->textureId(0), pageW, pageH, texels.data(), PixelLayout::Rgba, false);
    }
};

Picture makePicture(int shade) {
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, kPictureW, kPictureH);
    Picture p;
    p.pageW = static_cast<int>(build->pageWidths[0]);
    p.pageH = static_cast<int>(build->pageHeights[0]);
    build->textureIds[0] = newTextureName();
    p.image = std::make_unique<Image>(std::move(build));
    p.upload(shade);
    return p;
}

// What a menu frame shows: which screen, the frames of its two animations, the pointer.
struct MenuState {
    const char* what;
    int screen;
    int logoFrame;
    int markerFrame;
    int cursorX, cursorY;
    // Drawing with GL calls of its own, reported as drawn anywhere.
    bool rawDrawing = false;
    // The picture's texels uploaded anew before the frame, into the same texture.
    int reuploadShade = -1;
};

void drawMenu(const MenuState& s, Image& picture) {
    // The background in the pass's starting colour, as the menus draw it, then opaque.
    picture.drawStretched(0, 0, 800, 600, 0, false);
    resetColor();
    if (s.screen == 0) {
        picture.drawStretched(100, 80, 700, 520, 0, false);
        picture.drawRegion(0, 125, 10, 0, s.logoFrame * 10, 40, 10, false);
        applyColor(colorParchmentVeil);
        drawFilledRect(300, 200, 200, 180);
        drawShade(310, 420, 180, 24);
        resetColor();
        picture.drawRegion(0, 260, 230 + 40 * s.markerFrame, 0, s.markerFrame * 10, 40, 10, false);
        picture.drawRegion(0, 500, 230 + 40 * s.markerFrame, 0, s.markerFrame * 10, 40, 10, false);
    } else {
        picture.drawStretched(40, 40, 500, 560, 0, false);
        applyColor(colorGreen);
        drawLine(520, 60, 760, 540);
        applyColor(colorBlue);
        drawFilledRect(600, 100 + 10 * s.markerFrame, 30, 30);
        resetColor();
        picture.drawRegion(0, 560, 20, 0, s.logoFrame * 10, 40, 10, false);
    }
    if (s.rawDrawing) {
        drawnarea::addAll();
        glDisable(GL_TEXTURE_2D);
        glColor4f(0.9f, 0.1f, 0.5f, 1.0f);
        glBegin(GL_QUADS);
        glVertex2f(700, 500);
        glVertex2f(700, 560);
        glVertex2f(760, 560);
        glVertex2f(760, 500);
        glEnd();
        resetColor();
    }
    // The cursor: a picture under a translated modelview, as last thing drawn.
    glPushMatrix();
    glTranslatef(static_cast<float>(s.cursorX), static_cast<float>(s.cursorY), 0.0f);
    picture.drawRegion(0, 0, 0, 0, 20, 24, 20, false);
    glPopMatrix();
}

struct WindowKind {
    int width, height;
    // Asked for multisampling, as the game's window is first: the SDL layer then draws into
    // the window's own double buffer, which a still frame must present whole when it draws.
    bool multisampled;
};

void fullFrame(GameScreen& screen, const MenuState& s, Image& picture) {
    screen.beginWorld();
    screen.endWorld();
    screen.presentWorld();
    screen.beginInterface();
    drawMenu(s, picture);
    screen.endInterface();
    screen.presentInterface();
}

std::string firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                            int w, int h) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        return "first difference at window (" + std::to_string((i / 4) % w) + ", " +
               std::to_string(h - 1 - static_cast<int>(i / 4) / w) + ")";
    }
    return "";
}

// A run of menu frames; drawn: whether the still frame must draw anything.
struct MenuStep {
    MenuState state;
    bool drawn;
};

std::vector<MenuStep> menuSteps() {
    return {
        {{"first frame", 0, 0, 0, 400, 300}, true},
        {{"nothing moved", 0, 0, 0, 400, 300}, false},
        {{"the logo steps", 0, 1, 0, 400, 300}, true},
        {{"the markers step", 0, 1, 1, 400, 300}, true},
        {{"nothing moved again", 0, 1, 1, 400, 300}, false},
        {{"the cursor moves a little", 0, 1, 1, 403, 302}, true},
        {{"the cursor moves over the logo", 0, 1, 1, 130, 12}, true},
        {{"logo and cursor together", 0, 2, 1, 129, 14}, true},
        {{"the cursor leaves the window's edge", 0, 2, 1, 790, 590}, true},
        {{"another screen", 1, 2, 1, 790, 590}, true},
        {{"its animation", 1, 3, 2, 790, 590}, true},
        {{"drawing with GL calls of its own", 1, 3, 2, 600, 400, true}, true},
        {{"the same again", 1, 3, 2, 600, 400, true}, true},
        {{"without it", 1, 3, 2, 600, 400}, true},
        {{"the picture's texels change under the same name", 1, 3, 2, 600, 400, false, 40}, true},
        {{"back to the first screen", 0, 4, 0, 200, 100}, true},
        {{"still", 0, 4, 0, 200, 100}, false},
    };
}

class StillFrameGlTest : public ::testing::TestWithParam<WindowKind> {
  protected:
    // A frame that drew is shown by a swap, unless the window's own back buffer is shown by a
    // copy, which keeps it for the next frame; a translucent tint is always drawn whole and
    // swapped.
    static bool swapped(const GameScreen& screen, bool drawn, bool translucent = false) {
        const bool copied = screen.windowFramebuffer() == 0 && platform::canCopyBackBuffer();
        return drawn && (translucent || !copied);
    }
    void TearDown() override {
        drawnarea::record(nullptr);
        drawnarea::rehearseInto(nullptr);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
};

TEST_P(StillFrameGlTest, EveryFrameReadsBackAsWithFullPasses) {
    const WindowKind kind = GetParam();
    const int w = kind.width, h = kind.height;
    KORVANTH_REQUIRE_GL_WINDOW_OF(w, h, kind.multisampled);
    const std::vector<MenuStep> steps = menuSteps();
    std::vector<std::vector<std::uint8_t>> shown[2];
    for (int full = 0; full < 2; ++full) {
        Picture picture = makePicture(0);
        GameScreen screen(w, h, false, ScreenContext::None);
        ASSERT_EQ(screen.windowFramebuffer() == 0, kind.multisampled);
        for (const MenuStep& step : steps) {
            if (step.state.reuploadShade >= 0) picture.upload(step.state.reuploadShade);
            if (full == 1) {
                fullFrame(screen, step.state, *picture.image);
                shown[full].push_back(testsupport::windowPixels(w, h));
                continue;
            }
            const bool drawn = screen.drawStillFrame([&] { drawMenu(step.state, *picture.image); });
            EXPECT_EQ(drawn, swapped(screen, step.drawn)) << step.state.what;
            shown[full].push_back(testsupport::windowPixels(w, h));
        }
    }
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_TRUE(shown[0][i] == shown[1][i])
            << steps[i].state.what << " at " << w << " x " << h
            << (kind.multisampled ? " multisampled" : "") << ": "
            << firstDifference(shown[0][i], shown[1][i], w, h);
    }
}

// A fade changes the tint each frame, and a translucent tint lets the window's older pixels
// through: such frames are drawn whole, every one.
TEST_P(StillFrameGlTest, FadesAndTranslucentTintsDrawEveryFrameAsFullPassesDo) {
    const WindowKind kind = GetParam();
    const int w = kind.width, h = kind.height;
    KORVANTH_REQUIRE_GL_WINDOW_OF(w, h, kind.multisampled);
    const MenuState still{"still", 0, 1, 1, 300, 200};
    std::vector<std::vector<std::uint8_t>> shown[2];
    for (int full = 0; full < 2; ++full) {
        Picture picture = makePicture(0);
        GameScreen screen(w, h, false, ScreenContext::None);
        auto frame = [&](bool drawnExpected, const char* what, bool translucent = false) {
            if (full == 1) {
                fullFrame(screen, still, *picture.image);
                shown[full].push_back(testsupport::windowPixels(w, h));
                return;
            }
            EXPECT_EQ(screen.drawStillFrame([&] { drawMenu(still, *picture.image); }),
                      swapped(screen, drawnExpected, translucent))
                << what;
            shown[full].push_back(testsupport::windowPixels(w, h));
        };
        frame(true, "first");
        screen.setFadeTint(Color{0.0f, 0.0f, 0.0f, 1.0f});
        screen.setTintMode(kTintFadeIn);
        for (int i = 0; i < 4; ++i) {
            screen.update(40);
            frame(true, "fading in");
        }
        screen.setTintMode(kTintOff);
        frame(true, "the fade over");
        frame(false, "still after the fade");
        screen.setOwnTint(Color{1.0f, 0.6f, 0.8f, 0.5f});
        screen.setTintMode(kTintOwnColour);
        frame(true, "translucent tint", true);
        frame(true, "translucent tint again", true);
        screen.setOwnTint(Color{0.5f, 1.0f, 0.7f, 1.0f});
        frame(true, "an opaque tint");
        frame(false, "the opaque tint, still");
    }
    ASSERT_EQ(shown[0].size(), shown[1].size());
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_TRUE(shown[0][i] == shown[1][i])
            << "frame " << i << " at " << w << " x " << h
            << (kind.multisampled ? " multisampled" : "") << ": "
            << firstDifference(shown[0][i], shown[1][i], w, h);
    }
}

// Without render targets (the fixed window) the menu is drawn straight into the window's back
// buffer, which a swap leaves undefined: a frame that changed is drawn whole as the single
// pass draws it, and one that did not is not drawn at all.
TEST_P(StillFrameGlTest, WithoutTargetsAFrameIsTheSinglePassOrNothing) {
    const WindowKind kind = GetParam();
    const int w = kind.width, h = kind.height;
    KORVANTH_REQUIRE_GL_WINDOW_OF(w, h, kind.multisampled);
    const std::vector<MenuStep> steps = menuSteps();
    std::vector<std::vector<std::uint8_t>> shown[2];
    for (int full = 0; full < 2; ++full) {
        Picture picture = makePicture(0);
        GameScreen screen(w, h, true, ScreenContext::None);
        for (const MenuStep& step : steps) {
            if (step.state.reuploadShade >= 0) picture.upload(step.state.reuploadShade);
            if (full == 1) {
                screen.beginWorld();
                drawMenu(step.state, *picture.image);
                screen.endWorld();
            } else {
                const bool drawn =
                    screen.drawStillFrame([&] { drawMenu(step.state, *picture.image); });
                EXPECT_EQ(drawn, swapped(screen, step.drawn)) << step.state.what;
            }
            shown[full].push_back(testsupport::windowPixels(w, h));
        }
    }
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_TRUE(shown[0][i] == shown[1][i])
            << steps[i].state.what << " at " << w << " x " << h
            << (kind.multisampled ? " multisampled" : "") << ": "
            << firstDifference(shown[0][i], shown[1][i], w, h);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, StillFrameGlTest,
                         ::testing::Values(WindowKind{800, 600, false},
                                           WindowKind{1024, 768, false},
                                           WindowKind{1000, 600, false}, WindowKind{800, 600, true},
                                           WindowKind{1024, 768, true}));

}  // namespace
