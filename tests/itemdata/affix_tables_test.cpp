// The magic affix tables: ids and rows, the priced rows written out in full, the rules over every
// row, the lookups by id and the random picks with a scripted generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AffixTableRows.h"
#include "common/Random.h"
#include "itemdata/AffixEffects.h"
#include "itemdata/AffixTables.h"
#include "itemdata/ItemBaseTable.h"

using namespace itemdata;

namespace {

// Holds the affix tables to expected data, to rules and to known picks. Rows are read both by
// position and by id, and are compared with the rows written out here, with a separately kept
// listing and with prices computed from the written rows. Picks and rolls mostly run on scripted
// draws, so a result follows from a chosen number, and the leftover count shows that the draw was
// used. Where no draw is expected, the generator's state is compared before and after. Ids overlap
// between the two sides, so a row is named by side and id together.
struct GivenAffix {
    bool prefix;
    const char* name;
    int id, effect, randomAllowed, attribute, min1, max1, min2, max2, rolled, level, priceBase,
        pricePerPoint, priceFactor;
    unsigned kindMask;
    int group, weight;
};

// These rows serve twice: as exact expectations, and as the design rows from which ruledPrice
// works out the prices of the rest of a family. Changing a price here can therefore shift the
// expected prices of other rows too.
const GivenAffix kPricedAffixes[] = {
    {true, "HYENA'S", 0, 1, 0, 8, -25, -11, 0, 0, 1, 4, 100, 64, -2, 0x2e0, 0, 1},
    {true, "SPIDER'S", 2, 1, 1, 8, 10, 15, 0, 0, 1, 1, 500, 100, 2, 0x2e0, 0, 1},
    {true, "SHARP", 36, 4, 1, 30, 1, 5, 20, 35, 1, 1, 350, 42, 5, 0x7d00, 3, 1},
    {true, "FLAMING", 58, 6, 1, 37, 1, 10, 0, 0, 0, 7, 5000, 0, 2, 0x100, 5, 2},
    {true, "ANGELS", 85, 12, 1, 45, 1, 1, 0, 0, 0, 20, 25000, 0, 2, 0x200, 10, 1},
    {true, "PLENTIFUL", 89, 13, 1, 47, 2, 2, 0, 0, 0, 4, 2000, 0, 2, 0x200, 11, 2},
    {true, "FOLLOWER'S", 110, 45, 1, 77, 1, 3, 0, 0, 1, 1, 250, 125, 2, 0x200, 16, 2},
    {true, "VULNERABLE", 116, 50, 0, 16, -10, -6, 0, 0, 1, 3, 0, 0, -3, 0x0, 1, 1},
    {true, "CRAFTED PREFIX", 128, 52, 1, 68, 5, 7, 0, 0, 1, 35, 12500, 0, 12, 0x0, 22, 1},
    {true, "CRAFTED PREFIX", 137, 56, 1, 65, 4, 5, 0, 0, 1, 60, 25000, 0, 20, 0x0, 22, 1},
    {false, "FRALITY", 0, 16, 0, 2, -10, -6, 0, 0, 1, 3, 0, 0, -3, 0x7dff, 0, 1},
    {false, "OX", 122, 16, 1, 2, 6, 10, 0, 0, 1, 12, 2200, 200, 4, 0x7dff, 0, 2},
    {false, "THE VULTURE", 35, 21, 0, 7, -25, -11, 0, 0, 1, 4, 0, 0, -4, 0xff, 5, 1},
    {false, "EVISCERATION", 128, 22, 1, 35, 41, 63, 0, 0, 1, 76, 40100, 4000, 20, 0x7c00, 6, 1},
    {false, "FLAME", 58, 6, 1, 37, 2, 6, 0, 0, 0, 4, 2000, 0, 2, 0x7d00, 8, 2},
    {false, "THE LEACH", 70, 24, 1, 42, 2, 3, 0, 0, 1, 28, 25000, 2500, 7, 0x40, 10, 1},
    {false, "FRAGILITY", 97, 30, 0, 23, 1, 1, 0, 0, 1, 3, 0, 0, -4, 0x7c3f, 17, 1},
    {false, "THE AGES", 104, 32, 1, 23, 255, 255, 0, 0, 1, 25, 600, 0, 5, 0x7c3f, 17, 2},
    {false, "THE BEAR", 105, 33, 1, 41, 1, 1, 0, 0, 1, -1, 750, 0, 2, 0x7f00, 18, 1},
    {false, "THIEVES", 115, 38, 1, 40, 1, 1, 0, 0, 0, 11, 1500, 0, 2, 0xff, 23, 1},
    {false, "FLAME", 137, 46, 1, 55, -5, -2, 0, 0, 1, 14, 5000, 1000, 5, 0x200, 26, 1},
    {false, "CRAFTED SUFFIX", 157, 51, 1, 63, 1, 1, 0, 0, 0, 40, 75000, 0, 40, 0x0, 25, 1},
};

constexpr int kStaffBase = 92;  // SHORT STAFF, kind mask 0x200

// A spell source that answers 7k + 3 for group k and remembers what it was asked.
struct SpellSource {
    std::vector<int> groups;
    SpellOfGroup fn() {
        // The lambda holds a pointer to this object, so the source must stay alive and in place
        // while the function is in use.
        return [this](int group) {
            groups.push_back(group);
            return 7 * group + 3;
        };
    }
};

template <typename Rows>
void forEachRow(bool prefix, Rows visit) {
    const int count = prefix ? kMagicPrefixCount : kMagicSuffixCount;
    // Walks by table position, which for suffixes is not the id: position 4 holds id 122.
    for (int row = 0; row < count; ++row) visit(prefix ? prefixRow(row) : suffixRow(row));
}

}  // namespace

