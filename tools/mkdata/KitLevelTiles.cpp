// Level tiles that read as a place when drawn: every floor is one flat colour of its dungeon
// type with a thin outline, every wall a tall block in a second colour, and the cathedral's
// rock outside its rooms nothing at all. Which cells of a tile are floor follows the floor
// pass's own table, opened where the cathedral's stairs, gaps, arches and doors let a hero
// through, so the pictures, the SOL flags and the walkable half-cells always agree.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "KitLevels.h"
#include "KitPictures.h"
#include "encoders/CelEncoder.h"
#include "encoders/LevelFiles.h"
#include "encoders/PaletteFiles.h"
#include "encoders/TileCelEncoder.h"
#include "world/LevelTileTables.h"

namespace datakit {
namespace {

using encoders::IndexedImage;
using encoders::kTransparentPixel;

// Colour indexes of the dungeon palettes (the town uses its start-up palette's colours).
struct TileColours {
    std::uint16_t floor, floorEdge, wall, wallEdge, wallTop, wallShade;
};
constexpr TileColours kDungeonColours = {200, 201, 202, 203, 204, 205};
constexpr TileColours kTownColours = {kTownGrassIndex, kTownGrassEdgeIndex, 88, 66, 164, 178};
constexpr std::uint16_t kStreetFill = kTownStreetIndex;
constexpr std::uint16_t kStreetEdge = kTownStreetEdgeIndex;
constexpr std::uint16_t kStairsRiser = 45;

struct TileRgb {
    int r, g, b;
};
// Floor and wall colours per dungeon type 1 to 6.
const TileRgb kTypeFloor[7] = {{0, 0, 0},    {112, 100, 88}, {126, 62, 52}, {92, 112, 52},
                           {92, 42, 96}, {52, 102, 112}, {150, 130, 82}};
const TileRgb kTypeWall[7] = {{0, 0, 0},     {178, 156, 120}, {206, 186, 164}, {146, 94, 62},
                          {206, 86, 44}, {162, 172, 194}, {96, 84, 126}};

TileRgb scaled(TileRgb c, double f) {
    auto s = [f](int v) { return std::clamp(static_cast<int>(v * f), 0, 255); };
    return {s(c.r), s(c.g), s(c.b)};
}

void put(encoders::PaletteBytes& p, int index, TileRgb c) {
    p[3 * index] = static_cast<std::uint8_t>(c.r);
    p[3 * index + 1] = static_cast<std::uint8_t>(c.g);
    p[3 * index + 2] = static_cast<std::uint8_t>(c.b);
}

// Variants differ in brightness only, so every variant of a type still reads as that type.
encoders::PaletteBytes levelPalette(int type, int variant) {
    encoders::PaletteBytes p{};
    double f = 0.8 + 0.06 * (variant % 6);
    for (int i = 1; i < 256; ++i) put(p, i, {i, i, i});
    for (int i = 1; i <= 31; ++i) {  // the cycled colours of lava and water floors
        TileRgb water = type == 4 ? TileRgb{200 + i * 1, 40 + i * 5, 10} : TileRgb{20, 60 + i * 4, 120 + i * 4};
        put(p, i, water);
    }
    TileRgb floor = scaled(kTypeFloor[type], f);
    TileRgb wall = scaled(kTypeWall[type], f);
    put(p, kDungeonColours.floor, floor);
    put(p, kDungeonColours.floorEdge, scaled(floor, 0.6));
    put(p, kDungeonColours.wall, wall);
    put(p, kDungeonColours.wallEdge, scaled(wall, 0.45));
    put(p, kDungeonColours.wallTop, scaled(wall, 1.2));
    put(p, kDungeonColours.wallShade, scaled(wall, 0.75));
    return p;
}

encoders::PaletteBytes forestPalette() {
    encoders::PaletteBytes p = levelPalette(3, 2);
    for (int i = 32; i < 256; ++i) put(p, i, {i / 4, i / 2, i / 5});
    return p;
}

// The 64 x 32 floor diamond.
bool inDiamond(double x, double y) {
    return std::abs(x + 0.5 - 32.0) / 32.0 + std::abs(y + 0.5 - 16.0) / 16.0 <= 1.0;
}

// A floor piece: the diamond in the floor row, its edge pixels in the outline colour.
IndexedImage floorPicture(int height, std::uint16_t fill, std::uint16_t edge) {
    IndexedImage image(64, height);
    int top = height - 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (!inDiamond(x, y)) continue;
            bool border = !inDiamond(x - 1, y) || !inDiamond(x + 1, y) || !inDiamond(x, y - 1) ||
                          !inDiamond(x, y + 1) || !inDiamond(x - 2, y) || !inDiamond(x + 2, y);
            image.set(x, top + y, border ? edge : fill);
        }
    }
    return image;
}

