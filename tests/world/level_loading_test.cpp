/*
 * Takes a level from its map through loading, unloading and loading again, and checks what each
 * stage makes, keeps and lets go. Building moves the map's tiles, events, spawns and transitions
 * into the level, while light and sight exist only between a load and an unload. Loading runs in
 * steps that return a percentage, and 100 means done; the quest rules are applied on the way. The
 * hero belongs to the fixture and outlives each level, so tests set its quest log before loading
 * and read it afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/LevelFixture.h"
#include "world/LevelTransitionTable.h"
#include "world/LightMap.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

using namespace testsupport;

using LevelLoadingTest = LevelFixture;

// The run log's lines after its start line, without the lines that trace where actors and
// items stand, which a load writes as it places them.
std::vector<std::string> logLines(const LogCapture& log) {
    std::istringstream in(log.text());
    std::vector<std::string> lines;
    std::string line;
    // This first read takes off the log's start line and leaves the loop with the rest.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so a line that has one of
        // these words further on is kept.
        const bool trace = line.rfind("MONSTER: ", 0) == 0 || line.rfind("WORLD: ", 0) == 0 ||
                           line.rfind("ITEM: ", 0) == 0;
        if (!trace) lines.push_back(line);
    }
    return lines;
}

// Each monster gets a type of its own, because graphics are loaded once per type: count is then
// both the number of monsters and the number of monster resources.
void addMonsters(LevelMap& map, int count) {
    for (int t = 1; t <= count; ++t) map.addSpawn(7, 2 * t, 4, t, 0, 0, 0, 0);
}

TEST_F(LevelLoadingTest, ConstructionTakesTheMapsFieldsTilesEventsAndTransitions) {
    auto map = floorLevelMap(10, 8);
    map->setTile(3, 3, kWallTile);
    map->addTransition(8, 4, 6, true);  // row 8: some id of the table
    map->addTransition(9, 10, 6, false);
    map->addPiece(eventPiece(0, 40));
    map->addPiece(eventPiece(2, 41));
    addMonsters(*map, 2);
    // Level number 0 makes this a town although the map's dungeon type is 1.
    build(*map, 0);

    EXPECT_TRUE(level->isTown);
    EXPECT_EQ(level->number, 0);
    EXPECT_EQ(level->dungeonType, 1u);
    EXPECT_EQ(level->paletteVariant, 2);
    EXPECT_EQ(level->difficulty, 1);
    EXPECT_EQ(level->levelValue, 5u);
    EXPECT_EQ(level->name, "test");
    EXPECT_EQ(level->state, kLevelUnloaded);
    // The grid counts cells, two by two to a tile, so 10 by 8 tiles make 20 by 16 cells and tile
    // (3, 3) starts at cell (6, 6).
    EXPECT_EQ(level->grid().widthCells(), 20);
    EXPECT_EQ(level->grid().heightCells(), 16);
    EXPECT_EQ(level->grid().cellAt(6, 6)->tile, kWallTile);
    EXPECT_TRUE(level->grid().cellAt(6, 6)->flags & kCellSolid);
    ASSERT_NE(level->pathFinder(), nullptr);
    EXPECT_EQ(events().contains(40), 1);
    EXPECT_EQ(events().contains(41), 1);
    // The event pieces are moved out, not copied. The map is spent after this and can't be used to
    // build a second level with the same events.
    EXPECT_TRUE(map->pieces().empty());
    EXPECT_EQ(level->world()->monsters().count(), 2);
    EXPECT_EQ(level->world()->transitionAreas().count(), 2);
    EXPECT_TRUE(level->world()->transitionEnabledAt({4, 6}));
    EXPECT_FALSE(level->world()->transitionEnabledAt({10, 6}));
    // Light and sight maps are made by loading; a level that is only built must give null for
    // both.
    EXPECT_EQ(level->lights(), nullptr);
    EXPECT_EQ(level->sight(), nullptr);
}

TEST_F(LevelLoadingTest, TransitionsByIdAndTheFallbackForAnUnknownOne) {
    auto map = floorLevelMap();
    map->addTransition(8, 4, 6, true);
    map->addTransition(9, 10, 6, false);
    build(*map);
    // The map names a transition by its row in the table, while the level looks it up by the id in
    // that row, so the id has to be fetched first.
    const TransitionRecord& eight = transitions::row(8);
    const LevelTransition known = level->findTransition(eight.id);
    EXPECT_EQ(known.record, &eight);
    EXPECT_EQ(known.x, 4);
    EXPECT_EQ(known.y, 6);

    // An id the level lacks: row 0's record on cell (0, 0), enabled, so no caller reads a
    // row that is not there.
    const LevelTransition unknown = level->findTransition(12345);
    EXPECT_EQ(unknown.record, &transitions::row(0));
    EXPECT_EQ(unknown.x, 0);
    EXPECT_EQ(unknown.y, 0);
    EXPECT_EQ(unknown.enabled, 1);

    std::vector<LevelTransition> active;
    EXPECT_TRUE(level->collectActiveTransitions(active));
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].record, &eight);
    level->removeTransition(eight.id);
    EXPECT_EQ(level->findTransition(eight.id).record, &transitions::row(0));
    // The closed transition at (10, 6) is still in the level, but it does not count as active, so
    // the answer is now false. The vector is cleared first so that nothing from the earlier call
    // remains in it.
    active.clear();
    EXPECT_FALSE(level->collectActiveTransitions(active));
}

// The counts of resources per list, and the percentages that loadStep should return one after
// another.
struct BandCase {
    const char* name;
    int items, effects, objects, monsters;
    std::vector<int> steps;
};

// Each list owns a stretch: items 15 to 20, effects 20 to 40, objects 40 to 50, monsters 50 to 99.
// Progress is the start plus the stretch times done over total, rounded down: two items give 15 +
// 5 * 1 / 2 = 17, then 20; seven monster types give 50 + 49 * 1 / 7 = 57, then 64. An empty list
// takes no step, so the value jumps straight to the next stretch.
TEST_F(LevelLoadingTest, ProgressBandsStepOneResourceAtATime) {
    const BandCase cases[] = {
        {"seven monster types", 0, 0, 0, 7, {10, 15, 57, 64, 71, 78, 85, 92, 99, 100}},
        {"nothing to load", 0, 0, 0, 0, {10, 15, 100}},
        {"every band", 2, 3, 4, 1, {10, 15, 17, 20, 26, 33, 40, 42, 45, 47, 50, 99, 100}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = floorLevelMap();
        addMonsters(*map, c.monsters);
        build(*map);
        level->beginLoading(hero().presence, 1);
        EXPECT_EQ(level->monsterTotal, c.monsters);
        // The other lists stand in for what the world's entities would ask for.
        for (int i = 0; i < c.items; ++i) level->itemGraphics.push_back(100 + i);
        for (int i = 0; i < c.effects; ++i) level->effectKinds.push_back(200 + i);
        for (int i = 0; i < c.objects; ++i) level->objectTypes.push_back(300 + i);
        // The totals are what progress is divided by and must match the lists filled above, or a
        // stretch would not end on its last value.
        level->itemTotal = c.items;
        level->effectTotal = c.effects;
        level->objectTotal = c.objects;
        std::vector<int> steps;
        // The limit makes a loader that never reaches 100 fail the comparison and not hang the
        // test run; the longest case needs 13 steps.
        for (int guard = 0; guard < 40; ++guard) {
            steps.push_back(level->loadStep());
            if (steps.back() == 100) break;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(level->isLoaded());
        // Stepping a level that is already loaded is harmless and answers 100 again.
        EXPECT_EQ(level->loadStep(), 100);
        level.reset();
    }
    // The lists are taken from their ends.
    EXPECT_TRUE(services.journal.has("item 101"));
    const auto& lines = services.journal.lines;
    const auto first = std::find(lines.begin(), lines.end(), "object 303");
    const auto last = std::find(lines.begin(), lines.end(), "object 300");
    EXPECT_LT(first, last);
}

// Compares the whole run of lines, blank ones included, so a step that is added, dropped or moved
// shows up. Graphics come first, then the binding of what stands in the level, then the onload
// events, which need bound actors, and interface actions only near the end.
TEST_F(LevelLoadingTest, LogLinesOfALoadAndAnUnloadInOrder) {
    TempDir dir;
    LogCapture log;
    auto map = floorLevelMap();
    addMonsters(*map, 1);
    build(*map);
    loadAll(77);
    level->unload();
    const std::vector<std::string> expected = {
        "LEVEL LOADING PROCEDURE INITIALIZED",
        "",
        "",
        "LOADING OF 3 LEVEL STARTED. SEED = 77",
        "Loading tileset resources",
        "Loading animtileset resources",
        "Finished loading item resources",
        "Finished loading effect resources",
        "Finished loading object resources",
        "Loading 1 monster resource",
        "Finished loading monster resources",
        "Binding objects to level",
        "Binding monsters to level",
        "Binding portals to level",
        "Binding effects to level",
        "Binding missiles to level",
        "Binding players to level",
        "Binding npcs to level",
        "Processing onload level events",
        "started equipment requirement scan",
        "finished equipment requirement scan",
        "Started event processing",
        "Finished event processing",
        "Finished processing onload level events",
        "Enabling interface action handler",
        "Initial sight update",
        "LOADING COMPLETE",
        "",
        "",
        "",
        "",
        "UNLOADING OF 3 LEVEL STARTED",
        "UNLOADING COMPLETE",
        "",
        "",
    };
    EXPECT_EQ(logLines(log), expected);
}

TEST_F(LevelLoadingTest, LoadBindsAndUnloadReleasesInOrder) {
    auto map = floorLevelMap();
    LightSource light;
    const TilePoint lit{8, 8};
    light.initAt({0.5f, 0.5f, 0.5f}, 2, TileGrid::centreX(lit), TileGrid::centreY(lit), 8, 8, 0);
    level.reset();
    addMonsters(*map, 1);
    build(*map);
    // The light is handed over before loading, since the light map it is baked into does not exist
    // yet.
    level->addFixedLight(light);
    const auto steps = loadAll();
    ASSERT_EQ(steps.back(), 100);
    EXPECT_EQ(level->state, kLevelLoaded);
    EXPECT_EQ(level->hero(), &hero().presence);
    EXPECT_EQ(level->world()->hero(), &hero().presence);
    EXPECT_EQ(level->tileTextures, &services.tileset);
    ASSERT_NE(level->lights(), nullptr);
    ASSERT_NE(level->sight(), nullptr);
    EXPECT_FLOAT_EQ(level->lights()->baseAt(8, 8)[0], 0.5f);
    EXPECT_TRUE(level->isCellInSight({6, 7}));  // the first sight update around the hero
    EXPECT_EQ(level->world()->players().count(), 1);

    // Cleared so that the comparison below sees only the calls made by unload.
    services.journal.lines.clear();
    level->unload();
    EXPECT_EQ(services.journal.lines,
              (std::vector<std::string>{"actions detached", "caches cleared"}));
    EXPECT_EQ(level->state, kLevelUnloaded);
    // The hero is let go by both the level and its world, as it may move on to another level while
    // this one waits.
    EXPECT_EQ(level->hero(), nullptr);
    EXPECT_EQ(level->world()->hero(), nullptr);
    EXPECT_EQ(level->lights(), nullptr);
    EXPECT_EQ(level->sight(), nullptr);
    // The world stays for the next visit.
    EXPECT_EQ(level->world()->monsters().count(), 1);
    level->unload();  // a second unload does nothing
    // The count is still 2, so the second call reached none of the services.
    EXPECT_EQ(services.journal.lines.size(), 2u);

    // Loaded again: the fixed light is baked in once more, and deleting a loaded level
    // unloads it first.
    loadAll();
    // Again 0.5 and not 1.0: the light map is made anew for each load, so a fixed light does not
    // add up from visit to visit.
    EXPECT_FLOAT_EQ(level->lights()->baseAt(8, 8)[0], 0.5f);
    services.journal.lines.clear();
    level.reset();
    EXPECT_TRUE(services.journal.has("caches cleared"));
    // The hero lives longer than the level and must not be left pointing at a grid that has been
    // destroyed.
    EXPECT_EQ(hero().grid, nullptr);
}

// Interface and sound are dealt with before the graphics change, and the tileset comes before the
// animated blocks. The second entry, {4, 5, 2, 1}, appears in the journal as block 2 with 4, 5 and
// 1.
TEST_F(LevelLoadingTest, LoadStartsWithTheLevelsPartsInOrder) {
    auto map = floorLevelMap(10, 10, 3);
    map->animTileCount = 2;
    map->animTiles[1] = {4, 5, 2, 1};
    build(*map);
    services.journal.lines.clear();
    loadAll();
    const std::vector<std::string> head(services.journal.lines.begin(),
                                        services.journal.lines.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"panels told", "sounds stopped", "actions attached",
                                              "tileset 3 2", "block 1 2 2 0", "block 2 4 5 1",
                                              "base palette"}));
    EXPECT_EQ(level->animSheets[0], &services.sheets[0]);
    EXPECT_EQ(level->animSheets[1], &services.sheets[1]);
    // With two animated tiles the third place stays null, so code that walks the sheets must go by
    // the count.
    EXPECT_EQ(level->animSheets[2], nullptr);
    // The interface is switched on as the very last call, so no click can reach a level that is
    // half loaded.
    EXPECT_EQ(services.journal.lines.back(), "interface actions on");
}

// Quest 1 starts in state 0x04 both times. At unload the level looks whether event 13 is gone: if
// it is, the quest moves to advanced, and if the record is still there the state must stay as it
// was.
TEST_F(LevelLoadingTest, LeavingLevel24AdvancesQuest1OnlyAfterItsEventFired) {
    for (bool fired : {true, false}) {
        SCOPED_TRACE(fired ? "event 13 fired" : "event 13 pending");
        auto map = floorLevelMap();
        map->addPiece(eventPiece(0, 13));
        build(*map, 24);
        // The hero is shared by both rounds, so the log is replaced; otherwise the advanced state
        // of the first would leak into the second.
        hero().quests = QuestLog{};
        hero().quests.setState(1, 0x04);
        loadAll();
        if (fired) events().fire(13);
        level->unload();
        EXPECT_EQ(hero().quests.quest(1).state, fired ? QuestLog::kAdvanced : 0x04);
    }
}

// One quest's state and counter on one level, with the events that should be gone and the journal
// lines that should appear. The counter is written to the quest's stage.
struct OnloadCase {
    const char* name;
    int level;
    int quest;
    int state;
    int counter;
    std::vector<int> fired;  // events of the map gone after the load
    std::vector<std::string> calls;
};

TEST_F(LevelLoadingTest, OnloadEventsFollowTheQuests) {
    // In town, event 2 fires until quest 1 has begun, and event 1 then takes its place. Quest 19
    // goes by its stage and not its state: stage 1 fires event 9, stage 2 event 10. On level 16
    // quest 27 at stage 2 opens a portal, while its finished state fires event 100.
    const OnloadCase cases[] = {
        {"town, nothing done", 0, 0, 0, 0, {2}, {}},
        {"town, quest 1 begun", 0, 1, 0x04, 0, {1}, {}},
        {"town, quest 14 advanced", 0, 14, 0x08, 0, {2, 7}, {}},
        {"town, quest 6 done", 0, 6, 0x10, 0, {2, 3}, {}},
        {"town, quest 7 begun only", 0, 7, 0x02, 0, {2}, {}},
        {"town, quest 18 done", 0, 18, 0x10, 0, {2, 11}, {}},
        {"town, quest 19 counter 1", 0, 19, 0, 1, {2, 9}, {}},
        {"town, quest 19 counter 2", 0, 19, 0, 2, {2, 10}, {}},
        {"town, quest 20 done", 0, 20, 0x10, 0, {2, 6}, {}},
        {"level 16 portal", 16, 27, 0, 2, {}, {"portal -1"}},
        {"level 16 quest done", 16, 27, 0x10, 0, {100}, {}},
        {"level 17 speech", 17, 4, 0x02, 0, {}, {"speech 12"}},
        {"level 22", 22, 0, 0, 0, {}, {"portal -4"}},
        {"level 29", 29, 0, 0, 0, {}, {"portal -6"}},
        {"level 30", 30, 0, 0, 0, {}, {"timer 0 3600000"}},
    };
    const int eventIds[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 100};
    for (const OnloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto map = floorLevelMap();
        for (int id : eventIds) map->addPiece(eventPiece(0, id));
        build(*map, c.level);
        hero().quests = QuestLog{};
        hero().quests.setState(c.quest, c.state);
        hero().quests.quests[0][c.quest].stage = c.counter;
        services.journal.lines.clear();
        loadAll();
        // Each id is checked both ways, so an event that fires when it should stay is caught as
        // well as one that fails to fire.
        for (int id : eventIds) {
            const bool gone = std::find(c.fired.begin(), c.fired.end(), id) != c.fired.end();
            EXPECT_EQ(events().contains(id), gone ? 0 : 1) << "event " << id;
        }
        for (const std::string& call : c.calls) EXPECT_TRUE(services.journal.has(call)) << call;
        level.reset();
    }
}

// A quest in state 0x02 is finished just by loading the level named beside it, with no event fired
// by the test.
TEST_F(LevelLoadingTest, QuestsCompletedOnEntry) {
    const struct { int level, quest; } cases[] = {{5, 7}, {9, 15}, {13, 23}, {22, 2}};
    for (const auto& c : cases) {
        auto map = floorLevelMap();
        build(*map, c.level);
        hero().quests = QuestLog{};
        hero().quests.setState(c.quest, 0x02);
        loadAll();
        EXPECT_EQ(hero().quests.quest(c.quest).state, QuestLog::kDone) << c.level;
        level.reset();
    }
    // The last case was quest 2, and its log is still there because the hero outlives the level
    // that was reset. Besides being done, this quest gets a new level and a place of -1.
    EXPECT_EQ(hero().quests.quest(2).level, 12);
    EXPECT_EQ(hero().quests.quest(2).place, -1);
}

// The spawns stand in a row from cell (20, 20) on, so the cells expected below can only come from
// the quest rules. The map is 70 by 70 tiles, 140 cells a side, because the new places reach (131,
// 119).
TEST_F(LevelLoadingTest, TownPeopleMoveByQuestAndQuest3RemovesOne) {
    auto map = floorLevelMap(70, 70, 0);
    for (int type : {0, 3, 4, 6, 7}) map->addSpawn(6, 20 + type, 20, type, 0, 0, 0, 0);
    build(*map, 0);
    hero().quests = QuestLog{};
    hero().quests.setState(3, 0x10);
    hero().quests.setState(19, 0x02);
    hero().quests.quests[0][22].stage = 4;
    loadAll();
    World& world = *level->world();
    TilePoint cell;
    // Quest 3 is done, state 0x10, so the towner of type 3 is gone from the world and the search
    // answers false.
    EXPECT_FALSE(world.findTownerCell(3, cell));
    const struct {
        int type;
        TilePoint cell;
    } expected[] = {{6, {118, 100}}, {4, {131, 119}}, {0, {114, 91}}, {7, {1, 1}}};
    for (const auto& e : expected) {
        ASSERT_TRUE(world.findTownerCell(e.type, cell)) << e.type;
        EXPECT_EQ(cell, e.cell) << e.type;
    }
}

// Before loading there is no hero in the level, so even the right id gives "NA". Afterwards the
// name is given only for that hero's own id; one higher is "NA" again.
TEST_F(LevelLoadingTest, HeroNameForPortalLabels) {
    auto map = floorLevelMap();
    build(*map);
    hero().name = "ARDEN";
    EXPECT_EQ(level->heroNameFor(hero().entityId), "NA");
    loadAll();
    EXPECT_EQ(level->heroNameFor(hero().entityId), "ARDEN");
    EXPECT_EQ(level->heroNameFor(hero().entityId + 1), "NA");
}

// Writing the tile is not enough here: the light it brings has to be worked into the light map of
// a level that is already loaded. Tile (4, 4) covers cells from (8, 8) on, which is where the
// brightness is measured before and after the event.
TEST_F(LevelLoadingTest, CaveLightsOfAnAppliedPieceShineAtOnce) {
    auto map = floorLevelMap(10, 10, 3);
    auto piece = eventPiece(2, 50);
    piece->allocateTiles(1, 1);
    piece->setTile(0, 0, 15);  // a lava tile: a cave light
    piece->positionX = 4;
    piece->positionY = 4;
    map->addPiece(std::move(piece));
    build(*map);
    loadAll();
    const std::int32_t before = level->lightPercentAt({8, 8});
    ASSERT_TRUE(events().fire(50));
    // The new light joins the fixed ones, which are baked in at each load, so it is not lost when
    // the level is left and entered again.
    ASSERT_EQ(level->fixedLights.size(), 1u);
    EXPECT_GT(level->lightPercentAt({8, 8}), before);
}

}  // namespace
