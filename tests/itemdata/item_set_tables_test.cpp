// The item sets and set items: every column of every row as listed, rows and placeholders, the
// rows written out in full, the rules over every piece, the bonuses by pieces worn and the pick
// of a piece for a drop.
#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "SetTableRows.h"
#include "common/Random.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"
#include "itemdata/ItemSetTables.h"
#include "itemdata/PropertyCodes.h"

using namespace itemdata;

namespace {

// The initializers fill the four numbers by position: {33, 50, 0, 3} is code 33 with value 50 and
// value2 0, granted from three worn pieces. In the full lists the last number is just a filling 0,
// because the comparison of those lists leaves it out.
struct GivenBonus {
    int code, value, value2, piecesNeeded;
};

// The test finds the set through itemSet(id), so the order of the entries does not matter. Both
// lists are written only as long as the set needs, up to five entries; the slots behind them are
// expected to carry code 0.
struct GivenSet {
    int id;
    const char* name;
    int pieceCount;
    std::vector<GivenBonus> partial;
    std::vector<GivenBonus> full;
};

// Partial and full lists are independent, so a bonus that grows stands in both with its own
// values: code 7 of set 13 gives 25 at three pieces and 50 in the full list. Entries may share a
// threshold, as codes 7 and 54 of that set do at three. The piece counts add up to 63, the number
// of real rows in the piece table.
const std::vector<GivenSet> kGivenSets = {
    {0,
     "ANGELIC RAIMENT",
     4,
     {{3, 10, 0, 2}, {33, 50, 0, 3}},
     {{16, 25, 0, 0}, {23, 3, 0, 0}, {3, 10, 0, 0}, {33, 50, 0, 0}, {52, 40, 0, 0}}},
    {1,
     "ARCANNA'S TRICKS",
     4,
     {{33, 25, 0, 2}, {32, 50, 0, 3}},
     {{33, 50, 0, 0}, {32, 50, 0, 0}, {29, 20, 0, 0}, {39, 5, 0, 0}}},
    {2,
     "ARCTIC GEAR",
     4,
     {{1, 5, 0, 2}, {32, 50, 0, 3}},
     {{1, 5, 0, 0}, {32, 50, 0, 0}, {14, 6, 14, 0}, {63, 1, 0, 0}}},
    {3,
     "BERSERKER'S ARSENAL",
     3,
     {{32, 50, 0, 2}},
     {{32, 50, 0, 0}, {7, 50, 0, 0}, {13, 6, 20, 0}, {62, 1, 0, 0}}},
    {4,
     "CATHAN'S TRAPS",
     5,
     {{15, 15, 20, 2}, {16, 20, 20, 3}},
     {{15, 16, 32, 0}, {16, 30, 30, 0}, {29, 10, 0, 0}, {64, 15, 15, 0}, {25, 30, 30, 0}}},
    {5,
     "CIVERB'S VESTMENTS",
     3,
     {{17, 15, 0, 2}},
     {{45, 100, 0, 0}, {1, 15, 0, 0}, {17, 15, 0, 0}, {18, 25, 0, 0}}},
    {6,
     "CLEGLAW'S BRACE",
     3,
     {{7, 30, 0, 2}},
     {{7, 50, 0, 0}, {48, 25, 0, 0}, {39, 6, 0, 0}, {26, 20, 0, 0}}},
    {7,
     "DEATH'S DISGUISE",
     3,
     {{38, 8, 0, 2}},
     {{38, 8, 0, 0}, {9, 40, 0, 0}, {16, 25, 0, 0}, {11, 10, 0, 0}}},
    {8,
     "HSARUS' DEFENSE",
     3,
     {{54, 5, 5, 2}},
     {{54, 5, 5, 0}, {18, 25, 0, 0}, {11, 5, 0, 0}, {63, 1, 0, 0}}},
    {9,
     "INFERNAL TOOLS",
     3,
     {{50, 5, 0, 2}},
     {{50, 10, 0, 0}, {37, 1, 0, 0}, {60, -20, -10, 0}, {16, 25, 0, 0}, {5, 10, 0, 0}}},
    {10,
     "IRATHA'S FINERY",
     4,
     {{3, 30, 0, 2}, {28, 10, 0, 3}},
     {{16, 30, 0, 0}, {3, 30, 0, 0}, {28, 10, 0, 0}, {61, 33, 0, 0}, {43, 25, 0, 0}}},
    {11,
     "ISENHART'S ARMORY",
     4,
     {{1, 10, 0, 2}, {3, 10, 0, 3}},
     {{5, 10, 0, 0}, {28, 10, 0, 0}, {24, 30, 0, 0}, {38, 5, 0, 0}, {16, 10, 0, 0}}},
    {12,
     "MILABREGA'S REGALIA",
     4,
     {{16, 15, 0, 2}, {16, 15, 0, 3}},
     {{37, 2, 0, 0}, {5, 15, 0, 0}, {16, 45, 0, 0}, {38, 8, 0, 0}, {39, 8, 0, 0}}},
    {13,
     "SIGON'S COMPLETE STEEL",
     4,
     {{38, 10, 0, 2}, {7, 25, 0, 3}, {54, 6, 6, 3}},
     {{38, 10, 0, 0}, {7, 50, 0, 0}, {13, 12, 24, 0}, {54, 12, 12, 0}, {31, 7, 0, 0}}},
    {14,
     "TANCRED'S BATTLEGEAR",
     5,
     {{12, 15, 15, 2}, {38, 6, 0, 3}},
     {{12, 30, 30, 0}, {38, 6, 0, 0}, {39, 6, 0, 0}, {16, 10, 0, 0}, {51, 75, 0, 0}}},
    {15,
     "VIDALA'S RIG",
     4,
     {{49, 33, 0, 2}, {3, 15, 0, 3}},
     {{49, 66, 0, 0}, {3, 30, 0, 0}, {1, 10, 0, 0}, {14, 15, 20, 0}, {61, 50, 0, 0}}},
    {16,
     "NAJ'S ANCIENT VESTIGE",
     3,
     {{50, 5, 0, 2}},
     {{50, 10, 0, 0}, {37, 1, 0, 0}, {29, 10, 0, 0}, {64, 20, 0, 0}}},
};

// Here row is the position in the piece table and not the piece id; the two differ at rows 39 and
// 40.
struct GivenPieceProperties {
    int row, graphic, appearance;
    std::vector<GivenBonus> properties;
};

// Properties with a last number of 0 come first and those with a threshold follow: row 0 has three
// of the first sort, then code 7 from two pieces and code 17 from three. Row 17 fills all seven
// slots, and row 9 has -1 in place of a graphic.
const GivenPieceProperties kWrittenOutPieces[] = {
    {0, 165, 204, {{8, 30, 60, 0}, {31, 2, 4, 0}, {62, 1, 0, 0}, {7, 25, 25, 2}, {17, 50, 50, 3}}},
    {9, -1, 206, {{6, 10, 15, 0}, {20, 30, 50, 0}, {52, 40, 0, 2}, {20, 10, 10, 3}}},
    {17,
     262,
     208,
     {{46, 5, 96, 0},
      {37, 1, 0, 0},
      {45, 50, 100, 0},
      {92, 5, 4, 0},
      {33, 50, 50, 2},
      {16, 10, 10, 3},
      {60, -10, -5, 4}}},
};

// Tells which codes a piece may carry. Two tests read the list from opposite sides: one rejects a
// piece with a code outside it, the other reports a listed code that no piece carries. Bringing a
// new code into the piece rows, or removing the last use of one, therefore means changing this
// list as well. Code 0, the empty slot, is not in it.
bool usableSetCode(int code) {
    const std::set<int> codes = {
        1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 28, 29,
        30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 48, 49, 50, 52, 53, 54, 57, 59,
        60, 62, 63, 64, 66, 67, 68, 69, 70, 73, 74, 75, 78, 79, 80, 81, 82, 83, 92, 94, 95, 101};
    return codes.count(code) != 0;
}

// The codes that set bonuses use.
bool usableBonusCode(int code) {
    // The list is no subset of the piece codes: 12, 13, 15, 51 and 61 are accepted in set bonuses
    // but not on pieces, while codes such as 2 and 94 are accepted on pieces alone.
    const std::set<int> codes = {1,  3,  5,  7,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                 23, 24, 25, 26, 28, 29, 31, 32, 33, 37, 38, 39, 43,
                                 45, 48, 49, 50, 51, 52, 54, 60, 61, 62, 63, 64};
    return codes.count(code) != 0;
}

// Taking the row as a reference to an array of five keeps its length in the type, so a list of
// another length does not compile and the loop cannot run past the row.
void expectBonuses(const SetProperty (&row)[5], const std::vector<GivenBonus>& given,
                   bool readNeeded) {
    for (int i = 0; i < 5; ++i) {
        if (i < static_cast<int>(given.size())) {
            EXPECT_EQ(row[i].code, given[i].code);
            EXPECT_EQ(row[i].value, given[i].value);
            EXPECT_EQ(row[i].value2, given[i].value2);
            // The threshold is compared for partial lists only; for full lists the given number is
            // a filler and says nothing about the row.
            if (readNeeded) {
                EXPECT_EQ(row[i].piecesNeeded, given[i].piecesNeeded);
            }
        } else {
            // An unused slot is recognised by its code alone, so its other columns are not looked
            // at here. The column-by-column tests compare them through expectProperty.
            EXPECT_EQ(row[i].code, 0);
        }
    }
}

// Compares all four columns even when the code is 0, so a stray value in an empty slot is noticed
// too.
void expectProperty(const SetProperty& got, const setrows::Property& want, const char* what,
                    int entry) {
    // Adds the list name and slot, such as "partial 2", to the failures below, which would
    // otherwise look alike for every slot.
    SCOPED_TRACE(std::string(what) + " " + std::to_string(entry));
    EXPECT_EQ(got.code, want.code);
    EXPECT_EQ(got.value, want.value);
    EXPECT_EQ(got.value2, want.value2);
    EXPECT_EQ(got.piecesNeeded, want.piecesNeeded);
}

// Draws that pass every rarity test (rand() % 1 is 0) and then pick position `last`.
std::deque<int> passingDraws(int rarityDraws, int last) {
    // passingDraws(2, 1) gives 0, 0, 1: two passed rarity tests, then position 1. The position
    // must come last because the pick draws it after the rarity tests.
    std::deque<int> draws(rarityDraws, 0);
    draws.push_back(last);
    return draws;
}

}  // namespace

