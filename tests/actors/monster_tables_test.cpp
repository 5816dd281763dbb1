// The monster type and unique monster tables: every row and column against the design's rows,
// the empty rows, and the rules the dungeon generator relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonsterTableRows.h"
#include "actors/MonsterTables.h"

using namespace actors;

namespace {

// These literals don't come from MonsterTableRows.h, so they still catch a mistake made in both
// the table and the listed rows.
TEST(MonsterTablesTest, UsedTypeRowsHoldTheirValues) {
    const MonsterType& skeleton = monsterType(0);
    EXPECT_STREQ("SKELETON", skeleton.name);
    EXPECT_EQ(553u, skeleton.graphicsCost);
    EXPECT_EQ(1, skeleton.minDungeonLevel);
    EXPECT_EQ(2, skeleton.maxDungeonLevel);
    EXPECT_EQ(2, skeleton.minHitPoints);
    EXPECT_EQ(4, skeleton.maxHitPoints);
    EXPECT_EQ(64, skeleton.experience);
    EXPECT_EQ(75, skeleton.resistances[0]);
    EXPECT_EQ(58, skeleton.colourTranslation);
    EXPECT_EQ(23, skeleton.graphicsId);
    EXPECT_EQ(3, skeleton.aiKind);

    const MonsterType& butcher = monsterType(119);
    EXPECT_STREQ("BUTCHER", butcher.name);
    EXPECT_EQ(220, butcher.minHitPoints);
    EXPECT_EQ(25, butcher.aiKind);
    EXPECT_EQ(3, butcher.abilityFlags);

    const MonsterType& cold = monsterType(12);
    EXPECT_STREQ("COLD DEATH", cold.name);
    EXPECT_EQ(16, cold.specialDamageKinds);
    const MonsterType& wyrm = monsterType(56);
    EXPECT_EQ(4096, wyrm.specialDamageKinds);
    EXPECT_EQ(2420u, wyrm.graphicsCost);
    EXPECT_EQ(386u, monsterType(114).graphicsCost);
}

// Every column of every type row: the listed rows hold their values, all others are empty rows.
TEST(MonsterTablesTest, EveryTypeRowHoldsItsGivenValues) {
    // An empty row is not all zeros: the graphics cost and the maximum hit points are 1 and the
    // graphics id is 39. It must outlive the vector below, which holds its address.
    monsterrows::TypeRow empty = {-1, "NA", 1, 0, 0, 0,  1, 0, 0, {0, 0, 0, 0}, 0, 0,
                                  0,  0,    0, 0, 0, 39, 0, 0, 0};
    // Each slot starts at the empty row, so a table row that is filled but not listed fails
    // instead of being passed over.
    std::vector<const monsterrows::TypeRow*> given(kMonsterTypeCount, &empty);
    // at() throws for a listed row number outside the table, which fails the test instead of
    // writing past the vector. If a number is listed twice, the later entry counts.
    for (const monsterrows::TypeRow& row : monsterrows::kTypeRows) given.at(row.row) = &row;
    for (int row = 0; row < kMonsterTypeCount; ++row) {
        const monsterrows::TypeRow& want = *given[row];
        const MonsterType& got = monsterType(row);
        // The index and expected name go into the trace because the checks below give only the
        // column.
        SCOPED_TRACE("type row " + std::to_string(row) + " " + want.name);
        // STREQ compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.graphicsCost, want.cost);
        EXPECT_EQ(got.minDungeonLevel, want.minDungeonLevel);
        EXPECT_EQ(got.maxDungeonLevel, want.maxDungeonLevel);
        EXPECT_EQ(got.minHitPoints, want.minHitPoints);
        EXPECT_EQ(got.maxHitPoints, want.maxHitPoints);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.experience, want.experience);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(got.resistances[r], want.resistances[r]) << r;
        EXPECT_EQ(got.armour, want.armour);
        EXPECT_EQ(got.toHit, want.toHit);
        EXPECT_EQ(got.minDamage, want.minDamage);
        EXPECT_EQ(got.maxDamage, want.maxDamage);
        EXPECT_EQ(got.meleeDamageKinds, want.meleeKinds);
        EXPECT_EQ(got.specialDamageKinds, want.specialKinds);
        EXPECT_EQ(got.colourTranslation, want.colour);
        EXPECT_EQ(got.graphicsId, want.graphics);
        EXPECT_EQ(got.aiKind, want.aiKind);
        EXPECT_EQ(got.grade, want.grade);
        EXPECT_EQ(got.abilityFlags, want.flags);
        // The listed rows have no column for the reserved fields, so they are checked against 0
        // here.
        EXPECT_EQ(got.reserved[0], 0);
        EXPECT_EQ(got.reserved[1], 0);
    }
}

