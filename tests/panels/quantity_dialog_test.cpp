// The quantity dialog: the digits it accepts against the stack's count, what Enter takes off
// which grid onto the cursor, and what it refuses to take.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "panels/QuantityDialog.h"
#include "hero/InventoryHost.h"
#include "panels/StackDoubles.h"
#include "ui/PanelPopups.h"

namespace {

using stacktest::GridDouble;
using stacktest::StacksDouble;
using stacktest::TestItem;

// Types keys into the quantity dialog and checks what ends up in the grid cell and on the hero's
// cursor. The fixture installs the stacking double and gives the dialog its hero; each test then
// opens the dialog on a cell of a grid and sends keys one at a time. The dialog remembers the cell
// rather than the item, so Enter acts on what is there at that moment. Grid and cursor are shared
// with the test, which changes them between opening and Enter.
class Dialog : public QuantityDialog {};

class QuantityDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ItemStacks::install(&stacks);
        dialog.setHero(&hero);
    }
    void TearDown() override { ItemStacks::install(nullptr); }

    // Opens the dialog on a stack of count in the backpack's cell (1, 2) and types the keys.
    void openOn(std::int32_t count, const std::string& keys) {
        // Putting a stack in the same cell replaces what an earlier case left there, so each
        // opening starts from the given count.
        stacks.bag.put(1, 2, std::make_unique<TestItem>("arrows", count));
        dialog.open(1, 2, &stacks.bag, 480, 60);
        type(keys);
    }
    void type(const std::string& keys) {
        for (char c : keys) {
            KeyEvent event;
            // Each character is sent as a key code, '\r' for Enter and '\b' for Backspace. Refused
            // characters are still consumed, so they can't reach another panel.
            event.key = c;
            EXPECT_TRUE(dialog.onKeyDown(event)) << "every key is the dialog's";
        }
    }
    // An empty cell reads as 0. The cast holds because the tests put nothing but TestItem in the
    // grid.
    std::int32_t cellCount() {
        ITM_BASE* item = stacks.bag.itemAt(1, 2);
        return item ? static_cast<TestItem*>(item)->count : 0;
    }

    StacksDouble stacks;
    stacktest::TestHero hero;
    Dialog dialog;
};

TEST_F(QuantityDialogTest, TheTypedNumberNeverPassesTheStackNorFiveDigits) {
    struct Case {
        std::int32_t count;
        std::string keys;
        std::string text;
    } cases[] = {
        {7, "9", ""},
        {7, "7", "7"},
        {7, "0", ""},
        {7, "03", "3"},
        {12, "10", "10"},
        {7, "10", "1"},
        {999999, "123456", "12345"},
        {7, "3\b", ""},
        {7, "\b\b4", "4"},
        {7, "ab-3 ", "3"},
        {100, "100", "100"},
    };
    // A digit is refused if the number would pass the count: with 7 in the stack, "10" keeps its 1
    // because 10 is too many. A leading 0 is dropped, so "03" gives 3. For 999999 the sixth digit
    // fails on length alone, as 123456 would still fit.
    for (const Case& c : cases) {
        openOn(c.count, c.keys);
        EXPECT_EQ(dialog.text(), c.text) << c.count << " '" << c.keys << "'";
        EXPECT_TRUE(dialog.isOpen());
    }
    // The position follows the opening panel.
    EXPECT_EQ(dialog.originX(), 480);
    EXPECT_EQ(dialog.originY(), 60);
}

TEST_F(QuantityDialogTest, EnterTakesTheNumberOntoTheCursorAndClosesTheDialog) {
    openOn(7, "3\r");
    EXPECT_FALSE(dialog.isOpen());
    // Three of seven are split off: 4 stay in the cell and 3 go to the cursor.
    EXPECT_EQ(cellCount(), 4);
    ASSERT_NE(hero.inventory.cursorItem, nullptr);
    EXPECT_EQ(static_cast<TestItem&>(*hero.inventory.cursorItem).count, 3);

    // The cursor has to be empty again, since Enter takes nothing while an item is held.
    hero.inventory.cursorItem.reset();
    openOn(7, "7\r");
    EXPECT_EQ(stacks.bag.itemAt(1, 2), nullptr) << "the whole stack leaves its cell";
    ASSERT_NE(hero.inventory.cursorItem, nullptr);
    EXPECT_EQ(static_cast<TestItem&>(*hero.inventory.cursorItem).count, 7);

    // No number, or 0: nothing changes.
    hero.inventory.cursorItem.reset();
    openOn(7, "\r");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(cellCount(), 7);
    EXPECT_EQ(hero.inventory.cursorItem, nullptr);
}

