// Item grids: footprints on placement and the one-slot-per-item saved form.
#include <gtest/gtest.h>

#include "../items/ItemDoubles.h"
#include "CarriedItems.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CraftingStorage.h"
#include "hero/ItemGrid.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "items/RecordItem.h"

namespace {

// Fills small grids with items of known size and checks what placing, searching, stacking,
// handling gold, counting scrolls, salvaging and saving leave behind. Items enter a grid by
// unique_ptr and are then watched through raw pointers, which hold only while the grid or the
// pointer returned by removal owns the item. A saved grid is a ByteBuffer with one slot of
// kItemSlotSize bytes per cell in row order, whereas the search for room runs down the columns, so
// the expected cells depend on which order applies. Steps inside a test build on each other's grid
// state.
class BigItem : public ITM_BASE {
  public:
    BigItem(int rows, int columns) : rows_(rows), columns_(columns) {}
    std::uint8_t classCode() const override { return 8; }
    void save(ByteBuffer& buffer) const override {
        buffer.writeByte(8);
        // Packs the size into one byte, so 3 rows by 2 columns is saved as 32 and can be
        // recognised in the raw buffer.
        buffer.writeByte(static_cast<std::uint8_t>(rows_ * 10 + columns_));
    }
    int footprintRows() const override { return rows_; }
    int footprintColumns() const override { return columns_; }

  private:
    int rows_, columns_;
};

// The mark goes into the first body byte, which the saved slot holds right after the class code,
// at offset 1.
std::unique_ptr<ITM_BASE> record(std::uint8_t code, std::uint8_t mark) {
    RecordItem::Body body{};
    body[0] = mark;
    return std::make_unique<RecordItem>(code, body);
}

TEST(ItemGridTest, FootprintsCoverCellsAndRefuseOverlapsAndEdges) {
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<BigItem>(3, 2), 0, 0));
    const ITM_BASE* big = grid.itemAt(0, 0);
    EXPECT_EQ(grid.itemAt(2, 1), big);
    // Only the top left cell of a footprint counts as the item's start; (2, 1) is covered by the
    // item but does not begin one.
    EXPECT_EQ(grid.itemStartingAt(2, 1), nullptr);
    EXPECT_EQ(grid.itemAt(3, 0), nullptr);
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 1), 1, 1));  // covered
    // Column 5 is free at row 3, so the edge alone causes this refusal: two rows from row 3 would
    // need row 4, and the last is 3.
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(2, 1), 3, 5));  // below the last row
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 2), 0, 9));  // past the last column
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 1), -1, 0));
    // Row 3 lies directly under the 3-row footprint, so this also shows that the refused
    // placements above left no cells marked.
    EXPECT_TRUE(grid.place(std::make_unique<BigItem>(1, 1), 3, 0));
    EXPECT_EQ(grid.itemAt(-1, 0), nullptr);
    EXPECT_EQ(grid.itemAt(0, 10), nullptr);
}

TEST(ItemGridTest, EachItemIsSavedOnceAtItsFirstCellAndComesBack) {
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<BigItem>(3, 2), 1, 3));
    ASSERT_TRUE(grid.place(record(15, 0xAB), 3, 9));
    ByteBuffer buffer(100 + 40 * kItemSlotSize, true);
    ItemGrid::saveToBuffer(grid, buffer, 100);
    auto slotByte = [&](int row, int column, int k) {
        // Slots follow row order: cell (1, 3) is slot 13 and starts at 100 + 13 * kItemSlotSize.
        return buffer.data()[100 + kItemSlotSize * (row * 10 + column) + k];
    };
    EXPECT_EQ(slotByte(1, 3, 0), 8);
    EXPECT_EQ(slotByte(1, 3, 1), 32);
    for (auto cell : {std::pair<int, int>{1, 4}, {2, 3}, {3, 4}}) {
        EXPECT_EQ(slotByte(cell.first, cell.second, 0), 0);  // the cells it covers stay empty
    }
    EXPECT_EQ(slotByte(3, 9, 0), 15);
    EXPECT_EQ(slotByte(3, 9, 1), 0xAB);
    // Saving starts at the given offset, so the 100 bytes in front of the grid must still be zero.
    EXPECT_EQ(std::count(buffer.data(), buffer.data() + 100, 0), 100);

    ItemGrid back(4, 10);
    ASSERT_TRUE(back.place(record(3, 1), 0, 0));  // replaced by what the buffer holds
    ItemGrid::loadFromBuffer(back, buffer, 100);
    // Loading replaces the grid instead of adding to it: the saved slot of (0, 0) is empty, so the
    // item placed there before has to go.
    EXPECT_EQ(back.itemAt(0, 0), nullptr);
    ASSERT_NE(back.itemStartingAt(1, 3), nullptr);
    EXPECT_EQ(back.itemStartingAt(1, 3)->classCode(), 8);
    ASSERT_NE(back.itemStartingAt(3, 9), nullptr);
    // The cast is unchecked and relies on the loader building a RecordItem for class code 15.
    EXPECT_EQ(static_cast<const RecordItem*>(back.itemStartingAt(3, 9))->body()[0], 0xAB);
}