// Every column of every unique row, in the same way.
TEST(MonsterTablesTest, EveryUniqueRowHoldsItsGivenValues) {
    // An empty unique differs from zero in two columns: colour 109 and loot bonus 1.
    monsterrows::UniqueRow empty = {-1, "NA", 0, 0, 0, 0, 109, {0, 0, 0, 0}, 0, 0, 0, 0, 0, 0, 1};
    std::vector<const monsterrows::UniqueRow*> given(kUniqueMonsterCount, &empty);
    // The same bounds check as for the types applies: a bad row number throws here.
    for (const monsterrows::UniqueRow& row : monsterrows::kUniqueRows) given.at(row.row) = &row;
    for (int row = 0; row < kUniqueMonsterCount; ++row) {
        const monsterrows::UniqueRow& want = *given[row];
        const UniqueMonster& got = uniqueMonster(row);
        SCOPED_TRACE("unique row " + std::to_string(row) + " " + want.name);
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.treasureLevel, want.treasureLevel);
        EXPECT_EQ(got.minDamage, want.minDamage);
        EXPECT_EQ(got.maxDamage, want.maxDamage);
        EXPECT_EQ(got.colourTranslation, want.colour);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(got.resistances[r], want.resistances[r]) << r;
        EXPECT_EQ(got.hitPoints, want.hitPoints);
        EXPECT_EQ(got.typeRow, want.typeRow);
        EXPECT_EQ(got.aiKind, want.aiKind);
        EXPECT_EQ(got.grade, want.grade);
        EXPECT_EQ(got.escort, want.escort);
        EXPECT_EQ(got.halfLevel, want.halfLevel);
        EXPECT_EQ(got.lootBonus, want.lootBonus);
    }
}

TEST(MonsterTablesTest, EmptyTypeRowsAndRowsOutsideTheTable) {
    // The last two values lie just outside the table on either side. They must answer like an
    // empty row, so callers get a usable reference for a bad index.
    for (int row : {13, 17, 37, 39, 55, 113, 115, 127, -1, kMonsterTypeCount}) {
        SCOPED_TRACE(row);
        const MonsterType& t = monsterType(row);
        EXPECT_STREQ("NA", t.name);
        EXPECT_EQ(1u, t.graphicsCost);
        EXPECT_EQ(0, t.minDungeonLevel);
        EXPECT_EQ(0, t.maxDungeonLevel);
        EXPECT_EQ(0, t.minHitPoints);
        // With a minimum of 0 and a maximum of 1, the hit-point range of an empty row still has a
        // width.
        EXPECT_EQ(1, t.maxHitPoints);
        // Graphics id 39 has name filter mask 0, so a name generated for such a row would use the
        // fallback parts.
        EXPECT_EQ(39, t.graphicsId);
        EXPECT_EQ(0, t.aiKind);
        EXPECT_EQ(0, t.colourTranslation);
    }
}

TEST(MonsterTablesTest, EveryTypeRowIsWellFormed) {
    // Counts the rows with a real name, so that adding or losing a row shows up even when each row
    // is sound by itself.
    int used = 0;
    for (int row = 0; row < kMonsterTypeCount; ++row) {
        SCOPED_TRACE(row);
        const MonsterType& t = monsterType(row);
        if (std::string(t.name) != "NA") ++used;
        // Equality is allowed, for a monster found on a single level and for the empty rows, which
        // hold 0 and 0.
        EXPECT_LE(t.minDungeonLevel, t.maxDungeonLevel);
        EXPECT_LE(t.grade, 4);
        EXPECT_EQ(0, t.reserved[0]);
        EXPECT_EQ(0, t.reserved[1]);
        // Empty rows pass as well, since their cost is 1 and not 0.
        EXPECT_GT(t.graphicsCost, 0u);
    }
    EXPECT_EQ(41, used);
}

// The two rows of a family share their name, so a lookup by name alone cannot tell them apart; the
// row index or the graphics id can.
TEST(MonsterTablesTest, FallenFamiliesHaveTwoRowsWithDifferentGraphics) {
    const struct {
        const char* name;
        int first, second;
    } kPairs[] = {
        {"FALLEN ONE", 26, 27}, {"CARVER", 28, 29}, {"DEVIL KIN", 30, 31}, {"DARK ONE", 32, 33}};
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_STREQ(pair.name, monsterType(pair.first).name);
        EXPECT_STREQ(pair.name, monsterType(pair.second).name);
        // The order within a pair is fixed: the even row has graphics 9 and the odd row after it
        // has graphics 8.
        EXPECT_EQ(9, monsterType(pair.first).graphicsId);
        EXPECT_EQ(8, monsterType(pair.second).graphicsId);
    }
}

