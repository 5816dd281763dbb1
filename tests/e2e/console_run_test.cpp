// The real program on the data kit: a new hero in the town opens the console with Enter, types
// "@atm" and "@att", and the replies name his cell and the map tile it lies in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TownRun.h"

namespace {

class ConsoleRunTest : public e2e::TownRun {
  protected:
    // A new warrior "KAI" from the start into the town, which shows under the HUD: keys from
    // then on reach the game, none is lost to the loading screen.
    void newHeroInTown() {
        newWarriorIntoTown();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(e2e::waitForHudShown(*display, window, e2e::kScreenShowsMs)) << log();
    }
};

TEST_F(ConsoleRunTest, EnterAndAtmShowTheHerosCellInTheTown) {
    newHeroInTown();
    const std::string atm = command("@atm", "CONSOLE: SYS: KAI AT MIN ");
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(atm.c_str(), "CONSOLE: SYS: KAI AT MIN %d,%d", &x, &y), 2)
        << log() << errors();
    // The town's map is 96 x 96 tiles, 192 x 192 cells; the hero stands inside it.
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    EXPECT_LT(x, 192);
    EXPECT_LT(y, 192);

    // Read back through the other command: the same cell, halved to its map tile.
    const std::string att = command("@att", "CONSOLE: SYS: KAI AT TIL ");
    int tileX = -1, tileY = -1, tileId = -1;
    ASSERT_EQ(std::sscanf(att.c_str(), "CONSOLE: SYS: KAI AT TIL %d,%d, TILE_ID = %d", &tileX,
                          &tileY, &tileId),
              3)
        << log();
    EXPECT_EQ(tileX, x / 2);
    EXPECT_EQ(tileY, y / 2);
    EXPECT_GT(tileId, 0) << "the hero stands on a tile of the town's map";

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
