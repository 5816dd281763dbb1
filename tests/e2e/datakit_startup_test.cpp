// The real program on the synthetic data kit: it starts with every container step logged, plays
// both intro movies (each seen in a capture of its window by its own placeholder colours), asks
// for the title screen and ends cleanly; taking single files away from the kit ends the start
// with the matching error and exit code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GameRun.h"
#include "audio/MovieTable.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitMovies.h"
#include "support/StartupLog.h"
#include "world/assets/UiArtTable.h"

using ::testing::HasSubstr;

namespace {

// A capture of the 800 x 600 window ("window" argument: the canvas is the window), read for
// the intro movies and the title.
class Shot : public e2e::WindowCapture {
  public:
    using e2e::WindowCapture::WindowCapture;

    // Whether most tile middles of the movie's placeholder frame show its own colours (the
    // sweeping bar covers a few; the 640 x 480 frame fills the window).
    bool showsMovie(int movie) const {
        int matching = 0;
        for (std::uint32_t y = 30; y < 480; y += 60) {
            for (std::uint32_t x = 40; x < 640; x += 80) {
                matching += e2e::nearColour(at(int(x * 1.25), int(y * 1.25)),
                                            datakit::placeholderMovieColour(movie, x, y));
            }
        }
        return matching >= 56;
    }

    // The title's background at points clear of its logo (menus at (80, 60) of the window).
    bool showsTitle() const {
        const datakit::Rgb colour = datakit::menuPictureColour(uiart::kTitle);
        for (auto [x, y] : {std::array<int, 2>{96, 76}, {680, 160}, {128, 460}, {680, 500}}) {
            if (!e2e::nearColour(at(x, y), colour)) return false;
        }
        return true;
    }
};

class DataKitStartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* name = std::getenv("DISPLAY");
        if (!name || !*name) GTEST_SKIP() << "needs an X display (xvfb-run)";
    }
    void TearDown() override {
        if (pid > 0 && e2e::running(pid)) e2e::waitExit(pid, 0);
    }

    void makeKit(const std::vector<std::string>& without = {}) {
        std::string failure = e2e::copyKit(dir.path(), without);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::string log() const { return testsupport::readFile(dir.file("log.txt")); }
    std::string errors() const { return testsupport::readFile(dir.file("stderr.txt")); }

    // Starts the program and follows its window through both intro movies to the title;
    // which of the three it saw, in the order it saw them.
    std::vector<std::string> watchIntroToTitle() {
        std::vector<std::string> seen;
        pid = e2e::launch(dir.path(), {"window"});
        display = std::make_unique<e2e::XDisplay>();
        if (!e2e::waitForText(dir.file("log.txt"), "APP: Event loop started.", pid, 30000)) {
            return seen;
        }
        window = display->find("Korvanth", 10000);
        if (!window) return seen;
        const std::vector<QueuedMovie> intro = movieSequence(1);
        e2e::waitUntil(
            [&] {
                Shot shot(display->get(), window);
                std::string now;
                for (const QueuedMovie& queued : intro) {
                    if (shot.showsMovie(queued.movie))
                        now = "movie " + std::to_string(queued.movie);
                }
                if (shot.showsTitle()) now = "title";
                if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
                return !seen.empty() && seen.back() == "title";
            },
            20000, "the intro to reach the title");
        return seen;
    }
    std::vector<std::string> expectedIntro() const {
        std::vector<std::string> expected;
        for (const QueuedMovie& queued : movieSequence(1)) {
            expected.push_back("movie " + std::to_string(queued.movie));
        }
        expected.push_back("title");
        return expected;
    }
    // Closes the window, as a user would end the program from the title.
    int quit() {
        display->close(window);
        return e2e::waitExit(pid, 20000);
    }

    testsupport::TempDir dir{false};
    std::unique_ptr<e2e::XDisplay> display;
    pid_t pid = -1;
    Window window = 0;
};

TEST_F(DataKitStartupTest, LogsEveryStepPlaysBothIntroMoviesReachesTheTitleAndQuits) {
    makeKit();
    std::vector<std::string> seen = watchIntroToTitle();
    EXPECT_EQ(seen, expectedIntro()) << errors();
    std::string text = log();
    std::size_t at = 0;
    for (const char* line : testsupport::kContainerStartupLines) {
        std::size_t found = text.find(std::string(line) + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
        at = found + 1;
    }
    ASSERT_NE(window, 0u);
    EXPECT_EQ(quit(), 0) << errors();
    text = log();
    EXPECT_EQ(text.find("cannot be played"), std::string::npos) << text;
    EXPECT_NE(text.rfind("\nLOG END AT = "), std::string::npos);
}

TEST_F(DataKitStartupTest, WithoutASoundDeviceTheIntroStillPlaysToTheTitle) {
    makeKit();
    setenv("ALSOFT_DRIVERS", "nonexistent", 1);
    std::vector<std::string> seen = watchIntroToTitle();
    setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_EQ(seen, expectedIntro()) << errors();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(quit(), 0) << errors() << log();
    EXPECT_EQ(log().find("Sfx error"), std::string::npos);
}

// A file the start-up cannot do without: the error's box text on standard error, its exit code.
struct MissingFile {
    const char* name;     // as the kit's --without takes it
    const char* message;  // what the program says
    const char* box;      // the error's box title
    int exitCode;
};

class DataKitMissingFileTest : public DataKitStartupTest,
                               public ::testing::WithParamInterface<MissingFile> {};

TEST_P(DataKitMissingFileTest, EndsTheStartWithItsErrorAndExitCode) {
    const MissingFile& missing = GetParam();
    if (std::string(missing.name) == "data.mpq") {
        makeKit();
        std::filesystem::remove(dir.file("Data/game_data/data.mpq"));
    } else {
        makeKit({missing.name});
    }
    pid = e2e::launch(dir.path(), {"window"});
    EXPECT_EQ(e2e::waitExit(pid, 30000), missing.exitCode) << errors();
    EXPECT_THAT(errors(), HasSubstr(missing.box));
    EXPECT_THAT(errors(), HasSubstr(missing.message));
    EXPECT_EQ(log().find("APP: GameContainer initialization finished"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    StartupFiles, DataKitMissingFileTest,
    ::testing::Values(
        MissingFile{"data.mpq", "Program requires \"data.mpq\" to run.", "Gamecontainer error", 2},
        MissingFile{"palette\\general.pal", "Failed to create palette file: palette\\general.pal.",
                    "Graphics error", 3},
        MissingFile{"ctrlpan\\smaltext.cel",
                    "Cannot read or locate animation file in mpq archive: ctrlpan\\smaltext.cel.",
                    "File error", 4}),
    [](const ::testing::TestParamInfo<MissingFile>& info) {
        return std::string(info.index == 0   ? "DataArchive"
                           : info.index == 1 ? "GeneralPalette"
                                             : "SmallFont");
    });

}  // namespace
