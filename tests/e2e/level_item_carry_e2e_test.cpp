// The real program on the data kit: a new warrior's character file holds its starting kit; on
// the cathedral's first level he walks to the item lying nearest and clicks it; the save
// made as he leaves through the game menu holds it beside the kit, and after a restart and a
// load the same items sit in the same places, in the character file and in the inventory panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "world/PathFinder.h"

namespace {

using e2e::Cell;
using e2e::countOf;
using savelayout::kBackpackSection;
using savelayout::kCursorItemSection;

// Gold piles: their amount is what the hero carries of them.
constexpr std::int32_t kGoldLocation = 4;
// A seed of level 1 on the kit (NORMAL) with 13 items lying within 14 steps of the arrival,
// the nearest 6 away, and no monster within 20 steps. Should a change to the level's build move
// them, the run goes on as on any level: the monsters the warrior kills drop items.
constexpr std::uint32_t kItemsNearSeed = 1797459388;

struct Carried {
    int items = 0;
    std::int32_t gold = 0;
};

class LevelItemCarryRunTest : public e2e::CarryRun {
  protected:
    Carried carried() const {
        Carried c;
        for (const auto& entry : savedItems()) {
            ++c.items;
            if (entry.second->equipLocation() == kGoldLocation)
                c.gold += entry.second->spellOrAmount;
        }
        return c;
    }
};

// A warrior walks from the stairs to the item lying nearest by way on level 1 and clicks it.
// A level laid without items gets them from the monsters the warrior kills. He is a sturdy one,
// raised in his saved file, so that the monsters around him cannot end him first.
TEST_F(LevelItemCarryRunTest, AnItemClickedOnLevelOneIsSavedAndLoadedInItsPlace) {
    choosesTime = true;
    Cell hero = sturdyWarriorOnLevelOne(0, {}, kItemsNearSeed);
    ASSERT_GE(hero.x, 0);
    // The starting kit, saved at the first entry: six items, 100 gold among them.
    const Carried kit = carried();
    EXPECT_EQ(kit.items, 6);
    EXPECT_EQ(kit.gold, 100);

    std::unique_ptr<Level> level = kitLevelOne(levelSeed());
    ASSERT_NE(level, nullptr);
    PathFinder finder(level->grid());
    // The item lying nearest by way within a short walk: a long walk past the level's monsters
    // may end the hero.
    constexpr std::size_t kShortWalk = 14;
    // When the fights have drawn him away from every item, a longer walk back to one.
    constexpr std::size_t kLongWalk = 40;
    auto nearestWithin = [&](Cell from, std::size_t walk) {
        Cell item;
        std::size_t steps = 0;
        for (const Cell& candidate : itemsLying()) {
            const std::size_t way = wayOn(*level, finder, from, candidate).size();
            const bool beside =
                std::abs(candidate.x - from.x) <= 1 && std::abs(candidate.y - from.y) <= 1;
            if ((way == 0 && !beside) || way > walk) continue;
            if (item.x < 0 || way < steps) {
                item = candidate;
                steps = way;
            }
        }
        return item;
    };
    auto nearest = [&](Cell from) { return nearestWithin(from, kShortWalk); };
    // Else the monsters the warrior kills drop some beside him; he goes on while others still
    // strike him, since they would take the click meant for the item.
    auto quiet = [&] { return noStrikeFor(2500); };
    if (nearest(hero).x < 0 || !quiet()) {
        const int kills =
            killMonstersUntil([&] { return nearest(heroCell()).x >= 0 && quiet(); }, 75000);
        std::cout << "level 1 of seed " << levelSeed() << ": " << kills
                  << " kills before an item lies near and no monster strikes\n";
        hero = heroCell();
    }
    // Monsters that come while he walks may stand on the item and take the clicks: they are
    // killed and the item lying nearest tried again.
    Cell item;
    int takenBefore = 0;
    bool taken = false;
    for (int attempt = 0; attempt < 3 && !taken; ++attempt) {
        if (attempt > 0) {
            killMonstersUntil([&] { return nearest(heroCell()).x >= 0 && quiet(); }, 60000);
            hero = heroCell();
        }
        item = nearest(hero);
        if (item.x < 0) item = nearestWithin(hero, kLongWalk);
        ASSERT_GE(item.x, 0) << "no item lies within reach of " << hero.x << "," << hero.y << "\n"
                             << log();
        takenBefore = countOf(log(), "WORLD: an item is picked up at");
        taken = pickUp(hero, item);
    }
    ASSERT_TRUE(taken) << "the item at " << item.x << "," << item.y << "\n" << log();
    // The walk took no other item on its way.
    EXPECT_EQ(countOf(log(), "WORLD: an item is picked up at"), takenBefore + 1);
    const std::vector<datakit::Rgb> shown =
        openInventory([this] { return inventoryPlaces(); }, inventoryPlaces());
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();

    // The next save, made as the game menu's EXIT GAME ends the program, holds it.
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    const Carried after = carried();
    EXPECT_TRUE(after.items == kit.items + 1 || (after.items == kit.items && after.gold > kit.gold))
        << after.items << " items, " << after.gold << " gold";
    const std::vector<std::uint8_t> saved = sections(kCursorItemSection, kBackpackSection);
    ASSERT_FALSE(saved.empty());

    // After a restart the same items sit in the same places.
    loadHeroIntoTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    EXPECT_TRUE(waitForColours([this] { return inventoryPlaces(); }, shown,
                               int(shown.size()) * 98 / 100,
                               "the inventory panel to show what it showed before the restart"));
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();
    exitThroughGameMenu();
    EXPECT_EQ(sections(kCursorItemSection, kBackpackSection), saved)
        << "sections 9 to 12, byte for byte";
}

}  // namespace
