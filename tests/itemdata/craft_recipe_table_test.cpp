// The recipe table over all its rows: every column of every row as listed, ids, the rows written
// out in full, and the tier, family and set rules every recipe follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CraftRecipeRows.h"
#include "itemdata/AffixTables.h"
#include "itemdata/CraftRecipeTable.h"
#include "itemdata/GemTable.h"
#include "itemdata/ItemTexts.h"

using namespace itemdata;

namespace {

// Tests the recipe table in layers: stored values first, then the rules that tie groups of rows
// together. The rule tests walk fixed id ranges, namely transmutes, upgrades, class recipes,
// elemental sets and named recipes, so a row's position decides which rules apply to it. Recipes
// refer to affixes and materials by id, and the affix references are followed into the affix
// tables. Reads through craftRecipe send unknown ids to the closing row, while tests that need
// each row as stored index the detail table directly.
struct Ingredient {
    int count, gem;
};

// The ingredient list holds the filled slots alone; the comparison expects the remaining slots of
// the six to be in the empty form. An affix id of -1 marks an unused slot.
struct GivenRecipe {
    int id;
    const char* name;
    int prefixes[3];
    int suffixes[3];
    std::vector<Ingredient> ingredients;
    int kind, requiredClass, grade, level, sheetKind, price, appearance;
};

// Each entry is matched through its id, so the entries need not be contiguous or in order, but
// every id must lie inside the table since it is used as an index.
const std::vector<GivenRecipe> kGivenRecipes = {
    {0, "TRANSMUTE FLAWED GEM", {-1, -1, -1}, {-1, -1, -1}, {}, 1, 30, 0, -1, 0, 80000, 229},
    {1, "TRANSMUTE REGULAR GEM", {-1, -1, -1}, {-1, -1, -1}, {}, 1, 30, 1, 30, 0, 155000, 222},
    {3,
     "UPGRADE MAGIC ARMOR",
     {-1, -1, -1},
     {-1, -1, -1},
     {{15, 27}, {4, 29}, {6, 10}},
     2,
     20,
     1,
     34,
     3,
     175000,
     109},
    {12,
     "UPGRADE UNIQUE WEAPON",
     {-1, -1, -1},
     {-1, -1, -1},
     {{6, 25}, {5, 29}, {5, 7}, {4, 23}},
     2,
     29,
     2,
     52,
     3,
     265000,
     109},
    {13,
     "WARRIOR'S WEAPON",
     {119, -1, -1},
     {125, 53, -1},
     {{2, 26}, {10, 27}, {2, 28}, {10, 0}, {10, 16}, {10, 12}},
     0,
     16,
     0,
     22,
     0,
     115000,
     194},
    {34,
     "GUARDIAN'S WEAPON",
     {123, -1, -1},
     {27, 56, -1},
     {{5, 26}, {14, 27}, {2, 30}, {6, 3}, {4, 19}, {4, 15}},
     0,
     16,
     2,
     60,
     0,
     305000,
     194},
    {93,
     "SORCERER'S STAFF",
     {3, -1, -1},
     {10, -1, -1},
     {{2, 26}, {10, 27}, {2, 28}, {10, 8}, {10, 4}, {10, 20}},
     0,
     13,
     0,
     22,
     0,
     115000,
     193},
    {117,
     "DISCIPLE'S STAFF",
     {110, 110, -1},
     {10, -1, -1},
     {{2, 26}, {10, 27}, {2, 28}, {10, 8}, {10, 12}, {10, 20}},
     0,
     13,
     0,
     22,
     0,
     115000,
     197},
    {141,
     "BLAZING ARMOR",
     {66, 130, -1},
     {60, -1, -1},
     {{6, 24}, {6, 29}, {24, 18}},
     0,
     0,
     2,
     44,
     3,
     225000,
     196},
    {161,
     "GLACIAL ARMOR",
     {77, 135, -1},
     {69, -1, -1},
     {{6, 24}, {4, 30}, {20, 11}},
     0,
     0,
     2,
     58,
     3,
     295000,
     193},
    {173,
     "HARDENED IRON RING",
     {122, -1, -1},
     {56, 27, -1},
     {{12, 24}, {4, 30}, {10, 15}, {10, 19}},
     0,
     17,
     2,
     -1,
     0,
     285000,
     194},
    {177,
     "HAND OF JUSTICE",
     {56, 96, -1},
     {93, 81, -1},
     {{20, 25}, {20, 24}, {10, 30}, {10, 3}, {10, 15}, {10, 23}},
     0,
     10,
     3,
     -1,
     3,
     405000,
     195},
    {178, "RECIPE END", {-1, -1, -1}, {-1, -1, -1}, {}, 0, 30, 0, 0, 3, 0, 109},
};

std::string nameOf(int id) {
    // The conversion to std::string makes later comparisons go by text and not by pointer.
    return craftRecipe(id).name;
}

std::string lastWord(const std::string& name) {
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so a single word comes back
    // whole.
    return name.substr(name.rfind(' ') + 1);
}

}  // namespace

