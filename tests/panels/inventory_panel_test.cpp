// The inventory panel's presses: equipping by hand with the hero's refusals, the two hands'
// rules, the weapon-set tabs, and taking, putting down, swapping, stacking and using backpack
// items. Nothing pressed is ever lost.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../hero/CarryingHost.h"
#include "../items/BaseItemIds.h"
#include "../items/CarriedGear.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/QuickSlots.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/PotionItem.h"
#include "panels/HeroItemStacks.h"
#include "panels/InventoryPanel.h"
#include "support/InputCodes.h"
#include "ui/PanelPopups.h"

namespace {

using Inv = PlayerInventory;
using namespace baseitem;
using inputcode::kLeftButton;
using inputcode::kRightButton;

using itemtest::gear;

// Records the hero's refusals instead of speaking them.
class ListeningPanel : public InventoryPanel {
  public:
    using InventoryPanel::InventoryPanel;
    std::vector<std::int32_t> spoken;

  protected:
    // Values below 1 are dropped, so the list holds only real refusals, in the order they were
    // made.
    void speak(std::int32_t speech) override {
        if (speech >= 1) spoken.push_back(speech);
    }
};

// The inventory belongs to the one shared Player, so it is emptied before and after each test.
// Otherwise an item left worn, held or in the backpack would change what the next press does.
class InventoryPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        inv().discardAll();
        HeroItemStacks::installForThePanels();
    }
    void TearDown() override {
        inv().discardAll();
        // Takes away the stacking rules that SetUp installed, as they too are shared beyond this
        // fixture.
        ItemStacks::install(nullptr);
    }

    static Inv& inv() { return Player::instance().inventory; }

    // Presses at the exact point, with no allowance for a held item, and returns whether the panel
    // took the press.
    bool press(std::int32_t x, std::int32_t y, std::int32_t button = kLeftButton,
               bool shift = false) {
        MouseEvent event;
        event.button = button;
        event.shift = shift;
        event.x = x;
        event.y = y;
        return panel.onMouseDown(event);
    }
    // Where to press so that the held item's top-left cell lands on the point.
    void pressHeldAt(std::int32_t x, std::int32_t y, std::int32_t button = kLeftButton) {
        // With an empty cursor the offset stays 0 and the press lands on the point itself, so the
        // same helper serves for picking up and for putting down.
        std::int32_t dx = 0, dy = 0;
        if (inv().cursorItem) InventoryPanel::hotPoint(inv().cursorItem->iconId(), dx, dy);
        press(x - dx, y - dy, button);
    }
    // The pointer on the place's centre (the held item's hot point then lies in it too).
    void pressPlace(std::int32_t place) {
        const Rect& r = InventoryPanel::placeRect(place);
        press(r.x + r.width / 2, r.y + r.height / 2);
    }
    void pressCell(std::int32_t row, std::int32_t column, std::int32_t button = kLeftButton) {
        const Rect r = InventoryPanel::cellRect(row, column);
        // Cells are 30 pixels square, so 15 is the middle. For row 1, column 0 the point is 336 +
        // 15 = 351 across and 250 + 15 = 265 down, less the hot point of a held item.
        pressHeldAt(r.x + 15, r.y + 15, button);
    }
    // The inventory takes ownership. The raw pointer returned lets a test check later that the
    // very same item moved, and it is valid only while something still owns the item.
    ITM_BASE* hold(std::unique_ptr<ITM_BASE> item) {
        ITM_BASE* raw = item.get();
        inv().holdOnCursor(std::move(item));
        return raw;
    }
    // Meant for empty places: equip has to hand nothing back, or the check fails.
    ITM_BASE* wear(Inv::EquipSlot slot, std::unique_ptr<ITM_BASE> item) {
        ITM_BASE* raw = item.get();
        EXPECT_EQ(inv().equip(slot, std::move(item)), nullptr);
        return raw;
    }

    // The host is tied to the shared inventory and records what reaches the hero's side. Tests
    // read the cursor icon and the life gains from it.
    carrytest::Host host{inv()};
    ListeningPanel panel{Player::instance()};
};

