// The lair of level 17 under a generator that always answers 0 and one that always answers
// 1: which monsters stand, of which types, what the chance objects carry, how many values the
// build takes; and the three pieces that open the closed regions.
#include <gtest/gtest.h>

#include <map>

#include "FixedLevelKit.h"
#include "common/Random.h"
#include "dungeon/FixedLevels.h"
#include "world/LevelTransitionTable.h"

namespace {

// Builds the lair with a draw source whose every answer is known, then reads the spawn records
// back and compares them with exact cells, types and counts. buildWithEveryDraw returns the map
// with the number of values the build took, and two helpers pick the monsters and the chance
// objects out of it. Because the number of draws is checked too, an added or dropped draw shows
// even where the map comes out the same. The last two tests call the builder directly to look at
// pieces, transitions and floor.
struct Built {
    std::unique_ptr<LevelMap> map;
    std::size_t draws;
};

// Queues 1000 copies of one value and counts how many the build used up. The script has to exist
// before the build starts and still be alive when remaining() is read. The largest total expected
// below is 209, so the queue has plenty to spare.
Built buildWithEveryDraw(int value) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    const std::size_t queued = 1000;
    crt::ScriptedDraws script(std::deque<int>(queued, value));
    Built built;
    built.map = buildSkeletonKingLair(layouts, 2);
    built.draws = queued - script.remaining();
    return built;
}

// Monster types by half-cell.
std::map<std::pair<int, int>, int> monstersOf(const MapBlock& block) {
    // Two monsters on one half-cell would share a key and count once, so the size checks also
    // notice a monster placed on another. Taking a MapBlock lets the helper read a whole map or a
    // single piece.
    std::map<std::pair<int, int>, int> out;
    for (const SpawnRecord& r : block.spawnRecords())
        if (r.kind == 7) out[{r.x, r.y}] = r.type;
    return out;
}

// Keeps the order of the spawn records, which the tests rely on when they match objects[k] with
// the k-th row of parameters.
std::vector<SpawnRecord> chanceObjects(const LevelMap& map) {
    std::vector<SpawnRecord> out;
    for (const SpawnRecord& r : map.spawnRecords())
        if (r.kind == 4 && r.type == 79) out.push_back(r);
    return out;
}

// Ten half-cells whose monster type follows the drawn value: 0 gives type 8, 1 gives 11 and 95
// gives 5.
const std::pair<int, int> kPicks[] = {{54, 44}, {53, 24}, {32, 24}, {33, 44}, {38, 39},
                                      {48, 39}, {48, 31}, {38, 31}, {45, 16}, {47, 16}};

TEST(SkeletonKingLairTest, EveryValueZeroFillsTheChanceBlocksWithType7AndPicksType8) {
    Built b = buildWithEveryDraw(0);
    auto monsters = monstersOf(*b.map);
    // 14 fixed, 17 coins, 10 picks, 25 + 25 + 33 by chance.
    EXPECT_EQ(monsters.size(), 14u + 17u + 10u + 83u);
    // The chance blocks are 5 x 5, 5 x 5 and 3 x 11 half-cells, 83 in all. The extra parentheses
    // around the lookup keep the macro from splitting its argument at the comma inside the braces.
    for (int x = 31; x <= 35; ++x)
        for (int y = 59; y <= 63; ++y) EXPECT_EQ((monsters[{x, y}]), 7) << x << "," << y;
    for (int x = 51; x <= 55; ++x)
        for (int y = 59; y <= 63; ++y) EXPECT_EQ((monsters[{x, y}]), 7) << x << "," << y;
    for (int x = 45; x <= 47; ++x)
        for (int y = 17; y <= 27; ++y) EXPECT_EQ((monsters[{x, y}]), 7) << x << "," << y;
    // Looking up a missing cell inserts type 0, so an absent monster fails the comparison. It also
    // grows the map, which is why the size is checked before any lookup.
    for (auto cell : kPicks) EXPECT_EQ(monsters[cell], 8);
    EXPECT_EQ((monsters[{43, 28}]), 117);
    const int params[4][3] = {{6, 88, 8}, {7, 89, 8}, {10, 90, 8}, {11, 91, 8}};
    auto objects = chanceObjects(*b.map);
    ASSERT_EQ(objects.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(objects[k].p0, params[k][0]);
        EXPECT_EQ(objects[k].p1, params[k][1]);
        EXPECT_EQ(objects[k].p2, params[k][2]);
    }
    // Two values a placed chance cell, one a coin, pick or object, twelve for event 21.
    EXPECT_EQ(b.draws, 2u * 83u + 17u + 10u + 4u + 12u);
    // The records of a piece hold half-cells of the map, not offsets into the piece: (22, 30) is
    // tile (11, 15), inside the 11 x 8 tiles that start at (7, 14).
    auto opened = monstersOf(*b.map->pieces()[2]);
    EXPECT_EQ(opened.size(), 12u);
    EXPECT_EQ((opened[{22, 30}]), 8);
    EXPECT_EQ((opened[{28, 34}]), 7);
}