TEST(AffixTablesTest, PrefixIdsAreRowsAndSuffixIdsAreEachUsedOnce) {
    for (int row = 0; row < kMagicPrefixCount; ++row) EXPECT_EQ(prefixRow(row).id, row);
    std::set<int> suffixIds;
    for (int row = 0; row < kMagicSuffixCount; ++row) suffixIds.insert(suffixRow(row).id);
    EXPECT_EQ(suffixIds.size(), 158u);
    EXPECT_EQ(*suffixIds.rbegin(), 157);
    EXPECT_EQ(suffixRow(4).id, 122);  // "OX" sits among the strength suffixes
    EXPECT_EQ(suffixById(122).level, 12);
    EXPECT_STREQ(suffixById(122).name, "OX");
}

TEST(AffixTablesTest, PricedRowsAreExactlyAsGiven) {
    for (const GivenAffix& given : kPricedAffixes) {
        const AffixRecord& row = given.prefix ? prefixById(given.id) : suffixById(given.id);
        SCOPED_TRACE(std::string(given.prefix ? "prefix " : "suffix ") + given.name);
        // A lookup for a missing id can hand back the first row, so the id is settled before the
        // other columns are compared.
        ASSERT_EQ(row.id, given.id);
        EXPECT_STREQ(row.name, given.name);
        EXPECT_EQ(row.effect, given.effect);
        EXPECT_EQ(row.randomAllowed, given.randomAllowed);
        EXPECT_EQ(row.attribute, given.attribute);
        EXPECT_EQ(row.min1, given.min1);
        EXPECT_EQ(row.max1, given.max1);
        EXPECT_EQ(row.min2, given.min2);
        EXPECT_EQ(row.max2, given.max2);
        EXPECT_EQ(row.rolled, given.rolled);
        EXPECT_EQ(row.level, given.level);
        EXPECT_EQ(row.priceBase, given.priceBase);
        EXPECT_EQ(row.pricePerPoint, given.pricePerPoint);
        EXPECT_EQ(row.priceFactor, given.priceFactor);
        EXPECT_EQ(row.kindMask, given.kindMask);
        EXPECT_EQ(row.group, given.group);
        EXPECT_EQ(row.weight, given.weight);
    }
}

