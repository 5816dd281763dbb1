// Magic items: the affix rolls in their draw order, identification, name, value, requirement,
// wearing and taking off, and the popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "AffixIds.h"
#include "BaseItemIds.h"
#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/MagicItem.h"

namespace {

using itemtest::FakeHero;
using itemtest::RecordingServices;

using namespace baseitem;
using namespace affixid;

using itemtest::lineWithId;

// Each case scripts just the draws its item needs, so order and number are both pinned. For the
// ring, draw 4 on 10..15 gives SPIDER'S 14 and draw 1 on 1..2 gives STRENGTH 2; swapping the two
// rolls would change both values. An id of -1 asks for no affix and must come back as id -1 with
// zero values.
TEST(MagicItemTest, RollsThePrefixThenTheSuffixAfterTheEquipmentRolls) {
    struct Case {
        std::int32_t baseId;
        int prefix, suffix;
        std::deque<int> draws;
        AffixSlot wantPrefix, wantSuffix;
    };
    const Case cases[] = {
        // Ring: no armour roll; SPIDER'S 10..15, STRENGTH 1..2.
        {kRing, kSpiders, kStrength, {4, 1}, {kSpiders, 14, 0}, {kStrength, 2, 0}},
        {kRing, -1, kStrength, {0}, {-1, 0, 0}, {kStrength, 1, 0}},
        // Ring mail rolls its armour first; FINE 20..30.
        {kRingMail, kFine, -1, {0, 5}, {kFine, 25, 0}, {-1, 0, 0}},
        // SHARP draws its damage percent 20..35 after its to-hit 1..5.
        {kDagger, kSharp, -1, {2, 15}, {kSharp, 3, 35}, {-1, 0, 0}},
        // Without charges PLENTIFUL is stored as SCRIBE'S with its own fixed values; no draw.
        {kRing, kPlentiful, -1, {}, {kScribes, 2, 2}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        MagicItem item(c.baseId, 1, true, -1, c.prefix, c.suffix, false);
        // Nothing may be left over: a roll that was skipped would still leave its draw in the
        // script, even if the values happened to match.
        EXPECT_EQ(draws.remaining(), 0u) << c.prefix;
        EXPECT_EQ(item.prefix().id, c.wantPrefix.id);
        EXPECT_EQ(item.prefix().value, c.wantPrefix.value) << c.prefix;
        EXPECT_EQ(item.prefix().value2, c.wantPrefix.value2) << c.prefix;
        EXPECT_EQ(item.suffix().id, c.wantSuffix.id);
        EXPECT_EQ(item.suffix().value, c.wantSuffix.value) << c.suffix;
        // Masking both flags and comparing with one of them checks two things at once: the magic
        // flag is set and the identified flag is clear.
        EXPECT_EQ(item.flags & (ITM_BASE::kMagic | ITM_BASE::kIdentified), ITM_BASE::kMagic);
    }
}

// The requirement is the larger of the base's own and trunc(level x 0.8 - 3) for the higher affix
// level, limited to 48. Level 60 gives 48 - 3 = 45, just under the limit, while level 75 gives 57
// and is cut to 48. The same HYDRA'S prefix appears identified and unidentified to show that only
// the flag makes the difference.
TEST(MagicItemTest, TheLevelRequirementFollowsTheHighestAffixLevelOnceIdentified) {
    // A ring (base level 5) asks trunc(5 x 0.8 - 3) = 1 of itself.
    struct Case {
        int prefix, suffix;
        bool identified;
        std::int32_t requirement;
    } const cases[] = {
        {-1, -1, true, 1},    // trunc(1 x 0.8 - 3) is below the ring's own 1
        {8, -1, true, 33},    // WYRM'S, level 45: trunc(45 x 0.8 - 3)
        {9, -1, true, 45},    // HYDRA'S, level 60
        {9, -1, false, 1},    // unidentified: the ring's own
        {-1, 126, true, 48},  // THE COLOSSUS, level 75: 57, limited to 48
        {8, 126, true, 48},   // the higher of the two levels counts
    };
    for (const Case& c : cases) {
        // Seeding inside the loop gives each case the same starting state, so no result depends on
        // the cases before it.
        crt::srand(1);
        const MagicItem item(kRing, 1, true, -1, c.prefix, c.suffix, c.identified);
        EXPECT_EQ(item.levelRequirement(), c.requirement) << c.prefix << " " << c.suffix;
    }
}

// A relief is the suffix's own negative value, returned with its sign, and 0 for an attribute the
// suffix does not lower. The three booleans say which of the reliefs must carry the penalty.
TEST(MagicItemTest, AWornIdentifiedItemRelievesItsOwnAttributePenalties) {
    struct Case {
        int suffix;
        bool strength, dexterity, magic;
    } const cases[] = {
        {28, true, true, true},    // TROUBLE: all attributes
        {0, true, false, false},   // FRALITY: strength
        {14, false, true, false},  // PARALYSIS: dexterity
        {7, false, false, true},   // THE FOOL: magic
    };
    for (const Case& c : cases) {
        crt::srand(1);
        MagicItem item(kRing, 1, true, -1, -1, c.suffix, true);
        const std::int32_t penalty = item.suffix().value;
        // A penalty of 0 would make the expected relief the same whether or not the suffix
        // applies, so the checks below would prove nothing.
        ASSERT_LT(penalty, 0) << c.suffix;
        EXPECT_EQ(item.strengthRelief(), 0) << "not worn";
        // Setting the flag directly stands for wearing the item, so the reliefs are tested without
        // a hero or the stat changes of equip().
        item.flags |= ITM_BASE::kEquipped;
        EXPECT_EQ(item.strengthRelief(), c.strength ? penalty : 0) << c.suffix;
        EXPECT_EQ(item.dexterityRelief(), c.dexterity ? penalty : 0) << c.suffix;
        EXPECT_EQ(item.magicRelief(), c.magic ? penalty : 0) << c.suffix;
    }
}

TEST(MagicItemTest, DurabilitySuffixesSetOrRaiseTheDurabilityAndSpeedSuffixesShowOnceIdentified) {
    // The expected durabilities are derived from a plain item of the same base, so the cases hold
    // even if the ring mail's table entry changes.
    const std::int32_t base = EquipmentItem(kRingMail, 1, true).maxDurability;
    // With a base durability of 1, FRAGILITY's fixed 1 could not be told from an item that ignored
    // its suffix.
    ASSERT_GT(base, 1);
    struct Case {
        int suffix;
        bool identified;
        std::int32_t durability;
    } const cases[] = {
        {97, true, 1},          // FRAGILITY: fixed at 1
        {104, true, 255},       // THE AGES: 255
        {102, true, 2 * base},  // MANY: +100 percent
        {103, true, 3 * base},  // PLENTY: +200 percent
        {102, false, base},     // unidentified: the base's own
    };
    for (const Case& c : cases) {
        crt::srand(1);
        const MagicItem item(kRingMail, 1, true, -1, -1, c.suffix, c.identified);
        EXPECT_EQ(item.maxDurability, c.durability) << c.suffix;
        EXPECT_EQ(item.durability, c.durability) << c.suffix;
    }
    // READINESS (5..10): the attack speed shows raised once identified.
    crt::srand(1);
    // The dagger starts unidentified so that one item shows both states: mode 1 with value 0
    // before identify(), then mode 2 with the rolled suffix value. The suffix is rolled in the
    // constructor; identify() only lets it show.
    MagicItem quick(kDagger, 1, true, -1, -1, 90, false);
    StatQuery speed;
    quick.attackSpeedBonus(speed);
    EXPECT_EQ(speed.mode, 1);
    EXPECT_EQ(speed.value, 0);
    quick.identify();
    quick.attackSpeedBonus(speed);
    EXPECT_EQ(speed.mode, 2);
    EXPECT_EQ(speed.value, quick.suffix().value);
    // The lower bound of the roll rules out a suffix value of 0, with which the comparison above
    // would pass without any bonus.
    EXPECT_GE(speed.value, 5);
}

// Both draws are 0, so the affixes take their lowest values, 10 and 1, and the price is exact.
// Until identify() the item answers with the bare base name and the base price of 1000. identify()
// returns true only when it changes the state, hence the false on the second call.
TEST(MagicItemTest, IsNamedAndPricedByItsAffixesOnlyOnceIdentified) {
    crt::ScriptedDraws draws({0, 0});
    MagicItem item(kRing, 1, true, -1, kSpiders, kStrength, false);
    std::string name;
    item.name(name);
    EXPECT_EQ(name, "RING");
    EXPECT_EQ(item.value(), 1000);
    EXPECT_TRUE(item.identify());
    EXPECT_FALSE(item.identify());
    item.name(name);
    EXPECT_EQ(name, "SPIDER'S RING OF STRENGTH");
    // 110 for the suffix, 1000 x (2 + 2) for the base, 1000 for the prefix.
    EXPECT_EQ(item.value(), 5110);

    // One draw goes to each of the next two items: the first to the prefix of one, the second to
    // the suffix of the other.
    crt::ScriptedDraws more({0, 0});
    MagicItem prefixOnly(kRing, 1, true, -1, kSpiders, -1, true);
    prefixOnly.name(name);
    EXPECT_EQ(name, "SPIDER'S RING");
    MagicItem suffixOnly(kRing, 1, true, -1, -1, kStrength, true);
    suffixOnly.name(name);
    EXPECT_EQ(name, "RING OF STRENGTH");
}

TEST(MagicItemTest, TheAgesMakesTheItemIndestructibleAndDropsItsDurabilityLine) {
    MagicItem item(kRingMail, 1, true, -1, -1, kTheAges, true);
    EXPECT_EQ(item.maxDurability, 255);
    EXPECT_EQ(item.durability, 255);
    ItemInfoLines lines;
    item.describe(lines);
    // The durability line has id -9. The suffix text keeps id 3 although there is no prefix, so
    // the affix lines are not renumbered to close the gap.
    EXPECT_EQ(lineWithId(lines, -9), nullptr);
    ASSERT_NE(lineWithId(lines, 3), nullptr);
    EXPECT_EQ(lineWithId(lines, 3)->text, "INDESTRUCTIBLE");
}

TEST(MagicItemTest, WearingAddsTheAffixesAndTakingOffRemovesThemAgain) {
    RecordingServices services;
    FakeHero hero;
    // In order: the armour roll, 5 on FINE's 20..30 for 25, and 1 on STRENGTH's 1..2 for 2.
    crt::ScriptedDraws draws({0, 5, 1});
    MagicItem item(kRingMail, 1, true, -1, kFine, kStrength, true);
    // The item's own armour stays without the percentage, which is added only in the hero's bonus
    // and in armourValue(). The product is divided as an integer, so an armour of 17 would count
    // as 17 + 425 / 100 = 21.
    const std::int32_t armour = item.armour;
    ASSERT_TRUE(item.equip(hero));
    EXPECT_EQ(hero.bonus[17].value, 25);
    EXPECT_EQ(hero.bonus[16].value, armour + armour * 25 / 100);
    EXPECT_EQ(hero.bonus[16].value2, 1);
    EXPECT_EQ(hero.bonus[2].value, 2);
    StatQuery query;
    item.armourValue(query);
    EXPECT_EQ(query.value, armour + armour * 25 / 100);
    EXPECT_EQ(query.mode, 2);
    ASSERT_TRUE(item.unequip(hero));
    // Taking off must subtract exactly what equip() added, the value2 mark on the armour included;
    // a remainder would grow with each change of equipment.
    EXPECT_EQ(hero.bonus[17].value, 0);
    EXPECT_EQ(hero.bonus[16].value, 0);
    EXPECT_EQ(hero.bonus[16].value2, 0);
    EXPECT_EQ(hero.bonus[2].value, 0);
}

TEST(MagicItemTest, ExtraDamageAndAPositiveToHitShowRaised) {
    // Draws 2 and 15 give SHARP a to-hit of 3 and a damage percent of 35; the last draw gives
    // MAIMING its 4.
    crt::ScriptedDraws draws({2, 15, 1});
    MagicItem item(kDagger, 1, true, -1, kSharp, kMaiming, true);
    StatQuery low;
    item.damageMin(low);
    // Dagger 1..4: +35 % of 1 is 0, then MAIMING adds 4.
    EXPECT_EQ(low.value, 1 + 4);
    EXPECT_EQ(low.mode, 2);
    ItemInfoLines lines;
    item.describe(lines);
    // lineWithId() gives null for an id that is not in the popup, so the first lookup is asserted
    // before its text is read. SHARP fills two lines, 1 for the to-hit and 2 for the damage, and
    // the suffix follows as 3.
    ASSERT_NE(lineWithId(lines, 1), nullptr);
    EXPECT_EQ(lineWithId(lines, 1)->text, "CHANCE TO HIT : +3%");
    EXPECT_EQ(lineWithId(lines, 2)->text, "+35% ENHANCED DAMAGE");
    EXPECT_EQ(lineWithId(lines, 3)->text, "ADDS 4 POINTS TO DAMAGE");
    EXPECT_EQ(lineWithId(lines, -21)->colour, 3);
}

// The prefix is rolled and stored already, but the popup must not give it away: line -1 stands in
// place of the affix details. The roll is left unscripted because its value is never shown.
TEST(MagicItemTest, AnUnidentifiedItemShowsOnlyThatItIsNotIdentified) {
    MagicItem item(kRing, 1, true, -1, kSpiders, -1, false);
    ItemInfoLines lines;
    item.describe(lines);
    ASSERT_NE(lineWithId(lines, -1), nullptr);
    EXPECT_EQ(lineWithId(lines, -1)->text, "NOT IDENTIFIED");
    EXPECT_EQ(lineWithId(lines, -21), nullptr);
}

TEST(MagicItemTest, SalvageGivesOilAGemPerLuckyAffixAndPerhapsAToken) {
    MagicItem item(kRing, 1, true, -1, kSpiders, kStrength, false);
    // One oil below level 15; the first affix gives an emerald, the second nothing; a token.
    crt::ScriptedDraws draws({0, 10, 3, 50, 11});
    MaterialList materials;
    item.salvageMaterials(materials);
    EXPECT_EQ(draws.remaining(), 0u);
    // The size is asserted before the list is indexed. The order is fixed too: oil, then gems,
    // then the token.
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0].material, 27);
    EXPECT_EQ(materials[0].count, 1);
    EXPECT_EQ(materials[1].material, 12);
    EXPECT_EQ(materials[2].material, 28);
}

}  // namespace
