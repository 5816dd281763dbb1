// The loot manager: the chance tables, magic and gold find, gold piles and the quality cascade for
// one base, each decision checked against its draws.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>

#include "BaseItemIds.h"
#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/LootManager.h"
#include "items/MagicItem.h"
#include "items/RareItem.h"
#include "items/SetItem.h"
#include "items/UniqueItem.h"
#include "support/DynamicType.h"

namespace {

using itemtest::FakeHero;

using namespace baseitem;

class LootManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loot.droppedUniques.clear();
        loot.droppedSetItems.clear();
        loot.difficulty = 0;
        loot.magicFindBonus = 0;
    }
    void TearDown() override { SetUp(); }

    LootManager& loot = LootManager::instance();
};

TEST_F(LootManagerTest, ChanceTablesHoldEveryDropQualityRow) {
    struct Row {
        std::int32_t unique, set, rare, magicBase;
        double levelFactor;  // 0: the base's level adds nothing
    };
    const Row rows[kDropQualityCount] = {{45, 45, 200, 1000, 0.0}, {15, 15, 100, 333, 12.9},
                                         {10, 10, 50, 150, 8.9},   {5, 5, 50, 333, 16.9},
                                         {5, 5, 50, 150, 8.9},     {2, 2, 30, 150, 8.9},
                                         {0, 0, 0, 0, 0.0},        {0, 0, 0, 0, 0.0},
                                         {1, 1, 30, 150, 8.9},     {1, 1, 100, 1000, 0.0}};
    const LootManager& fresh = loot;
    for (int quality = 0; quality < kDropQualityCount; ++quality) {
        SCOPED_TRACE("drop quality " + std::to_string(quality));
        const Row& want = rows[quality];
        EXPECT_EQ(fresh.uniqueChance[quality], want.unique);
        EXPECT_EQ(fresh.setChance[quality], want.set);
        EXPECT_EQ(fresh.rareChance[quality], want.rare);
        EXPECT_EQ(fresh.magicChanceBase[quality], want.magicBase);
        // A base of level 99 adds a hundred times the factor, which shows its tenths.
        EXPECT_EQ(fresh.magicChance(quality, 99),
                  want.magicBase + static_cast<std::int32_t>((99 + 1) * want.levelFactor));
    }
}

TEST_F(LootManagerTest, MagicChanceAddsTheBaseLevelByQuality) {
    EXPECT_EQ(loot.magicChance(2, 9), 239);
    EXPECT_EQ(loot.magicChance(1, 9), 462);
    EXPECT_EQ(loot.magicChance(3, 9), 333 + 169);
    EXPECT_EQ(loot.magicChance(0, 40), 1000);
    EXPECT_EQ(loot.magicChance(9, 40), 1000);
    EXPECT_EQ(loot.magicChance(6, 40), 0);
}

// The exponent of each mode, seen through a magic find of 500 on a chance of 1000: the logarithm
// raised to 2.99, 2.93, 2.8 and 2.36 gives 235.672, 211.204, 166.555 and 74.552.
TEST_F(LootManagerTest, EveryMagicFindModeHasItsExponent) {
    FakeHero hero;
    hero.base[itemstat::kMagicFind].value = 500;
    const std::pair<MagicFindMode, std::int32_t> cases[] = {{MagicFindMode::Magic, 6000},
                                                            {MagicFindMode::Rare, 3356},
                                                            {MagicFindMode::Set, 3112},
                                                            {MagicFindMode::Unique, 2665},
                                                            {MagicFindMode::Spare, 1745}};
    for (auto [mode, expected] : cases) {
        EXPECT_EQ(loot.magicFindChance(1000, mode), expected) << static_cast<int>(mode);
    }
}

TEST_F(LootManagerTest, MagicFindRaisesTheBetterQualitiesByAPowerOfItsLogarithm) {
    FakeHero hero;
    struct Case {
        std::int32_t find, bonus, chance;
        MagicFindMode mode;
        std::int32_t expected;
    };
    const Case cases[] = {
        {100, 0, 45, MagicFindMode::Unique, 77},  {1, 0, 45, MagicFindMode::Unique, 45},
        {0, 0, 45, MagicFindMode::Unique, 45},    {100, 0, 150, MagicFindMode::Magic, 300},
        {50, 50, 150, MagicFindMode::Magic, 300}, {100, 0, 100, MagicFindMode::Rare, 196},
    };
    for (const Case& c : cases) {
        hero.base[itemstat::kMagicFind].value = c.find;
        loot.magicFindBonus = c.bonus;
        EXPECT_EQ(loot.magicFindChance(c.chance, c.mode), c.expected) << c.find;
    }
}

TEST_F(LootManagerTest, GoldFindScalesByWholeHundreds) {
    FakeHero hero;
    hero.base[itemstat::kGoldFind].value = 200;
    hero.bonus[itemstat::kGoldFind].value = 50;
    EXPECT_EQ(loot.goldFindScaled(57), 171);
    hero.bonus[itemstat::kGoldFind].value = -101;
    EXPECT_EQ(loot.goldFindScaled(57), 57);
}

