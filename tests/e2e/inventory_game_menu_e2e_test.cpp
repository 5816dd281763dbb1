// The real program on the data kit, in one run: a new warrior opens the inventory with I, takes
// the sword from the main hand onto the cursor, drops it on the ground, picks it up again and
// wears it again; ESC opens the game menu over the whole window, RESUME GAME goes back to the
// town, and EXIT GAME saves the hero and ends the program with 0. After a restart and a load the
// equipment section of the character file is byte for byte what it was and the sword's icon is
// in its place; NEW GAME saves and leaves for the hero list, and the main menu's EXIT GAME ends
// the program with the hero as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarryRun.h"
#include "Waits.h"
#include "hero/PlayerInventory.h"

namespace {

using e2e::kMenuPoints;

class InventoryGameMenuRunTest : public e2e::CarryRun {};

TEST_F(InventoryGameMenuRunTest, TheSwordGoesRoundTheGroundAndIsInPlaceAfterExitAndRestart) {
    newWarriorIntoTown();
    if (HasFatalFailure()) return;
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForMenuShown(false, e2e::kScreenShowsMs)) << "the town shows";
    const std::vector<datakit::Rgb> closed = mainHandColours();

    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    ASSERT_TRUE(
        e2e::waitUntil([&] { return sameColours(closed, mainHandColours()) < int(closed.size()); },
                       e2e::kScreenShowsMs, "the inventory panel"))
        << "the inventory opened with I";
    const std::vector<datakit::Rgb> sword = mainHandColours();
    const int all = int(sword.size());

    // The sword comes onto the cursor: the place shows no icon.
    clickMainHand();
    EXPECT_TRUE(waitForChange([this] { return mainHandColours(); }, sword, all / 2 - 1,
                              "the sword to leave the hand"));

    // A press on the map drops it beside the hero (the hero stands 64 canvas pixels above the
    // middle; the first free cell the drop tries is the one a row up the map), and a press on
    // it there picks it up: with the inventory open it comes onto the cursor.
    const char* const lies = "WORLD: an item lies at";
    const char* const pickedUp = "WORLD: an item is picked up at";
    const int dropped = e2e::countOf(log(), lies);
    clickAt(200, 300);
    ASSERT_TRUE(waitForLog(lies, dropped + 1, e2e::kScreenShowsMs)) << "it falls to the ground";
    EXPECT_LT(sameColours(sword, mainHandColours()), all / 2);
    const int taken = e2e::countOf(log(), pickedUp);
    clickAt(400 - 32, 300 - 64 - 16);
    ASSERT_TRUE(waitForLog(pickedUp, taken + 1, e2e::kScreenShowsMs)) << "picked up\n" << log();

    // Worn again: the same icon in the same place.
    clickMainHand();
    EXPECT_TRUE(
        waitForColours([this] { return mainHandColours(); }, sword, all, "the sword worn again"));
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();

    // ESC opens the game menu over the whole window; RESUME GAME closes it.
    openGameMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(drawnInMenuColumn(), 100) << "its frame and entries";
    ASSERT_TRUE(pressFor("Return", panelLine(kGameMenuPanel, false))) << "RESUME GAME\n" << log();
    ASSERT_TRUE(waitForMenuShown(false, e2e::kScreenShowsMs)) << "the town again";

    // EXIT GAME saves the hero with the sword in the main hand and nothing held.
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0"));
    const std::vector<std::uint8_t> saved = equipment();
    ASSERT_FALSE(saved.empty()) << "the hero is saved";
    std::unique_ptr<ITM_BASE> worn =
        savedItem(savelayout::sectionOffset(savelayout::kEquipmentSection) +
                  kItemSlotSize * PlayerInventory::kMainHand);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->baseId, e2e::kShortSword);
    EXPECT_EQ(savedItem(savelayout::sectionOffset(savelayout::kCursorItemSection)), nullptr);

    // The next run loads the hero into the town, the sword's icon in its place.
    loadHeroIntoTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    EXPECT_TRUE(waitForColours([this] { return mainHandColours(); }, sword, all,
                               "the loaded sword in its place"));
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();

    // NEW GAME (RESTART IN TOWN is skipped while the hero lives) saves and leaves for the
    // hero list; the equipment is as it was.
    openGameMenu();
    ASSERT_FALSE(HasFatalFailure());
    const int lists = inputTaken("hero selection");
    run(e2e::keysInOrder({"Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs))
        << "back at the hero list\n"
        << log();
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0"));
    EXPECT_EQ(equipment(), saved) << "the equipment section, byte for byte";

    // The hero list's ESC leads to the main menu, whose EXIT GAME ends the program.
    ASSERT_TRUE(waitForInput("hero selection", lists + 1)) << log();
    const int mains = inputTaken("main menu");
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs));
    ASSERT_TRUE(waitForInput("main menu", mains + 1)) << log();
    run(e2e::keysInOrder({"Up", "Return"}));  // EXIT GAME
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
    EXPECT_THAT(log(), ::testing::Not(::testing::HasSubstr("could not be saved")));
    EXPECT_EQ(equipment(), saved) << "the equipment section, byte for byte";
}

}  // namespace
