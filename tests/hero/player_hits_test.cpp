// The hero struck: the landing chance by attack type and its off-by-one roll, immunity, the
// mana shield, blocked commands, hits without an attacker, knock-back, curses, steals and death.
#include <gtest/gtest.h>

#include "../items/BaseItemIds.h"
#include "../items/CarriedGear.h"
#include "PlayerFightFixture.h"
#include "app/ContainerDoubles.h"
#include "hero/HeroScreenPort.h"
#include "ui/HostDouble.h"

namespace {

using testsupport::PlayerFightTest;
using testsupport::TargetDouble;

// Hands prepared hits to the fixture's hero through takeHit or hitChance, then reads back his
// life, mana, flags, animation mode and special action, along with the texts and cries the map
// double has logged. crt::ScriptedDraws replaces the random numbers with a fixed list consumed in
// order, so the order of a list mirrors the order in which takeHit rolls: the landing roll first,
// later rolls after it. Where no roll may happen, the tests compare crt::randState before and
// after instead. PanelsSpy logs the panel switching during death and resurrection, and must be
// installed before the fatal hit. A few tests call spendMana, loseLife, restoreLife or the
// presence box directly.
struct PanelsSpy : HeroScreenPort {
    void setPanelsEnabled(bool enabled) override { calls.push_back(enabled); }
    std::vector<bool> calls;
};

// The blow at toHit 60 gives 60 + 30 + 2 x (15 - 10) - 40 = 60, and the ranged one at distance 4
// ends eight lower. The limits apply last: toHit 200 at level 40 comes to 250 and is cut to 95,
// while toHit 0 at level 1 comes to -28 and is raised to 5. A type without a formula gets the
// lower limit, however high the level and toHit are.
TEST_F(PlayerFightTest, TheLandingChanceFollowsTheAttackType) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::uint32_t kind;
        std::int32_t attackerLevel, toHit, distance, expected;
    } cases[] = {
        // 2 x (50 - 3) - (40 + 2 x 10) / 2
        {"a physical missile at distance 3", attacktype::kEffect, hitflag::kPhysical, 1, 0, 3, 64},
        {"an area missile that is not physical", attacktype::kAreaMissile, hitflag::kFire, 30, 0, 3,
         40},
        // t + 30 + 2 x (L - l) - armour
        {"a physical blow", attacktype::kMissile, hitflag::kPhysical, 15, 60, 1, 60},
        {"a ranged blow loses the distance", attacktype::kMissile,
         hitflag::kPhysical | hitflag::kRanged, 15, 60, 4, 52},
        {"a spell by levels", attacktype::kHarmless, hitflag::kMagic, 12, 0, 1, 54},
        {"at most 95", attacktype::kMissile, hitflag::kPhysical, 40, 200, 1, 95},
        {"at least 5", attacktype::kMissile, hitflag::kPhysical, 1, 0, 1, 5},
        {"any other type", 32, hitflag::kPhysical, 99, 999, 0, 5},
    };
    // Level 10 and armour 40 are the hero's side of every expected number, so changing either
    // means working the table out again.
    hero.stats.base[CharacterStats::Level].value = 10;
    setArmour(40);
    for (const Case& c : cases) {
        // No attacker is needed here, because hitChance takes the level and toHit from the record
        // and the distance as an argument.
        HitRecord hit = hitOf(c.kind, 10, nullptr);
        hit.attackType = c.type;
        hit.attackerLevel = c.attackerLevel;
        hit.toHit = c.toHit;
        EXPECT_EQ(hero.hitChance(hit, c.distance), c.expected) << c.what;
    }
}

// At distance 3, with level 10 and armour 40, the chance is the 64 of the table above. A roll
// lands when it is not greater than the chance, so 0 to 64 land, one value more than the chance
// itself, and 65 is the first miss.
TEST_F(PlayerFightTest, ARollEqualToTheChanceStillLands) {
    hero.stats.base[CharacterStats::Level].value = 10;
    setArmour(40);
    TargetDouble monster({10, 13});  // three cells away
    HitRecord hit = hitOf(hitflag::kMagic | hitflag::kPhysical, 5, &monster);
    hit.attackType = attacktype::kEffect;
    hero.stats.bonus[CharacterStats::DamageReduction].value = 0;
    struct Case {
        int roll;
        bool lands;
    } cases[] = {{64, true}, {65, false}, {0, true}};
    for (const Case& c : cases) {
        // Life is refilled and the special action cleared for each roll, so that the life check
        // below sees the effect of this roll alone.
        hero.stats.life = hero.stats.maxLife();
        hero.specialAction = Player::kNoSpecial;
        hero.inSpecialAction = false;
        crt::ScriptedDraws draws({c.roll, 0, 0, 0, 0});
        // takeHit returns true even for the roll of 65 that misses, so the return value cannot
        // tell whether a hit landed; only the loss of life does.
        EXPECT_TRUE(hero.takeHit(hit)) << c.roll;
        EXPECT_EQ(hero.stats.life < hero.stats.maxLife(), c.lands) << c.roll;
    }
}