TEST(ItemGridTest, SlotsWithoutAClassCodeLoadAsNoItem) {
    // These codes lie just outside the accepted range of 2 to 15, plus the two extremes of a byte;
    // the loop further down takes the two ends of the range itself.
    for (std::uint8_t code : {0, 1, 16, 255}) {
        ByteBuffer buffer(kItemSlotSize, true);
        buffer.data()[0] = code;
        // A non-zero byte after the code shows that the code alone decides whether the slot holds
        // an item.
        buffer.data()[1] = 9;
        EXPECT_EQ(loadItemSlot(buffer, 0), nullptr) << int(code);
    }
    for (std::uint8_t code : {2, 15}) {
        ByteBuffer buffer(kItemSlotSize, true);
        buffer.data()[0] = code;
        EXPECT_NE(loadItemSlot(buffer, 0), nullptr) << int(code);
    }
    // A slot at the very end of a buffer reads its missing bytes as 0.
    ByteBuffer tail(10, true);
    tail.data()[9] = 4;
    EXPECT_NE(loadItemSlot(tail, 9), nullptr);
    // Offset 11 lies past the 10 bytes, so even the class code reads as 0 and the slot counts as
    // empty.
    EXPECT_EQ(loadItemSlot(tail, 11), nullptr);
}

using carrytest::Block;
using carrytest::Material;

TEST(ItemGridSearchTest, ColumnMajorSearchTakesTheLeftmostColumnThenTheTopmostRow) {
    ItemGrid grid(4, 10);
    GridCell cell;
    std::unique_ptr<ITM_BASE> armour = std::make_unique<Block>(3, 2);
    ASSERT_TRUE(grid.findFreeSpot(*armour, cell));
    EXPECT_EQ(cell, (GridCell{0, 0}));
    ASSERT_TRUE(grid.placeItem(armour, cell));
    std::unique_ptr<ITM_BASE> second = std::make_unique<Block>(3, 2);
    ASSERT_TRUE(grid.findFreeSpot(*second, cell));
    // Columns 0 and 1 have only row 3 left, too little for three rows, so column 2 is the first
    // that fits.
    EXPECT_EQ(cell, (GridCell{0, 2}));
    ASSERT_TRUE(grid.placeItem(second, cell));
    ASSERT_TRUE(grid.findFree1x1(cell));
    // Column 0 is searched to its bottom before any later column, so the cell under the first item
    // wins over the free (0, 4) in the top row.
    EXPECT_EQ(cell, (GridCell{3, 0}));
    EXPECT_EQ(grid.freeCellCount(), 40 - 12);

    // A tall item skips a column blocked at row 1: rows 0 and 1 of column 0 both fail.
    ItemGrid tall(4, 10);
    ASSERT_TRUE(tall.place(std::make_unique<Block>(1, 1), 1, 0));
    ASSERT_TRUE(tall.findFree(3, 1, cell));
    EXPECT_EQ(cell, (GridCell{0, 1}));
    ItemGrid full(2, 2);
    ASSERT_TRUE(full.place(std::make_unique<Block>(2, 2), 0, 0));
    EXPECT_FALSE(full.findFree1x1(cell));
}

