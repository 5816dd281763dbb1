// The pieces of a MIN file: stacks of two columns of level-tile blocks, the last row the
// floor. The tileset composes its floor tiles and wall halves from them.
#pragma once
#include <cstdint>
#include <vector>

struct MinPiece {
    // Raw block values column by column: the left column's rows 0..H-1, then the right one.
    std::vector<std::int32_t> blockValues;
    // The 12-bit frame of each block (same order), -1 where bit 15 of the value is set.
    std::vector<std::int16_t> blockFrames;
    // From the rows above the floor: 1 only the left column has blocks, 2 only the right,
    // 3 both, 0 neither (a floor-only piece).
    int kind = 0;
};

namespace minpieces {

// Pieces of blocksPerPiece values (10 or 16; an odd or non-positive count reads nothing);
// a trailing part shorter than one piece is not a piece.
std::vector<MinPiece> read(const std::uint8_t* bytes, std::size_t size, int blocksPerPiece);
// The block value of (column, row) in the piece's column-by-column order; 0 outside.
std::int32_t blockValue(const MinPiece& piece, int column, int row);

}  // namespace minpieces
