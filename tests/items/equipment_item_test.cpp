// Equipment: creation rolls, wearing and taking off (stats, belt, charged weapon, look), the
// requirement and stat queries, the recharge price and the popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseItemIds.h"
#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/EquipmentItem.h"

namespace {

using itemtest::FakeHero;
using itemtest::RecordingServices;

using namespace baseitem;

// Exercises real equipment items against scripted random draws and the doubles of hero and
// services. Creation is checked by the order in which the draws are used up, wearing by the stats,
// looks and bindings left on the hero, and the popup by its line ids. Spell facts are put into the
// services before a staff is built, since its constructor already rolls the charges from them. The
// derived class only brings partialOf within the tests' reach.
class ExposedEquipment : public EquipmentItem {
  public:
    using EquipmentItem::EquipmentItem;
    using EquipmentItem::partialOf;
};

using itemtest::lineWithId;

TEST(EquipmentItemTest, AnItemNotMadeFullStartsWithAQuarterToThreeQuartersOfItsDurability) {
    struct Case {
        std::int32_t maximum, draw, durability;
    };
    // With maximum 40 the result is 11 plus the draw, which wraps at 20: 19 gives 30, and 20 gives
    // 11 again. The small maxima fit draw % 2 + 1, so 7 at maximum 3 gives 2, and even maximum 0
    // gives a usable item.
    const Case cases[] = {{3, 0, 1},    {3, 1, 2},    {3, 7, 2}, {40, 0, 11},
                          {40, 19, 30}, {40, 20, 11}, {0, 1, 2}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({c.draw});
        EXPECT_EQ(ExposedEquipment::partialOf(c.maximum), c.durability) << c.maximum;
    }
    // Body armour rolls its armour first, then its durability.
    crt::ScriptedDraws draws({3, 19});
    // The false asks for a partly worn item, so a second draw is used: 3 goes to the armour and 19
    // to the durability, 11 + 19 = 30.
    EquipmentItem mail(kRingMail, 1, false);
    EXPECT_EQ(mail.armour, 16 + 3);
    EXPECT_EQ(mail.maxDurability, 40);
    EXPECT_EQ(mail.durability, 30);
    EXPECT_EQ(mail.spellOrAmount, -1);
    EXPECT_TRUE(mail.flags & ITM_BASE::kHasDurability);
    EXPECT_NE(mail.stamp.entityId, 0u);
}

TEST(EquipmentItemTest, WeaponsRollNoArmourAndStavesWithASpellRollCharges) {
    RecordingServices services;
    ItemSpellFacts spell;
    spell.chargesMin = 20;
    spell.chargesMax = 30;
    services.spells[7] = spell;
    // A single draw is enough: a weapon rolls no armour and an item made full rolls no durability,
    // so the 4 goes to the charges, 20 + 4 = 24.
    crt::ScriptedDraws draws({4});
    EquipmentItem staff(kShortStaff, 1, true, 7);
    EXPECT_EQ(staff.armour, 0);
    EXPECT_EQ(staff.durability, 25);
    EXPECT_EQ(staff.spellOrAmount, 7);
    EXPECT_TRUE(staff.flags & ITM_BASE::kHasCharges);
    EXPECT_EQ(staff.maxCharges, 24);
    EXPECT_EQ(staff.charges, 24);
    // Proves that the charges took the draw and that nothing else asked for one.
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST(EquipmentItemTest, ShieldDamageIsAQuarterAndAHalfOfTheArmourAtLeastOne) {
    // Integer division, then raised to at least 1: armour 5 gives 5 / 4 = 1 and 5 / 2 = 2, while
    // armour 3 gives 0 for the lower end, which becomes 1.
    const std::int32_t cases[][3] = {{5, 1, 2}, {3, 1, 1}, {0, 1, 1}, {20, 5, 10}};
    for (const auto& c : cases) {
        EquipmentItem shield(kBuckler, 1, true);
        // Overwrites the rolled armour, so the result depends on the table alone.
        shield.armour = c[0];
        StatQuery low;
        StatQuery high;
        shield.shieldDamageMin(low);
        shield.shieldDamageMax(high);
        EXPECT_EQ(low.value, c[1]) << c[0];
        EXPECT_EQ(high.value, c[2]) << c[0];
    }
}

TEST(EquipmentItemTest, LevelRequirementsFromTheBaseOrAHigherStaffSpell) {
    RecordingServices services;
    // A staffLevel of -1 stands for an item without a spell. The expected values fit seven tenths
    // of the higher level, truncated: 33 gives 23, 30 gives 21 and 60 gives 42. At staff level 3
    // no requirement is left at all.
    struct Case {
        std::int32_t base, staffLevel, requirement;
    };
    // Great sword level 33; a short staff of level 1 lifted by its spell's staff level.
    const Case cases[] = {{kGreatSword, -1, 23},
                          {kShortStaff, 30, 21},
                          {kShortStaff, 60, 42},
                          {kShortStaff, 3, 0},
                          {kCap, -1, 0}};
    for (const Case& c : cases) {
        std::int32_t spellId = -1;
        if (c.staffLevel >= 0) {
            ItemSpellFacts spell;
            spell.staffLevel = c.staffLevel;
            spell.magicRequirement = 45;
            // Each round overwrites spell 3 before the item is built, so the item sees this case's
            // facts.
            services.spells[3] = spell;
            spellId = 3;
        }
        EquipmentItem item(c.base, 1, true, spellId);
        EXPECT_EQ(item.levelRequirement(), c.requirement) << c.base << " " << c.staffLevel;
        EXPECT_EQ(item.magicRequirement(), spellId >= 0 ? 45 : 0);
    }
    // A global switch that outlives the test, so it must be put back. The checks between are
    // EXPECT and not ASSERT, so a failing one still reaches the reset.
    requirementsSuspended = true;
    EXPECT_EQ(EquipmentItem(kGreatSword, 1, true).levelRequirement(), 0);
    EXPECT_EQ(EquipmentItem(kGreatSword, 1, true).strengthRequirement(), 0);
    requirementsSuspended = false;
}

TEST(EquipmentItemTest, RechargePriceIsTheMissingShareOfAFullRecharge) {
    RecordingServices services;
    ItemSpellFacts spell;
    spell.chargePrice = 10;
    services.spells[4] = spell;
    EquipmentItem staff(kShortStaff, 1, true, 4);
    staff.maxCharges = 20;
    // Comes to 350 / 2 = 175. With 10 of 20 charges left half of it is due, 87 after truncation,
    // and a full staff costs nothing.
    const std::int32_t full = (100 + 25 * 10) / 2;  // the short staff is worth 100
    const std::int32_t cases[][2] = {{0, full}, {10, full / 2}, {20, 0}};
    for (const auto& c : cases) {
        staff.charges = c[0];
        EXPECT_EQ(staff.rechargeCost(), c[1]) << c[0];
    }
    // An item without charges has nothing to refill, so its price is 0.
    EXPECT_EQ(EquipmentItem(kCap, 1, true).rechargeCost(), 0);
}

TEST(EquipmentItemTest, WearingAddsTheBaseStatsAndTakingOffTakesTheSameOut) {
    struct Case {
        std::int32_t base;
        int stat;
        bool baseHalf;
        std::int32_t value, value2;
    };
    const Case cases[] = {
        {kBuckler, itemstat::kBlockChance, true, 10, 0},
        {kClub, itemstat::kWeaponDamage, false, 1, 6},
        {kClub, itemstat::kDamageVsUndead, false, 50, 0},
        {kDagger, itemstat::kDamageVsThird, false, 50, 0},
        {kDagger, itemstat::kWeaponSpeed, false, -2, 0},
        // An off-hand weapon (ANCIENT BLADE, 18 to 43) counts each end halved and truncated.
        {136, itemstat::kWeaponDamage, false, 9, 21},
    };
    // A new hero per case starts with all stats at zero, so each entry read below comes from this
    // one item.
    for (const Case& c : cases) {
        FakeHero hero;
        EquipmentItem item(c.base, 1, true);
        ASSERT_TRUE(item.equip(hero));
        EXPECT_TRUE(item.flags & ITM_BASE::kEquipped);
        const auto& entry = (c.baseHalf ? hero.base : hero.bonus)[c.stat];
        EXPECT_EQ(entry.value, c.value) << c.base;
        EXPECT_EQ(entry.value2, c.value2) << c.base;
        // Armour goes to the bonus half for every item. It is compared with the item's own field
        // because its roll is not scripted here.
        EXPECT_EQ(hero.bonus[itemstat::kArmour].value, item.armour);
        // A worn item refuses to be put on again; otherwise its stats would count twice and taking
        // it off would leave half of them behind.
        EXPECT_FALSE(item.equip(hero));
        ASSERT_TRUE(item.unequip(hero));
        EXPECT_FALSE(item.flags & ITM_BASE::kEquipped);
        // Looks at every stat id and not just the one in the table, so an amount added under one
        // id and taken off under another is caught.
        for (int id = 0; id < 78; ++id) {
            ASSERT_EQ(hero.base[id].value, 0) << id;
            ASSERT_EQ(hero.bonus[id].value, 0) << id;
            ASSERT_EQ(hero.bonus[id].value2, 0) << id;
        }
        EXPECT_FALSE(item.unequip(hero));
    }
}

TEST(EquipmentItemTest, BrokenItemsAreRefusedButRingsAndAmuletsNeedNoDurability) {
    FakeHero hero;
    EquipmentItem worn(kCap, 1, true);
    // Zero durability means broken. The refusal must come before the worn flag is set, or a later
    // unequip would take off stats that were never added.
    worn.durability = 0;
    EXPECT_FALSE(worn.equip(hero));
    EXPECT_FALSE(worn.flags & ITM_BASE::kEquipped);
    EquipmentItem ring(kRing, 1, true);
    // Without this flag the durability is not considered, which is why the ring can be worn.
    EXPECT_FALSE(ring.flags & ITM_BASE::kHasDurability);
    EXPECT_TRUE(ring.equip(hero));
}

TEST(EquipmentItemTest, BeltsOpenTheirRowsAndTakingThemOffClosesThem) {
    FakeHero hero;
    EquipmentItem belt(kHeavyBelt, 1, true);
    ASSERT_TRUE(belt.equip(hero));
    EXPECT_EQ(hero.beltRows, 3);
    belt.unequip(hero);
    // The hero starts at -1, so 0 shows that taking the belt off really closed the rows.
    EXPECT_EQ(hero.beltRows, 0);
}

TEST(EquipmentItemTest, AChargedWeaponBindsItsSpellWhileWorn) {
    RecordingServices services;
    services.spells[2] = ItemSpellFacts{};
    FakeHero hero;
    EquipmentItem staff(kShortStaff, 1, true, 2);
    // Set by hand so that binding does not depend on what the constructor rolled.
    staff.charges = 3;
    ASSERT_TRUE(staff.equip(hero));
    EXPECT_EQ(hero.charged, &staff);
    EXPECT_EQ(hero.bound, &staff);
    staff.unequip(hero);
    EXPECT_EQ(hero.charged, nullptr);
    // The hero drops its binding only for the item that is bound, so null here means the staff
    // released itself.
    EXPECT_EQ(hero.bound, nullptr);
    // Without charges the weapon is the charged item but nothing is bound.
    staff.charges = 0;
    staff.equip(hero);
    EXPECT_EQ(hero.charged, &staff);
    EXPECT_EQ(hero.bound, nullptr);
}

TEST(EquipmentItemTest, TakingOffCutsLifeAndManaIntoTheirNewRange) {
    // The hero's maximum is 100, so 150 is cut to it. The lower end is 1 and not 0: taking off an
    // item never kills the hero.
    const double cases[][2] = {{150, 100}, {-5, 1}, {60, 60}};
    for (const auto& c : cases) {
        FakeHero hero;
        EquipmentItem cap(kCap, 1, true);
        cap.equip(hero);
        // Set after the item is put on, so only taking it off can change the values.
        hero.lifeNow = c[0];
        hero.manaNow = c[0];
        cap.unequip(hero);
        EXPECT_EQ(hero.lifeNow, c[1]);
        EXPECT_EQ(hero.manaNow, c[1]);
    }
}

TEST(EquipmentItemTest, TheLookFollowsWhatIsPutOnAndTakenOff) {
    struct Case {
        std::int32_t base;
        bool mainHand, shield, offHandFree;
        int weaponBefore, armourAfter, weaponAfter;
    };
    // The weapon look depends on both hands. A dagger gives 4 alone and 2 beside a shield, so a
    // buckler added to a dagger turns 4 into 2, and likewise 5 into 3 for a club. A look of 7, the
    // staff's, stays as it is. A dagger put on with the other hand taken by something other than a
    // shield leaves the look at 9.
    const Case cases[] = {
        {kRingMail, false, false, true, 0, 1, 0},   {kPlateMail, false, false, true, 0, 2, 0},
        {kBuckler, false, false, true, 4, 0, 1},    {kBuckler, true, false, true, 4, 0, 2},
        {kBuckler, true, false, true, 5, 0, 3},     {kBuckler, true, false, true, 7, 0, 7},
        {kDagger, false, true, false, 0, 0, 2},     {kClub, false, true, false, 0, 0, 3},
        {kDagger, false, false, true, 0, 0, 4},     {kDagger, false, false, false, 9, 0, 9},
        {kSmallAxe, false, false, true, 0, 0, 6},   {kShortBow, false, false, true, 0, 0, 8},
        {kShortStaff, false, false, true, 0, 0, 7},
    };
    for (const Case& c : cases) {
        FakeHero hero;
        hero.mainHand = c.mainHand;
        hero.shield = c.shield;
        hero.offHandFree = c.offHandFree;
        hero.lookDouble.weapon = c.weaponBefore;
        EquipmentItem item(c.base, 1, true);
        item.equip(hero);
        EXPECT_EQ(hero.lookDouble.armour, c.armourAfter) << c.base;
        EXPECT_EQ(hero.lookDouble.weapon, c.weaponAfter) << c.base << " from " << c.weaponBefore;
    }
    FakeHero hero;
    hero.mainHand = true;
    hero.lookDouble.armour = 2;
    hero.lookDouble.weapon = 2;
    EquipmentItem shield(kBuckler, 1, true);
    // Marking the item as worn by hand lets unequip run from a chosen look, without equip changing
    // it first.
    shield.flags |= ITM_BASE::kEquipped;
    shield.unequip(hero);
    // The reverse of putting the shield on: the dagger's look goes from 2 back to 4.
    EXPECT_EQ(hero.lookDouble.weapon, 4);
    EquipmentItem mail(kRingMail, 1, true);
    mail.flags |= ITM_BASE::kEquipped;
    mail.unequip(hero);
    EXPECT_EQ(hero.lookDouble.armour, 0);
    hero.shield = true;
    EquipmentItem dagger(kDagger, 1, true);
    dagger.flags |= ITM_BASE::kEquipped;
    dagger.unequip(hero);
    // With the weapon gone the shield remains, and its look is 1, the same as a buckler put on
    // alone.
    EXPECT_EQ(hero.lookDouble.weapon, 1);
}

TEST(EquipmentItemTest, ChangingTheMaximumDurabilityKeepsAtLeastOne) {
    EquipmentItem cap(kCap, 1, true);
    cap.maxDurability = 20;
    cap.durability = 20;
    // The change is in points and not percent: 20 - 50 would be negative, so the maximum stops at
    // 1 and the current durability comes down with it.
    cap.changeMaxDurability(1, -50);
    EXPECT_EQ(cap.maxDurability, 1);
    EXPECT_EQ(cap.durability, 1);
    // With 0 as the first argument the 10 has no effect, and the maximum stays 1.
    cap.changeMaxDurability(0, 10);
    EXPECT_EQ(cap.maxDurability, 1);
    // A maximum of 255 is exempt from changes; the popup shows no durability line for it either.
    cap.maxDurability = 255;
    cap.changeMaxDurability(1, -5);
    EXPECT_EQ(cap.maxDurability, 255);
}

TEST(EquipmentItemTest, ChangingTheBaseKeepsTheShareOfDurability) {
    EquipmentItem cap(kCap, 1, true);  // maximum 15
    cap.durability = 5;
    // 5 of 15 is a third, so the new durability is a third of 60. The armour is rolled anew for
    // the new base, and with no scripted draws only its range of 10 to 15 can be checked.
    cap.changeBase(56);  // great helm, maximum 60
    EXPECT_EQ(cap.maxDurability, 60);
    EXPECT_EQ(cap.durability, 20);
    EXPECT_GE(cap.armour, 10);
    EXPECT_LE(cap.armour, 15);
    EquipmentItem belt(kSash, 1, true);
    belt.changeBase(kHeavyBelt);
    EXPECT_EQ(belt.armour, 0);
}

TEST(EquipmentItemTest, ThePopupListsDamageDurabilityAndRequirementsInTheirColours) {
    // Describing takes no hero argument: the requirement colours and the speed come from the
    // active hero, which this local becomes on construction.
    FakeHero hero;
    hero.base[itemstat::kStrength].value = 100;
    hero.base[itemstat::kDexterity].value = 10;
    EquipmentItem bow(kShortBow + 1, 1, true);  // hunters bow: strength 11, dexterity 32
    ItemInfoLines lines;
    bow.describe(lines);
    ASSERT_NE(lineWithId(lines, -18), nullptr);
    EXPECT_EQ(lineWithId(lines, -18)->text, "HUNTERS BOW");
    ASSERT_NE(lineWithId(lines, -14), nullptr);
    EXPECT_EQ(lineWithId(lines, -14)->text, "TWO-HAND DAMAGE: [0]2 [0]TO [0]7");
    ASSERT_NE(lineWithId(lines, -9), nullptr);
    EXPECT_EQ(lineWithId(lines, -9)->text, "DURABILITY: [0]28 [0]OF [0]28");
    ASSERT_NE(lineWithId(lines, -2), nullptr);
    EXPECT_EQ(lineWithId(lines, -2)->text, "BOW CLASS - [0]NORMAL ATTACK SPEED");
    ASSERT_NE(lineWithId(lines, -7), nullptr);
    EXPECT_EQ(lineWithId(lines, -7)->colour, 0);
    ASSERT_NE(lineWithId(lines, -5), nullptr);
    EXPECT_EQ(lineWithId(lines, -5)->text, "REQUIRED DEXTERITY: 32");
    // Colour 2 marks a requirement the hero misses, here 10 against 32; the strength line above
    // has colour 0, since 100 covers 11.
    EXPECT_EQ(lineWithId(lines, -5)->colour, 2);
    EXPECT_EQ(lineWithId(lines, -6), nullptr);
    EXPECT_EQ(lineWithId(lines, -12), nullptr);
    // The all-attributes bonus counts towards each attribute.
    hero.bonus[itemstat::kAllAttributes].value = 22;
    // 10 + 22 is exactly 32, so meeting a requirement exactly is enough. The same lines object is
    // passed again and the first match already has the new colour, so describing replaces the old
    // lines and does not append to them.
    bow.describe(lines);
    EXPECT_EQ(lineWithId(lines, -5)->colour, 0);

    EquipmentItem shield(kBuckler, 1, true);
    shield.armour = 4;
    // Hides the durability line, which is what the last check of this test looks for.
    shield.maxDurability = 255;
    shield.describe(lines);
    EXPECT_EQ(lineWithId(lines, -12)->text, "ARMOR CLASS: [0]4");
    EXPECT_EQ(lineWithId(lines, -11)->text, "CHANCE TO BLOCK: [0]10%");
    EXPECT_EQ(lineWithId(lines, -10)->text, "SHIELD DAMAGE: 1 TO 2");
    EXPECT_EQ(lineWithId(lines, -9), nullptr);
}

TEST(EquipmentItemTest, TheSpeedWordsFollowTheHerosAttackTime) {
    FakeHero hero;
    // Pairs on both sides of each border: the lower end belongs to the slower word, so 550 is SLOW
    // and 549 NORMAL.
    const std::pair<int, const char*> cases[] = {
        {650, "VERY SLOW"}, {649, "SLOW"}, {550, "SLOW"}, {549, "NORMAL"},
        {450, "NORMAL"},    {449, "FAST"}, {350, "FAST"}, {349, "VERY FAST"}};
    EquipmentItem axe(kSmallAxe, 1, true);
    for (const auto& c : cases) {
        hero.lookDouble.time = c.first;
        std::string line;
        ASSERT_TRUE(axe.attackSpeedLine(line));
        EXPECT_EQ(line, std::string("AXE CLASS - [0]") + c.second + " ATTACK SPEED") << c.first;
    }
    std::string none = "kept";
    // An item that is no weapon returns false and leaves the caller's text alone.
    EXPECT_FALSE(EquipmentItem(kCap, 1, true).attackSpeedLine(none));
    EXPECT_EQ(none, "kept");
}

TEST(EquipmentItemTest, NamesCarryTheSpell) {
    RecordingServices services;
    ItemSpellFacts spell;
    spell.name = "FIRE BOLT";
    services.spells[1] = spell;
    std::string name;
    EXPECT_TRUE(EquipmentItem(kShortStaff, 1, true, 1).name(name));
    EXPECT_EQ(name, "SHORT STAFF OF FIRE BOLT");
    // The string still holds the staff's name, so this also shows that the old text is replaced
    // and not extended.
    EquipmentItem(kCap, 1, true).name(name);
    EXPECT_EQ(name, "CAP");
    EquipmentItem(kCap, 1, true).categoryText(name);
    EXPECT_EQ(name, "BASIC ITEM");
}

}  // namespace
