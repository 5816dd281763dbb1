// The level-building kit: DUN blocks, stamping, protection, the floor passes, special tiles
// and the random bag.
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "common/Random.h"
#include "encoders/LevelFiles.h"
#include "world/DunBlock.h"
#include "world/LevelMap.h"
#include "world/LevelTileTables.h"
#include "world/RandomBag.h"

namespace {

// The bytes are local and gone when this returns, so the parsed block must not point into them.
DunBlock dunOf(int w, int h, std::vector<std::int16_t> cells) {
    encoders::Bytes bytes = encoders::encodeDun(w, h, cells);
    return DunBlock::parse(bytes.data(), bytes.size(), "test.dun");
}

// The sizes tried are one byte short, three bytes and nothing at all. Each must throw before a
// cell is handed out, and the message must carry the name given to parse, since the bytes
// themselves don't tell which file they came from.
TEST(DunBlockTest, AFileShorterThanItsCellsIsRefusedByName) {
    encoders::Bytes bytes = encoders::encodeDun(3, 2, {1, 2, 3, 4, 5, 6});
    bytes.pop_back();
    for (std::size_t size : {bytes.size(), std::size_t(3), std::size_t(0)}) {
        // A plain try block is used because the message is checked as well as the throw.
        // ADD_FAILURE notes a missing throw and lets the loop go on to the next size.
        try {
            DunBlock::parse(bytes.data(), size, "levels\\l1data\\sklkng1.dun");
            ADD_FAILURE() << size;
        } catch (const fileerror::fileError& e) {
            EXPECT_NE(std::string(e.what()).find("levels\\l1data\\sklkng1.dun"), std::string::npos);
        }
    }
    // The byte taken off was the high byte of the last cell, 6, so a zero makes the file whole
    // again.
    bytes.push_back(0);
    bytes.push_back(9);  // a longer file is fine: only the first layer is read
    DunBlock block = DunBlock::parse(bytes.data(), bytes.size(), "x");
    EXPECT_EQ(block.cell(2, 1), 6);
    // Column 3 is one past the width of 3 and must read as 0.
    EXPECT_EQ(block.cell(3, 1), 0);
}

// A DUN column moves along the map's second coordinate and a DUN row along its first, so cell
// (column, row) lands on tile (10 + row, 20 + column). Swapping the two would turn each stamped
// room on its side.
TEST(LevelBuildingKitTest, StampingTurnsDunRowsIntoTheMapsFirstCoordinate) {
    // The map is of type 2, whose empty tile is 3. Both 0 and the negative cell -2 count as empty.
    LevelMap map("X", 40, 40, 2, 1, 1);
    // Row 0: 11 12 13, row 1: 0 15 -2.
    map.stampDun(dunOf(3, 2, {11, 12, 13, 0, 15, -2}), 10, 20);
    EXPECT_EQ(map.tile(10, 20), 11);
    EXPECT_EQ(map.tile(10, 22), 13);  // DUN cell (2, 0)
    EXPECT_EQ(map.tile(11, 21), 15);
    EXPECT_EQ(map.tile(11, 20), 3);  // empty cells become the type's empty tile
    EXPECT_EQ(map.tile(11, 22), 3);
    // The stamp has two rows, which fill 10 and 11; row 12 lies past it.
    EXPECT_EQ(map.tile(12, 20), 145);

    map.keepEmptyCells = true;
    map.stampDun(dunOf(3, 2, {11, 12, 13, 0, 15, -2}), 10, 20);
    // tile() gives the stored value unsigned, so the cast is needed to see -2 again.
    EXPECT_EQ(map.tile(11, 20), 0);
    EXPECT_EQ(static_cast<std::int16_t>(map.tile(11, 22)), -2);
}

TEST(LevelBuildingKitTest, StampsAndRectanglesAreClippedToTheMap) {
    LevelMap map("X", 4, 4, 1, 1, 1);
    // Row r and column c go to (2 + r, c - 1). Column 0 falls off at -1 and row 2 at 4, so cell
    // (1, 0), value 2, is the first kept at (2, 0), and cell (2, 1), value 6, lands on (3, 1).
    map.stampDun(dunOf(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 2, -1);
    EXPECT_EQ(map.tile(2, 0), 2);
    EXPECT_EQ(map.tile(3, 1), 6);
    map.protectRect(-5, -5, 100, 100);
    EXPECT_EQ(map.cellFlags(3, 3), cellflag::kProtected);
    map.unprotectRect(2, 2, 9, 9);
    EXPECT_EQ(map.cellFlags(3, 3), 0);
    EXPECT_EQ(map.cellFlags(1, 1), cellflag::kProtected);
    map.protectRect(0, 0, 0, 4);  // width 0 does nothing
    // This call and the floor pass below reach over the map's edges and have no expectation of
    // their own; they pass by not failing.
    map.clearHalfCellsRect(3, 3, 5, 5);
    map.markFloor(1, -1, -1, 9, 9);
    MapPiece piece(2, 1, false);
    piece.allocateTiles(2, 2);
    // The source starts at its own (0, 0) and is written from piece tile (1, 1) on. In a 2 by 2
    // piece only the first cell of the 3 by 3 source fits, so the rest must be dropped.
    piece.fillFromDun(dunOf(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 1, 1, 1, 0, 0, 3, 3);
    EXPECT_EQ(piece.tile(1, 1), 1);
}

// A piece that replaces part of a stamped room has to match it tile for tile. The offset 8 - 6, 9
// - 6 is the piece's place inside the block: its tile (0, 0) is row 2, column 3, index 2 * 6 + 3 =
// 15, value 115, the same value the stamp puts on map tile (8, 9).
TEST(LevelBuildingKitTest, APieceTakesTheSameCellsAsTheMainStamp) {
    std::vector<std::int16_t> cells(6 * 5);
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = static_cast<std::int16_t>(100 + k);
    DunBlock dun = dunOf(6, 5, cells);
    LevelMap map("X", 20, 20, 1, 1, 1);
    map.stampDun(dun, 6, 6);
    MapPiece piece(2, 19, false);
    piece.allocateTiles(3, 2);
    piece.fillFromDun(dun, 1, 0, 0, 8 - 6, 9 - 6, 3, 2);  // the piece sits at tile (8, 9)
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 2; ++b) EXPECT_EQ(piece.tile(a, b), map.tile(8 + a, 9 + b));
}

// Each tile covers two by two half-cells, so tile (1, 2) owns (2, 4), (3, 4), (2, 5) and (3, 5).
// Type 0 tile 34 opens the first and third of these. The same tile number can give another pattern
// under another type.
TEST(LevelBuildingKitTest, FloorPassesSetHalfCellsByPatternAndSkipProtectedTiles) {
    struct Case {
        std::uint32_t type;
        int tile;
        std::uint8_t a, b, c, d;  // (2x,2y) (2x+1,2y) (2x,2y+1) (2x+1,2y+1)
    };
    const Case cases[] = {
        {0, 34, 1, 0, 1, 0},  {0, 1, 1, 1, 1, 1},   {0, 341, 0, 0, 1, 1}, {0, 342, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},   {0, 81, 1, 1, 1, 0},  {1, 13, 1, 1, 1, 1},  {1, 25, 0, 0, 1, 1},
        {1, 206, 0, 1, 0, 1}, {1, 203, 0, 0, 0, 0}, {2, 3, 1, 1, 1, 1},   {2, 87, 0, 0, 0, 1},
        {3, 6, 1, 0, 0, 0},   {3, 144, 1, 1, 0, 1}, {4, 97, 1, 0, 1, 1},  {4, 3, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " tile " << c.tile);
        LevelMap map("X", 4, 4, c.type, 1, 1);
        map.setTile(1, 2, c.tile);
        map.markFloor(c.type, 0, 0, 4, 4);
        EXPECT_EQ(map.halfCell(2, 4), c.a);
        EXPECT_EQ(map.halfCell(3, 4), c.b);
        EXPECT_EQ(map.halfCell(2, 5), c.c);
        EXPECT_EQ(map.halfCell(3, 5), c.d);
    }
    LevelMap map("X", 4, 4, 1, 1, 1);
    map.setTile(1, 1, 13);
    // The mark 5 is a value the pass does not write in the cases above, so finding it again proves
    // the tile was skipped. Unprotected, tile 13 of type 1 would have set its four half-cells to
    // 1.
    map.setHalfCell(2, 2, 5);
    map.protectRect(1, 1, 1, 1);
    map.markFloor(1, 0, 0, 4, 4);
    EXPECT_EQ(map.halfCell(2, 2), 5);
    EXPECT_EQ(map.halfCell(3, 3), 0);
}

// Rows with equal numbers check that the pass leaves a tile alone: 25 becomes 175 in type 1 but
// stays 25 in type 3, so the type has to be looked at before the tile.
TEST(LevelBuildingKitTest, SpecialTilesOfTypesOneAndTwo) {
    struct Case {
        std::uint32_t type;
        std::uint16_t from, to;
    };
    const Case cases[] = {{1, 18, 199},  {1, 24, 205},  {1, 25, 175}, {1, 26, 176}, {1, 189, 177},
                          {1, 103, 186}, {1, 165, 188}, {1, 27, 27},  {2, 10, 143}, {2, 16, 149},
                          {2, 152, 4},   {2, 153, 5},   {2, 17, 17},  {3, 25, 25},  {0, 18, 18}};
    for (const Case& c : cases) {
        LevelMap map("X", 2, 2, c.type, 1, 1);
        map.setTile(1, 1, c.from);
        map.markSpecialTiles();
        EXPECT_EQ(map.tile(1, 1), c.to) << c.type << " " << c.from;
    }
}

// The bag grows only when a push finds it full: 32 values fit, the 33rd takes it to 32 + 16 = 48.
// Reserving less than the present capacity must not shrink it. An empty bag also pops 0, so
// count() is what tells an empty bag from a stored 0.
TEST(RandomBagTest, GrowsByHalfAndPopsZeroWhenEmpty) {
    RandomBag bag;
    EXPECT_EQ(bag.capacity(), 32);
    EXPECT_EQ(bag.pop(), 0u);
    for (std::uint32_t v = 1; v <= 32; ++v) bag.push(v);
    EXPECT_EQ(bag.capacity(), 32);
    bag.push(33);
    EXPECT_EQ(bag.capacity(), 48);
    bag.reserve(40);
    EXPECT_EQ(bag.capacity(), 48);
    // The pops come in a random order, so values are ticked off by number; 34 slots make index 33
    // valid.
    std::vector<bool> seen(34, false);
    while (bag.count() > 0) seen[bag.pop()] = true;
    for (std::uint32_t v = 1; v <= 33; ++v) EXPECT_TRUE(seen[v]) << v;
}

// The scripted draws stand in for the random ones and fix the order. A new value goes to the end
// and then trades places with the drawn slot; pops take from the end.
TEST(RandomBagTest, EachPushSwapsWithTheDrawnSlot) {
    crt::ScriptedDraws draws({0, 0, 1});
    RandomBag bag;
    bag.push(10);  // [10]
    bag.push(20);  // swap with slot 0: [20, 10]
    bag.push(30);  // swap with slot 1: [20, 30, 10]
    EXPECT_EQ(bag.pop(), 10u);
    EXPECT_EQ(bag.pop(), 30u);
    EXPECT_EQ(bag.pop(), 20u);
}

TEST(RandomBagTest, FloorHalfCellsAreCollectedInTheirVisitingOrder) {
    LevelMap map("X", 2, 2, 1, 1, 1);
    map.setTile(0, 1, 13);
    map.setTile(1, 0, 13);
    map.markFloor(1, 0, 0, 2, 2);
    // Protection comes after the floor pass, so the half-cells of tile (1, 0) are already set and
    // it is the collecting that must leave them out. Of eight floor half-cells four remain.
    map.protectRect(1, 0, 1, 1);
    RandomBag bag;
    // Draws of count - 1 swap each newcomer with itself, so the bag keeps the visiting order.
    crt::ScriptedDraws draws({0, 1, 2, 3});
    // Within a tile the two half-cells on one diagonal come first, (0, 2) and (1, 3), then the
    // other two. The order matters because each push uses up a draw: another order would give
    // another level from the same seed.
    EXPECT_EQ(map.collectFloorHalfCells(bag), 4);
    const std::uint32_t expected[] = {RandomBag::pack(0, 2), RandomBag::pack(1, 3),
                                      RandomBag::pack(1, 2), RandomBag::pack(0, 3)};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(bag.at(k), expected[k]) << k;
}

TEST(LevelTileTablesTest, EmptyCellTilesPerType) {
    const std::uint16_t expected[] = {1, 13, 3, 7, 6, 1, 1};
    for (std::uint32_t t = 0; t < 7; ++t) EXPECT_EQ(leveltiles::emptyCellTile(t), expected[t]);
}

}  // namespace
