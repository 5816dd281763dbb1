// The belt pockets and the automatic placement of picked-up items: where each item ends and
// which refusals the hero voices.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../items/BaseItemIds.h"
#include "CarriedItems.h"
#include "CarriedRegistry.h"
#include "CarryingHost.h"
#include "common/Random.h"
#include "hero/PlayerInventory.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/PotionItem.h"
#include "items/ScrollItem.h"

namespace {

using Inv = PlayerInventory;
using namespace baseitem;

// Runs items through PlayerInventory's belt and pickup calls and checks where each one ends, what
// the registry and the scroll counts say, and which code and speech come back. Belt pockets are
// numbered in rows of five, so row r, column c is pocket 5 * r + c; row 0 is usable even with
// beltRows at 0, and beltRows counts the rows below it. autoPlaceItem takes the caller's pointer
// by reference, so a refused item is still in it afterwards. Tests therefore save a raw pointer or
// entity id before handing an item over.
std::unique_ptr<ITM_BASE> groundPotion(std::int32_t base = PotionItem::kHealing) {
    return std::make_unique<PotionItem>(base, ITM_BASE::kPlacedOnGround);
}
std::unique_ptr<ITM_BASE> groundGear(std::int32_t base) {
    return std::make_unique<EquipmentItem>(base, ITM_BASE::kPlacedOnGround, true);
}
// Covers the 4 by 10 backpack with single-cell blocks. The result of place is ignored, so it can
// also be called on a partly filled backpack, as the shop's fit test does with row 2 taken.
void fillBackpack(Inv& inv) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            inv.backpack.place(std::make_unique<carrytest::Block>(1, 1), row, column);
        }
    }
}

class BeltTest : public ::testing::Test {
  protected:
    // Must stay declared before host: members are built in order and destroyed in reverse, and the
    // host calls setHost on this inventory in both its constructor and its destructor.
    Inv inv;
    carrytest::Host host{inv};
};

TEST_F(BeltTest, LikePotionsGatherUnderEachOtherWhenTheRowBelowIsUsable) {
    struct Case {
        int beltRows;
        int second;
    };
    // The second number is the pocket expected for the second potion. With no extra row it goes
    // beside the first, in pocket 1; with one or four extra rows it goes under it, in pocket 5.
    for (Case c : {Case{0, 1}, Case{1, 5}, Case{4, 5}}) {
        Inv belt;
        carrytest::Host owner(belt);
        belt.beltRows = c.beltRows;
        std::unique_ptr<ITM_BASE> first = groundPotion();
        EXPECT_EQ(belt.autoPlaceItem(true, true, first).code, Inv::kPickedUp);
        ASSERT_NE(belt.belt[0], nullptr);
        EXPECT_TRUE(belt.belt[0]->flags & ITM_BASE::kCarried);
        std::unique_ptr<ITM_BASE> second = groundPotion();
        EXPECT_EQ(belt.autoPlaceItem(true, true, second).code, Inv::kPickedUp);
        EXPECT_NE(belt.belt[c.second], nullptr) << c.beltRows;
    }
    // A different potion opens the next column rather than the pocket under a healing potion.
    inv.beltRows = 4;
    inv.putInBelt(0, groundPotion());
    // With pocket 0 filled, the mana potion is offered pocket 5, directly below; once that is
    // filled too, both kinds are offered pocket 10. The search goes down a column before it tries
    // the next.
    EXPECT_EQ(inv.findBeltSlot(*groundPotion(PotionItem::kMana)), 5);  // empty pockets by column
    inv.putInBelt(5, groundPotion());
    EXPECT_EQ(inv.findBeltSlot(*groundPotion(PotionItem::kMana)), 10);
    EXPECT_EQ(inv.findBeltSlot(*groundPotion()), 10);
}

