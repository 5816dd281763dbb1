// Gold piles and ears: pile pictures by amount, stacking and splitting, ear bases by class,
// their names and the ear turned into an eye.
#include <gtest/gtest.h>

#include "ItemDoubles.h"
#include "items/EarItem.h"
#include "items/GoldItem.h"

namespace {

using itemtest::FakeHero;
using itemtest::RecordingServices;

TEST(GoldItemTest, ThePilePictureFollowsTheAmountBothWays) {
    GoldItem gold(ITM_BASE::kPlacedCarried, 999);
    EXPECT_EQ(gold.baseId, 25);
    // Each pair is an amount to add and the base expected afterwards. From 999 the pile goes to
    // 1000, 5000, 500, 5000 and 4999, which crosses the steps at 1000 and 5000 both upwards and
    // downwards.
    const std::pair<std::int32_t, std::int32_t> steps[] = {
        {1, 26}, {4000, 27}, {-4500, 25}, {4500, 27}, {-1, 26}};
    std::int32_t amount = 999;
    for (const auto& s : steps) {
        // A negative amount takes gold away through the same call, and the picture must be chosen
        // anew each time.
        gold.addToStack(s.first);
        amount += s.first;
        EXPECT_EQ(gold.amount(), amount);
        EXPECT_EQ(gold.baseId, s.second) << amount;
    }
    GoldItem empty(ITM_BASE::kPlacedOnGround, 0);
    // A pile of nothing keeps the smallest picture, the one used below 1000.
    EXPECT_EQ(empty.baseId, 25);
    EXPECT_EQ(empty.flags, ITM_BASE::kOnGround | ITM_BASE::kIdentified | ITM_BASE::kStackable);
}

TEST(GoldItemTest, PilesStackWithEveryPileAndSplitIntoNewOnes) {
    GoldItem small(ITM_BASE::kPlacedCarried, 3);
    GoldItem large(ITM_BASE::kPlacedCarried, 700000);
    EXPECT_TRUE(small.stacksWith(large));
    // Only the location counts for gold: 4 accepts a code that differs from the amount, and 5 is
    // refused although the code 3 equals it.
    EXPECT_TRUE(small.belongsToStack(4, 12345));
    EXPECT_FALSE(small.belongsToStack(5, 3));
    EXPECT_EQ(small.stackLimit(), 1000000);
    // Gold has no kind to tell piles apart, so its stack code is simply the amount.
    EXPECT_EQ(large.stackCode(), 700000);
    std::unique_ptr<ITM_BASE> part = large.splitStack(1500, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(static_cast<GoldItem&>(*part).amount(), 1500);
    // The new pile picks its picture by its own 1500 pieces, between 1000 and 5000, not by the
    // 700000 it came from.
    EXPECT_EQ(part->baseId, 26);
    EXPECT_EQ(part->flags & ITM_BASE::kPlacementBits, ITM_BASE::kCarried);
}

TEST(GoldItemTest, NamesAndPopup) {
    GoldItem gold(ITM_BASE::kPlacedCarried, 1234);
    std::string name;
    EXPECT_TRUE(gold.name(name));
    EXPECT_EQ(name, "1234 GOLD");
    ItemInfoLines lines;
    gold.describe(lines);
    // The popup words the amount differently from name() and always adds the split hint as its
    // second line here.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "1234 GOLD PIECES");
    EXPECT_EQ(lines[1].text, "RIGHT CLICK TO SPLIT");
    EXPECT_EQ(lines[1].lineId, -18);
}

TEST(EarItemTest, TheBaseFollowsTheSlainHerosClass) {
    // Classes 0 and 1 have bases of their own; 2 to 5 share base 18.
    const std::pair<int, std::int32_t> cases[] = {{0, 19}, {1, 20}, {2, 18},
                                                  {3, 18}, {4, 18}, {5, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(EarItem(ITM_BASE::kPlacedCarried, c.first, "X").baseId, c.second) << c.first;
    }
}

TEST(EarItemTest, ARightClickTurnsTheEarIntoAnEyeOnceAndNeverUsesItUp) {
    RecordingServices services;
    FakeHero hero;
    const std::string text = EarItem::slainHeroText("ARKANOS", 12);
    EXPECT_EQ(text, "ARKANOS [LEVEL: 12]");
    // The ear stores the finished hero text, and name() only puts the prefix before it. Class 2
    // starts on base 18, which is one that can turn.
    EarItem ear(ITM_BASE::kPlacedCarried, 2, text);
    std::string name;
    ear.name(name);
    EXPECT_EQ(name, "EAR OF ARKANOS [LEVEL: 12]");
    // The answer is false even when the ear changes, since true would mean the item is used up.
    // The change shows in the base, 18 to 22, and the name's prefix follows it.
    EXPECT_FALSE(ear.use(hero));
    EXPECT_EQ(ear.baseId, 22);
    ear.name(name);
    EXPECT_EQ(name, "EYE OF ARKANOS [LEVEL: 12]");
    EXPECT_EQ(services.miscSounds, std::vector<int>{60});
    // An eye is left as it is: the base stays 22 and no second sound is made.
    EXPECT_FALSE(ear.use(hero));
    EXPECT_EQ(ear.baseId, 22);
    EXPECT_EQ(services.miscSounds.size(), 1u);
    // A rogue's ear stays an ear.
    EarItem rogue(ITM_BASE::kPlacedCarried, 1, "R");
    EXPECT_FALSE(rogue.use(hero));
    EXPECT_EQ(rogue.baseId, 20);
    ItemInfoLines lines;
    ear.describe(lines);
    // The name is the sole line, so the popup gives no hint that a right click does something.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, 4);
    EXPECT_EQ(lines[0].lineId, -21);
}

}  // namespace
