// The six shapes of 32 x 32 level-tile blocks and their decoders.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/DecodeBuffer.h"

enum class TileBlockType : std::uint8_t {
    BlockSolid = 0,
    BlockRuns = 1,
    BlockTriangleRight = 2,
    BlockTriangleLeft = 3,
    BlockTrapezoidRight = 4,
    BlockTrapezoidLeft = 5,
};

namespace tileblocks {

constexpr int kSide = 32;
// Stored bytes of buffer row r (0 = top) of a triangle block; rows are stored from 31 up to 0.
extern const std::array<std::uint8_t, kSide> kTriangleRowWidth;

// A frame reference of the level data: bits 0-11 the block number, bits 12-14 the shape.
constexpr std::uint16_t blockNumber(std::uint16_t reference) {
    return reference & 0x0FFF;
}
// References outside 0x1000..0x5FFF are solid blocks.
TileBlockType blockType(std::uint16_t reference);
constexpr std::uint16_t reference(std::uint16_t block, TileBlockType type) {
    return static_cast<std::uint16_t>((block & 0x0FFF) | static_cast<std::uint16_t>(type) << 12);
}

// Bytes a block of the type occupies, or 0 for run blocks (their length depends on the runs).
std::size_t storedSize(TileBlockType type);
// Which stored bytes of buffer row r (0 = top) are pixels: [first, first + count) of the
// row's bytes go to columns [column, column + count). Not for solid or run blocks.
struct RowLayout {
    int bytes;   // stored bytes of the row
    int first;   // first byte that is a pixel
    int count;   // pixels
    int column;  // column of the first pixel
};
RowLayout rowLayout(TileBlockType type, int row);

// Decodes one block from the `available` bytes at `bytes` into a 32 x 32 buffer, top row at
// buffer row 0; cells the shape leaves out keep their value. False (with the rows decoded so
// far kept) when the block needs more bytes than are available or the buffer is not 32 x 32.
bool decode(TileBlockType type, const std::uint8_t* bytes, std::size_t available,
            DecodeBuffer& buffer);

}  // namespace tileblocks