// Every row of both tables in table order, every column but the prices, as the design lists them.
TEST(AffixTablesTest, EveryRowHoldsItsListedColumnsInTableOrder) {
    for (bool prefix : {true, false}) {
        const int count = prefix ? kMagicPrefixCount : kMagicSuffixCount;
        const affixrows::AffixRow* given = prefix ? affixrows::kPrefixRows : affixrows::kSuffixRows;
        // The loop below indexes the listing by the table's count, so a shorter listing would be
        // read past its end; the test stops here instead.
        ASSERT_EQ(count, static_cast<int>(prefix ? std::size(affixrows::kPrefixRows)
                                                 : std::size(affixrows::kSuffixRows)));
        for (int row = 0; row < count; ++row) {
            const affixrows::AffixRow& want = given[row];
            const AffixRecord& got = prefix ? prefixRow(row) : suffixRow(row);
            SCOPED_TRACE(std::string(prefix ? "prefix row " : "suffix row ") + std::to_string(row) +
                         " " + want.name);
            EXPECT_EQ(got.id, want.id);
            EXPECT_STREQ(got.name, want.name);
            for (const char* alt : got.altNames) EXPECT_STREQ(alt, "");
            EXPECT_EQ(got.effect, want.effect);
            EXPECT_EQ(got.randomAllowed, want.randomAllowed);
            EXPECT_EQ(got.attribute, want.attribute);
            EXPECT_EQ(got.min1, want.min1);
            EXPECT_EQ(got.max1, want.max1);
            EXPECT_EQ(got.min2, want.min2);
            EXPECT_EQ(got.max2, want.max2);
            EXPECT_EQ(got.rolled, want.rolled);
            EXPECT_EQ(got.level, want.level);
            EXPECT_EQ(got.kindMask, want.kindMask);
            EXPECT_EQ(got.group, want.group);
            EXPECT_EQ(got.weight, want.weight);
        }
    }
}

TEST(AffixTablesTest, EveryEffectHasItsNameAndFormat) {
    ASSERT_EQ(std::size(affixrows::kEffects), static_cast<std::size_t>(kAffixEffectCount));
    for (int effect = 0; effect < kAffixEffectCount; ++effect) {
        SCOPED_TRACE(effect);
        EXPECT_STREQ(affixEffectName(effect), affixrows::kEffects[effect].name);
        EXPECT_STREQ(affixEffectFormat(effect), affixrows::kEffects[effect].format);
    }
}

TEST(AffixTablesTest, FamilyRowsKeepTheirListedValues) {
    struct Case {
        bool prefix;
        int id;
        const char* name;
        int level, min1, max1, weight, group;
        unsigned kindMask;
    };
    const Case cases[] = {
        {true, 9, "HYDRA'S", 60, 101, 150, 1, 0, 0x220},
        {true, 21, "GODLY", 65, 171, 200, 1, 1, 0x3f},
        {true, 44, "KING'S", 60, 76, 100, 1, 3, 0x7c00},
        {true, 84, "EMERALD", 50, 41, 50, 1, 9, 0x7f10},
        {true, 117, "RUSTED", 1, -2, -5, 1, 1, 0},
        {false, 126, "THE COLOSSUS", 75, 151, 200, 1, 5, 0xf},
        {false, 134, "VAPORIZATION", 64, 64, 256, 2, 8, 0x7d00},
        {false, 98, "BRITTLENESS", 1, -75, -26, 1, 17, 0x7c3f},
        {false, 156, "SUN", 70, -30, -21, 1, 28, 0x200},
    };
    for (const Case& c : cases) {
        const AffixRecord& row = c.prefix ? prefixById(c.id) : suffixById(c.id);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(row.name, c.name);
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(row.min1, c.min1);
        EXPECT_EQ(row.max1, c.max1);
        EXPECT_EQ(row.weight, c.weight);
        EXPECT_EQ(row.group, c.group);
        EXPECT_EQ(row.kindMask, c.kindMask);
    }
    EXPECT_EQ(prefixById(44).min2, 151);
    EXPECT_EQ(prefixById(44).max2, 200);
}