TEST(MonsterTablesTest, UniqueRowsHoldTheirValues) {
    const UniqueMonster& rotfeast = uniqueMonster(1);
    EXPECT_STREQ("ROTFEAST THE HUNGRY", rotfeast.name);
    EXPECT_EQ(4, rotfeast.level);
    EXPECT_EQ(4, rotfeast.treasureLevel);
    EXPECT_EQ(4, rotfeast.minDamage);
    EXPECT_EQ(12, rotfeast.maxDamage);
    EXPECT_EQ(114, rotfeast.colourTranslation);
    EXPECT_EQ(100, rotfeast.resistances[0]);
    EXPECT_EQ(85, rotfeast.hitPoints);
    // This is an index into the type table, and the stats tests rely on it when they pair unique 1
    // with type 18.
    EXPECT_EQ(18, rotfeast.typeRow);
    EXPECT_EQ(1, rotfeast.escort);
    // Half of level 4. The column is stored by itself and can be 0, as for Warmaggot below.
    EXPECT_EQ(2, rotfeast.halfLevel);

    const UniqueMonster& warmaggot = uniqueMonster(95);
    EXPECT_STREQ("WARMAGGOT THE MAD", warmaggot.name);
    // Above the 1 that an empty row holds.
    EXPECT_EQ(2u, warmaggot.lootBonus);
    EXPECT_EQ(0, warmaggot.halfLevel);

    // The index for generated names has a row of its own, not an empty one. Its colour 109 is the
    // one an empty row has and the name registry answers for an unknown key.
    const UniqueMonster& random = uniqueMonster(kRandomUniqueIndex);
    EXPECT_STREQ("RANDOM UNIQUE", random.name);
    EXPECT_EQ(109, random.colourTranslation);
}

TEST(MonsterTablesTest, EmptyUniqueRowsAndRowsOutsideTheTable) {
    // Row 0 is empty too, so a unique index of 0 names no unique. The last two values lie outside
    // the table.
    for (int row : {0, 9, 17, 23, 24, 26, 86, 96, 127, -5, kUniqueMonsterCount}) {
        SCOPED_TRACE(row);
        const UniqueMonster& u = uniqueMonster(row);
        EXPECT_STREQ("NA", u.name);
        EXPECT_EQ(109, u.colourTranslation);
        EXPECT_EQ(1u, u.lootBonus);
        EXPECT_EQ(0, u.hitPoints);
        EXPECT_EQ(0, u.typeRow);
        EXPECT_EQ(0, u.escort);
        // A level of 0 means that an empty row names no dungeon level.
        EXPECT_EQ(0, uniqueDungeonLevel(u));
    }
}

// The generator places a table unique on the level its dungeon level names, as its type; so
// every dungeon unique must come on a level where its type can be chosen.
TEST(MonsterTablesTest, DungeonUniquesComeOnALevelOfTheirType) {
    int placed = 0;
    // Both ends of the range belong to the dungeon uniques, hence the <= here.
    for (int row = kFirstDungeonUnique; row <= kLastDungeonUnique; ++row) {
        const UniqueMonster& u = uniqueMonster(row);
        // An empty row inside the range is skipped before it is counted; its dungeon level of 0
        // says nothing about placement.
        if (std::string(u.name) == "NA") continue;
        SCOPED_TRACE(u.name);
        ++placed;
        const int level = uniqueDungeonLevel(u);
        // Integer division: level 4 gives dungeon level 2, and an odd level rounds down.
        EXPECT_EQ(u.level / 2, level);
        // ASSERT ends the test here, because the level checks below mean nothing for a type that
        // is not among the planned ones.
        ASSERT_LT(u.typeRow, kPlannedMonsterTypeCount);
        const MonsterType& type = monsterType(u.typeRow);
        // Both bounds are inclusive. A unique at dungeon level 2 fits a type with levels 1 to 2,
        // but not one that starts at 3.
        EXPECT_LE(type.minDungeonLevel, level);
        EXPECT_GE(type.maxDungeonLevel, level);
    }
    // The count keeps the loop from passing with nothing checked, for example if the range
    // constants changed or rows lost their names.
    EXPECT_EQ(21, placed);
}

}  // namespace
