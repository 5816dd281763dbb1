// The real program on the data kit: a new warrior stands in the town at the centre of the view,
// walks where the window is clicked (the view scrolls with it), takes the dungeon entrance down
// to level 1, arrives at its up stairs, takes them back up to the town, and is
// saved, his files written whole, when the window closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "HeroRun.h"
#include "app/GameManager.h"
#include "common/ByteBuffer.h"
#include "common/SaveChecksums.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "mkdata/KitLevels.h"

namespace {

using e2e::kMenuPoints;

using e2e::kHeroFile;

using e2e::Cell;
using e2e::kLoadingComplete;

class HeroWalkRunTest : public e2e::HeroRun {
  protected:
    // The window's colours on a grid of points over the view above the panels.
    std::vector<datakit::Rgb> samples() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 8; y < 440; y += 12)
            for (int x = 8; x < 800; x += 12) colours.push_back(shot.at(x, y));
        return colours;
    }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }

    // How many points of the hero's frame at the view's centre (its feet 64 pixels above the
    // middle) show something else than the town's ground.
    int heroPointsAtCentre() const {
        const datakit::TownTileColours ground = datakit::townTileColours();
        e2e::WindowCapture shot(display->get(), window);
        int seen = 0;
        for (int y = 300 - 64 - 80; y < 300 - 64 + 16; y += 2) {
            for (int x = 400 - 48; x < 400 + 48; x += 2) {
                const datakit::Rgb c = shot.at(x, y);
                seen += !e2e::nearFaded(c, ground.grass) && !e2e::nearFaded(c, ground.street);
            }
        }
        return seen;
    }

    bool fileThere(const char* name) const { return std::filesystem::exists(dir.file(name)); }
};

TEST_F(HeroWalkRunTest, ANewWarriorWalksTheTownTakesTheStairsDownAndUpAndIsSaved) {
    choosesTime = true;  // level 1 of a seed
    newWarriorIntoTown();
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    int drawn = 0;
    EXPECT_TRUE(e2e::waitUntil([&] { return (drawn = heroPointsAtCentre()) > 50; },
                               e2e::kScreenShowsMs, "the hero drawn at the centre of the view"))
        << "the hero stands drawn at the centre of the view: " << drawn << " points";

    // A click three cells away: the hero walks there and the view scrolls with it.
    const std::vector<datakit::Rgb> before = samples();
    const Cell target{arrival.x + 3, arrival.y};
    clickCell(arrival, target);
    ASSERT_TRUE(waitForLog("HERO: Player: stands", 1, 10000)) << log();
    const Cell stood = lastCell("HERO: Player: stands");
    EXPECT_EQ(stood.x, target.x);
    EXPECT_EQ(stood.y, target.y);
    int moved = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> after = samples();
            moved = 0;
            for (std::size_t i = 0; i < before.size(); ++i)
                moved += e2e::nearColour(before[i], after[i]) ? 0 : 1;
            return moved > int(before.size()) / 10;
        },
        e2e::kScreenShowsMs, "the view to follow the hero"))
        << moved << " of " << before.size() << " points changed";

    // Along the street to the dungeon entrance, a click at a time; the last one on the
    // entrance itself takes the hero down to level 1, onto its up stairs.
    const std::vector<Cell> way = wayToTheEntrance(stood);
    ASSERT_FALSE(way.empty()) << "no way to the entrance in the kit's town";
    Cell at = stood;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const int stands = e2e::countOf(log(), "HERO: Player: stands");
        clickCell(at, way[i]);
        ASSERT_TRUE(waitForLog("HERO: Player: stands", stands + 1, 15000))
            << "no walk to " << way[i].x << "," << way[i].y << "\n"
            << log();
        // Standing, he is where the view centres: the next click needs no other wait.
        at = lastCell("HERO: Player: stands");
    }
    {
        const ChosenTime time(dir.file(e2e::kChosenTimeFile), e2e::kQuietLevelSeed);
        clickCell(at, way.back());
        ASSERT_TRUE(waitForLog("HERO: Player: enters level 1", 1, 20000)) << log();
        ASSERT_TRUE(waitForLog(kLoadingComplete, 2, e2e::kLevelLoadsMs)) << log();
    }
    EXPECT_EQ(levelSeed(), e2e::kQuietLevelSeed);
    EXPECT_THAT(log(), ::testing::HasSubstr("LOADING OF 1 LEVEL STARTED"));
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0 at " +
                                            std::to_string(way.back().x) + "," +
                                            std::to_string(way.back().y) + "."));
    const Cell upStairs = lastCell("HERO: Player: enters level 1");
    // It steps off the stairs as it arrives; then it takes them back up to the town.
    const Cell here = standingAfter("HERO: Player: enters level 1", 5000);
    clickCell(here, upStairs);
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 0", 2, 20000)) << log();
    ASSERT_TRUE(waitForLog(kLoadingComplete, 3, e2e::kLevelLoadsMs)) << log();
    const Cell backInTown = lastCell("HERO: Player: enters level 0");
    EXPECT_EQ(backInTown.x, way.back().x) << "back at the dungeon entrance";
    EXPECT_EQ(backInTown.y, way.back().y);
    standingAfter("HERO: Player: enters level 0", 5000);  // off the entrance

    // Closing the window leaves the game: the hero is saved where it stands, the character
    // file and the shared stash written then as a pair, the hero whole in it.
    const Cell last = lastCell("HERO: Player: stands");
    // The file system stamps files from a coarser clock than the one a test reads: the time
    // of the close is taken as the stamp of a file written just before it.
    testsupport::writeFile(dir.file("closing-stamp"), "");
    const auto closed = std::filesystem::last_write_time(dir.file("closing-stamp"));
    closeAndExpectZero();
    const std::string text = log();
    EXPECT_THAT(text,
                ::testing::HasSubstr("HERO: Player: leaves level 0 at " + std::to_string(last.x) +
                                     "," + std::to_string(last.y) + "."));
    EXPECT_THAT(text,
                ::testing::HasSubstr("APP: GameManager: the program ends, the game is left."));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("could not be saved")));
    for (const char* file : {kHeroFile, e2e::kStashFile}) {
        EXPECT_GE(std::filesystem::last_write_time(dir.file(file)), closed)
            << file << " written at the close";
    }
    ByteBuffer saved(savelayout::kCharacterFileSize, true);
    ASSERT_TRUE(saved.loadFile(dir.file(kHeroFile))) << "the saved hero";
    const std::array<std::int32_t, 5> sums = characterChecksums(saved.data());
    saved.setCursor(4);
    for (std::int32_t sum : sums) EXPECT_EQ(saved.readInt32(), sum) << "the file is signed whole";
    saved.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
    const CharacterRecord record = CharacterRecord::read(saved);
    EXPECT_EQ(record.heroClass, 0) << "a warrior";
    saved.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
    EXPECT_EQ(readHeroName(saved), "KAI");
}

}  // namespace
