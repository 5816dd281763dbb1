// The movie view drawn for real: each frame through its palette, scaled to the canvas, black around
// it.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "audio/AudioRig.h"
#include "audio/MovieManager.h"
#include "encoders/SmackerWriter.h"
#include "gfx/GameScreen.h"
#include "render/MovieView.h"
#include "support/GlWindow.h"

using testsupport::windowPixel;

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

// Both callbacks do nothing; the tests ask the player itself which clip and frame it has reached.
struct NoHost : MovieHost {
    void setTintMode(int) override {}
    void onMovieFinished() override {}
};

// Frame n: the left half palette entry 1, the right half entry 2; entry 1 is red in frame
// 0 and green later, entry 2 blue.
std::string twoColourMovie(std::uint32_t width, std::uint32_t height, int frames) {
    encoders::SmackerMovie m;
    m.width = width;
    m.height = height;
    // A frame time in milliseconds, not frames per second: eight steps of 16 ms make 128 ms, which
    // lies within frame 1.
    m.frameRate = 100;
    for (int n = 0; n < frames; ++n) {
        encoders::SmackerFrame f;
        f.pixels.resize(width * height);
        for (std::uint32_t y = 0; y < height; ++y)
            for (std::uint32_t x = 0; x < width; ++x)
                f.pixels[y * width + x] = x < width / 2 ? 1 : 2;
        // Smacker colours have six bits a channel, so 63 is full strength and is expected as 255
        // in the window. The pixel indices are the same in each frame, so the turn from red to
        // green can come only from the palette.
        f.palette[1] = n == 0 ? encoders::SmackerColor{63, 0, 0} : encoders::SmackerColor{0, 63, 0};
        f.palette[2] = {0, 0, 63};
        m.frames.push_back(std::move(f));
    }
    auto bytes = encoders::writeSmacker(m);
    return std::string(bytes.begin(), bytes.end());
}

class MovieViewGlTest : public ::testing::Test {
  protected:
    void SetUp() override { KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight); }
    // OpenGL keeps an error flag until it is read, so this one check catches an error raised
    // anywhere in the test's drawing.
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    // One interface pass with the view, shown in the window.
    void show(GameScreen& screen, MovieView& view) {
        // White is a colour no test expects, so a place the view leaves unpainted fails even where
        // black is wanted.
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        screen.beginInterface();
        view.draw();
        screen.endInterface();
        screen.presentInterface();
    }

    // The player is built from the host and the mixer, so it must be declared after them; it is
    // also destroyed before them.
    audiotest::AudioRig audio{16, false};
    NoHost host;
    MovieManager player{host, audio.mixer};
};

// Allows 2 steps of rounding per channel and ignores alpha.
void expectMovieRgb(const std::array<std::uint8_t, 4>& got, int r, int g, int b, const char* what) {
    EXPECT_NEAR(got[0], r, 2) << what;
    EXPECT_NEAR(got[1], g, 2) << what;
    EXPECT_NEAR(got[2], b, 2) << what;
}

TEST_F(MovieViewGlTest, FrameFillsTheCanvasScaledAndFollowsThePalette) {
    audio.files.files[movieFile(1)] = twoColourMovie(640, 480, 3);
    player.queueMovie(1, false);
    ASSERT_TRUE(player.startNext());
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    MovieView view;
    view.bind(player, screen);
    // Binding alone takes no frame: the index stays -1 until the first draw.
    EXPECT_EQ(view.frameIndex(), -1);
    player.update(16);
    show(screen, view);
    EXPECT_EQ(view.frameIndex(), 0);
    expectMovieRgb(windowPixel(2, 2), 255, 0, 0, "top-left corner");
    expectMovieRgb(windowPixel(396, 300), 255, 0, 0, "left of the middle");
    expectMovieRgb(windowPixel(404, 300), 0, 0, 255, "right of the middle");
    expectMovieRgb(windowPixel(797, 597), 0, 0, 255, "bottom-right corner");

    for (int i = 0; i < 7; ++i) player.update(16);  // frame 1: entry 1 turns green
    ASSERT_EQ(player.currentClip()->frame(), 1);
    show(screen, view);
    EXPECT_EQ(view.frameIndex(), 1);
    expectMovieRgb(windowPixel(100, 300), 0, 255, 0, "left half in frame 1");
}

// The probes fit an 800x600 window: 200x100 grows by 4 to 800x400, which leaves 100 rows above and
// below. The picture then covers rows 100 to 499, so 103 and 496 lie just inside it, 50 and 550 in
// the bars.
TEST_F(MovieViewGlTest, WideMovieIsCentredWithBlackAboveAndBelow) {
    audio.files.files[movieFile(1)] = twoColourMovie(200, 100, 2);
    player.queueMovie(1, false);
    ASSERT_TRUE(player.startNext());
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    MovieView view;
    view.bind(player, screen);
    player.update(16);
    show(screen, view);
    expectMovieRgb(windowPixel(100, 50), 0, 0, 0, "above");
    expectMovieRgb(windowPixel(100, 103), 255, 0, 0, "first rows");
    expectMovieRgb(windowPixel(700, 496), 0, 0, 255, "last rows");
    expectMovieRgb(windowPixel(700, 550), 0, 0, 0, "below");
}

// Later movies of a sequence are shown at the size of the first.
TEST_F(MovieViewGlTest, LaterMovieOfAnotherSizeKeepsTheFirstSize) {
    audio.files.files[movieFile(0)] = twoColourMovie(160, 120, 1);
    audio.files.files[movieFile(1)] = twoColourMovie(320, 120, 2);
    player.queueMovie(0, false);
    player.queueMovie(1, false);
    ASSERT_TRUE(player.startNext());
    GameScreen screen(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    MovieView view;
    view.bind(player, screen);
    // Steps until the second clip takes over, ten at most so that a stuck player cannot hang the
    // test. Stopping at once keeps that clip in its red frame 0.
    for (int i = 0; i < 10 && player.currentClip()->width() == 160; ++i) player.update(50);
    ASSERT_EQ(player.currentClip()->width(), 320);
    // This is the first draw, so the width of 160 cannot come from an earlier one. At scale 5,
    // window column 700 shows frame column 140, which is red; fitted to 320 columns it would be
    // column 280, which is blue.
    show(screen, view);
    EXPECT_EQ(view.frameWidth(), 160);
    // The left 160 columns of the 320-wide frame (all entry 1) fill the width.
    expectMovieRgb(windowPixel(700, 300), 255, 0, 0, "right edge shows the frame's left half");
}

// Without render targets the frame goes straight to the window, where it is seen too.
TEST_F(MovieViewGlTest, WithoutTargetsTheFrameStillShows) {
    audio.files.files[movieFile(1)] = twoColourMovie(640, 480, 1);
    player.queueMovie(1, false);
    ASSERT_TRUE(player.startNext());
    // The third argument is what sets this screen apart from those of the other tests.
    GameScreen screen(kWindowWidth, kWindowHeight, true, ScreenContext::None);
    MovieView view;
    view.bind(player, screen);
    player.update(16);
    show(screen, view);
    expectMovieRgb(windowPixel(100, 300), 255, 0, 0, "left half");
    expectMovieRgb(windowPixel(700, 300), 0, 0, 255, "right half");
}

}  // namespace
