// The timed effects the hero's shrines, fountains and own skills start, every row of the table
// that does not depend on skill formulas or the generator, at one hero level.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PlayerFightFixture.h"

namespace {

using S = CharacterStats;
using testsupport::PlayerFightTest;

// One effect as it should stand in the hero's record right after it starts. The modifiers are
// listed in slot order, and slots past the end of the list are expected to be empty.
struct PresetRow {
    std::int32_t id;
    std::int32_t kind;
    std::int32_t ms;
    std::int32_t flag;
    std::int32_t stackCount;
    std::vector<EffectModifier> modifiers;
};

// Several values follow the level. At 12 the resistances are 12 + 25 = 37, the four attributes 12
// / 2 + 5 = 11, and the armour of effect 15 is -3 x 12 = -36. Effect 27 fits 2 x 12 + 5 + 144 / 15
// in whole numbers: 24 + 5 + 9 = 38.
TEST_F(PlayerFightTest, EffectPresetsAtLevelTwelve) {
    // L = 12: L x L = 144.
    hero.stats.base[S::Level].value = 12;
    const PresetRow rows[] = {
        {15, 0, 2500, 1, 0, {{S::Armour, -36, 0}}},
        {19,
         0,
         24000,
         0,
         1,
         {{S::WalkSpeed, -10, 0}, {S::AddedDamage, 16, 0}, {S::CriticalChance, 25, 0}}},
        {20, 0, 5000, 0, 1, {{S::Armour, 31, 0}, {S::DamageTaken, 5, 0}, {S::WalkSpeed, 20, 0}}},
        {27, 0, 300000, 0, 0, {{S::Armour, 38, 0}}},
        {28, 0, 300000, 0, 0, {{S::DamagePercent, 150, 0}, {S::ToHit, 58, 0}}},
        {29, 0, 300000, 0, 0, {{S::ManaRegeneration, 6, 0}}},
        {30,
         0,
         300000,
         0,
         0,
         {{S::AttackSpeed, 25, 0}, {S::CastSpeed, 25, 0}, {S::WalkSpeed, 10, 0}}},
        {31, 0, 300000, 0, 0, {{S::MagicResistance, 37, 0}}},
        {32, 0, 600000, 0, 0, {{S::FireResistance, 37, 0}}},
        {33, 0, 600000, 0, 0, {{S::LightningResistance, 37, 0}}},
        {34, 0, 300000, 0, 1, {}},
        {35, 0, 300000, 0, 0, {{S::AllSpellLevels, 2, 0}}},
        {36, 0, 300000, 0, 0, {{S::Dexterity, 11, 0}}},
        {37, 0, 300000, 0, 0, {{S::Strength, 11, 0}}},
        {38, 0, 300000, 0, 0, {{S::Magic, 11, 0}}},
        {39, 0, 300000, 0, 0, {{S::Vitality, 11, 0}}},
    };
    for (const PresetRow& row : rows) {
        SCOPED_TRACE(row.id);
        // Emptied for each row so that one effect cannot stack with or replace another, and the
        // stack count is that of a first application.
        hero.effects.clear();
        hero.applyEffectById(row.id);
        const TimedEffectRecord* record = hero.effects.find(row.id);
        // The record is read through this pointer below, so a missing one must end the test here
        // and not just be noted.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->kind, row.kind);
        EXPECT_EQ(record->remaining, row.ms);
        EXPECT_EQ(record->flag, row.flag);
        EXPECT_EQ(record->stackCount, row.stackCount);
        // Walks the record's slots, not the row's list, so leftovers are caught too. Effect 34
        // lists no modifiers and therefore expects each slot to equal EffectModifier{}.
        for (std::size_t i = 0; i < record->modifiers.size(); ++i) {
            const EffectModifier expected =
                i < row.modifiers.size() ? row.modifiers[i] : EffectModifier{};
            EXPECT_EQ(record->modifiers[i].statId, expected.statId) << i;
            EXPECT_EQ(record->modifiers[i].value, expected.value) << i;
            EXPECT_EQ(record->modifiers[i].value2, expected.value2) << i;
        }
    }
}

// Two more levels tell a formula from a constant and show where growth stops. The duration of
// effect 19 is 24000 at level 12 and 42000 at 30, which is 12000 + 1000 x level; at 50 that would
// be 62000, but 60000 is expected. Effects 30, 34 and 35 are left to the table at level 12.
TEST_F(PlayerFightTest, EffectPresetsGrowWithTheLevel) {
    // The presets that follow the level, at levels 30 and 50: each modifier's value at both.
    struct Row {
        std::int32_t id;
        std::int32_t ms30, ms50;
        std::vector<std::array<std::int32_t, 3>> modifiers;  // stat, value at 30, value at 50
    } const rows[] = {
        {15, 2500, 2500, {{S::Armour, -90, -150}}},
        {19,
         42000,
         60000,
         {{S::WalkSpeed, -10, -10}, {S::AddedDamage, 56, 130}, {S::CriticalChance, 25, 25}}},
        {20, 5000, 5000, {{S::Armour, 100, 226}, {S::DamageTaken, 20, 46}, {S::WalkSpeed, 20, 20}}},
        {27, 300000, 300000, {{S::Armour, 125, 271}}},
        {28, 300000, 300000, {{S::DamagePercent, 150, 150}, {S::ToHit, 145, 291}}},
        {29, 300000, 300000, {{S::ManaRegeneration, 14, 30}}},
        {31, 300000, 300000, {{S::MagicResistance, 55, 75}}},
        {32, 600000, 600000, {{S::FireResistance, 55, 75}}},
        {33, 600000, 600000, {{S::LightningResistance, 55, 75}}},
        {36, 300000, 300000, {{S::Dexterity, 20, 30}}},
        {37, 300000, 300000, {{S::Strength, 20, 30}}},
        {38, 300000, 300000, {{S::Magic, 20, 30}}},
        {39, 300000, 300000, {{S::Vitality, 20, 30}}},
    };
    // The level loop is the outer one, so the base level is written once and then serves the whole
    // table.
    for (const std::int32_t level : {30, 50}) {
        hero.stats.base[S::Level].value = level;
        const bool low = level == 30;
        for (const Row& row : rows) {
            // Names both the effect and the level, since each row runs twice and the id alone
            // would not tell which run failed.
            SCOPED_TRACE("effect " + std::to_string(row.id) + " level " + std::to_string(level));
            hero.effects.clear();
            hero.applyEffectById(row.id);
            const TimedEffectRecord* record = hero.effects.find(row.id);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->remaining, low ? row.ms30 : row.ms50);
            // The row's modifiers, and nothing in the record's slots past them.
            for (std::size_t i = 0; i < record->modifiers.size(); ++i) {
                // Guards the index into the row's list: a slot past its end must hold stat 0 and
                // value 0.
                const bool listed = i < row.modifiers.size();
                EXPECT_EQ(record->modifiers[i].statId, listed ? row.modifiers[i][0] : 0) << i;
                EXPECT_EQ(record->modifiers[i].value,
                          listed ? (low ? row.modifiers[i][1] : row.modifiers[i][2]) : 0)
                    << i;
                EXPECT_EQ(record->modifiers[i].value2, 0) << i;
            }
        }
    }
}

}  // namespace
