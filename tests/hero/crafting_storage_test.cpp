// The crafting bench: the item classes recipes work on, crafting, transmuting and upgrading with
// what each takes and leaves, the recipe texts, salvaging, the known recipes and their section.
#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

#include "../items/BaseItemIds.h"
#include "../items/CraftingIds.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "common/SaveLayout.h"
#include "hero/CraftingStorage.h"
#include "items/CraftedItem.h"
#include "items/EquipmentItem.h"
#include "items/GemItem.h"
#include "items/ItemClassMakers.h"
#include "items/MagicItem.h"
#include "items/RecordItem.h"

namespace {

using namespace baseitem;
using namespace craftingid;

// Each test runs on a new CraftingStorage with the item makers installed. The helpers put counted
// materials into its materials grid and read a grid back as counts per gem id, so a test can
// compare what a recipe took and left as a whole.
class CraftingStorageTest : public ::testing::Test {
  protected:
    // The storage member is built before this body runs and destroyed after the destructor body.
    // The makers are therefore there for the test itself but not while the storage is set up or
    // torn down.
    CraftingStorageTest() { ItemMakers::install(&ItemClassMakers::instance()); }
    ~CraftingStorageTest() override { ItemMakers::install(nullptr); }

    // The 100 is the largest stack: adding 60 pieces twice gives one stack of 100 and one of 20. A
    // failed ASSERT leaves only this helper, so the test calling it would still go on.
    void addMaterial(int gem, int count) {
        ASSERT_TRUE(storage.materialsGrid.addStackable(kMaterialLocation, gem, 100, count));
    }
    // The materials of WARRIOR'S WEAPON, one of them short by `short` pieces.
    void warriorsMaterials(int shortGem = -1) {
        // Pairs of gem id and count, in the order in which the recipe text names them: 27, 10 is
        // its "10 x AZURE OIL".
        const std::pair<int, int> words[] = {{26, 2}, {27, 10}, {28, 2},
                                             {0, 10}, {16, 10}, {12, 10}};
        // The gem equal to shortGem gets one piece less, so 16 gives 9 instead of 10. The default
        // -1 equals no id in the list and leaves the amounts complete.
        for (auto [gem, count] : words) addMaterial(gem, gem == shortGem ? count - 1 : count);
    }
    std::int32_t held(const ItemGrid& grid, int gem) const {
        return grid.countStackable(kMaterialLocation, gem);
    }
    // Takes a snapshot of ids 0 to 39. Comparing whole maps also catches a gem that should not be
    // there, which asking for single counts would miss.
    std::map<int, std::int32_t> materials(const ItemGrid& grid) const {
        std::map<int, std::int32_t> all;
        for (int gem = 0; gem < 40; ++gem) {
            // Zero counts are left out, so a used up gem is absent from the map and an empty grid
            // gives an empty map.
            if (std::int32_t n = held(grid, gem)) all[gem] = n;
        }
        return all;
    }