// The mouse pointer as the inventory sets it.
struct PointerHost : InventoryHost {
    ItemUser* hero() override { return nullptr; }
    void scrollCountChanged(int, int) override {}
    // Both pointer calls add to one count, so the test fixes how often the pointer changes and not
    // which call does it.
    void showCursorItem(const CursorItemLook&) override { ++changes; }
    void resetCursor() override { ++changes; }
    int changes = 0;
};

TEST_F(QuantityDialogTest, TheTakenStackBecomesTheMousePointer) {
    PointerHost pointer;
    hero.inventory.setHost(&pointer);
    // 3 splits the stack and 7 takes all of it; each way must change the pointer exactly once.
    for (const std::string keys : {"3\r", "7\r"}) {
        hero.inventory.cursorItem.reset();
        pointer.changes = 0;
        openOn(7, keys);
        EXPECT_NE(hero.inventory.cursorItem, nullptr) << keys;
        EXPECT_EQ(pointer.changes, 1) << "the inventory holds it and sets the pointer: " << keys;
    }
    // The host is a local that dies before the fixture's hero, so the inventory must let go of it
    // here.
    hero.inventory.setHost(nullptr);
}

TEST_F(QuantityDialogTest, EnterTakesNothingThatIsNotThereOrWouldDropTheCursorsItem) {
    // The stack went away while the dialog was open.
    openOn(7, "3");
    stacks.bag.removeItem(1, 2);
    type("\r");
    EXPECT_EQ(hero.inventory.cursorItem, nullptr);
    EXPECT_FALSE(dialog.isOpen());

    // The cell holds an item that is no stack.
    openOn(7, "3");
    // Clears just the stackable bit. The dialog was opened while the item was a stack, so Enter
    // has to check again.
    stacks.bag.itemAt(1, 2)->flags &= ~ItemStacks::kStackable;
    type("\r");
    EXPECT_EQ(cellCount(), 7);
    EXPECT_EQ(hero.inventory.cursorItem, nullptr);

    // An item reached the cursor meanwhile: it stays, and so does the stack.
    openOn(7, "3");
    // Taking the stack now would overwrite the pointer that owns the ring and destroy it.
    hero.inventory.cursorItem = std::make_unique<TestItem>("ring", 1);
    type("\r");
    EXPECT_EQ(cellCount(), 7);
    EXPECT_EQ(static_cast<TestItem&>(*hero.inventory.cursorItem).kind, "ring");
}

TEST_F(QuantityDialogTest, TheStackIsTakenFromTheGridItWasOpenedOn) {
    GridDouble& tab = stacks.privateTabs[4];
    tab.put(1, 2, std::make_unique<TestItem>("gems", 5));
    // Same cell and same count in both grids, so nothing but the grid passed to open can tell them
    // apart.
    stacks.bag.put(1, 2, std::make_unique<TestItem>("arrows", 5));
    dialog.open(1, 2, &tab, 160, 60);
    type("5\r");
    EXPECT_EQ(tab.itemAt(1, 2), nullptr);
    EXPECT_EQ(cellCount(), 5);
    EXPECT_EQ(static_cast<TestItem&>(*hero.inventory.cursorItem).kind, "gems");
}

TEST_F(QuantityDialogTest, EscapeKeepsTheTextUntilTheNextOpenAndMotionClearsThePopups) {
    openOn(7, "5");
    dialog.close();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(dialog.text(), "5");
    EXPECT_EQ(cellCount(), 7);
    // Opening is what clears the text; a 5 left over from the last stack would otherwise be taken
    // from this one.
    dialog.open(1, 2, &stacks.bag, 480, 60);
    EXPECT_EQ(dialog.text(), "");

    // Sets up a popup and a tooltip as another panel would leave them; moving the mouse over the
    // dialog clears both and makes 18 the owner.
    ItemPopupState::current().ownerPanelId = 3;
    ItemPopupState::current().item = stacks.bag.itemAt(1, 2);
    Tooltip::global().addLine("ARROWS");
    EXPECT_TRUE(dialog.onMouseMove(MouseEvent{}));
    EXPECT_EQ(ItemPopupState::current().item, nullptr);
    EXPECT_EQ(ItemPopupState::current().ownerPanelId, 18);
    EXPECT_EQ(Tooltip::global().lineCount(), 0u);
    // A press is consumed, while the wheel and the release are left to others.
    EXPECT_TRUE(dialog.onMouseDown(MouseEvent{}));
    EXPECT_FALSE(dialog.onMouseWheel(MouseEvent{}));
    EXPECT_FALSE(dialog.onMouseUp());
}

TEST_F(QuantityDialogTest, WithoutStackingInstalledNothingIsTaken) {
    // Undoes the fixture's installation before opening. The keys are still accepted, but Enter
    // leaves the stack at 7 and the cursor empty.
    ItemStacks::install(nullptr);
    openOn(7, "3\r");
    EXPECT_EQ(cellCount(), 7);
    EXPECT_EQ(hero.inventory.cursorItem, nullptr);
}

}  // namespace