TEST_F(LootManagerTest, GoldPilesAreClampedAndPlacedByTheFlags) {
    EXPECT_EQ(loot.createGoldPile(0, 0)->amount(), 1);
    EXPECT_EQ(loot.createGoldPile(5000000, 0)->amount(), 1000000);
    EXPECT_TRUE(loot.createGoldPile(10, creation::kOnGround)->flags & ITM_BASE::kOnGround);
    EXPECT_TRUE(loot.createGoldPile(10, 0)->flags & ITM_BASE::kCarried);
}

TEST_F(LootManagerTest, ANegativeBaseMakesNothingWithoutADraw) {
    crt::srand(5);
    EXPECT_EQ(loot.createItemOfBase(-1, 10, 2, 0), nullptr);
    EXPECT_EQ(crt::randState(), 5u);
}

TEST_F(LootManagerTest, TheCascadeTriesUniqueSetRareAndMagicInTurn) {
    crt::srand(11);
    {
        // Four failed tries: a basic dagger, and nothing more drawn.
        crt::ScriptedDraws draws({999, 999, 999, 999});
        ItemPtr item = loot.createItemOfBase(kDagger, 10, 2, 0);
        EXPECT_EQ(testsupport::dynamicType(*item), typeid(EquipmentItem));
        EXPECT_EQ(draws.remaining(), 0u);
    }
    {
        // A ring always passes the magic try; draw 0 of the shape asks for a prefix only.
        crt::ScriptedDraws draws({999, 999, 999, 999, 0});
        ItemPtr item = loot.createItemOfBase(kRing, 10, 2, 0);
        ASSERT_EQ(testsupport::dynamicType(*item), typeid(MagicItem));
        EXPECT_NE(static_cast<MagicItem&>(*item).prefix().id, -1);
        EXPECT_EQ(static_cast<MagicItem&>(*item).suffix().id, -1);
    }
    {
        crt::ScriptedDraws draws({999, 999, 0});
        ItemPtr item = loot.createItemOfBase(kDagger, 10, 2, 0);
        EXPECT_EQ(testsupport::dynamicType(*item), typeid(RareItem));
    }
    {
        // The unique try passes: the ring's highest unique of the level ("BRAMBLE"), recorded.
        crt::ScriptedDraws draws({0, 0});
        ItemPtr item = loot.createItemOfBase(kRing, 10, 2, 0);
        ASSERT_EQ(testsupport::dynamicType(*item), typeid(UniqueItem));
        EXPECT_EQ(static_cast<UniqueItem&>(*item).uniqueId(), 5);
        EXPECT_EQ(loot.droppedUniques.count(5), 1u);
    }
    {
        // Dropped once on this level, it is not picked again: the cascade goes on.
        crt::ScriptedDraws draws({0, 999, 999, 999, 0});
        ItemPtr item = loot.createItemOfBase(kRing, 10, 2, 0);
        EXPECT_EQ(testsupport::dynamicType(*item), typeid(MagicItem));
        EXPECT_EQ(draws.remaining(), 0u);
    }
    {
        // The set try: the amulet's highest piece of the level ("HSARUS' IRON COLLAR").
        crt::ScriptedDraws draws({999, 0, 0});
        ItemPtr item = loot.createItemOfBase(kAmulet, 8, 2, 0);
        ASSERT_EQ(testsupport::dynamicType(*item), typeid(SetItem));
        EXPECT_EQ(static_cast<SetItem&>(*item).setItemId(), 31);
        EXPECT_EQ(loot.droppedSetItems.count(31), 1u);
    }
}

// A change in the order or number of the draws changes what a seed makes.
TEST_F(LootManagerTest, ASeedMakesTheSameLevelItemEveryTime) {
    struct Case {
        std::uint32_t seed;
        DropQuality quality;
        int baseId;
        std::uint8_t classCode;
        std::int32_t affix0, affix1;
    };
    const Case cases[] = {
        {1, 0, 54, 9, 15, -1},  {2, 0, 56, 9, 18, -1}, {2, 2, 56, 8, -1, -1},
        {3, 0, 58, 10, 18, 71}, {3, 2, 58, 9, 65, -1}, {4, 0, 59, 9, 73, -1},
        {5, 0, 59, 9, -1, 23},  {5, 2, 59, 8, -1, -1}, {6, 2, 61, 9, 15, 54},
    };
    for (const Case& c : cases) {
        crt::srand(c.seed);
        ItemPtr item = loot.randomItemOfLevel(30, c.quality, creation::kCursedAffixesAllowed);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->baseId, c.baseId) << c.seed;
        EXPECT_EQ(item->classCode(), c.classCode) << c.seed;
        EXPECT_EQ(item->affixId(0), c.affix0) << c.seed;
        EXPECT_EQ(item->affixId(1), c.affix1) << c.seed;
    }
}

}  // namespace
