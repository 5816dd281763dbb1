// Salvaging unique and set items: the oil, a gem for each lucky property with its upgrades, and
// the token with its better grades, each chance taken at the edge where it turns.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/LootManager.h"
#include "items/PropertyQueries.h"
#include "items/SetItem.h"
#include "items/UniqueItem.h"

namespace {

// Materials as {id, count}: 25 the oil, 0..23 the gems, 28..30 the tokens.
using Materials = std::vector<std::pair<int, int>>;

Materials pairsOf(const MaterialList& list) {
    Materials out;
    for (const MaterialCount& m : list) out.emplace_back(m.material, m.count);
    return out;
}

struct SalvageCase {
    const char* what;
    std::int32_t id;
    std::int32_t level;  // the row's level, checked: the chances hang on it
    int oilDraw;
    std::vector<int> firstProperty;  // gem chance, then gem kind and upgrades when it is won
    int secondPropertyChance;        // every later property draws 99 and gives nothing
    std::vector<int> token;
    Materials expected;
};

class PropertySalvageTest : public ::testing::Test {
  protected:
    void SetUp() override { clearDropped(); }
    void TearDown() override { clearDropped(); }
    static void clearDropped() {
        LootManager::instance().droppedUniques.clear();
        LootManager::instance().droppedSetItems.clear();
    }

    // Salvages the item, as the crafting bench does, with the case's draws: exactly those.
    static void check(const SalvageCase& c, const ITM_BASE& item, int propertyCount) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(propertyCount, 2);
        std::deque<int> draws = {c.oilDraw};
        draws.insert(draws.end(), c.firstProperty.begin(), c.firstProperty.end());
        draws.push_back(c.secondPropertyChance);
        for (int k = 2; k < propertyCount; ++k) draws.push_back(99);
        draws.insert(draws.end(), c.token.begin(), c.token.end());
        crt::ScriptedDraws script(draws);
        const std::uint32_t before = crt::randState();
        MaterialList materials;
        item.salvageMaterials(materials);
        EXPECT_EQ(pairsOf(materials), c.expected);
        EXPECT_EQ(script.remaining(), 0u) << "fewer draws than the rule makes";
        EXPECT_EQ(crt::randState(), before) << "more draws than the rule makes";
    }
};

template <typename Array>
int codesSet(const Array& properties) {
    int count = 0;
    for (const itemprop::ItemProperty& p : properties) count += p.code != 0 ? 1 : 0;
    return count;
}

// A unique: a flawed gem for a property at 80 in 100, upgraded above L 15 at L + 75 and above
// L 30 at L + 60; a token at L / 2 + 25, the second from L 26 at L + 45. Oil: L / 6 + 1 counts.
TEST_F(PropertySalvageTest, AUniqueGivesItsGemsAndTokensAtTheirChances) {
    // clang-format off
    const SalvageCase cases[] = {
        {"L26, gem at 79 not 80, both tokens", 121, 26, 9, {79, 5, 99}, 80, {37, 70},
         {{25, 5}, {21, 1}, {29, 1}}},
        {"L26, no token at 38", 121, 26, 0, {99}, 99, {38}, {{25, 1}}},
        {"L26, first token only at 71", 121, 26, 0, {99}, 99, {37, 71}, {{25, 1}, {28, 1}}},
        {"L25, no draw for the second token", 28, 25, 0, {99}, 99, {36}, {{25, 1}, {28, 1}}},
        {"L20, first upgrade at 94", 120, 20, 3, {0, 0, 94}, 99, {34},
         {{25, 4}, {1, 1}, {28, 1}}},
        {"L20, no first upgrade at 95, no token at 35", 120, 20, 0, {0, 1, 95}, 99, {35},
         {{25, 1}, {4, 1}}},
        {"L33, second upgrade at 92", 41, 33, 0, {0, 2, 99, 92}, 99, {40, 77},
         {{25, 1}, {10, 1}, {29, 1}}},
        {"L33, no second upgrade at 93", 41, 33, 0, {0, 8, 0, 93}, 99, {41}, {{25, 1}, {9, 1}}},
        {"L30, no draw for the second upgrade", 79, 30, 0, {0, 0, 0}, 99, {99}, {{25, 1}, {1, 1}}},
        {"L15, no draw for an upgrade", 44, 15, 2, {0, 3}, 99, {31}, {{25, 3}, {12, 1}, {28, 1}}},
    };
    // clang-format on
    for (const SalvageCase& c : cases) {
        ASSERT_EQ(itemdb::uniqueRecord(c.id).level, c.level) << c.what;
        UniqueItem item(ITM_BASE::kPlacedCarried, c.id, true, true);
        check(c, item, codesSet(item.properties()));
    }
}

