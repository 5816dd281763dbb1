// The game screen's targets drawn for real: world and interface passes, tints, zoom, shake,
// the missing-target check, screenshots and the mode without targets.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/Errors.h"
#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "gfx/NamedColors.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"

namespace {

using testsupport::Pixel;
using testsupport::windowPixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

void expectRgb(const Pixel& got, int r, int g, int b, const std::string& what, int tolerance = 1) {
    EXPECT_NEAR(got[0], r, tolerance) << what;
    EXPECT_NEAR(got[1], g, tolerance) << what;
    EXPECT_NEAR(got[2], b, tolerance) << what;
}

class GameScreenGlTest : public ::testing::Test {
  protected:
    void SetUp() override { KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight); }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // One frame: a red rectangle in the world at canvas (10, 20, 30, 40), nothing in the
    // interface but a green one at (700, 500, 20, 20).
    void frame(GameScreen& screen) {
        screen.beginWorld();
        applyColor(colorRed);
        drawFilledRect(10, 20, 30, 40);
        resetColor();
        screen.endWorld();
        screen.presentWorld();
        screen.beginInterface();
        applyColor(colorGreen);
        drawFilledRect(700, 500, 20, 20);
        resetColor();
        screen.endInterface();
        screen.presentInterface();
    }
};

TEST_F(GameScreenGlTest, WorldAndInterfaceReachTheWindowUpright) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    EXPECT_EQ(screen.canvasWidth(), 800.0f);
    frame(screen);
    expectRgb(windowPixel(10, 20), 255, 0, 0, "world rectangle top-left");
    expectRgb(windowPixel(39, 59), 255, 0, 0, "world rectangle bottom-right");
    expectRgb(windowPixel(40, 20), 0, 0, 0, "right of it");
    expectRgb(windowPixel(10, 60), 0, 0, 0, "below it");
    expectRgb(windowPixel(710, 510), 0, 255, 0, "interface rectangle");
    expectRgb(windowPixel(400, 300), 0, 0, 0, "the canvas is opaque black elsewhere");
    EXPECT_EQ(windowPixel(400, 300)[3], 255);
}

TEST_F(GameScreenGlTest, EachFrameStartsFromAClearedWorldAndInterface) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    frame(screen);
    // The next frame draws nothing: the rectangles of the last one must not come back.
    screen.beginWorld();
    screen.endWorld();
    screen.presentWorld();
    screen.beginInterface();
    screen.endInterface();
    screen.presentInterface();
    expectRgb(windowPixel(20, 30), 0, 0, 0, "target A cleared to black");
    EXPECT_EQ(windowPixel(20, 30)[3], 255);
    expectRgb(windowPixel(710, 510), 0, 0, 0, "target B cleared to transparent");
}

TEST_F(GameScreenGlTest, TheFirstDrawingOfTheInterfaceShowsInTheDefaultColour) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.beginWorld();
    screen.endWorld();
    screen.presentWorld();
    screen.beginInterface();
    drawFilledRect(700, 500, 20, 20);  // as a menu draws its background: no colour of its own
    screen.endInterface();
    screen.presentInterface();
    expectRgb(windowPixel(710, 510), 255, 255, 255, "the interface's first rectangle");
}

TEST_F(GameScreenGlTest, TintModesOverTheTargets) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.setTintMode(kTintBlack);
    frame(screen);
    expectRgb(windowPixel(20, 30), 0, 0, 0, "black tint hides the world");
    expectRgb(windowPixel(710, 510), 0, 0, 0, "and the interface");

    screen.setTintMode(kTintOwnColour);
    screen.setOwnTint(Color{1, 1, 1, 0.5f});
    frame(screen);
    expectRgb(windowPixel(20, 30), 128, 0, 0, "own tint at half alpha", 2);
    EXPECT_EQ(windowPixel(20, 30)[3], 255) << "the window is opaque under a translucent tint";

    screen.setTintMode(kTintFadeToBlack);
    for (int i = 0; i < 8; ++i) screen.update(16);  // red of the fade tint at 1 - 8 x 16 / 255
    frame(screen);
    expectRgb(windowPixel(20, 30), 127, 0, 0, "half way through the fade", 2);

    screen.setTintMode(kTintOff);
    frame(screen);
    expectRgb(windowPixel(20, 30), 255, 0, 0, "no tint");
}