// The town's way down: the floor diamond cut into steps, treads in the street's colour and
// risers dark, with a dark outline.
IndexedImage stairsPicture(int height) {
    IndexedImage image = floorPicture(height, kStairsRiser, kStairsRiser);
    const int top = height - 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (image.at(x, top + y) == kStairsRiser && inDiamond(x - 2, y) &&
                inDiamond(x + 2, y) && inDiamond(x, y - 1) && inDiamond(x, y + 1) &&
                (x / 2 + y) % 6 < 2)
                image.set(x, top + y, kStreetFill);
    return image;
}

// How far a wall rises above the floor. Walls are drawn cut away, lower than the hero: however
// many stand in front of him, a wall one row nearer covers only his feet and one beside that
// row his legs, so his body and head always show above them (the figures are about 58 pixels
// tall), in the town too, where walls never turn see-through.
constexpr int kWallRise = 48;

// A wall piece: the floor diamond raised into a prism, with a lighter top, a shaded left face
// and an outline; the rest of the piece's height stays empty.
IndexedImage wallPicture(int height, const TileColours& c) {
    IndexedImage image(64, height);
    const int rise = std::min(height - 32 - 8, kWallRise);
    auto inPrism = [rise, height](int x, int y) {
        if (x < 0 || x >= 64 || y < 0 || y >= height) return false;
        int base = y - (height - 32);
        for (int dz = 0; dz <= rise; dz += 1)
            if (inDiamond(x, base + dz)) return true;
        return false;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (!inPrism(x, y)) continue;
            bool top = inDiamond(x, y - (height - 32) + rise);
            bool border = !inPrism(x - 1, y) || !inPrism(x + 1, y) || !inPrism(x, y - 1) ||
                          !inPrism(x, y + 1);
            bool ridge = top && !inDiamond(x, y + 1 - (height - 32) + rise);
            std::uint16_t colour = top ? c.wallTop : (x < 32 ? c.wallShade : c.wall);
            image.set(x, y, border || ridge ? c.wallEdge : colour);
        }
    }
    return image;
}

// Cuts a piece picture into its blocks (rows of two, the floor row last); empty blocks are 0.
encoders::MinPieceValues piecesBlocks(const IndexedImage& picture, encoders::TileCelBuilder& cel) {
    encoders::MinPieceValues values;
    for (int row = 0; row < picture.height / 32; ++row) {
        for (int column = 0; column < 2; ++column) {
            IndexedImage block(32, 32);
            bool any = false;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    std::uint16_t v = picture.at(32 * column + x, 32 * row + y);
                    block.set(x, y, v);
                    any = any || v != kTransparentPixel;
                }
            }
            values.push_back(any ? cel.add(TileBlockType::BlockRuns, block) : 0);
        }
    }
    return values;
}

// Piece numbers of every type's MIN.
constexpr std::uint16_t kFloorPiece = 0;
constexpr std::uint16_t kWallPiece = 1;
constexpr std::uint16_t kStreetPiece = 2;
constexpr std::uint16_t kStairsPiece = 3;  // the town's only
// Solid rock beyond a room's walls: drawn as nothing, so that it hides nothing behind it.
constexpr std::uint16_t kRockPiece = 4;
// The cave floors the animated tiles are made of (pieces 97, 104, 114 and 117 counted from 1);
// every MIN is long enough to hold them.
constexpr int kPieceCount = 120;
constexpr int kAnimatedSources[] = {96, 103, 113, 116};