TEST(AffixTablesTest, AttributesMatchTheirEffectsOnTheirSide) {
    // attribute -> effects its rows carry, per side; 36 and 37 are shared.
    const std::map<int, std::set<int>> prefixEffects = {
        {8, {1}},   {10, {11}}, {11, {9}},  {12, {10}}, {13, {8}},  {14, {40}},
        {16, {50}}, {17, {2}},  {28, {3}},  {29, {5}},  {30, {4}},  {36, {7}},
        {37, {6}},  {45, {12}}, {47, {13}}, {49, {14}}, {52, {44}}, {53, {15}},
        {65, {56}}, {66, {53}}, {67, {54}}, {68, {52}}, {69, {55}}, {77, {45}}};
    const std::map<int, std::set<int>> suffixEffects = {
        {1, {20}},  {2, {16}},      {3, {17}},  {4, {18}},  {5, {19}},          {7, {21}},
        {18, {29}}, {19, {34}},     {21, {35}}, {22, {36}}, {23, {30, 31, 32}}, {24, {23}},
        {26, {39}}, {27, {28}},     {35, {22}}, {36, {7}},  {37, {6}},          {38, {41}},
        {40, {38}}, {41, {33, 43}}, {42, {24}}, {43, {25}}, {44, {37}},         {48, {27}},
        {50, {26}}, {55, {46}},     {56, {47}}, {57, {49}}, {58, {48}},         {62, {42}},
        {63, {51}}};
    forEachRow(true, [&](const AffixRecord& row) {
        // at throws for an attribute that the map lacks, so a row with a new attribute fails the
        // test until it is listed.
        EXPECT_EQ(prefixEffects.at(row.attribute).count(row.effect), 1u) << row.id;
    });
    forEachRow(false, [&](const AffixRecord& row) {
        EXPECT_EQ(suffixEffects.at(row.attribute).count(row.effect), 1u) << row.id;
    });
}

TEST(AffixTablesTest, PricesFollowTheCursesAndGrowWithTheLevel) {
    for (bool prefix : {true, false}) {
        std::map<std::pair<int, int>, std::vector<const AffixRecord*>> families;
        forEachRow(prefix, [&](const AffixRecord& row) {
            SCOPED_TRACE(std::string(prefix ? "prefix " : "suffix ") + std::to_string(row.id));
            // A cursed row lowers an item's price; every other row raises it.
            if (row.randomAllowed == 0) {
                EXPECT_LT(row.priceFactor, 0);
            } else {
                EXPECT_GT(row.priceFactor, 0);
                EXPECT_GT(row.priceBase, 0);
                // Addresses are kept beyond the visit, which relies on the row lookups returning
                // references into lasting tables. Cursed rows stay out, so the ordering below is
                // checked among the other rows alone.
                families[{row.effect, row.attribute}].push_back(&row);
            }
            if (row.min1 < 0 && row.randomAllowed == 1) {
                // Only the staves' target-resistance rows are negative and still picked.
                EXPECT_GE(row.effect, 46);
                EXPECT_LE(row.effect, 49);
            }
            if (row.attribute != 30) {
                // The or of two ints is 0 only if both are, so one check covers both ends of the
                // second range.
                EXPECT_EQ(row.min2 | row.max2, 0);
            }
        });
        for (auto& [key, rows] : families) {
            for (const AffixRecord* low : rows) {
                for (const AffixRecord* high : rows) {
                    // Rows of equal level put no order on each other, and the skip also drops a
                    // row paired with itself.
                    if (low->level >= high->level) continue;
                    SCOPED_TRACE(std::string(low->name) + " below " + high->name);
                    EXPECT_LE(low->priceBase, high->priceBase);
                    EXPECT_LE(low->priceFactor, high->priceFactor);
                    // A row with a fixed value or no roll has nothing to price per point: THE
                    // AGES, 255 to 255, has 0 there. Such rows would upset the comparison, so both
                    // must have a real range.
                    const bool lowWide = low->rolled && low->max1 > low->min1;
                    const bool highWide = high->rolled && high->max1 > high->min1;
                    if (lowWide && highWide) {
                        EXPECT_LE(low->pricePerPoint, high->pricePerPoint);
                    }
                }
            }
        }
    }
}

namespace {

// The side has to match along with the id: 58 is FLAMING among the prefixes and FLAME among the
// suffixes. A null result marks a row whose prices are left to the rule.
const GivenAffix* givenRow(bool prefix, int id) {
    for (const GivenAffix& given : kPricedAffixes) {
        if (given.prefix == prefix && given.id == id) return &given;
    }
    return nullptr;
}

// Effects 51 to 56 belong to the crafted rows, whose prices go by level and not by effect.
bool craftedEffect(int effect) {
    return effect >= 51 && effect <= 56;
}

// The price curve over the level.
std::int64_t priceCurve(int level) {
    // Level 12 gives 5 * 12 * 32 = 1920, and level 24 gives 5 * 24 * 44 = 5280. The product is
    // formed in int and widened on return.
    return 5 * level * (level + 20);
}

// num / den to the nearest integer, halves to the even one (num and den above 0).
std::int64_t roundHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    const std::int64_t twice = 2 * (num % den);
    // A tie moves up only from an odd quotient: 5 / 2 stays at 2, while 7 / 2 goes from 3 to 4.
    // Comparing the doubled remainder with the divisor keeps the whole rule in integers.
    if (twice > den || (twice == den && q % 2 == 1)) ++q;
    return q;
}