// Reads the detail arrays directly, because the lookups by id answer with the first row for an
// unknown id and would hide what a given row holds.
TEST(ItemSetTablesTest, SetsAndPiecesSitInTheirRowsBeforeThePlaceholders) {
    for (int row = 0; row < kItemSetTableRows; ++row) {
        const ItemSetRecord& set = detail::kItemSets[row];
        // Rows 0 to 16 are the real sets and their id equals their row. The rows from 17 on share
        // one id, so an id lookup cannot tell them apart.
        if (row < 17) {
            EXPECT_EQ(set.id, row);
            EXPECT_EQ(set.completeSound, 38);
        } else {
            EXPECT_STREQ(set.name, "TEST SET");
            EXPECT_EQ(set.id, kTestSetId);
            EXPECT_EQ(set.pieceCount, 3);
            EXPECT_EQ(set.completeSound, 20);
            EXPECT_EQ(set.fullBonuses[0].code, 0);
        }
    }
    for (int row = 0; row < kSetItemTableRows; ++row) {
        const SetItemRecord& piece = detail::kSetItems[row];
        SCOPED_TRACE(row);
        if (row < 63) {
            // Rows 39 and 40 hold each other's ids, so a row number must not be used as a piece
            // id. Id 40, for example, is found in row 39.
            EXPECT_EQ(piece.id, row == 39 ? 40 : row == 40 ? 39 : row);
            EXPECT_EQ(piece.rarity, 1);
        } else {
            EXPECT_STREQ(piece.name, "DUMMY");
            EXPECT_EQ(piece.id, kDummySetItemId);
            EXPECT_EQ(piece.graphic, -1);
            EXPECT_EQ(piece.setId, kTestSetId);
            EXPECT_EQ(piece.level, 1);
            EXPECT_EQ(piece.baseId, 43);
            EXPECT_EQ(piece.appearanceVariant, -1);
            // A placeholder has rarity 0 where a real piece has 1. Its level 1 and base 43 would
            // otherwise make it fit a low-level pick for that base.
            EXPECT_EQ(piece.rarity, 0);
            EXPECT_EQ(piece.pieceBit, 32);
            EXPECT_EQ(piece.properties[0].code, 0);
        }
    }
}

