// The kit's level files: every file a level needs is there and reads back through the
// game's own readers, the pictures agree with the floor tables, and the layouts fit their
// builders.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameManager.h"
#include "common/ArchiveSet.h"
#include "common/Random.h"
#include "common/ResourceLoaders.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/FixedLevels.h"
#include "formats/MinPieces.h"
#include "gfx/AcelData.h"
#include "gfx/TileCelData.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/KitLevelPlay.h"
#include "render/KitTiles.h"
#include "render/SceneDoubles.h"
#include "render/TypeRenderers.h"
#include "support/TempDir.h"
#include "world/DunBlock.h"
#include "world/LevelMap.h"
#include "world/LevelTileTables.h"
#include "world/LevelTransitionTable.h"
#include "world/PathFinder.h"
#include "world/VisionMap.h"

namespace {

class KitLevelsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir(false);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        ASSERT_TRUE(kit.write(dir_->path()));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_->path() + "/zarvdat.mpq"}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    static std::unique_ptr<DataBuffer> load(const std::string& path, ResourceKind kind,
                                            int blocks = 0) {
        std::unique_ptr<DataBuffer> slot;
        loadResourceFile(path, blocks, kind, slot);
        return slot;
    }

    static testsupport::TempDir* dir_;
};

testsupport::TempDir* KitLevelsTest::dir_ = nullptr;

TEST_F(KitLevelsTest, EveryTypesTablesPiecesAndBlocksReadBack) {
    for (const datakit::KitLevelType& t : datakit::kitLevelTypes()) {
        SCOPED_TRACE(t.stem);
        auto til = load(t.stem + ".til", ResourceKind::LevelTil);
        auto sol = load(t.stem + ".sol", ResourceKind::LevelSol);
        auto amp = load(t.stem + ".amp", ResourceKind::LevelAmp);
        auto min = load(t.stem + ".min", ResourceKind::LevelMin, t.blocksPerPiece);
        ASSERT_TRUE(til && sol && amp && min);
        EXPECT_EQ(til->count(), t.highestTile);
        EXPECT_EQ(amp->size(), 2u * t.highestTile);
        EXPECT_GE(min->count(), 117);
        std::vector<MinPiece> pieces = minpieces::read(min->data(), min->size(), t.blocksPerPiece);
        ASSERT_EQ(static_cast<int>(pieces.size()), min->count());

        // Every block a piece names decodes from the type's CEL.
        TileCelData cel;
        ASSERT_TRUE(cel.load(ArchiveSet::instance().readFile(t.stem + ".cel")));
        DecodeBuffer buffer(32, 32);
        for (const MinPiece& piece : pieces) {
            for (std::int32_t value : piece.blockValues) {
                if (value == 0) continue;
                ASSERT_LE(value & 0x0FFF, cel.blockCount());
                buffer.reset();
                ASSERT_TRUE(cel.decodeFrame(static_cast<std::uint32_t>(value), buffer));
            }
        }

        // A cell is walkable in the tables exactly where the kit says, which is everywhere
        // the floor pass frees a half-cell and, on the cathedral, its ways through walls.
        std::uint32_t patternType = t.type == 5 ? 1 : t.type == 6 ? 2 : t.type;
        for (int tile = 1; tile <= t.highestTile; ++tile) {
            const std::uint8_t pattern = datakit::kitWalkablePattern(t.type, tile);
            const std::uint8_t placing = leveltiles::floorPattern(patternType, tile);
            EXPECT_EQ(pattern & placing, placing) << "tile " << tile;
            const int slotOfBit[4] = {0, 2, 1, 3};
            for (int bit = 0; bit < 4; ++bit) {
                const std::uint8_t* record = til->data() + 8 * (tile - 1) + 2 * slotOfBit[bit];
                int piece = record[0] | record[1] << 8;
                ASSERT_LT(static_cast<std::uint32_t>(piece), sol->size());
                bool floor = (pattern >> bit) & 1;
                EXPECT_EQ(sol->data()[piece] == 0, floor) << "tile " << tile << " bit " << bit;
                // What is not floor is a wall, or rock that shows nothing at all.
                const MinPiece& drawn = pieces[static_cast<std::size_t>(piece)];
                const bool nothing = std::all_of(drawn.blockValues.begin(), drawn.blockValues.end(),
                                                 [](std::int32_t v) { return v == 0; });
                EXPECT_EQ(drawn.kind == 0 && !nothing, floor) << "tile " << tile << " bit " << bit;
            }
        }
        if (!t.overlay.empty()) {
            AcelData overlay;
            EXPECT_TRUE(overlay.load(ArchiveSet::instance().readFile(t.overlay)));
        }
    }
    AcelData extensions;
    ASSERT_TRUE(extensions.load(ArchiveSet::instance().readFile("levels\\l1data\\exttile.cel")));
    EXPECT_GE(extensions.frameCount(), 12);
}

