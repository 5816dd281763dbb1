#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Random.h"
#include "support/GridTables.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"

namespace {

using namespace testsupport;

// A grid drawn row by row (y down, x across): '#' a solid wall cell, 'M' a cell taken by a
// monster (flag 0x01 without the corner bit), 'S' start, 'T' target, '.' floor.
struct DrawnGrid {
    std::unique_ptr<TileGrid> grid;
    TilePoint start;
    TilePoint target;

    explicit DrawnGrid(const std::vector<std::string>& rows) {
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows[0].size());
        grid = makeGrid(floorMap((w + 1) / 2, (h + 1) / 2));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const char c = rows[y][x];
                if (c == '#') grid->setCell(x, y, kWallTile, 5, kCellSolid, true);
                if (c == 'M') grid->cellAt(x, y)->flags |= kCellSolid;
                if (c == 'S') start = TilePoint{std::uint16_t(x), std::uint16_t(y)};
                if (c == 'T') target = TilePoint{std::uint16_t(x), std::uint16_t(y)};
            }
        }
    }
};

std::vector<TilePoint> cellsOf(const WalkPath& path) {
    std::vector<TilePoint> cells;
    for (const PlayerCommand& c : path) {
        EXPECT_EQ(c.kind, PlayerCommand::kWalk);
        EXPECT_EQ(c.targetKind, 0);
        EXPECT_EQ(c.targetId, -1);
        cells.push_back(TilePoint{std::uint16_t(c.cellX), std::uint16_t(c.cellY)});
    }
    return cells;
}

// Every step moves one cell and never cuts a corner of a cell with the corner bit.
void expectWalkable(const TileGrid& grid, TilePoint from, const std::vector<TilePoint>& steps) {
    TilePoint at = from;
    for (const TilePoint& next : steps) {
        const int dx = int(next.x) - at.x;
        const int dy = int(next.y) - at.y;
        ASSERT_LE(std::abs(dx), 1);
        ASSERT_LE(std::abs(dy), 1);
        if (dx != 0 && dy != 0) {
            EXPECT_FALSE(grid.cellAt(at.x + dx, at.y)->flags & kCellNoDiagonal)
                << "corner cut at " << at.x << "," << at.y;
            EXPECT_FALSE(grid.cellAt(at.x, at.y + dy)->flags & kCellNoDiagonal)
                << "corner cut at " << at.x << "," << at.y;
        }
        at = next;
    }
}

struct SearchCase {
    const char* name;
    std::vector<std::string> rows;
    std::int32_t range;
    bool found;
    std::size_t steps;  // when found
};

TEST(PathFinderTest, SearchesOverDrawnGrids) {
    const SearchCase cases[] = {
        {"straight row", {"S...T...", "........"}, 20, true, 4},
        {"pure diagonal", {"S...", ".+..", "..+.", "...T"}, 20, true, 3},
        {"around a wall", {"..#...", "S.#.T.", "..#...", "......"}, 20, true, 6},
        {"start is target", {"....", ".S..", "....", "...."}, 20, false, 0},
        {"walled off", {"S.#...", "..#.T.", "###...", "......"}, 20, false, 0},
        {"beyond range", {"S.........T.", "............"}, 5, false, 0},
        {"target on a monster", {"S..M...", "...MM..", "......."}, 20, true, 3},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnGrid drawn(c.rows);
        if (std::string(c.name) == "start is target") drawn.target = drawn.start;
        if (std::string(c.name) == "target on a monster") {
            drawn.target = {3, 0};
        }
        PathFinder finder(*drawn.grid);
        WalkPath path{PathFinder::walkCommand({9, 9})};
        const bool found = finder.findPath(drawn.start, drawn.target, path, c.range, 0x01);
        EXPECT_EQ(found, c.found);
        const auto steps = cellsOf(path);
        if (!c.found) {
            EXPECT_TRUE(steps.empty());
            continue;
        }
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), drawn.target);
        if (c.steps != 0) {
            EXPECT_EQ(steps.size(), c.steps);
        }
        expectWalkable(*drawn.grid, drawn.start, steps);
    }
}

