// The cache of fixed levels and the three cellar levels: what each builds per difficulty,
// its level events, and the random monsters when the floor runs short.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FixedLevelKit.h"
#include "common/Errors.h"
#include "common/Random.h"
#include "dungeon/FixedLevels.h"
#include "dungeon/LevelCache.h"
#include "world/LevelTransitionTable.h"

namespace {

using fixedkit::countKind;

// Besides the returned pointers, the read and clear counters of the in-memory layouts show whether
// the cache really built something or only answered from what it held.
TEST(LevelCacheTest, BuildsEachFixedLevelOnceAndNothingForOtherNumbers) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    LevelCache cache(layouts);
    crt::srand(5);
    // These numbers lie below, between and right beside the fixed ones: 1 follows 0, 18 follows 17
    // and 23 sits between 22 and 24. Each must give null without leaving an entry behind.
    for (int level : {23, 1, -1, 18}) {
        EXPECT_EQ(cache.get(level, 0), nullptr) << level;
        EXPECT_EQ(cache.size(), 0u);
    }
    // A number without a fixed level has to be turned away before any layout is read, not after a
    // failed lookup.
    EXPECT_EQ(layouts.reads, 0);

    LevelMap* town = cache.get(0, 2);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name(), "RADUROVI");
    // The count after the first build is kept for two checks: the second request must not raise
    // it, and the rebuild after clear() must.
    int reads = layouts.reads;
    EXPECT_EQ(cache.get(0, 0), town);  // cached, whatever the difficulty asked now
    EXPECT_EQ(layouts.reads, reads);
    EXPECT_EQ(layouts.clears, 1);

    // Four more builds join the town, so the cache holds 1 + 4 = 5 levels.
    for (int level : {17, 22, 24, 25}) ASSERT_NE(cache.get(level, 1), nullptr) << level;
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(layouts.clears, 5);  // every builder empties the layout cache behind it

    // Clearing drops the built maps, so the next request for level 0 must read its layout again
    // instead of returning the earlier map. The old town pointer isn't used past this point.
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    ASSERT_NE(cache.get(0, 0), nullptr);
    EXPECT_GT(layouts.reads, reads);
}

// The predicate and the builder are separate functions that must agree on every number. The sweep
// runs past both ends of the fixed range, and the literal list keeps both from drifting together.
TEST(LevelCacheTest, TheFixedLevelsAskedAboutAreExactlyThoseBuilt) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    for (int level = -1; level <= 34; ++level) {
        // Each build starts from the same random state, so a result doesn't depend on the levels
        // tried before it.
        crt::srand(5);
        const bool built = buildFixedLevel(layouts, level, 0) != nullptr;
        EXPECT_EQ(hasFixedLevel(level), built) << level;
        EXPECT_EQ(built, level == 0 || level == 17 || level == 22 || level == 24 || level == 25)
            << level;
    }
}

TEST(LevelCacheTest, AMissingLayoutRaisesTheFileErrorAndCachesNothing) {
    leveldump::MemoryLayouts layouts;  // no files at all
    LevelCache cache(layouts);
    // One cache serves all five failures, so an entry left by an earlier throw would show in the
    // size check of a later one.
    for (int level : {0, 17, 22, 24, 25}) {
        EXPECT_THROW(cache.get(level, 0), fileerror::fileError) << level;
        EXPECT_EQ(cache.size(), 0u);
    }
    EXPECT_EQ(layouts.clears, 5);  // a failed build leaves no layouts behind either
}

// One row of expected results for a level at one difficulty. The objects are spawn records of kind
// 4 and the monsters those of kind 7.
struct CellarCase {
    int level;
    int difficulty;
    const char* name;
    std::uint32_t levelValue;
    int objects;
    int monsters;  // placed and random, the kit's floor being large enough
    int pieces;
};