// A set piece: gems at 70 in 100, upgrades at L + 70 and L + 55, tokens at L / 2 + 20 and, from
// L 26, L + 40.
TEST_F(PropertySalvageTest, ASetPieceGivesFewerGemsAndTokens) {
    // clang-format off
    const SalvageCase cases[] = {
        {"L26, gem at 69 not 70, both tokens", 37, 26, 9, {69, 5, 95}, 70, {32, 65},
         {{25, 5}, {21, 1}, {29, 1}}},
        {"L26, no token at 33", 37, 26, 0, {99}, 99, {33}, {{25, 1}}},
        {"L26, first token only at 66", 37, 26, 0, {99}, 99, {32, 66}, {{25, 1}, {28, 1}}},
        {"L25, no draw for the second token", 32, 25, 0, {99}, 99, {31}, {{25, 1}, {28, 1}}},
        {"L20, first upgrade at 89", 51, 20, 0, {0, 0, 89}, 99, {29}, {{25, 1}, {1, 1}, {28, 1}}},
        {"L20, no first upgrade at 90, no token at 30", 51, 20, 0, {0, 1, 90}, 99, {30},
         {{25, 1}, {4, 1}}},
        {"L33, second upgrade at 87", 34, 33, 0, {0, 2, 99, 87}, 99, {35, 72},
         {{25, 1}, {10, 1}, {29, 1}}},
        {"L33, no second upgrade at 88", 34, 33, 0, {0, 2, 0, 88}, 99, {36}, {{25, 1}, {9, 1}}},
    };
    // clang-format on
    for (const SalvageCase& c : cases) {
        ASSERT_EQ(itemdb::setItemRecord(c.id).level, c.level) << c.what;
        SetItem item(ITM_BASE::kPlacedCarried, c.id, true, true);
        int count = 0;
        for (int k = 0; k < SetItem::kPropertyCount; ++k) count += item.property(k).code != 0;
        check(c, item, count);
    }
}

// No row is above level 36, but the rule goes on: a third upgrade above L 45 and the last
// token above L 50.
TEST_F(PropertySalvageTest, TheHighestStepsBeginAboveLevels45And50) {
    const itemprop::PropertySalvageRule rule = {80, {75, 60, 45}, 25, {45, 25}};
    struct Case {
        int level;
        std::deque<int> draws;
        Materials expected;
    } cases[] = {
        {45, {0, 0, 0, 0, 0, 99}, {{25, 1}, {2, 1}}},
        {46, {0, 0, 0, 0, 0, 90, 99}, {{25, 1}, {3, 1}}},
        {46, {0, 0, 0, 0, 0, 91, 99}, {{25, 1}, {2, 1}}},
        {50, {0, 99, 0, 0}, {{25, 1}, {29, 1}}},
        {51, {0, 99, 0, 0, 75}, {{25, 1}, {30, 1}}},
        {51, {0, 99, 0, 0, 76}, {{25, 1}, {29, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        crt::ScriptedDraws script(c.draws);
        const std::uint32_t before = crt::randState();
        MaterialList materials;
        itemprop::rollPropertySalvage(materials, c.level, 1, rule);
        EXPECT_EQ(pairsOf(materials), c.expected);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(crt::randState(), before);
    }
}

}  // namespace
