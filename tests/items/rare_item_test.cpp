// Rare items: the affix and name-word draws in their order, the dropped charge prefixes, value,
// damage and the popup's order of lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "AffixIds.h"
#include "BaseItemIds.h"
#include "InfoLines.h"
#include "common/Random.h"
#include "items/RareItem.h"

namespace {

using namespace baseitem;
using namespace affixid;
// An id of -1 stands for an empty affix slot, so this list gives an item no prefixes or no
// suffixes.
const RareItem::AffixIds kNone = {-1, -1, -1, -1};

using itemtest::lineWithId;

TEST(RareItemTest, DrawsTheAffixesThenBothNameWords) {
    // SPIDER'S 10..15, STRENGTH 1..2, first word 1..43, ring words 70..85.
    crt::ScriptedDraws draws({4, 1, 4, 3});
    // The script answers in the order the constructor asks: 10 + 4 = 14 for the prefix, 1 + 1 = 2
    // for the suffix, then 1 + 4 = 5 and 70 + 3 = 73 for the two name words. A change in that
    // order would move these numbers to other rolls.
    RareItem item(kRing, 1, true, -1, {kSpiders, -1, -1, -1}, {kStrength, -1, -1, -1}, true);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(item.prefixes()[0].value, 14);
    EXPECT_EQ(item.suffixes()[0].value, 2);
    std::string name;
    item.name(name);
    EXPECT_EQ(name, "BONE EYE");
    // The mask leaves out the other flag bits, so the check holds whatever else the constructor
    // sets.
    EXPECT_EQ(item.flags & (ITM_BASE::kRare | ITM_BASE::kIdentified),
              ITM_BASE::kRare | ITM_BASE::kIdentified);
}

TEST(RareItemTest, TheHighestOfTheEightAffixLevelsSetsTheRequirementAndSuffixesAddTheirSpeed) {
    // A ring asks 1 of itself; WYRM'S is of level 45, THE COLOSSUS of level 75.
    struct Case {
        // Affix 126 stands in the last suffix slot, so a search that stops early or skips the
        // suffixes would miss the requirement of 48. The third case keeps both high affixes but is
        // unidentified, and falls back to the ring's own 1.
        std::array<int, 4> prefixes, suffixes;
        bool identified;
        std::int32_t requirement;
    } const cases[] = {
        {{kSpiders, 8, -1, -1}, {-1, -1, -1, -1}, true, 33},
        {{kSpiders, -1, -1, -1}, {kStrength, -1, -1, 126}, true, 48},
        {{kSpiders, 8, -1, -1}, {kStrength, -1, -1, 126}, false, 1},
    };
    for (const Case& c : cases) {
        crt::srand(1);
        const RareItem item(kRing, 1, true, -1, c.prefixes, c.suffixes, c.identified);
        EXPECT_EQ(item.levelRequirement(), c.requirement) << c.identified;
    }
    // READINESS (5..10) and SWIFTNESS (11..20) on one dagger: the speeds add up.
    crt::srand(1);
    // The two lowest rolls give 5 + 11 = 16, which is the bound checked below whatever the seed
    // draws.
    RareItem fast(kDagger, 1, true, -1, {-1, -1, -1, -1}, {90, 91, -1, -1}, true);
    StatQuery speed;
    fast.attackSpeedBonus(speed);
    EXPECT_EQ(speed.mode, 2);
    EXPECT_EQ(speed.value, fast.suffixes()[0].value + fast.suffixes()[1].value);
    EXPECT_GE(speed.value, 16);
    crt::srand(1);
    const RareItem hidden(kDagger, 1, true, -1, {-1, -1, -1, -1}, {90, 91, -1, -1}, false);
    // The query still holds the sum from the identified dagger, so this also shows that the call
    // overwrites both fields when there is no bonus to report.
    hidden.attackSpeedBonus(speed);
    EXPECT_EQ(speed.mode, 1);
    EXPECT_EQ(speed.value, 0);
}

TEST(RareItemTest, DurabilitySuffixesApplyInTheirSlotOrderOnceIdentified) {
    // The expected numbers below are worked out from this 40. If the base table changes, the test
    // stops here instead of failing in each case.
    ASSERT_EQ(EquipmentItem(kRingMail, 1, true).maxDurability, 40);
    // FRAGILITY 97 fixes 1, BRITTLENESS 98 (-75..-26) and STRUCTURE 101 (101..200) take their
    // lowest roll here, MANY 102 adds 100 percent, PLENTY 103 200 percent, THE AGES 104 fixes
    // 255. Each percent is of the amount the slots before it left.
    struct Case {
        // The order of the slots decides the result. From 40, MANY then THE AGES gives 80 and then
        // 255, while THE AGES then MANY gives 255 and then 510. FRAGILITY then PLENTY gives 1 + 2
        // = 3, the other way round 120 and then 1. The fifth case has gaps: 80, then 80 + 160 =
        // 240.
        RareItem::AffixIds suffixes;
        bool identified;
        std::int32_t durability;
        std::int32_t mode;  // of the maximum durability's display
    } const cases[] = {
        {{102, 104, -1, -1}, true, 255, 2},
        {{104, 102, -1, -1}, true, 510, 2},
        {{97, 103, -1, -1}, true, 3, 2},
        {{103, 97, -1, -1}, true, 1, 2},
        {{-1, 102, -1, 103}, true, 240, 2},
        {{98, 101, -1, -1}, true, 20, 2},  // 40 - 30, then 10 + 10
        {{101, 98, -1, -1}, true, 20, 0},  // 80, then 80 - 60: the last slot's sign shows
        {{102, 104, -1, -1}, false, 40, 1},
    };
    for (const Case& c : cases) {
        // Zeros make each roll its lowest. How many are used depends on the case, so what is left
        // over is not checked.
        crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 0});
        const RareItem item(kRingMail, 1, true, -1, kNone, c.suffixes, c.identified);
        // The third slot is empty in every case, so the label leaves it out.
        const std::string slots = std::to_string(c.suffixes[0]) + " " +
                                  std::to_string(c.suffixes[1]) + " " +
                                  std::to_string(c.suffixes[3]);
        EXPECT_EQ(item.maxDurability, c.durability) << slots;
        // A new item starts at full durability, so the suffixes must have changed the maximum
        // before the current value was set from it.
        EXPECT_EQ(item.durability, c.durability) << slots;
        StatQuery shown;
        item.maxDurabilityValue(shown);
        EXPECT_EQ(shown.mode, c.mode) << slots;
    }
}

