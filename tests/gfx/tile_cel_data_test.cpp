// Level-tile CEL: each block shape round trips, references pick the shape, and only the shape's
// cells are written.
#include <gtest/gtest.h>

#include "encoders/TileCelEncoder.h"
#include "gfx/PictureFixtures.h"
#include "gfx/TileCelData.h"

using encoders::Bytes;
using encoders::IndexedImage;
using picturetest::fileOf;
using picturetest::pictureFromTopDown;

namespace {

// Which cells of a 32 x 32 block a shape covers, written out from the row widths.
bool covered(TileBlockType type, int x, int y) {
    // Stored bytes per row, top row first, padding included. They add up to 544, the stored size
    // of a triangle.
    static const int kWidth[32] = {0,  4,  4,  8,  8,  12, 12, 16, 16, 20, 20, 24, 24, 28, 28, 32,
                                   32, 32, 28, 28, 24, 24, 20, 20, 16, 16, 12, 12, 8,  8,  4,  4};
    bool trapezoid =
        type == TileBlockType::BlockTrapezoidLeft || type == TileBlockType::BlockTrapezoidRight;
    // A trapezoid is full width down to row 17 and narrows like the triangle below it.
    int width = trapezoid && y <= 17 ? 32 : kWidth[y];
    // Rows are stored in multiples of 4 bytes, but odd rows in the sloping part have 2 fewer
    // pixels: row 31 stores 4 and shows 2. A trapezoid's full rows up to 16 have no padding, while
    // its row 17 shows 30.
    if (y % 2 == 1 && !(trapezoid && y <= 16)) width -= 2;
    bool right =
        type == TileBlockType::BlockTriangleRight || type == TileBlockType::BlockTrapezoidRight;
    // Right-hand shapes sit against column 31, left-hand ones against column 0.
    return right ? x >= 32 - width : x < width;
}

// Builds the picture a block of this shape should decode to. Cells outside the shape are made
// transparent, as the decoder leaves them, so comparing whole pictures also catches a write
// outside the shape.
IndexedImage shapedPicture(TileBlockType type, std::uint32_t seed) {
    IndexedImage block = encoders::samplePicture(32, 32, seed, type == TileBlockType::BlockRuns);
    if (type == TileBlockType::BlockSolid || type == TileBlockType::BlockRuns) return block;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!covered(type, x, y)) block.set(x, y, encoders::kTransparentPixel);
    return block;
}

// Holds no state; the parameter is the block shape under test.
class TileBlockRoundTrip : public testing::TestWithParam<TileBlockType> {};

TEST_P(TileBlockRoundTrip, BlockDecodesToItsPictureAndLeavesTheRestAlone) {
    TileBlockType type = GetParam();
    IndexedImage picture = shapedPicture(type, 40 + static_cast<int>(type));
    // Filler blocks on both sides make the lookup matter: an index off by one would decode a plain
    // block of colour 1 instead of the picture.
    Bytes filler = encoders::encodeTileBlock(TileBlockType::BlockSolid, IndexedImage(32, 32, 1));
    TileCelData data;
    ASSERT_TRUE(data.load(fileOf(
        encoders::encodeTileCel({filler, encoders::encodeTileBlock(type, picture), filler}))));
    EXPECT_EQ(data.blockCount(), 3);

    DecodeBuffer buffer(32, 32);
    // The shape is not read from the file but travels in the reference, next to a block number
    // that counts from 1.
    ASSERT_TRUE(data.decodeFrame(tileblocks::reference(2, type), buffer));
    EXPECT_EQ(pictureFromTopDown(buffer), picture);
}

// A shape missing from this list gets no round trip, and one with a new outline also needs its
// rows in covered().
INSTANTIATE_TEST_SUITE_P(Shapes, TileBlockRoundTrip,
                         testing::Values(TileBlockType::BlockSolid, TileBlockType::BlockRuns,
                                         TileBlockType::BlockTriangleRight,
                                         TileBlockType::BlockTriangleLeft,
                                         TileBlockType::BlockTrapezoidRight,
                                         TileBlockType::BlockTrapezoidLeft));

TEST(TileBlocksTest, StoredSizesOfTheShapes) {
    IndexedImage opaque(32, 32, 9);
    EXPECT_EQ(encoders::encodeTileBlock(TileBlockType::BlockTriangleLeft, opaque).size(), 544u);
    EXPECT_EQ(encoders::encodeTileBlock(TileBlockType::BlockTriangleRight, opaque).size(), 544u);
    // 18 full rows of 32 bytes make 576, and the 14 narrowing rows add 224.
    EXPECT_EQ(encoders::encodeTileBlock(TileBlockType::BlockTrapezoidLeft, opaque).size(), 800u);
    EXPECT_EQ(encoders::encodeTileBlock(TileBlockType::BlockTrapezoidRight, opaque).size(), 800u);
    // The decoder's sizes must match what the encoder wrote.
    EXPECT_EQ(tileblocks::storedSize(TileBlockType::BlockTriangleRight), 544u);
    EXPECT_EQ(tileblocks::storedSize(TileBlockType::BlockTrapezoidLeft), 800u);

    // Ties covered() to the stored size: 800 bytes less 2 padding bytes in each of the 8 odd rows
    // from 17 to 31 leaves 784 pixels.
    int pixels = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) pixels += covered(TileBlockType::BlockTrapezoidRight, x, y);
    EXPECT_EQ(pixels, 784);
}