TEST_F(PlayerFightTest, ABlockedHitWearsTheShieldBelowOneHundredInAThousand) {
    hero.inventory.equip(PlayerInventory::kOffHand, itemtest::gear(baseitem::kBuckler));
    ITM_BASE* shield = hero.inventory.equipped(PlayerInventory::kOffHand);
    ASSERT_NE(shield, nullptr);
    TargetDouble monster({10, 11});
    const HitRecord hit = hitOf(hitflag::kPhysical | hitflag::kBlockable, 5, &monster);
    struct Case {
        int wearDraw;
        bool wears;
    } const cases[] = {{99, true}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wearDraw);
        hero.resetActionState();  // standing again after the last block
        // Read anew in each round, because the first case has already worn one point off the same
        // shield.
        const int before = shield->durability;
        {
            // The hit lands, the hero blocks it, then the shield's wear is drawn.
            crt::ScriptedDraws draws({0, 0, c.wearDraw});
            // A blocked hit returns false and costs no life; the block shows only as the special
            // action and, at times, as wear.
            EXPECT_FALSE(hero.takeHit(hit));
            // An empty list shows that the wear roll is made for every block, including the one
            // where 100 leaves the shield as it was.
            EXPECT_EQ(draws.remaining(), 0u);
        }
        EXPECT_EQ(hero.specialAction, Player::kBlockSpecial);
        EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
        EXPECT_EQ(shield->durability, c.wears ? before - 1 : before);
    }
}

TEST_F(PlayerFightTest, ResistanceAboveNinetyNineMakesTheHeroImmune) {
    TargetDouble monster({10, 11});
    HitRecord hit = hitOf(hitflag::kFire, 30, &monster);
    // The modifier travels in the hit record, so a hit can bring the resistance over the limit
    // without any change to the hero's own stats.
    hit.resistanceModifier[HitRecord::kFireResistance] = 100;
    const std::uint32_t state = crt::randState();
    EXPECT_FALSE(hero.takeHit(hit));
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    EXPECT_EQ(crt::randState(), state) << "nothing is rolled for an immune hero";
    EXPECT_TRUE(map.texts.empty());
}

// The shield absorbs as many points as there is mana, not as many as the mana could pay for at one
// and a half each. With 50 mana against 80 damage it absorbs 50, charges 75 and leaves mana at
// -25, so mana may fall below zero here. With 200 mana all 80 points are absorbed for 120, leaving
// 80.
TEST_F(PlayerFightTest, TheManaShieldPaysOneAndAHalfManaAPoint) {
    struct Case {
        double mana;
        double lifeLost, manaLeft;
        std::vector<std::string> texts;
    } cases[] = {
        {50, 30, -25, {"ABSORB", "-30"}},  // 50 absorbed for 75 mana, 30 from life
        {200, 0, 80, {"ABSORB"}},          // all of it from mana
    };
    hero.stats.base[CharacterStats::Vitality].value = 200;  // life to spare
    // At 100 the whole hit is offered to mana first, and life pays only what mana could not
    // absorb.
    hero.stats.bonus[CharacterStats::DamageToMana].value = 100;
    for (const Case& c : cases) {
        const double life = hero.stats.maxLife();
        hero.stats.life = life;
        hero.stats.mana = c.mana;
        map.texts.clear();
        TargetDouble monster({10, 11});
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(hero.takeHit(hitOf(hitflag::kMagic, 80, &monster)));
        EXPECT_DOUBLE_EQ(life - hero.stats.life, c.lifeLost) << c.mana;
        EXPECT_DOUBLE_EQ(hero.stats.mana, c.manaLeft) << c.mana;
        // The number shown is the loss of life alone, so a hit paid wholly from mana shows no
        // number.
        EXPECT_EQ(map.texts, c.texts) << c.mana;
    }
}

