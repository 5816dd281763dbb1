// The tileset's files per dungeon type and the choice of level palette.
#include "render/base/TilesetTables.h"

namespace tileset {
namespace {

// Maps a dungeon type and palette variant to file names and piece settings. The row number is the
// dungeon type, so the order of rows must not change; each gives the MIN file, the block file,
// blocks per piece, the overlay file and the first and last palette entry to clear, where 0, 0
// clears none. typeFiles and levelPaletteFile both answer with town files for an unknown type.
const TypeFiles kTypes[kTypeCount] = {
    {"levels\\towndata\\town.min", "levels\\towndata\\town.cel", 16, "", 0, 0},
    {"levels\\l1data\\l1.min", "levels\\l1data\\l1.cel", 10, "levels\\l1data\\l1s.cel", 0, 0},
    {"levels\\l2data\\l2.min", "levels\\l2data\\l2.cel", 10, "levels\\l2data\\l2s.cel", 0, 0},
    {"levels\\l3data\\l3.min", "levels\\l3data\\l3.cel", 10, "", 1, 31},
    {"levels\\l4data\\l4.min", "levels\\l4data\\l4.cel", 16, "", 1, 30},
    {"Nlevels\\L5Data\\l5.min", "Nlevels\\L5Data\\l5.cel", 10, "Nlevels\\L5Data\\l5s.cel", 0, 0},
    {"Nlevels\\L6Data\\l6.min", "Nlevels\\L6Data\\l6.cel", 10, "", 1, 15},
};

std::string numbered(int type, int variant) {
    const std::string t = std::to_string(type);
    return "levels\\l" + t + "Data\\l" + t + "_" + std::to_string(variant) + ".pal";
}

}  // namespace

const char* const kBaseExtensionFile = "levels\\l1data\\exttile.cel";

const TypeFiles& typeFiles(int dungeonType) {
    return kTypes[dungeonType >= 0 && dungeonType < kTypeCount ? dungeonType : 0];
}

// Has to agree with the rows whose overlay name is filled in, since buildPieces loads that file
// when this is true.
bool hasOverlay(int dungeonType) {
    return dungeonType == 1 || dungeonType == 2 || dungeonType == 5;
}

std::string levelPaletteFile(int dungeonType, int variant) {
    switch (dungeonType) {
        case 0:
            return variant == 2 ? "levels\\towndata\\forest.pal" : "levels\\towndata\\town.pal";
        case 1:
        case 2:
        case 4:
            // Variant 7 of type 2 is out of range and falls back to 1, giving l2_1.pal.
            return numbered(dungeonType, variant >= 1 && variant <= 5 ? variant : 1);
        case 3:
            switch (variant) {
                case 5:
                    return "levels\\l3data\\l3_i.pal";
                case 6:
                    return "levels\\l3data\\l3_w.pal";
                case 7:
                    return "levels\\l3data\\l3pwater.pal";
                case 8:
                    return "levels\\l3data\\l3hforge.pal";
                default:
                    // Variants 1..4 are numbered files; 0 or 9 falls back to l3_1.pal.
                    return numbered(3, variant >= 1 && variant <= 4 ? variant : 1);
            }
        case 5:
            return "Nlevels\\L5Data\\L5Base.pal";
        case 6:
            // Variant 3 gives l6base3.pal, while 0 or 6 gives the plain l6base.pal.
            if (variant >= 1 && variant <= 5)
                return "Nlevels\\L6Data\\l6base" + std::to_string(variant) + ".pal";
            return "Nlevels\\L6Data\\l6base.pal";
        default:
            return "levels\\towndata\\town.pal";
    }
}

}  // namespace tileset
