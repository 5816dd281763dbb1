// The game container's start-up and teardown: archive checks, the logged order of the
// managers, the intro sequence, and finalization.
#include <iterator>
#include <string>
#include <vector>

#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "common/Errors.h"
#include "support/StartupLog.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using GameContainerStartTest = ContainerFixture;

// Destroying the container is part of the run, so one log covers creation through finalization.
// The filtered lines are compared as a whole list: a missing, extra or swapped line fails.
TEST_F(GameContainerStartTest, LogsEveryStepInOrder) {
    start();
    // Must come before the log is read, since the two finalization lines are written during this
    // teardown.
    container.reset();
    std::vector<std::string> expected = {"APP: GameContainer creation start.",
                                         "APP: GameContainer creation finished."};
    expected.insert(expected.end(), std::begin(testsupport::kContainerStartupLines),
                    std::end(testsupport::kContainerStartupLines));
    expected.push_back("APP: GameContainer finalization started.");
    expected.push_back("APP: GameContainer finalization completed.");
    EXPECT_THAT(logLines("APP: GameContainer"), ElementsAreArray(expected));
}

TEST_F(GameContainerStartTest, CreatesTheManagersInOrderAndReadsFilesPatchFirst) {
    start(1280, 720);
    const auto& j = factory.journal;
    // Gives the index of the first matching entry, or the journal's size when there is none. A
    // missing entry therefore passes as the right side of a comparison but fails as the left side
    // of the next, so the checks below have to stay linked as a chain.
    auto at = [&](const std::string& entry) {
        return std::find(j.begin(), j.end(), entry) - j.begin();
    };
    EXPECT_LT(at("mixer initialize"), at("images resetPalette"));
    EXPECT_LT(at("images resetPalette"), at("screen created 1280x720"));
    EXPECT_LT(at("screen created 1280x720"), at("screen palette levels\\towndata\\town.pal"));
    // The view keeps the window's shape at a height of 600: 600 * 1280 / 720 = 1066.67, cut to
    // 1066.
    EXPECT_LT(at("screen palette levels\\towndata\\town.pal"),
              at("view offsets 1066x600 1066x600"));
    EXPECT_LT(at("view offsets 1066x600 1066x600"), at("view renderManager"));
    EXPECT_LT(at("view renderManager"), at("textManager"));
    // Closes the chain: a missing last entry would have the index j.size() and fail here. The cast
    // keeps both sides signed.
    EXPECT_LT(at("textManager"), std::ptrdiff_t(j.size()));
    EXPECT_EQ(factory.mixerDouble.volumeSteps, 20);
    EXPECT_EQ(factory.screen->tintMode, 2);

    EXPECT_THAT(factory.opened,
                ElementsAre("found/Data\\game_data\\patch.mpq", "found/Data\\game_data\\music.mpq",
                            "found/Data\\game_data\\data.mpq", "found/zarvdat.mpq"));
    EXPECT_TRUE(container->initialised());
    EXPECT_TRUE(container->interfacePass());
    EXPECT_FALSE(container->fpsOverlay());
}

TEST_F(GameContainerStartTest, OptionalArchivesMayBeMissing) {
    // Names are listed here as the game asks for them; the opened list holds the path after the
    // lookup, with "found/" in front.
    factory.missing = {"Data\\game_data\\patch.mpq", "Data\\game_data\\music.mpq", "vothrane.mpq",
                       "vtmonk.mpq"};
    start();
    EXPECT_THAT(factory.opened,
                ElementsAre("found/Data\\game_data\\data.mpq", "found/zarvdat.mpq"));
}