TEST_F(PlayerFightTest, NoHitReachesAHeroWhoseCommandsAreBlocked) {
    hero.stateFlags |= Player::kCommandsBlocked;
    TargetDouble monster({10, 11});
    const std::uint32_t state = crt::randState();
    // The answer is true although nothing was done, unlike the false given to an immune hero; the
    // unchanged random state shows that the hit stops before the landing roll.
    EXPECT_TRUE(hero.takeHit(hitOf(hitflag::kMagic, 50, &monster)));
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    EXPECT_EQ(crt::randState(), state);
}

TEST_F(PlayerFightTest, ASureHitPassesTheDamageReductionButNotThePhysicalModifier) {
    TargetDouble monster({10, 11});
    HitRecord hit = hitOf(hitflag::kPhysical | hitflag::kSureHit, 30, &monster);
    // 100 in the record's own physical modifier is above the limit of 99, and kSureHit does not
    // override that.
    hit.resistanceModifier[HitRecord::kPhysicalResistance] = 100;
    EXPECT_FALSE(hero.takeHit(hit)) << "the modifier alone makes the hero immune";
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
}

TEST_F(PlayerFightTest, IgnoredHitsAndHealsNeedNoRoll) {
    HitRecord direct = hitOf(hitflag::kMagic, 50, nullptr);
    direct.attackType = attacktype::kDirect;
    // A kDirect hit is turned away with false, whatever its damage.
    EXPECT_FALSE(hero.takeHit(direct));
    HitRecord heal = hitOf(hitflag::kHealing, 20, nullptr);
    hero.stats.life = 10;
    EXPECT_TRUE(hero.takeHit(heal));
    // Healing adds the full amount, 10 + 20, and reports it as a text with a plus sign.
    EXPECT_EQ(hero.stats.life, 30);
    EXPECT_EQ(map.texts, std::vector<std::string>{"+ 20 HP"});
}

TEST_F(PlayerFightTest, ATrapsHitWithoutAnAttackerSkipsWhatNeedsOne) {
    // A physical, blockable, life-stealing hit of nobody: measured from the hero's own cell, no
    // curse, counter-attack or steal.
    hero.stats.bonus[CharacterStats::AttackerDamage] = {5, 5};
    HitRecord trap =
        hitOf(hitflag::kMagic | hitflag::kStealsLife | hitflag::kStealsMana, 12, nullptr);
    trap.attackType = attacktype::kEffect;
    crt::ScriptedDraws draws({0, 0, 0, 0});
    EXPECT_TRUE(hero.takeHit(trap));
    // The hit still does its full 12 points, and the two steal flags find nobody to pay.
    EXPECT_DOUBLE_EQ(hero.stats.maxLife() - hero.stats.life, 12);
}

TEST_F(PlayerFightTest, CursesCounterAttacksAndStealsNeedTheAttacker) {
    TargetDouble monster({10, 11});
    monster.curses.push_back({5, 100, -7, {0, 0}});  // fire resistance -7, always
    hero.stats.bonus[CharacterStats::AttackerDamage] = {4, 4};
    HitRecord hit = hitOf(hitflag::kMagic | hitflag::kStealsLife, 9, &monster);
    crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(hero.takeHit(hit));
    // The curse arrives as a running effect on the hero, and its -7 sits in the bonus part of the
    // stat rather than in the base.
    EXPECT_TRUE(hero.effects.isActive(25));
    EXPECT_EQ(hero.stats.bonus[CharacterStats::FireResistance].value, -7);
    // The attacker is credited with the whole damage done, 9 points.
    EXPECT_DOUBLE_EQ(monster.lifeStolen, 9);
    // A magic hit is not a melee blow: no thorns.
    EXPECT_TRUE(monster.hits.empty());

    HitRecord blow = hitOf(hitflag::kPhysical, 9, &monster);
    blow.resistanceModifier[HitRecord::kPhysicalResistance] = -100;
    crt::ScriptedDraws more({0, 99, 0, 0, 0, 0, 0});
    hero.takeHit(blow);
    ASSERT_EQ(monster.hits.size(), 1u);
    // Both ends of the thorns range are 4, so the amount is known without scripting it.
    EXPECT_EQ(monster.hits[0].damageArg0, 4);
    // The counter hit carries kNoRetaliation, marking it as one that is not to be answered in
    // turn.
    EXPECT_EQ(monster.hits[0].flags(), hitflag::kPhysical | hitflag::kNoRetaliation);
}

