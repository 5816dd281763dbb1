// The skills the action manager carries out: the timed effects they put on the hero with what
// they cost and play, the targeting skills, and the valiant strike's square.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SpellFixture.h"
#include "combat/DamageRolls.h"
#include "combat/SkillFormulas.h"
#include "hero/AbilityIds.h"

namespace {

using namespace skillid;
using testsupport::SpellFixture;
using testsupport::StubTarget;

// The tests use a skill through the fixture and then read what reached the recording hero, caster,
// sounds, world and stub targets. Expected durations and modifiers come from the skill formulas,
// called with the same caster, so these tests check which value goes where and not the formulas
// themselves. The caster's attributes therefore have to be set before the skill is used and left
// alone until the checks are done.
constexpr TilePoint kHero{10, 10};
// Two columns from the hero, so the strike's square round this cell covers columns 11 to 13 and
// leaves the hero's own cell out.
constexpr TilePoint kSkillTarget{12, 10};

class SkillHandlersTest : public SpellFixture {};

struct TimedCase {
    std::int32_t skill;
    std::int32_t effectId;
    std::uint8_t flag;
    // Compared with the record's stackCount, not with one of the skill's effect values.
    std::int32_t value;
    // Whether the mana handed to use is spent; rage and inner fire leave it untouched.
    bool pays;
    std::int32_t misc;  // -1: none
    float pitch;
    bool itemSound;
};

TEST_F(SkillHandlersTest, TimedSkillsSetTheirEffectPayAndPlay) {
    caster.levelValue = 14;
    caster.strengthValue = 60;
    caster.dexterityValue = 45;
    caster.vitalityValue = 50;
    caster.magicValue = 30;
    const std::vector<TimedCase> cases = {
        {kShieldWall, 6, 1, 0, true, -1, 1.0f, true},
        {kPiercingShots, 7, 1, 1, true, 75, 1.0f, false},
        {kElementalDrain, 8, 1, 1, true, 22, 1.0f, false},
        {kManaShield, 1, 1, 0, true, 57, 1.0f, false},
        {kEtheralize, 2, 1, 0, true, 57, 1.0f, false},
        {kTemporalSlowdown, 9, 1, 0, true, 47, 1.1f, false},
        {kRage, 5, 0, 0, false, -1, 1.0f, false},
        {kInnerFire, 10, 1, 1, false, 36, 1.0f, false},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        // All cases share one hero, caster and sound recorder, so what the last case left must go
        // before the exact counts below can hold. lifeLost needs no reset because it has to stay 0
        // throughout.
        caster.manaSpent = 0;
        hero.effects.clear();
        sounds.played.clear();
        sounds.items.clear();
        ASSERT_TRUE(use(c.skill, kHero, kSkillTarget, 9));
        ASSERT_EQ(hero.effects.size(), 1u);
        const auto& [id, record] = hero.effects[0];
        EXPECT_EQ(id, c.effectId);
        EXPECT_EQ(record.kind, kEffectTimed);
        const auto e1 = static_cast<std::int32_t>(skillEffectValue(caster, c.skill));
        const auto e2 = static_cast<std::int32_t>(skillEffectValue2(caster, c.skill));
        // The mana shield keeps its duration in its second value, the other skills in their first.
        // Both are cut to whole numbers, as the record holds an integer.
        EXPECT_EQ(record.remaining, c.skill == kManaShield ? e2 : e1);
        EXPECT_EQ(record.flag, c.flag);
        EXPECT_EQ(record.stackCount, c.value);
        EXPECT_EQ(caster.manaSpent, c.pays ? 9 : 0);
        EXPECT_EQ(caster.lifeLost, 0);
        if (c.misc < 0) {
            EXPECT_TRUE(sounds.played.empty());
        } else {
            ASSERT_EQ(sounds.played.size(), 1u);
            EXPECT_EQ(sounds.played[0].id, c.misc);
            EXPECT_FLOAT_EQ(sounds.played[0].pitch, c.pitch);
        }
        EXPECT_EQ(sounds.items.size(), c.itemSound ? 1u : 0u);
    }
}

TEST_F(SkillHandlersTest, TheModifiersFollowTheSkillsValues) {
    caster.levelValue = 20;
    caster.strengthValue = 80;
    caster.vitalityValue = 70;
    caster.dexterityValue = 40;
    // Cuts the chosen effect value to a whole number, as the modifiers hold it. Numbers other than
    // 2, 3 and 4 fall through to the fifth value.
    auto e = [&](std::int32_t skill, int n) {
        switch (n) {
            case 2:
                return static_cast<std::int32_t>(skillEffectValue2(caster, skill));
            case 3:
                return static_cast<std::int32_t>(skillEffectValue3(caster, skill));
            case 4:
                return static_cast<std::int32_t>(skillEffectValue4(caster, skill));
            default:
                return static_cast<std::int32_t>(skillEffectValue5(caster, skill));
        }
    };
    // The order of these uses fixes the indices below: shield wall is effect 0, inner fire 1 and
    // mana shield 2. The references are taken only after the last use, since adding an effect
    // could move the earlier ones.
    ASSERT_TRUE(use(kShieldWall, kHero, kSkillTarget));
    ASSERT_TRUE(use(kInnerFire, kHero, kSkillTarget));
    ASSERT_TRUE(use(kManaShield, kHero, kSkillTarget));
    const auto& shield = hero.effects[0].second.modifiers;
    EXPECT_EQ(shield[0].statId, 75);
    EXPECT_EQ(shield[0].value, 1);
    EXPECT_EQ(shield[0].value2, 1);
    EXPECT_EQ(shield[1].statId, 15);
    EXPECT_EQ(shield[1].value, e(kShieldWall, 2));
    EXPECT_EQ(shield[3].statId, 26);
    EXPECT_EQ(shield[3].value, e(kShieldWall, 4));
    EXPECT_EQ(shield[3].value2, e(kShieldWall, 4));
    EXPECT_EQ(shield[4].statId, 20);
    // The shield wall fills slots 0 to 4; stat 0 shows that the next slot is unused.
    EXPECT_EQ(shield[5].statId, 0);
    const auto& fire = hero.effects[1].second.modifiers;
    EXPECT_EQ(fire[1].statId, 37);
    // Whole-number division that drops the remainder: a third value of 34 gives 8 here and 34 in
    // value2.
    EXPECT_EQ(fire[1].value, e(kInnerFire, 3) / 4);
    EXPECT_EQ(fire[1].value2, e(kInnerFire, 3));
    EXPECT_EQ(fire[2].statId, 55);
    EXPECT_EQ(fire[2].value, e(kInnerFire, 5));
    const auto& mana = hero.effects[2].second.modifiers;
    EXPECT_EQ(mana[0].statId, 73);
    EXPECT_EQ(mana[0].value, 100);
}

TEST_F(SkillHandlersTest, TemporalSlowdownSlowsTheWorld) {
    caster.levelValue = 10;
    ASSERT_TRUE(use(kTemporalSlowdown, kHero, kSkillTarget));
    // The world is slowed for as long as the effect stays on the hero, because both take the
    // skill's first value.
    EXPECT_EQ(world->slowDownMs,
              static_cast<std::int32_t>(skillEffectValue(caster, kTemporalSlowdown)));
    EXPECT_EQ(world->slowDownPercent,
              static_cast<std::int32_t>(skillEffectValue2(caster, kTemporalSlowdown)));
}

TEST_F(SkillHandlersTest, TargetingSkillsSetThePointerAndCostNothing) {
    ASSERT_TRUE(use(kItemRepair, kHero, kSkillTarget));
    ASSERT_TRUE(use(kStaffRecharge, kHero, kSkillTarget));
    ASSERT_TRUE(use(kTrapDisarm, kHero, kSkillTarget));
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {kItemRepair, 2}, {kStaffRecharge, 3}, {kTrapDisarm, 4}};
    // The comparison covers order and count too, so each use must set the pointer exactly once.
    EXPECT_EQ(hero.targetings, expected);
    EXPECT_EQ(hero.inventoryOpenings, 2);
    EXPECT_TRUE(nothingPaid());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(SkillHandlersTest, ValiantStrikeHitsEveryTargetOfTheSquareOnce) {
    caster.levelValue = 7;
    std::vector<StubTarget*> inside;
    for (std::uint16_t x = 11; x <= 13; ++x) {
        for (std::uint16_t y = 9; y <= 11; ++y) inside.push_back(&place(TilePoint{x, y}));
    }
    // The first column past the square, in its middle row, so a square one cell too wide would
    // strike it.
    StubTarget& outside = place(TilePoint{14, 10});
    ASSERT_TRUE(use(kValiantStrike, kHero, kSkillTarget));
    for (StubTarget* t : inside) {
        // Exactly one hit each: a target struck again while the square is walked would fail here.
        // It is an ASSERT because hits[0] is read next.
        ASSERT_EQ(t->hits.size(), 1u);
        const HitRecord& hit = t->hits[0];
        EXPECT_EQ(hit.damageKind, 0x2101u);
        EXPECT_EQ(hit.attackType, 1);
        EXPECT_EQ(hit.callback, damage::fixedDamage);
        EXPECT_EQ(hit.damageArg0, 1);
        // The strike takes the hero's attack to-hit, as it counts as an attack and not as a spell.
        EXPECT_EQ(hit.toHit, hero.attackToHit);
        EXPECT_EQ(hit.attackerLevel, 7);
        EXPECT_EQ(hit.attackerId, hero.ref.id);
    }
    EXPECT_TRUE(outside.hits.empty());
    EXPECT_TRUE(nothingPaid());
}

// The square round column 0 would begin at column -1, which does not exist. That column has to be
// skipped, not carried round to the far end of a row, where the third stub waits. The hero stands
// away from the target, so the square follows the target cell.
TEST_F(SkillHandlersTest, ValiantStrikeAtTheFirstColumnStrikesTheTwoInnerColumns) {
    StubTarget& inner = place(TilePoint{1, 5});
    StubTarget& edge = place(TilePoint{0, 5});
    StubTarget& far = place(TilePoint{19, 5});
    ASSERT_TRUE(use(kValiantStrike, TilePoint{2, 2}, TilePoint{0, 5}));
    EXPECT_EQ(inner.hits.size(), 1u);
    EXPECT_EQ(edge.hits.size(), 1u);
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(SkillHandlersTest, TheAttackSkillsAreLeftToTheHerosAttack) {
    // A refused skill must leave no trace, so the checks after the loop cover all five uses
    // together.
    for (std::int32_t id : {kCleave, kCharge, kMultipleShot, kGuidedArrow, kFrenzy}) {
        EXPECT_FALSE(use(id, kHero, kSkillTarget));
    }
    EXPECT_TRUE(hero.effects.empty());
    EXPECT_TRUE(nothingPaid());
}

}  // namespace