TEST_F(GameScreenGlTest, TranslucentWorldDrawingShowsOpaqueWhetherThePresentBlendsOrNot) {
    // Half-transparent green over red leaves target A's alpha below 1 there. The present in
    // place writes the world unblended, the translucent and the moved ones blend it over the
    // window: all must show the blended colour, opaque.
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.beginWorld();
    applyColor(colorRed);
    drawFilledRect(10, 20, 30, 40);
    applyColor(Color{0, 1, 0, 0.5f});
    drawFilledRect(20, 20, 40, 40);
    resetColor();
    screen.endWorld();

    screen.presentWorld();
    expectRgb(windowPixel(25, 30), 127, 128, 0, "green over red, in place", 2);
    EXPECT_EQ(windowPixel(25, 30)[3], 255);
    expectRgb(windowPixel(50, 30), 0, 128, 0, "green over black", 2);
    EXPECT_EQ(windowPixel(50, 30)[3], 255);

    // The same world again under a translucent tint: now it is blended, and its alpha must
    // have been made opaque first, or the blend would let the black window show through.
    screen.setTintMode(kTintOwnColour);
    screen.setOwnTint(Color{1, 1, 1, 0.5f});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    screen.presentWorld();
    expectRgb(windowPixel(25, 30), 64, 64, 0, "under a half tint", 2);
    EXPECT_EQ(windowPixel(25, 30)[3], 255);
    screen.setTintMode(kTintOff);
}

TEST_F(GameScreenGlTest, ZoomShowsTheMiddleOfTheCanvasLarger) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.setZoom(0.25f);  // canvas columns 200..600 and rows 118..418 fill the window
    screen.beginWorld();
    applyColor(colorBlue);
    drawFilledRect(200, 118, 10, 10);
    resetColor();
    screen.endWorld();
    screen.presentWorld();
    expectRgb(windowPixel(2, 2), 0, 0, 255, "canvas (201, 119) at the window's corner");
    expectRgb(windowPixel(18, 18), 0, 0, 255, "ten canvas pixels are twenty window pixels");
    expectRgb(windowPixel(22, 22), 0, 0, 0, "past it");
    screen.setZoom(0.5f);  // ignored
    EXPECT_EQ(screen.zoom(), 0.25f);
}

TEST_F(GameScreenGlTest, ShakeMovesTheWorldOnly) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    crt::ScriptedDraws draws({0, 0});  // no tilt: straight up
    screen.shake().start(40.0f, 0.75f);
    screen.update(10);  // 10 pixels up
    frame(screen);
    expectRgb(windowPixel(10, 10), 255, 0, 0, "world moved up by 10");
    expectRgb(windowPixel(10, 50), 0, 0, 0, "its old bottom rows are empty");
    expectRgb(windowPixel(10, 595), 0, 0, 0, "the uncovered strip is black");
    EXPECT_EQ(windowPixel(10, 595)[3], 255) << "and opaque";
    expectRgb(windowPixel(710, 510), 0, 255, 0, "the interface stays");
}

// The frame of the fixture with a half-transparent blue rectangle over the red one: the
// window's pixels after it.
std::vector<std::uint8_t> blendedFrame(GameScreen& screen) {
    screen.beginWorld();
    applyColor(colorRed);
    drawFilledRect(10, 20, 30, 40);
    applyColor(Color{0, 0, 1, 0.5f});
    drawFilledRect(25, 30, 300, 200);
    resetColor();
    screen.endWorld();
    screen.presentWorld();
    return testsupport::windowPixels(kWindowWidth, kWindowHeight);
}