// A wall turns see-through only when its piece carries SOL bit 8: the kit's wall piece carries
// it in exactly the dungeon types whose renderer draws see-through walls, and keeps its other
// bits everywhere.
TEST_F(KitLevelsTest, TheWallPieceMayTurnSeeThroughWhereItsTypesRendererDoesThat) {
    for (const datakit::KitLevelType& t : datakit::kitLevelTypes()) {
        SCOPED_TRACE(t.stem);
        auto sol = load(t.stem + ".sol", ResourceKind::LevelSol);
        ASSERT_TRUE(sol);
        ASSERT_LT(static_cast<std::size_t>(rendertest::kWallPiece), sol->size());
        const std::uint8_t wall = sol->data()[rendertest::kWallPiece];
        rendertest::FakeScene scene(t.type, 1, 8, 8);
        TileSheets sheets = rendertest::sizedSheets(8, t.blocksPerPiece / 2 * 32, {});
        rendertest::RecordingDrawer drawer;
        std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, drawer);
        ASSERT_TRUE(renderer);
        EXPECT_EQ((wall & 8) != 0, renderer->transparency());
        EXPECT_EQ(wall & 7, 1 | 2 | 4) << "solid, and blocks light and missiles";
    }
}

// Whatever its shape, a wall stands see-through in front of the floor behind it: every tile of
// the types with see-through walls, alone among floor tiles with all that floor in sight, has
// each of its wall cells with floor one step behind (towards smaller x or y) facing the sight
// area by its AMP type, and keeps its piece's see-through bit.
TEST_F(KitLevelsTest, EveryWallCellFacesTheFloorInSightBehindIt) {
    for (const datakit::KitLevelType& t : datakit::kitLevelTypes()) {
        if (t.type != 1 && t.type != 2 && t.type != 4 && t.type != 5) continue;
        SCOPED_TRACE(t.stem);
        const int floor = rendertest::tileOfPattern(t.type, 0xF, t.highestTile);
        ASSERT_NE(floor, 0);
        for (int tile = 1; tile <= t.highestTile; ++tile) {
            LevelMap map("ONE TILE", 3, 3, static_cast<std::uint32_t>(t.type), 1, 0);
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y) map.setTile(x, y, x == 1 && y == 1 ? tile : floor);
            std::unique_ptr<Level> level = rendertest::levelFromMap(map, 1);
            ASSERT_TRUE(level);
            level->createLightAndSight();
            level->sight()->update({0, 0});
            const TileGrid& grid = level->grid();
            auto isFloor = [&](int x, int y) {
                return grid.cellAt(x, y)->piece == rendertest::kFloorPiece;
            };
            const int amp = grid.automapType(tile);
            for (int x = 2; x <= 3; ++x)
                for (int y = 2; y <= 3; ++y) {
                    if (grid.cellAt(x, y)->piece != rendertest::kWallPiece ||
                        (!isFloor(x - 1, y) && !isFloor(x, y - 1)))
                        continue;
                    EXPECT_TRUE(amp >= 1 && amp <= 12 &&
                                level->isWallFacingSightArea(amp - 1, x, y))
                        << "tile " << tile << " (AMP type " << amp << "), cell " << x << "," << y;
                    EXPECT_FALSE(grid.isCellFree(x, y, 8)) << "tile " << tile;
                }
        }
    }
}

