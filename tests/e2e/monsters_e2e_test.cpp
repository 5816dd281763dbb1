// The real program on the data kit: a new warrior goes down to the cathedral's first level and
// up to its monsters. They close in and strike it (its life orb sinks), the target bar shows
// the one under the pointer, a click on it makes the warrior strike it until it dies, and the
// experience it gave is in the save made as the window closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightRun.h"

namespace {

using e2e::Cell;

// The life orb's fill is drawn up from canvas row 571, at most 115 rows; its middle column.
constexpr int kOrbBottom = 571;
constexpr int kOrbRows = 115;
constexpr int kOrbX = 82;
// The target bar's life fill at full life: dark red from its left edge, whatever its width
// (at least 60), on the row above its text.
constexpr int kBarRow = 25;
const datakit::Rgb kBarRed = {113, 0, 17};

class MonstersRunTest : public e2e::FightRun {
  protected:
    double scale() const {
        int width = 0, height = 0;
        display->size(window, width, height);
        return height / 600.0;
    }
    // The orb's middle column, top to bottom.
    std::vector<datakit::Rgb> orbColumn() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> column;
        for (int y = kOrbBottom - kOrbRows; y < kOrbBottom; ++y)
            column.push_back(shot.at(int(kOrbX * scale()), int(y * scale())));
        return column;
    }
    // Whether the bar's fill shows across the middle of the canvas's top.
    bool targetBarShown() const {
        e2e::WindowCapture shot(display->get(), window);
        for (int x = 400 - 28; x <= 400 + 28; x += 4) {
            if (!e2e::nearColour(shot.at(int(x * scale()), int(kBarRow * scale())), kBarRed))
                return false;
        }
        return true;
    }
    CharacterRecord savedRecord() const {
        CharacterRecord record;
        EXPECT_TRUE(readSavedRecord(record)) << "no save";
        return record;
    }
};

TEST_F(MonstersRunTest, MonstersStrikeTheWarriorWhoKillsOneForExperience) {
    // Level 1 of a seed with a pack of zombies near the arrival: a level of the clock's may
    // have none in reach, or a crowd that ends a new warrior.
    choosesTime = true;
    const Cell hero = heroOnLevelOne(e2e::kWarrior, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0);
    ASSERT_FALSE(monstersPlaced().empty()) << "no monster on level 1\n" << log();
    const CharacterRecord before = savedRecord();
    const std::vector<datakit::Rgb> orbBefore = orbColumn();
    EXPECT_FALSE(targetBarShown()) << "a bar with no monster under the pointer";

    // The monsters near it come and strike it.
    const e2e::Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());
    EXPECT_TRUE(
        e2e::waitUntil([&] { return orbColumn() != orbBefore; }, 20000, "the life orb to sink"))
        << "the life orb stayed full\n"
        << log();

    // The one under the pointer shows in the target bar, wherever it has moved to.
    const Cell hovered = hoverMonster(foe, [&] { return targetBarShown(); });
    EXPECT_GE(hovered.x, 0) << "no target bar over " << foe.name << " last seen at "
                            << lastSeen(foe).cell.x << "," << lastSeen(foe).cell.y << "\n"
                            << log();

    // Clicked on, it is struck until it dies.
    const int attacks = e2e::countOf(log(), "HERO: Player: attacks");
    const Cell died = killMonster(foe);
    ASSERT_GE(died.x, 0);
    EXPECT_GT(e2e::countOf(log(), "HERO: Player: attacks"), attacks);
    EXPECT_EQ(log().find("HERO: Player: dies"), std::string::npos);

    // The game menu's EXIT GAME saves the hero as the program ends.
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    const CharacterRecord after = savedRecord();
    EXPECT_GT(after.experience, before.experience) << "no experience for the kill\n" << log();
    EXPECT_LT(after.life, before.life) << "its life fell";
}

}  // namespace
