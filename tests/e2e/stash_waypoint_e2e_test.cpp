// The real program on the data kit, the town's stash chest and waypoint circle. A warrior opens
// the trade stash at the chest, puts his club into it and leaves the game; a second warrior made
// afterwards opens the trade stash at the same chest, finds the club there and takes it into his
// backpack, which his save then holds. A warrior whose save knows the waypoint of level 2 steps
// onto the town's circle: the waypoint panel opens, closes as he steps off and opens again as he
// steps back; a click on level 2 in it takes him there, onto that level's circle. A warrior whose
// save knows the waypoint of level 6, which this game does not build, is brought back to the
// town when he travels there.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../items/BaseItemIds.h"
#include "CarryRun.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "hero/WaypointList.h"
#include "items/ItemBase.h"
#include "items/ItemLoader.h"
#include "panels/StashPanel.h"
#include "panels/WaypointPanel.h"

namespace {

using e2e::Cell;
using e2e::kOpensWaypoints;
using e2e::kTownWaypoint;

// Where the town builder puts the trade stash's chest.
constexpr Cell kTradeStash{107, 104};
constexpr const char* kOpensTradeStash = "OBJECTS: The stash at 107,104 opens the trade stash.";
constexpr const char* kClosesWaypoints =
    "OBJECTS: The waypoint at 104,83 closes the waypoint panel.";
// The spare club in the first backpack cells of a new warrior.
constexpr GridCell kClubCell{0, 0};
// The second hero's save: the slot after the first hero's.
constexpr const char* kSecondHeroFile = "Data/player_save/save1.chr";
// A stash tab holds 10 x 10 item slots; the trade stash's tabs follow one another in the file.
constexpr int kStashTabSlots = StashPanel::kRows * StashPanel::kColumns;
constexpr int kStashPagesSection = 2;
// The waypoint of level 2 in the waypoint list, and its slot in the panel opened in the town
// (the first of the destinations that are not the town's).
constexpr int kLevelTwoWaypoint = 1;
constexpr int kLevelTwoSlot = 0;
// The seed level 2 is built from as the hero travels there.
constexpr std::uint32_t kLevelTwoSeed = 1797459014;
// The waypoint of level 6, below the levels this game builds, and its slot in the town's panel.
constexpr int kLevelSixWaypoint = 3;
constexpr int kLevelSixSlot = 2;

class StashWaypointRunTest : public e2e::CarryRun {
  protected:
    // The items of the shared stash file's first tab, each with its slot (10 x row + column).
    std::vector<std::pair<int, std::unique_ptr<ITM_BASE>>> firstTradeTab() const {
        std::vector<std::pair<int, std::unique_ptr<ITM_BASE>>> items;
        ByteBuffer file(savelayout::kStashFileSize, true);
        if (!file.loadFile(dir.file(e2e::kStashFile))) return items;
        for (int slot = 0; slot < kStashTabSlots; ++slot) {
            const std::uint32_t at = savelayout::stashSectionOffset(kStashPagesSection) +
                                     kItemSlotSize * std::uint32_t(slot);
            if (auto item = loadItemSlot(file, at)) items.emplace_back(slot, std::move(item));
        }
        return items;
    }
    // The slots of the clubs among items.
    template <typename Items>
    static std::vector<std::uint32_t> clubsOf(const Items& items) {
        std::vector<std::uint32_t> slots;
        for (const auto& [slot, item] : items)
            if (item->baseId == baseitem::kClub) slots.push_back(std::uint32_t(slot));
        return slots;
    }

    // The middle of a cell of the stash panel in the left dock, clicked.
    void clickStashCell(int row, int column) {
        const Rect r = StashPanel::cellRect(row, column);
        clickAt(e2e::kLeftDockX + r.x + r.width / 2, e2e::kDockY + r.y + r.height / 2);
    }

    // From beside the trade stash's chest, a click on it: false when the log does not say its
    // panel opened.
    bool openTradeStash(Cell at) {
        const int opened = e2e::countOf(log(), kOpensTradeStash);
        clickCell(at, kTradeStash, 16);  // the chest's picture, above its cell
        return waitForLog(kOpensTradeStash, opened + 1, 10000);
    }

    // A new warrior of that name made on the hero list below the first hero, in the town with
    // his help closed: the cell he arrived on; {-1, -1} after a failure (already reported).
    // A key lost on the way through the list would load the first hero (whose save is his own):
    // the program is left and the list tried again, at most three times.
    Cell secondWarriorInTown(const std::string& name) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            toHeroList();
            if (HasFatalFailure()) return {};
            heroSelectionKey("Up", "NEW HERO");  // from the first hero round to it
            newWarrior(name);
            if (!waitForLog(e2e::kLoadingComplete, 1, e2e::kLevelLoadsMs)) {
                ADD_FAILURE() << "no town\n" << log() << errors();
                return {};
            }
            if (std::filesystem::exists(dir.file(kSecondHeroFile))) {
                const Cell arrival = lastCell("HERO: Player: enters level 0");
                endGreetingHelp();
                if (HasFatalFailure()) return {};
                return arrival;
            }
            std::cout << "the hero list did not make a new hero: once more\n";
            display->close(window);
            e2e::waitExit(pid, 20000);
            pid = -1;
        }
        ADD_FAILURE() << "the hero list made no second hero in three tries";
        return {};
    }
};

