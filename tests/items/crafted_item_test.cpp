// Crafted items: the recipe's affixes with the random ones, the merging of affixes of one
// attribute, what the item keeps of its ingredient, its flags, popup, salvage and record.
#include <gtest/gtest.h>

#include <algorithm>

#include "AffixIds.h"
#include "BaseItemIds.h"
#include "CraftingIds.h"
#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/CraftedItem.h"
#include "items/EquipmentItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemLoader.h"

namespace {

using namespace baseitem;
using namespace affixid;
using itemtest::lineWithId;

using namespace craftingid;

const RareItem::AffixIds kNoCraftIds = {-1, -1, -1, -1};

// Each spell-level prefix raises a spell of its own group: spell 10 + group.
class SpellOfEachGroup : public itemtest::RecordingServices {
  public:
    int spellOfGroup(int group) const override { return 10 + group; }
};

// Enough zero draws for any creation; the rolls take their lowest values.
std::deque<int> lowestCraftDraws() {
    return std::deque<int>(32, 0);
}

TEST(CraftedItemTest, AFixedAndARandomFireSuffixEndAsOneSlotOfTheirSums) {
    EquipmentItem ingredient(kPlateMail, 1, false);
    ingredient.durability = 3;  // worn out
    crt::ScriptedDraws draws(lowestCraftDraws());
    CraftedItem item(ingredient, kBlazingArmour, kNoCraftIds, {kFlame, -1, -1, -1});
    EXPECT_EQ(item.suffixes()[0].id, kBurning);
    EXPECT_EQ(item.suffixes()[0].value, 10 + 2);
    EXPECT_EQ(item.suffixes()[0].value2, 32 + 6);
    for (int i = 1; i < RareItem::kMaxSuffixSlots; ++i) EXPECT_FALSE(item.suffixes()[i].present());
    // The recipe's two prefixes, at their lowest values.
    EXPECT_EQ(item.prefixes()[0].id, kCrimson);
    EXPECT_EQ(item.prefixes()[0].value, 21);
    EXPECT_EQ(item.prefixes()[1].id, kCraftedPrefix);
    EXPECT_EQ(item.prefixes()[1].value, 5);
    // The ingredient's durability, and always identified.
    EXPECT_EQ(item.durability, 3);
    EXPECT_EQ(item.maxDurability, ingredient.maxDurability);
    const std::uint32_t marks = ITM_BASE::kCrafted | ITM_BASE::kRare | ITM_BASE::kIdentified;
    EXPECT_EQ(item.flags & marks, marks);
    EXPECT_EQ(item.labelKind(), 7);
    EXPECT_EQ(item.recipeId(), kBlazingArmour);
}

TEST(CraftedItemTest, ThePopupNamesTheRecipeUnderTheTwoWordName) {
    const EquipmentItem ingredient(kPlateMail, 1, false);
    crt::ScriptedDraws draws(lowestCraftDraws());
    const CraftedItem item(ingredient, kBlazingArmour, kNoCraftIds, kNoCraftIds);
    ItemInfoLines lines;
    item.describe(lines);
    ASSERT_NE(lineWithId(lines, -20), nullptr);
    EXPECT_EQ(lineWithId(lines, -20)->text, "BLAZING ARMOR");
    EXPECT_EQ(lineWithId(lines, -20)->colour, 7);
    ASSERT_NE(lineWithId(lines, -21), nullptr);
    EXPECT_EQ(lineWithId(lines, -21)->text.rfind("ARMAGEDDON ", 0), 0u);
    EXPECT_EQ(lineWithId(lines, -21)->colour, 7);
    std::string category;
    item.categoryText(category);
    EXPECT_EQ(category, "CRAFTED ITEM");
    // Its suffix line shows the merged fire damage.
    ASSERT_NE(lineWithId(lines, kBurning + 138), nullptr);
}

TEST(CraftedItemTest, SpellLevelPrefixesMergeOnlyWhenTheyRaiseTheSameSpell) {
    SpellOfEachGroup services;
    const EquipmentItem ingredient(kShortStaff, 1, false);
    // DISCIPLE'S STAFF: FOLLOWER'S twice (group 0), then DISCIPLE'S (group 1) and FINE drawn;
    // the levels 1..3 are drawn as 1, 2 and 3, FINE 20..30 as 25.
    std::deque<int> script = {0, 1, 2, 5};
    for (int d : lowestCraftDraws()) script.push_back(d);
    crt::ScriptedDraws draws(script);
    CraftedItem item(ingredient, kDisciplesStaff, {kDisciples, kFine, -1, -1}, kNoCraftIds);
    const AffixSlot want[RareItem::kSlots] = {
        {kFollowers, 10, 1 + 2}, {kDisciples, 11, 3}, {kFine, 25, 0}, {-1, 0, 0}};
    for (int i = 0; i < RareItem::kSlots; ++i) {
        EXPECT_EQ(item.prefixes()[i].id, want[i].id) << i;
        EXPECT_EQ(item.prefixes()[i].value, want[i].value) << i;
        EXPECT_EQ(item.prefixes()[i].value2, want[i].value2) << i;
    }
}

TEST(CraftedItemTest, SlotsTakeTheRecipesIdsFirstAndTheRandomOnesUntilFull) {
    const EquipmentItem ingredient(kPlateMail, 1, false);
    crt::ScriptedDraws draws(lowestCraftDraws());
    // Two fixed prefixes leave room for two of the four random ones; the charge prefix of an
    // item without charges is dropped, its slot left empty.
    CraftedItem item(ingredient, kBlazingArmour, {kPlentiful, kFine, kSpiders, kSharp},
                     {kStrength, kMaiming, kTheAges, -1});
    EXPECT_EQ(item.prefixes()[0].id, kCrimson);
    EXPECT_EQ(item.prefixes()[1].id, kCraftedPrefix);
    EXPECT_EQ(item.prefixes()[2].id, kFine);
    EXPECT_FALSE(item.prefixes()[3].present());
    // One fixed suffix and all three random ones, each of its own attribute.
    EXPECT_EQ(item.suffixes()[0].id, kBurning);
    EXPECT_EQ(item.suffixes()[1].id, kStrength);
    EXPECT_EQ(item.suffixes()[2].id, kMaiming);
    EXPECT_EQ(item.suffixes()[3].id, kTheAges);
    // Suffix slots 4 to 8 of the affix ids.
    EXPECT_EQ(item.affixId(4), kBurning);
    EXPECT_EQ(item.affixId(7), kTheAges);
    EXPECT_EQ(item.affixId(8), -1);
    EXPECT_EQ(item.affixId(9), -1);
}

TEST(CraftedItemTest, SalvageGivesSilverOilByLevelsOfEightAndGemsSevenTimesInTen) {
    const EquipmentItem ingredient(kRing, 1, false);
    crt::ScriptedDraws build(lowestCraftDraws());
    // WARRIOR'S RING: STRONG (level 3), VERVE (12) and HEALTH (2).
    const CraftedItem item(ingredient, kWarriorsRing, kNoCraftIds, kNoCraftIds);
    const int b = std::max(itemdb::baseLevel(kRing), 12);
    ASSERT_LE(b, 15) << "no grade draws for the gems";
    // The oil count, then per affix its chance (69 lucky, 70 not, 0 lucky) and the stone of a
    // lucky one; no token (99).
    crt::ScriptedDraws draws({2, 69, 1, 70, 0, 99, 99});
    MaterialList materials;
    item.salvageMaterials(materials);
    EXPECT_EQ(draws.remaining(), 0u);
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0].material, 24);  // SILVER OIL
    EXPECT_EQ(materials[0].count, 2 % (b / 8 + 1) + 1);
    EXPECT_EQ(materials[1].material, 4);   // FLAWED TOPAZ
    EXPECT_EQ(materials[2].material, 12);  // FLAWED EMERALD
}

