// The item text tables: their lengths, the entries item code reads by index, and the empty text
// answered outside them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "itemdata/ItemBaseTable.h"
#include "itemdata/ItemTexts.h"

using namespace itemdata;

namespace {

// clang-format off
const char* const kItemTexts[] = {
    "ONE-HAND DAMAGE: [%c]%i [0]TO [%c]%i",  // 0
    "TWO-HAND DAMAGE: [%c]%i [0]TO [%c]%i",  // 1
    "OFF-HAND DAMAGE: [%c]%i [0]TO [%c]%i",  // 2
    "ARMOR CLASS: [%c]%i",  // 3
    "%s CHARGES: [%c]%i [0]OF [%c]%i",  // 4
    "DURABILITY: [%c]%i [0]OF [%c]%i",  // 5
    "CHANCE TO BLOCK: [%c]%i%%",  // 6
    "SHIELD DAMAGE: %i TO %i",  // 7
    "REQUIRED STRENGTH: %i",  // 8
    "REQUIRED MAGIC: %i",  // 9
    "REQUIRED DEXTERITY: %i",  // 10
    "REQUIRED VITALITY: %i",  // 11
    "REQUIRED LEVEL: %i",  // 12
    "%s CLASS - [%c]%s",  // 13
    "SWORD",  // 14
    "MACE",  // 15
    "STAFF",  // 16
    "WAND",  // 17
    "AXE",  // 18
    "BOW",  // 19
    "VERY SLOW ATTACK SPEED",  // 20
    "SLOW ATTACK SPEED",  // 21
    "NORMAL ATTACK SPEED",  // 22
    "FAST ATTACK SPEED",  // 23
    "VERY FAST ATTACK SPEED",  // 24
    "%s %s OF %s",  // 25
    "%s OF %s",  // 26
    "%s %s",  // 27
    "POTION",  // 28
    "SCROLL",  // 29
    "RECIPE",  // 30
    "BOOK",  // 31
    "BASIC ITEM",  // 32
    "MAGIC ITEM",  // 33
    "RARE ITEM",  // 34
    "CRAFTED ITEM",  // 35
    "SET ITEM",  // 36
    "UNIQUE ITEM",  // 37
    "NOT IDENTIFIED",  // 38
    "%s (%i OF %i)",  // 39
    "%i GOLD",  // 40
    "%i GOLD PIECES",  // 41
    "RIGHT CLICK TO SPLIT",  // 42
    "RIGHT CLICK TO USE",  // 43
    "RIGHT CLICK TO READ",  // 44
    "RIGHT CLICK TO LEARN",  // 45
    "ALREADY KNOWN",  // 46
    "EFFECT DOES NOT STACK",  // 47
    "ONLY AVAILABLE IN CURRENT GAME",  // 48
    "RECOVER PARTIAL LIFE",  // 49
    "RECOVER PARTIAL MANA",  // 50
    "RECOVER PARTIAL LIFE AND MANA",  // 51
    "INCREASE VITALITY FOR 10 MINUTES",  // 52
    "FULLY RECOVER LIFE",  // 53
    "FULLY RECOVER MANA",  // 54
    "FULLY RECOVER LIFE AND MANA",  // 55
    "INCREASE STRENGTH FOR 5 MINUTES",  // 56
    "INCREASE MAGIC FOR 5 MINUTES",  // 57
    "INCREASE DEXTERITY FOR 5 MINUTES",  // 58
    "RECIPE : %s",  // 59
    "CRAFTING REQUIREMENTS:",  // 60
    "TRANSMUTE REQUIREMENTS:",  // 61
    "UPGRADE REQUIREMENTS:",  // 62
    "RANDOM MAGIC PROPERTIES",  // 63
    "BODY ARMOR",  // 64
    "LEATHER ARMOR",  // 65
    "MAIL ARMOR",  // 66
    "PLATE ARMOR",  // 67
    "HELM",  // 68
    "CROWN",  // 69
    "SHIELD",  // 70
    "ONE HANDED SWORD",  // 71
    "TWO HANDED SWORD",  // 72
    "ONE HANDED MACE",  // 73
    "TWO HANDED MACE",  // 74
    "AXE",  // 75
    "RANGED WEAPON",  // 76
    "STAFF",  // 77
    "MELEE ONE HANDED WEAPON",  // 78
    "MELEE TWO HANDED WEAPON",  // 79
    "MELEE WEAPON",  // 80
    "RING",  // 81
    "AMULET",  // 82
    "BELT",  // 83
    "MAGIC REGULAR ARMOR",  // 84
    "CRAFTED REGULAR ARMOR",  // 85
    "RARE REGULAR ARMOR",  // 86
    "SET REGULAR ARMOR",  // 87
    "UNIQUE REGULAR ARMOR",  // 88
    "MAGIC REGULAR WEAPON",  // 89
    "CRAFTED REGULAR WEAPON",  // 90
    "RARE REGULAR WEAPON",  // 91
    "SET REGULAR WEAPON",  // 92
    "UNIQUE REGULAR WEAPON",  // 93
    "3 X EQUAL FLAWED GEM",  // 94
    "3 X EQUAL REGULAR GEM",  // 95
    "3 X EQUAL FLAWLESS GEM",  // 96
    "QUEST ITEM",  // 97
    "RIGHT CLICK TO COMPLETE GAME",  // 98
    "RIGHT CLICK TO SHOW HIDDEN",  // 99
    "LOCATION ON YOUR MINIMAP",  // 100
    "RIGHT CLICK TO ADD 3 POINTS",  // 101
    "TO ALL CHARACTER BASE ATTRIBUTES",  // 102
    "RIGHT CLICK TO ADD 3 POINTS",  // 103
    "TO ALL CHARACTER BASE ATTRIBUTES",  // 104
};

// The position is the index that callers pass, so repeated texts have to stay: 55 and 91 are
// equal, and so are 72 and 92. Taking one out would move every later entry down by one.
const char* const kCompactFormats[] = {
    "",  // 0
    " ",  // 1
    " MAX",  // 2
    "%i GOLD",  // 3
    "%i GOLD PIECES",  // 4
    "%s",  // 5
    "%s %s",  // 6
    "%s, %s",  // 7
    "%s, %s SPELL",  // 8
    "%s %s OF %s",  // 9
    "%s OF %s",  // 10
    "%s, %i LVL",  // 11
    "%s CLASS: %s ATTACK SPEED",  // 12
    "%s CHARGES: %i/%i",  // 13
    "%s%i%s DAMAGE",  // 14
    "%s (%i OF %i)",  // 15
    "%s SET",  // 16
    "ARMOR: %i    %s",  // 17
    "ARMOR: %i, %s",  // 18
    "ARMOR: %i    DUR: %i/%i",  // 19
    "ARMOR: %i, BLOCK: %i%s, %s",  // 20
    "ARMOR: %i   BLOCK: %i%s   %s",  // 21
    "ARMOR: %i   BLOCK: %i%s   DUR: %i/%i",  // 22
    "AXE",  // 23
    "BOW",  // 24
    "CHANCE TO HIT : %s%i%s",  // 25
    "CHARGES: %i/%i",  // 26
    "DAM: %i-%i  %s  %s: %i/%i",  // 27
    "DAM: %i-%i, %s, CHRG: %i/%i",  // 28
    "DAMAGE: %i-%i    %s",  // 29
    "DAMAGE: %i-%i, %s",  // 30
    "DAMAGE: %i-%i    DUR: %i/%i",  // 31
    "DECREASED",  // 32
    "DEXTERITY",  // 33
    "DUR: %i/%i",  // 34
    "FAST",  // 35
    "INCREASED",  // 36
    "INDESTRUCTIBLE",  // 37
    "LOSES",  // 38
    "MACE",  // 39
    "MAGIC",  // 40
    "N/A",  // 41
    "NO INFO",  // 42
    "NO REQUIREMENTS",  // 43
    "NORMAL",  // 44
    "NOT IDENTIFIED",  // 45
    "RARE ITEM",  // 46
    "REGENERATES",  // 47
    "REQ: %i STR, %i DEX",  // 48
    "REQ: %i STR, %i MAG",  // 49
    "REQ: %i STR",  // 50
    "REQ: %i DEX",  // 51
    "REQ: %i MAG",  // 52
    "REQ: %i LVL",  // 53
    "REQUIRED: %i %s",  // 54
    "REQUIRED: %i LEVEL",  // 55
    "REQUIRED: %i LEVEL, %i %s",  // 56
    "REQUIRED: %i STR, %i DEX",  // 57
    "REQUIRED: %i STR, %i MAG",  // 58
    "REQUIRED: %i STR",  // 59
    "REQUIRED: %i DEX",  // 60
    "REQUIRED: %i MAG",  // 61
    "REQUIRED: %i LVL",  // 62
    "RIGHT CLICK TO READ",  // 63
    "RIGHT CLICK TO SPLIT",  // 64
    "RIGHT CLICK TO USE",  // 65
    "S",  // 66
    "SET ITEM",  // 67
    "SLOW",  // 68
    "STAFF",  // 69
    "STRENGTH",  // 70
    "SWORD",  // 71
    "TO HIT: %s%i%s, %s%i%s DAMAGE",  // 72
    "UNIQUE ITEM",  // 73
    "VERY FAST",  // 74
    "VERY SLOW",  // 75
    "VITALITY",  // 76
    "WAND",  // 77
    "RECOVER PARTIAL LIFE",  // 78
    "RECOVER PARTIAL MANA",  // 79
    "RECOVER PARTIAL LIFE AND MANA",  // 80
    "INCREASE VITALITY FOR 10 MINUTES",  // 81
    "FULLY RECOVER LIFE",  // 82
    "FULLY RECOVER MANA",  // 83
    "FULLY RECOVER LIFE AND MANA",  // 84
    "INCREASE STRENGTH FOR 5 MINUTES",  // 85
    "INCREASE MAGIC FOR 5 MINUTES",  // 86
    "INCREASE DEXTERITY FOR 5 MINUTES",  // 87
    "INCREASE ALL STATS",  // 88
    "EFFECT DOES NOT STACK",  // 89
    "ONLY AVIABLE IN CURRENT GAME",  // 90
    "REQUIRED: %i LEVEL",  // 91
    "TO HIT: %s%i%s, %s%i%s DAMAGE",  // 92
    "RIGHT CLICK TO BIND MAP",  // 93
    "LOCATION TO YOUR MINIMAP",  // 94
};

// Entry 0 is a real row reading "NA", and the same word is the answer for a number past the end,
// so the two cannot be told apart by the text.
const char* const kSubKindNouns[] = {
    "NA",  // 0
    "RING",  // 1
    "AMULET",  // 2
    "CAP",  // 3
    "HELM",  // 4
    "CROWN",  // 5
    "GIRDLE",  // 6
    "BELT",  // 7
    "BUCKLER",  // 8
    "SHIELD",  // 9
    "ARMOR",  // 10
    "MAIL",  // 11
    "PLATE",  // 12
    "AXE",  // 13
    "BOW",  // 14
    "STAFF",  // 15
    "DAGGER",  // 16
    "SWORD",  // 17
    "MACE",  // 18
    "CLUB",  // 19
    "FLAIL",  // 20
    "MAUL",  // 21
};
// clang-format on

}  // namespace

