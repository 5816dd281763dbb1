// The level map: its grids and defaults per dungeon type, spawn records and their half-cell
// marks, routes, transitions and the refusal of every write outside the map.
#include <gtest/gtest.h>

#include "world/LevelMap.h"
#include "world/LevelTransitionTable.h"

namespace {

TEST(LevelMapTest, AFreshMapHoldsItsTypesDefaultsEverywhere) {
    // Types 0 to 4 each have their own default tile and a music track equal to the type number.
    // Types 5 and 6 share tile 1 and track 0 with type 0, and types 3 and 4 also start with one
    // animated tile.
    struct Case {
        std::uint32_t type;
        std::uint16_t tile;
        std::int32_t music;
        int animTiles;
    };
    const Case cases[] = {{0, 1, 0, 0},  {1, 203, 1, 0}, {2, 145, 2, 0}, {3, 8, 3, 1},
                          {4, 20, 4, 1}, {5, 1, 0, 0},   {6, 1, 0, 0}};
    for (const Case& c : cases) {
        LevelMap map("X", 7, 5, c.type, 3, 12);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(map.tile(0, 0), c.tile);
        EXPECT_EQ(map.tile(6, 4), c.tile);
        EXPECT_EQ(map.musicTrack(), c.music);
        // An assert, because the block below reads entry 0, which has meaning only when the count
        // is 1.
        ASSERT_EQ(map.animTileCount, c.animTiles);
        if (c.animTiles == 1) {
            EXPECT_EQ(map.animTiles[0].firstVariant, 3);
            EXPECT_EQ(map.animTiles[0].secondVariant, 3);
            EXPECT_EQ(map.animTiles[0].mode, 1);
        }
        EXPECT_EQ(map.cellCount(), 35);
        // The three marks are joined with OR, so one comparison with 0 proves that each of them is
        // 0.
        EXPECT_EQ(map.wallMarks(3, 3) | map.cellFlags(3, 3) | map.cellCode(3, 3), 0);
        // Half cells double both sides: 7 x 5 cells give 14 x 10 half cells, and (13, 9) is the
        // last one.
        EXPECT_EQ(map.halfCell(13, 9), 0);
        EXPECT_FALSE(map.keepEmptyCells);
        EXPECT_EQ(map.byteAt(255), 0);
    }
}

TEST(LevelMapTest, GridsAreStoredColumnByColumn) {
    LevelMap map("X", 4, 3, 1, 1, 1);
    ASSERT_TRUE(map.setTile(2, 1, 77));
    // The index is x times the height plus y: 2 * 3 + 1 = 7. Stored row by row, the same cell
    // would be at 1 * 4 + 2 = 6, so code that reads the raw array must keep this order.
    EXPECT_EQ(map.tiles()[2 * 3 + 1], 77);
}

TEST(LevelMapTest, SpawnsAreStoredInsideTheHalfCellGridAndMarkTheirCell) {
    LevelMap map("X", 32, 32, 1, 1, 1);
    // Spawn coordinates count half cells, so 32 cells allow 0 to 63 on both axes. That makes 63
    // the last valid x, while 64 and -1 are refused and leave no record.
    EXPECT_TRUE(map.addSpawn(7, 63, 10, 31, 1, 2, 3, 4));
    EXPECT_FALSE(map.addSpawn(7, 64, 10, 31, 0, 0, 0, 0));
    EXPECT_FALSE(map.addSpawn(7, 10, 64, 31, 0, 0, 0, 0));
    EXPECT_FALSE(map.addSpawn(7, -1, 10, 31, 0, 0, 0, 0));
    ASSERT_EQ(map.spawnRecords().size(), 1u);
    // The record puts the type straight after the kind, whereas addSpawn takes it after the
    // coordinates. Mixing up the two orders would still compile, as the values are all integers.
    SpawnRecord expected{7, 31, 63, 10, 1, 2, 3, 4};
    EXPECT_EQ(map.spawnRecords()[0], expected);

    struct Mark {
        int kind, type;
        std::uint8_t value;
    };
    // The mark depends on kind and type together: kind 4 gives 9 for type 61 but 5 for type 13.
    const Mark marks[] = {{4, 61, 9}, {4, 13, 5}, {5, 144, 6}, {7, 6, 4}, {6, 2, 0}};
    int x = 0;
    for (const Mark& m : marks) {
        // Starting from 1 shows that the mark is really written: the kind 6 record must bring its
        // half cell back to 0.
        map.setHalfCell(x, 0, 1);
        EXPECT_TRUE(map.addSpawnShort(m.kind, x, 0, m.type, 0, 0));
        EXPECT_EQ(map.halfCell(x, 0), m.value) << "kind " << m.kind << " type " << m.type;
        ++x;
    }
    // addSpawnShort takes two parameters, and p2 of the stored record reads 0.
    EXPECT_EQ(map.spawnRecords().back().p2, 0);
}

TEST(LevelMapTest, WritesOutsideTheGridsAreRefused) {
    LevelMap map("X", 4, 3, 2, 1, 1);
    EXPECT_FALSE(map.setTile(4, 0, 5));
    EXPECT_FALSE(map.setTile(0, 3, 5));
    EXPECT_FALSE(map.setTile(-1, 0, 5));
    EXPECT_FALSE(map.setWallMarks(4, 0, 1));
    EXPECT_FALSE(map.setCellFlags(0, -1, 1));
    EXPECT_FALSE(map.setCellCode(9, 9, 1));
    EXPECT_FALSE(map.setHalfCell(8, 0, 1));
    // The last half cell of a 4 x 3 map is (7, 5), so this write passes where x = 8 failed.
    EXPECT_TRUE(map.setHalfCell(7, 5, 1));
    EXPECT_FALSE(map.addTransition(8, 8, 0, true));
    EXPECT_TRUE(map.addTransition(8, 7, 5, true));
    // One bad step refuses the whole route. The first step fits, but x = 8 in the second is past
    // the last half cell, and route 3 does not exist afterwards.
    EXPECT_FALSE(map.setRoute(3, {{1, 2, 2, 0}, {0, 8, 1, 100}}));
    std::vector<RouteStep> out;
    EXPECT_FALSE(map.route(3, out));
    EXPECT_EQ(map.tile(4, 0), 0);  // reads outside answer 0
}

TEST(LevelMapTest, RoutesAreCopiedAndAMissingRouteLeavesTheCallersSteps) {
    LevelMap map("X", 96, 96, 0, 1, 0);
    // Steps are in half cells as well: 104 would be off a map of 96 cells but fits in its 192 half
    // cells.
    std::vector<RouteStep> steps = {{0, 96, 104, 15000}, {1, 97, 107, 0}};
    ASSERT_TRUE(map.setRoute(11, steps));
    // Emptying the caller's vector after the call proves that the map keeps its own copy.
    steps.clear();
    std::vector<RouteStep> out = {{1, 1, 1, 1}};
    // The return value must be checked: on failure the output keeps whatever it held, here one old
    // step.
    EXPECT_FALSE(map.route(9, out));
    ASSERT_EQ(out.size(), 1u);
    ASSERT_TRUE(map.route(11, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (RouteStep{0, 96, 104, 15000}));
}

TEST(LevelMapTest, TransitionsPointAtTheirTableRowAndPiecesCanBeHandedOver) {
    LevelMap map("X", 32, 32, 1, 1, 1);
    ASSERT_TRUE(map.addTransition(9, 20, 21, true));
    ASSERT_TRUE(map.addTransition(200, 1, 1, false));  // unknown rows fall back to row 0
    EXPECT_STREQ(map.transitions()[0].record->label, "DOWN TO LEVEL 2");
    // Compared by address: the transition holds a pointer to the shared table row, not a copy of
    // it.
    EXPECT_EQ(map.transitions()[1].record, &transitions::row(0));
    EXPECT_EQ(map.transitions()[1].enabled, 0);

    map.addPiece(std::make_unique<MapPiece>(2, 14, false));
    // Ownership moves to the caller, and the map's own list is empty afterwards.
    auto pieces = map.releasePieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->id, 14);
    EXPECT_TRUE(map.pieces().empty());
}

TEST(LevelMapTest, BlockedIsTheFlagBitAndExtraRecordsAreKept) {
    LevelMap map("X", 8, 8, 1, 1, 1);
    map.setCellFlags(2, 3, cellflag::kBlocked);
    EXPECT_TRUE(map.isBlocked(2, 3));
    // The swapped coordinates catch a mix-up of x and y.
    EXPECT_FALSE(map.isBlocked(3, 2));
    map.addExtraRecord({4, 5, 1, 2, 3});
    ASSERT_EQ(map.extraRecords()->size(), 1u);
    EXPECT_EQ((*map.extraRecords())[0].third, 2);
}

TEST(MapPieceTest, StoresEveryRecordAndKeepsItsTilesInside) {
    MapPiece piece(2, 5, true);
    // A piece has no tile grid until allocateTiles is called, so the write on the next line is
    // refused.
    EXPECT_EQ(piece.tiles(), nullptr);
    EXPECT_FALSE(piece.setTile(0, 0, 3));
    piece.allocateTiles(1, 5);
    const std::int16_t column[] = {337, 338, 339, 340, 341};
    // Five rows starting at y = 1 would end at row 5, one past the last row of a piece five high.
    EXPECT_FALSE(piece.setTilesFromRows(0, 1, 1, 5, column));
    ASSERT_TRUE(piece.setTilesFromRows(0, 0, 1, 5, column));
    EXPECT_EQ(piece.tile(0, 4), 341);
    // Unlike the map, a piece stores spawn records without a range check on their position.
    EXPECT_TRUE(piece.addSpawn(7, 5000, 5000, 1, 0, 0, 0, 0));
    EXPECT_EQ(piece.spawnRecords().size(), 1u);
    EXPECT_FALSE(piece.setRoute(1, {}));
    EXPECT_EQ(piece.extraRecords(), nullptr);
}

TEST(LevelTransitionTableTest, RowsOfTheBuildersAndTheFallback) {
    struct Row {
        int row;
        const char* label;
        int id, arrival, target, extra;
    };
    // Rows 76 and -1 give the same values, an empty label with id 14, so a bad row number still
    // yields a usable record. Row 14 shows that id and arrival id can differ.
    const Row rows[] = {
        {7, "DOWN TO DUNGEON", 3, 3, 1, 1},
        {8, "UP TO TOWN", 3, 3, 0, 0},
        {14, "UP TO LEVEL 3", 0, 1, 3, 0},
        {21, "UP TO LEVEL 3", 15, 15, 3, 0},
        {41, "UP TO TOWN", 25, 25, 0, 0},
        {63, "VOID", 1, 0, 30, 0},
        {70, "VOID", 24, 24, 16, 0},
        {74, "PORTAL 4", 12, 12, 0, 0},
        {75, "WAYPOINT", 2, 2, 0, 0},
        {76, "", 14, 14, 0, 0},
        {-1, "", 14, 14, 0, 0},
    };
    for (const Row& r : rows) {
        const TransitionRecord& t = transitions::row(r.row);
        SCOPED_TRACE(r.row);
        EXPECT_STREQ(t.label, r.label);
        EXPECT_EQ(t.id, r.id);
        EXPECT_EQ(t.arrivalId, r.arrival);
        EXPECT_EQ(t.targetLevel, r.target);
        EXPECT_EQ(t.extra, r.extra);
    }
    // The lookup also works backwards, from a record's address to its row number.
    EXPECT_EQ(transitions::rowNumber(&transitions::row(40)), 40);
}

}  // namespace