TEST(RareItemTest, TheSecondWordFollowsTheBase) {
    struct Case {
        std::int32_t baseId;
        std::deque<int> draws;  // a belt rolls its armour first
        const char* second;
    };
    // A belt never reaches STRAP or WINDING.
    const Case cases[] = {
        {kRing, {0, 15}, "WHORL"}, {kSash, {0, 0, 7}, "LOCK"}, {kSash, {0, 0, 8}, "BUCKLE"}};
    for (const Case& c : cases) {
        // For the ring the script holds the first word and then the second: 0 picks ARMAGEDDON and
        // 15 reaches 70 + 15 = 85, the last ring word. The sash needs one more answer in front.
        crt::ScriptedDraws draws(c.draws);
        RareItem item(c.baseId, 1, true, -1, kNone, kNone, true);
        std::string name;
        item.name(name);
        EXPECT_EQ(name, std::string("ARMAGEDDON ") + c.second) << c.baseId;
    }
}

TEST(RareItemTest, DropsTheChargePrefixesOfAnItemWithoutCharges) {
    // Both answers go to the name words. The dropped prefix takes no draw for its value, otherwise
    // the script would run short.
    crt::ScriptedDraws draws({0, 0});
    RareItem item(kRing, 1, true, -1, {kPlentiful, -1, -1, -1}, kNone, true);
    EXPECT_EQ(item.prefixes()[0].id, -1);
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST(RareItemTest, WithoutAPositiveFactorTheBasePriceDropsOut) {
    // WEAK (-45..-25, factor -2) alone: only its price columns count.
    crt::ScriptedDraws draws({0, 0, 0});
    RareItem item(kDagger, 1, true, -1, {kWeak, -1, -1, -1}, kNone, false);
    // Unidentified, the prefix plays no part in the price. Once identified, its negative factor
    // takes the base price away and leaves 1.
    EXPECT_EQ(item.value(), 60);
    item.identify();
    EXPECT_EQ(item.value(), 1);
    StatQuery high;
    item.damageMax(high);
    EXPECT_EQ(high.mode, 0);
    // The loss is cut toward zero: 45 percent of 4 is 1.8, which counts as 1, so the maximum is 3
    // and not 2. Mode 0 marks a lowered stat.
    EXPECT_EQ(high.value, 4 + static_cast<int>(-45 / 100.0 * 4));
    ItemInfoLines lines;
    item.describe(lines);
    ASSERT_NE(lineWithId(lines, 57), nullptr);
    EXPECT_EQ(lineWithId(lines, 57)->text, "-45% ENHANCED DAMAGE");
    EXPECT_EQ(lineWithId(lines, kWeak), nullptr);
}

TEST(RareItemTest, ThePopupListsDamageToHitThenTheOtherAffixesByIdInColourThree) {
    crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0});
    RareItem item(kDagger, 1, true, -1, {kSharp, -1, -1, -1}, {kMaiming, -1, -1, -1}, true);
    ItemInfoLines lines;
    item.describe(lines);
    ASSERT_NE(lineWithId(lines, 57), nullptr);
    EXPECT_EQ(lineWithId(lines, 57)->text, "+20% ENHANCED DAMAGE");
    EXPECT_EQ(lineWithId(lines, 33)->text, "CHANCE TO HIT : +1%");
    // A suffix's line id is the affix id plus 138.
    ASSERT_NE(lineWithId(lines, kMaiming + 138), nullptr);
    EXPECT_EQ(lineWithId(lines, kMaiming + 138)->colour, 3);
    EXPECT_EQ(lineWithId(lines, -21)->colour, 6);
}

TEST(RareItemTest, AHighLevelItemSalvagesIntoMoreOilAndABetterToken) {
    constexpr std::int32_t kLevelSixtyRing = 233;
    RareItem item(kLevelSixtyRing, 1, true, -1, kNone, kNone, true);
    // The script starts after the ring is built, so the ring's own rolls come from the ordinary
    // generator and all four answers belong to the salvage.
    crt::ScriptedDraws draws({6, 0, 0, 0});
    MaterialList materials;
    item.salvageMaterials(materials);
    EXPECT_EQ(draws.remaining(), 0u);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].material, 26);
    // The one answer that is not zero, 6, becomes a count of 6 + 1 = 7.
    EXPECT_EQ(materials[0].count, 7);
    EXPECT_EQ(materials[1].material, 30);
}

}  // namespace