struct PriceColumns {
    int priceBase, pricePerPoint, priceFactor;
};

// The price columns of a row that the design does not give, by the rule written beside the
// tables.
PriceColumns ruledPrice(bool prefix, const AffixRecord& row) {
    if (row.randomAllowed == 0) {
        // A cursed row is the mildest when no cursed row of its effect on the same side has a
        // lower level; rows sharing the lowest level all count as mildest and get -2.
        bool mildest = true;
        forEachRow(prefix, [&](const AffixRecord& other) {
            if (other.randomAllowed == 0 && other.effect == row.effect && other.level < row.level)
                mildest = false;
        });
        return {0, 0, mildest ? -2 : -3};
    }
    const GivenAffix* design = nullptr;
    // The last match wins, as the loop runs on. A crafted row looks for a written crafted row of
    // its own level, whatever the effect; another row looks for its own effect. Cursed design rows
    // are passed over, so FRALITY does not stand in for OX.
    for (const GivenAffix& given : kPricedAffixes) {
        const bool sameFamily = craftedEffect(row.effect)
                                    ? craftedEffect(given.effect) && given.level == row.level
                                    : given.effect == row.effect;
        if (given.prefix == prefix && given.randomAllowed == 1 && sameFamily) design = &given;
    }
    if (craftedEffect(row.effect)) {
        EXPECT_NE(design, nullptr) << "a crafted row at a level the design prices no row of";
        // The failed check above does not end the function, so zeros are returned before the null
        // pointer could be read.
        if (design == nullptr) return {};
        // Crafted prices are copied without scaling: a crafted prefix of level 35 takes 12500, 0
        // and 12 from id 128.
        return {design->priceBase, design->pricePerPoint, design->priceFactor};
    }
    // priceBase: the curve scaled as the family's design row is, to a multiple of 50.
    std::int64_t num = priceCurve(row.level), den = 50;
    if (design != nullptr) {
        num *= design->priceBase;
        den *= priceCurve(design->level);
    }
    PriceColumns price;
    // A level 24 row in OX's family gets 5280 * 2200 / (50 * 1920) = 121, so 6050. Without a
    // design row the curve itself is rounded: level 10 gives 1500.
    price.priceBase = static_cast<int>(50 * roundHalfEven(num, den));
    // The base is a multiple of 50, so the tenth is exact; 6050 gives 605. Rows that do not roll,
    // or whose min1 is not below max1, get 0.
    price.pricePerPoint = row.rolled == 1 && row.min1 < row.max1 ? price.priceBase / 10 : 0;
    // A quarter of the level, halves to even, with a floor of 2: level 10 is 2.5 and gives 2,
    // level 14 is 3.5 and gives 4.
    price.priceFactor = std::max(2, static_cast<int>(roundHalfEven(row.level, 4)));
    // The design row's factor is a lower limit just from its own level upwards. SHARP, level 1
    // with factor 5, lifts a level 8 row of its effect from 2 to 5.
    if (design != nullptr && design->level <= row.level)
        price.priceFactor = std::max(price.priceFactor, design->priceFactor);
    return price;
}

}  // namespace

// A row added without its price columns, or with them off the rule, prices its items wrongly:
// every row the design leaves open is priced by the rule written beside the tables.
TEST(AffixTablesTest, OpenPriceColumnsFollowTheTableRule) {
    for (bool prefix : {true, false}) {
        forEachRow(prefix, [&](const AffixRecord& row) {
            // The return leaves this visit only, so it works as a continue and the remaining rows
            // are still checked.
            if (givenRow(prefix, row.id) != nullptr) return;
            SCOPED_TRACE(std::string(prefix ? "prefix " : "suffix ") + std::to_string(row.id) +
                         " " + row.name);
            const PriceColumns price = ruledPrice(prefix, row);
            EXPECT_EQ(row.priceBase, price.priceBase);
            EXPECT_EQ(row.pricePerPoint, price.pricePerPoint);
            EXPECT_EQ(row.priceFactor, price.priceFactor);
        });
    }
}

