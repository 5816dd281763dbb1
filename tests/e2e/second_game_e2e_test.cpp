// The real program on the data kit, two games in one run: a hero's kill on level 1 puts its
// "+ N EXP" into the HUD's message list; the game menu's NEW GAME goes back to the hero list,
// and the new hero made there starts with that list as empty as the first hero's was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "FightRun.h"
#include "Waits.h"

namespace {

using e2e::Cell;
using e2e::Foe;

// The HUD's message list on the 800 x 600 canvas.
constexpr int kListLeft = 250, kListTop = 512, kListWidth = 304, kListHeight = 69;
// Points of the list that must change for a message to count as shown: a line of text.
constexpr int kMessagePoints = 20;

class SecondGameRunTest : public e2e::FightRun {
  protected:
    // The list's pixels once they stand still under the pointer resting on it (the box's shade
    // clears under the pointer); empty when they never do.
    std::vector<datakit::Rgb> listSeen() {
        int x = 0, y = 0;
        e2e::canvasToWindow(*display, window, kListLeft + kListWidth / 2,
                            kListTop + kListHeight / 2, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) +
            " " + std::to_string(y));
        std::vector<datakit::Rgb> seen;
        const bool still = e2e::waitForStill([&] { return listNow(); }, seen, e2e::kScreenShowsMs,
                                             "the message list under the pointer");
        return still ? seen : std::vector<datakit::Rgb>{};
    }

    std::vector<datakit::Rgb> listNow() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> seen;
        for (int cy = kListTop; cy < kListTop + kListHeight; ++cy) {
            for (int cx = kListLeft; cx < kListLeft + kListWidth; ++cx) {
                int x = 0, y = 0;
                e2e::canvasToWindow(*display, window, cx, cy, x, y);
                seen.push_back(shot.at(x, y));
            }
        }
        return seen;
    }

    static int changedPoints(const std::vector<datakit::Rgb>& a,
                             const std::vector<datakit::Rgb>& b) {
        return int(std::min(a.size(), b.size())) - e2e::nearPoints(a, b);
    }

    // ESC, the game menu, NEW GAME: the hero list takes input again.
    void newGameThroughGameMenu() {
        openGameMenu();
        if (HasFatalFailure()) return;
        const int taken = inputTaken("hero selection");
        run(e2e::keysInOrder({"Up", "Up", "Return"}));  // EXIT GAME, NEW GAME, taken
        ASSERT_TRUE(waitForInput("hero selection", taken + 1)) << "the hero list after NEW GAME\n"
                                                               << log() << errors();
    }
};

TEST_F(SecondGameRunTest, ANewHerosGameStartsWithoutTheLastGamesMessages) {
    // Level 1 of a seed with a pack of zombies near the arrival: the clock's may have none.
    choosesTime = true;
    const Cell hero = sturdyHeroOnLevelOne(e2e::kWarrior, 150, {}, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0);
    const std::vector<datakit::Rgb> empty = listSeen();
    ASSERT_FALSE(empty.empty());
    const Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());
    ASSERT_GE(killMonster(foe).x, 0);
    const std::vector<datakit::Rgb> afterKill = listSeen();
    ASSERT_FALSE(afterKill.empty());
    const int withKill = changedPoints(empty, afterKill);
    ASSERT_GE(withKill, kMessagePoints) << "the kill's experience shows in the HUD's message list";

    newGameThroughGameMenu();
    if (HasFatalFailure()) return;
    const int loads = e2e::countOf(log(), e2e::kLoadingComplete);
    key("Down");  // NEW HERO, below the saved hero: the list takes its keys in order
    newHero("ben", e2e::kWarrior);
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, loads + 1, e2e::kLevelLoadsMs))
        << "no town for the new hero\n"
        << log() << errors();
    endGreetingHelp();
    ASSERT_TRUE(waitForHudShown(*display, window, e2e::kScreenShowsMs));
    const std::vector<datakit::Rgb> second = listSeen();
    ASSERT_FALSE(second.empty());
    const int inSecond = changedPoints(empty, second);
    EXPECT_LT(inSecond, kMessagePoints)
        << "the new hero's list shows the last game's messages (" << inSecond
        << " points apart from the empty list, " << withKill << " with the kill)";
    run("import -window root " + dir.file("second_game.png"));

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
