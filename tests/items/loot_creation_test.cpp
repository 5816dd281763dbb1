// The random item creators: the shapes of magic items by their draw, the affix counts of rare
// and crafted items, staff spells, potions by level, scrolls and recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "BaseItemIds.h"
#include "ItemDoubles.h"
#include "common/Random.h"
#include "items/EquipmentItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemMakers.h"
#include "items/LootManager.h"
#include "items/MagicItem.h"
#include "items/PotionItem.h"
#include "items/RareItem.h"
#include "support/DynamicType.h"

namespace {

using itemtest::RecordingServices;

using namespace baseitem;

// Makers that build a plain potion for any item asked of them and remember what was asked.
class RecordingMakers : public ItemMakers {
  public:
    // The makers are installed for as long as this object lives. The destructor takes them out
    // again, so no pointer to a dead object stays behind for the next test.
    RecordingMakers() { install(this); }
    ~RecordingMakers() override { install(nullptr); }

    ItemPtr scroll(int spellId, std::int32_t placement) override { return made(spellId); }
    ItemPtr spellBook(int spellId, std::int32_t placement) override { return made(spellId); }
    ItemPtr recipe(int recipeId, std::int32_t placement) override { return made(recipeId); }

    // The ids of scrolls, books and recipes go into the same list in the order they were asked
    // for, so a test should ask for one kind only.
    std::vector<int> asked;

  private:
    // The potion only serves as a result that is not null; what the tests look at is the recorded
    // id.
    ItemPtr made(int id) {
        asked.push_back(id);
        return std::make_unique<PotionItem>(0, 1);
    }
};

class LootCreationTest : public ::testing::Test {
  protected:
    // The manager is a single shared instance, so a difficulty set by an earlier test would still
    // hold here.
    void SetUp() override { loot.difficulty = 0; }
    LootManager& loot = LootManager::instance();
};

template <typename Slots>
int presentCount(const Slots& slots) {
    int count = 0;
    for (const AffixSlot& slot : slots) count += slot.present() ? 1 : 0;
    return count;
}

TEST_F(LootCreationTest, TheFirstDrawOfAMagicItemDecidesItsShape) {
    struct Case {
        int level;
        int draw;
        bool prefix, suffix;
    };
    // The draws lie on both sides of the boundaries. At level 1 a draw of 207 gives a prefix
    // alone, 208 to 624 a suffix alone, and 625 both. The boundaries move with the level: at level
    // 30 it is 1299 that gives both and 1300 a prefix alone.
    const Case cases[] = {
        {1, 207, true, false},   {1, 208, false, true},  {1, 624, false, true},
        {1, 625, true, true},    {2, 1000, true, false}, {30, 1299, true, true},
        {30, 1300, true, false},
    };
    // Only the first draw of each item is scripted. The affixes are then picked with draws from
    // the generator, and the seed keeps those the same in every run.
    crt::srand(3);
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({c.draw});
        ItemPtr item = loot.rollMagicItem(kRingMail, c.level, 0);
        ASSERT_NE(item, nullptr);
        const MagicItem& magic = static_cast<const MagicItem&>(*item);
        EXPECT_EQ(magic.prefix().present(), c.prefix) << c.level << " " << c.draw;
        EXPECT_EQ(magic.suffix().present(), c.suffix) << c.level << " " << c.draw;
    }
    // A base id of -1 names no base item, so nothing is made.
    EXPECT_EQ(loot.rollMagicItem(-1, 10, 0), nullptr);
}

TEST_F(LootCreationTest, ARareItemTakesMoreAffixesAtHigherLevels) {
    struct Case {
        int level;
        std::deque<int> draws;
        int prefixes, suffixes;
    };
    // One affix of each side is certain, and the scripted draws decide on more. At level 20 a 69
    // adds a second prefix while 70 adds no second suffix. At level 50 both zeros and the 74 add
    // one, the 75 does not, which gives 3 and 2. At level 90 six zeros add three to each side.
    const Case cases[] = {
        {0, {}, 1, 1},
        {20, {69, 70}, 2, 1},
        {50, {0, 0, 74, 75}, 3, 2},
        {90, {0, 0, 0, 0, 0, 0}, 4, 4},
    };
    crt::srand(8);
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        ItemPtr item = loot.rollRareItem(kRingMail, c.level, 0);
        // The class is checked first because the cast below does not check it.
        ASSERT_EQ(testsupport::dynamicType(*item), typeid(RareItem));
        const RareItem& rare = static_cast<const RareItem&>(*item);
        EXPECT_EQ(presentCount(rare.prefixes()), c.prefixes) << c.level;
        EXPECT_EQ(presentCount(rare.suffixes()), c.suffixes) << c.level;
    }
}

