// The real program on the data kit: a new warrior goes down to the cathedral's first level and
// strikes in place with a shift-click: the attack's frames run to the blow, without a step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroRun.h"

namespace {

using e2e::Cell;

class HeroFightRunTest : public e2e::HeroRun {
  protected:
    // A left click with shift held at a cell while the hero stands on `hero`.
    void shiftClickCell(Cell hero, Cell target) {
        run("xdotool keydown shift");
        clickCell(hero, target);
        run("xdotool keyup shift");
    }
};

TEST_F(HeroFightRunTest, AWarriorOnLevelOneStrikesInPlaceWithAShiftClick) {
    choosesTime = true;  // level 1 of a seed
    newWarriorIntoTown();
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_GE(walkDownToLevelOne(arrival, e2e::kQuietLevelSeed).x, 0);
    // It steps off the stairs as it arrives.
    const Cell here = standingAfter("HERO: Player: enters level 1", 5000);
    const int stands = e2e::countOf(log(), "HERO: Player: stands");

    // A shift-click beside the hero: it strikes where it stands, without a step.
    const Cell beside{here.x + 1, here.y};
    shiftClickCell(here, beside);
    ASSERT_TRUE(waitForLog("HERO: Player: attacks", 1, 10000)) << log();
    const Cell struck = lastCell("HERO: Player: attacks");
    EXPECT_EQ(struck.x, here.x) << "no step before the blow";
    EXPECT_EQ(struck.y, here.y);
    // The attack's frames run to the one the blow lands at.
    ASSERT_TRUE(waitForLog("HERO: Player: strikes", 1, 5000)) << log();
    const Cell blow = lastCell("HERO: Player: strikes");
    EXPECT_EQ(blow.x, here.x);
    EXPECT_EQ(blow.y, here.y);
    EXPECT_EQ(e2e::countOf(log(), "HERO: Player: stands"), stands) << "the hero never walked";
    EXPECT_THAT(log(), ::testing::Not(::testing::HasSubstr("HERO: Player: dies")));

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