// The renderers of dungeon types 1, 2, 4 and 5 draw a wall see-through where it faces the
// hero's sight area, but only a wall whose piece allows it, so that the hero is not lost
// behind it; the town's and types 3 and 6 never ask, and their pieces carry no such bit.
constexpr std::uint8_t kSolSeeThrough = 8;
bool wallsTurnSeeThrough(int type) {
    return type == 1 || type == 2 || type == 4 || type == 5;
}

std::uint32_t patternType(int type) {
    return type == 5 ? 1 : type == 6 ? 2 : type;
}

// Town tiles the layout paints as streets.
bool isStreetTile(int type, int tile) {
    return type == 0 && tile >= 2 && tile <= 12;
}

// The cathedral's ways through a wall: the placing table keeps objects and monsters off
// them, but a hero walks them. A way through a wall along x opens the tile's (2x+1, 2y)
// half-cell, one through a wall along y its (2x, 2y+1) half-cell, where the door objects
// stand; a closed door blocks its half-cell by itself.
constexpr std::uint8_t kWayAlongX = 0x2;
constexpr std::uint8_t kWayAlongY = 0x4;
struct CathedralWay {
    std::uint8_t bits;
    std::initializer_list<int> tiles;
};
const CathedralWay kCathedralWays[] = {
    // Gaps.
    {kWayAlongX, {11, 14, 102, 121, 159}},
    {kWayAlongY, {10, 12, 161}},
    {kWayAlongX | kWayAlongY, {5, 44}},
    // Arches.
    {kWayAlongX, {32, 35, 37}},
    {kWayAlongY, {27, 33, 36}},
    {kWayAlongX | kWayAlongY, {29, 38}},
    // Doors, as the finished layout names them.
    {kWayAlongX, {175, 178, 183, 186, 187}},
    {kWayAlongY, {176, 179, 185, 188}},
    {kWayAlongX | kWayAlongY, {177, 180, 181, 182, 184}},
    // Stairs up (the step a hero arrives on and the room floor before it) and the stairs
    // down's cell with the way down.
    {0xF, {64, 67, 68, 59}},
};

// The cathedral's walls along the rock outside the rooms, and the rock itself: each is drawn
// as the wall of its kind between two rooms, one half-cell thick on the side of the room it
// faces, with rock where the other has floor. The rock tile has no wall at all.
constexpr int kCathedralRock = 203;
struct RockWall {
    int tile, twin;
};
constexpr RockWall kCathedralRockWalls[] = {
    {199, 1},  // along x
    {200, 2},  // along y
    {201, 3},  // the post by a wall's end
    {202, 4},  // a crossing
    {204, 6},  // the end of a wall along x
    {205, 7},  // the end of a wall along y
};

// The half-cells of a tile that hold no wall as the layout means them (the floor pattern, and
// rock on the cathedral), in the floor pattern's bit order.
std::uint8_t layoutFloor(int type, int tile) {
    if (type == 1 || type == 5) {
        if (tile == kCathedralRock) return 0xF;
        for (const RockWall& r : kCathedralRockWalls)
            if (r.tile == tile) return leveltiles::floorPattern(1, r.twin);
    }
    return leveltiles::floorPattern(patternType(type), tile);
}

// The AMP type of a tile from which of its half-cells are wall. The types name the sides of
// the tile's diamond a wall runs along, and the renderers of the types with see-through walls
// take them for the cells behind a wall that must be in sight for it to turn see-through: a
// wall along x (the low-y row) is seen from smaller y, a wall along y (the low-x column) from
// smaller x, a corner or a post from both.
std::uint8_t automapShape(std::uint8_t pattern) {
    switch (pattern) {
        case 0x0:
            return 1;  // solid: the column
        case 0xC:      // the low-y row is wall
        case 0xD:      // its far half-cell alone
            return 2;
        case 0xA:
            return 3;  // the low-x column is wall
        case 0x8:
        case 0xE:
            return 4;
        default:
            return 0;
    }
}

