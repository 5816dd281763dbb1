// The item base table over all its rows: every column of every row as listed, the rows the
// design writes out, the grade counts, footprints and pictures, and the growth of every equipment
// family.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ItemBaseRows.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"

using namespace itemdata;

namespace {

// The rows below fill these fields by position, so reordering or inserting a field shifts their
// values without a compile error, as nearly all are int. The affix text index has no column here
// because the test expects 0 for it in each listed row.
struct GivenBase {
    int id;
    const char* name;
    int subKind, itemKind, sizeClass, equipLocation, graphic, durability, statMin, statMax,
        speedOrBlock, requiredStrength, requiredDexterity, level, price, grade, kindMask;
};

// The rows the game's design writes out in full.
const GivenBase kGivenBases[] = {
    {0, "HEALING POTION", 0, 7, 0, 1, 43, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0},
    {1, "MANA POTION", 0, 8, 0, 1, 50, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0},
    {2, "REJUVANATION POTION", 0, 9, 0, 1, 48, 0, 0, 0, 0, 0, 0, 2, 120, 0, 0},
    {3, "ELIXIR OF VITALITY", 0, 15, 0, 1, 42, 0, 0, 0, 0, 0, 0, 15, 5000, 0, 0},
    {4, "FULL HEALING POTION", 0, 11, 0, 1, 46, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0},
    {5, "FULL MANA POTION", 0, 10, 0, 1, 11, 0, 0, 0, 0, 0, 0, 0, 150, 0, 0},
    {6, "FULL REJUVANATION POTION", 0, 12, 0, 1, 44, 0, 0, 0, 0, 0, 0, 6, 600, 0, 0},
    {7, "ELIXIR OF STRENGTH", 0, 15, 0, 1, 49, 0, 0, 0, 0, 0, 0, 15, 5000, 0, 0},
    {8, "ELIXIR OF MAGIC", 0, 14, 0, 1, 45, 0, 0, 0, 0, 0, 0, 15, 5000, 0, 0},
    {9, "ELIXIR OF DEXTERITY", 0, 13, 0, 1, 47, 0, 0, 0, 0, 0, 0, 15, 5000, 0, 0},
    {10, "NA POT", 0, 13, 0, 1, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {12, "GOLDEN ELIXIR", 0, 9, 0, 1, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {13, "SOULSTONE", 0, 5, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {14, "SPECTRAL ELIXIR", 0, 9, 0, 1, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {15, "SCROLL OF %s", 0, 32, 0, 2, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {237, "SHEET OF %s", 0, 32, 0, 15, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {241, "SHEET OF %s", 0, 32, 0, 15, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {18, "EAR OF %s", 0, 20, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {238, "GEM", 0, 45, 0, 14, 37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {239, "RUNE", 0, 5, 0, 14, 34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {240, "OIL", 0, 13, 0, 14, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {25, "", 0, 23, 0, 4, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {26, "", 0, 23, 0, 4, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {27, "", 0, 23, 0, 4, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {28, "STAFF OF LAZARUS", 0, 35, 4, 11, 166, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {31, "MAP OF THE STARS", 0, 32, 3, 0, 107, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {34, "BOOK OF %s", 0, 6, 3, 3, 97, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {38, "RING", 1, 30, 0, 5, 23, 0, 0, 0, 0, 0, 0, 5, 1000, 0, 0x40},
    {42, "RING", 1, 30, 0, 5, 185, 0, 0, 0, 0, 0, 0, 32, 9000, 1, 0x40},
    {233, "RING", 1, 30, 0, 5, 192, 0, 0, 0, 0, 0, 0, 60, 13000, 2, 0x40},
    {43, "AMULET", 2, 44, 0, 6, 56, 0, 0, 0, 0, 0, 0, 8, 2000, 0, 0x80},
    {46, "SASH", 7, 42, 5, 12, 268, 16, 2, 3, 1, 0, 0, 3, 25, 0, 0x20},
    {50, "PLATED BELT", 6, 43, 5, 12, 272, 48, 8, 11, 4, 80, 0, 27, 2400, 0, 0x20},
    {51, "CAP", 3, 25, 3, 7, 102, 15, 1, 3, 0, 0, 0, 1, 25, 0, 0x1},
    {56, "GREAT HELM", 4, 25, 3, 7, 109, 60, 10, 15, 0, 50, 0, 20, 1660, 0, 0x1},
    {62, "TOWER SHIELD", 9, 33, 4, 9, 143, 60, 12, 20, 32, 60, 0, 20, 3763, 0, 0x10},
    {80, "FULL PLATE MAIL", 12, 3, 4, 8, 162, 90, 60, 75, 0, 100, 0, 28, 10000, 0, 0x8},
    {181, "ANCIENT PLATE", 12, 3, 4, 8, 162, 135, 130, 150, 0, 217, 0, 56, 26500, 2, 0x8},
    {83, "LONG BOW", 14, 16, 4, 11, 113, 35, 3, 10, 0, 22, 43, 8, 600, 0, 0x100},
    {89, "LEGACY SIEGE BOW", 14, 16, 4, 11, 176, 65, 5, 9, -1, 42, 85, 22, 2500, 0, 0},
    {96, "WAR STAFF", 15, 35, 4, 11, 135, 75, 16, 32, 1, 49, 0, 24, 5100, 0, 0x200},
    {100, "MORNING STAR", 18, 27, 2, 10, 74, 40, 7, 16, 1, 51, 0, 13, 630, 0, 0x2000},
    {104, "MAUL", 21, 27, 4, 11, 133, 60, 20, 36, 1, 90, 0, 21, 4190, 0, 0x4000},
    {110, "BATTLE AXE", 13, 4, 4, 11, 112, 60, 10, 30, 0, 75, 0, 17, 3050, 0, 0x400},
    {119, "LONG SWORD", 17, 36, 2, 10, 71, 32, 2, 12, -2, 52, 41, 15, 1080, 0, 0x800},
    {124, "GREAT SWORD", 17, 36, 4, 11, 255, 100, 22, 42, 0, 118, 0, 33, 8365, 0, 0x1000},
    {222, "EXECUTIONER'S SWORD", 17, 36, 4, 11, 255, 150, 48, 88, 0, 224, 0, 61, 30866, 2, 0x1000},
    {136, "ANCIENT BLADE", 0, 36, 2, 13, 68, 90, 18, 43, -1, 171, 102, 55, 8165, 2, 0},
    {140, "PHASE BLADE", 0, 36, 2, 10, 79, 255, 5, 15, -1, 50, 50, 0, 5000, 0, 0},
    {230, "SWIRLING CRYSTAL", 15, 37, 4, 10, 219, 50, 18, 42, 0, 0, 0, 48, 20000, 1, 0},
    {146, "TEST ITEM", 0, 5, 4, 0, 266, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// This range test relies on the equip constants of wearable slots being numbered in one unbroken
// run. In the listed rows rings have 5, two-handed weapons 11 and belts 12, while crafting
// materials have 14 and fall outside. A new location for something not worn must not be numbered
// inside the run.
bool isEquipment(const ItemBaseRecord& row) {
    return row.equipLocation >= equip::kRing && row.equipLocation <= equip::kOffHand;
}

int bitCount(std::int32_t mask) {
    int bits = 0;
    // The and with mask - 1 clears the lowest set bit, so the loop runs once per set bit: 0x2000
    // becomes 0 after one step, 0x30 goes to 0x20 and then 0 and counts 2. A zero mask gives 0.
    for (; mask != 0; mask &= mask - 1) ++bits;
    return bits;
}

// The upgrade pairs of the crafting storage: regular id -> upgraded id.
std::vector<std::pair<int, int>> upgradePairs() {
    std::vector<std::pair<int, int>> pairs;
    // Ids 46 to 88 map to 147 to 189, for example FULL PLATE MAIL 80 to ANCIENT PLATE 181.
    for (int id = 46; id <= 88; ++id) pairs.push_back({id, id + 101});
    // The offset drops from 101 to 98 because the three ids 89 to 91 are left out while the
    // upgraded ids run on without a gap: 92 maps to 190 and 124 to 222.
    for (int id = 92; id <= 124; ++id) pairs.push_back({id, id + 98});
    return pairs;
}

}  // namespace

// The set drops repeated ids, so its size counts distinct ones. With 242 distinct ids between 0
// and 241, none in that range can be missing.
TEST(ItemBaseTableTest, HoldsEveryBaseIdOnceAndLooksUpByIdNotRow) {
    std::set<int> ids;
    for (int row = 0; row < kItemBaseCount; ++row) ids.insert(itemBaseRow(row).baseId);
    EXPECT_EQ(ids.size(), 242u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 241);

    // Row order and id order part here: row 18 holds id 237. Code that has a base id must
    // therefore call itemBase, and itemBaseRow is only for walking the table.
    EXPECT_EQ(itemBaseRow(18).baseId, 237);
    EXPECT_EQ(itemBase(237).equipLocation, equip::kRecipeSheet);
    EXPECT_EQ(itemBaseRow(19).baseId, 241);
    // The gold rows follow OIL.
    EXPECT_EQ(itemBaseRow(29).baseId, 240);
    EXPECT_EQ(itemBaseRow(30).baseId, 25);
    EXPECT_STREQ(itemBase(25).name, "");
    // The last row is not the highest id, so the table's end says nothing about the largest base
    // id.
    EXPECT_EQ(itemBaseRow(kItemBaseCount - 1).baseId, 146);
}

// Every column of every row, the rows the design leaves open included, so that no number of
// the table changes unnoticed.
TEST(ItemBaseTableTest, EveryRowHoldsEveryColumnAsListed) {
    // This has to be an ASSERT, since the loop indexes the listing by table row and would read
    // past its end if the listing were shorter.
    ASSERT_EQ(std::size(baserows::kBaseRows), static_cast<std::size_t>(kItemBaseCount));
    for (int row = 0; row < kItemBaseCount; ++row) {
        // Both sides are read by row position, which pins the order of the table too: swapping two
        // rows fails even if their contents stay the same.
        const baserows::BaseRow& want = baserows::kBaseRows[row];
        const ItemBaseRecord& got = itemBaseRow(row);
        SCOPED_TRACE("row " + std::to_string(row) + ", base " + std::to_string(want.baseId) + " " +
                     want.name);
        EXPECT_STREQ(got.name, want.name);
        EXPECT_EQ(got.affixTextIndex, want.affixTextIndex);
        EXPECT_EQ(got.subKind, want.subKind);
        EXPECT_EQ(got.baseId, want.baseId);
        EXPECT_EQ(got.itemKind, want.itemKind);
        EXPECT_EQ(got.sizeClass, want.sizeClass);
        EXPECT_EQ(got.equipLocation, want.equipLocation);
        EXPECT_EQ(got.graphic, want.graphic);
        EXPECT_EQ(got.durability, want.durability);
        EXPECT_EQ(got.statMin, want.statMin);
        EXPECT_EQ(got.statMax, want.statMax);
        EXPECT_EQ(got.speedOrBlock, want.speedOrBlock);
        EXPECT_EQ(got.requiredStrength, want.requiredStrength);
        EXPECT_EQ(got.requiredDexterity, want.requiredDexterity);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.price, want.price);
        EXPECT_EQ(got.grade, want.grade);
        EXPECT_EQ(got.kindMask, want.kindMask);
    }
}

// 242 is the first id past the highest one. Since an unknown id reads as HEALING POTION, the same
// row that id 0 gives, hasItemBase is the way to tell a fallback from a real hit.
TEST(ItemBaseTableTest, UnknownIdsReadTheFirstRow) {
    for (int id : {-1, 242, 300, 100000}) {
        EXPECT_STREQ(itemBase(id).name, "HEALING POTION") << id;
        EXPECT_FALSE(hasItemBase(id)) << id;
    }
    EXPECT_TRUE(hasItemBase(241));
}

TEST(ItemBaseTableTest, WrittenOutRowsAreExactlyAsGiven) {
    for (const GivenBase& given : kGivenBases) {
        SCOPED_TRACE(given.id);
        const ItemBaseRecord& row = itemBase(given.id);
        // An id that is not in the table would read the first row, so the test stops here and does
        // not go on to compare the columns of an unrelated base.
        ASSERT_EQ(row.baseId, given.id);
        EXPECT_STREQ(row.name, std::string(given.name) == "(empty)" ? "" : given.name);
        EXPECT_EQ(row.affixTextIndex, 0);
        EXPECT_EQ(row.subKind, given.subKind);
        EXPECT_EQ(row.itemKind, given.itemKind);
        EXPECT_EQ(row.sizeClass, given.sizeClass);
        EXPECT_EQ(row.equipLocation, given.equipLocation);
        EXPECT_EQ(row.graphic, given.graphic);
        EXPECT_EQ(row.durability, given.durability);
        EXPECT_EQ(row.statMin, given.statMin);
        EXPECT_EQ(row.statMax, given.statMax);
        EXPECT_EQ(row.speedOrBlock, given.speedOrBlock);
        EXPECT_EQ(row.requiredStrength, given.requiredStrength);
        EXPECT_EQ(row.requiredDexterity, given.requiredDexterity);
        EXPECT_EQ(row.level, given.level);
        EXPECT_EQ(row.price, given.price);
        EXPECT_EQ(row.grade, given.grade);
        EXPECT_EQ(row.kindMask, given.kindMask);
    }
}

// The grade rule is checked in two ways: a nonzero grade may appear only on certain bases, and the
// totals are fixed, so moving a base between grades fails even where both grades are allowed.
TEST(ItemBaseTableTest, GradesCountAndSitWhereTheRulesPutThem) {
    int exceptional = 0, elite = 0;
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        if (base.grade == 1) ++exceptional;
        if (base.grade == 2) ++elite;
        // A grade is allowed on the upgraded equipment (147 to 222), on the later rings and
        // amulets (232 to 236), on ring 42, and on bases without a kind mask. The condition works
        // one way only: a base that meets it may still have grade 0.
        const bool graded = (base.baseId >= 147 && base.baseId <= 222) ||
                            (base.baseId >= 232 && base.baseId <= 236) || base.baseId == 42 ||
                            base.kindMask == 0;
        if (base.grade != 0) {
            EXPECT_TRUE(graded) << base.baseId;
        }
        EXPECT_LE(base.grade, 2) << base.baseId;
    }
    EXPECT_EQ(exceptional, 59);
    EXPECT_EQ(elite, 27);
    // These ids lie inside the upgraded range and yet keep grade 0, so an upgraded id must not be
    // taken to mean a higher grade.
    for (int id : {165, 166, 167, 168, 169, 170, 195}) EXPECT_EQ(itemBase(id).grade, 0) << id;
    // These three lie outside the graded id ranges. They pass the rule above through their zero
    // kind mask, as the listed row of 136 shows.
    for (int id : {132, 223, 136}) EXPECT_EQ(itemBase(id).grade, 2) << id;
}

TEST(ItemBaseTableTest, FootprintsFollowTheSizeClass) {
    struct Case {
        int sizeClass, width, height;
    };
    // Class 5 is the belt's: two cells across and one high, as its icons are drawn and as the
    // belt slot takes it.
    const Case cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 2}, {4, 2, 3}, {5, 2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(footprintWidth(c.sizeClass), c.width) << c.sizeClass;
        EXPECT_EQ(footprintHeight(c.sizeClass), c.height) << c.sizeClass;
    }
}

// An icon that does not match its footprint would be drawn over neighbouring cells or leave part
// of its own uncovered, so changing a size class or a graphic means checking the other.
TEST(ItemBaseTableTest, EveryPictureHasTheSizeOfItsFootprint) {
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        const std::int32_t code = icons::iconSizeCode(base.graphic);
        // The size code packs the width in the low byte and the height above it, at 28 per cell.
        // Size class 4 covers 2 by 3 cells, so its icon must be 56 wide and 84 high, which is the
        // code 84 * 256 + 56 = 21560.
        EXPECT_EQ(code & 0xff, footprintWidth(base.sizeClass) * 28) << base.baseId;
        // The shift is not masked, so stray bits above the height would fail here as well.
        EXPECT_EQ(code >> 8, footprintHeight(base.sizeClass) * 28) << base.baseId;
    }
}

TEST(ItemBaseTableTest, SlotsTakeTheFootprintsTheInventoryEquipsBy) {
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        SCOPED_TRACE(base.baseId);
        switch (base.equipLocation) {
            case equip::kRing:
            case equip::kAmulet:
                EXPECT_EQ(base.sizeClass, 0);
                break;
            case equip::kBelt:
                EXPECT_EQ(base.sizeClass, 5);
                break;
            case equip::kHelm:
                EXPECT_EQ(base.sizeClass, 3);
                break;
            case equip::kBodyArmour:
            case equip::kTwoHanded:
                EXPECT_EQ(base.sizeClass, 4);
                break;
            case equip::kShield:
                // Shields come in two footprints, 2 by 2 and 2 by 3; TOWER SHIELD is one of the
                // larger ones with class 4.
                EXPECT_TRUE(base.sizeClass == 3 || base.sizeClass == 4);
                break;
            case equip::kOneHanded:
                // Class 4 is allowed because SWIRLING CRYSTAL is held in one hand although it
                // covers 2 by 3 cells. Size alone therefore does not tell a two-handed weapon.
                EXPECT_TRUE(base.sizeClass == 1 || base.sizeClass == 2 || base.sizeClass == 4);
                break;
            // Other locations have no footprint rule here, among them location 13, which ANCIENT
            // BLADE uses.
            default:
                break;
        }
    }
}

TEST(ItemBaseTableTest, EquipmentColumnsStayInTheirRanges) {
    // A sub kind does not settle the mask: 17 occurs under both 0x800 and 0x1000, as LONG SWORD
    // and GREAT SWORD show. A new mask needs an entry here, because the lookup below throws on a
    // key it does not find.
    const std::map<std::int32_t, std::set<int>> subKindsOfMask = {
        {0x1, {3, 4, 5}}, {0x2, {10}},
        {0x4, {11}},      {0x8, {12}},
        {0x10, {8, 9}},   {0x20, {6, 7}},
        {0x40, {1}},      {0x80, {2}},
        {0x100, {14}},    {0x200, {15}},
        {0x400, {13}},    {0x800, {16, 17}},
        {0x1000, {17}},   {0x2000, {18, 19, 20}},
        {0x4000, {21}}};
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        SCOPED_TRACE(base.baseId);
        if (base.kindMask != 0) {
            // A mask must name exactly one kind. Stopping here keeps a mask of several bits from
            // reaching at(), which would throw and end the test with a less helpful message.
            ASSERT_EQ(bitCount(base.kindMask), 1);
            EXPECT_EQ(subKindsOfMask.at(base.kindMask).count(base.subKind), 1u);
        }
        // The rule does not hold in reverse: PHASE BLADE is equipment and still has sub kind 0 and
        // no kind mask. A zero mask therefore does not prove that a base cannot be worn.
        if (!isEquipment(base)) {
            EXPECT_EQ(base.subKind, 0);
            EXPECT_EQ(base.kindMask, 0);
        }
        // The meaning of speedOrBlock depends on the slot, so each slot gets its own range. For
        // weapons it is signed and runs from -2 to 2.
        if (base.equipLocation == equip::kOneHanded || base.equipLocation == equip::kTwoHanded) {
            EXPECT_GE(base.speedOrBlock, -2);
            EXPECT_LE(base.speedOrBlock, 2);
            EXPECT_LE(base.statMin, base.statMax);
        }
        // For belts the same column holds the rows of pockets, so 0 would make a belt that opens
        // none.
        if (base.equipLocation == equip::kBelt) {
            EXPECT_GE(base.speedOrBlock, 1);
            EXPECT_LE(base.speedOrBlock, 4);
        }
        // For shields the column is the block value, which has no upper bound here; TOWER SHIELD
        // has 32, far outside the range for weapons.
        if (base.equipLocation == equip::kShield) {
            EXPECT_GT(base.speedOrBlock, 0);
        }
        EXPECT_LE(base.subKind, 21);
        EXPECT_LE(base.itemKind, 45);
    }
}

// Several belts open equally many rows, such as 46 and 47 with one each, and an upgrade need not
// add any: 50 and its upgrade 151 both open four.
TEST(ItemBaseTableTest, BeltsOpenTheirGivenRowsOfPockets) {
    // The belt rows are given one by one: they do not grow evenly along the family.
    const std::pair<int, int> beltRows[] = {{46, 1},  {47, 1},  {48, 2},  {49, 3},  {50, 4},
                                            {147, 3}, {148, 3}, {149, 3}, {150, 4}, {151, 4}};
    for (auto [id, rows] : beltRows) {
        SCOPED_TRACE(itemBase(id).name);
        EXPECT_EQ(itemBase(id).equipLocation, equip::kBelt);
        EXPECT_EQ(itemBase(id).speedOrBlock, rows);
    }
}

// Only neighbours are compared, which is enough to order a whole family. The key holds the mask
// and whether the base is upgraded, because the upgrades start again at lower values than the best
// regular bases may have.
TEST(ItemBaseTableTest, WithinEachFamilyHigherRowsAreBetterAndDearer) {
    // A family: the rows of one kind mask among the regular bases, or among their upgrades.
    std::map<std::pair<std::int32_t, bool>, std::vector<const ItemBaseRecord*>> families;
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        // Bases without a mask belong to no family and need not fit a ladder of level and price.
        if (base.kindMask == 0) continue;
        // The split at 147 also cuts the ring and amulet ladders: rings 38 to 42 form one family,
        // 232 and 233 another.
        const bool upgraded = base.baseId >= 147;
        // The rows are kept as pointers, so itemBaseRow must go on returning references to lasting
        // storage and not copies. They are added in table order, and that is the order the
        // comparison below uses.
        families[{base.kindMask, upgraded}].push_back(&base);
    }
    for (const auto& [key, rows] : families) {
        // Starting at 1 gives each row a predecessor, and a family of one row makes no comparison.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const ItemBaseRecord& low = *rows[i - 1];
            const ItemBaseRecord& high = *rows[i];
            SCOPED_TRACE(std::to_string(low.baseId) + " then " + std::to_string(high.baseId));
            EXPECT_LE(low.level, high.level);
            // Price is the one column that must rise strictly. The others may stay level between
            // neighbours, for example when two bases both require no dexterity.
            EXPECT_LT(low.price, high.price);
            EXPECT_LE(low.requiredStrength, high.requiredStrength);
            EXPECT_LE(low.requiredDexterity, high.requiredDexterity);
            EXPECT_LE(low.statMin, high.statMin);
            EXPECT_LE(low.statMax, high.statMax);
            EXPECT_LE(low.grade, high.grade);
        }
    }
}

// What decides how an item is worn and stored must be equal in both bases, while level, price and
// highest stat must rise strictly. FULL PLATE MAIL and its upgrade ANCIENT PLATE go from level 28
// to 56, price 10000 to 26500 and highest stat 75 to 150.
TEST(ItemBaseTableTest, UpgradedBasesMirrorTheirRegularOnesAndOutclassThem) {
    for (auto [regularId, upgradedId] : upgradePairs()) {
        if (regularId >= 89 && regularId <= 91) continue;  // the legacy bows have no upgrade
        const ItemBaseRecord& regular = itemBase(regularId);
        const ItemBaseRecord& upgraded = itemBase(upgradedId);
        SCOPED_TRACE(std::string(regular.name) + " -> " + upgraded.name);
        EXPECT_EQ(upgraded.itemKind, regular.itemKind);
        EXPECT_EQ(upgraded.subKind, regular.subKind);
        EXPECT_EQ(upgraded.kindMask, regular.kindMask);
        EXPECT_EQ(upgraded.sizeClass, regular.sizeClass);
        EXPECT_EQ(upgraded.equipLocation, regular.equipLocation);
        EXPECT_GT(upgraded.level, regular.level);
        EXPECT_GT(upgraded.price, regular.price);
        EXPECT_GT(upgraded.statMax, regular.statMax);
    }
}

TEST(ItemBaseTableTest, SiblingRowsDifferOnlyInTheirPicture) {
    const int families[][3] = {{15, 16, 17}, {34, 35, 36}, {18, 19, 20}};
    // This runs parallel to the array above: pictures[f][i] belongs to base families[f][i], so
    // both must be edited together.
    const int pictures[][3] = {{12, 13, 14}, {97, 98, 99}, {30, 31, 32}};
    for (int f = 0; f < 3; ++f) {
        // The first base of a family is the reference for its siblings. At i = 0 it is compared
        // with itself, and only the picture check says anything there.
        const ItemBaseRecord& first = itemBase(families[f][0]);
        for (int i = 0; i < 3; ++i) {
            const ItemBaseRecord& sibling = itemBase(families[f][i]);
            EXPECT_EQ(sibling.graphic, pictures[f][i]);
            EXPECT_STREQ(sibling.name, first.name);
            EXPECT_EQ(sibling.itemKind, first.itemKind);
            EXPECT_EQ(sibling.sizeClass, first.sizeClass);
            EXPECT_EQ(sibling.equipLocation, first.equipLocation);
            EXPECT_EQ(sibling.price, first.price);
            EXPECT_EQ(sibling.kindMask, first.kindMask);
        }
    }
}

TEST(ItemBaseTableTest, RingsAndAmuletsFollowTheirLevelPriceAndGradeLadders) {
    // The ladder is not one run of ids: it goes from 42 on to 232, because 43 to 45 are amulets.
    // The arrays below are parallel to this one.
    const int rings[] = {38, 39, 40, 41, 42, 232, 233};
    const int ringLevels[] = {5, 10, 16, 22, 32, 44, 60};
    const int ringGrades[] = {0, 0, 0, 0, 1, 1, 2};
    for (int i = 0; i < 7; ++i) {
        const ItemBaseRecord& ring = itemBase(rings[i]);
        EXPECT_EQ(ring.level, ringLevels[i]);
        // Prices rise by 2000 a step: ring 42 at i = 4 costs 9000 and ring 233 at i = 6 costs
        // 13000, the same as in the written-out rows.
        EXPECT_EQ(ring.price, i == 0 ? 1000 : 1000 + 2000 * i);
        EXPECT_EQ(ring.grade, ringGrades[i]);
        EXPECT_EQ(ring.kindMask, kind::kRing);
    }
    const int amulets[] = {43, 44, 45, 234, 235, 236};
    const int amuletLevels[] = {8, 16, 26, 38, 52, 68};
    // The first step is 3000 and the later ones 2000, so amulet prices are listed and not worked
    // out from the index as for rings.
    const int amuletPrices[] = {2000, 5000, 7000, 9000, 11000, 13000};
    const int amuletGrades[] = {0, 0, 0, 1, 1, 2};
    for (int i = 0; i < 6; ++i) {
        const ItemBaseRecord& amulet = itemBase(amulets[i]);
        EXPECT_EQ(amulet.level, amuletLevels[i]);
        EXPECT_EQ(amulet.price, amuletPrices[i]);
        EXPECT_EQ(amulet.grade, amuletGrades[i]);
        EXPECT_EQ(amulet.kindMask, kind::kAmulet);
    }
}

TEST(ItemBaseTableTest, ThirteenNamesTakeOneWordAndOnlyTheGoldRowsHaveNone) {
    int filled = 0, empty = 0;
    for (int row = 0; row < kItemBaseCount; ++row) {
        const std::string name = itemBaseRow(row).name;
        // This counts rows and not placeholders. A name with %s must be filled in before it is
        // shown, so adding such a base changes the count below and calls for a look at the code
        // that fills names.
        if (name.find("%s") != std::string::npos) ++filled;
        if (name.empty()) {
            ++empty;
            EXPECT_EQ(itemBaseRow(row).equipLocation, equip::kGold);
        }
    }
    EXPECT_EQ(filled, 13);
    EXPECT_EQ(empty, 3);
}

TEST(ItemBaseTableTest, ItemKindsHoldTheRowsTheirTableNames) {
    // Both ends are included, so range(64, 71) yields eight ids.
    auto range = [](int first, int last) {
        std::set<int> ids;
        for (int id = first; id <= last; ++id) ids.insert(id);
        return ids;
    };
    // A union of sets: an id given in two parts is kept once and raises no error.
    auto join = [](std::initializer_list<std::set<int>> parts) {
        std::set<int> ids;
        for (const std::set<int>& part : parts) ids.insert(part.begin(), part.end());
        return ids;
    };
    // A new base must be entered here under its item kind. Kinds without an entry, such as 18, 22
    // and 28, must have no rows at all.
    const std::map<int, std::set<int>> rowsOfKind = {
        {0, {33}},
        {1, join({range(64, 71), range(165, 172)})},
        {2, join({range(72, 75), range(173, 176), {126}})},
        {3, join({range(76, 80), range(177, 181), {127, 138}})},
        {4, join({range(106, 112), range(204, 210), {125, 128, 139}})},
        {5, {13, 24, 239, 141, 145, 146}},
        {6, {34, 35, 36, 37}},
        {7, {0}},
        {8, {1}},
        {9, {2, 12, 14}},
        {10, {5}},
        {11, {4}},
        {12, {6}},
        {13, {9, 10, 11, 240}},
        {14, {8}},
        {15, {3, 7}},
        {16, join({range(81, 91), range(182, 189), {129, 228, 229}})},
        {17, {23}},
        {19, {55, 156, 131, 227}},
        {20, {18, 19, 20}},
        {21, {22}},
        {23, {25, 26, 27}},
        {24, {21}},
        {25, {51, 52, 53, 54, 56, 57, 152, 153, 154, 155, 157, 158, 133, 134, 226}},
        {26, {32}},
        {27, join({range(97, 105), range(195, 203), {130, 137, 143}})},
        {29, {30}},
        {30, {38, 39, 40, 41, 42, 232, 233}},
        {31, {29}},
        {32, {15, 16, 17, 237, 241, 31, 144}},
        {33, {60, 61, 62, 63, 161, 162, 163, 164}},
        {34, {58, 59, 159, 160, 225}},
        {35, join({range(92, 96), range(190, 194), {28}})},
        {36, join({range(113, 124), range(211, 222), {132, 135, 136, 140, 142, 223, 224}})},
        {37, {230, 231}},
        {42, {46, 47, 48, 147, 148, 149}},
        {43, {49, 50, 150, 151}},
        {44, {43, 44, 45, 234, 235, 236}},
        {45, {238}}};
    std::map<int, std::set<int>> found;
    for (int row = 0; row < kItemBaseCount; ++row) {
        // Indexing creates the set when a kind is first met, so the result holds only kinds that
        // some row uses.
        found[itemBaseRow(row).itemKind].insert(itemBaseRow(row).baseId);
    }
    // Comparing the whole maps catches a base that is missing, one that is extra and one under the
    // wrong kind, which separate lookups of the expected ids would not all do.
    EXPECT_EQ(found, rowsOfKind);
}

TEST(ItemBaseTableTest, KindMasksSitOnTheirSlots) {
    // Each mask belongs to one slot, but a slot may serve several masks: body armour has 0x2, 0x4
    // and 0x8. The slot is also what separates 0x800 from 0x1000, which share sub kind 17: the
    // first is one-handed, the second two-handed.
    const std::map<std::int32_t, std::set<int>> slotsOfMask = {
        {0x1, {equip::kHelm}},         {0x2, {equip::kBodyArmour}},
        {0x4, {equip::kBodyArmour}},   {0x8, {equip::kBodyArmour}},
        {0x10, {equip::kShield}},      {0x20, {equip::kBelt}},
        {0x40, {equip::kRing}},        {0x80, {equip::kAmulet}},
        {0x100, {equip::kTwoHanded}},  {0x200, {equip::kTwoHanded}},
        {0x400, {equip::kTwoHanded}},  {0x800, {equip::kOneHanded}},
        {0x1000, {equip::kTwoHanded}}, {0x2000, {equip::kOneHanded}},
        {0x4000, {equip::kTwoHanded}}};
    for (int row = 0; row < kItemBaseCount; ++row) {
        const ItemBaseRecord& base = itemBaseRow(row);
        // Bases without a mask are skipped, as zero is no key in the map and at() would throw on
        // it.
        if (base.kindMask == 0) continue;
        EXPECT_EQ(slotsOfMask.at(base.kindMask).count(base.equipLocation), 1u) << base.baseId;
    }
}