TEST_F(InventoryPanelTest, ARefusedItemStaysHeldAndTheHeroSaysWhy) {
    struct Case {
        const char* what;
        std::int32_t base;
        std::int32_t place;
        std::int32_t speech;
    };
    const Case cases[] = {
        {"a ring on the body armour place", kRing, Inv::kArmour, 17},
        {"armour on the helm place", kQuilted, Inv::kHelm, 17},
        {"a ring on the main hand", kRing, Inv::kMainHand, 17},
        {"a sword too heavy for the hero", kExecutioner, Inv::kMainHand, 13},
        {"a buckler on the body armour place", kBuckler, Inv::kArmour, 17},
    };
    for (const Case& c : cases) {
        inv().discardAll();
        panel.spoken.clear();
        ITM_BASE* held = hold(gear(c.base));
        pressPlace(c.place);
        // Compares the whole list, so a second refusal for the same press would fail as well as a
        // wrong one. Speech 17 answers an item that does not belong on the place, and 13 one that
        // is too heavy.
        EXPECT_EQ(panel.spoken, std::vector<std::int32_t>{c.speech}) << c.what;
        // Compares the pointer rather than the base, so the item must still be the same object and
        // not an equal copy.
        EXPECT_EQ(inv().cursorItem.get(), held) << c.what;
        EXPECT_EQ(inv().equipped(static_cast<Inv::EquipSlot>(c.place)), nullptr) << c.what;
    }
    // A long club's hot point lies two cells above the pointer: on a ring place it falls
    // outside, and nothing happens at all.
    inv().discardAll();
    panel.spoken.clear();
    ITM_BASE* club = hold(gear(kClub));
    pressPlace(Inv::kRing1);
    // This differs from a refusal: the hero says nothing, because the press counts as hitting no
    // place.
    EXPECT_TRUE(panel.spoken.empty());
    EXPECT_EQ(inv().cursorItem.get(), club);
}

TEST_F(InventoryPanelTest, EquippingSwapsWithTheWornItemAndAnEmptyHandTakesItUp) {
    ITM_BASE* ring = hold(gear(kRing));
    pressPlace(Inv::kRing2);
    EXPECT_EQ(inv().equipped(Inv::kRing2), ring);
    EXPECT_EQ(inv().cursorItem, nullptr);
    // The flag has to follow the item: set while it is worn, and cleared again when the second
    // ring pushes it onto the cursor.
    EXPECT_TRUE(ring->flags & ITM_BASE::kEquipped);

    ITM_BASE* other = hold(gear(kRing));
    pressPlace(Inv::kRing2);
    EXPECT_EQ(inv().equipped(Inv::kRing2), other);
    EXPECT_EQ(inv().cursorItem.get(), ring) << "the worn ring comes onto the cursor";
    EXPECT_FALSE(ring->flags & ITM_BASE::kEquipped);
    // The host must be told of the new cursor icon, or the pointer would not show the ring now
    // held.
    EXPECT_EQ(host.cursor, ring->iconId());

    // Releasing hands over ownership and the reset destroys the first ring, so its pointer must
    // not be used from here on. The empty cursor makes the next press a taking up instead of a
    // swap.
    inv().releaseCursorItem().reset();
    pressPlace(Inv::kRing2);
    EXPECT_EQ(inv().cursorItem.get(), other);
    EXPECT_EQ(inv().equipped(Inv::kRing2), nullptr);
    EXPECT_TRUE(panel.spoken.empty());
}