TEST(ItemGridSearchTest, RemovalClearsTheFootprintAndQueriesFollowTheEntityId) {
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<Block>(2, 2), 1, 3));
    ITM_BASE* item = grid.itemAt(2, 4);
    ASSERT_NE(item, nullptr);
    GridCell cell;
    ASSERT_TRUE(grid.findItemCell(*item, cell));
    EXPECT_EQ(cell, (GridCell{1, 3}));
    // Every covered cell answers with the item's id, not just the one where it starts.
    EXPECT_EQ(grid.itemIdAt({2, 3}), item->entityId);
    EXPECT_EQ(grid.registeredItem(item->entityId), item);
    EXPECT_FALSE(grid.canPlaceAt(Block(1, 1), {2, 4}));
    EXPECT_FALSE(grid.canPlaceAt(Block(2, 1), {3, 0}));  // leaves the grid
    // Removal hands ownership back. The raw pointer stays valid for the checks below only because
    // taken keeps the item alive.
    std::unique_ptr<ITM_BASE> taken = grid.removeItem(item);
    ASSERT_EQ(taken.get(), item);
    EXPECT_EQ(grid.itemIdAt({2, 4}), -1);
    EXPECT_EQ(grid.registeredItem(taken->entityId), nullptr);
    EXPECT_EQ(grid.freeCellCount(), 40);
    EXPECT_EQ(grid.removeItem(item), nullptr);  // no longer held
    // Placing over an item or past the edge is refused and leaves the item with the caller.
    ASSERT_TRUE(grid.place(std::make_unique<Block>(1, 1), 0, 0));
    std::unique_ptr<ITM_BASE> over = std::make_unique<Block>(2, 2);
    EXPECT_FALSE(grid.placeItem(over, {0, 0}));
    // A 2 by 2 item at the last cell would need row 4 and column 10. The refused item is still in
    // over, which is why the same object can be tried twice.
    EXPECT_FALSE(grid.placeItem(over, {3, 9}));
    EXPECT_NE(over, nullptr);
}

TEST(ItemGridSearchTest, FootprintTestsCountTheOneItemUnderThem) {
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<Block>(3, 2), 0, 0));
    GridCell out;
    Block square(2, 2);
    EXPECT_TRUE(grid.countUnderFootprint(square, {0, 0}, out));  // one item, several cells
    EXPECT_EQ(out, (GridCell{0, 0}));
    EXPECT_TRUE(grid.countUnderFootprint(square, {1, 1}, out));
    // The cell reported is not where the item starts: that is (0, 0), while the answer is (1, 1),
    // the corner of the tested footprint, which the item covers.
    EXPECT_EQ(out, (GridCell{1, 1}));
    EXPECT_TRUE(grid.itemUnderFootprint(square, {1, 0}));
    ASSERT_TRUE(grid.place(std::make_unique<Block>(1, 1), 0, 2));
    // The square spans columns 1 and 2 and so touches the 3 by 2 item and the new one at (0, 2);
    // with two items there is no single one to report.
    EXPECT_FALSE(grid.countUnderFootprint(square, {0, 1}, out));  // two items
    EXPECT_FALSE(grid.itemUnderFootprint(square, {0, 1}));
    EXPECT_FALSE(grid.countUnderFootprint(square, {3, 9}, out));  // leaves the grid
}

TEST(ItemGridStackTest, MergingFillsTheSmallestStacksThenPlacesTheRest) {
    ItemGrid grid(2, 3);
    ASSERT_TRUE(grid.place(std::make_unique<Material>(7, 80), 0, 0));
    ASSERT_TRUE(grid.place(std::make_unique<Material>(7, 90), 0, 1));
    ASSERT_TRUE(grid.place(std::make_unique<Material>(8, 10), 0, 2));  // another code
    std::unique_ptr<ITM_BASE> pile = std::make_unique<Material>(7, 70);
    // Keeps the pile in view after the grid has taken it over from the unique_ptr.
    ITM_BASE* raw = pile.get();
    // Of the 70, 20 fill the stack of 80 and 10 the stack of 90. The remaining 40 go to the first
    // free cell down the columns, (1, 0).
    EXPECT_EQ(grid.mergeStack(pile), ItemGrid::kPlaced);
    EXPECT_EQ(grid.itemAt(0, 0)->spellOrAmount, 100);
    EXPECT_EQ(grid.itemAt(0, 1)->spellOrAmount, 100);
    EXPECT_EQ(grid.itemAt(1, 0), raw);
    EXPECT_EQ(raw->spellOrAmount, 40);
    EXPECT_TRUE(raw->flags & ITM_BASE::kCarried);
    EXPECT_EQ(grid.itemAt(0, 2)->spellOrAmount, 10);

    std::unique_ptr<ITM_BASE> small = std::make_unique<Material>(7, 20);
    EXPECT_EQ(grid.mergeStack(small), ItemGrid::kPouredAway);
    EXPECT_EQ(raw->spellOrAmount, 60);
    ASSERT_NE(small, nullptr);  // the emptied pile stays with the caller

    ItemGrid packed(1, 2);
    ASSERT_TRUE(packed.place(std::make_unique<Material>(7, 100), 0, 0));
    ASSERT_TRUE(packed.place(std::make_unique<Block>(1, 1), 0, 1));
    std::unique_ptr<ITM_BASE> more = std::make_unique<Material>(7, 5);
    // The only matching stack is at 100 and no cell is free, so nothing is poured and the pile
    // keeps its 5.
    EXPECT_EQ(packed.mergeStack(more), ItemGrid::kNoRoom);
    EXPECT_EQ(more->spellOrAmount, 5);
}