TEST_F(KitLevelsTest, EveryLevelPaletteIsThere) {
    std::vector<std::string> names = datakit::kitLevelPaletteNames();
    names.push_back("levels\\towndata\\town.pal");
    for (int type : {1, 2, 4}) names.push_back(levelPaletteName(5, type));
    for (const std::string& name : names) {
        auto palette = load(name, ResourceKind::Data);
        ASSERT_TRUE(palette) << name;
        EXPECT_EQ(palette->size(), 768u) << name;
    }
}

TEST_F(KitLevelsTest, LayoutsHaveTheirSizesAndTheTownIsWalkableWhereThingsStand) {
    for (const datakit::KitLayout& layout : datakit::kitLayouts()) {
        DunBlock dun = DunBlock::load(layout.name);
        EXPECT_EQ(dun.width(), layout.width) << layout.name;
        EXPECT_EQ(dun.height(), layout.height) << layout.name;
        for (int v = 0; v < dun.height(); ++v)
            for (int u = 0; u < dun.width(); ++u) ASSERT_GT(dun.cell(u, v), 0) << layout.name;
    }

    LevelMap town("RADUROVI", 96, 96, 0, 1, 0);
    town.stampDun(DunBlock::load("levels\\towndata\\town96x96.dun"), 0, 0);
    town.markFloor(0, 0, 0, 96, 96);
    // Stairs down, the waypoint, the stash and anvil objects, and a town person.
    for (auto [x, y] : {std::pair{77, 73}, {104, 83}, {112, 100}, {107, 104}, {66, 106}})
        EXPECT_EQ(town.halfCell(x, y), 1) << x << "," << y;
    int walls = 0;
    for (int x = 0; x < 96; ++x)
        for (int y = 0; y < 96; ++y) walls += town.halfCell(2 * x, 2 * y) == 0;
    EXPECT_GT(walls, 96 * 4 * 3);  // the edge and the houses

    LevelMap lair("SKELETON KING'S LAIR", 48, 48, 1, 2, 3);
    lair.stampDun(DunBlock::load("levels\\l1data\\sklkng2.dun"), 6, 6);
    lair.markSpecialTiles();
    lair.markFloor(1, 0, 0, 48, 48);
    EXPECT_EQ(lair.halfCell(38, 78), 1);  // the stairs up
    EXPECT_EQ(lair.halfCell(43, 28), 1);  // the king
}

TEST_F(KitLevelsTest, ANewHeroWalksFromTheTownsArrivalToTheDungeonEntranceAlongTheStreets) {
    std::unique_ptr<LevelMap> map = rendertest::kitTownMap();
    ASSERT_TRUE(map);
    std::unique_ptr<Level> town = rendertest::levelFromMap(*map, 0);
    ASSERT_TRUE(town);
    const LevelTransition* arrivalTransition = nullptr;
    const LevelTransition* entranceTransition = nullptr;
    for (const LevelTransition& t : map->transitions()) {
        if (t.record->id == GameManager::kArrivalNewGame) arrivalTransition = &t;
        if (t.record->targetLevel == 1 && t.enabled) entranceTransition = &t;
    }
    ASSERT_TRUE(arrivalTransition && entranceTransition);
    const TilePoint arrival{arrivalTransition->x, arrivalTransition->y};
    const TilePoint entrance{entranceTransition->x, entranceTransition->y};

    // The way is not much longer than the straight distance, so the streets lead there.
    PathFinder finder(town->grid());
    WalkPath way;
    ASSERT_TRUE(finder.findPath(arrival, entrance, way, 80, 1));
    const int straight =
        std::max(std::abs(entrance.x - arrival.x), std::abs(entrance.y - arrival.y));
    EXPECT_LE(static_cast<int>(way.size()), straight + straight / 5);

    // The hero finds its paths within 20 cells: clicks a dozen cells apart along the way
    // take it there.
    TilePoint from = arrival;
    for (std::size_t i = 12;; i += 12) {
        const PlayerCommand& step = way[std::min(i, way.size()) - 1];
        const TilePoint to{std::uint16_t(step.cellX), std::uint16_t(step.cellY)};
        WalkPath leg;
        ASSERT_TRUE(finder.findPath(from, to, leg, 20, 1)) << to.x << "," << to.y;
        from = to;
        if (i >= way.size()) break;
    }
    EXPECT_EQ(from.x, entrance.x);
    EXPECT_EQ(from.y, entrance.y);
}