// Compares the three tables entry by entry through their access functions. The texts are compared
// unformatted, so a changed placeholder or a doubled space counts as a difference just as a
// changed word does.
TEST(ItemTextsTest, EveryTextOfTheThreeTablesInItsPlace) {
    // The loop runs to the table's own count but indexes the list above. Checking the lengths
    // first with ASSERT keeps it from reading past that list when an entry has been added to the
    // table only; the two checks below do the same for their tables.
    ASSERT_EQ(std::size(kItemTexts), static_cast<std::size_t>(kItemTextCount));
    for (int i = 0; i < kItemTextCount; ++i) EXPECT_STREQ(itemText(i), kItemTexts[i]) << i;
    ASSERT_EQ(std::size(kCompactFormats), static_cast<std::size_t>(kCompactItemFormatCount));
    for (int i = 0; i < kCompactItemFormatCount; ++i) {
        EXPECT_STREQ(compactItemFormat(i), kCompactFormats[i]) << i;
    }
    ASSERT_EQ(std::size(kSubKindNouns), static_cast<std::size_t>(kSubKindCount));
    for (int i = 0; i < kSubKindCount; ++i) EXPECT_STREQ(subKindName(i), kSubKindNouns[i]) << i;
}

// Pins single indexes apart from the long list, so that inserting an entry into both the table and
// the list, which would satisfy the full comparison, still fails here when it moves one of these
// texts.
TEST(ItemTextsTest, EntriesItemCodeReadsByIndex) {
    struct Case {
        int index;
        const char* text;
    };
    // Entry 6 keeps its doubled percent sign because the raw format is compared; formatting turns
    // it into one. Entry 104 is the last of the 105 texts, so an insertion anywhere before it
    // shows up there.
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
    // The two hints form one sentence over two entries, 101 with 102 and 103 with 104, so both
    // halves of the copies have to agree.
    EXPECT_STREQ(itemText(102), itemText(104));
}