TEST(TileBlocksTest, TriangleRowsSitAgainstTheirEdgeAndSkipPadding) {
    // Bytes numbered in stored order show where each lands: the first stored row is row 31.
    Bytes block(544);
    // Up to byte 250 the value equals the index, so the small values expected below name the
    // stored byte directly.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i % 251);
    DecodeBuffer buffer(32, 32);
    ASSERT_TRUE(
        tileblocks::decode(TileBlockType::BlockTriangleRight, block.data(), block.size(), buffer));
    // Row 31 holds 4 bytes, the first 2 padding: bytes 2 and 3 go to columns 30 and 31.
    EXPECT_EQ(buffer.cell(29, 31), DecodeBuffer::kTransparent);
    EXPECT_EQ(buffer.cell(30, 31), 2);
    EXPECT_EQ(buffer.cell(31, 31), 3);
    // Row 30 holds 4 bytes (4..7), all pixels, at columns 28 to 31.
    EXPECT_EQ(buffer.cell(28, 30), 4);
    EXPECT_EQ(buffer.cell(31, 30), 7);
    // Row 0 is empty.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(buffer.cell(x, 0), DecodeBuffer::kTransparent);

    // Decoding writes only the shape's own cells, so without a reset the right triangle would
    // still be there under the left one.
    buffer.reset();
    ASSERT_TRUE(
        tileblocks::decode(TileBlockType::BlockTriangleLeft, block.data(), block.size(), buffer));
    // For the left triangle the padding follows the pixels: bytes 0 and 1 are shown, 2 and 3
    // skipped, and row 30 starts at byte 4 again.
    EXPECT_EQ(buffer.cell(0, 31), 0);
    EXPECT_EQ(buffer.cell(1, 31), 1);
    EXPECT_EQ(buffer.cell(2, 31), DecodeBuffer::kTransparent);
    EXPECT_EQ(buffer.cell(0, 30), 4);
}

TEST(TileCelDataTest, ReferencesOutsideTheShapedRangeAreSolid) {
    IndexedImage solid = encoders::samplePicture(32, 32, 3, false);
    TileCelData data;
    ASSERT_TRUE(data.load(fileOf(
        encoders::encodeTileCel({encoders::encodeTileBlock(TileBlockType::BlockSolid, solid)}))));
    // All four name block 1 in the low 12 bits. The top four bits, here 0, 6, 7 and 15, lie
    // outside the shaped values 1 to 5.
    for (std::uint16_t ref : {0x0001, 0x6001, 0x7001, 0xF001}) {
        DecodeBuffer buffer(32, 32);
        ASSERT_TRUE(data.decodeFrame(ref, buffer)) << std::hex << ref;
        EXPECT_EQ(pictureFromTopDown(buffer), solid) << std::hex << ref;
    }
    // The two ends of the shaped range: 5 is the left trapezoid, 1 the runs.
    EXPECT_EQ(tileblocks::blockType(0x5001), TileBlockType::BlockTrapezoidLeft);
    EXPECT_EQ(tileblocks::blockType(0x1001), TileBlockType::BlockRuns);
}

TEST(TileCelDataTest, BuffersOtherThan32By32AreLeftUntouched) {
    TileCelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeTileCel(
        {encoders::encodeTileBlock(TileBlockType::BlockSolid, IndexedImage(32, 32, 5))}))));
    // One side short at a time, then both too large, so neither a check of one side nor a minimum
    // size would pass.
    for (auto size : {std::pair<int, int>{32, 31}, {31, 32}, {64, 64}}) {
        DecodeBuffer buffer(static_cast<std::uint16_t>(size.first),
                            static_cast<std::uint16_t>(size.second));
        // Reference 1 is a valid solid block, which leaves the buffer's size as the only reason to
        // refuse.
        EXPECT_FALSE(data.decodeFrame(1, buffer));
        for (int i = 0; i < buffer.cellCount(); ++i)
            ASSERT_EQ(buffer.cells()[i], DecodeBuffer::kTransparent);
    }
}

// The table has one block, so 1 is the only number that decodes. The numbers tried are the one
// below it, the one above it and the highest that 12 bits hold.
TEST(TileCelDataTest, BlockNumbersOutsideTheTableDecodeNothing) {
    TileCelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeTileCel(
        {encoders::encodeTileBlock(TileBlockType::BlockSolid, IndexedImage(32, 32, 5))}))));
    DecodeBuffer buffer(32, 32);
    EXPECT_FALSE(data.decodeFrame(0x0000, buffer));  // block 0: no block
    EXPECT_FALSE(data.decodeFrame(0x0002, buffer));  // past the table
    EXPECT_FALSE(data.decodeFrame(0x0FFF, buffer));
    // One buffer serves all three refused calls, so a cell written by any of them shows here.
    for (int i = 0; i < buffer.cellCount(); ++i)
        ASSERT_EQ(buffer.cells()[i], DecodeBuffer::kTransparent);
    // The result tells whether there was anything to unload, and a second call is allowed.
    EXPECT_TRUE(data.unload());
    EXPECT_FALSE(data.unload());  // nothing loaded any more
}

}  // namespace