TEST(CraftRecipeTableTest, IdsAreRowsAndTheClosingRowIsNoRecipe) {
    for (int id = 0; id < kCraftRecipeTableRows; ++id) {
        // Reading the table directly covers the closing row 178 as well and shows up a row out of
        // place.
        EXPECT_EQ(detail::kCraftRecipes[id].id, id);
    }
    EXPECT_EQ(craftRecipe(177).id, 177);
    EXPECT_STREQ(detail::kCraftRecipes[178].name, "RECIPE END");
    // Ids the game does not know land on the closing row rather than past the table.
    EXPECT_STREQ(craftRecipe(178).name, "RECIPE END");
    EXPECT_STREQ(craftRecipe(-1).name, "RECIPE END");
}

// Every column of every row, the rows the design leaves open and the closing row included, so
// that no number of the table changes unnoticed.
TEST(CraftRecipeTableTest, EveryRowHoldsEveryColumnAsListed) {
    // Both arrays are indexed by the same row number below, so unequal sizes must end the test
    // first.
    ASSERT_EQ(std::size(reciperows::kRecipeRows), static_cast<std::size_t>(kCraftRecipeTableRows));
    for (int row = 0; row < kCraftRecipeTableRows; ++row) {
        const reciperows::RecipeRow& want = reciperows::kRecipeRows[row];
        const CraftRecipeRecord& got = detail::kCraftRecipes[row];
        SCOPED_TRACE("row " + std::to_string(row) + " " + want.name);
        EXPECT_EQ(got.id, want.id);
        EXPECT_STREQ(got.name, want.name);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got.prefixIds[i], want.prefixIds[i]) << "prefix " << i;
            EXPECT_EQ(got.suffixIds[i], want.suffixIds[i]) << "suffix " << i;
        }
        for (int i = 0; i < 6; ++i) {
            // Count and gem are compared unpacked, so a failure says which half of the word is
            // off.
            EXPECT_EQ(ingredientCount(got.ingredients[i]), want.ingredients[i].count)
                << "ingredient " << i;
            EXPECT_EQ(ingredientGem(got.ingredients[i]), want.ingredients[i].gem)
                << "ingredient " << i;
        }
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.requiredClass, want.requiredClass);
        EXPECT_EQ(got.grade, want.grade);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.sheetKind, want.sheetKind);
        EXPECT_EQ(got.price, want.price);
        EXPECT_EQ(got.appearanceVariant, want.appearanceVariant);
    }
}