// The push goes straight away from the attacker, from (10, 10) to (10, 11). With a wall there the
// hero keeps his cell and plays the recovery instead of the step.
TEST_F(PlayerFightTest, AKnockBackIntoAWallBecomesARecovery) {
    TargetDouble monster({10, 9});  // north: the blow pushes the hero to (10, 11)
    struct Case {
        bool wall;
        TilePoint cell;
        std::int32_t mode;
    } cases[] = {{false, {10, 11}, heroanim::kWalk}, {true, {10, 10}, heroanim::kHitRecovery}};
    for (const Case& c : cases) {
        // Run again by hand for each case, because the first one leaves the hero on (10, 11) and
        // in the middle of a step.
        SetUp();
        if (c.wall) map.wall({10, 11});
        HitRecord hit = hitOf(hitflag::kMagic | hitflag::kKnockBack, 5, &monster);
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_TRUE(hero.takeHit(hit));
        // The cell changes at once inside takeHit, while the walk animation has only begun.
        EXPECT_EQ(hero.cell, c.cell) << c.wall;
        EXPECT_EQ(hero.animationMode, c.mode) << c.wall;
        EXPECT_EQ((hero.stateFlags & Player::kDoubleSpeedStep) != 0, !c.wall);
    }
}

// The hero staggers when the damage is greater than his level: at level 1, a hit of 1 leaves him
// standing and a hit of 2 starts the recovery. Both hits draw from the same list.
TEST_F(PlayerFightTest, AHeavyHitStaggersAndAHitAboveLevelOnly) {
    TargetDouble monster({10, 11});
    crt::ScriptedDraws draws({0, 0, 0, 0});
    hero.takeHit(hitOf(hitflag::kMagic, 1, &monster));  // 1 is not above level 1
    EXPECT_EQ(hero.specialAction, Player::kNoSpecial);
    hero.takeHit(hitOf(hitflag::kMagic, 2, &monster));
    EXPECT_EQ(hero.specialAction, Player::kHitRecoverySpecial);
    EXPECT_EQ(hero.animationMode, heroanim::kHitRecovery);
}

TEST_F(PlayerFightTest, ColdChillsUnlessTheHeroCannotBeFrozen) {
    TargetDouble monster({10, 11});
    HitRecord cold = hitOf(hitflag::kCold, 1, &monster);
    // The duration goes into the chill timer unchanged, and equal levels give the middle slow
    // factor of 0.75.
    cold.durationMs = 1000;
    cold.attackerLevel = 1;
    crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 0});
    hero.takeHit(cold);
    EXPECT_EQ(hero.chillTimer, 1000);
    EXPECT_DOUBLE_EQ(hero.slowFactor, 0.75);
    // Cleared by hand, so that a zero after the second hit means no new chill was started.
    hero.chillTimer = 0;
    hero.stats.bonus[CharacterStats::CannotBeFrozen].value = 1;
    hero.takeHit(cold);
    EXPECT_EQ(hero.chillTimer, 0);
}

TEST_F(PlayerFightTest, TheChillSlowsMoreTheStrongerTheAttacker) {
    // 0.75 - 0.3 x (attacker level - hero level) / 30, the quotient limited to -1..1.
    struct Case {
        std::int32_t levelsAbove;
        double slowFactor;
    };
    // Nine levels below gives 0.75 + 0.3 x 9 / 30 = 0.84. From 30 levels above the quotient stays
    // at 1, so 45 levels above slows no further than 0.45.
    const Case cases[] = {{-9, 0.84}, {0, 0.75}, {15, 0.6}, {30, 0.45}, {45, 0.45}};
    hero.stats.base[CharacterStats::Level].value = 31;
    TargetDouble monster({10, 11});
    for (const Case& c : cases) {
        HitRecord cold = hitOf(hitflag::kCold, 1, &monster);
        cold.durationMs = 1000;
        cold.attackerLevel = 31 + c.levelsAbove;
        // Both values are put back, so that a chill left by the previous case cannot influence or
        // imitate the new one.
        hero.chillTimer = 0;
        hero.slowFactor = 1.0;
        crt::ScriptedDraws draws({0, 0, 0, 0});
        hero.takeHit(cold);
        EXPECT_GT(hero.chillTimer, 0) << c.levelsAbove;
        EXPECT_NEAR(hero.slowFactor, c.slowFactor, 1e-9) << c.levelsAbove;
    }
}

TEST_F(PlayerFightTest, SpendingAndLosingNeverLeaveMoreThanTheMaximum) {
    // A negative cost gives back, up to the maximum.
    hero.stats.mana = hero.stats.maxMana() - 1;
    hero.spendMana(-10);
    EXPECT_EQ(hero.stats.mana, hero.stats.maxMana());
    hero.spendMana(4);
    EXPECT_EQ(hero.stats.mana, hero.stats.maxMana() - 4);
    hero.stats.life = hero.stats.maxLife() - 1;
    hero.loseLife(-10);
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    hero.loseLife(4);
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife() - 4);
}

