// The crafting bench's five sections of the character file with items of the crafting classes:
// saved, loaded back as their classes into their cells, and saved again byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "SaveFiles.h"
#include "SaveFixture.h"
#include "SaveTestHero.h"
#include "common/Log.h"
#include "common/Random.h"
#include "items/CraftedItem.h"
#include "items/EquipmentItem.h"
#include "items/GemItem.h"
#include "items/MagicItem.h"
#include "items/RecipeItem.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

using namespace savetest;

namespace {

// Only these sections are compared between the two saves; a difference elsewhere in the file does
// not fail the test.
constexpr int kBenchSections[] = {savelayout::kRecipeSection, savelayout::kSalvageSection,
                                  savelayout::kMaterialStoreSection, savelayout::kMaterialsSection,
                                  savelayout::kWorkSlotSection};

// Both buffers must hold a whole character file, as characterImage makes them, since the offset
// and size come from the layout and are not checked against the buffer.
bool sameBenchSection(const ByteBuffer& a, const ByteBuffer& b, int section) {
    const std::uint32_t at = savelayout::sectionOffset(section);
    return std::memcmp(a.data() + at, b.data() + at, savelayout::kCharacterSectionSizes[section]) ==
           0;
}

class CraftingSectionsTest : public LoggedSaveTest {
  protected:
    // As a member it is built before SetUp opens the log and destroyed after TearDown closes it.
    testsupport::TempDir dir;
};

TEST_F(CraftingSectionsTest, TheBenchComesBackAsItsClassesAndSavesAgainByteForByte) {
    {
        TestHero hero;
        fillHero(hero, 5);
        CraftingStorage& bench = hero.crafting;
        // fillHero has put record items and recipes on the bench; they must go so that the cells
        // are free and exactly three recipes are known.
        bench.clear();
        bench.learn(0);
        bench.learn(141);
        bench.learn(177);
        // The round brackets matter: they make 64 draws of 3, where braces would make a list of
        // the two numbers 64 and 3. It stands before the items so that it is in force while they
        // are built.
        crt::ScriptedDraws draws(std::deque<int>(64, 3));
        const EquipmentItem plate(77, 1, true);
        ASSERT_TRUE(bench.workGrid.place(
            std::make_unique<CraftedItem>(plate, 141, RareItem::AffixIds{12, -1, -1, -1},
                                          RareItem::AffixIds{58, 2, -1, -1}),
            0, 0));
        ASSERT_TRUE(bench.materialsGrid.place(std::make_unique<GemItem>(18, 1, 24), 2, 5));
        ASSERT_TRUE(bench.storeGrid.place(std::make_unique<GemItem>(24, 1, 100), 3, 9));
        ASSERT_TRUE(bench.salvageGrid.place(
            std::make_unique<MagicItem>(38, 1, true, -1, 2, 2, true), 1, 4));
        ASSERT_TRUE(bench.salvageGrid.place(std::make_unique<RecipeItem>(13, 1), 0, 0));
        SaveManager writer;
        ASSERT_TRUE(writer.claimSlot(2));
        ASSERT_TRUE(writer.saveCharacter(hero, false));
    }
    const ByteBuffer saved = characterImage(hostSlot(2));

    // The first hero and his manager are gone by now; clearing the globals as well leaves the file
    // as the source of what is loaded.
    resetGlobals();
    TestHero loaded;
    SaveManager manager;
    // A manager starts with every slot recorded as absent, so the scan has to come before the
    // selection.
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(2));
    ASSERT_TRUE(manager.loadCharacter(loaded, false));
    const CraftingStorage& bench = loaded.crafting;
    std::vector<std::uint16_t> known;
    EXPECT_EQ(bench.knownRecipes(known), 3);
    EXPECT_EQ(known, (std::vector<std::uint16_t>{0, 141, 177}));
    // The cast gives null for an empty cell as well as for another class, so one check covers
    // both.
    auto* crafted = dynamic_cast<const CraftedItem*>(bench.workGrid.itemStartingAt(0, 0));
    ASSERT_NE(crafted, nullptr);
    EXPECT_EQ(crafted->recipeId(), 141);
    EXPECT_NE(dynamic_cast<const GemItem*>(bench.materialsGrid.itemStartingAt(2, 5)), nullptr);
    EXPECT_EQ(bench.storeGrid.itemStartingAt(3, 9)->stackCount(), 100);
    EXPECT_NE(dynamic_cast<const MagicItem*>(bench.salvageGrid.itemStartingAt(1, 4)), nullptr);
    EXPECT_NE(dynamic_cast<const RecipeItem*>(bench.salvageGrid.itemStartingAt(0, 0)), nullptr);

    // This overwrites the same slot, which is why the first image was read into memory beforehand.
    ASSERT_TRUE(manager.saveCharacter(loaded, false));
    const ByteBuffer again = characterImage(hostSlot(2));
    for (int section : kBenchSections)
        EXPECT_TRUE(sameBenchSection(saved, again, section)) << section;
}

}  // namespace