    CraftingStorage storage;
};

// Builds one item per row and asks the class test directly, without a storage or the item makers.
TEST(CraftingClassTest, EachRequiredClassTakesItsItems) {
    struct Case {
        int requiredClass;
        int baseId;
        std::uint32_t flags;
        bool passes;
    };
    const std::uint32_t magic = ITM_BASE::kMagic, crafted = ITM_BASE::kCrafted,
                        rare = ITM_BASE::kRare, set = ITM_BASE::kSet, unique = ITM_BASE::kUnique;
    // Classes 0 to 19 are tried on the base alone, 20 to 24 on plate mail with a quality flag and
    // 25 to 29 on a short sword with one. Classes may overlap: plate mail passes both 0 and 3,
    // base 97 both 9 and 14. Class 30 lies past the last one and takes nothing.
    const Case cases[] = {
        {0, kPlateMail, 0, true},
        {0, kCap, 0, false},
        {1, 64, 0, true},
        {1, kPlateMail, 0, false},
        {2, 72, 0, true},
        {2, 64, 0, false},
        {3, kPlateMail, 0, true},
        {3, 72, 0, false},
        {4, kCap, 0, true},
        {4, kBuckler, 0, false},
        {5, kCrown, 0, true},
        {5, kCap, 0, false},
        {6, kBuckler, 0, true},
        {6, kCap, 0, false},
        {7, kShortSword, 0, true},
        {7, 124, 0, false},
        {8, 124, 0, true},
        {8, kShortSword, 0, false},
        {9, 97, 0, true},
        {9, kShortSword, 0, false},
        {10, 105, 0, true},
        {10, 97, 0, false},
        {11, 106, 0, true},
        {11, 97, 0, false},
        {12, kShortBow, 0, true},
        {12, kShortStaff, 0, false},
        {13, kShortStaff, 0, true},
        {13, kShortBow, 0, false},
        {14, 97, 0, true},
        {14, 106, 0, false},
        {15, kShortStaff, 0, true},
        {15, kShortSword, 0, false},
        {16, kShortStaff, 0, true},
        {16, kShortBow, 0, false},
        {17, kRing, 0, true},
        {17, 43, 0, false},
        {18, 43, 0, true},
        {18, kRing, 0, false},
        {19, kSash, 0, true},
        {19, kRing, 0, false},
        {20, kPlateMail, magic, true},
        {20, kPlateMail, rare, false},
        {20, kRing, magic, false},
        {20, kShortSword, magic, false},
        {21, kPlateMail, crafted, true},
        {22, kPlateMail, rare, true},
        {23, kPlateMail, set, true},
        {24, kPlateMail, unique, true},
        {24, kPlateMail, 0, false},
        {25, kShortSword, magic, true},
        {25, kPlateMail, magic, false},
        {26, kShortSword, crafted, true},
        {27, kShortSword, rare, true},
        {28, kShortSword, set, true},
        {29, kShortSword, unique, true},
        {29, kShortSword, magic, false},
        // An upgraded base has no counterpart of its own.
        {20, 178, magic, false},
        {30, kPlateMail, magic, false},
    };
    for (const Case& c : cases) {
        EquipmentItem item(c.baseId, 1, true);
        // The flag is added to those the constructor has set instead of replacing them.
        item.flags |= c.flags;
        EXPECT_EQ(crafting::passesClassTest(item, c.requiredClass), c.passes)
            << "class " << c.requiredClass << ", base " << c.baseId;
    }
}

// Places are given as row, then column. A search down the columns would meet the ring at (1, 0)
// first, so the expected (0, 1) settles the order.
TEST_F(CraftingStorageTest, FindsTheFirstItemOfTheClassRowByRow) {
    ASSERT_TRUE(storage.workGrid.place(std::make_unique<EquipmentItem>(kRing, 1, true), 0, 1));
    ASSERT_TRUE(storage.workGrid.place(std::make_unique<EquipmentItem>(kRing, 1, true), 1, 0));
    EXPECT_EQ(storage.findBaseItem(17), storage.workGrid.itemAt(0, 1));
    // No ring belongs to class 16, and 30 is not a class. Both give null, the same as an empty
    // grid would.
    EXPECT_EQ(storage.findBaseItem(16), nullptr);
    EXPECT_EQ(storage.findBaseItem(30), nullptr);
}

TEST_F(CraftingStorageTest, CraftingReplacesTheBaseItemAndUsesUpExactlyTheIngredients) {
    // The grid owns the sword once it is placed. The checks after the craft go back to the cell
    // instead of using this pointer, because a different object stands there by then.
    EquipmentItem* sword = new EquipmentItem(kShortSword, 1, true);
    ASSERT_TRUE(storage.workGrid.place(std::unique_ptr<ITM_BASE>(sword), 0, 1));
    warriorsMaterials();
    addMaterial(kTopaz, 5);  // not an ingredient
    ASSERT_TRUE(storage.craft(kWarriorsWeapon));
    // The sword was put at (0, 1) and not in the first cell, so a result that simply went to the
    // first free place would be noticed.
    ITM_BASE* result = storage.workGrid.itemAt(0, 1);
    // This has to be an ASSERT, because the static_cast further down is valid only for a
    // CraftedItem.
    ASSERT_NE(dynamic_cast<CraftedItem*>(result), nullptr);
    GridCell cell;
    ASSERT_TRUE(storage.workGrid.findItemCell(*result, cell));
    EXPECT_EQ(cell, (GridCell{0, 1}));
    EXPECT_EQ(result->baseId, kShortSword);
    EXPECT_EQ(static_cast<CraftedItem*>(result)->recipeId(), kWarriorsWeapon);
    // The ingredients were supplied in exact amounts, so they vanish from the map, while the five
    // topazes stay because the recipe does not name them.
    EXPECT_EQ(materials(storage.materialsGrid), (std::map<int, std::int32_t>{{kTopaz, 5}}));
}

TEST_F(CraftingStorageTest, ARefusedCraftOrUpgradeChangesNothingAndSaysWhy) {
    using Outcome = CraftingStorage::Outcome;
    struct Case {
        int recipe;
        int baseId;           // in the work grid; -1 none
        std::uint32_t flags;  // of the base item
        int shortGem;         // the ingredient one piece short; -1 none
        Outcome outcome;
    };
    // Each row has one reason to fail. With shortGem -1 the materials are complete, so a
    // kNoBaseItem row fails for its item alone; in the kMissingMaterials rows the item fits and
    // one ingredient lacks a piece.
    const Case cases[] = {
        {kWarriorsWeapon, -1, 0, -1, Outcome::kNoBaseItem},
        {kWarriorsWeapon, kRing, 0, -1, Outcome::kNoBaseItem},
        {kWarriorsWeapon, kShortSword, 0, 16, Outcome::kMissingMaterials},
        {kWarriorsWeapon, kShortSword, 0, 26, Outcome::kMissingMaterials},
        {kUpgradeMagicArmour, kPlateMail, 0, -1, Outcome::kNoBaseItem},
        {kUpgradeMagicArmour, 178, ITM_BASE::kMagic, -1, Outcome::kNoBaseItem},
        {kUpgradeMagicArmour, kPlateMail, ITM_BASE::kMagic, 10, Outcome::kMissingMaterials},
        {178, kShortSword, 0, -1, Outcome::kNoRecipe},
        {-1, kShortSword, 0, -1, Outcome::kNoRecipe},
    };
    for (const Case& c : cases) {
        // Without this the materials of earlier rows would add up, and an ingredient meant to be
        // one piece short would be there in plenty.
        storage.clear();
        if (c.baseId >= 0) {
            auto item = std::make_unique<EquipmentItem>(c.baseId, 1, true);
            item->flags |= c.flags;
            ASSERT_TRUE(storage.workGrid.place(std::move(item), 0, 0));
        }
        // The upgrade needs 15, 4 and 6 pieces, so a shortGem of 10 leaves 5 of the last. All
        // other rows, the unknown recipes included, get the weapon's materials, so kNoRecipe is
        // not reported for want of materials.
        if (c.recipe == kUpgradeMagicArmour) {
            for (auto [gem, count] : {std::pair{27, 15}, {29, 4}, {10, 6}})
                addMaterial(gem, gem == c.shortGem ? count - 1 : count);
        } else {
            warriorsMaterials(c.shortGem);
        }
        const std::map<int, std::int32_t> before = materials(storage.materialsGrid);
        const ITM_BASE* base = storage.workGrid.itemAt(0, 0);
        // The base id is copied beforehand because an upgrade changes the item in place: the
        // pointer would still match after a wrongly done upgrade, and only the id would show it.
        const std::int32_t baseId = base ? base->baseId : -1;
        EXPECT_EQ(storage.carryOut(c.recipe), c.outcome) << c.recipe << " " << c.baseId;
        EXPECT_EQ(materials(storage.materialsGrid), before) << c.recipe << " " << c.baseId;
        EXPECT_EQ(storage.workGrid.itemAt(0, 0), base);
        if (base) {
            EXPECT_EQ(base->baseId, baseId);
        }
    }
}

TEST_F(CraftingStorageTest, UpgradingTurnsTheItemIntoItsUpgradedBaseInPlace) {
    auto armour = std::make_unique<MagicItem>(kPlateMail, 1, true, -1, 12, -1, true);
    // Kept to compare addresses afterwards: an upgrade must leave this very object in the cell,
    // whereas a craft puts a new one there.
    ITM_BASE* item = armour.get();
    ASSERT_TRUE(storage.workGrid.place(std::move(armour), 0, 0));
    // One piece more of gem 27 than the 15 the upgrade takes, so exactly 1 must be left.
    for (auto [gem, count] : {std::pair{27, 16}, {29, 4}, {10, 6}}) addMaterial(gem, count);
    ASSERT_TRUE(storage.craft(kUpgradeMagicArmour));
    EXPECT_EQ(storage.workGrid.itemAt(0, 0), item);
    EXPECT_EQ(item->baseId, kPlateMail + 101);
    EXPECT_EQ(materials(storage.materialsGrid), (std::map<int, std::int32_t>{{27, 1}}));
}

// Recipe 0 handles all the stones in one go: 7 flawed amethysts give 2 amethysts and leave 1, and
// 3 flawed topazes give 1 and leave none. The products go to the work grid, the remainder stays
// among the materials.
TEST_F(CraftingStorageTest, TransmutingMakesOneOfTheNextGradeOfEveryThree) {
    addMaterial(kFlawedAmethyst, 7);
    addMaterial(kFlawedTopaz, 3);
    ASSERT_TRUE(storage.craft(0));
    EXPECT_EQ(materials(storage.materialsGrid),
              (std::map<int, std::int32_t>{{kFlawedAmethyst, 1}}));
    EXPECT_EQ(materials(storage.workGrid),
              (std::map<int, std::int32_t>{{kAmethyst, 2}, {kTopaz, 1}}));
    EXPECT_NE(dynamic_cast<GemItem*>(storage.workGrid.itemAt(0, 0)), nullptr);
}

TEST_F(CraftingStorageTest, TransmutingTooFewOrWithoutRoomChangesNothing) {
    using Outcome = CraftingStorage::Outcome;
    // Ids 0, 4, 8 up to 20 get two pieces each. That makes twelve pieces in all but never three of
    // one kind, so different stones must not be counted together.
    for (int stone = 0; stone < 6; ++stone) addMaterial(stone * 4, 2);
    const std::map<int, std::int32_t> few = materials(storage.materialsGrid);
    EXPECT_EQ(storage.carryOut(0), Outcome::kMissingMaterials);
    EXPECT_EQ(materials(storage.materialsGrid), few);
    EXPECT_TRUE(storage.workGrid.empty());

    // Three flawed rubies but the work slots full of something else: reported, not done.
    addMaterial(16, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            ASSERT_TRUE(storage.workGrid.place(std::make_unique<EquipmentItem>(kRing, 1, true), row,
                                               column));
    }
    // Taken after the third ruby was added, so the comparison shows that the three are not used up
    // when their product has nowhere to go.
    const std::map<int, std::int32_t> three = materials(storage.materialsGrid);
    EXPECT_EQ(storage.carryOut(0), Outcome::kNoRoom);
    EXPECT_EQ(materials(storage.materialsGrid), three);
    // Transmutes are recipes 0 to 2 only.
    EXPECT_EQ(storage.carryOut(3), Outcome::kNoBaseItem);
}

TEST_F(CraftingStorageTest, TheRecipeTextColoursWhatIsThereAndWhatIsMissing) {
    std::vector<std::string> lines;
    // The result is the number of lines: four effects, an empty line, the heading, the item class
    // and six ingredients make 13.
    EXPECT_EQ(storage.recipeDescription(lines, kWarriorsWeapon), 13);
    const std::vector<std::string> missing = {
        // The effect names of the fixed affixes: STRONG, VERVE, HEALTH.
        "[3]INCREASED ARMOR",
        "[3]VITALITY BONUS",
        "[3]REDUCED DAMAGE TAKEN",
        "[3]RANDOM MAGIC PROPERTIES",
        "",
        "CRAFTING REQUIREMENTS:",
        "[2]MELEE WEAPON",
        "[2]2 x CRIMSON OIL",
        "[2]10 x AZURE OIL",
        "[2]2 x ARCANE TOKEN",
        "[2]10 x FLAWED AMETHYST",
        "[2]10 x FLAWED RUBY",
        "[2]10 x FLAWED EMERALD",
    };
    EXPECT_EQ(lines, missing);
    // Only the sword and the azure oil are supplied. Their lines must change from [2], missing, to
    // [8], present, while the arcane token stays at [2], so each line is judged for itself.
    ASSERT_TRUE(
        storage.workGrid.place(std::make_unique<EquipmentItem>(kShortSword, 1, true), 0, 0));
    addMaterial(27, 10);
    lines.clear();
    storage.recipeDescription(lines, kWarriorsWeapon);
    EXPECT_EQ(lines[6], "[8]MELEE WEAPON");
    EXPECT_EQ(lines[8], "[8]10 x AZURE OIL");
    EXPECT_EQ(lines[9], "[2]2 x ARCANE TOKEN");

    lines.clear();
    // A transmute has just two lines and no colour marks, whatever is in the grids.
    EXPECT_EQ(storage.recipeDescription(lines, 1), 2);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"TRANSMUTE REQUIREMENTS:", "3 X EQUAL REGULAR GEM"}));
    lines.clear();
    // The short sword is still in the work grid but is no magic armour, so the class line is
    // marked missing.
    storage.recipeDescription(lines, kUpgradeMagicArmour);
    EXPECT_EQ(lines[0], "UPGRADE REQUIREMENTS:");
    EXPECT_EQ(lines[1], "[2]MAGIC REGULAR ARMOR");
}

