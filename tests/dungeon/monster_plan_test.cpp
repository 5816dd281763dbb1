// The monster plan: types within the graphics budget, leaders from the unique table and with
// made-up names, the candidate cells of rooms, packs, and the three budgets of the placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "GeneratorFixture.h"
#include "actors/MonsterNameRegistry.h"
#include "actors/MonsterTables.h"
#include "common/Random.h"
#include "dungeon/MonsterPlan.h"

namespace {

using monsterplan::placeMonsters;

TEST(MonsterPlanTest, TypesFitTheBudgetFromTheStartCostWithOneTypePerFamily) {
    for (int level = 1; level <= 4; ++level) {
        for (int difficulty : {0, 3}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " difficulty " << difficulty);
            const std::int32_t budget = 4000 + 500 * difficulty;
            MonsterPlan plan;
            plan.reset(level);
            crt::srand(static_cast<std::uint32_t>(17 * level + difficulty));
            ASSERT_GT(monsterplan::chooseMonsterTypes(plan, budget), 0);
            std::int64_t cost = monsterplan::kStartCost;
            std::set<int> families;
            for (std::int32_t t : plan.types) {
                const actors::MonsterType& m = actors::monsterType(t);
                EXPECT_LT(t, actors::kPlannedMonsterTypeCount);
                EXPECT_LE(m.minDungeonLevel, level);
                EXPECT_GE(m.maxDungeonLevel, level);
                EXPECT_TRUE(families.insert(m.graphicsId).second) << "family " << m.graphicsId;
                cost += m.graphicsCost;
            }
            EXPECT_LE(cost, budget);
            // Nothing left out would have fitted: every other candidate repeats a family or
            // is too dear.
            for (int row = 0; row < actors::kPlannedMonsterTypeCount; ++row) {
                const actors::MonsterType& m = actors::monsterType(row);
                if (m.minDungeonLevel > level || m.maxDungeonLevel < level) continue;
                if (std::count(plan.types.begin(), plan.types.end(), row)) continue;
                EXPECT_TRUE(families.count(m.graphicsId) || cost + m.graphicsCost > budget)
                    << "row " << row;
            }
        }
    }
    MonsterPlan plan;
    plan.reset(1);
    EXPECT_EQ(monsterplan::chooseMonsterTypes(plan, monsterplan::kStartCost), 0);
}

TEST(MonsterPlanTest, TableUniquesOfTheLevelComeFirstThenMadeUpLeaders) {
    actors::MonsterNameRegistry::instance().reset();
    MonsterPlan plan;
    plan.reset(2);
    plan.types = {26, 18};  // the types of three uniques of level 2: 7, then 1 and 2
    // One sweep over both types fills the bag; the second push stays last: {128, 18}. The
    // name's own draws follow.
    crt::ScriptedDraws draws({0, 1});
    ASSERT_EQ(monsterplan::planLeaders(plan, 4), 4);
    const int expected[][2] = {{7, 26}, {1, 18}, {2, 18}, {128, 18}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(plan.leaders[k].uniqueIndex, expected[k][0]);
        EXPECT_EQ(plan.leaders[k].monsterType, expected[k][1]);
        EXPECT_EQ(plan.leaders[k].lightRadius, 6);
    }
    EXPECT_EQ(plan.leaders[0].nameId, 0);
    EXPECT_EQ(plan.leaders[3].nameId, 1);
    EXPECT_NE(actors::MonsterNameRegistry::instance().nameOf(1), "NO ENTRY");

    // Enough table uniques: nothing made up. No types: nothing at all.
    MonsterPlan few;
    few.reset(2);
    few.types = {26};
    crt::ScriptedDraws none({});
    EXPECT_EQ(monsterplan::planLeaders(few, 1), 1);
    MonsterPlan empty;
    empty.reset(2);
    EXPECT_EQ(monsterplan::planLeaders(empty, 3), 0);
    EXPECT_EQ(none.remaining(), 0u);
}

