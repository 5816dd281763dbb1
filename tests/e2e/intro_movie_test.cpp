// The real program plays the intro sequence at start, seen in its window: the logo, cut short
// by a key past its first frames, then the intro.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GameRun.h"
#include "encoders/SmackerWriter.h"

namespace {

// A movie of one colour, with sound, at 15 frames a second.
std::string oneColourMovie(encoders::SmackerColor colour, int frames, std::uint32_t width,
                           std::uint32_t height) {
    encoders::SmackerMovie m;
    m.width = width;
    m.height = height;
    m.frameRate = -6667;
    m.tracks[0] = encoders::SmackerAudioTrack{22050, 1, 16, true};
    for (int n = 0; n < frames; ++n) {
        encoders::SmackerFrame f;
        f.pixels.assign(width * height, 1);
        f.palette[1] = colour;
        for (int i = 0; i < 1470; ++i) {
            f.audio[0].push_back(static_cast<std::uint8_t>(i * 7));
            f.audio[0].push_back(static_cast<std::uint8_t>(i % 50));
        }
        m.frames.push_back(std::move(f));
    }
    auto bytes = encoders::writeSmacker(m);
    return std::string(bytes.begin(), bytes.end());
}

// The start-up data with the logo (red) and the intro (green) in the data archive.
void writeMovieData(const std::string& dir, int frames, std::uint32_t width, std::uint32_t height) {
    e2e::writeData(dir);
    std::vector<encoders::ArchiveEntry> files = e2e::startupGraphics();
    files.emplace_back("gendata\\logo.smk", oneColourMovie({63, 0, 0}, frames, width, height));
    files.emplace_back("gendata\\zarvek1.smk", oneColourMovie({0, 63, 0}, frames, width, height));
    encoders::writeArchive(dir + "/Data/game_data/data.mpq", files);
}

using Rgb = std::array<int, 3>;

Rgb windowPixel(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {-1, -1, -1};
    unsigned long p = XGetPixel(image, 0, 0);
    Rgb rgb = {static_cast<int>((p & image->red_mask) >> 16),
               static_cast<int>((p & image->green_mask) >> 8),
               static_cast<int>(p & image->blue_mask)};
    XDestroyImage(image);
    return rgb;
}

bool isRed(const Rgb& c) {
    return c[0] > 200 && c[1] < 50 && c[2] < 50;
}
bool isGreen(const Rgb& c) {
    return c[0] < 50 && c[1] > 200 && c[2] < 50;
}

class IntroMovieTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
    }
    void TearDown() override {
        if (window) display->close(window);
        if (pid > 0) {
            EXPECT_EQ(e2e::waitExit(pid, 20000), 0);
        }
    }
    void start() {
        pid = e2e::launch(dir.path(), {"window"});
        ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"), "APP: Event loop started.", pid, 30000))
            << testsupport::readFile(dir.file("stderr.txt"));
        display = std::make_unique<e2e::XDisplay>();
        window = display->find("Korvanth", 10000);
        ASSERT_NE(window, 0u);
    }
    // Milliseconds until the middle of the window shows the colour; -1 when it never does.
    int waitFor(bool (*colour)(const Rgb&), int timeoutMs) {
        const e2e::Clock clock;
        if (!e2e::waitUntil([&] { return colour(windowPixel(display->get(), window, 400, 300)); },
                            timeoutMs, "a colour in the middle of the window"))
            return -1;
        return clock.ms();
    }

    testsupport::TempDir dir{false};
    // Opened after the launch, so the program does not inherit the connection.
    std::unique_ptr<e2e::XDisplay> display;
    pid_t pid = -1;
    Window window = 0;
};

TEST_F(IntroMovieTest, LogoThenIntroFillTheWindowAndAKeyCutsTheLogoShort) {
    writeMovieData(dir.path(), 150, 320, 240);  // ten seconds each
    start();
    ASSERT_GE(waitFor(isRed, 10000), 0) << "the logo never showed";
    const e2e::Clock logo;
    // 320 x 240 scaled to the 800 x 600 canvas: the corners are the movie's.
    EXPECT_TRUE(isRed(windowPixel(display->get(), window, 3, 3)));
    EXPECT_TRUE(isRed(windowPixel(display->get(), window, 796, 596)));
    std::string moveIn = "xdotool mousemove --window " + std::to_string(window) + " 400 300";
    ASSERT_EQ(std::system(moveIn.c_str()), 0);
    // Its first frames cannot be skipped: a key every half second until one cuts it short.
    EXPECT_TRUE(e2e::repeatUntil(
        [] { EXPECT_EQ(std::system("xdotool key space"), 0); }, 500,
        [&] { return isGreen(windowPixel(display->get(), window, 400, 300)); }, 8000,
        "a key to cut the logo short"))
        << "the intro did not follow the cut logo";
    EXPECT_LT(logo.ms(), 8000) << "the logo played its ten seconds";
    std::string log = testsupport::readFile(dir.file("log.txt"));
    EXPECT_EQ(log.find("cannot be played"), std::string::npos) << log;
}

}  // namespace