TEST(CraftRecipeTableTest, WrittenOutRowsAreExactlyAsGiven) {
    for (const GivenRecipe& given : kGivenRecipes) {
        SCOPED_TRACE(given.name);
        // Direct indexing takes the closing row as stored, without craftRecipe's handling of
        // unknown ids.
        const CraftRecipeRecord& row = detail::kCraftRecipes[given.id];
        EXPECT_STREQ(row.name, given.name);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(row.prefixIds[i], given.prefixes[i]);
            EXPECT_EQ(row.suffixIds[i], given.suffixes[i]);
        }
        for (int i = 0; i < 6; ++i) {
            if (i < static_cast<int>(given.ingredients.size())) {
                EXPECT_EQ(ingredientCount(row.ingredients[i]), given.ingredients[i].count);
                EXPECT_EQ(ingredientGem(row.ingredients[i]), given.ingredients[i].gem);
            } else {
                // An empty slot has one stored form, count 0 with the marker gem, and the whole
                // word must match it.
                EXPECT_EQ(row.ingredients[i], makeIngredient(0, kEmptyIngredientGem));
            }
        }
        EXPECT_EQ(row.kind, given.kind);
        EXPECT_EQ(row.requiredClass, given.requiredClass);
        EXPECT_EQ(row.grade, given.grade);
        EXPECT_EQ(row.level, given.level);
        EXPECT_EQ(row.sheetKind, given.sheetKind);
        EXPECT_EQ(row.price, given.price);
        EXPECT_EQ(row.appearanceVariant, given.appearance);
    }
}

TEST(CraftRecipeTableTest, IngredientWordsPackCountAndGem) {
    const std::int32_t word = makeIngredient(24, 18);
    // Packing and unpacking must agree: 24 of gem 18 comes back as the same two numbers.
    EXPECT_EQ(ingredientCount(word), 24);
    EXPECT_EQ(ingredientGem(word), 18);
    EXPECT_FALSE(ingredientEmpty(word));
    EXPECT_TRUE(ingredientEmpty(makeIngredient(0, 7)));  // a zero count is empty whatever the gem
    EXPECT_TRUE(ingredientEmpty(makeIngredient(-2, 3)));
}

TEST(CraftRecipeTableTest, EveryRecipeNamesRealAffixesAndMaterials) {
    for (int id = 0; id < kCraftRecipeCount; ++id) {
        const CraftRecipeRecord& recipe = craftRecipe(id);
        SCOPED_TRACE(recipe.name);
        for (std::int16_t prefix : recipe.prefixIds) {
            if (prefix != -1) {
                // An id missing from the table would come back as some other row, so the returned
                // id tells whether the reference is real.
                EXPECT_EQ(prefixById(prefix).id, prefix);
            }
        }
        for (std::int16_t suffix : recipe.suffixIds) {
            if (suffix != -1) {
                EXPECT_EQ(suffixById(suffix).id, suffix);
            }
        }
        int filled = 0;
        for (std::int32_t word : recipe.ingredients) {
            if (ingredientEmpty(word)) {
                EXPECT_EQ(word, makeIngredient(0, kEmptyIngredientGem));
                // Empty slots are not counted, and their marker gem is kept out of the range
                // check.
                continue;
            }
            ++filled;
            EXPECT_GE(ingredientGem(word), 0);
            EXPECT_LE(ingredientGem(word), 30);  // gems, oils and rune tokens; no unused row
        }
        // Comparing two truth values checks both directions: a transmute asks for no materials,
        // and a recipe that asks for none is a transmute. The item class below is tied to
        // transmutes in the same way.
        EXPECT_EQ(filled == 0, recipe.kind == recipe::kTransmute);
        EXPECT_EQ(recipe.requiredClass == recipe::kNoItemClass, recipe.kind == recipe::kTransmute);
        EXPECT_NE(std::string(itemText(text::kRequiredClassFirst + recipe.requiredClass)), "");
        // Recipes of sheet kind 3 start at 237 and the others at 241.
        EXPECT_EQ(recipeSheetBase(id), recipe.sheetKind == 3 ? 237 : 241);
    }
}