TEST(LevelCacheTest, CellarLevelsGiveTheirRecordsPerDifficulty) {
    // The sums keep placed and random monsters apart, placed first. Only the random part grows
    // with difficulty: by 20 a step on level 22 (56 to 116), 32 on level 24 (36 to 132) and 16 on
    // level 25 (48, 80, 96). The level value rises by 15 a step, as in 2 + 3 x 15 = 47.
    const CellarCase cases[] = {
        {22, 0, "ABOMINABLE CELLAR", 2, 49, 1 + 56, 4},
        {22, 3, "ABOMINABLE CELLAR", 47, 49, 1 + 116, 4},
        {24, 0, "POISONED WATER SUPPLY", 2, 0, 5 + 36, 1},
        {24, 3, "POISONED WATER SUPPLY", 47, 0, 5 + 132, 1},
        {25, 0, "THE INFESTED CELLAR", 5, 0, 10 + 7 + 48, 6},
        {25, 2, "THE INFESTED CELLAR", 35, 0, 10 + 7 + 80, 6},
        {25, 3, "THE INFESTED CELLAR", 50, 0, 10 + 7 + 96, 6},
    };
    for (const CellarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " difficulty " << c.difficulty);
        leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
        crt::srand(11);
        std::unique_ptr<LevelMap> map = buildFixedLevel(layouts, c.level, c.difficulty);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->name(), c.name);
        EXPECT_EQ(map->levelValue(), c.levelValue);
        EXPECT_EQ(countKind(*map, 4), c.objects);
        EXPECT_EQ(countKind(*map, 7), c.monsters);
        // Objects and monsters must add up to the whole list, so a record of any other kind fails
        // here.
        EXPECT_EQ(static_cast<int>(map->spawnRecords().size()), c.objects + c.monsters);
        EXPECT_EQ(static_cast<int>(map->pieces().size()), c.pieces);
        for (const SpawnRecord& r : map->spawnRecords())
            EXPECT_TRUE(map->insideHalfCells(r.x, r.y));
    }
}

