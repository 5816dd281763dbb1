// The hero class table, every class and every column, and the row answered for a hero that has
// no class yet.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hero/HeroClassTables.h"

using heroclass::ClassTable;
using heroclass::classTable;

namespace {

// Rows are filled by position, so the fields must keep the order of the braces: in the first row
// the 5, 75, 75, 75 after the two zero regenerations are critical chance, critical damage,
// resistance cap and damage reduction cap. The name appears only in failure messages.
struct ExpectedClass {
    const char* name;
    std::array<int, 4> starting;  // strength, magic, dexterity, vitality
    std::array<int, 4> maxima;
    int lifeRegeneration, manaRegeneration;
    int criticalChance, criticalDamage;
    int resistanceCap, damageReductionCap, damageReductionFactor;
    int toHitBonus, spellHitBonus, blockModifier;
};

// The index is the class number, so 3 is BARBARIAN. A row left out at the end would still compile,
// but it would hold zeros and a null name, from which the trace text below cannot be built.
const ExpectedClass kClasses[heroclass::kClassCount] = {
    {"WARRIOR", {30, 10, 20, 25}, {999, 999, 999, 999}, 0, 0, 5, 75, 75, 75, 15, 20, 0, 10},
    {"ROGUE", {20, 15, 30, 20}, {999, 999, 999, 999}, 0, 0, 10, 50, 75, 75, 20, 0, 0, 5},
    {"SORCEROR", {15, 35, 15, 20}, {999, 999, 999, 999}, 0, 0, 5, 50, 75, 75, 30, 0, 20, -15},
    {"BARBARIAN", {40, 0, 20, 25}, {999, 0, 999, 999}, 0, 0, 5, 100, 75, 75, 15, 15, 0, -10},
    {"NECROMANCER", {15, 30, 20, 20}, {999, 999, 999, 999}, 0, 0, 5, 50, 75, 75, 25, 10, 10, 0},
    {"ASSASSIN", {20, 15, 35, 15}, {999, 999, 999, 999}, 0, 0, 10, 100, 75, 75, 20, 25, 10, 0},
};

// Uses EXPECT and not ASSERT, so one run reports every wrong column. A failure points at a line in
// here, and the caller's SCOPED_TRACE tells which class was being compared.
void expectRow(const ExpectedClass& want, const ClassTable& got) {
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(got.startingAttributes[a], want.starting[a]) << "starting attribute " << a;
        EXPECT_EQ(got.attributeMaxima[a], want.maxima[a]) << "attribute maximum " << a;
    }
    EXPECT_EQ(got.lifeRegeneration, want.lifeRegeneration);
    EXPECT_EQ(got.manaRegeneration, want.manaRegeneration);
    EXPECT_EQ(got.criticalChance, want.criticalChance);
    EXPECT_EQ(got.criticalDamage, want.criticalDamage);
    EXPECT_EQ(got.resistanceCap, want.resistanceCap);
    EXPECT_EQ(got.damageReductionCap, want.damageReductionCap);
    EXPECT_EQ(got.damageReductionFactor, want.damageReductionFactor);
    EXPECT_EQ(got.toHitBonus, want.toHitBonus);
    EXPECT_EQ(got.spellHitBonus, want.spellHitBonus);
    EXPECT_EQ(got.blockModifier, want.blockModifier);
}

}  // namespace

TEST(HeroClassTablesTest, EveryClassHoldsItsRow) {
    for (int heroClass = 0; heroClass < heroclass::kClassCount; ++heroClass) {
        SCOPED_TRACE(std::string("class ") + std::to_string(heroClass) + " " +
                     kClasses[heroClass].name);
        expectRow(kClasses[heroClass], classTable(heroClass));
        // The separate accessor must agree with the table row; the four values are compared as one
        // array.
        EXPECT_EQ(heroclass::startingAttributes(heroClass), kClasses[heroClass].starting);
    }
}

TEST(HeroClassTablesTest, AHeroWithoutAClassReadsZerosUnderTheCommonCaps) {
    const ExpectedClass none = {"none", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 0, 75, 75, 0, 0, 0, 0};
    // One below the first class, the first number past the last, and one far beyond must all give
    // the same row.
    for (int heroClass : {-1, heroclass::kClassCount, 99}) {
        SCOPED_TRACE(heroClass);
        expectRow(none, classTable(heroClass));
    }
}