// The cursor has room for one displaced item. An axe over a lone buckler puts the buckler there,
// but an axe over sword and buckler pushes out two, so the sword goes to the cursor and the
// buckler to the backpack.
TEST_F(InventoryPanelTest, TheHandsFollowTheirRules) {
    struct Case {
        const char* what;
        std::int32_t mainHand, offHand;  // 0: empty
        std::int32_t held;
        std::int32_t place;
        std::int32_t mainAfter, offAfter, cursorAfter;  // bases; 0 empty
        std::int32_t speech;
    };
    const Case cases[] = {
        {"a sword into empty hands", 0, 0, kShortSword, Inv::kMainHand, kShortSword, 0, 0, -1},
        {"a sword for the club", kClub, 0, kShortSword, Inv::kMainHand, kShortSword, 0, kClub, -1},
        {"a buckler pressed on the main hand goes to the off hand", 0, 0, kBuckler, Inv::kMainHand,
         0, kBuckler, 0, -1},
        {"a sword pressed on the off hand goes to the main hand", 0, kBuckler, kShortSword,
         Inv::kOffHand, kShortSword, kBuckler, 0, -1},
        {"an axe beside a buckler takes the buckler off", 0, kBuckler, kSmallAxe, Inv::kMainHand,
         kSmallAxe, 0, kBuckler, -1},
        {"a buckler beside an axe takes the axe off", kSmallAxe, 0, kBuckler, Inv::kOffHand, 0,
         kBuckler, kSmallAxe, -1},
        {"an axe for sword and buckler: the buckler goes to the backpack", kShortSword, kBuckler,
         kSmallAxe, Inv::kMainHand, kSmallAxe, 0, kShortSword, -1},
        {"a one-handed sword for the club beside a buckler", kClub, kBuckler, kShortSword,
         Inv::kMainHand, kShortSword, kBuckler, kClub, -1},
    };
    // Turns an empty place into 0, the mark the table uses for empty, so one comparison covers
    // both cases.
    auto baseOf = [](const ITM_BASE* item) { return item ? item->baseId : 0; };
    for (const Case& c : cases) {
        inv().discardAll();
        panel.spoken.clear();
        // A 0 in the table leaves the hand bare instead of asking for an item of base 0.
        if (c.mainHand) wear(Inv::kMainHand, gear(c.mainHand));
        if (c.offHand) wear(Inv::kOffHand, gear(c.offHand));
        hold(gear(c.held));
        pressPlace(c.place);
        EXPECT_EQ(baseOf(inv().equipped(Inv::kMainHand)), c.mainAfter) << c.what;
        EXPECT_EQ(baseOf(inv().equipped(Inv::kOffHand)), c.offAfter) << c.what;
        EXPECT_EQ(baseOf(inv().cursorItem.get()), c.cursorAfter) << c.what;
        EXPECT_TRUE(panel.spoken.empty()) << c.what;
    }
}

TEST_F(InventoryPanelTest, ATwoHandedWeaponWaitsWhenTheOffHandFindsNoRoom) {
    wear(Inv::kMainHand, gear(kShortSword));
    ITM_BASE* buckler = wear(Inv::kOffHand, gear(kBuckler));
    // Single cells in every other column leave no 2 x 2 gap.
    for (int row = 0; row < 4; ++row) {
        // Rings stand in columns 0, 2, 4, 6 and 8 of all four rows. Two neighbouring columns
        // always include an even one, so the backpack is half empty and still has no room for the
        // buckler.
        for (int column = 0; column < 10; column += 2) {
            inv().backpack.place(gear(kRing), row, column);
        }
    }
    ITM_BASE* axe = hold(gear(kSmallAxe));
    pressPlace(Inv::kMainHand);
    // The refusal must come before anything moves. The checks below find the axe still held and
    // both hands as they were, so no item is left without a place.
    EXPECT_EQ(panel.spoken, std::vector<std::int32_t>{15});
    EXPECT_EQ(inv().cursorItem.get(), axe);
    EXPECT_EQ(inv().equipped(Inv::kOffHand), buckler);
    EXPECT_EQ(inv().equipped(Inv::kMainHand)->baseId, kShortSword);

    // With a 2 x 2 gap the buckler moves there and the sword comes onto the cursor.
    inv().backpack.removeItem(inv().backpack.itemAt(0, 0));
    // Column 1 was free already, so taking the rings from rows 0 and 1 of column 0 opens exactly
    // one 2 x 2 gap. The axe is still on the cursor, and the same press can simply be repeated.
    inv().backpack.removeItem(inv().backpack.itemAt(1, 0));
    pressPlace(Inv::kMainHand);
    EXPECT_EQ(inv().equipped(Inv::kMainHand), axe);
    EXPECT_EQ(inv().backpack.itemAt(0, 0), buckler);
    // An item is found from every cell it covers, so the opposite corner must give the same
    // pointer.
    EXPECT_EQ(inv().backpack.itemAt(1, 1), buckler);
    EXPECT_EQ(inv().cursorItem->baseId, kShortSword);
}