TEST(LevelCacheTest, RandomMonstersStandOnFreeUnprotectedFloorWithTheirLevelsTypes) {
    struct Case {
        int level;
        // The number of kind 7 records to skip at the front of the list, which relies on the
        // builder adding its placed monsters before the random ones.
        int fixedMonsters;  // those placed before the random ones
        std::set<int> types;
    } cases[] = {{22, 0, {6, 31, 30}}, {24, 5, {29, 28, 31, 30}}, {25, 17, {56}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
        crt::srand(3);
        std::unique_ptr<LevelMap> map = buildFixedLevel(layouts, c.level, 1);
        std::vector<SpawnRecord> monsters;
        for (const SpawnRecord& r : map->spawnRecords())
            if (r.kind == 7) monsters.push_back(r);
        std::set<std::pair<int, int>> cells;
        std::set<int> seen;
        // Level 22 adds its boss after the random monsters, so the comparison takes one more off
        // there. On level 24 at difficulty 1 there are 5 + 68 = 73 monsters, and the loop below
        // covers indexes 5 to 72.
        int random = static_cast<int>(monsters.size()) - c.fixedMonsters - (c.level == 22);
        for (int k = c.fixedMonsters; k < c.fixedMonsters + random; ++k) {
            const SpawnRecord& r = monsters[static_cast<std::size_t>(k)];
            seen.insert(r.type);
            // The insertion reports false when the half-cell is already in the set, which is how a
            // shared position is found.
            EXPECT_TRUE(cells.insert({r.x, r.y}).second) << "two monsters on one half-cell";
            // Records hold half-cells while the flags belong to whole cells, hence the halving:
            // half-cells 22 and 23 both fall in cell 11.
            EXPECT_FALSE(map->cellFlags(r.x / 2, r.y / 2) & cellflag::kProtected);
            EXPECT_TRUE(fixedkit::onFloor(*map, r.x, r.y)) << r.x << "," << r.y;
        }
        // Equality works both ways: a type outside the level's list fails, and so does a listed
        // type that was never drawn.
        EXPECT_EQ(seen, c.types);
    }
}

// Layouts with only a few floor tiles: the bag holds fewer half-cells than are planned.
TEST(LevelCacheTest, RandomMonstersStopWhenTheFloorRunsShortAndTheWaterCounterFollows) {
    leveldump::MemoryLayouts layouts;
    // Type 2: tile 3 is floor on all four half-cells, 145 is none. Two tiles outside the
    // protected rooms, one inside.
    layouts.add("levels\\l2data\\vilepit.dun",
                fixedkit::walledLayout(32, 32, 145, 3, {{2, 1}, {30, 30}, {15, 7}}));
    // Type 3: tile 7 is floor, 8 none; the layout is stamped at (5, 5), the open part is
    // x 11..32. One tile there, one in the protected edge.
    layouts.add("levels\\l3data\\foulwatr.dun",
                fixedkit::walledLayout(19, 37, 8, 7, {{3, 10}, {3, 1}}));

    // Both difficulties plan more monsters than the floor can take, 56 and 116 in the cellar, so
    // the floor alone sets the result and it is the same for both.
    for (int difficulty : {0, 3}) {
        SCOPED_TRACE(difficulty);
        crt::srand(9);
        auto cellar = buildAbominableCellar(layouts, difficulty);
        EXPECT_EQ(countKind(*cellar, 7), 8 + 1);  // two tiles of four half-cells, and the boss

        auto water = buildPoisonedWaterSupply(layouts, difficulty);
        EXPECT_EQ(countKind(*water, 7), 5 + 4);
        ASSERT_EQ(water->pieces().size(), 1u);
        // The counter must equal the monsters really standing, 9 here, and not the planned 41 or
        // 137. Otherwise it would count monsters that don't exist.
        EXPECT_EQ(water->pieces()[0]->counter, 5 + 4);
    }
}

TEST(LevelCacheTest, WaterSupplyCountsDownEveryMonsterAndRotatesItsThreeSheets) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    for (int difficulty : {0, 1, 2, 3}) {
        crt::srand(4);
        auto map = buildPoisonedWaterSupply(layouts, difficulty);
        ASSERT_EQ(map->pieces().size(), 1u);
        const MapPiece& p13 = *map->pieces()[0];
        EXPECT_EQ(p13.id, 13);
        EXPECT_EQ(p13.type, 1);
        EXPECT_FALSE(p13.keep);
        // The base of 41 is 5 placed and 36 random monsters, with 32 more random ones per
        // difficulty: 137 at difficulty 3. The next check ties the same number to the records on
        // the map.
        EXPECT_EQ(p13.counter, 41 + 32 * difficulty);
        EXPECT_EQ(p13.counter, countKind(*map, 7));
    }
    crt::srand(4);
    auto map = buildPoisonedWaterSupply(layouts, 0);
    EXPECT_EQ(map->width(), 48);
    EXPECT_EQ(map->paletteVariant(), 6);
    ASSERT_EQ(map->animTileCount, 3);
    // Each row is one animated sheet: first variant, second variant, mode.
    const int expected[3][3] = {{7, 7, 1}, {7, 6, 2}, {6, 6, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(map->animTiles[k].firstVariant, expected[k][0]);
        EXPECT_EQ(map->animTiles[k].secondVariant, expected[k][1]);
        EXPECT_EQ(map->animTiles[k].mode, expected[k][2]);
        EXPECT_EQ(map->animTiles[k].checkerboard, 0);
    }
    ASSERT_EQ(map->transitions().size(), 1u);
    EXPECT_EQ(transitions::rowNumber(map->transitions()[0].record), 17);
    EXPECT_EQ(map->transitions()[0].enabled, 1);
    // Only the open middle of the layout takes random monsters.
    EXPECT_TRUE(map->cellFlags(10, 10) & cellflag::kProtected);
    // The protected edge ends between x 10 and x 11, so these two neighbouring cells pin the
    // border exactly.
    EXPECT_FALSE(map->cellFlags(11, 10) & cellflag::kProtected);
}

TEST(LevelCacheTest, AbominableCellarKeepsEmptyCellsAndHasItsFourEvents) {
    leveldump::MemoryLayouts layouts;
    // An empty cell stays 0 on this level instead of becoming the type's empty tile.
    layouts.add("levels\\l2data\\vilepit.dun", fixedkit::walledLayout(32, 32, 0, 3, {{4, 4}}));
    crt::srand(1);
    auto map = buildAbominableCellar(layouts, 1);
    EXPECT_TRUE(map->keepEmptyCells);
    EXPECT_EQ(map->tile(0, 0), 0);
    EXPECT_EQ(map->tile(4, 4), 3);
    EXPECT_EQ(map->levelValue(), 17u);

    ASSERT_EQ(map->transitions().size(), 2u);
    // Both transitions share one position and start shut; only their table rows differ, 18 and
    // then 19.
    for (int k = 0; k < 2; ++k) {
        const LevelTransition& t = map->transitions()[static_cast<std::size_t>(k)];
        EXPECT_EQ(transitions::rowNumber(t.record), 18 + k);
        EXPECT_EQ(t.x, 47);
        EXPECT_EQ(t.y, 31);
        EXPECT_EQ(t.enabled, 0);
    }

    // The events are checked by index, in the order they were added: 15, 16, 14, 17. Reordering
    // them in the builder breaks these lines even if each event is unchanged.
    ASSERT_EQ(map->pieces().size(), 4u);
    const auto& p = map->pieces();
    EXPECT_EQ(p[0]->id, 15);
    EXPECT_EQ(p[0]->type, 5);
    EXPECT_EQ(p[0]->cellX, 30);
    EXPECT_EQ(p[0]->cellY, 32);
    EXPECT_EQ(p[1]->id, 16);
    EXPECT_EQ(p[1]->type, 5);
    EXPECT_EQ(p[1]->cellY, 34);
    EXPECT_EQ(p[2]->id, 14);
    EXPECT_EQ(p[2]->type, 0);
    EXPECT_EQ(p[3]->id, 17);
    EXPECT_EQ(p[3]->type, 9);
    EXPECT_EQ(p[3]->triggerX, 5);
    EXPECT_EQ(p[3]->triggerY, 11);
    EXPECT_EQ(p[3]->triggerW, 9);
    EXPECT_EQ(p[3]->triggerH, 11);

    // The levers events 15 and 16 work stand on their cells; the boss is the last record.
    const auto& spawns = map->spawnRecords();
    // Finds the first object record on a half-cell, or the end iterator if there is none. The kind
    // is part of the match, so a monster on the same spot isn't taken for a lever.
    auto onCell = [&](int x, int y) {
        return std::find_if(spawns.begin(), spawns.end(), [&](const SpawnRecord& r) {
            return r.x == x && r.y == y && r.kind == 4;
        });
    };
    ASSERT_NE(onCell(30, 32), spawns.end());
    EXPECT_EQ(onCell(30, 32)->type, 35);
    EXPECT_EQ(onCell(30, 34)->p3, 6);
    // The fields run kind, type, x, y, then p0 to p3. The boss has to stay last, since the test of
    // the random monsters leaves out exactly one record at the end.
    EXPECT_EQ(spawns.back(), (SpawnRecord{7, 119, 12, 33, 87, 0, 0, 0}));
    EXPECT_EQ(map->halfCell(10, 32), halfcell::kLightObject);
}

TEST(LevelCacheTest, InfestedCellarsPassagesOpenOnEntryWithTheirGuardsAlreadyThere) {
    leveldump::MemoryLayouts layouts = leveldump::kitLayouts();
    crt::srand(8);
    auto map = buildInfestedCellar(layouts, 0);
    ASSERT_EQ(map->pieces().size(), 6u);
    // The size and position of a passage piece, then the rectangle that triggers it: rx and ry its
    // corner, rw and rh its extent.
    struct Expect {
        int id, w, h, x, y, rx, ry, rw, rh;
    } expected[] = {{59, 2, 2, 33, 23, 33, 21, 2, 2}, {60, 2, 3, 35, 17, 35, 19, 2, 1},
                    {61, 2, 3, 34, 14, 35, 16, 2, 1}, {62, 2, 3, 18, 19, 16, 19, 3, 1},
                    {63, 2, 2, 17, 14, 17, 15, 2, 1}, {64, 3, 2, 8, 7, 10, 7, 1, 2}};
    for (int k = 0; k < 6; ++k) {
        const MapPiece& p = *map->pieces()[static_cast<std::size_t>(k)];
        const Expect& e = expected[k];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(p.id, e.id);
        EXPECT_EQ(p.type, 3);
        EXPECT_FALSE(p.keep);
        EXPECT_EQ(p.width(), e.w);
        EXPECT_EQ(p.height(), e.h);
        EXPECT_EQ(p.positionX, e.x);
        EXPECT_EQ(p.positionY, e.y);
        EXPECT_EQ(p.triggerX, e.rx);
        EXPECT_EQ(p.triggerY, e.ry);
        EXPECT_EQ(p.triggerW, e.rw);
        EXPECT_EQ(p.triggerH, e.rh);
        EXPECT_EQ(p.shakeAmplitude, 35);
        EXPECT_FLOAT_EQ(p.shakeDecay, 0.75f);
        EXPECT_TRUE(p.spawnRecords().empty());  // the guards are on the map itself
        for (int i = 0; i < p.width(); ++i)
            for (int j = 0; j < p.height(); ++j) EXPECT_NE(p.tile(i, j), 0);
    }
    // Both checks read a cell in the piece's last row, (0, 2) of a 2 x 3 piece and (2, 1) of a 3 x
    // 2 one, so swapped width and height would show.
    EXPECT_EQ(map->pieces()[1]->tile(0, 2), 10);
    EXPECT_EQ(map->pieces()[5]->tile(2, 1), 13);

    // The guards come first, in the order of the passages, then the six sleepers.
    const auto& s = map->spawnRecords();
    // Guard positions are half-cells: (67, 48) halves to cell (33, 24), inside the first piece,
    // which covers x 33 to 34 and y 23 to 24. Indexes 0 and 9 are the ends of the ten guards, 10
    // and 16 those of the seven placed records after them.
    EXPECT_EQ(s[0], (SpawnRecord{7, 56, 67, 48, 0, 0, 0, 0}));
    EXPECT_EQ(s[9], (SpawnRecord{7, 56, 35, 28, 0, 0, 0, 0}));
    EXPECT_EQ(s[10], (SpawnRecord{7, 56, 13, 11, 0, 0, 95, 0}));
    EXPECT_EQ(s[16], (SpawnRecord{7, 56, 15, 13, 95, 7, 0, 0}));
    ASSERT_EQ(map->transitions().size(), 1u);
    EXPECT_EQ(transitions::rowNumber(map->transitions()[0].record), 41);
    EXPECT_EQ(map->transitions()[0].x, 52);
    EXPECT_EQ(map->paletteVariant(), 2);
}

}  // namespace