TEST(SkeletonKingLairTest, EveryValueOneLeavesTheChanceBlocksEmptyAndPicksType11) {
    Built b = buildWithEveryDraw(1);
    auto monsters = monstersOf(*b.map);
    EXPECT_EQ(monsters.size(), 14u + 17u + 10u);
    // count() asks without inserting. One row and one column are sampled here; the total above
    // already rules out extra monsters elsewhere.
    for (int x = 31; x <= 35; ++x) EXPECT_EQ(monsters.count({x, 61}), 0u);
    for (int y = 17; y <= 27; ++y) EXPECT_EQ(monsters.count({46, y}), 0u);
    // Only the first element names std::pair; the list takes its element type from it, as bare
    // braces alone would give none.
    for (auto cell : {std::pair{41, 58}, {45, 58}, {47, 28}, {45, 38}, {33, 28}})
        EXPECT_EQ(monsters[cell], 6);
    for (auto cell : kPicks) EXPECT_EQ(monsters[cell], 11);
    // 1 is below 25 of 100: the objects still carry their parameters.
    auto objects = chanceObjects(*b.map);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].p1, 88);
    EXPECT_EQ(objects[3].p0, 11);
    // A chance cell left empty takes one value instead of two, so the total is 126, against 209
    // when all 83 are filled.
    EXPECT_EQ(b.draws, 83u + 17u + 10u + 4u + 12u);
    auto opened = monstersOf(*b.map->pieces()[2]);
    EXPECT_EQ((opened[{22, 30}]), 11);
    EXPECT_EQ((opened[{28, 34}]), 6);
}

TEST(SkeletonKingLairTest, EveryValue95LeavesTheChanceObjectsWithoutParametersAndPicksType5) {
    Built b = buildWithEveryDraw(95);
    for (const SpawnRecord& r : chanceObjects(*b.map)) {
        EXPECT_EQ(r.p0, 0);
        EXPECT_EQ(r.p1, 0);
        EXPECT_EQ(r.p2, 0);
        EXPECT_EQ(r.p3, 0);
    }
    auto monsters = monstersOf(*b.map);
    // 95 fills no chance cell either, so the count is 41 as it is with 1.
    EXPECT_EQ(monsters.size(), 14u + 17u + 10u);
    for (auto cell : kPicks) EXPECT_EQ(monsters[cell], 5);
    EXPECT_EQ((monsters[{41, 58}]), 6);
}