TEST_F(LootCreationTest, ARareStaffAlwaysCarriesASpellOfItsLevel) {
    RecordingServices services;
    ItemSpellFacts firebolt;
    firebolt.staffLevel = 1;
    firebolt.staffPrice = 50;
    firebolt.chargesMin = 10;
    firebolt.chargesMax = 20;
    services.spells[4] = firebolt;
    // This spell differs from the first only in its price of 0, which keeps it off staves. That
    // leaves spell 4 as the one choice, so the expected id does not depend on the seed.
    ItemSpellFacts unpriced = firebolt;
    unpriced.staffPrice = 0;
    services.spells[6] = unpriced;
    crt::srand(21);
    ItemPtr rare = loot.rollRareItem(kShortStaff, 4, 0);
    EXPECT_EQ(rare->spellOrAmount, 4);
    EXPECT_TRUE(rare->flags & ITM_BASE::kHasCharges);
}

TEST_F(LootCreationTest, PotionsByLevelAndDraw) {
    struct Case {
        int level;
        std::deque<int> draws;
        std::int32_t baseId;
    };
    // The first draw picks the strength by level: at level 40 a 79 gives full healing and an 80 an
    // elixir, at level 1 a 63 gives mana and a 64 full mana. The second draw picks the kind, as
    // with 0 for strength and 3 for vitality among the elixirs.
    const Case cases[] = {
        {40, {80, 0}, PotionItem::kStrengthElixir}, {40, {80, 3}, PotionItem::kVitalityElixir},
        {40, {79, 0}, PotionItem::kFullHealing},    {1, {63, 5}, PotionItem::kMana},
        {1, {64, 9}, PotionItem::kFullMana},        {11, {43, 4}, PotionItem::kHealing},
    };
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        ItemPtr potion = loot.randomPotion(c.level, creation::kOnGround);
        EXPECT_EQ(potion->baseId, c.baseId) << c.level;
        // Both scripted draws must be used up; a potion made with fewer draws would shift the
        // random sequence for whatever is made next.
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

TEST_F(LootCreationTest, ScrollsComeFromThePricedSpellsOfTheLevel) {
    RecordingServices services;
    RecordingMakers makers;
    ItemSpellFacts first;
    first.scrollLevel = 1;
    first.scrollPrice = 10;
    ItemSpellFacts second = first;
    second.scrollLevel = 2;
    ItemSpellFacts unpriced = first;
    unpriced.scrollPrice = 0;
    services.spells = {{3, first}, {5, second}, {7, unpriced}};
    // The draw is 1 both times, so only the level changes the choice. Level 0 still finds spell 3,
    // which is of level 1. At level 2 spell 5 qualifies too and is taken. Spell 7 has no price and
    // is not asked for.
    for (int level : {0, 2}) {
        crt::ScriptedDraws draws({1});
        EXPECT_NE(loot.randomScroll(level), nullptr);
    }
    EXPECT_EQ(makers.asked, (std::vector<int>{3, 5}));
    // With no spell to choose from the answer is null, and the makers are not asked.
    services.spells.clear();
    EXPECT_EQ(loot.randomScroll(10), nullptr);
}

TEST_F(LootCreationTest, RandomRecipesComeFromTheLevelWindowAndNeverAreRecipeZero) {
    RecordingMakers makers;
    crt::srand(17);
    // The first recipes picked at random are of level 18.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(loot.randomRecipe(15, 0), nullptr);
    for (int i = 0; i < 20; ++i) loot.randomRecipe(30, 0);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(makers.asked.empty());
    for (int id : makers.asked) {
        EXPECT_GT(id, 0);
        // The level is read as a signed byte, so a stored 255 counts as -1 and fails the lower
        // bound instead of passing for a high level.
        const int level = static_cast<std::int8_t>(itemdb::recipe(id).level);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 30);
    }
}

TEST_F(LootCreationTest, TheGamblePageMakesThreeQualityDrawsAndNeverABasicItem) {
    struct Case {
        std::deque<int> draws;  // the base pick, then unique, set and rare
        std::uint8_t classCode;
    };
    // In the first case unique and set miss at 999 and rare hits at 0. In the second rare misses
    // as well, the item falls back to magic, and the fifth draw, 700, goes to the magic item
    // itself, whose first draw decides its shape.
    const Case cases[] = {{{0, 999, 999, 0}, RareItem::kClassCode},
                          {{0, 999, 999, 999, 700}, MagicItem::kClassCode}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws(c.draws);
        ItemPtr item = loot.randomOfferItem(10);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->classCode(), c.classCode);
        EXPECT_EQ(item->durability, item->maxDurability);
        EXPECT_FALSE(item->flags & ITM_BASE::kIdentified);
    }
}

// Makers that remember the affixes a crafted item is made with.
class CraftMakers : public ItemMakers {
  public:
    CraftMakers() { install(this); }
    ~CraftMakers() override { install(nullptr); }