TEST(AffixTablesTest, LookupsFallBackToTheFirstRow) {
    // Id 500 has no row and gives the first one's name, and the base passed along, even 9999,
    // makes no difference.
    EXPECT_STREQ(prefixName(500, 92), "HYENA'S");
    EXPECT_STREQ(prefixName(500, 9999), "HYENA'S");
    EXPECT_STREQ(suffixFormat(500), "%s%i TO STRENGTH");
    EXPECT_STREQ(suffixName(37, 38), "THE FOX");
    EXPECT_STREQ(prefixFormat(36), "TO HIT: %s%i%s, %s%i%s DAMAGE");
    EXPECT_STREQ(affixEffectName(56), "MAX RESIST ALL");
    EXPECT_STREQ(affixEffectFormat(57), "NO INFO");
}

TEST(AffixTablesTest, StaffPrefixPickSkipsTheFirstListEntry) {
    // Level 1 for a staff lists SPIDER'S once and FOLLOWER'S twice; the draw runs over the last
    // two, so SPIDER'S never comes.
    for (int draw : {0, 1, 32767}) {
        // The script holds a single number, so a leftover count of 0 shows that the pick used it
        // up.
        crt::ScriptedDraws draws({draw});
        EXPECT_EQ(pickPrefix(kNoChosenGroups, 1, 1, kStaffBase, false), 110) << draw;
        EXPECT_EQ(draws.remaining(), 0u);
    }
    // Up to level 4: 2, 60, 60, 65, 65, 70, 70, 75, 75, 89, 89, 110, 110.
    const int expected[] = {60, 60, 65, 65, 70, 70, 75, 75, 89, 89, 110, 110};
    // Each entry appears as often as its weight says, PLENTIFUL (89) twice for a weight of 2. With
    // the first of the thirteen entries out of reach, draws 0 to 11 map onto the other twelve in
    // order.
    for (int draw = 0; draw < 12; ++draw) {
        crt::ScriptedDraws draws({draw});
        EXPECT_EQ(pickPrefix(kNoChosenGroups, 1, 4, kStaffBase, false), expected[draw]) << draw;
    }
}

TEST(AffixTablesTest, ChosenGroupsAndCursedRowsShapeThePick) {
    const std::uint32_t before = crt::randState();
    // SPIDER'S is in group 0 and FOLLOWER'S in group 16, so marking both groups empties the list
    // and the pick reports -1.
    EXPECT_EQ(pickPrefix({0, 16, -1}, 1, 1, kStaffBase, false), -1);
    // Cursed rows take no group test: FROG'S is the only row left, and a single entry is
    // returned without a draw.
    EXPECT_EQ(pickPrefix({0, 16, -1}, 1, 1, kStaffBase, true), 1);
    // One comparison covers both picks above: an empty list and a single entry leave the generator
    // untouched.
    EXPECT_EQ(crt::randState(), before);
    EXPECT_EQ(pickPrefix(kNoChosenGroups, 200, 255, kStaffBase, false), -1);
    // THE BEAR's level reads as -1: only a window reaching below 0 finds it.
    EXPECT_EQ(pickSuffix(kNoChosenGroups, -1, -1, kStaffBase, false), 105);
    EXPECT_EQ(pickSuffix(kNoChosenGroups, 0, 0, kStaffBase, false), -1);
}

TEST(AffixTablesTest, PicksHonourTheBaseKindMask) {
    // Every pick for a ring over many draws stays on rows whose mask holds the ring bit.
    crt::srand(7);
    for (int i = 0; i < 300; ++i) {
        const int id = pickSuffix(kNoChosenGroups, 1, 60, 38, false);
        // -1 means that no row was found; the checks below need a real id.
        ASSERT_NE(id, -1);
        EXPECT_NE(suffixById(id).kindMask & static_cast<unsigned>(kind::kRing), 0u) << id;
        EXPECT_EQ(suffixById(id).randomAllowed, 1) << id;
    }
}