TEST(MonsterPlanTest, ShuffleIntsDrawsOncePerElement) {
    std::vector<std::int32_t> list = {10, 20, 30};
    crt::ScriptedDraws draws({2, 2, 0});
    monsterplan::shuffleInts(list);  // swap(0,2), swap(1,2), swap(2,0)
    EXPECT_EQ(list, (std::vector<std::int32_t>{20, 10, 30}));
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST(MonsterSlotTest, DensityOneOffersEveryFreeHalfCellOutsideTheQuietZone) {
    GeneratorFixture f;
    GeneratorRoom& room = f.side(10, 10, 3, 3, f.generator.smallRooms_);
    f.floor(10, 10, 3, 3);
    f.map.setCellFlags(11, 11, cellflag::kQuiet);
    f.map.setHalfCell(20, 20, halfcell::kObject);
    RoomFillContext context = f.context();
    const std::int32_t types[] = {5, 6};
    crt::srand(1);
    monsterplan::seedMonsterSlots(context, room, 1, types, 2, 1);
    ASSERT_EQ(f.generator.denseSlots_.size(), 36u - 4 - 1);
    std::set<std::uint32_t> cells;
    for (const MonsterSlot& s : f.generator.denseSlots_) {
        cells.insert(s.cell);
        EXPECT_EQ(s.roomKey, 10 * 2048 + 10);
        EXPECT_TRUE(s.monsterType == 5 || s.monsterType == 6);
        int hx = static_cast<int>(s.cell & 0xFFFF);
        int hy = static_cast<int>(s.cell >> 16);
        EXPECT_FALSE(hx / 2 == 11 && hy / 2 == 11);
    }
    EXPECT_EQ(cells.size(), f.generator.denseSlots_.size());
    EXPECT_TRUE(f.generator.slots_.empty());

    // Density 4: only the half-cells whose draw is 0; the type draw and the push follow.
    GeneratorFixture g;
    GeneratorRoom& small = g.side(10, 10, 1, 1, g.generator.smallRooms_);
    g.floor(10, 10, 1, 1);
    RoomFillContext c2 = g.context();
    crt::ScriptedDraws draws({1, 0, 1, 0, 3, 2});
    monsterplan::seedMonsterSlots(c2, small, 4, types, 2, 2);
    EXPECT_EQ(draws.remaining(), 0u);
    ASSERT_EQ(g.generator.slots_.size(), 1u);
    EXPECT_EQ(g.generator.slots_[0].cell, 20u | 21u << 16);
    EXPECT_EQ(g.generator.slots_[0].monsterType, 6);
}

// A 30 x 30 map whose half-cells are all free floor.
struct OpenField {
    OpenField() : map("T", 30, 30, 1, 0, 1) {
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 60; ++y) map.setHalfCell(x, y, halfcell::kFloor);
    }
    LevelMap map;
};

TEST(SpawnPackTest, MembersStandTwoAwayAndCloseTheRingBehindThem) {
    // Members are never expanded, so the ring at distance 2 walls in everything beyond it,
    // its own corners too (only members lead to them).
    OpenField f;
    EXPECT_EQ(monsterplan::spawnPack(f.map, 30, 30, 9, 0, 5, 130, 0, 1000, 2), 16 - 4);
    for (const SpawnRecord& s : f.map.spawnRecords()) {
        EXPECT_EQ(std::max(std::abs(s.x - 30), std::abs(s.y - 30)), 2) << s.x << "," << s.y;
        EXPECT_EQ(s, (SpawnRecord{7, 9, s.x, s.y, 0, 5, 130, 0}));
    }
    EXPECT_EQ(f.map.halfCell(30, 30), halfcell::kFloor);

    OpenField g;
    EXPECT_EQ(monsterplan::spawnPack(g.map, 30, 30, 9, 0, 5, 130, 0, 4, 2), 4);
    EXPECT_EQ(g.map.spawnRecords().size(), 4u);

    // Step 1 fills every cell up to the count, nearest first.
    OpenField h;
    EXPECT_EQ(monsterplan::spawnPack(h.map, 30, 30, 9, 0, 0, 0, 0, 4, 1), 4);
    for (const SpawnRecord& s : h.map.spawnRecords())
        EXPECT_EQ(std::abs(s.x - 30) + std::abs(s.y - 30), 1);
}