    ItemPtr craftedItem(int recipeId, const ITM_BASE& ingredient, const RareItem::AffixIds& p,
                        const RareItem::AffixIds& s) override {
        recipe = recipeId;
        // Only the base id is kept, because the ingredient is a reference that need not outlive
        // the call.
        baseId = ingredient.baseId;
        prefixes = p;
        suffixes = s;
        return std::make_unique<PotionItem>(0, 1);
    }

    // Both start at -1 since 0 could be a real id; a test can then tell that nothing was made.
    int recipe = -1, baseId = -1;
    RareItem::AffixIds prefixes{}, suffixes{};
};

// The first craft recipe whose level lies in the range, -1 when none.
int craftRecipeOfLevel(int low, int high) {
    // The row number is itself the recipe id that createCraftedItem takes. Rows of another kind
    // are passed over even when their level fits.
    const auto& recipes = itemDatabase().craftRecipes;
    for (int row = 0; row < itemdata::kCraftRecipeCount; ++row) {
        const int level = recipes[row].level;
        if (recipes[row].kind == itemdata::recipe::kCraft && level >= low && level <= high)
            return row;
    }
    return -1;
}

TEST_F(LootCreationTest, ACraftedItemDrawsItsAffixCountsAndWindowFromItsRecipesLevel) {
    struct Case {
        const char* what;
        int lowLevel, highLevel, fewest, most;
    };
    const Case cases[] = {
        {"up to level 20 one of each", 1, 20, 1, 1},
        {"above 50 two or three of each", 51, 80, 2, 3},
    };
    CraftMakers makers;
    const EquipmentItem ingredient(kRingMail, ITM_BASE::kPlacedCarried, true, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int recipe = craftRecipeOfLevel(c.lowLevel, c.highLevel);
        // A result of -1 must stop the test here, as the next line uses it as an index into the
        // table.
        ASSERT_GE(recipe, 0);
        const int d = itemDatabase().craftRecipes[recipe].level;
        // The affix window follows from the recipe level in whole numbers. Level 60 gives 60 / 3 -
        // 10 = 10 up to 64. Level 18 would give -4, which is raised to 1, up to 22. The upper end
        // is never below 6, which matters only for level 1.
        const int windowLow = std::clamp(d / 3 - 10, 1, 28);
        const int windowHigh = std::max(d + 4, 6);
        // The counts and ids are random, so each recipe is tried with twenty seeds; a failure can
        // be repeated because each seed is set just before the item is made.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            crt::srand(seed);
            ASSERT_NE(loot.createCraftedItem(recipe, &ingredient), nullptr);
            EXPECT_EQ(makers.recipe, recipe);
            EXPECT_EQ(makers.baseId, kRingMail);
            for (const RareItem::AffixIds* side : {&makers.prefixes, &makers.suffixes}) {
                // Empty places hold -1, so the number of other ids is the number of affixes drawn
                // for this side.
                const int count = static_cast<int>(std::count_if(
                    side->begin(), side->end(), [](std::int32_t id) { return id != -1; }));
                EXPECT_GE(count, c.fewest);
                EXPECT_LE(count, c.most);
            }
            for (std::int32_t id : makers.prefixes) {
                // An empty place has no affix row, so it must be skipped before its level is
                // looked up.
                if (id == -1) continue;
                EXPECT_GE(itemdata::prefixById(id).level, windowLow);
                EXPECT_LE(itemdata::prefixById(id).level, windowHigh);
            }
        }
    }
    // Nothing to craft on, or no such recipe: no item and no draw.
    crt::ScriptedDraws none({});
    EXPECT_EQ(loot.createCraftedItem(craftRecipeOfLevel(1, 20), nullptr), nullptr);
    // One id lies past the end of the table and the next is -1, the value craftRecipeOfLevel gives
    // when it finds nothing; both must be turned away before the table is read.
    EXPECT_EQ(loot.createCraftedItem(itemdata::kCraftRecipeCount + 1, &ingredient), nullptr);
    EXPECT_EQ(loot.createCraftedItem(-1, &ingredient), nullptr);
}

TEST_F(LootCreationTest, UnbuiltClassesMakeNothing) {
    // The makers that make nothing, whatever makers a game made earlier in the process left.
    ItemMakers::install(nullptr);
    const EquipmentItem ingredient(kRingMail, ITM_BASE::kPlacedCarried, true, -1);
    // The recipe and the ingredient are both good here, so the null can only come from the makers.
    EXPECT_EQ(loot.createCraftedItem(craftRecipeOfLevel(1, 20), &ingredient), nullptr);
    EXPECT_EQ(loot.createQuestItem(23, 1), nullptr);
}

}  // namespace