// A pocket that holds an item, or one outside the belt, refuses another: it comes back to the
// caller, and the pocketed one stays, registered and counted, never freed behind the registry.
TEST_F(BeltTest, AFullPocketRefusesAnotherItemAndKeepsItsOwn) {
    inv.beltRows = 4;
    inv.putInBelt(6, carrytest::scroll(3));
    const ITM_BASE* pocketed = inv.belt[6].get();
    struct Case {
        int pocket;
        // A function rather than an item, because a unique_ptr could not be moved out of the const
        // table; each case builds its own when it runs.
        std::unique_ptr<ITM_BASE> (*make)();
    };
    const Case cases[] = {
        {6, [] { return groundPotion(); }},
        {6, [] { return carrytest::scroll(3); }},
        {Inv::kBeltPocketCount, [] { return groundPotion(); }},
        {-1, [] { return carrytest::scroll(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocket);
        std::unique_ptr<ITM_BASE> offered = c.make();
        // Address and id are taken before the move. The refused item comes back as a temporary and
        // is freed at the end of the comparison, so later checks look it up by id only.
        const ITM_BASE* raw = offered.get();
        const std::int32_t offeredId = offered->entityId;
        EXPECT_EQ(inv.putInBelt(c.pocket, std::move(offered)).get(), raw);
        EXPECT_EQ(inv.belt[6].get(), pocketed);
        EXPECT_EQ(inv.backpack.registeredItem(offeredId), nullptr);
        EXPECT_EQ(carrytest::strayRegisteredIds(inv), std::vector<std::int32_t>{});
        // Still the one scroll pocketed at the start: a refused scroll must not be counted.
        EXPECT_EQ(host.scrolls[3], 1);
    }
}

TEST_F(BeltTest, UsingAPotionClosesUpItsColumn) {
    inv.beltRows = 4;
    std::vector<ITM_BASE*> column;
    // Fills column 0 from top to bottom, pockets 0, 5, 10, 15 and 20, remembering the order so
    // that the shift can be checked by identity.
    for (int row = 0; row < 5; ++row) {
        inv.putInBelt(5 * row, groundPotion());
        column.push_back(inv.belt[5 * row].get());
    }
    inv.putInBelt(1, groundPotion());
    // Copied before the potion is used, since column[0] must not be followed afterwards.
    std::int32_t usedId = column[0]->entityId;
    ASSERT_TRUE(inv.useBeltItem(0));
    for (int row = 0; row < 4; ++row) EXPECT_EQ(inv.belt[5 * row].get(), column[row + 1]) << row;
    EXPECT_EQ(inv.belt[20], nullptr);
    EXPECT_NE(inv.belt[1], nullptr);  // other columns untouched
    EXPECT_EQ(inv.backpack.registeredItem(usedId), nullptr);

    // A gap in the middle closes only from the emptied row down.
    inv.takeFromBelt(5);
    // Pockets 0, 5, 10 and 15 held column[1] to column[4], and taking pocket 5 removed column[2].
    // Closing up moves column[3] from 10 to 5 and column[4] from 15 to 10, while pocket 0 above
    // the gap stays.
    inv.compactBeltColumn(5, 1);
    EXPECT_EQ(inv.belt[0].get(), column[1]);
    EXPECT_EQ(inv.belt[5].get(), column[3]);
    EXPECT_EQ(inv.belt[10].get(), column[4]);
    EXPECT_EQ(inv.belt[15], nullptr);
}

TEST_F(BeltTest, OverflowRowsMoveToTheBackpackThenTheGroundAndScrollsStayCountedOnce) {
    inv.beltRows = 4;
    inv.putInBelt(0, groundPotion());
    // Pocket 6 is row 1 and pocket 22 is row 4, so both fall outside the belt once beltRows is 0,
    // while pocket 0 stays usable.
    inv.putInBelt(6, carrytest::scroll(3));
    inv.putInBelt(22, groundPotion(PotionItem::kMana));
    EXPECT_EQ(host.scrolls[3], 1);
    inv.beltRows = 0;  // the belt came off
    inv.settleBeltOverflow();
    EXPECT_NE(inv.belt[0], nullptr);
    EXPECT_EQ(inv.belt[6], nullptr);
    EXPECT_EQ(inv.belt[22], nullptr);
    // Last taken first: the scroll of row 1 goes in before the potion of row 4.
    ASSERT_NE(inv.backpack.itemAt(0, 0), nullptr);
    EXPECT_EQ(inv.backpack.itemAt(0, 0)->equipLocation(), 2);
    // Directly below the scroll: the backpack is filled down a column before the next one is
    // tried.
    EXPECT_EQ(inv.backpack.itemAt(1, 0)->baseId, PotionItem::kMana);
    EXPECT_EQ(host.scrolls[3], 1);

    Inv full;
    carrytest::Host owner(full);
    fillBackpack(full);
    full.beltRows = 4;
    full.putInBelt(10, carrytest::scroll(3));
    full.putInBelt(15, groundPotion());
    // Leaves pockets 0 to 9 usable, so the items in 10 and 15 must go; with the backpack full,
    // both end on the ground.
    full.beltRows = 1;
    full.settleBeltOverflow();
    EXPECT_EQ(owner.ground.size(), 2u);
    EXPECT_EQ(owner.scrolls[3], 0);  // a scroll on the ground is no longer carried
    owner.groundHasRoom = false;
    full.beltRows = 4;
    full.putInBelt(20, groundPotion());
    full.beltRows = 0;
    full.settleBeltOverflow();  // nowhere at all: deleted, no leak
    EXPECT_EQ(full.belt[20], nullptr);
}

TEST_F(BeltTest, ConsumingAScrollTakesTheBeltsFirstThenTheBackpacks) {
    inv.putInBelt(4, carrytest::scroll(8));
    ASSERT_TRUE(inv.backpack.place(carrytest::scroll(8), 2, 2));
    EXPECT_EQ(host.scrolls[8], 2);
    EXPECT_TRUE(inv.consumeScroll(8));
    EXPECT_EQ(inv.belt[4], nullptr);
    EXPECT_TRUE(inv.consumeScroll(8));
    EXPECT_EQ(inv.backpack.itemAt(2, 2), nullptr);
    // With none left the call reports false, and the count stays at 0 instead of dropping to -1.
    EXPECT_FALSE(inv.consumeScroll(8));
    EXPECT_EQ(host.scrolls[8], 0);
}

// Puts three scrolls of one spell in a column and notes the middle one as read. Consuming must
// take that one and not the first found, so pocket 0 keeps its scroll, the one in pocket 10 moves
// up to 5, and the count falls from 3 to 2.
TEST_F(BeltTest, TheScrollReadIsTheOneUsedUpAndItsBeltColumnClosesUp) {
    inv.beltRows = 4;
    inv.putInBelt(0, carrytest::scroll(8));
    auto read = carrytest::scroll(8);
    const std::int32_t readId = read->entityId;
    inv.putInBelt(5, std::move(read));
    auto below = carrytest::scroll(8);
    const ITM_BASE* belowItem = below.get();
    inv.putInBelt(10, std::move(below));
    noteScrollRead(readId);
    EXPECT_TRUE(inv.consumeScroll(8));
    ASSERT_NE(inv.belt[0], nullptr);
    EXPECT_EQ(inv.belt[5].get(), belowItem);  // the column closed up
    EXPECT_EQ(inv.belt[10], nullptr);
    EXPECT_EQ(host.scrolls[8], 2);

    // From the backpack: the cell read empties, the earlier one stays.
    ASSERT_TRUE(inv.backpack.place(carrytest::scroll(3), 0, 0));
    auto second = carrytest::scroll(3);
    const std::int32_t secondId = second->entityId;
    ASSERT_TRUE(inv.backpack.place(std::move(second), 1, 1));
    // Names the scroll at (1,1). Without the note, the earlier one at (0,0) would be the one to
    // go, as the last step of this test shows.
    noteScrollRead(secondId);
    EXPECT_TRUE(inv.consumeScroll(3));
    EXPECT_NE(inv.backpack.itemAt(0, 0), nullptr);
    EXPECT_EQ(inv.backpack.itemAt(1, 1), nullptr);

    // A scroll of another spell read before: the first of the cast spell goes, and the note is
    // spent.
    noteScrollRead(inv.belt[0]->entityId);
    EXPECT_TRUE(inv.consumeScroll(3));
    EXPECT_EQ(inv.backpack.itemAt(0, 0), nullptr);
    EXPECT_NE(inv.belt[0], nullptr);
}

class PickupTest : public BeltTest {};

TEST_F(PickupTest, QuestItemsAreRefusedByTheirQuestsProgress) {
    struct Case {
        std::int32_t base;
        int quest;
        bool done;
        int stage;
        int code;
        // The line the hero speaks, or -1 when the item is taken without one.
        int speech;
    };
    // The cases sit on both sides of each limit. The brain is still taken at stage 7 and refused
    // at 8; Shadowfang is taken at stage 3 but refused as not yet due at 1 and 5. A quest marked
    // done refuses even at stage 0.
    for (Case c :
         {Case{kDemonsBrain, 16, false, 8, Inv::kQuestDone, 31},
          Case{kDemonsBrain, 16, false, 7, Inv::kPickedUp, -1},
          Case{37, 16, false, 2, Inv::kQuestDone, 31}, Case{12, 25, true, 0, Inv::kQuestDone, 31},
          Case{kShadowfang, 22, true, 0, Inv::kQuestDone, 31},
          Case{kShadowfang, 22, false, 1, Inv::kQuestNotYet, 33},
          Case{kShadowfang, 22, false, 3, Inv::kPickedUp, -1},
          Case{kShadowfang, 22, false, 5, Inv::kQuestNotYet, 33}}) {
        // A new inventory for each case, so an item taken earlier cannot affect where the next one
        // goes.
        Inv fresh;
        carrytest::Host owner(fresh);
        owner.done[c.quest] = c.done;
        owner.stages[c.quest] = c.stage;
        std::unique_ptr<ITM_BASE> item = std::make_unique<carrytest::Block>(1, 1, c.base);
        Inv::PickupResult result = fresh.autoPlaceItem(true, true, item);
        EXPECT_EQ(result.code, c.code) << c.base << " stage " << c.stage;
        EXPECT_EQ(result.speech, c.speech) << c.base;
        // The caller's pointer is emptied exactly when the item was picked up; after a refusal it
        // still holds the item.
        EXPECT_EQ(item == nullptr, c.code == Inv::kPickedUp);
    }
}

TEST_F(PickupTest, NoRoomLeavesTheItemAndPicksOneOfThreeLines) {
    // Both ring slots and the whole backpack are filled, so a third ring can neither be worn nor
    // stored.
    inv.equip(Inv::kRing1, groundGear(kRing));
    inv.equip(Inv::kRing2, groundGear(kRing));
    fillBackpack(inv);
    std::unique_ptr<ITM_BASE> ring = groundGear(kRing);
    // Fixes the random draw before the pickup, so that the chosen line can be compared with a
    // single number.
    crt::ScriptedDraws draws({5});
    Inv::PickupResult result = inv.autoPlaceItem(true, true, ring);
    EXPECT_EQ(result.code, Inv::kNoRoom);
    EXPECT_EQ(result.speech, 16);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->flags & ITM_BASE::kOnGround);  // still lying where it was
    EXPECT_FALSE(inv.canTakeItem(ring.get()));
}

TEST_F(PickupTest, EquipsWhatFitsAndMeetsRequirementsElseGoesToTheBackpack) {
    std::unique_ptr<ITM_BASE> ring = groundGear(kRing);
    ITM_BASE* raw = ring.get();
    EXPECT_EQ(inv.autoPlaceItem(true, true, ring).code, Inv::kPickedUp);
    EXPECT_EQ(inv.equipped(Inv::kRing1), raw);
    EXPECT_TRUE(raw->flags & ITM_BASE::kCarried);
    // Lowered only after the ring is worn, so the armour alone fails its requirements and goes to
    // the backpack although its slot is free.
    host.stats().base[itemstat::kStrength].value = 0;
    std::unique_ptr<ITM_BASE> armour = groundGear(kQuilted);
    raw = armour.get();
    EXPECT_EQ(inv.autoPlaceItem(true, true, armour).code, Inv::kPickedUp);
    EXPECT_EQ(inv.equipped(Inv::kArmour), nullptr);
    EXPECT_EQ(inv.backpack.itemAt(0, 0), raw);
    std::unique_ptr<ITM_BASE> second = groundGear(kRing);
    // The second ring slot is free and would fit; the false argument is what sends this ring to
    // the backpack.
    EXPECT_EQ(inv.autoPlaceItem(true, false, second).code, Inv::kPickedUp);  // no auto-equip
    EXPECT_EQ(inv.equipped(Inv::kRing2), nullptr);
    EXPECT_NE(inv.backpack.itemAt(3, 0), nullptr);  // below the armour
}

TEST_F(PickupTest, WithTheInventoryOpenItemsGoToTheCursorButGoldNever) {
    host.dockOpen = true;
    // The open dock would send another item to the cursor, but the 60 gold joins the 40 already
    // stored, for a total of 100, and the cursor stays empty.
    ASSERT_TRUE(inv.backpack.place(std::make_unique<GoldItem>(1, 40), 2, 3));
    std::unique_ptr<ITM_BASE> gold = std::make_unique<GoldItem>(2, 60);
    EXPECT_EQ(inv.autoPlaceItem(true, true, gold).code, Inv::kMerged);
    EXPECT_EQ(inv.cursorItem, nullptr);
    EXPECT_EQ(inv.backpack.goldTotal(), 100);
    std::unique_ptr<ITM_BASE> ring = groundGear(kRing);
    ITM_BASE* raw = ring.get();
    EXPECT_EQ(inv.autoPlaceItem(true, true, ring).code, Inv::kPickedUp);
    EXPECT_EQ(inv.cursorItem.get(), raw);
    EXPECT_TRUE(raw->flags & ITM_BASE::kCarried);
    EXPECT_EQ(host.cursor, raw->iconId());
    // The cursor is taken: the next one takes the normal way.
    std::unique_ptr<ITM_BASE> next = groundGear(kRing);
    EXPECT_EQ(inv.autoPlaceItem(true, true, next).code, Inv::kPickedUp);
    // The first ring is still on the cursor, not worn, so the next one finds the first ring slot
    // free.
    EXPECT_NE(inv.equipped(Inv::kRing1), nullptr);
}

TEST_F(PickupTest, TheShopsFitTestAsksStacksBeltAndBackpack) {
    // Gaps two rows high take no item three rows high.
    for (int column = 0; column < 10; ++column) {
        // Filling row 2 leaves each column a gap of two cells above it and one below, so the block
        // three rows high fits nowhere and the one two rows high fits in rows 0 and 1.
        inv.backpack.place(std::make_unique<carrytest::Block>(1, 1), 2, column);
    }
    // Can live on the stack because canTakeItem only asks about the item and does not take it
    // over.
    carrytest::Block tall(3, 1);
    EXPECT_FALSE(inv.canTakeItem(&tall));
    carrytest::Block flat(2, 1);
    EXPECT_TRUE(inv.canTakeItem(&flat));
    EXPECT_FALSE(inv.canTakeItem(nullptr));
    fillBackpack(inv);
    EXPECT_TRUE(inv.canTakeItem(groundPotion().get()));  // the belt has room
    // beltRows keeps its initial value here, so these five pockets are the whole usable belt; once
    // they are full, a potion has nowhere left to go.
    for (int pocket = 0; pocket < 5; ++pocket) inv.putInBelt(pocket, groundPotion());
    EXPECT_FALSE(inv.canTakeItem(groundPotion().get()));
}

}  // namespace