TEST(ItemSetTablesTest, SetsAreExactlyAsGiven) {
    for (const GivenSet& given : kGivenSets) {
        const ItemSetRecord& set = itemSet(given.id);
        SCOPED_TRACE(given.name);
        EXPECT_STREQ(set.name, given.name);
        EXPECT_EQ(set.pieceCount, given.pieceCount);
        expectBonuses(set.partialBonuses, given.partial, true);
        expectBonuses(set.fullBonuses, given.full, false);
    }
}

// Starts from the row but reads the properties through the piece's id, so the id lookup has to
// lead back to the same row. Slots after the given properties must answer code 0.
TEST(ItemSetTablesTest, PiecesAreExactlyAsGiven) {
    for (const GivenPieceProperties& given : kWrittenOutPieces) {
        const SetItemRecord& piece = setItemRow(given.row);
        SCOPED_TRACE(piece.name);
        EXPECT_EQ(piece.graphic, given.graphic);
        EXPECT_EQ(piece.appearanceVariant, given.appearance);
        for (int i = 0; i < 7; ++i) {
            const SetProperty p = setItemProperty(piece.id, i);
            if (i < static_cast<int>(given.properties.size())) {
                EXPECT_EQ(p.code, given.properties[i].code);
                EXPECT_EQ(p.value, given.properties[i].value);
                EXPECT_EQ(p.value2, given.properties[i].value2);
                EXPECT_EQ(p.piecesNeeded, given.properties[i].piecesNeeded);
            } else {
                EXPECT_EQ(p.code, 0);
            }
        }
    }
}

