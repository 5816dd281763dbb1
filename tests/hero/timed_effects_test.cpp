// The hero's timed effects: their modifiers on the stats, stacking, expiry, the level-entry
// effects, the two-stage effects' after-effects and the rows the active-effects panel lists.
#include <gtest/gtest.h>

#include <vector>

#include "hero/CharacterStats.h"
#include "hero/TimedEffects.h"
#include "hero/TimedEffectsOwner.h"

namespace {

// Stands in for the hero and records what TimedEffects asks of its owner. Speeches and life
// percents are kept in call order, so a test can check the whole sequence, while rechecks is a
// plain count and senseMonsters holds the last value set.
struct OwnerSpy : TimedEffectsOwner {
    std::vector<std::int32_t> speeches;
    std::vector<std::int32_t> restoredPercents;
    int rechecks = 0;
    bool senseMonsters = false;
    void playSpeech(std::int32_t id) override { speeches.push_back(id); }
    // Records the request without touching the stats, so life stays where the test put it.
    void restoreLifePercent(std::int32_t percent) override { restoredPercents.push_back(percent); }
    void recheckEquipment() override { ++rechecks; }
    void setSenseMonsters(bool on) override { senseMonsters = on; }
};

// Builds a record with one modifier in slot 0, written as stat, value and value2. The other fields
// keep their defaults, including a stack count of 1, so tests that need another count or more
// modifiers set them afterwards.
TimedEffectRecord timed(std::int32_t ms, std::int32_t stat, std::int32_t value,
                        std::int32_t kind = kEffectTimed) {
    TimedEffectRecord record;
    record.kind = kind;
    record.remaining = ms;
    record.modifiers[0] = {stat, value, 0};
    return record;
}

class TimedEffectsTest : public ::testing::Test {
  protected:
    // Reads value alone; tests that care about value2 look at stats.bonus directly.
    std::int32_t bonus(CharacterStats::StatId id) const { return stats.bonus[id].value; }

