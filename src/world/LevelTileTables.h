// The per-dungeon-type tile constants of the level builders: fills, floor patterns and the
// tile substitutions made once a layout is complete.
#pragma once
#include <cstdint>

namespace leveltiles {

constexpr int kDungeonTypeCount = 7;

// The tile a new map of the type is filled with; 1 for a type outside 0..6.
std::uint16_t defaultTile(std::uint32_t dungeonType);
// What an empty DUN cell (0 or below) becomes on a map of the type; 1 outside 0..6.
std::uint16_t emptyCellTile(std::uint32_t dungeonType);

// The free-floor flags of a tile's four half-cells in the order (2x, 2y), (2x+1, 2y),
// (2x, 2y+1), (2x+1, 2y+1), as bits 0 to 3. 0 for tiles the type's table does not list and
// for types 5 and 6 (they have no floor pass).
std::uint8_t floorPattern(std::uint32_t dungeonType, std::int32_t tile);

// The tile that replaces the given one once a layout is complete (door tiles and the like);
// the tile itself when the type changes nothing.
std::uint16_t specialTile(std::uint32_t dungeonType, std::uint16_t tile);

}  // namespace leveltiles
