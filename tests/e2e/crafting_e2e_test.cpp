// The real program on the data kit: a warrior whose save is edited to have done the anvil's
// quest and to carry a recipe sheet, a sword, the recipe's materials and a magic ring walks to
// the town's anvil, learns the recipe by a right click in the backpack, opens the crafting panel
// with K, sends the sword and the materials to the craft page with shift-clicks, crafts, and
// salvages the ring on the salvage page. Leaving through the game menu saves the bench; after a
// restart and a load it is saved again byte for byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../items/BaseItemIds.h"
#include "../items/CraftingIds.h"
#include "CarryRun.h"
#include "SavedHeroRun.h"
#include "hero/CharacterRecord.h"
#include "hero/ExperienceTable.h"
#include "hero/ItemGrid.h"
#include "hero/QuestLog.h"
#include "items/CraftedItem.h"
#include "items/GemItem.h"
#include "items/MagicItem.h"
#include "items/RecipeItem.h"
#include "panels/CraftingPanel.h"

namespace {

using e2e::Cell;

using craftingid::kWarriorsWeapon;
using e2e::kShortSword;
// Where the town's anvil stands once the anvil's quest is done.
constexpr Cell kTownAnvil{112, 109};
// WARRIOR'S WEAPON's materials, two azure oils over.
const std::pair<int, int> kWarriorsMaterials[] = {{26, 2}, {27, 12}, {28, 2},
                                                  {0, 10}, {16, 10}, {12, 10}};

class CraftingRunTest : public e2e::CarryRun {
  protected:
    // The backpack cells the test put its items in.
    struct Carried {
        GridCell sheet, sword, ring;
        std::vector<GridCell> materials;
    };

    // Level 30, the anvil's quest done, the items in free backpack cells.
    bool equip(ByteBuffer& file, Carried& carried) {
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        CharacterRecord record = CharacterRecord::read(file);
        record.level = 30;
        record.experience = experience::levelEnd(29);
        record.nextLevelExperience = experience::levelEnd(30);
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        record.write(file);
        QuestLog quests;
        quests.load(file);
        quests.quests[0][CraftingPanel::kAnvilQuest].state = QuestLog::kDone;
        quests.save(file);

        const std::uint32_t at = savelayout::sectionOffset(savelayout::kBackpackSection);
        ItemGrid backpack(4, 10);
        ItemGrid::loadFromBuffer(backpack, file, at);
        auto put = [&](std::unique_ptr<ITM_BASE> item, GridCell& cell) {
            return backpack.findFreeSpot(*item, cell) && backpack.placeItem(item, cell);
        };
        if (!put(std::make_unique<RecipeItem>(kWarriorsWeapon, 1), carried.sheet)) return false;
        if (!put(std::make_unique<EquipmentItem>(kShortSword, 1, true), carried.sword))
            return false;
        if (!put(std::make_unique<MagicItem>(baseitem::kRing, 1, true, -1, 2, 2, true),
                 carried.ring))
            return false;
        for (auto [gem, count] : kWarriorsMaterials) {
            carried.materials.emplace_back();
            if (!put(std::make_unique<GemItem>(gem, 1, count), carried.materials.back()))
                return false;
        }
        ItemGrid::saveToBuffer(backpack, file, at);
        return true;
    }

    // With shift held: the item goes to the crafting page's grid. The game follows shift by its
    // key events, which it takes in order with the click's: no wait between them. (Sent in one
    // xdotool command with the keys, the click came without shift.)
    void shiftClickBackpack(GridCell cell) {
        const Rect r = InventoryPanel::cellRect(cell.row, cell.column);
        run("xdotool keydown shift");
        run("xdotool mousemove --window " + std::to_string(window) + " " +
            std::to_string(px(e2e::kDockX + r.x + r.width / 2)) + " " +
            std::to_string(px(e2e::kDockY + r.y + r.height / 2)) + " click 1");
        run("xdotool keyup shift");
    }
    void clickCraftingButton(std::int32_t entry) {
        const Rect& r = CraftingPanel::buttonRect(entry);
        clickAt(e2e::kLeftDockX + r.x + r.width / 2, e2e::kDockY + r.y + r.height / 2);
    }