TEST(PathFinderTest, CornerBetweenWallsGoesAround) {
    DrawnGrid drawn({"S#..", "#T..", "....", "...."});
    // The start is closed in by the two walls and the corner rule.
    PathFinder finder(*drawn.grid);
    WalkPath path;
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.target, path, 20, 0x01));

    DrawnGrid open({"....", ".S#.", ".#T.", "...."});
    PathFinder around(*open.grid);
    ASSERT_TRUE(around.findPath(open.start, open.target, path, 20, 0x01));
    const auto steps = cellsOf(path);
    EXPECT_EQ(steps.size(), 6u);  // around a wall end, never the one diagonal step
    expectWalkable(*open.grid, open.start, steps);
}

TEST(PathFinderTest, PathsAreShortestInOctileCost) {
    DrawnGrid drawn({"S.........", "..........", "..........", "..........", ".........."});
    PathFinder finder(*drawn.grid);
    WalkPath path;
    const TilePoint targets[] = {{9, 4}, {4, 4}, {9, 0}, {0, 4}, {6, 1}};
    for (TilePoint t : targets) {
        ASSERT_TRUE(finder.findPath(drawn.start, t, path, 20, 0x01));
        const auto steps = cellsOf(path);
        // Chebyshev steps: max(dx, dy); each later search starts clean.
        EXPECT_EQ(steps.size(), std::size_t(std::max(t.x, t.y))) << t.x << "," << t.y;
        EXPECT_EQ(steps.back(), t);
    }
}

TEST(PathFinderTest, AnUnreachableTargetLeavesThePathAsItWas) {
    DrawnGrid drawn({"S.....", "...###", "...#T#", "...###"});
    PathFinder finder(*drawn.grid);
    WalkPath path{PathFinder::walkCommand({1, 1})};
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.target, path, 20, 0x01));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].cellX, 1);
    EXPECT_FALSE(finder.hasFreeNeighbour(drawn.target, 0x01));
    EXPECT_TRUE(finder.hasFreeNeighbour(drawn.target, 0x02));
}

TEST(PathFinderTest, TraceOnlyWithDebugAndItsLinesFollowTheSearch) {
    TempDir dir;
    LogCapture log;
    DrawnGrid drawn({"S.........T.", "............"});
    PathFinder finder(*drawn.grid);
    WalkPath path;
    finder.findPath(drawn.start, drawn.target, path, 5, 0x01);
    EXPECT_FALSE(log.contains("FIND_PATH"));
    EXPECT_FALSE(log.contains("FLAG IS"));

    EXPECT_EQ(finder.debugCommand("ON"), "PATHDEBUG ENABLED");
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.target, path, 5, 0x01));
    const std::string text = log.text();
    EXPECT_NE(text.find("STARTED FIND_PATH FUNCTION: ST(0,0), EN(10,0), FLAG(1)"),
              std::string::npos);
    EXPECT_NE(text.find("ADDING (0,0) TO OPEN LIST"), std::string::npos);
    EXPECT_NE(text.find("BAD ADJACENT ROW VALUE: -1"), std::string::npos);
    EXPECT_NE(text.find("FLAG IS: (0)"), std::string::npos);
    EXPECT_NE(text.find("MINCMP TEST FAIL: AT(1,0)"), std::string::npos);
    const auto empty = text.find("OPEN LIST EMPTY, CANT CONTINUE");
    const auto loop = text.find("LOOP FINISHED WITHOUT SUCCESS");
    const auto failed = text.find("FAILED TO BUILD PATH");
    const auto finished = text.find("FINISHED FIND_PATH FUNCTION");
    ASSERT_NE(empty, std::string::npos);
    EXPECT_LT(empty, loop);
    EXPECT_LT(loop, failed);
    EXPECT_LT(failed, finished);

    // Start equal to target: found at once, but there is no step to build.
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.start, path, 5, 0x01));
    EXPECT_NE(log.text().find("CURRENT TILE EQUALS TARGET"), std::string::npos);
    EXPECT_EQ(finder.debugCommand("off"), "PATHDEBUG DISABLED");
    EXPECT_FALSE(finder.debug());
}