void addTypeTiles(DataKit& kit, const KitLevelType& t) {
    const TileColours& colours = t.type == 0 ? kTownColours : kDungeonColours;
    const int height = t.blocksPerPiece / 2 * 32;
    encoders::TileCelBuilder cel;
    std::vector<encoders::MinPieceValues> pieces;
    pieces.push_back(piecesBlocks(floorPicture(height, colours.floor, colours.floorEdge), cel));
    pieces.push_back(piecesBlocks(wallPicture(height, colours), cel));
    pieces.push_back(
        piecesBlocks(floorPicture(height, kStreetFill, kStreetEdge), cel));  // town streets
    encoders::MinPieceValues water =
        piecesBlocks(floorPicture(height, 9, 24), cel);  // cycled colours only
    while (static_cast<int>(pieces.size()) < kPieceCount) pieces.push_back(pieces[kFloorPiece]);
    for (int n : kAnimatedSources) pieces[static_cast<std::size_t>(n)] = water;
    pieces[kRockPiece] = encoders::MinPieceValues(static_cast<std::size_t>(t.blocksPerPiece), 0);
    if (t.type == 0) pieces[kStairsPiece] = piecesBlocks(stairsPicture(height), cel);

    std::vector<std::uint8_t> sol(kPieceCount, 0);
    sol[kWallPiece] = 1 | 2 | 4;
    if (wallsTurnSeeThrough(t.type)) sol[kWallPiece] |= kSolSeeThrough;
    sol[kRockPiece] = 1 | 2 | 4;

    std::vector<encoders::TilRecord> til;
    std::vector<encoders::AmpEntry> amp;
    for (int tile = 1; tile <= t.highestTile; ++tile) {
        const std::uint8_t pattern = kitWalkablePattern(t.type, tile);
        const std::uint8_t layout = layoutFloor(t.type, tile);
        std::uint16_t floor = isStreetTile(t.type, tile) ? kStreetPiece : kFloorPiece;
        if (t.type == 0 && tile == kTownStairsTile) floor = kStairsPiece;
        auto piece = [&](int bit) {
            if ((pattern >> bit) & 1) return floor;
            return (layout >> bit) & 1 ? kRockPiece : kWallPiece;
        };
        // The record lists (2x, 2y), (2x, 2y+1), (2x+1, 2y), (2x+1, 2y+1); the pattern's
        // bits are (2x, 2y), (2x+1, 2y), (2x, 2y+1), (2x+1, 2y+1).
        til.push_back({piece(0), piece(2), piece(1), piece(3)});
        amp.push_back({automapShape(layout), 0});
    }
    kit.add(KitArchive::Base, t.stem + ".til", encoders::encodeTil(til));
    kit.add(KitArchive::Base, t.stem + ".sol", encoders::encodeSol(sol));
    kit.add(KitArchive::Base, t.stem + ".amp", encoders::encodeAmp(amp));
    kit.add(KitArchive::Base, t.stem + ".min", encoders::encodeMin(pieces, t.blocksPerPiece));
    kit.add(KitArchive::Base, t.stem + ".cel", cel.file());
}

// Overlay frames: a small banner of the wall colour per frame.
encoders::Bytes overlayCel() {
    std::vector<IndexedImage> frames;
    for (int n = 0; n < 8; ++n) {
        IndexedImage frame(64, 32, kTransparentPixel);
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 56; ++x)
                frame.set(x, y, (x + n) % 8 == 0 ? kDungeonColours.wallEdge : kDungeonColours.wall);
        frames.push_back(frame);
    }
    return encoders::encodeCel(frames, encoders::CelFrameHeader::Rows);
}

