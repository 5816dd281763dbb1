// Each class's starting kit: the belt potions, the hands, the backpack and the gold.
#include <gtest/gtest.h>

#include "CarryingHost.h"
#include "hero/CharacterStats.h"
#include "hero/PlayerInventory.h"
#include "hero/StartingKit.h"

namespace {

using Inv = PlayerInventory;

// Every class id from 0 to 5 gets a fresh inventory and fresh stats, so one class's kit cannot
// hide a gap in the next one's. The checks then follow the kit through belt, hands, backpack and
// spell level.
TEST(StartingKitTest, EachClassGetsItsTableRow) {
    struct Case {
        int heroClass;
        // All four are base ids, and -1 in offHand means that the hand must stay empty.
        std::int32_t belt0, belt1, mainHand, offHand;
    };
    for (Case c : {Case{0, 0, 0, 114, 58}, Case{1, 0, 0, 81, -1}, Case{2, 1, 1, 92, -1},
                   Case{3, 0, 0, 139, -1}, Case{4, 0, 1, 97, 58}, Case{5, 0, 0, 113, -1}}) {
        Inv inv;
        carrytest::Host host(inv);
        CharacterStats stats;
        // Read before the kit is given, because the later check is on the change: class 2 gains
        // one level in spell 1, the others none.
        std::int32_t spellLevel = stats.spells[1].level;
        giveStartingKit(inv, stats, c.heroClass);
        // ASSERT rather than EXPECT, since the next lines dereference these pointers.
        ASSERT_NE(inv.belt[0], nullptr);
        ASSERT_NE(inv.belt[1], nullptr);
        EXPECT_EQ(inv.belt[0]->baseId, c.belt0) << c.heroClass;
        EXPECT_EQ(inv.belt[1]->baseId, c.belt1) << c.heroClass;
        ASSERT_NE(inv.equipped(Inv::kMainHand), nullptr);
        EXPECT_EQ(inv.equipped(Inv::kMainHand)->baseId, c.mainHand) << c.heroClass;
        EXPECT_TRUE(inv.equipped(Inv::kMainHand)->flags & ITM_BASE::kEquipped) << c.heroClass;
        if (c.offHand < 0) {
            EXPECT_EQ(inv.equipped(Inv::kOffHand), nullptr) << c.heroClass;
        } else {
            ASSERT_NE(inv.equipped(Inv::kOffHand), nullptr) << c.heroClass;
            EXPECT_EQ(inv.equipped(Inv::kOffHand)->baseId, c.offHand);
        }
        // Row 3, column 0: the cell just below class 0's three-row club. The gold lies there for
        // the other classes too, although their cell (0, 0) is empty.
        const ITM_BASE* gold = inv.backpack.itemStartingAt(3, 0);
        ASSERT_NE(gold, nullptr) << c.heroClass;
        EXPECT_EQ(inv.backpack.goldTotal(), 100);
        const ITM_BASE* club = inv.backpack.itemStartingAt(0, 0);
        if (c.heroClass == 0) {
            ASSERT_NE(club, nullptr);
            EXPECT_EQ(club->baseId, 97);
            EXPECT_EQ(inv.backpack.itemAt(2, 0), club);  // three rows high, one column wide
            EXPECT_EQ(inv.backpack.itemAt(0, 1), nullptr);
        } else {
            EXPECT_EQ(club, nullptr) << c.heroClass;
        }
        EXPECT_EQ(stats.spells[1].level, spellLevel + (c.heroClass == 2 ? 1 : 0));
        const ITM_BASE* weapon = inv.equipped(Inv::kMainHand);
        EXPECT_EQ(weapon->durability, weapon->maxDurability);  // full condition
        if (c.heroClass == 2) {
            EXPECT_EQ(weapon->spellOrAmount, 2);
        }
    }
}

}  // namespace