TEST_F(InventoryPanelTest, TheOtherTabSwapsTheWeaponSetsAndThePressGoesOnToThePanel) {
    wear(Inv::kMainHand, gear(kShortSword));
    const Rect& primary = InventoryPanel::tabRect(0);
    const Rect& secondary = InventoryPanel::tabRect(1);
    EXPECT_TRUE(press(primary.x + 5, primary.y + 5));
    EXPECT_FALSE(inv().weaponSetSwapped) << "the set in use";
    // The tabs share pixels 365 and 366. Pressing 20 pixels in, at 385, stays clear of the primary
    // tab.
    EXPECT_TRUE(press(secondary.x + 20, secondary.y + 5));
    EXPECT_TRUE(inv().weaponSetSwapped);
    EXPECT_EQ(inv().equipped(Inv::kMainHand), nullptr);
    // The swap moves the sword to the spare set instead of dropping it, which is why the main hand
    // is empty above.
    EXPECT_EQ(inv().spareWeapons[0]->baseId, kShortSword);
    // Where the tabs overlap, the secondary set in use is swapped twice.
    EXPECT_TRUE(press(365, secondary.y + 5));
    // The point at 365 lies in both tabs. The primary tab swaps to its set, the secondary tab then
    // swaps back, and the flag ends as it began.
    EXPECT_TRUE(inv().weaponSetSwapped);
    // 'W' reaches the panel as activate without arguments.
    EXPECT_TRUE(panel.activate(nullptr, 0));
    EXPECT_FALSE(inv().weaponSetSwapped);
}

TEST_F(InventoryPanelTest, BackpackItemsAreTakenPutDownAndSwapped) {
    // The raw pointer is kept for comparison, and ownership is wrapped again at once for the
    // backpack.
    ITM_BASE* club = gear(kClub).release();
    inv().backpack.place(std::unique_ptr<ITM_BASE>(club), 0, 0);
    pressCell(1, 0);  // any cell of the club
    EXPECT_EQ(inv().cursorItem.get(), club);
    EXPECT_EQ(inv().backpack.itemAt(0, 0), nullptr);

    // The club is now held, so the helper shifts the pointer until the club's top cell lands on
    // row 1. Being three cells tall, it then fills rows 1 to 3 of column 5.
    pressCell(1, 5);
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(inv().backpack.itemAt(1, 5), club);
    EXPECT_EQ(inv().backpack.itemAt(3, 5), club);

    // A ring held over one of the club's cells changes places with it.
    ITM_BASE* ring = hold(gear(kRing));
    // The club covers rows 1 to 3, so row 2 is its middle cell. The ring goes where it was
    // pressed, not to the club's top cell.
    pressCell(2, 5);
    EXPECT_EQ(inv().backpack.itemAt(2, 5), ring);
    EXPECT_EQ(inv().cursorItem.get(), club);

    // A footprint that would leave the grid or cover two items does nothing.
    pressCell(2, 0);
    EXPECT_EQ(inv().cursorItem.get(), club) << "three rows from row 2 leave the grid";
    // With the ring already in row 2, this puts a second in row 1. The club from row 0 would cover
    // rows 0 to 2 and so meet both, and since only one item could go to the cursor the press is
    // ignored.
    inv().backpack.place(gear(kRing), 1, 5);
    pressCell(0, 5);
    EXPECT_EQ(inv().cursorItem.get(), club) << "over two rings";
    EXPECT_EQ(inv().backpack.itemAt(2, 5), ring);
}