// Every column of every row of both tables, the placeholders and the unloaded last rows included,
// so that no number of them changes unnoticed.
TEST(ItemSetTablesTest, EverySetRowHoldsEveryColumnAsListed) {
    // The listing and the table must have the same length before the loop starts, as the loop
    // counts table rows and indexes the listing with them. ASSERT ends the test here instead of
    // letting it read past a shorter listing.
    ASSERT_EQ(std::size(setrows::kSetRows), static_cast<std::size_t>(kItemSetTableRows));
    for (int row = 0; row < kItemSetTableRows; ++row) {
        const setrows::SetRow& want = setrows::kSetRows[row];
        const ItemSetRecord& got = detail::kItemSets[row];
        SCOPED_TRACE("set row " + std::to_string(row) + " " + want.name);
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.pieceCount, want.pieceCount);
        EXPECT_EQ(got.completeSound, want.completeSound);
        for (int i = 0; i < 5; ++i) {
            expectProperty(got.partialBonuses[i], want.partialBonuses[i], "partial", i);
            expectProperty(got.fullBonuses[i], want.fullBonuses[i], "full", i);
        }
    }
}

TEST(ItemSetTablesTest, EveryPieceRowHoldsEveryColumnAsListed) {
    // Guards the indexing of the listing in the same way as for the sets.
    ASSERT_EQ(std::size(setrows::kPieceRows), static_cast<std::size_t>(kSetItemTableRows));
    for (int row = 0; row < kSetItemTableRows; ++row) {
        const setrows::PieceRow& want = setrows::kPieceRows[row];
        const SetItemRecord& got = detail::kSetItems[row];
        SCOPED_TRACE("piece row " + std::to_string(row) + " " + want.name);
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.graphic, want.graphic);
        EXPECT_EQ(got.setId, want.setId);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.baseId, want.baseId);
        EXPECT_EQ(got.appearanceVariant, want.appearanceVariant);
        EXPECT_EQ(got.rarity, want.rarity);
        EXPECT_EQ(got.pieceBit, want.pieceBit);
        for (int i = 0; i < 7; ++i)
            expectProperty(got.properties[i], want.properties[i], "property", i);
    }
}

TEST(ItemSetTablesTest, EverySetIsMadeOfDistinctPiecesItCounts) {
    std::map<int, std::set<int>> bitsOfSet;
    std::map<int, int> piecesOfSet;
    for (int row = 0; row < 63; ++row) {
        const SetItemRecord& piece = setItemRow(row);
        // insert reports false in second when the bit is already there, so two pieces of one set
        // sharing a pieceBit fail with the name of the later one.
        EXPECT_TRUE(bitsOfSet[piece.setId].insert(piece.pieceBit).second) << piece.name;
        ++piecesOfSet[piece.setId];
    }
    // The counts of the sets add up to 63, as many as the rows read above. A piece filed under a
    // wrong set therefore leaves at least one set with a count that does not match.
    for (int id = 0; id < 17; ++id) EXPECT_EQ(piecesOfSet[id], itemSet(id).pieceCount) << id;
}

