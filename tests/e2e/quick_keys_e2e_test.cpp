// The real program on the data kit, driven by quick hands: a hero's name typed a key every
// 50 ms arrives whole, its doubled letter included, as does a console command typed as fast;
// the game menu's steps a key every 100 ms from right after it opens, and the main menu's once
// it takes input, each move their selection.
#include <gtest/gtest.h>

#include <string>

#include "HeroRun.h"
#include "Waits.h"

namespace {

using e2e::kMenuPoints;

class QuickKeysRunTest : public e2e::HeroRun {};

TEST_F(QuickKeysRunTest, EveryQuickPressCountsInTheNameTheConsoleAndTheGameMenu) {
    toHeroList();
    if (HasFatalFailure()) return;
    newHero("brakka", 0, 50);
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, 1, e2e::kLevelLoadsMs)) << "no town\n"
                                                                          << log() << errors();
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());

    // The console names the hero as he was typed.
    const std::string atm = command("@atm", "CONSOLE: SYS: ", 50);
    EXPECT_EQ(atm.rfind("CONSOLE: SYS: BRAKKA AT MIN ", 0), 0u) << atm << "\n" << log();

    // ESC opens the game menu; DOWN three times steps over RESTART IN TOWN (a living hero's
    // menu has it off) to NEW GAME, which leaves for the hero list. A step lost would stop on
    // an options page instead.
    const int lists = inputTaken("hero selection"), mains = inputTaken("main menu");
    run(e2e::keysAtPace(100, {"Escape", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs))
        << "NEW GAME did not lead to the hero list\n"
        << log();

    // The main menu once its input guard is over: DOWN three times steps over MULTI PLAYER
    // (off) to EXIT GAME, which ends the program; a step lost would open the credits instead.
    ASSERT_TRUE(waitForInput("hero selection", lists + 1)) << log();
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs));
    ASSERT_TRUE(waitForInput("main menu", mains + 1)) << log();
    run(e2e::keysAtPace(100, {"Down", "Down", "Down", "Return"}));
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << "EXIT GAME did not end the program\n" << errors();
    pid = -1;
}

}  // namespace