TEST_F(InventoryPanelTest, GoldPilesPourAndAFullPileChangesPlaces) {
    // A pile holds at most 1000000. At 999990 it has room for 10 of the 25 held, which leaves 15
    // on the cursor.
    inv().backpack.place(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 999990), 0, 0);
    ITM_BASE* held = hold(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 25));
    pressCell(0, 0);
    EXPECT_EQ(inv().backpack.itemAt(0, 0)->spellOrAmount, 1000000);
    ASSERT_EQ(inv().cursorItem.get(), held) << "what does not fit stays held";
    EXPECT_EQ(held->spellOrAmount, 15);

    // The same press now means something else: the pile has no room left, so nothing can pour and
    // the two change places.
    pressCell(0, 0);
    EXPECT_EQ(inv().backpack.itemAt(0, 0), held) << "the full pile and the held one swap";
    ASSERT_NE(inv().cursorItem, nullptr);
    EXPECT_EQ(inv().cursorItem->spellOrAmount, 1000000);

    inv().releaseCursorItem().reset();
    hold(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 5));
    // The 15 in the cell and the 5 held fit together as 20, so the held pile is used up and the
    // cursor ends empty.
    pressCell(0, 0);
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(inv().backpack.itemAt(0, 0)->spellOrAmount, 20);
    EXPECT_EQ(inv().backpack.goldTotal(), 20);
}

TEST_F(InventoryPanelTest, ARightPressDrinksAPotionAndShiftMovesItToTheBelt) {
    inv().backpack.place(std::make_unique<PotionItem>(PotionItem::kHealing, 1), 2, 3);
    pressCell(2, 3, kRightButton);
    EXPECT_EQ(inv().backpack.itemAt(2, 3), nullptr) << "drunk";
    // The potion vanishing is not enough: exactly one life gain must have reached the hero.
    EXPECT_EQ(host.stats().lifeGains.size(), 1u);

    inv().backpack.place(std::make_unique<PotionItem>(PotionItem::kHealing, 1), 2, 3);
    const Rect r = InventoryPanel::cellRect(2, 3);
    // Calls press directly because the cell helper cannot pass shift. The button is the left one,
    // so it is shift alone that sends the potion to the belt and keeps it off the cursor.
    press(r.x + 10, r.y + 10, kLeftButton, true);
    EXPECT_EQ(inv().backpack.itemAt(2, 3), nullptr);
    EXPECT_NE(inv().belt[0], nullptr);
    EXPECT_EQ(inv().cursorItem, nullptr);
}

TEST_F(InventoryPanelTest, PressesOutsideThePanelGoOnAndHoverFindsTheItems) {
    // A point outside is reported as not taken, so the press can go on to whatever else wants it.
    // Two pixels inside the panel's left edge it is taken, even with nothing there to press.
    EXPECT_FALSE(press(100, 100));
    EXPECT_TRUE(press(InventoryPanel::kPanelRect.x + 2, 340));
    // The axe occupies only the main hand's slot although it needs both hands, so hovering over
    // the off hand has to be redirected to it.
    wear(Inv::kMainHand, gear(kSmallAxe));
    MouseEvent move;
    const Rect& off = InventoryPanel::placeRect(Inv::kOffHand);
    move.x = off.x + 5;
    move.y = off.y + 5;
    EXPECT_TRUE(panel.onMouseMove(move));
    EXPECT_EQ(panel.hoveredPlace(), Inv::kMainHand) << "the empty off hand shows the axe";
    const Rect cell = InventoryPanel::cellRect(3, 9);
    move.x = cell.x + 3;
    move.y = cell.y + 3;
    panel.onMouseMove(move);
    // Cells are numbered by rows of ten after the first cell's number: row 3, column 9 gives 3 *
    // 10 + 9 = 39.
    EXPECT_EQ(panel.hoveredPlace(), InventoryPanel::kCellPlace + 39);
}

}  // namespace

