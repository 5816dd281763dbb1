// The item database: its growable arrays, the rows it copies, the lookups by id with their
// fallbacks, the level-gap weights and the weighted pickers.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "common/Random.h"
#include "items/ItemDatabase.h"

namespace {

TEST(RecordArrayTest, GrowsByHalfWhenFullAndKeepsItsRecords) {
    RecordArray<int> array;
    EXPECT_EQ(array.capacity(), 128);
    // Asking for the room already there grows nothing and answers false.
    EXPECT_FALSE(array.reserve(128));
    for (int i = 0; i < 128; ++i) array.append(i * 3);
    EXPECT_EQ(array.capacity(), 128);
    // The 129th record no longer fits, so the capacity grows by half, 128 + 64 = 192, and the
    // earlier records must survive the move.
    array.append(999);
    EXPECT_EQ(array.capacity(), 192);
    ASSERT_EQ(array.count(), 129);
    for (int i = 0; i < 128; ++i) ASSERT_EQ(array[i], i * 3);
    EXPECT_EQ(array[128], 999);
    // Adds 64 records to the 129 present. The 193rd is one more than 192 holds, so the array grows
    // again, to 192 + 96 = 288.
    for (int i = 129; i < 193; ++i) array.append(i);
    EXPECT_EQ(array.capacity(), 288);
}

TEST(RecordArrayTest, TextRecordsAreDeepCopies) {
    RecordArray<std::string> texts;
    std::string word = "HELM";
    texts.append(word);
    // The source is changed after the append, so a record that shared its text would show the X.
    word[0] = 'X';
    EXPECT_EQ(texts[0], "HELM");
}

TEST(ItemDatabaseTest, HoldsEveryTableRowOnce) {
    const ItemDatabase& db = itemDatabase();
    EXPECT_EQ(db.itemBases.count(), 242);
    EXPECT_EQ(db.subKindNames.count(), 22);
    EXPECT_EQ(db.compactItemFormats.count(), 95);
    EXPECT_EQ(db.itemTexts.count(), 105);
    EXPECT_EQ(db.craftRecipes.count(), 178);
    EXPECT_EQ(db.gems.count(), 40);
    // For recipes and gems the id is also the row number, and each row is checked for it. Item
    // bases do not keep this rule, as row 18 with id 237 shows below.
    for (int row = 0; row < db.craftRecipes.count(); ++row) ASSERT_EQ(db.craftRecipes[row].id, row);
    for (int row = 0; row < db.gems.count(); ++row) ASSERT_EQ(db.gems[row].id, row);
    // The set drops repeated ids, so a size equal to the row count proves that each base id stands
    // once.
    std::set<int> ids;
    for (int row = 0; row < db.itemBases.count(); ++row) ids.insert(db.itemBases[row].baseId);
    EXPECT_EQ(ids.size(), 242u);
    // Base ids are not rows.
    EXPECT_EQ(db.itemBases[18].baseId, 237);
}

// The unique, set and set item tables are loaded without their closing placeholder rows.
TEST(ItemDatabaseTest, LoadsTheUniqueAndSetTablesWithoutTheirLastRow) {
    const ItemDatabase& db = itemDatabase();
    ASSERT_EQ(db.uniqueItems.count(), 207);
    ASSERT_EQ(db.itemSets.count(), 29);
    ASSERT_EQ(db.setItems.count(), 106);
    // Every loaded row is its own table row, in table order, not a copy of row 0.
    for (int row = 0; row < 207; ++row) {
        const itemdata::UniqueItemRecord& loaded = db.uniqueItems[row];
        const itemdata::UniqueItemRecord& table = itemdata::detail::kUniqueItems[row];
        // Names are compared by their text, not by their address, so a copied name passes as well.
        ASSERT_STREQ(loaded.name, table.name) << row;
        ASSERT_EQ(loaded.id, table.id) << row;
        ASSERT_EQ(loaded.baseId, table.baseId) << row;
    }
    for (int row = 0; row < 29; ++row) {
        ASSERT_STREQ(db.itemSets[row].name, itemdata::detail::kItemSets[row].name) << row;
        ASSERT_EQ(db.itemSets[row].id, itemdata::detail::kItemSets[row].id) << row;
    }
    for (int row = 0; row < 106; ++row) {
        ASSERT_STREQ(db.setItems[row].name, itemdata::detail::kSetItems[row].name) << row;
        ASSERT_EQ(db.setItems[row].id, itemdata::detail::kSetItems[row].id) << row;
    }
    // The last loaded rows are placeholders of their own tables.
    EXPECT_STREQ(db.uniqueItems[206].name, "EMPTY");
    EXPECT_STREQ(db.itemSets[28].name, "TEST SET");
    EXPECT_STREQ(db.setItems[105].name, "DUMMY");

    // Asking the tables for a row past the loaded ones is refused, not answered with row 0.
    EXPECT_THROW(itemdata::uniqueItemRow(207), std::out_of_range);
    EXPECT_THROW(itemdata::itemSetRow(29), std::out_of_range);
    EXPECT_THROW(itemdata::setItemRow(106), std::out_of_range);
    EXPECT_THROW(itemdata::setItemRow(-1), std::out_of_range);
}

TEST(ItemDatabaseTest, LookupsByIdFallBackToTheFirstRowOrNull) {
    // A base id that does not exist is answered with the first row, so callers get a usable name.
    // Item texts and compact formats answer null instead, and their callers must test for it.
    EXPECT_STREQ(itemdb::baseName(300), "HEALING POTION");
    EXPECT_STREQ(itemdb::baseName(-1), "HEALING POTION");
    EXPECT_EQ(itemdb::baseEquipLocation(237), 15);
    EXPECT_STREQ(itemdb::baseName(14), "SPECTRAL ELIXIR");
    EXPECT_EQ(itemdb::itemText(105), nullptr);
    EXPECT_EQ(itemdb::itemText(-1), nullptr);
    EXPECT_STREQ(itemdb::itemText(28), "POTION");
    EXPECT_EQ(itemdb::compactItemFormat(-1), nullptr);
    // The 95 formats are rows 0 to 94, so 95 is the first one missing and 94 the last one found.
    EXPECT_EQ(itemdb::compactItemFormat(95), nullptr);
    EXPECT_NE(itemdb::compactItemFormat(94), nullptr);
}

TEST(ItemDatabaseTest, LevelGapWeights) {
    struct Case {
        int gap;
        double x;
        int weight;
    };
    // The cases stand on both sides of the places where the weight steps up: 9 and 10, 16 and 17,
    // and 7 and 8 for the larger x. A larger x makes the weight grow faster: a gap of 60 gives 12
    // at 0.1 and 14 at 0.12.
    const Case cases[] = {{0, 0.1, 1},  {9, 0.1, 1},  {10, 0.1, 2},   {16, 0.1, 2},
                          {17, 0.1, 3}, {30, 0.1, 5}, {54, 0.1, 10},  {60, 0.1, 12},
                          {7, 0.12, 1}, {8, 0.12, 2}, {48, 0.12, 10}, {60, 0.12, 14}};
    for (const Case& c : cases) {
        EXPECT_EQ(itemdb::levelGapWeight(c.gap, c.x), c.weight) << c.gap << " x " << c.x;
    }
}

TEST(ItemDatabaseTest, BasePicksStayInTheirMaskWindowAndGrade) {
    crt::srand(7);
    std::set<int> rings;
    // Mask 0x40 selects rings. The draws are random, so the test collects 200 picks and expects
    // both rings of this window and nothing else.
    for (int i = 0; i < 200; ++i) rings.insert(itemdb::pickBaseForLevel(0x40, 1, 10, 0));
    EXPECT_EQ(rings, (std::set<int>{38, 39}));

    for (int i = 0; i < 300; ++i) {
        const int id = itemdb::pickBaseForLevel(0x7fff, 1, 6, 0);
        const itemdata::ItemBaseRecord& base = itemdb::baseRecord(id);
        ASSERT_GE(base.level, 1);
        ASSERT_LE(base.level, 6);
        ASSERT_EQ(base.grade, 0);
        // A base without a kind bit must not be picked, even under a mask as wide as this one.
        ASSERT_NE(base.kindMask, 0);
    }
    for (int i = 0; i < 500; ++i) {
        const int id = itemdb::pickBaseForLevel(0x1000, 1, 100, 0);
        // The sword must stay out even with the level window open from 1 to 100, so the level
        // alone does not exclude it.
        ASSERT_STRNE(itemdb::baseName(id), "EXECUTIONER'S SWORD");
    }
    // An empty window has no base to offer and is answered with -1, which callers must not use as
    // an id.
    EXPECT_EQ(itemdb::pickBaseForLevel(0x7fff, 200, 250, 3), -1);
}

TEST(ItemDatabaseTest, APickDrawsOnceFromTheWeightedList) {
    // Two rings of gaps 5 and 0 stand once each: draw 1 takes the second.
    crt::ScriptedDraws draws({1});
    EXPECT_EQ(itemdb::pickBaseForLevel(0x40, 1, 10, 0), 39);
    // The scripted list is used up, so the pick took its one draw and no other.
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST(ItemDatabaseTest, WeaponPicksAreWeaponsAndRecipePicksRespectTheirWindow) {
    crt::srand(11);
    for (int i = 0; i < 300; ++i) {
        const int id = itemdb::pickWeaponBase(1, 60, 3);
        // A weapon pick may find nothing and answer below zero, which is skipped because there is
        // no location to check.
        if (id < 0) continue;
        const int location = itemdb::baseEquipLocation(id);
        ASSERT_TRUE(location == 10 || location == 11) << id;
    }
    // No recipe fits levels 1 to 6 at this grade, so the answer is -1. The wider window below must
    // find one each time.
    EXPECT_EQ(itemdb::pickRecipe(1, 6, 0), -1);
    for (int i = 0; i < 100; ++i) {
        const int row = itemdb::pickRecipe(1, 60, 3);
        ASSERT_GE(row, 0);
        const int level = itemdb::recipe(row).level;
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 60);
    }
}

TEST(ItemDatabaseTest, UpgradePairs) {
    // -1 means that no higher base exists. The cases include 45 and 125, which stand just outside
    // the ids 46 to 124, and 151, which is itself the upgrade of 50 and goes no further.
    const int cases[][2] = {{38, -1},  {89, -1},  {45, -1},   {46, 147}, {50, 151},
                            {88, 189}, {92, 190}, {124, 222}, {125, -1}, {151, -1}};
    for (const auto& c : cases) EXPECT_EQ(itemdb::upgradedBaseId(c[0]), c[1]) << c[0];
    // Each pair keeps the item kind of the lower base.
    for (int id = 46; id <= 124; ++id) {
        const int up = itemdb::upgradedBaseId(id);
        // Ids without an upgrade are passed over, as there is no second base to compare.
        if (up >= 0) EXPECT_EQ(itemdb::baseItemKind(up), itemdb::baseItemKind(id)) << id;
    }
}

}  // namespace
