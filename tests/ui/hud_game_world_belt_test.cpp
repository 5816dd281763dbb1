// The HUD's belt over the hero's inventory: the belt keys and a right press drink the potion of
// a pocket and close up its column; a left press takes a pocket's item up, puts a held potion
// or scroll in (swapping), or with SHIFT moves the item into the backpack.
#include <gtest/gtest.h>

#include "../hero/CarryingHost.h"
#include "hero/Player.h"
#include "items/EquipmentItem.h"
#include "items/PotionItem.h"
#include "ui/HudGameWorld.h"

namespace {

using Inv = PlayerInventory;

// Each call makes a separate potion, a healing one unless the caller names another base, so tests
// can tell two potions apart by address.
std::unique_ptr<ITM_BASE> potion(std::int32_t base = PotionItem::kHealing) {
    return std::make_unique<PotionItem>(base, ITM_BASE::kPlacedCarried);
}

class HudBeltTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The inventory belongs to the one Player instance and outlives each test, so it is
        // emptied here and again in TearDown. One belt row is then set, which gives pocket 5 a
        // place beneath pocket 0.
        inv().discardAll();
        inv().beltRows = 1;
    }
    void TearDown() override {
        inv().discardAll();
        inv().beltRows = 0;
    }
    static Inv& inv() { return Player::instance().inventory; }

    // Declared before the HUD, so it is built first and destroyed last. Both exist before SetUp
    // runs and until after TearDown.
    carrytest::Host host{inv()};
    std::unique_ptr<HudWorld> hud = makeHudGameWorld();
};

TEST_F(HudBeltTest, TheBeltKeyAndARightPressDrinkAndTheColumnClosesUp) {
    struct Case {
        const char* what;
        bool byKey;
    };
    for (Case c : {Case{"belt key", true}, Case{"right press", false}}) {
        // The second case needs a fresh start: the first leaves its lower potion in pocket 0 and
        // one entry in lifeGains, which would make the count 2.
        inv().discardAll();
        host.stats().lifeGains.clear();
        inv().putInBelt(0, potion());
        // The raw pointer is kept only to compare identity later; the belt takes ownership on the
        // next line.
        ITM_BASE* below = potion().release();
        inv().putInBelt(5, std::unique_ptr<ITM_BASE>(below));
        if (c.byKey) {
            hud->useBeltPocket(0);
        } else {
            // The first flag marks a right press and the second SHIFT; the last stays false
            // throughout these tests.
            hud->pressBeltPocket(0, true, false, false);
        }
        EXPECT_EQ(host.stats().lifeGains.size(), 1u) << c.what;
        EXPECT_EQ(inv().belt[0].get(), below) << c.what << ": the potion below moves up";
        EXPECT_EQ(inv().belt[5], nullptr) << c.what;
    }
    // The count still stands at 1 from the right press, so an unchanged size shows that pocket 3
    // added nothing.
    hud->useBeltPocket(3);
    EXPECT_EQ(host.stats().lifeGains.size(), 1u) << "an empty pocket uses nothing";
    EXPECT_EQ(hud->extraBeltRows(), 1);
}

TEST_F(HudBeltTest, ALeftPressTakesPutsAndSwapsButOnlyPotionsAndScrollsGoIn) {
    ITM_BASE* first = potion().release();
    inv().putInBelt(2, std::unique_ptr<ITM_BASE>(first));
    hud->pressBeltPocket(2, false, false, false);
    EXPECT_EQ(inv().cursorItem.get(), first);
    EXPECT_EQ(inv().belt[2], nullptr);
    EXPECT_EQ(host.cursor, first->iconId());

    hud->pressBeltPocket(4, false, false, false);
    EXPECT_EQ(inv().belt[4].get(), first);
    EXPECT_EQ(inv().cursorItem, nullptr);
    EXPECT_EQ(host.cursor, -1) << "the pointer is plain again";

    ITM_BASE* mana = potion(PotionItem::kMana).release();
    inv().holdOnCursor(std::unique_ptr<ITM_BASE>(mana));
    // Pocket 4 still holds the first potion from the step above, so this press has to swap.
    hud->pressBeltPocket(4, false, false, false);
    EXPECT_EQ(inv().belt[4].get(), mana);
    EXPECT_EQ(inv().cursorItem.get(), first) << "the two change places";

    // This destroys the first potion, so `first` must not be dereferenced from here on.
    inv().releaseCursorItem().reset();
    ITM_BASE* sword = new EquipmentItem(114, ITM_BASE::kPlacedCarried, true);
    inv().holdOnCursor(std::unique_ptr<ITM_BASE>(sword));
    // Pocket 0 is empty, so only the kind of item can keep the sword out.
    hud->pressBeltPocket(0, false, false, false);
    EXPECT_EQ(inv().cursorItem.get(), sword) << "a sword stays held";
    EXPECT_EQ(inv().belt[0], nullptr);
}

TEST_F(HudBeltTest, ShiftMovesAPocketsItemIntoTheBackpackOrOntoTheCursorWhenFull) {
    ITM_BASE* drink = potion().release();
    inv().putInBelt(1, std::unique_ptr<ITM_BASE>(drink));
    hud->pressBeltPocket(1, false, true, false);
    EXPECT_EQ(inv().backpack.itemAt(0, 0), drink);
    EXPECT_EQ(inv().cursorItem, nullptr);

    // Fills whatever is free in the 4 by 10 grid; cell (0, 0) is skipped because the first potion
    // already lies there.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            if (!inv().backpack.itemAt(row, column)) {
                inv().backpack.place(std::make_unique<EquipmentItem>(38, 1, true), row, column);
            }
        }
    }
    ITM_BASE* other = potion(PotionItem::kMana).release();
    inv().putInBelt(1, std::unique_ptr<ITM_BASE>(other));
    hud->pressBeltPocket(1, false, true, false);
    EXPECT_EQ(inv().cursorItem.get(), other) << "never lost: a full backpack leaves it held";
}

}  // namespace