TEST_F(GameScreenGlTest, AWorldDrawnStraightIntoTheWindowShowsThePixelsOfItsTarget) {
    GameScreen viaTarget(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    const std::vector<std::uint8_t> want = blendedFrame(viaTarget);
    EXPECT_FALSE(viaTarget.worldInWindow()) << "off unless asked for";
    viaTarget.deleteTargets();

    GameScreen straight(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    straight.drawWorldInWindow(true);
    for (int i = 0; i < 2; ++i) {
        glClearColor(0, 1, 0, 1);  // an older frame in the window
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        const std::vector<std::uint8_t> got = blendedFrame(straight);
        EXPECT_TRUE(straight.worldInWindow());
        ASSERT_EQ(got.size(), want.size());
        // The window's rasteriser may round a blended or shaded pixel the other way: by one
        // step of a channel at most, nowhere more.
        int worst = 0;
        std::size_t where = 0;
        for (std::size_t b = 0; b < got.size(); ++b) {
            const int d = std::abs(int(got[b]) - int(want[b]));
            if (d > worst) {
                worst = d;
                where = b;
            }
        }
        EXPECT_LE(worst, 1) << "frame " << i << ", pixel " << where / 4 << ", byte " << where % 4;
    }
    expectRgb(windowPixel(12, 22), 255, 0, 0, "red alone");
    expectRgb(windowPixel(30, 35), 127, 0, 128, "blue over red", 2);
    expectRgb(windowPixel(400, 500), 0, 0, 0, "the older frame is cleared");
    straight.deleteTargets();
}

TEST_F(GameScreenGlTest, AWorldThatItsPresentMovesScalesOrTintsIsDrawnIntoItsTarget) {
    struct Case {
        const char* what;
        void (*set)(GameScreen&);
        int x, y, r, g, b;  // a window pixel of the red rectangle as the present shows it
    };
    const Case cases[] = {
        {"zoomed", [](GameScreen& s) { s.setZoom(0.25f); }, 0, 0, 0, 0, 0},
        {"tinted black", [](GameScreen& s) { s.setTintMode(kTintBlack); }, 20, 30, 0, 0, 0},
        {"shaken up by 10",
         [](GameScreen& s) {
             s.shake().start(40.0f, 0.75f);
             s.update(10);
         },
         10, 10, 255, 0, 0},
    };
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({0, 0});
        GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
        screen.drawWorldInWindow(true);
        c.set(screen);
        frame(screen);
        EXPECT_FALSE(screen.worldInWindow()) << c.what;
        expectRgb(windowPixel(c.x, c.y), c.r, c.g, c.b, c.what);
        screen.deleteTargets();
    }
}

TEST_F(GameScreenGlTest, AFadeInThatHasEndedInWhiteLetsTheWorldGoStraightToTheWindow) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.drawWorldInWindow(true);
    // A level's entry: black, then the fade in, which keeps its mode once it reaches white.
    screen.setTintMode(kTintBlack);
    screen.setTintMode(kTintFadeIn);
    screen.setFadeTint(Color{0.5f, 0.5f, 0.5f, 1.0f});
    frame(screen);
    EXPECT_FALSE(screen.worldInWindow()) << "halfway through the fade";
    expectRgb(windowPixel(20, 30), 127, 0, 0, "the world at half brightness", 2);
    screen.setFadeTint(colorDefault);
    ASSERT_EQ(screen.fade().tintMode, kTintFadeIn);
    frame(screen);
    EXPECT_TRUE(screen.worldInWindow()) << "the fade over";
    expectRgb(windowPixel(20, 30), 255, 0, 0, "the world as drawn");
    expectRgb(windowPixel(710, 510), 0, 255, 0, "the interface as drawn");
    screen.deleteTargets();
}

TEST_F(GameScreenGlTest, OnceAPresentComesWithoutAPassTheWorldKeepsToItsTarget) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.drawWorldInWindow(true);
    frame(screen);
    EXPECT_TRUE(screen.worldInWindow());
    screen.presentWorld();  // the same world shown again: only a target holds it
    frame(screen);
    EXPECT_FALSE(screen.worldInWindow());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    screen.presentWorld();
    expectRgb(windowPixel(20, 30), 255, 0, 0, "the repeated present shows the last world");
    expectRgb(windowPixel(400, 300), 0, 0, 0, "and its black canvas");
}

TEST_F(GameScreenGlTest, ALargerWindowShowsTheCanvasEdgeToEdge) {
    // 1024 x 768: the 800 x 600 canvas is stretched over the window from a 1024 x 1024 target.
    KORVANTH_REQUIRE_GL_WINDOW(1024, 768);
    GameScreen screen(1024, 768, false, ScreenContext::None);
    screen.beginWorld();
    applyColor(colorDefault);
    drawFilledRect(0, 0, 800, 600);
    screen.endWorld();
    screen.presentWorld();
    // The left and top edges sample the canvas's first texels only, not the far side of the
    // target through a wrap.
    for (auto [x, y] : {std::pair{0, 0}, {0, 400}, {500, 0}}) {
        expectRgb(windowPixel(x, y), 255, 255, 255,
                  "edge " + std::to_string(x) + "," + std::to_string(y), 0);
    }
    for (auto [x, y] : {std::pair{1023, 767}, {1023, 0}, {0, 767}, {512, 384}}) {
        EXPECT_EQ(windowPixel(x, y)[3], 255) << x << "," << y;
    }
    KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
}