// Most of these are single words meant to be put into a larger line, so a shifted index would
// still give a readable but wrong sentence. Index 94 is the last entry and moves with an insertion
// anywhere before it.
TEST(ItemTextsTest, CompactFormatsReadByTheAttributeLines) {
    // This entry is itself empty, so an empty answer does not by itself mean that the index was
    // outside the table.
    EXPECT_STREQ(compactItemFormat(0), "");
    EXPECT_STREQ(compactItemFormat(32), "DECREASED");
    EXPECT_STREQ(compactItemFormat(36), "INCREASED");
    EXPECT_STREQ(compactItemFormat(38), "LOSES");
    EXPECT_STREQ(compactItemFormat(42), "NO INFO");
    EXPECT_STREQ(compactItemFormat(47), "REGENERATES");
    EXPECT_STREQ(compactItemFormat(66), "S");
    EXPECT_STREQ(compactItemFormat(94), "LOCATION TO YOUR MINIMAP");
}

// Item code can hand the answer straight to text functions without testing it for null. The cases
// take the index below the table, the first one behind it and one far beyond.
TEST(ItemTextsTest, IndexesOutsideTheTablesGiveAnEmptyTextNeverNull) {
    for (int index : {-1, kItemTextCount, 1000}) {
        // Null is ruled out first and ends the test, so the comparison below always has a text to
        // read.
        ASSERT_NE(itemText(index), nullptr);
        EXPECT_STREQ(itemText(index), "");
    }
    // The compact table has a length of its own: index 95 is already outside here while it is
    // still a valid index of the item texts.
    for (int index : {-1, kCompactItemFormatCount}) {
        ASSERT_NE(compactItemFormat(index), nullptr);
        EXPECT_STREQ(compactItemFormat(index), "");
    }
    // Inside the table the pointers must be set too, so an entry left null cannot pass as a text.
    for (int index = 0; index < kItemTextCount; ++index) EXPECT_NE(itemText(index), nullptr);
}

