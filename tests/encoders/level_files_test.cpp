// The level-file writers read back through the game's own views of the files.
#include <gtest/gtest.h>

#include "common/DataBuffer.h"
#include "encoders/LevelFiles.h"
#include "encoders/TileCelEncoder.h"
#include "gfx/TileCelData.h"
#include "world/DunBlock.h"

namespace {

// Copies the bytes into an array owned by the FileData and moves that into the buffer, so the
// argument may be a temporary, such as an encoder's direct result.
DataBuffer bufferOf(const encoders::Bytes& bytes) {
    FileData file;
    file.size = static_cast<std::int32_t>(bytes.size());
    file.data.reset(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), file.data.get());
    return DataBuffer(std::move(file));
}

TEST(LevelFilesTest, TablesAndLayoutsReadBackThroughTheGamesViews) {
    // Two tiles of four 16-bit values take 16 bytes. The last value, 0x1234, fills bytes 14 and 15
    // with its low byte first.
    encoders::Bytes til = encoders::encodeTil({{1, 2, 3, 4}, {5, 6, 7, 0x1234}});
    ASSERT_EQ(til.size(), 16u);
    EXPECT_EQ(til[14], 0x34);
    EXPECT_EQ(til[15], 0x12);

    DataBuffer amp = bufferOf(encoders::encodeAmp({{1, 0}, {7, 0x40}}));
    // Pairs are numbered from 1, so 2 names {7, 0x40}. Number 3 lies past the end and reads as 0.
    EXPECT_EQ(amp.pairByte0(2), 7);
    EXPECT_EQ(amp.pairByte1(2), 0x40);
    EXPECT_EQ(amp.pairByte0(3), 0);

    encoders::Bytes dunBytes = encoders::encodeDun(3, 2, {1, 2, 3, 4, 5, -1});
    DataBuffer dun = bufferOf(dunBytes);
    EXPECT_EQ(dun.gridWidth(), 3);
    // Cells run row by row, so (2, 1) is value 1 * 3 + 2 = 5, the -1. The grid view gives its raw
    // 16 bits, while DunBlock turns them back into -1.
    EXPECT_EQ(dun.gridCell(2, 1), 0xFFFF);
    EXPECT_EQ(DunBlock::parse(dunBytes.data(), dunBytes.size(), "x").cell(2, 1), -1);
}

TEST(LevelFilesTest, TheTileCelBuilderSharesEqualBlocksAndNamesTheirShape) {
    encoders::TileCelBuilder cel;
    encoders::IndexedImage a(32, 32, 40);
    encoders::IndexedImage b(32, 32, 41);
    std::uint16_t first = cel.add(TileBlockType::BlockSolid, a);
    std::uint16_t second = cel.add(TileBlockType::BlockTriangleLeft, b);
    EXPECT_EQ(cel.add(TileBlockType::BlockSolid, a), first);
    EXPECT_EQ(first, 1);
    // The value packs the block number, counted from 1, below the shape at bit 12: block 2 with
    // shape 3 is 0x3002. Decoding below takes this whole value, not the bare number.
    EXPECT_EQ(second, 2 | 3 << 12);
    EXPECT_EQ(cel.blockCount(), 2u);

    encoders::Bytes file = cel.file();
    FileData data;
    data.size = static_cast<std::int32_t>(file.size());
    data.data.reset(new std::uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), data.data.get());
    TileCelData tiles;
    ASSERT_TRUE(tiles.load(std::move(data)));
    DecodeBuffer buffer(32, 32);
    ASSERT_TRUE(tiles.decodeFrame(second, buffer));
    EXPECT_EQ(buffer.cell(5, 16), 41);  // the middle row of a triangle is whole
}

}  // namespace