TEST(SkeletonKingLairTest, ThreePiecesOpenTheClosedRegionsFromTheOtherLayout) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    // Read separately from the build, so the expected tiles come from the layout and not from the
    // pieces under test.
    DunBlock open = layouts.layout("levels\\l1data\\sklkng1.dun");
    crt::srand(2);
    auto map = buildSkeletonKingLair(layouts, 3);
    EXPECT_EQ(map->name(), "SKELETON KING'S LAIR");
    EXPECT_EQ(map->levelValue(), 48u);
    EXPECT_EQ(map->dungeonType(), 1u);

    struct Piece {
        int id, counter, w, h, x, y, spawns;
    } expected[] = {{19, 0, 3, 2, 20, 26, 0}, {20, 0, 4, 4, 13, 26, 4}, {21, 4, 11, 8, 7, 14, 14}};
    ASSERT_EQ(map->pieces().size(), 4u);
    for (int k = 0; k < 3; ++k) {
        const MapPiece& p = *map->pieces()[static_cast<std::size_t>(k)];
        const Piece& e = expected[k];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(p.id, e.id);
        EXPECT_EQ(p.type, 2);
        EXPECT_EQ(p.counter, e.counter);
        EXPECT_EQ(p.positionX, e.x);
        EXPECT_EQ(p.positionY, e.y);
        // The sizes must hold before the loops below read tiles by them.
        ASSERT_EQ(p.width(), e.w);
        ASSERT_EQ(p.height(), e.h);
        EXPECT_EQ(static_cast<int>(p.spawnRecords().size()), e.spawns);
        int differs = 0;
        for (int a = 0; a < e.w; ++a) {
            // cell() takes the row first, and the layout lies 6 tiles in from the map's origin:
            // tile (0, 0) of piece 19, at map tile (20, 26), must equal open.cell(20, 14).
            for (int b = 0; b < e.h; ++b) {
                // The piece holds the open layout's cell under the map tile it covers.
                EXPECT_EQ(p.tile(a, b), open.cell(e.y - 6 + b, e.x - 6 + a));
                differs += p.tile(a, b) != map->tile(e.x + a, e.y + b);
            }
        }
        EXPECT_GT(differs, 0) << "the closed layout must differ where the piece opens it";
    }
    // Half-cell (29, 53) is tile (14, 26), within the 4 x 4 tiles from (13, 26).
    EXPECT_EQ(map->pieces()[1]->spawnRecords()[0], (SpawnRecord{4, 19, 29, 53, 0, 0, 0, 3}));

    // The fourth piece has type 7 instead of 2 and is checked by its trigger rectangle, so the
    // loop above stops at three.
    const MapPiece& speech = *map->pieces()[3];
    EXPECT_EQ(speech.id, 18);
    EXPECT_EQ(speech.type, 7);
    EXPECT_EQ(speech.triggerX, 19);
    EXPECT_EQ(speech.triggerY, 37);
    EXPECT_EQ(speech.triggerW, 5);
    EXPECT_EQ(speech.triggerH, 5);
    EXPECT_EQ(speech.byteAt(255), 12);

    ASSERT_EQ(map->transitions().size(), 2u);
    EXPECT_EQ(transitions::rowNumber(map->transitions()[0].record), 21);
    EXPECT_EQ(map->transitions()[0].enabled, 1);
    EXPECT_EQ(transitions::rowNumber(map->transitions()[1].record), 14);
    EXPECT_EQ(map->transitions()[1].enabled, 0);
    EXPECT_EQ(map->transitions()[1].x, 38);
    EXPECT_EQ(map->transitions()[1].y, 78);
}

TEST(SkeletonKingLairTest, TheKitsLairHasFloorUnderTheStairsAndEveryMonster) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    crt::ScriptedDraws script(std::deque<int>(1000, 0));  // the most monsters
    auto map = buildSkeletonKingLair(layouts, 0);
    // The half-cell of the second transition, as the test above pins it.
    EXPECT_TRUE(fixedkit::onFloor(*map, 38, 78));
    for (const SpawnRecord& r : map->spawnRecords()) {
        if (r.kind != 7) continue;
        EXPECT_TRUE(fixedkit::onFloor(*map, r.x, r.y)) << r.x << "," << r.y;
    }
}

}  // namespace