TEST(SpawnPackTest, ACrampedSpotPlacesFewerAndABlockedOneNone) {
    struct Case {
        int width;  // of a corridor along y through the centre
        int placed;
    };
    const Case cases[] = {{2, 4}, {1, 2}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        LevelMap map("T", 20, 20, 1, 0, 1);
        map.setHalfCell(10, 10, halfcell::kFloor);
        for (int x = 10; x < 10 + c.width; ++x)
            for (int y = 4; y <= 16; ++y) map.setHalfCell(x, y, halfcell::kFloor);
        EXPECT_EQ(monsterplan::spawnPack(map, 10, 10, 3, 0, 5, 129, 0, 4, 2), c.placed);
        EXPECT_EQ(static_cast<int>(map.spawnRecords().size()), c.placed);
    }
}

// Slots on the free floor of an open field, in a row along y = 2k.
std::vector<MonsterSlot> slotsAt(int x, int count, std::int32_t type) {
    std::vector<MonsterSlot> slots;
    for (int k = 0; k < count; ++k)
        slots.push_back(
            {static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(2 * k) << 16, type, 0});
    return slots;
}

struct Placement {
    Placement() { actors::MonsterNameRegistry::instance().reset(); }
    OpenField field;
    MonsterPlan plan;
    std::vector<MonsterSlot> dense, slots;
    std::vector<SpawnRecord> records() const { return field.map.spawnRecords(); }
};

TEST(PlaceMonstersTest, WithoutCandidateCellsOrTypesNothingIsPlaced) {
    Placement p;
    p.plan.reset(1);
    p.plan.types = {3};
    EXPECT_FALSE(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {10, 0, 0}));
    Placement q;
    q.plan.reset(1);
    q.slots = slotsAt(4, 10, 3);
    EXPECT_FALSE(placeMonsters(q.plan, q.field.map, q.dense, q.slots, {5, 0, 0}));
    EXPECT_TRUE(p.records().empty());
    EXPECT_TRUE(q.records().empty());
}

TEST(PlaceMonstersTest, TheDenseShareFollowsTheShareOfDenseCells) {
    struct Case {
        int dense, ordinary, total;
        bool ok;
        int records;
    };
    const Case cases[] = {
        {0, 12, 10, true, 10},   // all on ordinary cells
        {5, 20, 10, true, 10},   // main trunc((1 - 0.44) x 10) = 5, dense 5
        {5, 20, 12, false, 12},  // main 6, dense 6 on 5 cells: the dense budget is not met
        {4, 4, 2, true, 2},      // share 1/2: main trunc(-0.2) = 0, dense 2
        {4, 4, 10, false, 8},    // share 1/2: main -1, dense 11 on 4 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dense << " dense, " << c.ordinary << " ordinary");
        Placement p;
        p.plan.reset(1);
        p.plan.types = {3};
        p.dense = slotsAt(40, c.dense, 3);
        p.slots = slotsAt(4, c.ordinary, 3);
        EXPECT_EQ(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {c.total, 0, 0}), c.ok);
        EXPECT_EQ(static_cast<int>(p.records().size()), c.records);
        for (const SpawnRecord& s : p.records())
            EXPECT_EQ(s, (SpawnRecord{7, 3, s.x, s.y, 0, 0, 0, 0}));
    }
}

