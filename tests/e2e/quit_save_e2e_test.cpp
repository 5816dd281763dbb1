// The real program on the data kit: a new warrior moves his sword from his hand into his
// backpack and the program is ended at once, by closing its window or by SIGTERM, long before
// the half-minute save. The character file holds the sword in the backpack and nothing in the
// hand: the end of the program saved the hero as the game menu's EXIT GAME does.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "hero/PlayerInventory.h"

namespace {

class QuitSaveRunTest : public e2e::CarryRun {
  protected:
    // The backpack's cells as the inventory panel shows them, the pointer moved away first.
    std::vector<datakit::Rgb> backpackColours() {
        moveTo(60, 200);
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int row = 0; row < InventoryPanel::kBackpackRows; ++row) {
            for (int column = 0; column < InventoryPanel::kBackpackColumns; ++column) {
                const Rect r = InventoryPanel::cellRect(row, column);
                for (int y = r.y + 2; y < r.y + r.height - 2; y += 4)
                    for (int x = r.x + 2; x < r.x + r.width - 2; x += 4)
                        colours.push_back(shot.at(px(e2e::kDockX + x), px(e2e::kDockY + y)));
            }
        }
        return colours;
    }

    // A new warrior in the town, his sword taken from his hand and laid in the backpack's first
    // cells, as the inventory panel shows it.
    void swordIntoTheBackpack() {
        newWarriorIntoTown();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitForHudShown(*display, window, 20000)) << "the town under the HUD";
        key("Escape");  // a new hero's help ends
        ASSERT_TRUE(waitForMenuShown(false, 10000)) << "the town shows";
        const std::vector<datakit::Rgb> closed = mainHandColours();

        key("i");
        auto hand = [this] { return mainHandColours(); };
        const int handPoints = int(closed.size());
        ASSERT_TRUE(waitForChange(hand, closed, handPoints - 1, "the inventory with the sword"));
        const std::vector<datakit::Rgb> sword = mainHandColours();
        const std::vector<datakit::Rgb> emptyBackpack = backpackColours();

        clickMainHand();
        ASSERT_TRUE(waitForChange(hand, sword, handPoints / 2, "the sword to leave the hand"));
        // The sword, three cells high, is held by its middle: a press on the second row lays
        // it from the first.
        const Rect cell = InventoryPanel::cellRect(1, 0);
        clickAt(e2e::kDockX + cell.x + cell.width / 2, e2e::kDockY + cell.y + cell.height / 2);
        ASSERT_TRUE(waitForChange([this] { return backpackColours(); }, emptyBackpack,
                                  int(emptyBackpack.size()) - 1, "the sword in the backpack"));
        EXPECT_LE(sameColours(sword, mainHandColours()), handPoints / 2) << "the hand stays empty";
    }

    // The sword lies in the saved backpack, the hand and the cursor are empty.
    void expectSwordSavedInTheBackpack() {
        const std::uint32_t backpack = savelayout::sectionOffset(savelayout::kBackpackSection);
        const std::uint32_t afterBackpack =
            savelayout::sectionOffset(savelayout::kBackpackSection + 1);
        int inBackpack = 0, elsewhere = 0;
        for (const auto& [at, item] : savedItems()) {
            if (item->baseId != e2e::kShortSword) continue;
            (at >= backpack && at < afterBackpack ? inBackpack : elsewhere) += 1;
        }
        EXPECT_EQ(inBackpack, 1) << "the sword in the saved backpack\n" << log();
        EXPECT_EQ(elsewhere, 0) << "nor in the hand, nor on the cursor";
        EXPECT_EQ(savedItem(savelayout::sectionOffset(savelayout::kEquipmentSection) +
                            kItemSlotSize * PlayerInventory::kMainHand),
                  nullptr);
    }

    void expectEndedAndSaved() {
        EXPECT_EQ(e2e::waitExit(pid, 30000), 0) << errors();
        pid = -1;
        const std::string text = log();
        EXPECT_NE(text.find("APP: GameManager: the program ends, the game is left."),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("HERO: Player: leaves level 0"), std::string::npos);
        EXPECT_EQ(text.find("could not be saved"), std::string::npos);
        expectSwordSavedInTheBackpack();
    }
};

TEST_F(QuitSaveRunTest, ClosingTheWindowSavesTheSwordMovedIntoTheBackpack) {
    swordIntoTheBackpack();
    if (HasFatalFailure()) return;
    display->close(window);
    expectEndedAndSaved();
}

TEST_F(QuitSaveRunTest, SigtermSavesTheSwordMovedIntoTheBackpack) {
    swordIntoTheBackpack();
    if (HasFatalFailure()) return;
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    expectEndedAndSaved();
}

}  // namespace
