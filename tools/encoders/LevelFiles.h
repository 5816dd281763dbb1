// Writes the level data files: TIL tile records, SOL piece flags, AMP automap pairs, MIN
// pieces and DUN layout blocks, all little-endian.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "encoders/FrameFile.h"

namespace encoders {

// One record per tile id from 1: the four piece numbers of the tile's cells.
using TilRecord = std::array<std::uint16_t, 4>;
Bytes encodeTil(const std::vector<TilRecord>& tiles);

// One flag byte per piece number, from piece 0.
Bytes encodeSol(const std::vector<std::uint8_t>& pieceFlags);

// One pair per tile id from 1: the automap shape and the automap flags.
struct AmpEntry {
    std::uint8_t shape = 0;
    std::uint8_t flags = 0;
};
Bytes encodeAmp(const std::vector<AmpEntry>& tiles);

// A piece of blocksPerPiece block values (rows of two: block (column c, row r) is value
// number 2r + c; the last row is the floor). Pieces shorter than blocksPerPiece are padded
// with empty blocks, longer ones are cut.
using MinPieceValues = std::vector<std::uint16_t>;
Bytes encodeMin(const std::vector<MinPieceValues>& pieces, int blocksPerPiece);

// A layout of width x height cells given row by row (cell (u, v) at v * width + u).
Bytes encodeDun(int width, int height, const std::vector<std::int16_t>& cells);

}  // namespace encoders
