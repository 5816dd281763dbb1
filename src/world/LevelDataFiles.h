// The level tables of a dungeon type (TIL tiles, SOL piece flags, AMP automap records), read
// fresh on every call, and their lookups.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/DataBuffer.h"

namespace leveldata {

constexpr int kDungeonTypeCount = 7;

// "levels\towndata\town.til", "levels\l1data\l1.til", ..., "Nlevels\L6Data\l6.til" with the
// extension ".til", ".sol" or ".amp"; the town's for a type outside 0..6.
std::string tablePath(int dungeonType, const char* extension);

// The tables of a type; a missing file raises the loader's file error ("level tildata",
// "level soldata", "level ampdata").
std::unique_ptr<DataBuffer> loadLevelTileTable(int dungeonType);
std::unique_ptr<DataBuffer> loadLevelSolidTable(int dungeonType);
std::unique_ptr<DataBuffer> loadLevelAutomapTable(int dungeonType);

// The low four flag bits of a piece; 0 past the file.
std::uint8_t solidFlags(const DataBuffer& sol, std::int32_t piece);
// Piece number of quarter q (0..3) of tile id t (from 1); 0 for tile 0 or past the file.
std::uint16_t tilePiece(const DataBuffer& til, std::int32_t tile, int quarter);

}  // namespace leveldata