TEST(ItemSetTablesTest, PiecesLookLikeTheirSet) {
    // One appearance per set, 204 counting up with 219 and 220 left out and the rig sharing the
    // finery's; SIGON'S WRAP and seven pieces differ.
    const int setAppearance[17] = {204, 205, 206, 207, 208, 209, 210, 211, 212,
                                   213, 214, 215, 216, 217, 218, 214, 221};
    // Counts the pieces without an appearance of their own, which skip the comparison. The exact
    // total at the end keeps a further piece from dropping out of the check by being set to -1.
    int plain = 0;
    for (int row = 0; row < 63; ++row) {
        const SetItemRecord& piece = setItemRow(row);
        SCOPED_TRACE(piece.name);
        if (piece.appearanceVariant == -1) {
            ++plain;
        } else if (piece.id == 50) {
            EXPECT_EQ(piece.appearanceVariant, 206);
        } else {
            // The set id is the index: the piece in row 17 has appearance 208, which is entry 4,
            // so it belongs to set 4.
            EXPECT_EQ(piece.appearanceVariant, setAppearance[piece.setId]);
        }
        // A piece with its own picture must have the same icon size as its base item. Rows with
        // graphic -1 have no picture to measure and are passed over.
        if (piece.graphic > 0) {
            EXPECT_EQ(icons::iconSizeCode(piece.graphic),
                      icons::iconSizeCode(itemBase(piece.baseId).graphic));
        }
    }
    EXPECT_EQ(plain, 7);
}

TEST(ItemSetTablesTest, EveryPropertyUsesASetCodeWithinThePieceCount) {
    // Empty slots return at once. For the others the threshold may reach neither beyond 4 nor
    // beyond the size of the set: a threshold of 4 passes in a set of five but fails in a set of
    // three.
    auto check = [](const SetProperty& p, int pieceCount) {
        if (p.code == 0) return;
        EXPECT_LE(p.piecesNeeded, 4);
        EXPECT_LE(p.piecesNeeded, pieceCount);
        // The random-spell codes 93..98 print as the spell bonus they become.
        if (p.code < 93 || p.code > 98) {
            EXPECT_STRNE(setPropertyFormat(p.code), "NA");
        }
    };
    for (int row = 0; row < 63; ++row) {
        const SetItemRecord& piece = setItemRow(row);
        SCOPED_TRACE(piece.name);
        const int pieceCount = itemSet(piece.setId).pieceCount;
        int filled = 0;
        for (const SetProperty& p : piece.properties) {
            check(p, pieceCount);
            if (p.code != 0) {
                EXPECT_TRUE(usableSetCode(p.code)) << int(p.code);
            }
            if (p.code != 0) ++filled;
        }
        // Each real piece has to carry at least two properties; empty slots do not count.
        EXPECT_GE(filled, 2);
    }
    for (int id = 0; id < 17; ++id) {
        const ItemSetRecord& set = itemSet(id);
        // Only the partial lists go through check, since their thresholds decide when a bonus
        // starts. The codes of both lists are tested below.
        for (const SetProperty& p : set.partialBonuses) check(p, set.pieceCount);
        for (const SetProperty* list : {set.partialBonuses, set.fullBonuses}) {
            // Inside the braces the arrays turn into plain pointers and lose their length, so the
            // five slots have to be counted by hand.
            for (int i = 0; i < 5; ++i) {
                if (list[i].code != 0) {
                    EXPECT_TRUE(usableBonusCode(list[i].code)) << int(list[i].code);
                }
            }
        }
    }
}

// A code that no piece or bonus carries leaves its line, its reading and its effect on the hero
// without a row to show them: every code the set data use appears in some piece, and every bonus
// code in some set.
TEST(ItemSetTablesTest, EveryUsableCodeIsCarriedBySomePieceOrSet) {
    // Empty slots put code 0 into both sets, which does no harm because neither usable list
    // contains 0.
    std::set<int> onPieces, inBonuses;
    for (int row = 0; row < kSetItemCount; ++row) {
        for (const SetProperty& p : setItemRow(row).properties) onPieces.insert(p.code);
    }
    for (int row = 0; row < kItemSetCount; ++row) {
        const ItemSetRecord& set = itemSetRow(row);
        for (const SetProperty* list : {set.partialBonuses, set.fullBonuses}) {
            for (int i = 0; i < 5; ++i) inBonuses.insert(list[i].code);
        }
    }
    // The missing codes are gathered first and compared with an empty vector at the end, so one
    // failure prints them all.
    std::vector<int> unusedOnPieces, unusedInBonuses;
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        if (usableSetCode(code) && onPieces.count(code) == 0) unusedOnPieces.push_back(code);
        if (usableBonusCode(code) && inBonuses.count(code) == 0) unusedInBonuses.push_back(code);
    }
    EXPECT_EQ(unusedOnPieces, std::vector<int>{});
    EXPECT_EQ(unusedInBonuses, std::vector<int>{});
}