// The cathedral's stairs up, the ways through its walls and its stairs down: the step a hero
// arrives on, the half-cell a door object stands on, and the stairs down's own cell.
TEST_F(KitLevelsTest, TheCathedralsStairsGapsArchesAndDoorsAreWalkable) {
    struct Case {
        int tile;
        std::uint8_t bits;
        const char* what;
    };
    const Case cases[] = {
        {64, 0xF, "the step of the stairs up"},      {67, 0xF, "the floor before the stairs up"},
        {68, 0xF, "the floor before the stairs up"}, {59, 0xF, "the stairs down"},
        {11, 0x2, "a gap in a wall along x"},        {12, 0x4, "a gap in a wall along y"},
        {35, 0x2, "an arch in a wall along x"},      {36, 0x4, "an arch in a wall along y"},
        {29, 0x6, "arches meeting at a corner"},     {175, 0x2, "a door in a wall along x"},
        {176, 0x4, "a door in a wall along y"},      {177, 0x6, "doors meeting at a corner"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datakit::kitWalkablePattern(1, c.tile) & c.bits, c.bits)
            << c.what << " (tile " << c.tile << ")";
    // The stairs' side walls and their back stay walls, so the stairs lead nowhere else;
    // plain walls and the other dungeon types keep their floor pass.
    for (int tile : {63, 65, 66, 1, 2})
        EXPECT_EQ(datakit::kitWalkablePattern(1, tile), leveltiles::floorPattern(1, tile))
            << "tile " << tile;
    for (int type : {2, 3, 4})
        for (int tile = 1; tile <= 97; ++tile)
            EXPECT_EQ(datakit::kitWalkablePattern(type, tile),
                      leveltiles::floorPattern(static_cast<std::uint32_t>(type), tile));
}

// Every half-cell a hero reaches from a cell by walking on the map alone (an open door
// frees only what the SOL leaves free, so a door's half-cell must be free there).
std::vector<bool> reachable(Level& level, TilePoint from) {
    TileGrid& grid = level.grid();
    const int w = grid.widthCells();
    const int h = grid.heightCells();
    std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
    std::vector<TilePoint> todo = {from};
    seen[static_cast<std::size_t>(from.x * h + from.y)] = true;
    while (!todo.empty()) {
        const TilePoint c = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = c.x + dx;
                const int y = c.y + dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const std::size_t at = static_cast<std::size_t>(x * h + y);
                if (seen[at] || !grid.isCellFree(x, y, kCellSolid)) continue;
                seen[at] = true;
                todo.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
            }
    }
    return seen;
}

// A hero arriving on a random level 1 steps off the stairs up and walks to the stairs down
// (through gaps, arches and doors), on every seed tried.
TEST_F(KitLevelsTest, AHeroArrivingOnCathedralLevelOneWalksToItsStairsDown) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        crt::srand(seed);
        std::unique_ptr<LevelMap> map = DungeonGenerator::buildRandomLevel(1, 0);
        ASSERT_TRUE(map);
        std::unique_ptr<Level> level = rendertest::levelFromMap(*map, 1);
        ASSERT_TRUE(level);
        const LevelTransition* up = nullptr;
        const LevelTransition* down = nullptr;
        for (const LevelTransition& t : map->transitions()) {
            if (t.record->targetLevel == 0) up = &t;
            if (t.record->targetLevel == 2) down = &t;
        }
        ASSERT_TRUE(up && down);
        ASSERT_TRUE(level->grid().isCellFree(up->x, up->y, kCellSolid)) << "the arrival step";
        const std::vector<bool> seen = reachable(*level, {up->x, up->y});
        const int h = level->grid().heightCells();
        EXPECT_TRUE(seen[static_cast<std::size_t>(down->x * h + down->y)])
            << "from " << up->x << "," << up->y << " to " << down->x << "," << down->y;
    }
}

}  // namespace
