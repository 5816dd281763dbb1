// The hero moved by a spell or an object on a real level: onto free cells only, standing there
// with his flags and sight moved along, and the search near a cell that never lands him on a
// wall, a taken cell or off the map.
#include <gtest/gtest.h>

#include <memory>

#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/Singletons.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"

namespace {

struct MovedPlayer : Player {};

// A tile is two cells wide and high, so this cell lies on tile (2, 2), well away from the wall.
constexpr TilePoint kStart{4, 4};
// Tile (7, 5) is a wall: cells 14..15 by 10..11.
constexpr TilePoint kWallCell{14, 10};

class PlayerPlacementTest : public ::testing::Test {
  protected:
    // Builds a floor of 10 by 10 tiles, which is 20 by 20 cells numbered 0 to 19, and stands the
    // hero on it.
    void SetUp() override {
        singletons::destroyAll();
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        level =
            std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10, {{7, 5}})));
        level->number = 1;
        level->createLightAndSight();
        // Built over the level by reference, so the level has to outlive it; TearDown releases
        // them in that order.
        map = std::make_unique<LevelHeroMap>(*level);
        hero.setUp("MOVER", {3, 0});
        hero.bindMap(map.get());
        hero.cell = kStart;
        hero.resetActionState();
        // The cell was assigned directly and not through placeAt, so its standing flags are set by
        // hand. The tests then watch them move or stay.
        map->setCellFlags(kStart, Player::kStandFlag | Player::kStandCompanionFlag);
    }
    void TearDown() override {
        // The hero is a fixture member and outlives this function, so he is unbound before the map
        // he points to goes.
        hero.bindMap(nullptr);
        map.reset();
        level.reset();
        ScreenOffsets::release();
        singletons::destroyAll();
    }
    // Dereferences the cell without a check, so it is meant for cells on the map only.
    std::uint32_t flagsOf(TilePoint c) { return level->grid().cellAt(c)->flags; }

    testsupport::TempDir dir;
    std::unique_ptr<Level> level;
    std::unique_ptr<LevelHeroMap> map;
    MovedPlayer hero;
};

TEST_F(PlayerPlacementTest, AFreeCellTakesTheHeroStandingWithHisFlagsAndSight) {
    // A waiting walk and the busy mark are put in first, so that the checks can see the placement
    // drop both.
    hero.commands.push_back(PathFinder::walkCommand({5, 5}));
    hero.busy = true;
    const TilePoint landing{9, 12};
    ASSERT_TRUE(hero.placeAt(landing, Player::kStandFlag));
    EXPECT_EQ(hero.cell, landing);
    // Both cells are the landing, so no step from the old cell remains half done.
    EXPECT_EQ(hero.previousCell, landing);
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.actionKind, Player::kIdle);
    EXPECT_EQ(flagsOf(kStart) & 0x21u, 0u) << "the old cell is left";
    // Only kStandFlag is passed in, yet both bits of 0x21 are expected here.
    EXPECT_EQ(flagsOf(landing) & 0x21u, 0x21u);
    EXPECT_EQ(level->sight()->centre(), landing);
    EXPECT_TRUE(level->isCellInSight(landing));
}

TEST_F(PlayerPlacementTest, AWallATakenCellOrACellOffTheMapLeavesTheHeroWhereHeIs) {
    const TilePoint taken{6, 6};
    level->grid().cellAt(taken)->flags |= kCellOccupied | kCellSolid;
    // The last valid index is 19, so x = 20 is the first cell past the edge, while y = 65535 lies
    // far beyond it.
    for (const TilePoint refused : {kWallCell, taken, TilePoint{20, 3}, TilePoint{3, 65535}}) {
        SCOPED_TRACE(std::to_string(refused.x) + "," + std::to_string(refused.y));
        EXPECT_FALSE(hero.placeAt(refused, Player::kStandFlag));
        EXPECT_EQ(hero.cell, kStart);
        // The old cell keeps its flags, which means a refusal has to be decided before the hero is
        // lifted off it.
        EXPECT_EQ(flagsOf(kStart) & 0x21u, 0x21u);
    }
}

TEST_F(PlayerPlacementTest, MovingNearACellLandsOnAFreeCellWithinTenOfIt) {
    // The wall cell itself cannot take him, so success means that the search went on to a
    // neighbouring area.
    ASSERT_TRUE(hero.moveNear(kWallCell));
    EXPECT_LE(tileDistance(hero.cell, kWallCell), 10);
    EXPECT_TRUE(level->grid().isSolClear(hero.cell));
    EXPECT_NE(hero.cell, kStart);

    // Nothing free anywhere: the hero stays.
    for (int x = 0; x < level->grid().widthCells(); ++x) {
        // Marks each cell solid, the hero's own included, so the search has no cell left to
        // return.
        for (int y = 0; y < level->grid().heightCells(); ++y) {
            level->grid().cellAt(x, y)->flags |= kCellSolid;
        }
    }
    const TilePoint before = hero.cell;
    EXPECT_FALSE(hero.moveNear({2, 17}));
    EXPECT_EQ(hero.cell, before);
}

}  // namespace