TEST(PathFinderTest, AnOverflowingSearchFailsAndLeavesNoStateBehind) {
    // An open 120 x 120 grid whose target is walled into a corner room of 19 x 19 cells (more
    // than the walled-in test looks at): the search closes 4999 cells and gives up.
    auto grid = makeGrid(floorMap(60, 60));
    for (int x = 100; x < 120; ++x) grid->setCell(x, 100, kWallTile, 5, kCellSolid, true);
    for (int y = 100; y < 120; ++y) grid->setCell(100, y, kWallTile, 5, kCellSolid, true);
    PathFinder finder(*grid);
    WalkPath path;
    EXPECT_FALSE(finder.findPath({0, 0}, {110, 110}, path, 200, 0x01));
    EXPECT_EQ(finder.closedCount(), PathFinder::kClosedCapacity);

    // A short search afterwards: only the cells of this search carry search state.
    ASSERT_TRUE(finder.findPath({2, 2}, {5, 5}, path, 20, 0x01));
    EXPECT_EQ(path.size(), 3u);
    int closed = 0;
    for (int x = 0; x < 120; ++x) {
        for (int y = 0; y < 120; ++y) closed += grid->cellAt(x, y)->pathState == 2;
    }
    EXPECT_EQ(closed, finder.closedCount());
}

TEST(PathFinderTest, ATargetWalledInByACrowdFailsWithoutSearchingEveryCellInRange) {
    // The hero's cell with free cells beside it, the crowd standing round them: no way in.
    DrawnGrid drawn({"S.............", "..............", "..............", "......MMMMM...",
                     "......M...M...", "......M.T.M...", "......M...M...", "......MMMMM...",
                     ".............."});
    PathFinder finder(*drawn.grid);
    WalkPath path{PathFinder::walkCommand({1, 1})};
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.target, path, 20, 0x01));
    EXPECT_TRUE(path.empty());
    // The search gave up when it asked whether the target could be entered (the nine cells
    // inside the crowd all looked at), long before the hundred cells outside it were closed.
    EXPECT_EQ(finder.closedCount(), PathFinder::kPocketAfterClosed);

    // One monster steps aside: the same search walks in.
    drawn.grid->cellAt(10, 5)->flags &= ~kCellSolid;
    ASSERT_TRUE(finder.findPath(drawn.start, drawn.target, path, 20, 0x01));
    EXPECT_EQ(cellsOf(path).back(), drawn.target);

    // With the trace on, the search runs to its end and says so line by line.
    drawn.grid->cellAt(10, 5)->flags |= kCellSolid;
    TempDir dir;
    LogCapture log;
    finder.setDebug(true);
    EXPECT_FALSE(finder.findPath(drawn.start, drawn.target, path, 20, 0x01));
    EXPECT_TRUE(log.contains("OPEN LIST EMPTY, CANT CONTINUE"));
    EXPECT_GT(finder.closedCount(), 100);
}

TEST(PathFinderTest, NearestFreeNeighbourAndStepAround) {
    DrawnGrid drawn({"......", "..#...", ".#S...", "......"});
    PathFinder finder(*drawn.grid);
    WalkPath path{PathFinder::walkCommand({0, 0})};
    // Toward (0, 0): the cells past the walls' corners are cut off; (2, 3), (3, 2) and
    // (3, 3) are all three away, and the last of them in search order wins.
    ASSERT_TRUE(finder.chooseNearestFreeNeighbour(path, drawn.start, {0, 0}, 0x01));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(cellsOf(path)[0], (TilePoint{3, 3}));

    // A monster (no corner bit) in the way: the direction, then one turn each way.
    DrawnGrid monster({"....", "....", ".MS.", "...."});
    PathFinder around(*monster.grid);
    path.clear();
    ASSERT_TRUE(around.stepAroundObstacle(path, monster.start, {0, 2}, 0x01));
    EXPECT_EQ(cellsOf(path)[0], (TilePoint{1, 1}));

    DrawnGrid boxed({"###", "#S#", "###"});
    PathFinder none(*boxed.grid);
    path.clear();
    EXPECT_FALSE(none.chooseNearestFreeNeighbour(path, boxed.start, {0, 0}, 0x01));
    EXPECT_FALSE(none.stepAroundObstacle(path, boxed.start, {0, 0}, 0x01));
    EXPECT_TRUE(path.empty());
}

TEST(PathFinderTest, SideStepTurnsOutwardAndDrawsOnlyOnATie) {
    DrawnGrid drawn({".......", ".......", ".......", "...S...", ".......", ".......", "......."});
    PathFinder finder(*drawn.grid);
    WalkPath path;
    {
        // Pass 0 tries the direction twice: both free, one draw picks.
        crt::ScriptedDraws draws({1});
        ASSERT_TRUE(finder.sideStep(drawn.start, path, {6, 6}, 1, 0x01));
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(cellsOf(path)[0], (TilePoint{4, 3}));
    }
    // Direction 1 blocked: pass 1 chooses between directions 2 and 0 with one draw.
    drawn.grid->cellAt(4, 3)->flags |= kCellSolid;
    {
        crt::ScriptedDraws draws({0});
        ASSERT_TRUE(finder.sideStep(drawn.start, path, {6, 6}, 1, 0x01));
        EXPECT_EQ(cellsOf(path)[0], (TilePoint{4, 2}));
    }
    {
        crt::ScriptedDraws draws({1});
        ASSERT_TRUE(finder.sideStep(drawn.start, path, {6, 6}, 1, 0x01));
        EXPECT_EQ(cellsOf(path)[0], (TilePoint{4, 4}));
    }
}