TEST_F(StashWaypointRunTest, AnItemPutInTheTradeStashIsFoundByAHeroMadeAfterwards) {
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);
    Cell at = walkBeside(arrival, kTradeStash, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(openTradeStash(at)) << log();

    // The stash opens with the inventory beside it: the club goes from the backpack into the
    // first tab of the trade stash.
    clickBackpackCell(kClubCell, 1);
    clickStashCell(4, 4);
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    std::vector<std::pair<int, std::unique_ptr<ITM_BASE>>> stashed = firstTradeTab();
    ASSERT_EQ(clubsOf(stashed).size(), 1u) << "the club in the shared stash file";
    const int clubSlot = int(clubsOf(stashed)[0]);
    EXPECT_TRUE(clubsOf(savedItems()).empty()) << "the club left the first hero's backpack";

    // A second warrior, made afterwards, finds it at the same chest and takes it.
    const Cell second = secondWarriorInTown("ada");
    ASSERT_GE(second.x, 0);
    ASSERT_EQ(clubsOf(savedItems(kSecondHeroFile)).size(), 1u) << "a new warrior's own club";
    at = walkBeside(second, kTradeStash, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(openTradeStash(at)) << log();
    clickStashCell(clubSlot / StashPanel::kColumns, clubSlot % StashPanel::kColumns);
    clickBackpackCell({1, 5}, 1);
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(clubsOf(savedItems(kSecondHeroFile)).size(), 2u)
        << "his own club and the one from the stash";
    EXPECT_TRUE(clubsOf(firstTradeTab()).empty()) << "taken out of the shared stash";
}

TEST_F(StashWaypointRunTest, AHeroTravelsByTheWaypointsToALevelHeFoundBefore) {
    choosesTime = true;  // level 2 of a seed
    savedWarriorChanged([](ByteBuffer& file) {
        WaypointList waypoints;
        waypoints.load(file);
        waypoints.found[0][kLevelTwoWaypoint] = true;
        waypoints.save(file);
        return true;
    });
    if (HasFatalFailure()) return;
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    ASSERT_EQ(lastCell("OBJECTS: The waypoint of level 0 stands").x, kTownWaypoint.x) << log();

    // Onto the circle: the panel opens; off it: the circle closes it; back: it opens again.
    Cell at = walkBeside(arrival, kTownWaypoint, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(stepOntoTheCircle(at));
    // Off it to the cell right of it on the screen, clear of the panel in the left dock.
    const Cell off{kTownWaypoint.x - 1, kTownWaypoint.y + 1};
    const int stands = e2e::countOf(log(), "HERO: Player: stands");
    clickCell(kTownWaypoint, off);
    ASSERT_TRUE(waitForLog(kClosesWaypoints, 1, 15000)) << log();
    ASSERT_TRUE(waitForLog("HERO: Player: stands", stands + 1, 15000)) << log();
    at = lastCell("HERO: Player: stands");
    ASSERT_TRUE(stepOntoTheCircle(at));

    // Level 2, found before, is the panel's first destination: a click there fades the town
    // out and the hero arrives on level 2's circle. The level is built from the run's seed.
    {
        const ChosenTime time(dir.file(e2e::kChosenTimeFile), kLevelTwoSeed);
        const Rect slot = WaypointPanel::slotRect(kLevelTwoSlot);
        clickAt(e2e::kLeftDockX + slot.x + slot.width / 2, e2e::kDockY + slot.y + slot.height / 2);
        ASSERT_TRUE(waitForLog("HERO: Player: enters level 2", 1, 30000)) << log();
    }
    ASSERT_EQ(levelSeed(2), kLevelTwoSeed) << log();
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, 2, 30000)) << log();
    const Cell arrived = lastCell("HERO: Player: enters level 2");
    const Cell circle = lastCell("OBJECTS: The waypoint of level 2 stands");
    ASSERT_GE(circle.x, 0) << "level 2 has its waypoint\n" << log();
    EXPECT_EQ(arrived.x, circle.x);
    EXPECT_EQ(arrived.y, circle.y);
    exitThroughGameMenu();
}

TEST_F(StashWaypointRunTest, AWaypointToALevelNotInTheGameLeadsBackToTheTown) {
    savedWarriorChanged([](ByteBuffer& file) {
        WaypointList waypoints;
        waypoints.load(file);
        waypoints.found[0][kLevelSixWaypoint] = true;
        waypoints.save(file);
        return true;
    });
    if (HasFatalFailure()) return;
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    Cell at = walkBeside(arrival, kTownWaypoint, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(stepOntoTheCircle(at));

    const Rect slot = WaypointPanel::slotRect(kLevelSixSlot);
    clickAt(e2e::kLeftDockX + slot.x + slot.width / 2, e2e::kDockY + slot.y + slot.height / 2);
    ASSERT_TRUE(waitForLog("APP: GameManager: level 6 is not part of this game, returning to town.",
                           1, 30000))
        << log();
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 0", 2, 30000)) << log();
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, 2, 30000)) << log();
    EXPECT_EQ(e2e::countOf(log(), "LEVEL: level 6"), 0) << "nothing was built for level 6";
    exitThroughGameMenu();
}

}  // namespace
