// Generated monster names: the part filter of each graphics id, the form and part draws in
// their order, the fallbacks when no part fits, and the keys and colours of the registry.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "actors/MonsterNameRegistry.h"
#include "common/Random.h"

using namespace actors;

namespace {

class MonsterNameRegistryTest : public testing::Test {
  protected:
    void SetUp() override { registry().reset(); }
    void TearDown() override { registry().reset(); }
    static MonsterNameRegistry& registry() { return MonsterNameRegistry::instance(); }
};

TEST_F(MonsterNameRegistryTest, FilterMaskOfEveryGraphicsId) {
    const struct {
        std::int32_t mask;
        std::initializer_list<int> ids;
    } kMasks[] = {
        {0x80, {0, 1, 11, 21, 22, 27, 36}},
        {0x08, {2, 4, 6, 19, 20, 30, 31, 33}},
        {0x02, {5}},
        {0x40, {16}},
        {0x20, {17, 18}},
        {0x01, {23, 24, 25, 34, 35}},
        {0x10, {32}},
        {0x04, {3, 7, 8, 9, 10, 12, 13, 14, 15, 28, 29}},
        {0, {26, 37, 39, 1000, -1}},
    };
    int covered = 0;
    for (const auto& group : kMasks)
        for (int id : group.ids) {
            EXPECT_EQ(group.mask, nameFilterMask(id)) << id;
            if (id >= 0 && id <= 36) ++covered;
        }
    EXPECT_EQ(37, covered);  // every id of the table's range is listed once above
}

// Each case scripts the draws and one spare value, so the case also shows how many were drawn.
TEST_F(MonsterNameRegistryTest, NamesComposeFromTheDrawnParts) {
    const struct {
        int graphicsId;
        std::deque<int> draws;
        const char* name;
    } kCases[] = {
        // Mask 0x02: 43 prefixes, 36 names, 24 appellations; first and last of each.
        {5, {2, 0, 35, 23}, "GLOOM FILTH THE HARVESTER"},
        {5, {2, 42, 0, 0}, "DEVIL TOUCH THE SHARP"},
        // A draw beyond the count wraps: 11 % 11 picks the first of the 0x40 prefixes.
        {16, {0, 11, 75}, "KNIGHT ZAKARN"},
        {16, {3, 1, 0}, "BARON ABAET"},  // 3 % 3 is the prefix-and-name form
        {32, {1, 0, 16}, "DANCER THE SIREN"},
        {0, {2, 28, 37, 16}, "DRAGON FEAST THE COLD"},
        // No part fits mask 0: every part falls back, and only the form is drawn.
        {26, {0}, "NOPREFIX NONAME"},
        {26, {1}, "NONAME NOSUFFIX"},
        {40, {2}, "NOPREFIX NONAME NOSUFFIX"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        crt::ScriptedDraws draws(c.draws);
        draws.push(12345);
        const std::int32_t key = registry().generateName(c.graphicsId);
        EXPECT_EQ(c.name, registry().nameOf(key));
        EXPECT_EQ(1u, draws.remaining());
    }
}

TEST_F(MonsterNameRegistryTest, KeysGrowAndUnknownKeysAnswerTheDefaults) {
    EXPECT_EQ("NO ENTRY", registry().nameOf(1));
    EXPECT_EQ(109, registry().colourOf(1));

    crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0});
    const std::int32_t first = registry().generateName(26);
    const std::int32_t second = registry().generateName(26);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(registry().nameOf(first), registry().nameOf(second));
    EXPECT_EQ(118, registry().colourOf(first));
    EXPECT_EQ(118, registry().colourOf(second));
    EXPECT_EQ("NO ENTRY", registry().nameOf(3));
    EXPECT_EQ("NO ENTRY", registry().nameOf(0));
    EXPECT_EQ(109, registry().colourOf(-7));

    registry().reset();
    EXPECT_EQ("NO ENTRY", registry().nameOf(first));
    EXPECT_EQ(1, registry().generateName(26));
}

TEST_F(MonsterNameRegistryTest, OneSeedGivesTheSameNames) {
    auto namesFrom = [](std::uint32_t seed) {
        registry().reset();
        crt::srand(seed);
        std::string all;
        for (int id : {0, 5, 9, 16, 17, 23, 32, 2})
            all += registry().nameOf(registry().generateName(id)) + "|";
        return all;
    };
    const std::string first = namesFrom(77);
    EXPECT_EQ(first, namesFrom(77));
    EXPECT_NE(first, namesFrom(78));
}

}  // namespace
