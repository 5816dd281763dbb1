// The real program on the data kit: the pointer resting on the sword in a new warrior's
// inventory shows the sword's popup beside it; a warrior whose backpack holds a scroll of
// identify and an unknown sword reads the scroll, the pointer turns to identify, and a click on
// the sword leaves it identified in the next save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "hero/ItemGrid.h"
#include "items/EquipmentItem.h"
#include "items/ItemLoader.h"
#include "items/ScrollItem.h"

namespace {

using e2e::kDockX;
using e2e::kDockY;

constexpr std::int32_t kIdentifySpell = 42;
constexpr int kBackpackColumns = 10;
// The scroll at the bottom right of the backpack, the unknown sword in the column's top three.
constexpr int kScrollRow = 3, kScrollColumn = 9;
constexpr int kSwordRow = 0, kSwordColumn = 9;

class InterfaceRunTest : public e2e::CarryRun {
  protected:
    // Colours of the canvas rectangle, every fourth pixel.
    std::vector<datakit::Rgb> area(int x0, int y0, int width, int height) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = y0; y < y0 + height; y += 4) {
            for (int x = x0; x < x0 + width; x += 4) colours.push_back(shot.at(px(x), px(y)));
        }
        return colours;
    }
    static int changed(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        return int(a.size()) - sameColours(a, b);
    }
    // Points of the popup's area that may change between two captures of a still window: the
    // town's figures move in a corner of it.
    static constexpr int kStillPoints = 60;
    // I, and the wait until the panel covers the main-hand place.
    void openInventory() {
        const std::vector<datakit::Rgb> closed = mainHandColours();
        key("i");
        ASSERT_TRUE(e2e::waitUntil(
            [&] { return sameColours(closed, mainHandColours()) < int(closed.size()) / 2; },
            e2e::kScreenShowsMs, "the inventory panel"));
    }
    int cellX(int column) const { return kDockX + InventoryPanel::cellRect(0, column).x + 15; }
    int cellY(int row) const { return kDockY + InventoryPanel::cellRect(row, 0).y + 15; }
    static std::uint32_t backpackSlot(int row, int column) {
        return savelayout::sectionOffset(savelayout::kBackpackSection) +
               kItemSlotSize * std::uint32_t(row * kBackpackColumns + column);
    }
};

TEST_F(InterfaceRunTest, ThePointerOnTheWarriorsSwordShowsItsPopup) {
    arriveInTown();
    if (HasFatalFailure()) return;
    openInventory();
    if (HasFatalFailure()) return;
    // The popup goes beside the sword: below it, else above, never past the canvas.
    const Rect& place = mainHand();
    const int x0 = kDockX + place.x - 120, y0 = kDockY + place.y - 60;
    // The picture without the popup, taken once the pointer's move away has shown: the
    // window stands still (within what the town's figures move in it).
    moveTo(40, 300);
    std::vector<datakit::Rgb> before;
    ASSERT_TRUE(e2e::waitUntilStill([&] { return area(x0, y0, 300, 330); }, before,
                                    e2e::kScreenShowsMs, "the inventory without a popup",
                                    kStillPoints));
    moveTo(kDockX + place.x + place.width / 2, kDockY + place.y + place.height / 2);
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return changed(before, area(x0, y0, 300, 330)) > int(before.size()) / 10; },
        e2e::kScreenShowsMs, "the item's popup"))
        << "the popup's box and lines";
    moveTo(40, 300);
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return changed(before, area(x0, y0, 300, 330)) < int(before.size()) / 20; },
        e2e::kScreenShowsMs, "the popup to go"))
        << "gone with the pointer";
}

TEST_F(InterfaceRunTest, AnIdentifyScrollTurnsThePointerAndIdentifiesTheSwordClicked) {
    savedWarriorChanged([&](ByteBuffer& file) {
        const ScrollItem scroll(ITM_BASE::kPlacedCarried, kIdentifySpell);
        EquipmentItem sword(e2e::kShortSword, ITM_BASE::kPlacedCarried, true);
        sword.flags &= ~ITM_BASE::kIdentified;
        for (int row = kSwordRow; row < kSwordRow + 3; ++row) {
            std::memset(file.data() + backpackSlot(row, kSwordColumn), 0, kItemSlotSize);
        }
        std::memset(file.data() + backpackSlot(kScrollRow, kScrollColumn), 0, kItemSlotSize);
        saveItemSlot(file, backpackSlot(kSwordRow, kSwordColumn), &sword);
        saveItemSlot(file, backpackSlot(kScrollRow, kScrollColumn), &scroll);
        return true;
    });
    if (HasFatalFailure()) return;
    openInventory();
    if (HasFatalFailure()) return;
    // A right click reads the scroll: the hero casts its spell (the log says so), which turns
    // the pointer to identify; the next click lands on the sword, and I closes the panel.
    moveTo(cellX(kScrollColumn), cellY(kScrollRow));
    run("xdotool click 3");
    ASSERT_TRUE(waitForLog("HERO: Player: casts spell " + std::to_string(kIdentifySpell), 1,
                           e2e::kScreenShowsMs))
        << log();
    clickAt(cellX(kSwordColumn), cellY(kSwordRow));
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();
    exitThroughGameMenu();
    bool found = false;
    std::string seen;
    for (const auto& [at, item] : savedItems()) {
        seen += std::to_string(at) + ":" + std::to_string(item->baseId) + ":" +
                std::to_string(item->flags) + " ";
        if (item->baseId != e2e::kShortSword || at != backpackSlot(kSwordRow, kSwordColumn)) {
            continue;
        }
        found = true;
        EXPECT_TRUE(item->flags & ITM_BASE::kIdentified) << "identified by the scroll";
    }
    EXPECT_TRUE(found) << "the sword stays where it was; saved: " << seen << " want "
                       << backpackSlot(kSwordRow, kSwordColumn);
}

}  // namespace