namespace {

// Adds the pointer's mode to what must be cleaned up. The controller is shared as well, and a mode
// left on would make the next test's press act on an item instead of taking it.
class InventoryCursorModeTest : public InventoryPanelTest {
  protected:
    void TearDown() override {
        PlayerController::instance().clearCursorMode();
        // The override replaces the base version, so that has to be called by hand or the
        // inventory and the stacking rules would stay behind.
        InventoryPanelTest::TearDown();
    }
    static PlayerController& controller() { return PlayerController::instance(); }
    // Row 0, column 0 is fixed so that the tests can press that cell to reach the item. A failed
    // placing is reported here, not as a puzzling failure later.
    ITM_BASE* inBackpack(std::unique_ptr<ITM_BASE> item) {
        ITM_BASE* raw = item.get();
        EXPECT_TRUE(inv().backpack.place(std::move(item), 0, 0));
        return raw;
    }
};

TEST_F(InventoryCursorModeTest, TheHerosIdentifyModeIdentifiesTheItemPressedAndEnds) {
    ITM_BASE* sword = inBackpack(gear(kShortSword));
    // The flag is cleared explicitly, so the check after the press cannot pass on an item that was
    // identified from the start.
    sword->flags &= ~ITM_BASE::kIdentified;
    controller().cursorMode = PlayerController::kIdentifyMode;
    pressCell(0, 0);
    EXPECT_TRUE(sword->flags & ITM_BASE::kIdentified);
    EXPECT_EQ(controller().cursorMode, PlayerController::kNoCursorMode) << "the mode ends";
    EXPECT_EQ(inv().cursorItem, nullptr) << "nothing was picked up";
}

// The sword lies in the backpack, so the mode has to reach items there. The first press finds
// something to mend and the second does not, yet both must end the mode.
TEST_F(InventoryCursorModeTest, TheHerosRepairModeMendsAWornItemAndEndsEvenWithNothingToMend) {
    ITM_BASE* sword = inBackpack(gear(kShortSword));
    ASSERT_TRUE(sword->flags & ITM_BASE::kHasDurability);
    // Half of the maximum leaves something to mend. The check afterwards asks only for more than
    // before and does not fix how much a repair restores.
    sword->durability = sword->maxDurability / 2;
    const std::int32_t before = sword->durability;
    controller().cursorMode = PlayerController::kRepairMode;
    pressCell(0, 0);
    EXPECT_GT(sword->durability, before);
    EXPECT_EQ(controller().cursorMode, PlayerController::kNoCursorMode);
    // Whole already: nothing changes, and the mode still ends.
    sword->durability = sword->maxDurability;
    // Remembered because a press on a whole item must leave its maximum alone too.
    const std::int32_t maximum = sword->maxDurability;
    controller().cursorMode = PlayerController::kRepairMode;
    pressCell(0, 0);
    EXPECT_EQ(sword->maxDurability, maximum);
    EXPECT_EQ(controller().cursorMode, PlayerController::kNoCursorMode);
}

TEST_F(InventoryCursorModeTest, AnEmptyCellOrARightPressEndsTheMode) {
    controller().cursorMode = PlayerController::kIdentifyMode;
    // Nothing lies in this cell, so there is no item to work on, but the press still uses up the
    // mode.
    pressCell(2, 5);
    EXPECT_EQ(controller().cursorMode, PlayerController::kNoCursorMode);
    controller().cursorMode = PlayerController::kRechargeMode;
    // The point lies in place 6, which spans 568 to 624 across and 76 to 161 down and is empty
    // here. The press is taken, and it ends the mode.
    EXPECT_TRUE(press(600, 100, kRightButton));
    EXPECT_EQ(controller().cursorMode, PlayerController::kNoCursorMode);
}

TEST_F(InventoryCursorModeTest, ARightPressOnNothingUsableTurnsToTheRightButtonsService) {
    CharacterStats& stats = Player::instance().stats;
    QuickSlots& slots = controller().quickSlots;
    // The slots are bound to the hero's stats before the default attack is asked for, and the
    // abilities put into the slot below come from those same stats.
    slots.bind(&stats);
    slots.active[QuickSlots::kSecondary] = slots.defaultAttack();
    // The return value tells whether the ability in the right button's slot was a service the hero
    // can turn on himself. The controller is called directly here, without a press on the panel.
    EXPECT_FALSE(controller().castSecondaryAtSelf()) << "an attack is no service";
    // The ability is given a level before it goes into the slot, so that the hero has it to use.
    stats.skills[0].level = 1;
    slots.active[QuickSlots::kSecondary] = &stats.skills[0];  // ITEM REPAIR
    EXPECT_TRUE(controller().castSecondaryAtSelf());
    stats.spells[42].level = 1;
    slots.active[QuickSlots::kSecondary] = &stats.spells[42];  // IDENTIFY
    EXPECT_TRUE(controller().castSecondaryAtSelf());
    // Undoes the binding made above, since the controller lives on after this test.
    slots.bind(nullptr);
}

}  // namespace