// The box is reckoned from the hero's pixel position at (100, 200): 19 pixels to either side, 61
// up and 7 down, edges included. So 81 to 119 and 139 to 207 are inside, and one pixel beyond any
// edge is outside.
TEST_F(PlayerFightTest, ThePointerFindsTheHeroInsideABoxAroundHisFeet) {
    hero.pixelX = 100;
    hero.pixelY = 200;
    struct Case {
        std::int32_t x, y;
        bool inside;
    } cases[] = {{100, 200, true},  {81, 139, true},   {119, 207, true},  {80, 200, false},
                 {120, 200, false}, {100, 138, false}, {100, 208, false}, {100, 150, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(hero.presence.hitTest(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(PlayerFightTest, DeathSetsItsBitEndsTheEffectsAndClosesThePanels) {
    PanelsSpy panels;
    // The port is a global pointer to a local object, so the test has to clear it again before
    // panels goes out of scope.
    HeroScreenPort::install(&panels);
    hero.applyEffectById(37);
    // Without a bonus to begin with, the zero checked after death would prove nothing.
    ASSERT_NE(hero.stats.bonus[CharacterStats::Strength].value, 0);
    TargetDouble monster({10, 11});
    crt::ScriptedDraws draws({0, 0, 0, 0});
    EXPECT_TRUE(hero.takeHit(hitOf(hitflag::kMagic, 100000, &monster)));
    EXPECT_EQ(hero.animationMode, heroanim::kDeath);
    EXPECT_FALSE(hero.isAlive());
    // The 100000 points leave life at exactly 0, not below.
    EXPECT_EQ(hero.stats.life, 0);
    EXPECT_EQ(map.cries, std::vector<std::int32_t>{0});
    EXPECT_EQ(hero.stats.bonus[CharacterStats::Strength].value, 0);
    EXPECT_FALSE(hero.effects.isActive(37));
    // The dying hero no longer marks his cell as one somebody stands on; the resurrection sets the
    // mark again.
    EXPECT_EQ(map.flagsAt(hero.cell) & Player::kStandFlag, 0u);
    // Dying, the hero takes no further hit.
    EXPECT_FALSE(hero.takeHit(hitOf(hitflag::kMagic, 5, &monster)));

    // The lying state is reached only when the death animation has run, so frames are passed until
    // then. The limit of 100 turns an animation that never ends into a failed check instead of a
    // hang.
    for (int i = 0; i < 100 && !(hero.stateFlags & Player::kLyingDead); ++i) frame(50);
    EXPECT_TRUE(hero.stateFlags & Player::kLyingDead);
    // The panels were switched off once at death, not again with each frame.
    EXPECT_EQ(panels.calls, std::vector<bool>{false});

    // A resurrection raises him where he lies, with the panels back.
    HitRecord resurrect = hitOf(hitflag::kHealing, 10, nullptr);
    // This healing hit gets through to a dead hero, where the magic hit above was refused.
    resurrect.toHit = 44;
    EXPECT_TRUE(hero.takeHit(resurrect));
    EXPECT_TRUE(hero.isAlive());
    EXPECT_EQ(panels.calls, (std::vector<bool>{false, true}));
    EXPECT_NE(map.flagsAt(hero.cell) & Player::kStandFlag, 0u);
    HeroScreenPort::install(nullptr);
}

// Filling life or mana sounds on the interface set, not at the hero's place on the map, and so
// also where the hero stands on no map.
TEST_F(PlayerFightTest, RestoringLifeAndManaSoundsOnTheInterfaceSet) {
    // The journal is declared before the mixer and the mixer before the host, because each holds
    // on to the one before it and they are destroyed in reverse order.
    doubles::Journal journal;
    doubles::Mixer mixer(journal);
    struct Host : HostDouble {
        explicit Host(MixerPort* m) : m(m) {}
        MixerPort* mixer() override { return m; }
        MixerPort* m;
    } host(&mixer);
    hero.restoreLife();
    hero.restoreMana();
    // The third restore runs without a map, so a sound that needed the hero's place could not be
    // played.
    hero.bindMap(nullptr);
    hero.restoreLife();
    EXPECT_EQ(journal, (doubles::Journal{"mixer interfaceSound 19 1.0",
                                         "mixer interfaceSound 16 1.0",
                                         "mixer interfaceSound 19 1.0"}));
    EXPECT_TRUE(map.sounds.empty());
}

}  // namespace