    CharacterStats stats;
    OwnerSpy owner;
    // Declared last because it takes the addresses of the two members above: members are built in
    // declaration order and destroyed in reverse, so both outlive it.
    TimedEffects effects{&owner, &stats};
};

// Both halves of a modifier, value and value2, must come and go with the effect. The time runs 250
// - 150 = 100, then 100 - 100 = 0.
TEST_F(TimedEffectsTest, ModifiersRunWhileTheEffectRunsAndExpireBelowOneMillisecond) {
    TimedEffectRecord record = timed(250, CharacterStats::Armour, 30);
    record.modifiers[1] = {CharacterStats::AttackerDamage, 2, 5};
    effects.set(27, record);
    EXPECT_EQ(bonus(CharacterStats::Armour), 30);
    EXPECT_EQ(stats.bonus[CharacterStats::AttackerDamage].value2, 5);

    effects.update(150);
    ASSERT_TRUE(effects.isActive(27));
    EXPECT_EQ(effects.find(27)->remaining, 100);
    effects.update(100);  // 0 left is below 1: ended
    EXPECT_FALSE(effects.isActive(27));
    EXPECT_EQ(bonus(CharacterStats::Armour), 0);
    EXPECT_EQ(stats.bonus[CharacterStats::AttackerDamage].value2, 0);
}

// The second record takes the place of the first: the bonus is 15, not 25, and the time is the new
// 8000, not a sum.
TEST_F(TimedEffectsTest, SettingAgainReplacesWithoutAddingOrEnding) {
    effects.set(12, timed(5000, CharacterStats::Magic, 10));
    effects.set(12, timed(8000, CharacterStats::Magic, 15));
    EXPECT_EQ(bonus(CharacterStats::Magic), 15);
    EXPECT_EQ(owner.rechecks, 0);  // a replaced elixir does not run its end action
    EXPECT_EQ(effects.find(12)->remaining, 8000);
}

// Ten settings of -2 reach the maximum of 10 with a bonus of -20, while the count stands at 9
// because the first setting leaves it at 0. The eleventh moves the count to 10 and renews the time
// but adds no further -2.
TEST_F(TimedEffectsTest, StackingAddsUpToTheMaximumThenOnlyRenewsTheTime) {
    // As the hero's hit curses make them: the count starts from the running one's.
    auto curse = [&](std::int32_t ms) {
        TimedEffectRecord record = timed(ms, CharacterStats::FireResistance, -2, kEffectStacking);
        record.maxStacks = 10;
        // The caller hands the running count back in, since set works from the record it is given.
        record.stackCount = effects.stackCount(25);
        effects.set(25, record);
    };
    for (int i = 1; i <= 10; ++i) curse(1000);
    EXPECT_EQ(bonus(CharacterStats::FireResistance), -20);
    EXPECT_EQ(effects.stackCount(25), 9);

    curse(4000);  // the eleventh
    EXPECT_EQ(bonus(CharacterStats::FireResistance), -20);
    EXPECT_EQ(effects.stackCount(25), 10);
    EXPECT_EQ(effects.find(25)->remaining, 4000);
    curse(4000);
    EXPECT_EQ(bonus(CharacterStats::FireResistance), -20);
}

// Slot 0 names the same stat in both records, so 3 + 3 = 6. Slot 1 changes from Armour to ToHit,
// so the old -4 is taken back and the new 7 starts from nothing.
TEST_F(TimedEffectsTest, StackingAddsOnlyWhereTheStatsMatch) {
    TimedEffectRecord first = timed(1000, CharacterStats::AttackSpeed, 3, kEffectStacking);
    first.modifiers[1] = {CharacterStats::Armour, -4, 0};
    first.maxStacks = 5;
    effects.set(17, first);
    TimedEffectRecord second = timed(1000, CharacterStats::AttackSpeed, 3, kEffectStacking);
    second.modifiers[1] = {CharacterStats::ToHit, 7, 0};
    second.maxStacks = 5;
    second.stackCount = effects.stackCount(17);
    effects.set(17, second);
    EXPECT_EQ(bonus(CharacterStats::AttackSpeed), 6);
    EXPECT_EQ(bonus(CharacterStats::Armour), 0);
    EXPECT_EQ(bonus(CharacterStats::ToHit), 7);
}

TEST_F(TimedEffectsTest, LevelEntryEndsOnlyTheLevelEffectsWhichTimeDoesNotTouch) {
    // A remaining time of 0 would end a timed effect at the next update; the kind is what keeps
    // this one running.
    effects.set(0, timed(0, CharacterStats::LightRadius, 4, kEffectUntilLevelEntry));
    effects.set(28, timed(60000, CharacterStats::ToHit, 10));
    EXPECT_TRUE(owner.senseMonsters);
    // 40001 ms, which leaves effect 28 with 19999 of its 60000, so it is still active at the end.
    effects.update(100000 - 60000 + 1);
    EXPECT_TRUE(effects.isActive(0));
    effects.endLevelEffects();
    EXPECT_FALSE(effects.isActive(0));
    EXPECT_FALSE(owner.senseMonsters);
    EXPECT_EQ(bonus(CharacterStats::LightRadius), 0);
    EXPECT_TRUE(effects.isActive(28));
}

// The two stages share one effect id and differ by stack count: 0 is the haste, 1 the weakness.
// The count of 1 is what stops the weakness from starting another after-effect when it ends.
TEST_F(TimedEffectsTest, InsanityLeavesWeaknessWhoseOwnEndLeavesNothing) {
    stats.base[CharacterStats::Level].value = 12;
    TimedEffectRecord haste = timed(100, CharacterStats::AttackSpeed, 20);
    // Must be set by hand, because the default of 1 would mark this record as the after-effect.
    haste.stackCount = 0;
    haste.flag = 1;
    haste.modifiers[1] = {CharacterStats::CastSpeed, 10, 0};
    effects.set(TimedEffects::kInsanity, haste);
    EXPECT_EQ(owner.speeches, (std::vector<std::int32_t>{60}));

    // Ends the haste and starts the weakness within the same update. The +20 is removed before the
    // -20 is applied, so attack speed reads -20 and not 0.
    effects.update(100);
    const TimedEffectRecord* weakness = effects.find(TimedEffects::kInsanity);
    ASSERT_NE(weakness, nullptr);
    EXPECT_EQ(weakness->remaining, 15000);
    EXPECT_EQ(weakness->stackCount, 1);
    EXPECT_EQ(weakness->flag, 1);
    EXPECT_EQ(bonus(CharacterStats::AttackSpeed), -20);
    EXPECT_EQ(bonus(CharacterStats::CastSpeed), -20);  // cast speed doubled
    EXPECT_EQ(bonus(CharacterStats::AllResistances), -100);
    EXPECT_EQ(bonus(CharacterStats::LifeRegeneration), -17);
    EXPECT_EQ(owner.speeches, (std::vector<std::int32_t>{60, 72}));

    effects.update(15000);
    EXPECT_FALSE(effects.isActive(TimedEffects::kInsanity));
    EXPECT_EQ(bonus(CharacterStats::AttackSpeed), 0);
    EXPECT_EQ(bonus(CharacterStats::AllResistances), 0);
}

// The after-effect takes half of each stat bonus with its sign turned: 9 / 2 is 4 in whole
// numbers, so Strength and Vitality go to -4.
TEST_F(TimedEffectsTest, RageFillsLifeAndLeavesHalvedLethargy) {
    stats.life = 0;  // life 0 of any maximum: 0 percent
    TimedEffectRecord rage = timed(100, CharacterStats::Strength, 9);
    rage.stackCount = 0;
    rage.modifiers[1] = {CharacterStats::Dexterity, 9, 0};
    rage.modifiers[2] = {CharacterStats::Vitality, 9, 0};
    // The 40 sits in value2, and with life at 0 percent it reaches restoreLifePercent unchanged.
    rage.modifiers[3] = {CharacterStats::LifeBonus, 0, 40};
    effects.set(TimedEffects::kRage, rage);
    EXPECT_EQ(owner.speeches, (std::vector<std::int32_t>{70}));
    EXPECT_EQ(owner.restoredPercents, (std::vector<std::int32_t>{40}));

    effects.update(100);
    EXPECT_EQ(bonus(CharacterStats::Strength), -4);
    EXPECT_EQ(bonus(CharacterStats::Vitality), -4);
    EXPECT_EQ(stats.bonus[CharacterStats::LifeBonus].value2, 0);
    EXPECT_EQ(effects.find(TimedEffects::kRage)->remaining, 12000);
    EXPECT_EQ(owner.speeches, (std::vector<std::int32_t>{70, 72}));
}

// Removing effect 6, which is not running, must do nothing. Removing the elixir runs its end
// action, hence exactly one equipment recheck, unlike replacing an elixir, which causes none.
TEST_F(TimedEffectsTest, RemoveRunsTheEndActionAndIgnoresIdleIds) {
    effects.remove(6);
    effects.set(11, timed(5000, CharacterStats::Strength, 12));
    effects.remove(11);
    EXPECT_FALSE(effects.isActive(11));
    EXPECT_EQ(bonus(CharacterStats::Strength), 0);
    EXPECT_EQ(owner.rechecks, 1);
}

// Stat ids index the bonus array, so -3 and kStatCount both fall outside it and must be skipped
// when the effect starts and again when it ends. The valid Armour modifier after them is back at 0
// once the time has run out.
TEST_F(TimedEffectsTest, DamagedModifierStatIdsAreLeftOut) {
    TimedEffectRecord record = timed(1000, -3, 50);
    record.modifiers[1] = {CharacterStats::kStatCount, 50, 0};
    record.modifiers[2] = {CharacterStats::Armour, 5, 0};
    effects.set(30, record);
    effects.update(1000);
    EXPECT_EQ(bonus(CharacterStats::Armour), 0);
}

// The effects are set in the order 25, 6, 13, 3 but listed by rising id. The second column takes
// the stacking curse and the after-effect of Insanity.
TEST_F(TimedEffectsTest, ListedRowsCarryTimeCountAndColumn) {
    effects.set(25, timed(3000, CharacterStats::FireResistance, -5, kEffectStacking));
    effects.set(6, timed(24000, CharacterStats::Armour, 10));
    effects.set(13, timed(9000, CharacterStats::Dexterity, 5));
    TimedEffectRecord weakness = timed(15000, CharacterStats::AttackSpeed, -3);
    effects.set(TimedEffects::kInsanity, weakness);  // stack count 1: the after-effect

    std::vector<EffectDisplayRow> rows;
    effects.listActive(rows);
    // ASSERT, because the checks below index rows 0 to 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].effectId, 3);
    EXPECT_TRUE(rows[0].inSecondColumn());
    EXPECT_EQ(rows[1].effectId, 6);
    EXPECT_STREQ(rows[1].name, "SHIELD WALL");
    EXPECT_STREQ(rows[1].line2, "AND SHIELD USING CAPABILITIES");
    EXPECT_EQ(rows[1].remainingMs, 24000);
    EXPECT_TRUE(rows[1].cancellable);
    EXPECT_FALSE(rows[1].inSecondColumn());
    EXPECT_TRUE(rows[1].hasAbilityIcon());
    EXPECT_EQ(rows[2].effectId, 13);
    EXPECT_FALSE(rows[2].hasAbilityIcon());  // elixirs show their item picture
    EXPECT_EQ(rows[3].effectId, 25);
    EXPECT_TRUE(rows[3].inSecondColumn());
    EXPECT_FALSE(rows[3].cancellable);
}

TEST(TimedEffectInfo, TableCoversEveryIdOnce) {
    for (std::int32_t id = 0; id < TimedEffects::kEffectCount; ++id) {
        ASSERT_NE(timedEffectInfo(id), nullptr) << id;
        EXPECT_EQ(timedEffectInfo(id)->effectId, id);
    }
    // The ids just outside the range, -1 and 41, give null rather than a neighbouring row, so a
    // caller can test an id by looking it up.
    EXPECT_EQ(timedEffectInfo(-1), nullptr);
    EXPECT_EQ(timedEffectInfo(41), nullptr);
    EXPECT_STREQ(timedEffectInfo(40)->name, "FOUNTAIN OF TEARS");
    EXPECT_EQ(timedEffectInfo(33)->line1, nullptr);
    EXPECT_FALSE(timedEffectInfo(5)->cancellable);
}

}  // namespace
