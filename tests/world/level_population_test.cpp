/*
 * Populates a small level from spawn records made in memory, then checks what the factory was
 * asked to build, what ended up in the world's lists and which count came back. Records pass
 * through record() and sourceOf() into a PopulationSource; tests that need routes, tiles or layout
 * objects fill in those members themselves. populateLevel turns kind 4 into objects, 5 into items,
 * 6 into town people and 7 into monsters. itemSpecOf is also tested alone, since it needs no
 * world. Within one test, repeated calls add to the same lists, so later checks see the results of
 * earlier calls.
 */
#include <gtest/gtest.h>

#include "common/Random.h"
#include "world/LevelPopulation.h"
#include "world/WorldFixture.h"

namespace {

using namespace testsupport;

// Lets the tests write plain ints. The casts are needed because brace initialisation refuses to
// narrow an int variable to 16 bits; a value beyond that range would be changed by the cast.
SpawnRecord record(int kind, int type, int x, int y, int p0 = 0, int p1 = 0, int p2 = 0,
                   int p3 = 0) {
    return {static_cast<std::int16_t>(kind), static_cast<std::int16_t>(type),
            static_cast<std::int16_t>(x),    static_cast<std::int16_t>(y),
            static_cast<std::int16_t>(p0),   static_cast<std::int16_t>(p1),
            static_cast<std::int16_t>(p2),   static_cast<std::int16_t>(p3)};
}

// Sets size and spawns only; the route and tile callbacks and the layout list stay at their
// defaults. Width and height count tiles, while the records' positions count cells.
PopulationSource sourceOf(std::vector<SpawnRecord> spawns, int width = 2, int height = 2) {
    PopulationSource source;
    source.width = width;
    source.height = height;
    source.spawns = std::move(spawns);
    return source;
}

using LevelPopulationTest = WorldFixture;

TEST_F(LevelPopulationTest, MonstersTakeTheBehaviourOfTheirUniqueRowOrTheirType) {
    // p0 or p2 names a unique row, and the row decides the class only when exactly one of them is
    // set and in range. With p0 = 5 and p2 = 0 the result is Butcher; adding p2 = 3 brings back
    // the type's own Zombie.
    struct Case {
        int type, p0, p2;
        MonsterClass expected;
    } cases[] = {
        {1, 5, 0, MonsterClass::Butcher},   // unique row 5: kind 25
        {1, 5, 3, MonsterClass::Zombie},    // both set: the type's kind 1
        {2, 0, 6, MonsterClass::Snotspil},  // unique row 6: kind 26
        {2, 0, 129, MonsterClass::Fallen},  // beyond 127: the type's kind 2
        {114, 0, 0, MonsterClass::Golem},   // the golem, without an owner
        {33, 0, 0, MonsterClass::Base},     // kind 33 has no class of its own
        {39, 0, 0, MonsterClass::SkeletonKing},
    };
    std::vector<SpawnRecord> spawns;
    for (const Case& c : cases) spawns.push_back(record(7, c.type, 3, 4, c.p0, 8, c.p2, 9));
    // All seven records use cell (3, 4) and all seven are counted, so a cell that already has a
    // monster does not stop the next record.
    EXPECT_EQ(populateLevel(sourceOf(spawns), *level, *world, 0, 0, 0), 7);
    ASSERT_EQ(factory.monsters.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(factory.monsters[i].first, cases[i].expected) << i;
        // The second half of each entry is null for all seven, the golem included.
        EXPECT_EQ(factory.monsters[i].second, nullptr);
    }
    const auto* m = static_cast<const Monster*>(world->monsters()[0]);
    EXPECT_EQ(m->cell(), (TilePoint{3, 4}));
    EXPECT_EQ(m->params[0], 5);
    EXPECT_EQ(m->params[1], 8);
    EXPECT_EQ(m->params[3], 9);
    // Flags 0: added, not placed.
    EXPECT_EQ(m->flags & Monster::kPlaced, 0u);
    // The pool of random monsters is built after the records.
    EXPECT_FALSE(world->monsterTypePool().empty());
}

TEST_F(LevelPopulationTest, ObjectRecordsThatBuildNothingAreSkipped) {
    // Records that build nothing are skipped and not counted.
    const int made = populateLevel(
        sourceOf({record(4, 28, 1, 1), record(4, 2, 5, 6, 1, 2, 3, 4), record(4, 85, 1, 1)}),
        *level, *world, 0, 0, 1);
    // Types 28 and 85 yield nothing, and the chest between them is still made: an empty result
    // does not end the loop.
    EXPECT_EQ(made, 1);
    ASSERT_EQ(world->objects().count(), 1);
    const auto* chest = static_cast<RecordingObject*>(world->objects()[0]);
    EXPECT_EQ(chest->cell(), (TilePoint{5, 6}));
    EXPECT_EQ(chest->params[3], 4);
    EXPECT_EQ(chest->binds, 1);
}

TEST_F(LevelPopulationTest, ItemRecordsFollowTheLastMatchingRule) {
    struct Case {
        int type, p0, p1;
        ItemClass expected;
        int spell;
    } cases[] = {
        {3, 0, 0, ItemClass::Potion, -1},       {12, 0, 0, ItemClass::Quest, -1},
        {26, 0, 40, ItemClass::Gold, -1},       {35, 7, 0, ItemClass::SpellBook, 7},
        {16, 9, 0, ItemClass::Scroll, 9},       {144, 0, 0, ItemClass::Quest, -1},
        {126, 0, 0, ItemClass::Unique, -1},     {247, 0, 0, ItemClass::RandomPotion, -1},
        {250, 0, 0, ItemClass::RandomRare, -1}, {60, 0, 0, ItemClass::Equipment, -1},
        {60, 0, 5, ItemClass::Equipment, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ItemSpec spec;
        // The 10 is the level value, which matters for gold piles; the classes and spells checked
        // here come from the record.
        itemSpecOf(record(5, c.type, 1, 1, c.p0, c.p1), 10, factory, spec);
        EXPECT_EQ(spec.itemClass, c.expected);
        EXPECT_EQ(spec.spell, c.spell);
        EXPECT_EQ(spec.base, c.type);
    }
    ItemSpec gold;
    itemSpecOf(record(5, 26, 1, 1, 0, 40), 10, factory, gold);
    EXPECT_EQ(gold.amount, 40);
}

TEST_F(LevelPopulationTest, GoldPilesDrawTheirAmountFromTheLevelValue) {
    // 3 v + rand() % (9 v): 30 .. 119 on a level of value 10.
    struct Case {
        // With value 10 the amount is 30 + draw % 90: draw 89 gives 119, and draw 90 wraps round
        // to 30. With value 0 the divisor would be 0, so the random part has to be skipped and the
        // amount is 0.
        std::uint32_t value;
        int draw, amount;
    } cases[] = {{10, 0, 30}, {10, 89, 119}, {10, 90, 30}, {0, 5, 0}};
    for (const Case& c : cases) {
        // Made anew for each case, so that a draw left unused by one case cannot feed the next.
        crt::ScriptedDraws draws({c.draw});
        ItemSpec spec;
        itemSpecOf(record(5, 25, 1, 1), static_cast<std::int32_t>(c.value), factory, spec);
        EXPECT_EQ(spec.itemClass, ItemClass::GoldPile);
        EXPECT_EQ(spec.amount, c.amount) << c.draw;
        EXPECT_EQ(spec.flags, 8);
        // No draw when the random part is empty.
        EXPECT_EQ(draws.remaining(), c.value == 0 ? 1u : 0u);
    }
}

TEST_F(LevelPopulationTest, ItemsAreBuiltOnceAndLaidOnTheirCell) {
    level->levelValue = 4;
    const int made =
        populateLevel(sourceOf({record(5, 12, 3, 3, 6), record(5, 126, 4, 4), record(5, 60, 5, 5)}),
                      *level, *world, 0, 0, 0);
    EXPECT_EQ(made, 3);
    // Three records lead to three requests to the factory, so no item is built twice on its way to
    // the ground.
    ASSERT_EQ(factory.items.size(), 3u);
    ASSERT_EQ(world->groundItems().count(), 3);
    const auto* quest = static_cast<RecordingItem*>(world->groundItems()[0]);
    EXPECT_EQ(quest->cell(), (TilePoint{3, 3}));
    // The quest item receives p0 of its record, the 6 given above.
    EXPECT_EQ(quest->recordParameter, 6);
    EXPECT_EQ(quest->dropSounds, 0);
    // Only the unique item is heard landing.
    EXPECT_EQ(static_cast<RecordingItem*>(world->groundItems()[1])->dropSounds, 1);

    // When the factory returns no item, the record is passed over and the count stays 0 rather
    // than signalling an error.
    factory.makeItems = false;
    EXPECT_EQ(populateLevel(sourceOf({record(5, 60, 5, 5)}), *level, *world, 0, 0, 0), 0);
}

TEST_F(LevelPopulationTest, TownPeopleTakeTheirRoutesAndFlags) {
    std::vector<RouteStep> route{{1, 4, 4, 100}, {0, 5, 5, 200}};
    PopulationSource source =
        sourceOf({record(6, 2, 3, 3, 5), record(6, 9, 6, 6), record(6, 1, 7, 7)});
    // Looked up by the record's type. Returning false means no route, and the output is then left
    // alone. The lambda refers to the local route, which therefore has to outlive the
    // populateLevel call.
    source.route = [&](std::int32_t type, std::vector<RouteStep>& out) {
        if (type != 9) return false;
        out = route;
        return true;
    };
    // Type 2 becomes the cow, type 9 gets the two steps, and type 1 has no route but is still
    // created and counted.
    EXPECT_EQ(populateLevel(source, *level, *world, 0, 0, 0), 3);
    ASSERT_EQ(world->towners().count(), 3);
    const auto* cow = static_cast<RecordingTowner*>(world->towners()[0]);
    EXPECT_TRUE(cow->cow);
    EXPECT_EQ(cow->params[0], 5);
    const auto* keeper = static_cast<RecordingTowner*>(world->towners()[1]);
    EXPECT_EQ(keeper->route.size(), 2u);
    EXPECT_TRUE(keeper->flags & Towner::kIdleVariation);
    // Counted as placed once although the flags argument is 0, with which the monsters above are
    // added but not placed.
    EXPECT_EQ(keeper->placements, 1);
    EXPECT_TRUE(static_cast<RecordingTowner*>(world->towners()[2])->route.empty());
}

// The world itself knows no entity class: a factory whose table the entity folders have not
// filled makes nothing, and nothing is counted.
TEST_F(LevelPopulationTest, AFactoryWithoutClassesMakesNoEntity) {
    EntityFactory empty;
    World plain(*level, &services, &empty);
    // One record for each of the four kinds, so each list is shown to stay empty.
    const std::vector<SpawnRecord> spawns{record(4, 2, 1, 1), record(5, 60, 2, 2),
                                          record(6, 1, 3, 3), record(7, 1, 4, 4)};
    EXPECT_EQ(populateLevel(sourceOf(spawns), *level, plain, 0, 0, 0), 0);
    EXPECT_TRUE(plain.objects().empty());
    EXPECT_TRUE(plain.groundItems().empty());
    EXPECT_TRUE(plain.towners().empty());
    EXPECT_TRUE(plain.monsters().empty());
    // Spawning directly fails in the same way, with false instead of a count.
    EXPECT_FALSE(plain.spawnMonster(0, 0, 0, 0, 1, {5, 5}));
}

TEST_F(LevelPopulationTest, APieceOffTheMapCreatesNothing) {
    // The level is 10 x 10 tiles.
    struct Case {
        // The piece has to fit completely: 8 + 2 = 10 just fits, 9 + 2 = 11 does not. The refusal
        // is -1, which callers can tell from 0, a valid piece that created nothing.
        int width, height, x, y, expected;
    } cases[] = {
        {2, 2, 8, 8, 1}, {2, 2, 9, 8, -1}, {2, 2, 8, 9, -1}, {10, 10, 0, 0, 1}, {2, 2, -1, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(populateLevel(sourceOf({record(7, 1, 3, 3)}, c.width, c.height), *level, *world,
                                c.x, c.y, 1),
                  c.expected)
            << c.x << "," << c.y;
    }
    // Records stand at their own cells whatever the offset.
    EXPECT_EQ(world->monsters()[0]->cell(), (TilePoint{3, 3}));
}

TEST_F(LevelPopulationTest, LayoutObjectsAndCaveLights) {
    // The last field set to 1 drops the third record. The fourth field arrives inverted: 0 becomes
    // flag true and 1 becomes false.
    std::vector<LayoutObjectRecord> layout{{4, 5, 7, 0, 0}, {6, 6, 8, 1, 0}, {7, 7, 9, 0, 1}};
    PopulationSource source = sourceOf({}, 3, 2);
    // The source holds the address of this vector, so the vector must stay alive during the calls.
    source.layoutRecords = &layout;
    std::vector<std::int32_t> tiles{15, 14, 22, 25, 41, 42};
    // The index is not checked here, so it must stay below width * height, which is 3 * 2 = 6, the
    // number of tiles listed.
    source.tileAt = [&](std::int32_t i) { return tiles[static_cast<std::size_t>(i)]; };
    level->dungeonType = 3;
    level->number = 24;
    // Two layout objects and four lights are made, yet the answer is 0: the count covers spawn
    // records alone.
    EXPECT_EQ(populateLevel(source, *level, *world, 1, 2, 0), 0);
    ASSERT_EQ(factory.objects.size(), 2u);
    EXPECT_EQ(factory.objects[0].objectClass, ObjectClass::Layout);
    EXPECT_EQ(factory.objects[0].value, 7);
    EXPECT_TRUE(factory.objects[0].flag);
    EXPECT_FALSE(factory.objects[1].flag);
    // Tiles (a, b) at index 2a + b: 15 (0,0), 22 (1,0), 25 (1,1), 41 (2,0) give lights.
    ASSERT_EQ(level->fixedLights.size(), 4u);
    // The tile offset is added before doubling to cells: tile (0, 0) at offset (1, 2) lies at cell
    // (2, 4), and tile (2, 0) at x = (1 + 2) * 2 = 6.
    EXPECT_EQ(level->fixedLights[0].cellX, 2);
    EXPECT_EQ(level->fixedLights[0].cellY, 4);
    EXPECT_EQ(level->fixedLights[3].cellX, 6);
    EXPECT_EQ(level->fixedLights[0].range, 144);
    EXPECT_FLOAT_EQ(level->fixedLights[0].colour[0], 1.0f);

    // The same tiles add no lights under dungeon type 2, so the four from the first call remain.
    level->dungeonType = 2;
    EXPECT_EQ(populateLevel(source, *level, *world, 1, 2, 0), 0);
    EXPECT_EQ(level->fixedLights.size(), 4u);
}

}  // namespace
