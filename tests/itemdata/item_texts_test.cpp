// The item text tables: their lengths, the entries item code reads by index, and the empty text
// answered outside them.
#include <gtest/gtest.h>

#include <string>

#include "itemdata/ItemBaseTable.h"
#include "itemdata/ItemTexts.h"

using namespace itemdata;

TEST(ItemTextsTest, EntriesItemCodeReadsByIndex) {
    struct Case {
        int index;
        const char* text;
    };
    const Case cases[] = {{0, "ONE-HAND DAMAGE: [%c]%i [0]TO [%c]%i"},
                          {6, "CHANCE TO BLOCK: [%c]%i%%"},
                          {13, "%s CLASS - [%c]%s"},
                          {25, "%s %s OF %s"},
                          {59, "RECIPE : %s"},
                          {64, "BODY ARMOR"},
                          {93, "UNIQUE REGULAR WEAPON"},
                          {94, "3 X EQUAL FLAWED GEM"},
                          {104, "TO ALL CHARACTER BASE ATTRIBUTES"}};
    for (const Case& c : cases) EXPECT_STREQ(itemText(c.index), c.text) << c.index;
    // The potions keep their own copy of the last two hints.
    EXPECT_STREQ(itemText(101), itemText(103));
    EXPECT_STREQ(itemText(102), itemText(104));
}

TEST(ItemTextsTest, CompactFormatsReadByTheAttributeLines) {
    EXPECT_STREQ(compactItemFormat(0), "");
    EXPECT_STREQ(compactItemFormat(32), "DECREASED");
    EXPECT_STREQ(compactItemFormat(36), "INCREASED");
    EXPECT_STREQ(compactItemFormat(38), "LOSES");
    EXPECT_STREQ(compactItemFormat(42), "NO INFO");
    EXPECT_STREQ(compactItemFormat(47), "REGENERATES");
    EXPECT_STREQ(compactItemFormat(66), "S");
    EXPECT_STREQ(compactItemFormat(94), "LOCATION TO YOUR MINIMAP");
}

TEST(ItemTextsTest, IndexesOutsideTheTablesGiveAnEmptyTextNeverNull) {
    for (int index : {-1, kItemTextCount, 1000}) {
        ASSERT_NE(itemText(index), nullptr);
        EXPECT_STREQ(itemText(index), "");
    }
    for (int index : {-1, kCompactItemFormatCount}) {
        ASSERT_NE(compactItemFormat(index), nullptr);
        EXPECT_STREQ(compactItemFormat(index), "");
    }
    for (int index = 0; index < kItemTextCount; ++index) EXPECT_NE(itemText(index), nullptr);
}

TEST(ItemTextsTest, SubKindNounsNameMagicItemsByTheirBase) {
    EXPECT_STREQ(subKindName(0), "NA");
    EXPECT_STREQ(subKindName(21), "MAUL");
    EXPECT_STREQ(subKindName(22), "NA");
    EXPECT_STREQ(baseSubKindName(80), "PLATE");
    EXPECT_STREQ(baseSubKindName(46), "BELT");
    EXPECT_STREQ(baseSubKindName(50), "GIRDLE");
    EXPECT_STREQ(baseSubKindName(0), "NA");
    EXPECT_STREQ(baseSubKindName(500), "NA");  // the first row, a potion
}

TEST(ItemTextsTest, EveryRecipeClassHasItsLabel) {
    for (int requiredClass = 0; requiredClass <= 30; ++requiredClass) {
        EXPECT_NE(std::string(itemText(text::kRequiredClassFirst + requiredClass)), "");
    }
}