TEST_F(GameContainerStartTest, MissingRequiredArchiveStopsTheStartBeforeOpeningAnything) {
    struct Case {
        const char* missing;
        const char* text;
    } cases[] = {
        {"zarvdat.mpq", "File not found error.\nProgram requires \"zarvdat.mpq\" to run."},
        {"Data\\game_data\\data.mpq",
         "File not found error.\nProgram requires \"data.mpq\" to run."},
    };
    for (const Case& c : cases) {
        factory.missing = {c.missing};
        container = std::make_unique<GameContainer>(window, factory);
        try {
            container->initialize();
            // Reached only when initialize() returns normally. The text is compared only in the
            // catch block, so without this line a start that throws nothing would skip that check.
            ADD_FAILURE() << "no error for " << c.missing;
        } catch (const error::zarvekError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        // The test does not clear this list between the cases, so it also shows that the earlier
        // case opened nothing.
        EXPECT_TRUE(factory.opened.empty());
        EXPECT_FALSE(container->initialised());
        container.reset();
    }
}

// A required archive that is there but does not open stops the start with its name; an
// optional one is skipped (the archive set logs it) and the start goes on.
TEST_F(GameContainerStartTest, ArchiveThatDoesNotOpenIsNamedOrSkipped) {
    factory.unopenable = {"Data\\game_data\\patch.mpq"};
    start();
    EXPECT_TRUE(container->initialised());
    container.reset();

    for (const char* name : {"zarvdat.mpq", "Data\\game_data\\data.mpq"}) {
        SCOPED_TRACE(name);
        // The assignment replaces the earlier list, so only this one archive fails to open.
        factory.unopenable = {name};
        container = std::make_unique<GameContainer>(window, factory);
        try {
            container->initialize();
            ADD_FAILURE() << "no error";
        } catch (const error::zarvekError& e) {
            // Unlike the error for a missing file, this text carries the whole found path and not
            // just the file name.
            EXPECT_EQ(std::string(e.what()),
                      std::string("File error.\nProgram cannot open \"found/") + name +
                          "\": the archive is damaged or unreadable.");
        }
        std::vector<std::string> lines = logLines("APP: Required archive");
        // Fatal on purpose, because back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        // The log may still hold the line of the earlier case, so only the newest one is compared.
        EXPECT_EQ(lines.back(),
                  std::string("APP: Required archive found/") + name + " cannot be opened.");
        EXPECT_FALSE(container->initialised());
        container.reset();
    }
}

TEST_F(GameContainerStartTest, IntroSequencePlaysThenShowsTheTitle) {
    useSpies();
    start();
    EXPECT_TRUE(container->moviePlaying());
    EXPECT_FALSE(container->cursorShown());
    EXPECT_EQ(MenuController::instance().screenNumber(), 0);
    EXPECT_EQ(container->movieSequence(), 1);
    ASSERT_EQ(factory.movies->queued.size(), 1u) << "movie 0 taken, movie 1 waiting";
    EXPECT_EQ(factory.movies->queued.front().first, 1);

    // One call ends the whole sequence: the test takes nothing from the queue first, and movie 1
    // was still waiting in it.
    container->onMovieFinished();
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_TRUE(container->cursorShown());
    EXPECT_EQ(MenuController::instance().screenNumber(), 1);
    EXPECT_EQ(container->movieSequence(), 0);
}

TEST_F(GameContainerStartTest, FirstMovieThatDoesNotOpenEndsTheSequenceAtOnce) {
    // Has to be set before start(), which already tries the first movie.
    factory.moviesOpen = false;
    useSpies();
    start();
    EXPECT_FALSE(container->moviePlaying());
    EXPECT_TRUE(container->cursorShown());
    EXPECT_EQ(MenuController::instance().screenNumber(), 1);
    EXPECT_EQ(GameManager::instance().state, GameManager::OutOfGame);
    // A single line is expected: the first failure gives up the whole sequence instead of trying
    // movie 1 as well.
    EXPECT_THAT(logLines("APP: GameContainer: movie"),
                ElementsAre("APP: GameContainer: movie could not be opened, sequence skipped."));
}

TEST_F(GameContainerStartTest, FinalizeReleasesInOrderAndClosesTheArchives) {
    start();
    window.gamma = 0.0f;
    container->setGamma(3);
    // Drops the start-up entries so that the exact list below holds teardown steps only.
    factory.journal.clear();
    container.reset();
    EXPECT_THAT(factory.journal, ElementsAre("view releaseOffsets", "view releaseResources",
                                             "screen deleteTargets", "archives closed"));
    // Teardown leaves the window at step 10, not at the 3 set above: 10 / 19 * 0.5 + 0.75 is about
    // 1.0132, while 3 in its place would give about 0.8289, far outside the tolerance.
    EXPECT_NEAR(window.gamma, 10.0f / 19.0f * 0.5f + 0.75f, 1e-6);
}

}  // namespace