TEST_F(CraftingStorageTest, RecipesAreListedInOrderAndNamedOnlyWithinTheTable) {
    for (int id : {141, 3, 177, 13}) storage.learn(id);
    // The 999 already in the list shows that known recipes are appended. It is not counted in the
    // returned 4, nor sorted in among them.
    std::vector<std::uint16_t> ids{999};
    EXPECT_EQ(storage.knownRecipes(ids), 4);
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{999, 3, 13, 141, 177}));
    EXPECT_EQ(CraftingStorage::recipeName(141), "BLAZING ARMOR");
    EXPECT_EQ(CraftingStorage::recipeName(177), "HAND OF JUSTICE");
    // Ids run up to 177, so 178 is the first one without a name.
    EXPECT_EQ(CraftingStorage::recipeName(178), "NO DATA");
    EXPECT_EQ(CraftingStorage::recipeName(999), "NO DATA");
}

TEST_F(CraftingStorageTest, SalvagingFillsTheStoreAndKeepsWhatFindsNoRoomOrGivesNothing) {
    EXPECT_FALSE(storage.salvage()) << "nothing to salvage";
    ASSERT_TRUE(storage.salvageGrid.place(
        std::make_unique<MagicItem>(kRing, 1, true, -1, 2, 2, true), 0, 0));
    // A plain ring lies beside the magic one: salvage must report success for the one it took
    // apart and still leave this one in its cell.
    ASSERT_TRUE(storage.salvageGrid.place(std::make_unique<EquipmentItem>(kRing, 1, true), 0, 1));
    // One azure oil (magic items' own), a lucky affix giving a flawed topaz, no token.
    crt::ScriptedDraws draws({0, 10, 1, 50, 99});
    EXPECT_TRUE(storage.salvage());
    EXPECT_EQ(materials(storage.storeGrid),
              (std::map<int, std::int32_t>{{27, 1}, {kFlawedTopaz, 1}}));
    EXPECT_EQ(storage.salvageGrid.itemAt(0, 0), nullptr);
    EXPECT_NE(storage.salvageGrid.itemAt(0, 1), nullptr) << "a plain item stays";

    // A store with every cell taken by other full stacks takes nothing: the item stays.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Cells still holding materials from the first salvage are skipped, and only the empty
            // ones get a full stack of 100.
            if (!storage.storeGrid.itemAt(row, column)) {
                ASSERT_TRUE(
                    storage.storeGrid.place(std::make_unique<GemItem>(20, 1, 100), row, column));
            }
        }
    }
    ASSERT_TRUE(storage.salvageGrid.place(
        std::make_unique<MagicItem>(kRing, 1, true, -1, 2, 2, true), 1, 0));
    // The same draws as before except the third, now 3 instead of 1.
    crt::ScriptedDraws more({0, 10, 3, 50, 99});
    EXPECT_FALSE(storage.salvage());
    EXPECT_NE(storage.salvageGrid.itemAt(1, 0), nullptr);

    // A magic item that gives nothing (a damaged record kept as read) is kept too.
    storage.storeGrid.clear();
    // The magic flag rules out the reason that kept the plain ring, and the store was just
    // cleared, so lack of room cannot be the cause either.
    auto record = std::make_unique<RecordItem>(9, RecordItem::Body{});
    record->flags |= ITM_BASE::kMagic;
    ASSERT_TRUE(storage.salvageGrid.place(std::move(record), 2, 0));
    // The magic ring left over from the full store must go first: with the store empty it could be
    // salvaged, and the call would no longer return false.
    storage.salvageGrid.removeItem(storage.salvageGrid.itemAt(1, 0));
    EXPECT_FALSE(storage.salvage());
    EXPECT_NE(storage.salvageGrid.itemAt(2, 0), nullptr);
    EXPECT_TRUE(storage.storeGrid.empty());
}

