// The real program on the data kit: a new warrior's character file holds its starting kit; on
// the cathedral's first level he walks to the nearest item lying there and clicks it; the save
// made as he leaves through the game menu holds it beside the kit, and after a restart and a
// load the same items sit in the same places, in the character file and in the inventory panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "CarryRun.h"

namespace {

using e2e::Cell;
using savelayout::kBackpackSection;
using savelayout::kCursorItemSection;

// Gold piles: their amount is what the hero carries of them.
constexpr std::int32_t kGoldLocation = 4;

struct Carried {
    int items = 0;
    std::int32_t gold = 0;
};

class LevelItemCarryRunTest : public e2e::CarryRun {
  protected:
    // The items of the cursor, equipment, belt and backpack sections of the character file:
    // its cursor slot, the eight equipment and two spare slots, 25 pockets and 40 cells.
    Carried carried() const {
        const std::pair<int, int> slots[] = {{kCursorItemSection, 1},
                                             {savelayout::kEquipmentSection, 10},
                                             {savelayout::kBeltSection, 25},
                                             {kBackpackSection, 40}};
        Carried c;
        for (const auto& [section, count] : slots) {
            for (int slot = 0; slot < count; ++slot) {
                std::unique_ptr<ITM_BASE> item =
                    savedItem(savelayout::sectionOffset(section) + kItemSlotSize * slot);
                if (!item) continue;
                ++c.items;
                if (item->equipLocation() == kGoldLocation) c.gold += item->spellOrAmount;
            }
        }
        return c;
    }

    // The level seed and the cells of the items laid on level 1 as it was built: between the
    // hero's leaving the town and the level's loading, which names the seed.
    std::vector<Cell> itemsOfLevelOne(unsigned& seed) const {
        const std::string text = log();
        const std::regex loading("LOADING OF 1 LEVEL STARTED\\. SEED = ([0-9]+)");
        std::smatch found;
        if (!std::regex_search(text, found, loading)) return {};
        seed = static_cast<unsigned>(std::stoul(found[1]));
        const std::size_t left = text.rfind("HERO: Player: leaves level 0");
        if (left == std::string::npos) return {};
        const std::string built = text.substr(left, found.position(0) - left);
        const std::regex lies("WORLD: an item lies at ([0-9]+),([0-9]+)\\.");
        std::vector<Cell> cells;
        for (std::sregex_iterator it(built.begin(), built.end(), lies), end; it != end; ++it)
            cells.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
        return cells;
    }
};

// Not run yet: after the click on the item in view the hero walks onto its cell but does not
// always pick it up, and many seeds lay no item in view at all.
TEST_F(LevelItemCarryRunTest, DISABLED_AnItemClickedOnLevelOneIsSavedAndLoadedInItsPlace) {
    newWarriorIntoTown();
    if (HasFatalFailure()) return;
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    e2e::pause(500);
    key("Escape");  // a new hero's help ends
    e2e::pause(500);
    // The starting kit is saved at the first entry: six items, 100 gold among them.
    const Carried kit = carried();
    EXPECT_EQ(kit.items, 6);
    EXPECT_EQ(kit.gold, 100);

    const Cell upStairs = walkDownToLevelOne(arrival);
    ASSERT_GE(upStairs.x, 0);
    e2e::pause(1500);
    const Cell here =
        log().rfind("HERO: Player: stands") != std::string::npos &&
                log().rfind("HERO: Player: stands") > log().rfind("HERO: Player: enters level 1")
            ? lastCell("HERO: Player: stands")
            : upStairs;

    // The nearest item; the hero walks to one in view by himself when it is clicked.
    unsigned seed = 0;
    const std::vector<Cell> items = itemsOfLevelOne(seed);
    ASSERT_FALSE(items.empty()) << "level 1 has items on the ground\n" << log();
    Cell item;
    int nearest = 0;
    for (const Cell& candidate : items) {
        const int across = std::abs((candidate.y - here.y) - (candidate.x - here.x));
        const int down = std::abs((candidate.x - here.x) + (candidate.y - here.y));
        const int distance = std::max(across, down);
        if (item.x < 0 || distance < nearest) {
            item = candidate;
            nearest = distance;
        }
    }
    const int across = std::abs((item.y - here.y) - (item.x - here.x));
    const int down = std::abs((item.x - here.x) + (item.y - here.y));
    if (across > 10 || down > 12)
        GTEST_SKIP() << "no item in view on level 1 of seed " << seed << " from " << here.x << ","
                     << here.y;
    clickCell(here, item, 16);
    ASSERT_TRUE(waitForLog("WORLD: an item is picked up at", 1, 15000)) << log();
    const Cell taken = lastCell("WORLD: an item is picked up");
    EXPECT_EQ(taken.x, item.x);
    EXPECT_EQ(taken.y, item.y);
    e2e::pause(500);
    key("i");
    e2e::pause(500);
    const std::vector<datakit::Rgb> shown = inventoryPlaces();
    key("i");
    e2e::pause(300);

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
    key("i");
    e2e::pause(500);
    const std::vector<datakit::Rgb> loaded = inventoryPlaces();
    EXPECT_GE(sameColours(shown, loaded), int(shown.size()) * 98 / 100)
        << "the inventory panel shows what it showed before the restart";
    key("i");
    e2e::pause(300);
    exitThroughGameMenu();
    EXPECT_EQ(sections(kCursorItemSection, kBackpackSection), saved)
        << "sections 9 to 12, byte for byte";
}

}  // namespace