TEST(CraftRecipeTableTest, TransmutesAndUpgradesFollowTheirQualities) {
    const int grades[] = {0, 1, 2}, levels[] = {-1, 30, 45}, prices[] = {80000, 155000, 230000};
    const int appearances[] = {229, 222, 190};
    for (int id = 0; id < 3; ++id) {
        const CraftRecipeRecord& recipe = craftRecipe(id);
        EXPECT_EQ(recipe.kind, recipe::kTransmute);
        EXPECT_EQ(recipe.grade, grades[id]);
        EXPECT_EQ(recipe.level, levels[id]);
        EXPECT_EQ(recipe.price, prices[id]);
        EXPECT_EQ(recipe.appearanceVariant, appearances[id]);
        EXPECT_EQ(recipe.sheetKind, 0);
    }
    // Both upgrade families share these columns, indexed by quality. Prices follow 5000 * (level +
    // 1): level 34 gives 175000 and level 52 gives 265000.
    const int upgradeLevels[] = {34, 40, 40, 46, 52};
    const int upgradePrices[] = {175000, 205000, 205000, 235000, 265000};
    for (int quality = 0; quality < 5; ++quality) {
        const CraftRecipeRecord& armour = craftRecipe(3 + quality);
        // Armour takes ids 3 to 7 and weapons 8 to 12, with classes 20 to 24 and 25 to 29 in the
        // same quality order.
        const CraftRecipeRecord& weapon = craftRecipe(8 + quality);
        SCOPED_TRACE(armour.name);
        EXPECT_EQ(armour.kind, recipe::kUpgrade);
        EXPECT_EQ(weapon.kind, recipe::kUpgrade);
        EXPECT_EQ(armour.requiredClass, 20 + quality);
        EXPECT_EQ(weapon.requiredClass, 25 + quality);
        EXPECT_EQ(armour.level, upgradeLevels[quality]);
        EXPECT_EQ(armour.price, upgradePrices[quality]);
        // Only the last quality, the one of UPGRADE UNIQUE WEAPON, has grade 2.
        EXPECT_EQ(armour.grade, quality == 4 ? 2 : 1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(armour.ingredients[i], weapon.ingredients[i]);
        EXPECT_EQ(armour.level, weapon.level);
        EXPECT_EQ(armour.price, weapon.price);
        EXPECT_EQ(armour.grade, weapon.grade);
        EXPECT_EQ(armour.sheetKind, 3);
        EXPECT_EQ(armour.appearanceVariant, 109);
    }
}

TEST(CraftRecipeTableTest, ClassFamiliesGoByTierAndNoun) {
    // Rows are tiers from lowest to highest and columns are the five lines, in the order that the
    // appearances below use.
    const char* tiers[4][5] = {
        {"WARRIOR'S", "ROGUE'S", "BARBARIAN'S", "SORCERER'S", "DISCIPLE'S"},
        {"CHAMPION'S", "SCOUT'S", "HIGHLANDER'S", "WIZARD'S", "ENCHANTER'S"},
        {"WARLORD'S", "STALKER'S", "REAVER'S", "MAGE'S", "CONJUROR'S"},
        {"GUARDIAN'S", "HARBINGER'S", "CONQUEROR'S", "ARCH-MAGE'S", "SPELLWEAVER'S"}};
    const int appearances[5] = {194, 195, 196, 193, 197};
    // The two upper tiers share grade 2, so grade alone does not tell them apart.
    const int tierGrades[4] = {0, 1, 2, 2};
    // amulet, weapon/staff/bow/shield, ring/helm/body armour, belt
    const int levels[4][4] = {
        {24, 22, 20, 18}, {38, 36, 34, 30}, {50, 48, 46, 44}, {62, 60, 58, 56}};
    // Same layout as the levels, with each price 5000 * (level + 1): 22 gives 115000 and 62 gives
    // 315000.
    const int prices[4][4] = {{125000, 115000, 105000, 95000},
                              {195000, 185000, 175000, 155000},
                              {255000, 245000, 235000, 225000},
                              {315000, 305000, 295000, 285000}};
    const std::pair<const char*, int> nouns[] = {
        {"WEAPON", 16}, {"STAFF", 13}, {"BOW", 12},  {"RING", 17}, {"AMULET", 18}, {"HELM", 4},
        {"MAIL", 2},    {"PLATE", 3},  {"ARMOR", 0}, {"BELT", 19}, {"SHIELD", 6}};
    // Starts as all nulls; the first recipe met for a tier and line fills its cell and becomes the
    // pattern for the rest.
    const CraftRecipeRecord* firstOfTier[4][5] = {};
    int seen = 0;
    for (int id = 13; id <= 140; ++id) {
        const CraftRecipeRecord& recipe = craftRecipe(id);
        const std::string name = recipe.name;
        SCOPED_TRACE(name);
        int tier = -1, line = -1;
        for (int t = 0; t < 4; ++t) {
            for (int l = 0; l < 5; ++l) {
                // A search limited to position 0 is a starts-with test, so MAGE'S does not match
                // inside ARCH-MAGE'S.
                if (name.rfind(std::string(tiers[t][l]) + " ", 0) == 0) tier = t, line = l;
            }
        }
        // Without a match tier and line stay at -1 and would index outside the arrays below.
        ASSERT_GE(tier, 0);
        const std::string noun = lastWord(name);
        // Stays -1 for an unlisted noun, which the class comparison then exposes.
        int requiredClass = -1;
        for (const auto& [word, cls] : nouns) {
            if (noun == word) requiredClass = cls;
        }
        // WARRIOR'S WEAPON falls through to column 1, which in tier 0 means level 22 and price
        // 115000. Nouns not named here, such as STAFF or SHIELD, take that column too.
        const int column = noun == "AMULET" ? 0
                           : noun == "BELT" ? 3
                           : (noun == "RING" || noun == "HELM" || noun == "MAIL" ||
                              noun == "PLATE" || noun == "ARMOR")
                               ? 2
                               : 1;
        EXPECT_EQ(recipe.kind, recipe::kCraft);
        EXPECT_EQ(recipe.requiredClass, requiredClass);
        EXPECT_EQ(recipe.grade, tierGrades[tier]);
        EXPECT_EQ(recipe.level, levels[tier][column]);
        EXPECT_EQ(recipe.price, prices[tier][column]);
        EXPECT_EQ(recipe.appearanceVariant, appearances[line]);
        EXPECT_EQ(recipe.sheetKind, 0);
        // Every recipe of a line and tier asks the same materials and gives the same affixes.
        const CraftRecipeRecord*& first = firstOfTier[tier][line];
        // first refers to the array cell itself, so the assignment lasts beyond this pass.
        if (first == nullptr) first = &recipe;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(recipe.prefixIds[i], first->prefixIds[i]);
            EXPECT_EQ(recipe.suffixIds[i], first->suffixIds[i]);
        }
        for (int i = 0; i < 6; ++i) EXPECT_EQ(recipe.ingredients[i], first->ingredients[i]);
        ++seen;
    }
    // Ids 13 to 140 make 140 - 13 + 1 = 128 recipes.
    EXPECT_EQ(seen, 128);
}