TEST_F(CraftingStorageTest, AddingMaterialFillsTheLastStacksFirstThenMakesGems) {
    addMaterial(kTopaz, 60);
    addMaterial(kTopaz, 60);  // tops the first up to 100, a new stack of 20
    ASSERT_NE(storage.materialsGrid.itemAt(0, 0), nullptr);
    EXPECT_EQ(storage.materialsGrid.itemAt(0, 0)->stackCount(), 100);
    // The second stack lies below the first at (1, 0), not beside it at (0, 1).
    EXPECT_EQ(storage.materialsGrid.itemAt(1, 0)->stackCount(), 20);
    // Too large an amount is refused as a whole. The stack of 20 could have taken 80 more pieces,
    // but the total stays at 120.
    EXPECT_FALSE(storage.materialsGrid.addStackable(kMaterialLocation, kTopaz, 100, 17 * 100));
    EXPECT_FALSE(storage.materialsGrid.addStackable(kMaterialLocation, kTopaz, 100, -5));
    EXPECT_EQ(held(storage.materialsGrid, kTopaz), 120);
}

TEST(CraftingRecipeSectionTest, OnlyAByteOfOneOfATableRecipeReadsAsKnown) {
    CraftingStorage saved;
    // Learning an id outside the table has no effect: 177 is the last that counts, and 178 is
    // already ignored.
    for (int id : {0, 177, 178, 685, 999}) saved.learn(id);
    EXPECT_TRUE(saved.knows(177));
    EXPECT_FALSE(saved.knows(178));
    EXPECT_FALSE(saved.knows(685));
    ByteBuffer buffer(savelayout::kCharacterFileSize, false);
    saved.saveRecipes(buffer);
    const std::uint32_t at = savelayout::sectionOffset(savelayout::kRecipeSection);
    // The offset is pinned as a number because a shift in the layout would make existing saves
    // read from the wrong place.
    EXPECT_EQ(at, 27293u);
    // Each recipe has its own byte at the section start plus its id, 1 for known and 0 for
    // unknown.
    EXPECT_EQ(buffer.data()[at], 1);
    EXPECT_EQ(buffer.data()[at + 1], 0);
    EXPECT_EQ(buffer.data()[at + 177], 1);
    EXPECT_EQ(buffer.data()[at + 178], 0);
    EXPECT_EQ(buffer.data()[at + 685], 0);

    // The section lies outside the checksums: whatever stands there is read by the rules.
    buffer.data()[at + 5] = 2;
    // The values 2 and 0xff would pass a test for non-zero, but only exactly 1 counts. The bytes
    // set to 1 at 178, 685 and 999 must be ignored for their place.
    buffer.data()[at + 6] = 0xff;
    buffer.data()[at + 178] = 1;
    buffer.data()[at + 685] = 1;
    buffer.data()[at + 999] = 1;
    CraftingStorage loaded;
    loaded.loadRecipes(buffer);
    // Comparing the whole table shows that none of the altered bytes left a trace, even at ids
    // that knownRecipes might pass over.
    EXPECT_EQ(loaded.recipeKnown, saved.recipeKnown);
    std::vector<std::uint16_t> known;
    EXPECT_EQ(loaded.knownRecipes(known), 2);
    EXPECT_EQ(known, (std::vector<std::uint16_t>{0, 177}));
}

}  // namespace
