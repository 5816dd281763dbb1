// The hero's stats: class set-up, life and mana, defence, attack, experience, attribute points,
// abilities, set pieces and item spells.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "StatsOwnerDouble.h"
#include "common/Random.h"
#include "hero/AbilityTables.h"
#include "hero/CharacterStats.h"
#include "hero/ExperienceTable.h"
#include "hero/ItemCharges.h"
#include "hero/StatsOwner.h"

namespace {

using S = CharacterStats;

using herotest::OwnerDouble;

// Every skill available but 21 (a row the table leaves unmarked); even ids listed; a scroll of
// spell n needs 10 n magic; skill 12 (the mana shield) is worth 20.
struct StatsTables : AbilityTables {
    bool skillAvailable(std::int32_t skill) const override { return skill != 21; }
    bool skillListed(std::int32_t skill) const override { return skill % 2 == 0; }
    bool spellListed(std::int32_t spell) const override { return spell % 2 == 0; }
    std::int32_t spellMagicRequirement(std::int32_t spell) const override { return spell * 10; }
    // The hero is ignored, so the mana shield test can expect the same 20 whatever the level or
    // skill level of its hero.
    double skillEffectValue(std::int32_t skill, const CharacterStats&) const override {
        return skill == 12 ? 20 : 0;
    }
};

class CharacterStatsTest : public ::testing::Test {
  protected:
    // The tables are installed as one shared pointer rather than handed to each hero, so they have
    // to be in place before a test body builds its first CharacterStats.
    void SetUp() override { AbilityTables::install(&tables); }
    // The pointer is withdrawn while the fixture still lives; left installed, it would point into
    // a destroyed member once the test is over.
    void TearDown() override { AbilityTables::install(nullptr); }

    // Set-up runs at level 1 and only the level entry is overwritten afterwards. Life, mana and
    // nextLevelExperience therefore keep their level 1 values, and a test that needs the
    // experience limit of a higher level must set it itself.
    S hero(std::int32_t heroClass, std::int32_t level = 1) {
        S stats(&owner, "HERO", heroClass);
        stats.base[S::Level].value = level;
        return stats;
    }

