// The real program on the data kit: a new warrior opens the inventory with I, takes the sword
// from the main hand onto the cursor, drops it on the ground, picks it up again and wears it
// again; the sword's icon shows in the main hand before and after, and not while it is away, and
// the save made at the end holds it there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRun.h"
#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"
#include "hero/PlayerInventory.h"
#include "items/ItemLoader.h"

namespace {

// A line of its own (an unloading ends with "UNLOADING COMPLETE").
const char* const kLoadingComplete = "\nLOADING COMPLETE";
// The interface's margin on an 800-pixel canvas and the right dock's origin from it.
constexpr int kMargin = 80;
constexpr int kDockX = kMargin + kMargin / 2;
constexpr int kDockY = 60;
// The main-hand place {337, 75, 57, 86}: a one-cell-wide sword is drawn 14 pixels in.
constexpr int kMainHandX = 337, kMainHandY = 75;
// The warrior's starting sword.
constexpr std::int32_t kShortSword = 114;

class InventoryRunTest : public e2e::MenuRun {
  protected:
    bool waitForLog(const std::string& text, int count, int timeoutMs) const {
        for (e2e::Clock clock; clock.ms() < timeoutMs; e2e::pause(50)) {
            if (e2e::countOf(log(), text) >= count) return true;
            if (!e2e::running(pid)) return false;
        }
        return false;
    }

    double scale() const {
        int width = 0, height = 0;
        display->size(window, width, height);
        return height / 600.0;
    }
    // A point of the canvas to window pixels.
    int px(int x) const { return int(x * scale()); }

    void moveTo(int x, int y) {
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(px(x)) +
            " " + std::to_string(px(y)));
        e2e::pause(150);
    }
    void clickAt(int x, int y) {
        moveTo(x, y);
        run("xdotool click 1");
        e2e::pause(400);
    }
    void clickMainHand() { clickAt(kDockX + kMainHandX + 28, kDockY + kMainHandY + 43); }

    // The colours down the middle of the sword's icon in the main-hand place, the pointer
    // moved well away first so that a held icon does not cover them.
    std::vector<datakit::Rgb> mainHandColours() {
        moveTo(60, 200);
        e2e::pause(300);
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 10; y < 84; y += 8) {
            colours.push_back(
                shot.at(px(kDockX + kMainHandX + 14 + 13), px(kDockY + kMainHandY + y)));
        }
        return colours;
    }
    static int sameColours(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int same = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            same += e2e::nearColour(a[i], b[i]);
        return same;
    }
};

TEST_F(InventoryRunTest, ANewWarriorTakesItsSwordDropsItPicksItUpAndWearsItAgain) {
    toHeroList();
    if (HasFatalFailure()) return;
    newWarrior("kai");
    ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << "no town\n" << log() << errors();
    e2e::pause(500);
    key("Escape");  // a new hero's help ends
    e2e::pause(300);
    const std::vector<datakit::Rgb> closed = mainHandColours();

    key("i");
    e2e::pause(500);
    const std::vector<datakit::Rgb> sword = mainHandColours();
    ASSERT_LT(sameColours(closed, sword), int(sword.size())) << "the inventory opened with I";

    // The sword comes onto the cursor: the place shows no icon.
    clickMainHand();
    const std::vector<datakit::Rgb> empty = mainHandColours();
    EXPECT_LT(sameColours(sword, empty), int(sword.size()) / 2) << "the sword left the hand";

    // A press on the map drops it beside the hero (the hero stands 64 canvas pixels above the
    // middle; the first free cell the drop tries is the one a row up the map), and a press on
    // it there picks it up: with the inventory open it comes onto the cursor.
    clickAt(200, 300);
    e2e::pause(1500);  // it falls to the ground
    EXPECT_LT(sameColours(sword, mainHandColours()), int(sword.size()) / 2);
    clickAt(400 - 32, 300 - 64 - 16);
    e2e::pause(1500);

    // Worn again: the same icon in the same place.
    clickMainHand();
    const std::vector<datakit::Rgb> again = mainHandColours();
    EXPECT_EQ(sameColours(sword, again), int(sword.size())) << "the sword is worn again";
    EXPECT_TRUE(e2e::running(pid)) << errors();
    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
    EXPECT_EQ(log().find("could not be saved"), std::string::npos) << log();

    // The save made as the window closed holds the sword in the main hand and nothing held.
    ByteBuffer file(savelayout::kCharacterFileSize, true);
    ASSERT_TRUE(file.loadFile(dir.file("Data/player_save/save0.chr")));
    const std::uint32_t mainHand = savelayout::sectionOffset(savelayout::kEquipmentSection) +
                                   kItemSlotSize * PlayerInventory::kMainHand;
    std::unique_ptr<ITM_BASE> worn = loadItemSlot(file, mainHand);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->baseId, kShortSword);
    EXPECT_EQ(loadItemSlot(file, savelayout::sectionOffset(savelayout::kCursorItemSection)),
              nullptr);
}

}  // namespace