TEST(ItemGridStackTest, SmallestStackTiesGoToTheLaterCellAndTakingRemovesEmptiedPiles) {
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<Material>(3, 30), 0, 0));
    ASSERT_TRUE(grid.place(std::make_unique<Material>(3, 30), 2, 5));
    EXPECT_EQ(grid.findSmallestStack(100, 14, 3), (GridCell{2, 5}));
    // The first argument is an upper limit on the stack: neither pile of 30 fits under 20, and a
    // default GridCell means none was found.
    EXPECT_EQ(grid.findSmallestStack(20, 14, 3), (GridCell{}));
    EXPECT_EQ(grid.countStackable(14, 3), 60);
    // Each pile of 30 has room for 70 more, and each of the 38 empty cells for a whole stack of
    // 100.
    EXPECT_EQ(grid.freeStackRoom(14, 3, 100), 70 + 70 + 38 * 100);

    ItemGrid purse(4, 10);
    ASSERT_TRUE(purse.place(std::make_unique<GoldItem>(1, 300), 0, 0));
    ASSERT_TRUE(purse.place(std::make_unique<GoldItem>(1, 400), 1, 0));
    // When the gold does not suffice, the result is the total at hand, 300 + 400.
    EXPECT_EQ(purse.takeGold(1000), 700);  // too little: nothing taken
    // On success the result is what remains. The first pile gives its 300 and disappears, the
    // second gives 200 of its 400.
    EXPECT_EQ(purse.takeGold(500), 200);
    EXPECT_EQ(purse.itemAt(0, 0), nullptr);
    ASSERT_NE(purse.itemAt(1, 0), nullptr);
    EXPECT_EQ(purse.itemAt(1, 0)->spellOrAmount, 200);

    ASSERT_TRUE(purse.addGold(999950));  // tops up the pile, the rest makes a new one
    // The pile of 200 takes 999800 up to the limit of 1000000 and the other 150 start a new pile.
    EXPECT_EQ(purse.itemAt(1, 0)->spellOrAmount, 1000000);
    EXPECT_EQ(purse.goldTotal(), 1000150);
    // Forty cells of 1000000 would hold exactly this much if empty, but 1000150 is already there.
    // The total checked below shows that the refusal added nothing.
    EXPECT_FALSE(purse.addGold(40 * 1000000));
    std::unique_ptr<ITM_BASE> gold = std::make_unique<GoldItem>(2, 50);
    EXPECT_EQ(purse.mergeStack(gold), ItemGrid::kPouredAway);
    EXPECT_EQ(purse.goldTotal(), 1000200);
}

TEST(ItemGridStackTest, AddedGoldTopsUpThePilesFromTheLastCellBackwards) {
    ItemGrid purse(4, 10);
    ASSERT_TRUE(purse.place(std::make_unique<GoldItem>(1, 999000), 0, 3));
    // Later means row order here: (2, 1) comes after (0, 3) although its column is further left.
    // Equal amounts keep the size of the piles from deciding.
    ASSERT_TRUE(purse.place(std::make_unique<GoldItem>(1, 999000), 2, 1));
    ASSERT_TRUE(purse.addGold(1500));  // the later pile fills first, the earlier takes the rest
    EXPECT_EQ(purse.itemAt(2, 1)->spellOrAmount, 1000000);
    EXPECT_EQ(purse.itemAt(0, 3)->spellOrAmount, 999500);
}

TEST(ItemGridRequirementTest, ComparesEachValueRaisedToZeroAgainstRequirementAndRelief) {
    itemtest::FakeHero hero;
    Block club(3, 2, 68);  // quilted armour asks for some strength
    std::int32_t need = club.strengthRequirement();
    ASSERT_GT(need, 0);
    hero.base[itemstat::kStrength].value = need - 3;
    hero.bonus[itemstat::kStrength].value = 2;
    // The strength sums to need - 3 + 2, one short; the bonus to all attributes then supplies the
    // missing point.
    EXPECT_FALSE(ItemGrid::meetsRequirements(hero, club));
    hero.bonus[itemstat::kAllAttributes].value = 1;
    EXPECT_TRUE(ItemGrid::meetsRequirements(hero, club));
    // Penalties below 0 compare as 0, so an item asking nothing is still met.
    Block free(1, 1, 38);
    hero.base[itemstat::kStrength].value = -20;
    // The sum is -20 + 2 + 1 = -17. Compared as it stands it would fail even a requirement of 0.
    EXPECT_TRUE(ItemGrid::meetsRequirements(hero, free));
    requirementsSuspended = true;
    EXPECT_TRUE(ItemGrid::meetsRequirements(hero, club));
    // The switch is global, so it must be back to false before the next check and for the tests
    // that run afterwards.
    requirementsSuspended = false;
    // Without an owner's stats nothing is met.
    EXPECT_FALSE(ItemGrid(1, 1).meetsRequirements(club));
}