// Set 0 has four pieces with thresholds 2 and 3: one worn piece gives nothing, two give code 3,
// three add code 33, and the fourth switches to the full list. Set 4 has five pieces and no
// threshold at 4, so its fourth piece changes nothing.
TEST(ItemSetTablesTest, BonusesGrowWithThePiecesWorn) {
    struct Case {
        int setId, worn;
        std::vector<int> codes;
    };
    const Case cases[] = {{0, 1, {}},
                          {0, 2, {3}},
                          {0, 3, {3, 33}},
                          {0, 4, {16, 23, 3, 33, 52}},  // the full list stands alone
                          {4, 3, {15, 16}},
                          {4, 4, {15, 16}},
                          {4, 5, {15, 16, 29, 64, 25}},
                          {13, 3, {38, 7, 54}}};
    for (const Case& c : cases) {
        std::vector<int> codes;
        for (const SetProperty& p : setBonusesFor(c.setId, c.worn)) codes.push_back(p.code);
        // The vectors are compared in order, so the bonuses must come out in table order. Values
        // are not compared here.
        EXPECT_EQ(codes, c.codes) << c.setId << " with " << c.worn;
    }
}

// An unknown id gives the first row and no error, so 500 answers with graphic 165 of row 0. A
// property index outside 0 to 6 gives an empty property instead.
TEST(ItemSetTablesTest, LookupsGoByIdWithTheFirstRowAsFallback) {
    EXPECT_STREQ(itemSet(99).name, "ANGELIC RAIMENT");
    EXPECT_STREQ(setItem(99).name, "ANGELIC MANTLE");
    EXPECT_STREQ(setItem(40).name, "ISENHART'S HORNS");
    EXPECT_EQ(setItemGraphic(17), 262);
    EXPECT_EQ(setItemGraphic(500), 165);
    EXPECT_EQ(setItemProperty(0, 7).code, 0);
    EXPECT_EQ(setItemProperty(0, -1).code, 0);
}

TEST(ItemSetTablesTest, PickTakesTheHighestLevelPieceNotYetDropped) {
    std::unordered_set<std::int32_t> dropped;
    struct Case {
        int baseId, maxLevel, rarityDraws, expected;
    };
    // Base 72 has two candidates up to level 12 and none up to level 5, where the answer is -1.
    const Case cases[] = {
        {43, 20, 5, 7}, {54, 15, 2, 40}, {49, 26, 4, 37}, {72, 12, 2, 0}, {72, 5, 0, -1}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(passingDraws(c.rarityDraws, 0));
        EXPECT_EQ(pickSetItem(dropped, c.baseId, c.maxLevel), c.expected)
            << c.baseId << " up to " << c.maxLevel;
        // One rarity draw per real candidate, then one for the position.
        EXPECT_EQ(draws.remaining(), c.expected == -1 ? 1u : 0u);
    }
    // With piece 7 dropped, base 43 has one candidate fewer: four rarity draws instead of five,
    // and the pick falls to piece 3.
    dropped.insert(7);
    crt::ScriptedDraws draws(passingDraws(4, 0));
    EXPECT_EQ(pickSetItem(dropped, 43, 20), 3);
}

// Up to level 16 base 49 has two candidates of the same level, so the last draw decides: position
// 0 is piece 24 and position 1 is piece 50.
TEST(ItemSetTablesTest, PiecesOfOneLevelAreDrawnBetween) {
    const std::unordered_set<std::int32_t> dropped;
    {
        // The inner block ends this script before the next one is created, so the two are never
        // alive together.
        crt::ScriptedDraws draws(passingDraws(2, 0));
        EXPECT_EQ(pickSetItem(dropped, 49, 16), 24);
    }
    crt::ScriptedDraws draws(passingDraws(2, 1));
    EXPECT_EQ(pickSetItem(dropped, 49, 16), 50);
}

TEST(ItemSetTablesTest, PlaceholderPiecesAreNeverPicked) {
    // At levels 1 and 2 the only amulet rows are the placeholders: the drop becomes another item.
    const std::unordered_set<std::int32_t> dropped;
    for (int maxLevel : {1, 2}) {
        const std::uint32_t before = crt::randState();
        EXPECT_EQ(pickSetItem(dropped, 43, maxLevel), -1);
        // An unchanged generator state shows that no number was drawn at all, so a failed pick
        // does not shift the random numbers that follow it.
        EXPECT_EQ(crt::randState(), before);
    }
}