TEST(CraftedItemTest, TheRecordIsNinetyTwoBytesWithFiveSuffixSlotsAndTheRecipe) {
    const EquipmentItem ingredient(kPlateMail, 1, false);
    crt::ScriptedDraws draws(lowestCraftDraws());
    const CraftedItem item(ingredient, kBlazingArmour, kNoCraftIds, {kFlame, kStrength, -1, -1});
    ByteBuffer buffer(kItemSlotSize, false);
    item.save(buffer);
    EXPECT_EQ(buffer.cursor(), 92u);
    const std::uint8_t* bytes = buffer.data();
    EXPECT_EQ(bytes[0], CraftedItem::kClassCode);
    // Four prefix slots from 35, five suffix slots from 59, then the words and the recipe.
    EXPECT_EQ(bytes[35] | bytes[36] << 8, kCrimson);
    EXPECT_EQ(bytes[59] | bytes[60] << 8, kBurning);
    EXPECT_EQ(bytes[65] | bytes[66] << 8, kStrength);
    EXPECT_EQ(bytes[83] | bytes[84] << 8, 0xffff);  // the fifth suffix slot, empty
    EXPECT_EQ(bytes[91], kBlazingArmour);
    buffer.setCursor(0);
    std::unique_ptr<ITM_BASE> back = loadItem(buffer);
    auto* crafted = dynamic_cast<CraftedItem*>(back.get());
    ASSERT_NE(crafted, nullptr);
    EXPECT_EQ(crafted->recipeId(), kBlazingArmour);
    EXPECT_EQ(crafted->suffixes()[1].id, kStrength);
    EXPECT_EQ(crafted->firstNameWord(), item.firstNameWord());
}

}  // namespace