TEST(ItemGridScrollTest, ScrollsCountOnlyInAGridThatKeepsTheOwnersCounts) {
    carrytest::ScrollCounter owner;
    ItemGrid grid(4, 10, &owner);
    ASSERT_TRUE(grid.place(carrytest::scroll(5), 0, 0));
    EXPECT_EQ(owner.counts[5], 0);  // flags 0: a stash page
    grid.flags = ItemGrid::kCountsScrolls;
    ASSERT_TRUE(grid.place(carrytest::scroll(5), 0, 1));
    ASSERT_TRUE(grid.place(carrytest::scroll(6), 0, 2));
    // Setting the flag does not recount what the grid already holds: the first scroll 5 stays
    // uncounted, and scroll 6 has a count of its own.
    EXPECT_EQ(owner.counts[5], 1);
    grid.removeItem(grid.itemAt(0, 1));
    EXPECT_EQ(owner.counts[5], 0);
}

// A magical item that counts how often it is asked for its materials and gives one oil.
class Salvaged : public Block {
  public:
    // The counter belongs to the test and is held by reference, so it can still be read after
    // salvaging has deleted the items.
    Salvaged(std::uint32_t kind, int& count) : Block(2, 2), count_(count) { flags |= kind; }
    void salvageMaterials(MaterialList& out) const override {
        ++count_;
        out.push_back({24, 1});
    }

  private:
    int& count_;
};

TEST(ItemGridSearchTest, SalvagingAsksOnlyMagicalItemsOnceAndDeletesThoseWhoseMaterialsAreTaken) {
    int asked = 0;
    ItemGrid grid(4, 10);
    ASSERT_TRUE(grid.place(std::make_unique<Salvaged>(ITM_BASE::kMagic, asked), 0, 0));
    ASSERT_TRUE(grid.place(std::make_unique<Salvaged>(ITM_BASE::kSet, asked), 2, 4));
    ASSERT_TRUE(grid.place(std::make_unique<Salvaged>(0, asked), 0, 6));  // plain
    ASSERT_TRUE(grid.place(std::make_unique<Salvaged>(ITM_BASE::kUnique, asked), 2, 8));
    int taken = 0;
    // The unique item's materials (asked last) find no room: it stays.
    grid.salvageItems([&](const MaterialList& materials) {
        EXPECT_EQ(materials.size(), 1u);
        // True means the materials were taken and the item may be deleted. The first two calls
        // return true, the third false.
        return ++taken < 3;
    });
    EXPECT_EQ(asked, 3) << "each of the three once, not once per cell";
    EXPECT_EQ(grid.itemAt(0, 0), nullptr);
    EXPECT_EQ(grid.itemAt(2, 4), nullptr);
    EXPECT_NE(grid.itemAt(0, 6), nullptr);
    EXPECT_NE(grid.itemAt(2, 8), nullptr);
}

TEST(ItemGridTest, ATallWideItemSavesInItsFirstSlotAndEveryOtherSlotStartsWithZero) {
    ItemGrid grid(3, 2);
    ASSERT_TRUE(grid.place(std::make_unique<Block>(3, 2), 0, 0));
    ByteBuffer buffer(6 * kItemSlotSize, false);
    // A filler other than zero tells a zero written by the save from a byte it never touched.
    std::fill(buffer.data(), buffer.data() + 6 * kItemSlotSize, 0xEE);
    ItemGrid::saveToBuffer(grid, buffer, 0);
    EXPECT_EQ(buffer.data()[0], 8);
    EXPECT_EQ(buffer.data()[1], 32);
    // Slots 1 to 5 belong to cells the item covers; each gets just a zero class code, which loads
    // as no item.
    for (int slot = 1; slot < 6; ++slot) {
        EXPECT_EQ(buffer.data()[slot * kItemSlotSize], 0) << slot;
        EXPECT_EQ(buffer.data()[slot * kItemSlotSize + 1], 0xEE) << slot;  // rest untouched
    }
}

}  // namespace
