// The real program on the synthetic data kit: it starts, plays the intro movies (seen in a
// capture of its window) and ends cleanly; taking single files away from the
// kit ends the start with the matching error and exit code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "GameRun.h"

using ::testing::HasSubstr;

namespace {

// The share of sample points in the middle of the window that are lit (not near black).
double litShare(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return 0;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 0;
    int lit = 0, samples = 0;
    for (int y = attributes.height / 3; y < 2 * attributes.height / 3; y += 16) {
        for (int x = attributes.width / 4; x < 3 * attributes.width / 4; x += 16) {
            unsigned long pixel = XGetPixel(image, x, y);
            int sum = int((pixel >> 16) & 0xFF) + int((pixel >> 8) & 0xFF) + int(pixel & 0xFF);
            lit += sum > 30;
            ++samples;
        }
    }
    XDestroyImage(image);
    return samples ? double(lit) / samples : 0;
}

class DataKitStartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
    }

    void makeKit(const std::vector<std::string>& without = {}) {
        std::string failure = e2e::copyKit(dir.path(), without);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::string log() const { return testsupport::readFile(dir.file("log.txt")); }
    std::string errors() const { return testsupport::readFile(dir.file("stderr.txt")); }

    testsupport::TempDir dir{false};
};

TEST_F(DataKitStartupTest, StartsShowsTheIntroMoviesAndEndsCleanly) {
    makeKit();
    pid_t pid = e2e::launch(dir.path(), {"window"});
    e2e::XDisplay display;
    ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"),
                                 "APP: GameContainer initialization finished with success.", pid,
                                 30000))
        << errors();
    Window window = display.find("Korvanth", 10000);
    ASSERT_NE(window, 0u);
    // The placeholder movies fill the frame with coloured tiles: while they play, most of the
    // middle of the window is lit.
    double best = 0;
    for (int waited = 0; waited < 8000 && best < 0.75; waited += 200) {
        e2e::pause(200);
        best = std::max(best, litShare(display.get(), window));
    }
    EXPECT_GE(best, 0.75) << "the intro movie was never seen in the window";
    display.close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    std::string text = log();
    EXPECT_THAT(text, HasSubstr("APP: GameContainer initialization finished with success.\n"));
    EXPECT_EQ(text.find("cannot be played"), std::string::npos) << text;
    EXPECT_NE(text.rfind("\nLOG END AT = "), std::string::npos);
}

TEST_F(DataKitStartupTest, WithoutTheDataArchiveExits2WithItsMessage) {
    makeKit();
    std::filesystem::remove(dir.file("Data/game_data/data.mpq"));
    pid_t pid = e2e::launch(dir.path(), {"window"});
    EXPECT_EQ(e2e::waitExit(pid, 30000), 2);
    EXPECT_THAT(errors(), HasSubstr("Program requires \"data.mpq\" to run."));
}

TEST_F(DataKitStartupTest, WithoutASoundDeviceTheIntroStillPlaysToTheEnd) {
    makeKit();
    setenv("ALSOFT_DRIVERS", "nonexistent", 1);
    pid_t pid = e2e::launch(dir.path(), {"window"});
    setenv("ALSOFT_DRIVERS", "null", 1);
    e2e::XDisplay display;
    ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"),
                                 "APP: GameContainer initialization finished with success.", pid,
                                 30000))
        << errors();
    Window window = display.find("Korvanth", 10000);
    ASSERT_NE(window, 0u);
    double best = 0;
    for (int waited = 0; waited < 8000; waited += 200) {  // both intro movies, silently
        e2e::pause(200);
        best = std::max(best, litShare(display.get(), window));
    }
    EXPECT_GE(best, 0.75) << "the intro movie was never seen in the window";
    EXPECT_TRUE(e2e::running(pid)) << errors();
    display.close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors() << log();
    EXPECT_EQ(log().find("Sfx error"), std::string::npos);
}

}  // namespace
