// A level built from a small floor map with recording level services: what the level asked
// of the game while it was built, loaded, played and left, in order.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CalculationModule.h"
#include "hero/Player.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/WorldDoubles.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/LevelMap.h"
#include "world/LevelServices.h"

namespace testsupport {

// Stands in for the game around a level, so tests can drive building, loading and leaving it
// without real assets. The services double writes a line to its journal for most requests and
// hands back plain members as handles, so a test checks both which calls came and in what order.
// The fixture owns one such double and passes its address to the level it builds. A test makes a
// map, adds event pieces, calls build() and then loadAll(), and reads the journal. Hero, camera
// and screen offsets are shared by the whole process, so they are set before each test, and some
// are put back after it.
class RecordingLevelServices : public LevelServices {
  public:
    // The first argument is ignored, so whatever level type is asked for gets the same three-tile
    // tables; only width and height come from the caller. The grid passes to the caller, unlike
    // the other handles here, which stay members of this object.
    std::unique_ptr<TileGrid> makeGrid(std::uint32_t, std::uint16_t w, std::uint16_t h) override {
        journal.note("grid");
        auto grid =
            std::make_unique<TileGrid>(tilTable({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}),
                                       bytesTable({0, 0, 0, 0, 0, 7, 7, 7, 7, 2, 2, 2, 2}),
                                       ampTable({{0, 0}, {2, 0x40}, {0, 0x40}}), w, h);
        return grid;
    }
    // These two leave no journal line, and the pointers stay good only as long as this object
    // lives.
    WorldServices* worldServices() override { return &world; }
    EntityFactory* entityFactory() override { return &factory; }
    void onLevelLoad(Level&) override { journal.note("panels told"); }
    void stopInterfaceSounds() override { journal.note("sounds stopped"); }
    void attachActions(Level&) override { journal.note("actions attached"); }
    void detachActions() override { journal.note("actions detached"); }
    void enableInterfaceActions() override { journal.note("interface actions on"); }
    void clearLevelCaches() override { journal.note("caches cleared"); }
    // The address of an int serves as an opaque non-null handle. It is there to be compared or
    // passed on, not read as a tileset.
    void* loadTileset(std::uint32_t type, std::int32_t variant) override {
        journal.note("tileset " + std::to_string(type) + " " + std::to_string(variant));
        return &tileset;
    }
    // The handles go round three addresses, so neighbouring requests can be told apart: calls 1, 2
    // and 3 get sheets 0, 1 and 2, and call 4 gets sheet 0 again. The two unsigned arguments are
    // left out of the journal line.
    void* loadBlockTexture(std::int32_t mode, std::uint32_t, std::uint32_t, std::int32_t first,
                           std::int32_t second, std::uint8_t checker) override {
        journal.note("block " + std::to_string(mode) + " " + std::to_string(first) + " " +
                     std::to_string(second) + " " + std::to_string(checker));
        return &sheets[blocks++ % 3];
    }
    void restoreBasePalette() override { journal.note("base palette"); }
    void loadItemGraphics(std::int32_t id) override { journal.note("item " + std::to_string(id)); }
    void loadMissileGraphics(std::int32_t k) override {
        journal.note("effect " + std::to_string(k));
    }
    void loadObjectGraphics(std::int32_t id) override {
        journal.note("object " + std::to_string(id));
    }
    void loadMonsterGraphics(std::int32_t type) override {
        journal.note("monster " + std::to_string(type));
    }
    void rescanEquipment(MapHero&) override { journal.note("equipment"); }
    void openLevelPortal(World&, std::int32_t id) override {
        journal.note("portal " + std::to_string(id));
    }
    void startProgressTimer(std::int32_t key, std::int32_t max) override {
        journal.note("timer " + std::to_string(key) + " " + std::to_string(max));
    }
    void playUniqueSpeech(std::int32_t n) override { journal.note("speech " + std::to_string(n)); }
    void playSound(std::int32_t n, float) override { journal.note("sound " + std::to_string(n)); }
    void heroSpeaksOnce(std::int32_t n) override { journal.note("hero " + std::to_string(n)); }
    void playMovieSequence(std::int32_t n) override { journal.note("movie " + std::to_string(n)); }
    void startScreenShake(std::int32_t a, float) override {
        journal.note("shake " + std::to_string(a));
    }
    void advanceAnimation(std::int32_t v) override {
        journal.note("animation " + std::to_string(v));
    }

    Journal journal;
    RecordingServices world;
    RecordingFactory factory;
    int tileset = 0;
    int sheets[3] = {};
    int blocks = 0;
};

// A map of floor tiles (type 1 unless told otherwise) that tests add to before building.
inline std::unique_ptr<LevelMap> floorLevelMap(int width = 10, int height = 10,
                                               std::uint32_t type = 1) {
    // Each position from 0 to width - 1 and 0 to height - 1 is set, 100 tiles with the defaults.
    // The caller owns the map, since build() takes it only by reference.
    auto map = std::make_unique<LevelMap>("test", width, height, type, 2, 5);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) map->setTile(x, y, kFloorTile);
    }
    return map;
}

inline std::unique_ptr<MapPiece> eventPiece(int type, int id, bool keep = false) {
    return std::make_unique<MapPiece>(type, id, keep);
}

class LevelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculationModule::buildTables();
        ScreenOffsets::setUp(800, 600, 800, 600);
        Camera::instance() = Camera{};
        hero().cell = TilePoint{6, 6};
    }
    void TearDown() override {
        // The level goes first, while the hero's quests and grid and the screen offsets still
        // stand, so its destructor runs against the state it was used with.
        level.reset();
        hero().quests = QuestLog{};
        hero().grid = nullptr;
        ScreenOffsets::release();
    }

    void build(LevelMap& map, int number = 3) {
        // On a second build in one test the new level is constructed before the old one is
        // destroyed, so journal lines from the two can follow in that order.
        level = std::make_unique<Level>(map, 1, number, 5, &services);
    }
    // Every step until the level is in play; the progress of each call.
    std::vector<int> loadAll(std::uint32_t seed = 77) {
        // build() must have run, as the level is dereferenced here. The fixed default seed makes
        // repeated runs start alike.
        level->beginLoading(hero().presence, seed);
        std::vector<int> steps;
        // The bound keeps a level that never reports 100 from hanging the test. The result then
        // holds 200 entries and its last is not 100, so check steps.back() before relying on a
        // loaded level.
        for (int guard = 0; guard < 200; ++guard) {
            steps.push_back(level->loadStep());
            if (steps.back() == 100) break;
        }
        return steps;
    }
    static Player& hero() { return Player::instance(); }
    LevelEventManager& events() { return *level->events(); }

    // Declared before the level so that it is destroyed after it, as the level was given this
    // object's address.
    RecordingLevelServices services;
    std::unique_ptr<Level> level;
};

}  // namespace testsupport
