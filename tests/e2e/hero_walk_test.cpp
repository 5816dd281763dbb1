// The real program on the data kit: a new warrior stands in the town at the centre of the view,
// walks where the window is clicked (the view scrolls with it), takes the dungeon entrance down
// to level 1, arrives at its up stairs, takes them back up to the town, and is saved when the
// window closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "HeroRun.h"
#include "app/GameManager.h"

namespace {

using e2e::Cell;
using e2e::kHeroFile;
using e2e::kLoadingComplete;
using e2e::kMenuPoints;

class HeroWalkRunTest : public e2e::HeroRun {};

TEST_F(HeroWalkRunTest, ANewWarriorWalksTheTownTakesTheStairsDownAndUpAndIsSaved) {
    newWarriorIntoTown();
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    e2e::pause(500);
    key("Escape");  // a new hero's help ends
    e2e::pause(500);
    EXPECT_GT(heroPointsAtCentre(), 50) << "the hero stands drawn at the centre of the view";

    // A click three cells away: the hero walks there and the view scrolls with it.
    const std::vector<datakit::Rgb> before = samples();
    const Cell target{arrival.x + 3, arrival.y};
    clickCell(arrival, target);
    ASSERT_TRUE(waitForLog("HERO: Player: stands", 1, 10000)) << log();
    const Cell stood = lastCell("HERO: Player: stands");
    EXPECT_EQ(stood.x, target.x);
    EXPECT_EQ(stood.y, target.y);
    e2e::pause(300);
    const std::vector<datakit::Rgb> after = samples();
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) moved += e2e::nearColour(before[i], after[i]) ? 0 : 1;
    EXPECT_GT(moved, int(before.size()) / 10) << "the view follows the hero";

    // Along the street to the dungeon entrance, a click at a time; the last one on the
    // entrance itself takes the hero down to level 1, onto its up stairs.
    std::vector<Cell> way;
    const Cell upStairs = walkDownToLevelOne(stood, way);
    ASSERT_GE(upStairs.x, 0);
    EXPECT_THAT(log(), ::testing::HasSubstr("LOADING OF 1 LEVEL STARTED"));
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0 at " +
                                            std::to_string(way.back().x) + "," +
                                            std::to_string(way.back().y) + "."));
    // It may step off the stairs as it arrives; then it takes them back up to the town.
    const int stands = e2e::countOf(log(), "HERO: Player: stands");
    e2e::pause(1500);
    const Cell here =
        e2e::countOf(log(), "HERO: Player: stands") > stands ? lastCell("HERO: Player: stands") : upStairs;
    clickCell(here, upStairs);
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 0", 2, 20000)) << log();
    ASSERT_TRUE(waitForLog(kLoadingComplete, 3, 20000)) << log();
    const Cell backInTown = lastCell("HERO: Player: enters level 0");
    EXPECT_EQ(backInTown.x, way.back().x) << "back at the dungeon entrance";
    EXPECT_EQ(backInTown.y, way.back().y);
    e2e::pause(1000);

    // Closing the window leaves the game: the hero is saved where it stands.
    const Cell last = lastCell("HERO: Player: stands");
    closeAndExpectZero();
    const std::string text = log();
    EXPECT_THAT(text, ::testing::HasSubstr("HERO: Player: leaves level 0 at " +
                                           std::to_string(last.x) + "," + std::to_string(last.y) +
                                           "."));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("could not be saved")));
    EXPECT_TRUE(fileThere(kHeroFile));
}

}  // namespace