TEST(AffixTablesTest, SpellPrefixesTurnIntoASpellAndALevelBonus) {
    SpellSource source;
    std::int32_t value = 2, value2 = 0;
    const std::uint32_t before = crt::randState();
    // The incoming value, 2, is the bonus: it moves to value2 while the spell of group 0 takes its
    // place in value.
    rollAffixSpell(110, value, value2, source.fn());
    EXPECT_EQ(crt::randState(), before);  // no bonus range, no draw
    EXPECT_EQ(value, 3);                  // group 0
    EXPECT_EQ(value2, 2);

    value = 1, value2 = 3;
    {
        // Id 115 asks for group 5, and the draw of 2 makes the bonus 1 + 2 % 3 = 3.
        crt::ScriptedDraws draws({2});
        rollAffixSpell(115, value, value2, source.fn());
        EXPECT_EQ(draws.remaining(), 0u);
    }
    EXPECT_EQ(value, 7 * 5 + 3);
    EXPECT_EQ(value2, 1 + 2 % 3);
    EXPECT_EQ(source.groups, (std::vector<int>{0, 5}));

    value = 4, value2 = 9;
    // Id 109, just below the first spell prefix tried here, leaves both values alone and does not
    // ask the source.
    rollAffixSpell(109, value, value2, source.fn());
    EXPECT_EQ(value, 4);
    EXPECT_EQ(value2, 9);
    EXPECT_EQ(source.groups.size(), 2u);
}

TEST(AffixTablesTest, RareNameWordsComeFromTheRangeOfTheSlot) {
    struct Case {
        int equipLocation, itemKind, draw, word;
    };
    // Slot 5 has the sixteen words 70 to 85, so a draw of 16 wraps to 70. Slot 11 with kind 37 has
    // no range, and the draw of 5 yields 0.
    const Case cases[] = {{5, 0, 0, 70},    {5, 0, 15, 85},  {5, 0, 16, 70},
                          {11, 37, 5, 0},   {11, 4, 0, 33},  {10, 36, 18, 104},
                          {12, 42, 7, 134}, {9, 33, 0, 105}, {11, 35, 7, 124}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({c.draw});
        EXPECT_EQ(randomRareNameWord(c.equipLocation, c.itemKind), c.word)
            << c.equipLocation << " " << c.itemKind;
        EXPECT_EQ(draws.remaining(), 0u);  // one draw even without a range
    }
}

// Every row of the range table: a draw of 0 gives its first word, the width its last, one more
// wraps to the first again; combinations the table does not name give 0.
TEST(AffixTablesTest, EveryRareNameRangeOfTheTable) {
    struct Row {
        int equipLocation, itemKind, first, last;
    };
    const Row rows[] = {{5, 30, 70, 85},   {6, 44, 61, 69},  {7, 25, 11, 21},    {8, 1, 1, 10},
                        {9, 33, 105, 116}, {10, 27, 49, 60}, {10, 36, 86, 104},  {11, 4, 33, 48},
                        {11, 16, 22, 32},  {11, 27, 49, 60}, {11, 35, 117, 124}, {11, 36, 86, 104},
                        {12, 42, 127, 134}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.equipLocation) + " " + std::to_string(row.itemKind));
        // One less than the number of words: 70 to 85 gives 15, so draw 15 reaches 85 and draw 16
        // returns to 70.
        const int width = row.last - row.first;
        for (auto [draw, word] : {std::pair{0, row.first}, std::pair{width, row.last},
                                  std::pair{width + 1, row.first}}) {
            crt::ScriptedDraws draws({draw});
            EXPECT_EQ(randomRareNameWord(row.equipLocation, row.itemKind), word) << draw;
        }
    }
    // Slot and kind count as a pair: kinds 4, 16 and 35 have ranges at slot 11 but none at slot
    // 10, and kind 36 has none at slot 13.
    for (auto [location, kind] : {std::pair{10, 4}, std::pair{10, 16}, std::pair{11, 37},
                                  std::pair{10, 35}, std::pair{13, 36}, std::pair{1, 7}}) {
        crt::ScriptedDraws draws({3});
        EXPECT_EQ(randomRareNameWord(location, kind), 0) << location << " " << kind;
    }
}