TEST_F(GameScreenGlTest, TargetThatCannotBeCompletedIsAGraphicsError) {
    // A canvas wider than any texture the GL can make: target A cannot be completed.
    try {
        GameScreen screen(60000, 600, false, ScreenContext::None);
        FAIL() << "no error";
    } catch (const gfxerror::gfxError& e) {
        EXPECT_STREQ(e.what(), "Screen init, openGL Bad Framebuffer operation.");
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    testsupport::bindWindowFramebuffer();
}

TEST_F(GameScreenGlTest, ScreenshotOfTheWindowIsABmpOfItsSize) {
    testsupport::TempDir dir;
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    frame(screen);
    auto shot = screen.capture();
    ASSERT_EQ(shot->width, kWindowWidth);
    ASSERT_EQ(shot->height, kWindowHeight);
    EXPECT_EQ(shot->byteCount, static_cast<std::uint32_t>(kWindowWidth * kWindowHeight * 4));
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 9;
    when.tm_min = 7;
    when.tm_sec = 3;
    ASSERT_TRUE(shot->saveBmpAt(when));
    SDL_Surface* bmp = SDL_LoadBMP("SCREEN202635973.bmp");
    ASSERT_NE(bmp, nullptr) << SDL_GetError();
    EXPECT_EQ(bmp->w, kWindowWidth);
    EXPECT_EQ(bmp->h, kWindowHeight);
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, kWindowWidth, kWindowHeight, 32, 0xff,
                                            0xff00, 0xff0000, 0);
    SDL_BlitSurface(bmp, nullptr, rgb, nullptr);
    auto at = [&](int x, int y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                            y * rgb->pitch);
        return row[x] & 0xffffff;
    };
    EXPECT_EQ(at(20, 30), 0x0000ffu);    // red, top row first as on screen
    EXPECT_EQ(at(710, 510), 0x00ff00u);  // green
    EXPECT_EQ(at(400, 300), 0u);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(bmp);
}

TEST_F(GameScreenGlTest, StretchScalesAMovieFrameToTheCanvasWidth) {
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    screen.beginInterface();
    // A 200 x 100 picture at the target's origin: left half red, right half blue.
    applyColor(colorRed);
    drawFilledRect(0, 0, 100, 100);
    applyColor(colorBlue);
    drawFilledRect(100, 0, 100, 100);
    resetColor();
    screen.stretchToCanvas(0, 0, 200, 100);  // to 800 x 400, 100 rows from the top
    screen.endInterface();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    screen.presentInterface();
    expectRgb(windowPixel(100, 300), 255, 0, 0, "left half");
    expectRgb(windowPixel(700, 300), 0, 0, 255, "right half");
    expectRgb(windowPixel(700, 110), 0, 0, 255, "top edge of the stretched frame");
    expectRgb(windowPixel(400, 50), 0, 0, 0, "above it");
    expectRgb(windowPixel(400, 550), 0, 0, 0, "below it");
}

TEST_F(GameScreenGlTest, WithoutTargetsEverythingGoesStraightToTheWindow) {
    GameScreen screen(kWindowWidth, kWindowHeight, true, ScreenContext::None);
    EXPECT_EQ(screen.framebufferA(), 0u);
    screen.setZoom(0.35f);
    screen.setTintMode(kTintBlack);
    screen.shake().start(40.0f, 0.75f);
    screen.update(10);
    screen.beginWorld();
    applyColor(colorRed);
    drawFilledRect(10, 20, 30, 40);
    resetColor();
    screen.endWorld();
    screen.presentWorld();  // nothing to present: zoom, tint and shake change nothing
    expectRgb(windowPixel(10, 20), 255, 0, 0, "upright at its canvas place");
    expectRgb(windowPixel(39, 59), 255, 0, 0, "bottom-right");
    expectRgb(windowPixel(10, 60), 0, 0, 0, "below");
    screen.stretchToCanvas(0, 0, 10, 10);  // nothing without targets
    screen.deleteTargets();
}

}  // namespace