TEST(PlaceMonstersTest, AMadeUpLeaderComesAloneOnADrawOfSeventyFiveOrMore) {
    for (int draw : {74, 75}) {
        SCOPED_TRACE(draw);
        Placement p;
        p.plan.reset(30);  // no table unique this deep
        p.plan.types = {3};
        p.plan.leaders = {{128, 3, 6, 42}};
        p.slots = slotsAt(4, 20, 3);
        const bool followers = draw < 75;
        crt::ScriptedDraws draws({draw, 0});  // the follower draw, then the pack size 6
        const int total = followers ? 1 + 6 + 3 : 4;
        ASSERT_TRUE(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {total, 1, 0}));
        const std::vector<SpawnRecord> r = p.records();
        ASSERT_EQ(static_cast<int>(r.size()), total);
        // The last slot holds the leader.
        EXPECT_EQ(r[0], (SpawnRecord{7, 3, 4, 38, 128, 6, 42, 0}));
        int members = 0;
        for (const SpawnRecord& s : r) members += s.p2 == 128 && s.p0 == 0;
        EXPECT_EQ(members, followers ? 6 : 0);
    }
}

TEST(PlaceMonstersTest, ATableUniqueWithoutEscortComesAlone) {
    Placement p;
    p.plan.reset(2);
    p.plan.types = {26};  // unique 7 of level 2, no escort
    p.slots = slotsAt(4, 10, 26);
    crt::srand(2);
    ASSERT_TRUE(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {5, 1, 0}));
    const std::vector<SpawnRecord> r = p.records();
    EXPECT_EQ(r[0], (SpawnRecord{7, 26, 4, 18, 7, 6, 0, 0}));
    for (std::size_t k = 1; k < r.size(); ++k) EXPECT_EQ(r[k].p2, 0);
}

TEST(PlaceMonstersTest, ChampionPacksMustComeOutExactly) {
    struct Case {
        int total, packs;
        int sizeDraw;  // size = draw % 2 + 3
        bool ok;
    };
    const Case cases[] = {
        {3, 1, 0, true},   // a pack of 3 and nothing else
        {5, 1, 1, true},   // a pack of 4 and a single
        {2, 1, 0, false},  // the pack overdraws the budget
        {8, 2, 1, true},   // two packs of 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " monsters, " << c.packs << " packs");
        Placement p;
        p.plan.reset(1);
        p.plan.types = {3};
        // Slots 12 half-cells apart so packs never meet.
        for (int k = 0; k < 4; ++k)
            p.slots.push_back({static_cast<std::uint32_t>(10 + 12 * k) | 30u << 16, 3, 0});
        crt::ScriptedDraws draws({0, c.sizeDraw, 2, 0, c.sizeDraw, 2, 0, 0, 0, 0});
        EXPECT_EQ(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {c.total, 0, c.packs}),
                  c.ok);
        int members = 0;
        for (const SpawnRecord& s : p.records()) {
            if (s.p1 != 5) continue;
            ++members;
            EXPECT_EQ(s.p2, 130);
        }
        EXPECT_EQ(members, c.packs * (3 + c.sizeDraw % 2));
    }
    // A pack whose centre has no free floor around places nobody and stays owed.
    Placement p;
    LevelMap& map = p.field.map;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 60; ++y) map.setHalfCell(x, y, halfcell::kNothing);
    map.setHalfCell(10, 10, halfcell::kFloor);
    p.plan.reset(1);
    p.plan.types = {3};
    p.slots.push_back({10u | 10u << 16, 3, 0});
    EXPECT_FALSE(placeMonsters(p.plan, map, p.dense, p.slots, {3, 0, 1}));
    EXPECT_TRUE(map.spawnRecords().empty());
}

TEST(PlaceMonstersTest, ATypeIsDroppedWhenAMonsterIsCountedAfterItsQuotaIsSpent) {
    Placement p;
    p.plan.reset(1);
    p.plan.types = {3, 8};  // 5 / 2 + 1 = 3 each
    p.slots = slotsAt(4, 5, 3);
    crt::ScriptedDraws draws({0, 0, 0, 0, 0});
    ASSERT_TRUE(placeMonsters(p.plan, p.field.map, p.dense, p.slots, {5, 0, 0}));
    std::vector<int> types;
    for (const SpawnRecord& s : p.records()) types.push_back(s.type);
    // Type 3 takes four (its fourth is counted at quota 0 and drops it), then only 8 is left.
    EXPECT_EQ(types, (std::vector<int>{3, 3, 3, 3, 8}));
}

}  // namespace
