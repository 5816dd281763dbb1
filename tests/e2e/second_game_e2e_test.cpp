// The real program on the data kit, two games in one run: a hero's kill on level 1 puts its
// "+ N EXP" into the HUD's message list; the game menu's NEW GAME goes back to the hero list,
// and the new hero made there starts with that list empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CanvasPoints.h"
#include "FightRun.h"

namespace {

using e2e::Cell;
using e2e::Foe;

// The HUD's message list on the 800 x 600 canvas, and a point of its box left of its text.
constexpr int kListLeft = 250, kListTop = 512, kListWidth = 304, kListHeight = 69;

class SecondGameRunTest : public e2e::FightRun {
  protected:
    // The points of the list's box that show the light text of a message, counted once the
    // pointer resting on it has cleared its shade: the box shows its brightest within a second.
    int lightPointsInList() {
        int x = 0, y = 0;
        e2e::canvasToWindow(*display, window, kListLeft + kListWidth / 2,
                            kListTop + kListHeight / 2, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) +
            " " + std::to_string(y));
        int most = 0;
        for (e2e::Clock clock; clock.ms() < 1000; e2e::pause(100)) most = std::max(most, light());
        return most;
    }

    int light() const {
        e2e::WindowCapture shot(display->get(), window);
        int count = 0;
        for (int cy = kListTop; cy < kListTop + kListHeight; ++cy) {
            for (int cx = kListLeft; cx < kListLeft + kListWidth; ++cx) {
                int x = 0, y = 0;
                e2e::canvasToWindow(*display, window, cx, cy, x, y);
                const datakit::Rgb c = shot.at(x, y);
                count += std::min({c[0], c[1], c[2]}) > 170;
            }
        }
        return count;
    }

    // ESC, the game menu, NEW GAME: the hero list shows.
    void newGameThroughGameMenu() {
        bool shown = false;
        for (int tries = 0; tries < 3 && !shown; ++tries) {
            key("Escape");
            shown = waitForMenuShown(true, e2e::kScreenShowsMs);
        }
        ASSERT_TRUE(shown) << "the game menu covers the window";
        e2e::pause(300);
        key("Up");  // EXIT GAME
        e2e::pause(200);
        key("Up");  // NEW GAME
        e2e::pause(200);
        key("Return");
        ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, e2e::kMenuPoints, e2e::kScreenShowsMs))
            << "the hero list after NEW GAME\n"
            << log() << errors();
        e2e::pause(e2e::kInputGuardWaitMs);
    }
};

TEST_F(SecondGameRunTest, ANewHerosGameStartsWithoutTheLastGamesMessages) {
    // Level 1 of a seed with a pack of zombies near the arrival: the clock's may have none.
    choosesTime = true;
    const Cell hero = sturdyHeroOnLevelOne(e2e::kWarrior, 150, {}, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0);
    const int empty = lightPointsInList();
    const Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());
    ASSERT_GE(killMonster(foe).x, 0);
    const int withKill = lightPointsInList();
    ASSERT_GT(withKill, empty + 20) << "the kill's experience shows in the HUD's message list";

    newGameThroughGameMenu();
    const int loads = e2e::countOf(log(), e2e::kLoadingComplete);
    key("Down");  // NEW HERO, below the saved hero
    e2e::pause(150);
    newHero("ben", e2e::kWarrior);
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, loads + 1, e2e::kLevelLoadsMs))
        << "no town for the new hero\n"
        << log() << errors();
    endGreetingHelp();
    EXPECT_LE(lightPointsInList(), empty)
        << "the new hero's list shows the last game's messages (" << withKill
        << " light points with the kill, " << empty << " before it)";
    run("import -window root " + dir.file("second_game.png"));

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