TEST(CraftRecipeTableTest, HigherTiersAskDearerMaterials) {
    // Within a line the same noun one tier up asks gems of a higher quality.
    for (int id = 13; id <= 140; ++id) {
        const CraftRecipeRecord& recipe = craftRecipe(id);
        int bestGemQuality = 0;
        for (std::int32_t word : recipe.ingredients) {
            // Materials that are not coloured gems are skipped; the best coloured gem decides.
            if (!ingredientEmpty(word) && isColouredGem(ingredientGem(word))) {
                bestGemQuality = std::max(bestGemQuality, gemQuality(ingredientGem(word)));
            }
        }
        // Grade 2 covers tiers 3 and 4; the level splits them, as tier 3 ends at 50 and tier 4
        // starts at 56. GUARDIAN'S WEAPON, grade 2 and level 60, is tier 4.
        const int tier = recipe.grade == 0 ? 1 : recipe.grade == 1 ? 2 : recipe.level >= 56 ? 4 : 3;
        EXPECT_EQ(bestGemQuality, tier) << recipe.name;
    }
}

TEST(CraftRecipeTableTest, ElementalSetsComeInPairsByGemColour) {
    // Each pair shares a gem colour and an appearance; the second name is the higher set, with
    // higher levels and prices.
    const char* pairs[4][2] = {{"BLAZING", "VOLCANIC"},
                               {"SPARKLING", "CHARGED"},
                               {"FREEZING", "GLACIAL"},
                               {"BRILLIANT", "RADIANT"}};
    const int colours[4] = {4, 1, 2, 5};
    const int appearances[4] = {196, 194, 193, 195};
    const char* nouns[4] = {"ARMOR", "HELM", "BELT", "SHIELD"};
    const int classes[4] = {0, 4, 19, 6};
    const int firstGems[4] = {24, 24, 22, 26}, secondGems[4] = {20, 20, 18, 22};
    const int firstLevels[4] = {44, 44, 42, 46}, secondLevels[4] = {58, 58, 56, 60};
    const int firstPrices[4] = {225000, 225000, 215000, 235000};
    const int secondPrices[4] = {295000, 295000, 285000, 305000};
    // The id runs on through all three loops, 4 * 2 * 4 = 32 recipes, so it covers 141 to 172.
    // GLACIAL ARMOR is 141 + 2 * 8 + 4 = 161.
    int id = 141;
    for (int pair = 0; pair < 4; ++pair) {
        for (int second = 0; second < 2; ++second) {
            for (int piece = 0; piece < 4; ++piece, ++id) {
                const CraftRecipeRecord& recipe = craftRecipe(id);
                SCOPED_TRACE(recipe.name);
                EXPECT_EQ(nameOf(id), std::string(pairs[pair][second]) + " " + nouns[piece]);
                EXPECT_EQ(recipe.requiredClass, classes[piece]);
                EXPECT_EQ(recipe.grade, 2);
                EXPECT_EQ(recipe.sheetKind, 3);
                EXPECT_EQ(recipe.appearanceVariant, appearances[pair]);
                EXPECT_EQ(recipe.level, second ? secondLevels[piece] : firstLevels[piece]);
                EXPECT_EQ(recipe.price, second ? secondPrices[piece] : firstPrices[piece]);
                EXPECT_EQ(recipe.ingredients[0], makeIngredient(6, 24));  // SILVER OIL
                // The first set of a pair adds 6 of material 29 to the oil, the second 4 of
                // material 30.
                EXPECT_EQ(recipe.ingredients[1],
                          second ? makeIngredient(4, 30) : makeIngredient(6, 29));
                // Gem ids go four to a colour, and the set chooses the third or fourth: BLAZING is
                // 4 * 4 + 2 = 18 and GLACIAL is 2 * 4 + 3 = 11.
                const int gem = colours[pair] * 4 + (second ? 3 : 2);
                EXPECT_EQ(recipe.ingredients[2],
                          makeIngredient(second ? secondGems[piece] : firstGems[piece], gem));
                EXPECT_TRUE(ingredientEmpty(recipe.ingredients[3]));
            }
        }
    }
}

TEST(CraftRecipeTableTest, NamedRecipesAreNeverPickedAtRandom) {
    for (int id = 173; id <= 177; ++id) {
        const CraftRecipeRecord& recipe = craftRecipe(id);
        // Level -1 is also held by TRANSMUTE FLAWED GEM, so it does not by itself mark a named
        // recipe.
        EXPECT_EQ(recipe.level, -1) << recipe.name;
        EXPECT_TRUE(recipe.grade == 2 || recipe.grade == 3) << recipe.name;
        EXPECT_EQ(recipe.kind, recipe::kCraft);
    }
    // No recipe can be picked at random at the lowest levels: the earliest one starts at 18.
    for (int id = 0; id < kCraftRecipeCount; ++id) {
        const int level = craftRecipe(id).level;
        // The 18 comes from the belts of the lowest class tier.
        EXPECT_TRUE(level == -1 || level >= 18) << craftRecipe(id).name;
    }
    // Two prefix slots may name one affix.
    EXPECT_EQ(craftRecipe(117).prefixIds[0], 110);
    EXPECT_EQ(craftRecipe(117).prefixIds[1], 110);
}
