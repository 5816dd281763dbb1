// Item grids: footprints on placement and the one-slot-per-item saved form.
#include <gtest/gtest.h>

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"
#include "hero/ItemGrid.h"
#include "items/ItemLoader.h"
#include "items/RecordItem.h"

namespace {

class BigItem : public ITM_BASE {
public:
    BigItem(int rows, int columns) : rows_(rows), columns_(columns) {}
    std::uint8_t classCode() const override { return 8; }
    void save(ByteBuffer& buffer) const override {
        buffer.writeByte(8);
        buffer.writeByte(static_cast<std::uint8_t>(rows_ * 10 + columns_));
    }
    int footprintRows() const override { return rows_; }
    int footprintColumns() const override { return columns_; }

private:
    int rows_, columns_;
};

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
    EXPECT_EQ(grid.itemStartingAt(2, 1), nullptr);
    EXPECT_EQ(grid.itemAt(3, 0), nullptr);
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 1), 1, 1));  // covered
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(2, 1), 3, 5));  // below the last row
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 2), 0, 9));  // past the last column
    EXPECT_FALSE(grid.place(std::make_unique<BigItem>(1, 1), -1, 0));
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
        return buffer.data()[100 + kItemSlotSize * (row * 10 + column) + k];
    };
    EXPECT_EQ(slotByte(1, 3, 0), 8);
    EXPECT_EQ(slotByte(1, 3, 1), 32);
    for (auto cell : {std::pair<int, int>{1, 4}, {2, 3}, {3, 4}}) {
        EXPECT_EQ(slotByte(cell.first, cell.second, 0), 0);  // the cells it covers stay empty
    }
    EXPECT_EQ(slotByte(3, 9, 0), 15);
    EXPECT_EQ(slotByte(3, 9, 1), 0xAB);
    EXPECT_EQ(std::count(buffer.data(), buffer.data() + 100, 0), 100);

    ItemGrid back(4, 10);
    ASSERT_TRUE(back.place(record(3, 1), 0, 0));  // replaced by what the buffer holds
    ItemGrid::loadFromBuffer(back, buffer, 100);
    EXPECT_EQ(back.itemAt(0, 0), nullptr);
    ASSERT_NE(back.itemStartingAt(1, 3), nullptr);
    EXPECT_EQ(back.itemStartingAt(1, 3)->classCode(), 8);
    ASSERT_NE(back.itemStartingAt(3, 9), nullptr);
    EXPECT_EQ(static_cast<const RecordItem*>(back.itemStartingAt(3, 9))->body()[0], 0xAB);
}

TEST(ItemGridTest, SlotsWithoutAClassCodeLoadAsNoItem) {
    for (std::uint8_t code : {0, 1, 16, 255}) {
        ByteBuffer buffer(kItemSlotSize, true);
        buffer.data()[0] = code;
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
    EXPECT_EQ(loadItemSlot(tail, 11), nullptr);
}

}  // namespace