    // Each hero is given this object's address, and the tests use it both ways: they set what the
    // hero asks for (difficulty, shieldWallStacks, oneHandedAlone) and read what the hero reported
    // (levelUps, rechecks, notice).
    OwnerDouble owner;
    StatsTables tables;
};

// ---- set-up ----

TEST_F(CharacterStatsTest, EachClassStartsWithItsAttributesFullLifeAndManaAndItsFirstSkill) {
    struct Case {
        std::int32_t heroClass;
        std::int32_t strength, magic, dexterity, vitality;
        double life, mana;
    };
    // Rows are in class order 0 to 5. The barbarian's 81.5 is why life is held and compared as a
    // double: an integer life would lose the half.
    const Case cases[] = {
        {0, 30, 10, 20, 25, 70, 10}, {1, 20, 15, 30, 20, 45, 22}, {2, 15, 35, 15, 20, 30, 70},
        {3, 40, 0, 20, 25, 81.5, 0}, {4, 15, 30, 20, 20, 45, 30}, {5, 20, 15, 35, 15, 40, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroClass);
        S stats(&owner, "NEW", c.heroClass);
        EXPECT_EQ(stats.level(), 1);
        EXPECT_EQ(stats.attributeTotal(S::Strength), c.strength);
        EXPECT_EQ(stats.attributeTotal(S::Magic), c.magic);
        EXPECT_EQ(stats.attributeTotal(S::Dexterity), c.dexterity);
        EXPECT_EQ(stats.attributeTotal(S::Vitality), c.vitality);
        EXPECT_DOUBLE_EQ(stats.maxLife(), c.life);
        EXPECT_DOUBLE_EQ(stats.maxMana(), c.mana);
        // The current values are checked apart from the maxima, because they are stored fields
        // that set-up has to fill, while the maxima come from a call.
        EXPECT_DOUBLE_EQ(stats.life, c.life);
        EXPECT_DOUBLE_EQ(stats.mana, c.mana);
        EXPECT_EQ(stats.nextLevelExperience, 500u);
        // Skills are laid out in blocks of five per class, so class 3 starts with skill 15. The
        // attack skill lies outside this pattern and is open to every class.
        EXPECT_EQ(stats.skills[5 * c.heroClass].level, 1);
        EXPECT_EQ(stats.skills[S::kAttackSkill].level, 1);
        // The light radius counts in sixteenths, so 16 is the plain 100 % that the character panel
        // shows.
        EXPECT_EQ(stats.base[S::LightRadius].value, 16);
    }
    // Skill 21 belongs to the block of class 4, which starts at 20. The table double reports it as
    // not available, and set-up must leave it at level 0.
    EXPECT_EQ(S(&owner, "NEW", 4).skills[21].level, 0) << "a row the table leaves unmarked";
}

TEST_F(CharacterStatsTest, SetUpTakesTheGamesDifficultyAndEmptiesWhatTheHeroHadBefore) {
    // The difficulty has to be set before the hero is built, since set-up reads it from the owner.
    owner.difficulty = 2;
    S stats = hero(0);
    // One entry goes into each kind of store, two maps and a counter array, so that a second
    // set-up which forgets to clear one of them is noticed.
    stats.strikeSpells[1] = {3, 10};
    stats.setPieces[4] = 1;
    stats.killCounts[7] = 9;
    stats.initForClass(2, "AGAIN");
    EXPECT_EQ(stats.difficulty, 2);
    EXPECT_EQ(stats.name, "AGAIN");
    EXPECT_TRUE(stats.strikeSpells.empty());
    EXPECT_TRUE(stats.setPieces.empty());
    EXPECT_EQ(stats.killCounts[7], 0);
    // A scroll has level 1 from the start, even with none in the bag; whether it can be used is
    // decided by its count and the magic it needs.
    EXPECT_EQ(stats.scrolls[9].level, 1);
    EXPECT_EQ(stats.spells[9].type, HeroAbility::kSpell);
}

// ---- life and mana ----

TEST_F(CharacterStatsTest, BonusesAndPercentsOfMaximumLifeAndMana) {
    // Vitality gets 4 + 2 = 6 points from items, which give the rogue 6 x 1.5 = 9 life, and the
    // flat bonus of 10 is added as it is: 45 + 9 + 10 = 64.
    S rogue = hero(1);
    rogue.bonus[S::Vitality].value = 4;
    rogue.bonus[S::AllAttributes].value = 2;
    rogue.bonus[S::Magic].value = 4;
    rogue.bonus[S::LifeBonus].value = 10;
    // Life counts the vitality and all-attribute bonuses half again; mana only the magic one.
    EXPECT_DOUBLE_EQ(rogue.maxLife(), 45 + 9 + 10);
    // The magic bonus of 4 gives 4 x 1.5 = 6 mana, but the 2 points of the all-attribute bonus
    // count once only: 22 + 6 + 2 = 30.
    EXPECT_DOUBLE_EQ(rogue.maxMana(), 22 + 6 + 2);

    S warrior = hero(0);
    warrior.bonus[S::AllAttributes].value = 2;
    // The percent is a factor on the whole sum, with 100 as neutral: (70 + 2 x 2) x 50 / 100 = 37.
    // Mana has a percent of its own and stays at 10 + 2 = 12.
    warrior.lifePercent = 50;
    EXPECT_DOUBLE_EQ(warrior.maxLife(), (70 + 4) / 2.0);
    EXPECT_DOUBLE_EQ(warrior.maxMana(), 12);

    warrior.bonus[S::LifeBonus].value = -500;
    EXPECT_DOUBLE_EQ(warrior.maxLife(), 0) << "never below 0";
    // The sorceror's 30 life at vitality 20 splits into 1 + 20 + 9. Class 6 has no starting
    // attributes, so the vitality part drops to 0 and 10 remains.
    EXPECT_DOUBLE_EQ(S(&owner, "", 6).maxLife(), 1 + 0 + 9) << "an unknown class as the sorceror";
}

TEST_F(CharacterStatsTest, LifeAndManaNeverRiseAboveTheirMaximaAndShowNoNegative) {
    S stats = hero(0);
    // The stored life may go below zero, 70 - 80 = -10; only currentLife() cuts it to 0. Code that
    // reads the field directly must expect negative values.
    stats.addLife(-80);
    EXPECT_DOUBLE_EQ(stats.life, -10);
    EXPECT_DOUBLE_EQ(stats.currentLife(), 0);
    stats.addLife(1000);
    EXPECT_DOUBLE_EQ(stats.life, 70);
    stats.addMana(5);
    EXPECT_DOUBLE_EQ(stats.mana, 10);

    // Saved values pass through the same upper limit as any gain: 500 comes back as 70, while 4
    // lies below the mana maximum of 10 and is kept.
    stats.savedLife = 500;
    stats.savedMana = 4;
    stats.restoreSavedLifeMana();
    EXPECT_DOUBLE_EQ(stats.life, 70);
    EXPECT_DOUBLE_EQ(stats.mana, 4);
}

// ---- defence ----

TEST_F(CharacterStatsTest, ResistancesByDifficultyClassAndCaps) {
    S stats = hero(0);
    stats.bonus[S::FireResistance].value = 60;
    // Set on the hero directly, since the owner's difficulty is read only at set-up. The sum is 60
    // - 75 = -15, and it stays negative.
    stats.difficulty = 3;
    EXPECT_EQ(stats.resistance(S::FireResistance), -15) << "doom takes 75 and has no floor";

    // No resistance bonus is set here, so the 10 comes from the class at level 20 alone. The loop
    // relies on the four elements having consecutive ids.
    S barbarian = hero(3, 20);
    for (int element = S::FireResistance; element <= S::ColdResistance; ++element) {
        EXPECT_EQ(barbarian.resistance(element), 10) << element;
    }

    stats.difficulty = 0;
    // Own and shared bonus add up to 60 + 30 = 90, which the normal cap cuts to 75.
    stats.bonus[S::AllResistances].value = 30;
    EXPECT_EQ(stats.resistance(S::FireResistance), 75);
    // Both cap bonuses raise the limit: 75 + 10 + 3 = 88. The sum of 90 still exceeds it, so the
    // result shows the new cap.
    stats.bonus[S::MaxFireResistance].value = 10;
    stats.bonus[S::MaxAllResistances].value = 3;
    EXPECT_EQ(stats.resistance(S::FireResistance), 88);
    // 75 + 10 + 30 would be 115, but the cap itself is held at 95. Cold has only the shared 30 and
    // so lies far below any cap.
    stats.bonus[S::MaxAllResistances].value = 30;
    EXPECT_EQ(stats.resistanceCap(S::FireResistance), 95) << "no cap above 95";
    EXPECT_EQ(stats.resistance(S::ColdResistance), 30);

    // Neither the shared entry nor id 15 is an element, and both give 0 instead of reading some
    // other entry.
    EXPECT_EQ(stats.resistance(S::AllResistances), 0);
    EXPECT_EQ(stats.resistance(15), 0);
    // Zeroing comes after everything else: the bonuses and the raised cap are still set, yet the
    // result is 0.
    stats.bonus[S::ResistancesZeroed].value = 1;
    EXPECT_EQ(stats.resistance(S::FireResistance), 0);
}

TEST_F(CharacterStatsTest, TargetResistanceReductionAddsTheGeneralOneWithinAHundred) {
    S stats = hero(0);
    // With the shared 30, fire becomes 50, cold 120 is cut to 100 and physical -170 is raised to
    // -100. Asked for on its own, the shared entry gives 0, as it is only a part of the others.
    stats.bonus[S::ReduceAllResistances].value = 30;
    stats.bonus[S::ReduceFireResistance].value = 20;
    stats.bonus[S::ReduceColdResistance].value = 90;
    stats.bonus[S::ReducePhysicalResistance].value = -200;
    EXPECT_EQ(stats.targetResistanceReduction(S::ReduceFireResistance), 50);
    EXPECT_EQ(stats.targetResistanceReduction(S::ReduceColdResistance), 100);
    EXPECT_EQ(stats.targetResistanceReduction(S::ReducePhysicalResistance), -100);
    EXPECT_EQ(stats.targetResistanceReduction(S::ReduceAllResistances), 0);
}

TEST_F(CharacterStatsTest, DamageReductionByArmourLookCapsAndItemPercent) {
    // A level 10 warrior with 100 armour and 20 dexterity: (104 - 10) / 150 = 62.67 %.
    struct Case {
        std::int32_t armourLook, itemPercent, armour;
        bool withLevel;
        double expected;
    };
    // Dexterity 20 adds a fifth of itself to the armour, 100 + 4, and the level of 10 is taken off
    // before the division by 150.
    const double armourPart = 94.0 / 150.0 * 100;
    // The item percent is limited differently depending on the armour part. On top of a full
    // armour part, 50 changes nothing and the result stays 75; alone, 120 passes the 75 and is
    // stopped only at 90.
    const Case cases[] = {
        {0, 0, 100, true, 40},                // light armour gives at most 40
        {1, 0, 100, true, 55},                // medium armour at most 55
        {2, 0, 100, true, armourPart},        //
        {2, 10, 100, true, armourPart + 10},  // the item percent comes on top
        {0, 10, 100, true, 40},               // ... but not past the look's limit
        {2, 0, 1000, true, 75},               // the class cap
        {2, 50, 1000, true, 75},              //
        {2, 0, -500, true, 0},                // never below 0
        {2, 120, 0, true, 90},                // never above 90
        {2, 10, 100, false, 10},              // no level term: no armour part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.armourLook << " " << c.itemPercent << " " << c.armour);
        // A fresh hero for every row keeps the bonuses of one row out of the next.
        S stats = hero(0, 10);
        stats.armourLook = c.armourLook;
        stats.bonus[S::DamageReduction].value = c.itemPercent;
        stats.bonus[S::Armour].value = c.armour;
        EXPECT_NEAR(stats.damageReduction(c.withLevel), c.expected, 1e-9);
    }
}

TEST_F(CharacterStatsTest, TheManaShieldAddsItsValueOnlyWhileAllDamageGoesToMana) {
    S stats = hero(0, 10);
    stats.armourLook = 2;
    stats.bonus[S::Armour].value = 10;  // with 20 dexterity: (14 - 10) / 150
    // At 99 a part of the damage still reaches life, so the shield skill adds nothing and only the
    // armour part remains, (14 - 10) / 150 = 2.67 %.
    stats.bonus[S::DamageToMana].value = 99;
    EXPECT_NEAR(stats.damageReduction(true), 4.0 / 150 * 100, 1e-9);
    EXPECT_NEAR(stats.damageToManaFraction(), 0.99, 1e-12);
    // From 100 on the shield's 20 joins the reduction. The fraction is cut to 1, so a hit never
    // costs more mana than its damage.
    stats.bonus[S::DamageToMana].value = 150;
    EXPECT_NEAR(stats.damageReduction(true), 20 + 4.0 / 150 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(stats.damageToManaFraction(), 1);
    EXPECT_EQ(stats.armourValue(), 14);
}

TEST_F(CharacterStatsTest, BlockNeedsAShieldAndStaysWithinItsBounds) {
    S warrior = hero(0, 10);
    warrior.base[S::Dexterity].value = 55;
    // A block bonus without a shield has no effect: the chance stays at its floor of 5.
    warrior.bonus[S::BlockChance].value = 20;
    EXPECT_EQ(warrior.blockChance(), 5) << "no shield";
    warrior.weaponLook = 2;
    // 40 x 20 / 20 + 10 = 50, between the floor of 5 and the cap of 75. The 10 is the warrior's
    // own share, where the sorceror below has -15.
    EXPECT_EQ(warrior.blockChance(), 40 * 20 / 20 + 10);
    // The same formula now gives 40 x 60 / 20 + 10 = 130, cut to 75.
    warrior.bonus[S::BlockChance].value = 60;
    EXPECT_EQ(warrior.blockChance(), 75);
    // The stack is read from the owner at each call and goes past the cap of 75, which holds for
    // ordinary blocking only.
    owner.shieldWallStacks = 1;
    EXPECT_EQ(warrior.blockChance(), 100);

    S sorceror = hero(2, 10);
    sorceror.weaponLook = 1;
    sorceror.bonus[S::BlockChance].value = 20;
    EXPECT_EQ(sorceror.blockChance(), 5) << "the class's -15 pulls it below the floor";
}

// ---- attack ----

TEST_F(CharacterStatsTest, AttackAndSpellHitRatings) {
    S warrior = hero(0);
    // Half of dexterity 20, the level, the warrior's 20 and a fixed 50 make 81.
    EXPECT_EQ(warrior.attackRating(), 10 + 1 + 20 + 50);
    warrior.bonus[S::ToHit].value = 7;
    warrior.bonus[S::SkillBonus].value = 3;
    // An odd negative value tells a shift from a division: -3 >> 1 is -2, while -3 / 2 would give
    // -1 and a rating one higher.
    warrior.base[S::Dexterity].value = -3;
    EXPECT_EQ(warrior.attackRating(), 3 + 7 - 2 + 1 + 20 + 50) << "the halving rounds down";

    S sorceror = hero(2, 4);
    // Magic 35 is halved to 17, again rounded down, for a rating of 109.
    EXPECT_EQ(sorceror.spellHitRating(), 17 + 20 + 12 + 60);
}

TEST_F(CharacterStatsTest, WeaponDamageFromWeaponPercentAddedAttributesAndElements) {
    S warrior = hero(0, 10);  // (30 + 20) x 10 / 200 = 2.5: the attributes add 2
    warrior.bonus[S::WeaponDamage] = {10, 20};
    // The item percent and the skill percent, held in value2 of the skill bonus, are added before
    // use: 30 + 20 = 50 %. The added damage and the attribute term come afterwards and are not
    // multiplied, so 10 to 20 becomes 19 to 34.
    warrior.bonus[S::DamagePercent].value = 30;
    warrior.bonus[S::SkillBonus].value2 = 20;
    warrior.bonus[S::AddedDamage].value = 2;
    EXPECT_EQ(warrior.physicalDamageMin(), 15 + 2 + 2);
    EXPECT_EQ(warrior.physicalDamageMax(), 30 + 2 + 2);
    warrior.bonus[S::FireDamage] = {1, 2};
    warrior.bonus[S::ColdDamage] = {2, 5};
    // Elements are added last and without the percent: 1 + 2 = 3 to the minimum, 2 + 5 = 7 to the
    // maximum. The argument chooses which end is asked for.
    EXPECT_EQ(warrior.weaponDamage(false), 19 + 3);
    EXPECT_EQ(warrior.weaponDamage(true), 34 + 7);
    EXPECT_EQ(warrior.physicalDamageMax(), 34) << "no elements";

    warrior.weaponLook = S::kSwordAndShieldLook;
    // The shield's damage sits in the base entries and joins the weapon's before the percent: (10
    // + 4) x 1.5 = 21, then 2 + 2 on top.
    warrior.base[S::ShieldDamage] = {4, 6};
    EXPECT_EQ(warrior.physicalDamageMin(), 21 + 2 + 2);
}

TEST_F(CharacterStatsTest, TheAttributeTermByClassAndBow) {
    struct Case {
        std::int32_t heroClass, weaponLook;
        std::int32_t expected;  // strength 40, dexterity 60, level 10
    };
    // Without a bow the warrior has (40 + 60) x 10 / 200 = 5, the rogue 40 x 10 / 100 = 4 and the
    // assassin (60 + 40) x 10 / 100 = 10. A bow takes the warrior down to 2 but brings the rogue
    // up to (40 + 60) x 10 / 200 = 5.
    const Case cases[] = {
        {0, 0, 5}, {1, 0, 4}, {5, 0, 10}, {0, S::kBowLook, 2}, {1, S::kBowLook, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroClass << " " << c.weaponLook);
        S stats = hero(c.heroClass, 10);
        stats.base[S::Strength].value = 40;
        stats.base[S::Dexterity].value = 60;
        stats.weaponLook = c.weaponLook;
        // No weapon damage or percent is set, so the physical minimum is the attribute term by
        // itself.
        EXPECT_EQ(stats.physicalDamageMin(), c.expected);
    }
    EXPECT_EQ(hero(2).physicalDamageMin(), 1) << "a term below 1 counts 1";
}

TEST_F(CharacterStatsTest, AnAssassinWithOneHandedWeaponAloneStrikesAQuarterHarder) {
    S assassin = hero(5, 1);  // attributes add (35 + 20) / 100 -> 1
    assassin.bonus[S::WeaponDamage] = {11, 19};
    owner.oneHandedAlone = true;
    // The factor covers weapon and attribute term together: (11 + 1) x 1.25 = 15 and (19 + 1) x
    // 1.25 = 25.
    EXPECT_EQ(assassin.physicalDamageMin(), 15);
    EXPECT_EQ(assassin.physicalDamageMax(), 25);
    // The scripted draw fixes the roll at 3 above the minimum. 11 + 3 + 1 = 15 is the plain sum;
    // with the factor it would be 18.
    crt::ScriptedDraws draws({3});
    EXPECT_EQ(assassin.rollPhysicalDamage(false), 11 + 3 + 1) << "the roll has no such factor";
}

TEST_F(CharacterStatsTest, ARolledHitDrawsOnceWithinTheRange) {
    S rogue = hero(1, 10);
    rogue.base[S::Strength].value = 40;  // 40 x 10 / 100 = 4 with a sword, 70 x 10 / 200 with a bow
    rogue.bonus[S::WeaponDamage] = {10, 20};
    rogue.bonus[S::DamagePercent].value = 50;
    {
        // 17 lies outside the width of 20 - 10 = 10 and counts as 7. Then 17 x 1.5 = 25.5 is cut
        // to 25 before the strength term of 4 is added, which makes 29.
        crt::ScriptedDraws draws({17});
        EXPECT_EQ(rogue.rollPhysicalDamage(false), int((10 + 7) * 1.5f) + 4);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    {
        crt::ScriptedDraws draws({0});
        // The argument selects the bow's attribute term: 70 x 10 / 200 = 3.5, cut to 3. A draw of
        // 0 gives the minimum, 10 x 1.5 = 15.
        EXPECT_EQ(rogue.rollPhysicalDamage(true), 15 + 3);
    }
    rogue.bonus[S::WeaponDamage] = {8, 8};
    crt::ScriptedDraws none({});
    // The generator's state is taken just before the roll. A needless draw would shift the random
    // sequence for all that follows, even though the damage came out the same.
    const std::uint32_t state = crt::randState();
    EXPECT_EQ(rogue.rollPhysicalDamage(false), 12 + 4);
    EXPECT_EQ(crt::randState(), state) << "no range, no draw";
}

TEST_F(CharacterStatsTest, CriticalHitsNeverFallBelowTheClassValues) {
    S warrior = hero(0);
    // Dexterity 20 / 8 is cut to 2, so the chance is 7; the damage is the class's 75 plus half of
    // strength 30.
    EXPECT_EQ(warrior.criticalChance(), 5 + 20 / 8);
    EXPECT_EQ(warrior.criticalDamage(), 75 + 15);
    warrior.bonus[S::CriticalChance].value = 4;
    EXPECT_EQ(warrior.criticalChance(), 11);
    // Level 60 takes off 60 / 5 = 12 from the chance, 5 + 2 + 4 - 12 = -1, and 60 / 2 = 30 from
    // the damage, 75 + 15 - 30 = 60. Both return to the class values of 5 and 75.
    warrior.base[S::Level].value = 60;
    EXPECT_EQ(warrior.criticalChance(), 5);
    EXPECT_EQ(warrior.criticalDamage(), 75);
}

TEST_F(CharacterStatsTest, WalkRateWithinItsBounds) {
    // The rate is 0.14 x (100 + bonus) / 100. A bonus of 100 would give 0.28 and is held at 0.25;
    // -95 would give 0.007 and is raised to 0.01, so the hero never stands still.
    const std::pair<std::int32_t, float> cases[] = {
        {0, 0.14f}, {50, 0.21f}, {75, 0.245f}, {100, 0.25f}, {-95, 0.01f}};
    for (auto [walkSpeed, rate] : cases) {
        S stats = hero(0);
        stats.bonus[S::WalkSpeed].value = walkSpeed;
        EXPECT_FLOAT_EQ(stats.walkRate(), rate) << walkSpeed;
    }
}

// ---- experience ----

TEST_F(CharacterStatsTest, AKillsGainByTheLevelDifference) {
    struct Case {
        std::int32_t heroLevel, monsterLevel, baseExperience;
        std::uint32_t gain;
    };
    // Each level of difference changes the gain by 7.5 %: ten levels up give 1.75, ten down 0.25
    // less a rounding error, which the cut to an integer turns from 25 into 24. Fourteen down
    // would be -5 % and counts as 0.
    const Case cases[] = {
        {5, 5, 100, 100},  {11, 1, 100, 24},  // 0.2499999702 x 100 in single precision
        {1, 11, 100, 175}, {15, 1, 100, 0},   // a negative gain changes nothing
        {5, 5, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroLevel << " " << c.monsterLevel);
        S stats = hero(0, c.heroLevel);
        stats.experience = 30;
        // A limit far out of reach keeps level-ups away, so the total shows the gain alone.
        stats.nextLevelExperience = 1u << 30;
        EXPECT_EQ(stats.addExperience(c.monsterLevel, c.baseExperience), c.gain);
        EXPECT_EQ(stats.experience, 30 + c.gain);
    }
}

TEST_F(CharacterStatsTest, ReachingTheNextLevelsEndRaisesTheLevel) {
    S stats = hero(0);
    // The hero is wounded first, otherwise the refill at the level-up could not be told from life
    // that was full already.
    stats.addLife(-50);
    EXPECT_EQ(stats.addExperience(1, 499), 499u);
    EXPECT_EQ(stats.level(), 1);
    // The end of a level belongs to the next one: exactly 500 is enough for level 2.
    stats.addExperience(1, 1);
    EXPECT_EQ(stats.level(), 2);
    EXPECT_EQ(stats.experience, 500u);
    EXPECT_EQ(stats.nextLevelExperience, 1155u);
    EXPECT_EQ(stats.base[S::FreePoints].value, 5);
    EXPECT_DOUBLE_EQ(stats.life, 72) << "refilled to the new maximum";
    EXPECT_EQ(owner.levelUps, 1);
    EXPECT_TRUE(owner.notice);

    // Hero and monster are both level 2, so the gain is the full 2000 and the total 2500. That
    // passes two ends in one call, and each level passed gives its own 5 points and its own report
    // to the owner.
    stats.addExperience(2, 2000);  // past 1155 and 2010 at once
    EXPECT_EQ(stats.level(), 4);
    EXPECT_EQ(stats.nextLevelExperience, 3122u);
    EXPECT_EQ(stats.base[S::FreePoints].value, 15);
    EXPECT_EQ(owner.levelUps, 3);
}

TEST_F(CharacterStatsTest, LevelUpsOpenTheClassSkillsOfTheirLevels) {
    S stats = hero(1, 7);
    // One point short of the end of level 7. The limit has to be set as well, because the helper
    // leaves it at the 500 of level 1.
    stats.experience = experience::levelEnd(7) - 1;
    stats.nextLevelExperience = experience::levelEnd(7);
    stats.addExperience(7, 1);
    EXPECT_EQ(stats.level(), 8);
    // The rogue's block starts at skill 5. Level 8 opens the second skill of the block but not yet
    // the third.
    EXPECT_EQ(stats.skills[6].level, 1);
    EXPECT_EQ(stats.skills[7].level, 0);
}

TEST_F(CharacterStatsTest, TheLevelStopsAtSixtyAndTheExperienceAtItsEnd) {
    S stats = hero(0, 59);
    stats.experience = experience::levelEnd(59) - 10;
    stats.nextLevelExperience = experience::levelEnd(59);
    stats.addExperience(59, 10);
    EXPECT_EQ(stats.level(), 60);
    // At the highest level the limit becomes the table's last entry, which now acts as the ceiling
    // for the total.
    EXPECT_EQ(stats.nextLevelExperience, 4294617770u);

    // 4282481326 + 2000000000 does not fit into 32 bits, so the ceiling has to be applied before
    // the sum can wrap to a small number.
    stats.addExperience(60, 2000000000);
    EXPECT_EQ(stats.level(), 60);
    EXPECT_EQ(stats.experience, 4294617770u) << "no wrap past 2^32";
    // The return value is the gain worked out for the kill, not what was added: it is 5 although
    // the total stays at its ceiling.
    EXPECT_EQ(stats.addExperience(60, 5), 5u);
    EXPECT_EQ(stats.experience, 4294617770u);
    EXPECT_EQ(owner.levelUps, 1);
}

TEST(ExperienceTable, EveryEntry) {
    // The index is the level and the value the experience at which that level ends, so entry 0 is
    // only the start of level 1. A change to any entry moves the level of existing heroes.
    const std::uint32_t entries[experience::kMaxLevel + 1] = {
        0u,          500u,        1155u,       2010u,       3122u,      4564u,      6428u,
        8827u,       11905u,      15841u,      20854u,      27219u,     35271u,     45420u,
        57768u,      78414u,      106016u,     142797u,     191642u,    256288u,    341556u,
        453642u,     600473u,     792162u,     1041550u,    1364880u,   1782624u,   2320468u,
        3010523u,    3892757u,    5016725u,    6443601u,    8248599u,   10523800u,  13381452u,
        16957804u,   21417515u,   26958705u,   33818699u,   42280502u,  52680057u,  65414313u,
        80950105u,   99833860u,   122702087u,  150292603u,  183456404u, 223170055u, 270727153u,
        327676777u,  395873952u,  484945591u,  601332533u,  757678992u, 969829109u, 1275325279u,
        1702559247u, 2298454984u, 3125898778u, 4282481326u, 4294617770u};
    for (int level = 0; level <= experience::kMaxLevel; ++level) {
        EXPECT_EQ(experience::levelEnd(level), entries[level]) << level;
    }
}

TEST(ExperienceTable, EndsOfTheLevels) {
    EXPECT_EQ(experience::levelEnd(0), 0u);
    EXPECT_EQ(experience::levelEnd(1), 500u);
    EXPECT_EQ(experience::levelEnd(30), 5016725u);
    EXPECT_EQ(experience::levelEnd(60), 4294617770u);
    // Levels outside 0 to 60 are held to the nearest entry instead of reading past the table.
    EXPECT_EQ(experience::levelEnd(61), 4294617770u);
    EXPECT_EQ(experience::levelEnd(-1), 0u);
    // The ends must rise strictly, or a level would be over the moment it was reached.
    for (int level = 1; level <= experience::kMaxLevel; ++level) {
        EXPECT_GT(experience::levelEnd(level), experience::levelEnd(level - 1)) << level;
    }
}

// ---- attribute points ----

TEST_F(CharacterStatsTest, SpendingPointsRaisesAttributesUpToTheClassMaximum) {
    S barbarian = hero(3);
    barbarian.base[S::FreePoints].value = 2;
    // The notice is switched on by hand so that the test can see when spending switches it off.
    owner.notice = true;
    EXPECT_FALSE(barbarian.spendAttributePoint(S::Magic)) << "a barbarian has no magic to raise";
    // Its magic starts at 0 and 0 is also the class maximum, so a refused point is not taken from
    // the free ones.
    EXPECT_TRUE(barbarian.isAttributeAtMaximum(S::Magic));
    EXPECT_FALSE(barbarian.spendAttributePoint(S::FreePoints));
    EXPECT_TRUE(barbarian.spendAttributePoint(S::Strength));
    EXPECT_EQ(barbarian.base[S::Strength].value, 41);
    // A raised attribute can change which items the hero may use, so the owner is called once for
    // each point spent; the refused attempts before it did not count.
    EXPECT_EQ(owner.rechecks, 1);
    EXPECT_TRUE(owner.notice);
    EXPECT_TRUE(barbarian.spendAttributePoint(S::Vitality));
    EXPECT_EQ(barbarian.base[S::FreePoints].value, 0);
    EXPECT_FALSE(owner.notice) << "no point left to spend";
    EXPECT_FALSE(barbarian.spendAttributePoint(S::Vitality)) << "free points never go negative";
    EXPECT_EQ(barbarian.base[S::FreePoints].value, 0);
    // An entry that is not an attribute has no maximum and is never reported as being at one.
    EXPECT_FALSE(barbarian.isAttributeAtMaximum(S::Level));
}

TEST_F(CharacterStatsTest, PointsCanBeSpentWhileSomeAttributeIsBelowItsMaximum) {
    S stats = hero(0);
    EXPECT_FALSE(stats.canSpendAttributePoints());
    // Base and bonus of the free points are added, so a point given by an item is enough on its
    // own.
    stats.bonus[S::FreePoints].value = 1;
    EXPECT_TRUE(stats.canSpendAttributePoints()) << "the bonus counts";
    for (S::StatId id : {S::Strength, S::Magic, S::Dexterity, S::Vitality}) {
        stats.base[id].value = 999;
    }
    EXPECT_FALSE(stats.canSpendAttributePoints());
}

TEST_F(CharacterStatsTest, ResettingGivesTheRaisedPointsBack) {
    S stats = hero(2);
    // The difference to the class's starting values is paid back, and a lowered attribute is
    // charged against it: 10 + 4 - 1 = 13, added to the 2 points not yet spent.
    stats.base[S::Strength].value += 10;
    stats.base[S::Vitality].value += 4;
    stats.base[S::Magic].value -= 1;
    stats.base[S::FreePoints].value = 2;
    stats.resetAttributes();
    EXPECT_EQ(stats.base[S::Strength].value, 15);
    EXPECT_EQ(stats.base[S::Magic].value, 35);
    EXPECT_EQ(stats.base[S::Vitality].value, 20);
    EXPECT_EQ(stats.base[S::FreePoints].value, 2 + 13);
    EXPECT_EQ(owner.rechecks, 1);
}

// ---- abilities ----

TEST_F(CharacterStatsTest, ASpellsLevelIsLearnedPlusBonusesUpTo127) {
    S stats = hero(2);
    // The bonus to all spells counts only for a spell the hero already has, by learning it or from
    // an item. For spell 3 it gives 0 at first, then 2 + 1 = 3, then 4 + 2 + 1 = 7.
    stats.bonus[S::AllSpellLevels].value = 1;
    EXPECT_EQ(stats.abilityValue(3), 0) << "neither learned nor given";
    stats.spellBonus[3] = 2;
    EXPECT_EQ(stats.abilityValue(3), 3);
    stats.spells[3].level = 4;
    EXPECT_EQ(stats.abilityValue(3), 7);
    stats.spells[3].level = 120;
    stats.spellBonus[3] = 20;
    EXPECT_EQ(stats.abilityValue(3), 127) << "no wrap past 127";
    // Ids outside the spell table give level 0 rather than a read beyond its end.
    EXPECT_EQ(stats.abilityValue(64), 0);
    EXPECT_EQ(stats.abilityValue(-1), 0);
}

TEST_F(CharacterStatsTest, AbilityListsTakeWhatTheHeroHasInIdOrder) {
    S stats = hero(2);
    stats.spells[4].level = 1;
    stats.spells[5].level = 1;
    // Spell 2 is not learned but given by an item, and the list has to hold it all the same.
    stats.spellBonus[2] = 1;
    stats.scrolls[1].count = 3;  // needs 10 magic
    stats.scrolls[4].count = 3;  // needs 40
    stats.scrolls[6].count = 0;

    std::vector<HeroAbility*> shown;
    // With false only spells the table marks as listed are taken, which leaves out the odd 5; with
    // true all three that the hero has appear.
    stats.listSpells(shown, false);
    EXPECT_EQ(shown, (std::vector<HeroAbility*>{&stats.spells[2], &stats.spells[4]}));
    shown.clear();
    stats.listSpells(shown, true);
    EXPECT_EQ(shown.size(), 3u);

    shown.clear();
    stats.listSkills(shown, true);
    // The entries are pointers into the hero's own arrays, so the list holds only as long as the
    // hero does. Skill 10 is the sorceror's first, 30 the attack skill.
    EXPECT_EQ(shown, (std::vector<HeroAbility*>{&stats.skills[10], &stats.skills[30]}));

    shown.clear();
    stats.listScrolls(shown, true);
    EXPECT_EQ(shown, (std::vector<HeroAbility*>{&stats.scrolls[1]})) << "35 magic";
    // Magic rises from 35 to 40, just enough for scroll 4. Scroll 1 is usable too but has an odd
    // id and drops out of the listed ones.
    stats.bonus[S::AllAttributes].value = 5;
    shown.clear();
    stats.listScrolls(shown, false);
    EXPECT_EQ(shown, (std::vector<HeroAbility*>{&stats.scrolls[4]})) << "only the listed";
}

struct WandDouble : ItemCharges {
    std::int32_t spellId() const override { return 9; }
    bool hasCharges() const override { return charged; }
    std::int32_t charges() const override { return left; }
    std::int32_t maxCharges() const override { return 12; }
    // There is no floor here, so a charge spent too often would show as a negative number of
    // charges.
    void spendCharge() override { --left; }
    std::int32_t itemEntityId() const override { return 4321; }
    bool charged = true;
    std::int32_t left = 2;
};

TEST_F(CharacterStatsTest, TheChargedItemSpendsItsChargesUntilNoneAreLeft) {
    S stats = hero(0);
    WandDouble wand;
    stats.setChargedItem(&wand);
    EXPECT_EQ(stats.chargedActive, 1);
    EXPECT_EQ(stats.chargedAbility.type, HeroAbility::kChargedItem);
    EXPECT_EQ(stats.chargedAbility.id, 9);
    // The item's state is copied into the ability: the charges left, their maximum and the id of
    // the item they come from.
    EXPECT_EQ(stats.chargedAbility.count, 2);
    EXPECT_EQ(stats.chargedAbility.value, 12);
    EXPECT_EQ(stats.chargedAbility.source, 4321);

    // The result tells whether charges remain, not whether one was spent: the first call goes from
    // 2 to 1, the second spends the last one and gives false, and the third spends nothing.
    EXPECT_TRUE(stats.useCharge());
    EXPECT_FALSE(stats.useCharge());
    EXPECT_FALSE(stats.useCharge());
    EXPECT_EQ(wand.left, 0);

    // The item changes behind the hero's back, and the copied count follows only after a refresh.
    wand.left = 5;
    stats.refreshChargedItem();
    EXPECT_EQ(stats.chargedAbility.count, 5);

    // An item without charges is marked by a count of -1, which keeps it apart from a charged item
    // that has been used up at 0.
    wand.charged = false;
    stats.setChargedItem(&wand);
    EXPECT_EQ(stats.chargedAbility.count, -1);
    EXPECT_FALSE(stats.useCharge());

    stats.setChargedItem(nullptr);
    EXPECT_EQ(stats.chargedActive, 0);
}

// ---- sets and item spells ----

struct SetBonusRecorder : CharacterStats {
    using CharacterStats::CharacterStats;
    // Calls are recorded instead of applied, so the test can check the order in which bonuses are
    // taken off and put on.
    void applySetBonus(std::int32_t setId, std::int32_t pieces, bool apply) override {
        calls.push_back({setId, pieces, apply});
    }
    struct Call {
        std::int32_t setId, pieces;
        bool apply;
        // Needed by EXPECT_EQ to compare whole vectors of calls.
        bool operator==(const Call& o) const {
            return setId == o.setId && pieces == o.pieces && apply == o.apply;
        }
    };
    std::vector<Call> calls;
};

TEST_F(CharacterStatsTest, WornSetPiecesExchangeTheSetBonusWhenTheirCountChanges) {
    SetBonusRecorder stats(&owner, "SET", 0);
    EXPECT_EQ(stats.setPieceCount(3), 0);
    // Pieces are single bits of a mask kept per set, here 1 and 8. Note the order of arguments:
    // adding takes the piece first, removing takes the set first.
    EXPECT_TRUE(stats.addSetPiece(1, 3));
    EXPECT_TRUE(stats.addSetPiece(8, 3));
    EXPECT_FALSE(stats.addSetPiece(8, 3)) << "a second item of the same piece";
    EXPECT_EQ(stats.setPieceCount(3), 2);
    using Call = SetBonusRecorder::Call;
    // Each change takes off the bonus of the old count before it puts on that of the new one,
    // beginning with a count of 0. The refused second item must cause no calls.
    EXPECT_EQ(stats.calls,
              (std::vector<Call>{{3, 0, false}, {3, 1, true}, {3, 1, false}, {3, 2, true}}));

    stats.calls.clear();
    // Nothing of set 4 is worn, so the call is refused and leaves no trace in the record.
    EXPECT_FALSE(stats.removeSetPiece(4, 1));
    EXPECT_TRUE(stats.removeSetPiece(3, 1));
    EXPECT_TRUE(stats.removeSetPiece(3, 8));
    EXPECT_EQ(stats.setPieces.count(3), 0u) << "an empty mask leaves the map";
    EXPECT_EQ(stats.calls,
              (std::vector<Call>{{3, 2, false}, {3, 1, true}, {3, 1, false}, {3, 0, true}}));
}

TEST_F(CharacterStatsTest, ItemSpellsAreListedInKeyOrder) {
    S stats = hero(0);
    std::vector<ItemSpell> cast;
    EXPECT_FALSE(stats.listStrikeSpells(cast));
    // Filled with the higher key first, so that the listing shows the order of the map and not
    // that of insertion.
    stats.strikeSpells[7] = {2, 10};
    stats.strikeSpells[1] = {5, 20};
    stats.struckSpells[4] = {9, 30};
    EXPECT_TRUE(stats.listStrikeSpells(cast));
    ASSERT_EQ(cast.size(), 2u);
    EXPECT_EQ(cast[0].spell, 5);
    EXPECT_EQ(cast[1].chance, 10);
    stats.removeStrikeSpell(1);
    stats.removeStruckSpell(4);
    cast.clear();
    EXPECT_TRUE(stats.listStrikeSpells(cast));
    EXPECT_EQ(cast.size(), 1u);
    cast.clear();
    // Strike and struck spells are separate stores. With its only entry removed, the struck list
    // is empty and the call says so, while one strike spell remains.
    EXPECT_FALSE(stats.listStruckSpells(cast));
}

}  // namespace