// The void-edge pictures of the twelve neighbour shapes: a dark rim along the diamond.
encoders::Bytes extensionCel() {
    std::vector<IndexedImage> frames;
    for (int shape = 0; shape < 12; ++shape) {
        IndexedImage frame(64, 32, kTransparentPixel);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                if (inDiamond(x, y) && !inDiamond(x - 3, y - 2 - shape % 3))
                    frame.set(x, y, kDungeonColours.wallEdge);
        frames.push_back(frame);
    }
    return encoders::encodeCel(frames, encoders::CelFrameHeader::Rows);
}

}  // namespace

std::uint8_t kitWalkablePattern(int type, int tile) {
    std::uint8_t pattern = leveltiles::floorPattern(patternType(type), tile);
    if (type != 1) return pattern;
    for (const CathedralWay& way : kCathedralWays)
        for (int t : way.tiles)
            if (t == tile) pattern |= way.bits;
    return pattern;
}

const std::vector<KitLevelType>& kitLevelTypes() {
    static const std::vector<KitLevelType> types = {
        {0, "levels\\towndata\\town", 16, "", 345},
        {1, "levels\\l1data\\l1", 10, "levels\\l1data\\l1s.cel", 206},
        {2, "levels\\l2data\\l2", 10, "levels\\l2data\\l2s.cel", 157},
        {3, "levels\\l3data\\l3", 10, "", 154},
        {4, "levels\\l4data\\l4", 16, "", 97},
        {5, "Nlevels\\L5Data\\l5", 10, "Nlevels\\L5Data\\l5s.cel", 206},
        {6, "Nlevels\\L6Data\\l6", 10, "", 157},
    };
    return types;
}

std::vector<std::string> kitLevelPaletteNames() {
    std::vector<std::string> names = {"levels\\towndata\\forest.pal"};
    for (int type : {1, 2, 3, 4}) {
        for (int variant = 1; variant <= 5; ++variant) {
            if (type == 3 && variant == 5) break;
            names.push_back("levels\\l" + std::to_string(type) + "Data\\l" + std::to_string(type) +
                            "_" + std::to_string(variant) + ".pal");
        }
    }
    for (const char* name : {"levels\\l3data\\l3_i.pal", "levels\\l3data\\l3_w.pal",
                             "levels\\l3data\\l3pwater.pal", "levels\\l3data\\l3hforge.pal",
                             "Nlevels\\L5Data\\L5Base.pal", "Nlevels\\L6Data\\l6base.pal"})
        names.push_back(name);
    for (int variant = 1; variant <= 5; ++variant)
        names.push_back("Nlevels\\L6Data\\l6base" + std::to_string(variant) + ".pal");
    return names;
}

void addLevelPalettes(DataKit& kit) {
    int variant = 0;
    for (const std::string& name : kitLevelPaletteNames()) {
        ++variant;
        if (name == "levels\\towndata\\forest.pal") {
            kit.add(KitArchive::Base, name, encoders::encodePal(forestPalette()));
            continue;
        }
        int type = 3;
        if (name.rfind("levels\\l", 0) == 0) type = name[8] - '0';
        if (name.find("L5Data") != std::string::npos) type = 5;
        if (name.find("L6Data") != std::string::npos) type = 6;
        kit.add(KitArchive::Base, name, encoders::encodePal(levelPalette(type, variant)));
    }
}

TownTileColours townTileColours() {
    return {townPaletteColour(kTownColours.floor),
            townPaletteColour(kStreetFill),
            {townPaletteColour(kTownColours.wall), townPaletteColour(kTownColours.wallEdge),
             townPaletteColour(kTownColours.wallTop), townPaletteColour(kTownColours.wallShade)}};
}

void addLevelTiles(DataKit& kit) {
    for (const KitLevelType& t : kitLevelTypes()) {
        addTypeTiles(kit, t);
        if (!t.overlay.empty()) kit.add(KitArchive::Base, t.overlay, overlayCel());
    }
    kit.add(KitArchive::Base, "levels\\l1data\\exttile.cel", extensionCel());
}

void addLevelLayouts(DataKit& kit) {
    for (KitLayoutFile& file : kitLayoutFiles())
        kit.add(KitArchive::Base, file.name, std::move(file.bytes));
}

}  // namespace datakit
