// The level-data views on a file buffer: AMP byte pairs and DUN grids, whole and cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/DataBuffer.h"

namespace {

// Builds file buffers from literal bytes and reads them through the two views of DataBuffer, the
// numbered byte pairs and the grid. The bytes are handed over by move, so the buffer owns them
// afterwards. The tests concentrate on the limits: a position outside the data gives 0, while -1
// marks a grid whose width cannot be read or a buffer without data.
DataBuffer bufferOf(const std::string& bytes) {
    FileData file;
    file.size = static_cast<std::int32_t>(bytes.size());
    // At least one byte is allocated, so an empty string still gives a valid pointer for memcpy.
    file.data.reset(new std::uint8_t[bytes.size() ? bytes.size() : 1]);
    std::memcpy(file.data.get(), bytes.data(), bytes.size());
    return DataBuffer(std::move(file));
}

// Each value becomes two bytes, low byte first, so 3 is stored as 03 00; anything above 16 bits is
// dropped.
std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    return bytes;
}

TEST(DataBufferTest, TakesTheFileOverAndLeavesItEmpty) {
    FileData file;
    file.size = 3;
    file.data.reset(new std::uint8_t[3]{1, 2, 3});
    // Remembered before the move, to show that the same memory is taken over and not copied.
    const std::uint8_t* bytes = file.data.get();
    DataBuffer buffer(std::move(file));
    EXPECT_EQ(buffer.data(), bytes);
    EXPECT_EQ(buffer.size(), 3u);
    EXPECT_TRUE(buffer.owns());
    EXPECT_EQ(file.data, nullptr);
    EXPECT_EQ(file.size, 0);

    DataBuffer nothing;
    EXPECT_TRUE(nothing.empty());
    EXPECT_FALSE(nothing.owns());
}

TEST(DataBufferTest, DunGridCellsInsideOutsideAndPastAShortFile) {
    // 3 x 2 grid, cells 10..15 row by row.
    DataBuffer grid = bufferOf(words({3, 2, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(grid.gridWidth(), 3);
    struct Case {
        int x, y, cell;
    };
    // A cell's index is y * width + x, counted after the two header words: (2, 1) is index 5 and
    // holds 15. (3, 0) would land on index 3, the start of the next row, so x must be checked
    // against the width and not just against the file's end.
    const Case cases[] = {{0, 0, 10}, {2, 0, 12}, {0, 1, 13}, {2, 1, 15},   {3, 0, 0},
                          {0, 2, 0},  {-1, 0, 0}, {0, -1, 0}, {70000, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(grid.gridCell(c.x, c.y), c.cell) << c.x << "," << c.y;

    // The header promises 3 x 2 but the file stops after the fourth cell (and half a fifth).
    DataBuffer cut = bufferOf(words({3, 2, 10, 11, 12, 13}) + "\x0E");
    EXPECT_EQ(cut.gridCell(0, 1), 13);
    // Only the low byte of this cell is in the file; half a value counts as absent and gives 0,
    // not 0x0E.
    EXPECT_EQ(cut.gridCell(1, 1), 0);
    EXPECT_EQ(cut.gridCell(2, 1), 0);

    DataBuffer wide = bufferOf(words({0xFFFF, 0xFFFF, 1}));
    // The cell is inside the claimed grid, but its byte offset is about 8.6 billion, too large for
    // 32 bits; wrapped arithmetic could land back inside the buffer.
    EXPECT_EQ(wide.gridCell(0xFFFE, 0xFFFE), 0);
}

TEST(DataBufferTest, ViewsOfAnEmptyOrTinyBuffer) {
    DataBuffer empty;
    EXPECT_EQ(empty.gridWidth(), -1);
    EXPECT_EQ(empty.gridCell(0, 0), -1);
    EXPECT_EQ(empty.pairByte0(1), 0);
    EXPECT_EQ(empty.pairByte1(1), 0);

    DataBuffer oneByte = bufferOf("\x05");
    EXPECT_EQ(oneByte.gridWidth(), -1);
    // One byte is too short for the width, yet the cell reads 0 here and -1 for an empty buffer.
    EXPECT_EQ(oneByte.gridCell(0, 0), 0);
}

TEST(DataBufferTest, AmpPairsAreNumberedFromOneAndZeroOutside) {
    // Pair n starts at byte 2 * (n - 1), so pair 2 is bytes 2 and 3, and pair 3 has only its first
    // byte.
    DataBuffer amp = bufferOf("\x01\x02\x03\x40\x05");
    EXPECT_EQ(amp.pairByte0(1), 1);
    EXPECT_EQ(amp.pairByte1(1), 2);
    EXPECT_EQ(amp.pairByte0(2), 3);
    EXPECT_EQ(amp.pairByte1(2), 0x40);
    // The third pair is cut in half.
    EXPECT_EQ(amp.pairByte0(3), 5);
    EXPECT_EQ(amp.pairByte1(3), 0);
    // The values lie just below, below zero, just above, and so high that doubling the number
    // overflows an int.
    for (int id : {0, -1, 4, 0x7FFFFFFF}) {
        EXPECT_EQ(amp.pairByte0(id), 0) << id;
        EXPECT_EQ(amp.pairByte1(id), 0) << id;
    }
}

}  // namespace
