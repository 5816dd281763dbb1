// The real program under Xvfb: it starts on archives written through StormLib, logs the
// container's steps in order, runs its loop until its window is closed, and reports a missing
// archive; the argument "window" gives the fixed 800 x 600 window. A normal start writes
// nothing on standard error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "GameRun.h"
#include "platform/SoundCards.h"

using ::testing::HasSubstr;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
    }
    std::string log() const { return testsupport::readFile(dir.file("log.txt")); }

    // Starts the program, waits for its loop, closes its window; the exit code.
    int runUntilClosed(const std::vector<std::string>& args, int* width = nullptr,
                       int* height = nullptr) {
        pid_t pid = e2e::launch(dir.path(), args);
        e2e::XDisplay display;
        bool looping =
            e2e::waitForText(dir.file("log.txt"), "APP: Event loop started.", pid, 30000);
        EXPECT_TRUE(looping) << testsupport::readFile(dir.file("stderr.txt"));
        Window window = looping ? display.find("Korvanth", 10000) : 0;
        EXPECT_NE(window, 0u) << "no window titled Korvanth";
        if (window && width && height) display.size(window, *width, *height);
        if (window) display.close(window);
        return e2e::waitExit(pid, 20000);
    }

    testsupport::TempDir dir{false};
};

TEST_F(StartupTest, StartsLogsItsStepsRunsAndEndsWhenTheWindowIsClosed) {
    e2e::writeData(dir.path());
    EXPECT_EQ(runUntilClosed({}), 0) << testsupport::readFile(dir.file("stderr.txt"));
    std::string text = log();
    std::vector<std::string> order = {
        "APP: Initializing application.",
        "APP: Initializing SDL.",
        "APP: Creating resolution list.",
        "APP: SDL setting inital video mode succed.",
        "APP: SDL initialization successful.",
        "APP: GameContainer initialization start.",
        "APP: GameContainer: initializing MPQ's completed.",
        "APP: GameContainer: initializing Mixer instance completed.",
        "APP: GameContainer: initializing GameScreen controller completed.",
        "APP: GameContainer: creating GameManager instance completed.",
        "APP: GameContainer: creating MovieManager instance completed.",
        "APP: GameContainer: creating EntityId instance completed.",
        "APP: GameContainer initialization finished with success.",
        "APP: Event loop started.",
        "APP: Event loop finished.",
        "APP: Clean started.",
        "APP: GameContainer finalization started.",
        "APP: GameContainer finalization completed.",
        "APP: Clean finished.",
    };
    std::size_t at = 0;
    for (const std::string& line : order) {
        std::size_t found = text.find(line + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
        at = found;
    }
    EXPECT_EQ(text.find("Window icon not found"), std::string::npos);
    // The start looks for the archives on CD drives too, with nothing to say about it.
    EXPECT_EQ(testsupport::readFile(dir.file("stderr.txt")), "")
        << "a normal start writes nothing on standard error";
    std::vector<std::string> all = lines(text);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().rfind("LOG END AT = ", 0), 0u) << all.back();
}

TEST_F(StartupTest, WithoutTheBaseArchiveShowsTheGamecontainerErrorAndExits2) {
    e2e::writeData(dir.path(), false);
    pid_t pid = e2e::launch(dir.path(), {});
    EXPECT_EQ(e2e::waitExit(pid, 30000), 2);
    EXPECT_THAT(testsupport::readFile(dir.file("stderr.txt")),
                HasSubstr("Gamecontainer error: File not found error.\nProgram requires "
                          "\"zarvdat.mpq\" to run."));
    std::string text = log();
    EXPECT_THAT(text, HasSubstr("APP: Gamecontainer error: File not found error."));
    EXPECT_THAT(text, HasSubstr("LOG END AT = "));
}

TEST_F(StartupTest, WindowArgumentSelectsTheFixed800x600Mode) {
    e2e::writeData(dir.path());
    int width = 0, height = 0;
    EXPECT_EQ(runUntilClosed({"window"}, &width, &height), 0);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_THAT(log(), HasSubstr("APP: 800x600 static resolution mode."));
    EXPECT_EQ(testsupport::readFile(dir.file("stderr.txt")), "");
}

// A machine without a sound card, the player having chosen no OpenAL settings: the start
// writes nothing on standard error (neither the sound libraries' complaints nor OpenAL's), the
// log says once that the game plays silent, and the game runs and ends as with sound.
TEST_F(StartupTest, WithoutASoundDeviceStartsQuietAndSaysSoInItsLog) {
    if (platform::hasSoundCard()) GTEST_SKIP() << "this machine has a sound card";
    e2e::writeData(dir.path());
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"ALSOFT_DRIVERS", "ALSOFT_LOGLEVEL", "ALSOFT_CONF"}) {
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        unsetenv(name);
    }
    const int exitCode = runUntilClosed({"window"});
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(testsupport::readFile(dir.file("stderr.txt")), "");
    const std::string text = log();
    const std::string silent = "SFX: no sound device: the game plays silent.\n";
    EXPECT_EQ(e2e::countOf(text, silent), 1) << text;
    EXPECT_LT(text.find(silent), text.find("APP: GameContainer: initializing Mixer instance completed."));
    EXPECT_THAT(text, HasSubstr("APP: Clean finished."));
}

}  // namespace