// Covers both ways to a noun: subKindName takes the sub-kind number itself, while baseSubKindName
// takes a base item id and goes through that item's sub-kind.
TEST(ItemTextsTest, SubKindNounsNameMagicItemsByTheirBase) {
    EXPECT_STREQ(subKindName(0), "NA");
    EXPECT_STREQ(subKindName(21), "MAUL");
    // One past the last noun gives "NA" and not the empty text that the other two tables answer,
    // so a name built from it still has a word in that place.
    EXPECT_STREQ(subKindName(22), "NA");
    // Base 80 must have sub-kind 12 to answer "PLATE", so these lines test the base table together
    // with the nouns. Bases 46 and 50 differ in the same way, with 7 for "BELT" and 6 for
    // "GIRDLE".
    EXPECT_STREQ(baseSubKindName(80), "PLATE");
    EXPECT_STREQ(baseSubKindName(46), "BELT");
    EXPECT_STREQ(baseSubKindName(50), "GIRDLE");
    EXPECT_STREQ(baseSubKindName(0), "NA");
    EXPECT_STREQ(baseSubKindName(500), "NA");  // the first row, a potion
}

// The class is added to the index of the first label, so the labels for classes 0 to 30 must stand
// in one unbroken run of 31 entries, in class order. An entry put into the middle of that run
// would shift the labels of all later classes.
TEST(ItemTextsTest, EveryRecipeClassHasItsLabel) {
    for (int requiredClass = 0; requiredClass <= 30; ++requiredClass) {
        // An index past the table gives the empty text, so this also fails when the run reaches
        // beyond the last entry. Wrapping the text in std::string makes the comparison one of
        // contents; two plain pointers would be compared by address.
        EXPECT_NE(std::string(itemText(text::kRequiredClassFirst + requiredClass)), "");
    }
}