namespace {

TEST(InventoryPanelGeometry, PlacesTabsAndCellsStandWhereThePanelPutsThem) {
    struct Place {
        std::int32_t x, y, width, height;
    };
    const Place places[] = {{452, 76, 57, 86},  {452, 2, 57, 59},  {367, 178, 27, 28},
                            {568, 178, 27, 28}, {525, 33, 27, 28}, {337, 75, 57, 86},
                            {568, 76, 57, 86},  {452, 176, 57, 28}};
    for (std::int32_t k = 0; k < 8; ++k) {
        const Rect& r = InventoryPanel::placeRect(k);
        // Packing the four numbers into arrays compares the whole rectangle at once, and a failure
        // prints all of them.
        EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.width, r.height}),
                  (std::array<int, 4>{places[k].x, places[k].y, places[k].width, places[k].height}))
            << "place " << k;
    }
    // The first tab covers 334 to 366 and the second starts at 365, so they overlap by two pixels.
    // The press tests above depend on that.
    const Place tabs[] = {{334, 42, 33, 32}, {365, 42, 33, 32}};
    for (std::int32_t t = 0; t < 2; ++t) {
        const Rect& r = InventoryPanel::tabRect(t);
        EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.width, r.height}),
                  (std::array<int, 4>{tabs[t].x, tabs[t].y, tabs[t].width, tabs[t].height}));
    }
    for (std::int32_t row = 0; row < 4; ++row) {
        for (std::int32_t column = 0; column < 10; ++column) {
            const Rect r = InventoryPanel::cellRect(row, column);
            // Cells are 30 pixels wide but stand 29 apart, so neighbours share a line of pixels:
            // column 0 ends at 365, where column 1 begins. The last cell starts at 336 + 261 = 597
            // across and 221 + 87 = 308 down.
            EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.width, r.height}),
                      (std::array<int, 4>{336 + 29 * column, 221 + 29 * row, 30, 30}));
        }
    }
}

TEST(InventoryPanelGeometry, TheWeaponSetTabsNameTheirSetAndKey) {
    InventoryPanel panel(Player::instance());
    const char* const names[] = {"PRIMARY WEAPONSET", "SECONDARY WEAPONSET"};
    for (std::int32_t t = 0; t < 2; ++t) {
        // The tooltip is global, so it is cleared each round. Otherwise the first tab's lines
        // could still be there when the second is checked.
        Tooltip::global().clear();
        const Rect& r = InventoryPanel::tabRect(t);
        MouseEvent over;
        // Keeps the pointer out of the two pixels that both tabs share: 339 for the first tab and
        // 365 + 33 - 5 = 393 for the second.
        over.x = r.x + (t == 0 ? 5 : r.width - 5);
        over.y = r.y + 5;
        EXPECT_TRUE(panel.onMouseMove(over));
        EXPECT_EQ(Tooltip::global().line(0), names[t]);
        EXPECT_EQ(Tooltip::global().line(1), "HOTKEY : 'W'");
        // The tab's rectangle is relative to the panel, so the anchor has to be the panel's origin
        // plus the tab's left edge, wherever in the tab the pointer is.
        EXPECT_EQ(Tooltip::global().anchor().x, panel.originX() + r.x);
    }
    Tooltip::global().clear();
}

}  // namespace
