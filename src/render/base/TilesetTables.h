// What the tileset reads per dungeon type: MIN and CEL files, blocks a piece, the overlay CEL,
// the palette entries made see-through, and the level palette by type and variant.
#pragma once
#include <string>

namespace tileset {

constexpr int kTypeCount = 7;

struct TypeFiles {
    const char* min;
    const char* cel;
    int blocksPerPiece;
    const char* overlay;  // "" for none
    int firstClearEntry;  // palette entries first..last get alpha 0; 0 for none
    int lastClearEntry;
};

// Row type; the town's outside 0..6.
const TypeFiles& typeFiles(int dungeonType);
bool hasOverlay(int dungeonType);
// The level palette file of a type and palette variant.
std::string levelPaletteFile(int dungeonType, int variant);

// The base-extension pictures of the void edges.
extern const char* const kBaseExtensionFile;
constexpr int kBaseExtensionFrames = 12;

}  // namespace tileset