TEST(PathFinderTest, SideStepBesideItsTargetNeverTurnsThreeOrFour) {
    // Only directions 3 and 5 away from a diagonal direction 0 are open.
    DrawnGrid drawn({"#.#", "#S#", "###"});
    PathFinder finder(*drawn.grid);
    WalkPath path;
    // From (1, 1) with direction 0 (+1,+1): (1, 0) is direction 3, three turns away.
    EXPECT_FALSE(finder.sideStep(drawn.start, path, {2, 2}, 0, 0x01));
    // Not beside the target, the third pass finds it.
    EXPECT_TRUE(finder.sideStep(drawn.start, path, {2, 5}, 0, 0x01));
    EXPECT_EQ(cellsOf(path)[0], (TilePoint{1, 0}));
}

TEST(PathFinderTest, StepTowardPrefersCellsKeepingTheDistance) {
    DrawnGrid drawn({".......", ".......", ".......", "...S...", ".......", ".......", "......."});
    PathFinder finder(*drawn.grid);
    PlayerCommand command;
    const TilePoint centre = drawn.start;  // (3, 3)
    // Reference (3, 0) at distance 3: no diagonal neighbour keeps that distance, the
    // straight (2, 3) and (4, 3) do; avoid lies far away.
    crt::ScriptedDraws draws({1});
    ASSERT_TRUE(finder.chooseStepToward({3, 0}, centre, {20, 20}, 0x01, command));
    EXPECT_EQ(command.kind, PlayerCommand::kWalk);
    EXPECT_EQ(command.cellX, 4);
    EXPECT_EQ(command.cellY, 3);
    // Reference (0, 5): the diagonal (2, 2) keeps the distance and goes before the
    // straight (3, 2) and (3, 4), which keep it too.
    ASSERT_TRUE(finder.chooseStepToward({0, 5}, centre, {20, 20}, 0x01, command));
    EXPECT_EQ(command.cellX, 2);
    EXPECT_EQ(command.cellY, 2);

    // Every free cell beside avoid: the nearest to the reference, with no draw of choice
    // beyond the one of a single candidate.
    DrawnGrid boxed({"#####", "#.S.#", "#####"});
    PathFinder near(*boxed.grid);
    crt::ScriptedDraws one({0});
    ASSERT_TRUE(near.chooseStepToward({1, 5}, boxed.start, {2, 2}, 0x01, command));
    EXPECT_EQ(command.cellX, 1);

    DrawnGrid shut({"###", "#S#", "###"});
    PathFinder closed(*shut.grid);
    EXPECT_FALSE(closed.chooseStepToward({0, 0}, shut.start, {5, 5}, 0x01, command));
}

TEST(PathFinderTest, StraightLines) {
    DrawnGrid drawn({"......", "......", "...#..", "......", "......", "......"});
    PathFinder finder(*drawn.grid);
    struct Line {
        TilePoint from, to;
        bool clear;
    } lines[] = {
        {{0, 0}, {1, 2}, false},                          // a knight's move: no cell tested
        {{0, 0}, {5, 0}, true},  {{0, 0}, {4, 4}, true},  // the diagonal passes beside the wall
        {{3, 0}, {3, 5}, false},                          // the wall at (3, 2)
        {{3, 0}, {3, 2}, true},                           // the wall is the end: not tested
        {{5, 5}, {1, 1}, true},
    };
    for (const Line& l : lines) {
        EXPECT_EQ(finder.isStraightLineClear(l.from, l.to, 0x01), l.clear)
            << l.from.x << "," << l.from.y << " -> " << l.to.x << "," << l.to.y;
    }
    PlayerCommand command;
    PathFinder::makeStep({3, 3}, 4, command);
    EXPECT_EQ(command.cellX, 2);
    EXPECT_EQ(command.cellY, 2);
}

}  // namespace
