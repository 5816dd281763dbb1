// Placeholder level files: palettes, tile tables, pieces and block pictures per dungeon type,
// and the layout files of the town and the fixed levels.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DataKit.h"

namespace datakit {

// The level palettes of every dungeon type and variant the tileset may ask for (the town's
// own palette is added with the start-up palettes).
void addLevelPalettes(DataKit& kit);
// TIL, SOL, AMP, MIN and level-tile CEL of the town and dungeon types 1 to 6, the overlay
// CELs of types 1, 2 and 5, and "levels\l1data\exttile.cel".
void addLevelTiles(DataKit& kit);
// The six DUN layouts of the fixed levels and "levels\towndata\town96x96.dun".
void addLevelLayouts(DataKit& kit);

// The town tile drawn as steps going down, laid around the dungeon entrance.
constexpr std::int16_t kTownStairsTile = 15;

// The half-cells of a tile the kit's SOL lets a hero walk, in the bits of
// leveltiles::floorPattern: that table's floor, and on the cathedral also the ways through
// its walls (gaps, arches, doors) and its stairs.
std::uint8_t kitWalkablePattern(int type, int tile);

// What the kit writes for a dungeon type, so tests can read every file back.
struct KitLevelType {
    int type;
    std::string stem;  // folder and stem, "levels\l1data\l1"
    int blocksPerPiece;
    std::string overlay;  // "" when the type has none
    int highestTile;
};
const std::vector<KitLevelType>& kitLevelTypes();

struct KitLayout {
    std::string name;
    int dungeonType;
    int width;   // DUN columns
    int height;  // DUN rows
};
const std::vector<KitLayout>& kitLayouts();

// The bytes of every layout file addLevelLayouts writes, so tools and tests can build the
// fixed levels without writing archives.
struct KitLayoutFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};
std::vector<KitLayoutFile> kitLayoutFiles();

// The colours of the town's tiles in its palette: the grass, the streets, and the four colours
// of a house wall (face, outline, top, shade).
struct TownTileColours {
    std::array<std::uint8_t, 3> grass;
    std::array<std::uint8_t, 3> street;
    std::array<std::array<std::uint8_t, 3>, 4> wall;
};
TownTileColours townTileColours();

// Every palette file addLevelPalettes writes.
std::vector<std::string> kitLevelPaletteNames();

}  // namespace datakit