    std::vector<std::uint8_t> benchSections() const {
        std::vector<std::uint8_t> bytes =
            sections(savelayout::kRecipeSection, savelayout::kRecipeSection);
        const std::vector<std::uint8_t> grids =
            sections(savelayout::kSalvageSection, savelayout::kWorkSlotSection);
        bytes.insert(bytes.end(), grids.begin(), grids.end());
        return bytes;
    }
    std::unique_ptr<ITM_BASE> savedGridItem(int section, int slot) const {
        return savedItem(savelayout::sectionOffset(section) + kItemSlotSize * std::uint32_t(slot));
    }
};

TEST_F(CraftingRunTest, TheHeroLearnsCraftsAndSalvagesAndTheBenchIsSavedAsItWas) {
    Carried carried;
    savedWarriorChanged([&](ByteBuffer& file) { return equip(file, carried); });
    if (HasFatalFailure()) return;
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();

    const Cell at = walkBeside(arrival, kTownAnvil);
    ASSERT_GE(at.x, 0);

    // The sheet is read from the backpack: its recipe is learnt and the sheet used up.
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    clickBackpackCell(carried.sheet, 3);
    ASSERT_TRUE(pressFor("k", panelLine(kCraftingPanel, true))) << log();
    clickCraftingButton(CraftingPanel::kSelectRecipe);  // the craft page of the one recipe

    // Shift-clicks send the sword to the work slots and the materials to theirs.
    shiftClickBackpack(carried.sword);
    for (GridCell cell : carried.materials) shiftClickBackpack(cell);
    clickCraftingButton(CraftingPanel::kCraftItem);

    // The ring goes to the salvage page and is broken down.
    clickCraftingButton(CraftingPanel::kCraftListRecipes);
    clickCraftingButton(CraftingPanel::kOpenSalvage);
    shiftClickBackpack(carried.ring);
    clickCraftingButton(CraftingPanel::kSalvageItems);

    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    const std::vector<std::uint8_t> recipes =
        sections(savelayout::kRecipeSection, savelayout::kRecipeSection);
    ASSERT_EQ(recipes.size(), 1000u);
    EXPECT_EQ(recipes[kWarriorsWeapon], 1) << "the recipe is known";
    std::vector<GridCell> cells = carried.materials;
    cells.insert(cells.end(), {carried.sheet, carried.sword, carried.ring});
    for (GridCell cell : cells) {
        EXPECT_EQ(savedGridItem(savelayout::kBackpackSection, cell.row * 10 + cell.column), nullptr)
            << "backpack cell " << cell.row << "," << cell.column << ": the item went its way";
    }
    std::unique_ptr<ITM_BASE> made = savedGridItem(savelayout::kWorkSlotSection, 0);
    auto* crafted = dynamic_cast<CraftedItem*>(made.get());
    ASSERT_NE(crafted, nullptr) << "the crafted sword in the work slots";
    EXPECT_EQ(crafted->baseId, kShortSword);
    EXPECT_EQ(crafted->recipeId(), kWarriorsWeapon);
    // What is left of the materials: the two azure oils over, wherever the grid put them.
    std::vector<std::unique_ptr<ITM_BASE>> left;
    for (int slot = 0; slot < 18; ++slot) {
        if (auto item = savedGridItem(savelayout::kMaterialsSection, slot))
            left.push_back(std::move(item));
    }
    ASSERT_EQ(left.size(), 1u);
    ASSERT_NE(dynamic_cast<GemItem*>(left[0].get()), nullptr);
    EXPECT_EQ(left[0]->stackCode(), 27);
    EXPECT_EQ(left[0]->stackCount(), 2);
    for (int slot = 0; slot < 40; ++slot)
        EXPECT_EQ(savedGridItem(savelayout::kSalvageSection, slot), nullptr) << slot;
    // The ring's salvage, the magic items' azure oil first.
    std::unique_ptr<ITM_BASE> oil = savedGridItem(savelayout::kMaterialStoreSection, 0);
    ASSERT_NE(dynamic_cast<GemItem*>(oil.get()), nullptr) << "the ring's azure oil";
    EXPECT_EQ(oil->stackCode(), 27);
    const std::vector<std::uint8_t> bench = benchSections();

    // The next run loads the hero and saves him again: the bench is where it was.
    loadHeroIntoTown();
    if (HasFatalFailure()) return;
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(benchSections(), bench) << "the recipes and the four grids, byte for byte";
}

}  // namespace
