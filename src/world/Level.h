// The level in play: it owns the tile grid, the path finder, the world, the level events,
// the light map and the sight map, and answers the queries that combine them (light in
// percent, sight, automap marking, the walls the hero sees, free-cell searches). A level
// built from a map is loaded over frames, one resource per step, bound to the hero and
// played; leaving unloads its graphics and maps but keeps its world for the next visit.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/TilePoint.h"
#include "world/LevelMap.h"
#include "world/LightMap.h"

class TileGrid;
class VisionMap;
class World;
class WorldServices;
class EntityFactory;
class PathFinder;
class LevelEventManager;
class LevelServices;
class MapHero;

// Bits of the level's state.
enum LevelState : std::uint8_t { kLevelUnloaded = 1, kLevelLoaded = 2 };

class Level {
  public:
    // The spiral of the free-cell searches ends after its two legs of this length.
    static constexpr std::int32_t kSpiralLegs = 256;
    static constexpr std::int32_t kRandomTries = 256;

    explicit Level(std::unique_ptr<TileGrid> grid);
    // Builds the level of a map: grid, world, path finder, events, transitions, tiles and
    // the map's entities. The map's pieces move into the level's event table. Services may
    // be null (the defaults); they must outlive the level.
    Level(LevelMap& map, std::int32_t difficulty, std::int32_t levelNumber,
          std::uint32_t levelValue, LevelServices* services = nullptr);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    TileGrid& grid() { return *grid_; }
    const TileGrid& grid() const { return *grid_; }
    LightManager* lights() { return lights_.get(); }
    VisionMap* sight() { return sight_.get(); }
    const VisionMap* sight() const { return sight_.get(); }
    // The light map and then the sight map, each made when absent (the start of loading).
    void createLightAndSight();
    // The level's world, made once; services and factory may be null (the defaults).
    World& createWorld(WorldServices* services = nullptr, EntityFactory* factory = nullptr);
    World* world() { return world_.get(); }

    PathFinder* pathFinder() { return pathFinder_.get(); }
    // A level made from a grid alone gets its path finder here (made once).
    void createPathFinder();
    LevelEventManager* events() { return events_.get(); }
    LevelServices& services();
    // A level made from a grid alone takes its services here; they must outlive the level.
    void setServices(LevelServices* services) { services_ = services; }
    MapHero* hero() const { return hero_; }

    // Step-by-step loading: the seed is the one the game manager built the level from.
    void beginLoading(MapHero& hero, std::uint32_t seed);
    // One resource per call; the progress 0..100 (100: loaded, bound and in play).
    std::int32_t loadStep();
    void finishLoading(MapHero& hero);
    void loadAnimTiles();
    // Runs the leave checks and releases what loading made; nothing when not loaded.
    void unload();
    bool isLoaded() const { return (state & kLevelLoaded) != 0; }

    // The entry of a transition id; an id the level lacks gives row 0's record on cell
    // (0, 0), enabled.
    LevelTransition findTransition(std::int32_t id) const;
    bool collectActiveTransitions(std::vector<LevelTransition>& out) const;
    // Adds or replaces the entry of an id (a town portal's arrival cell).
    void setTransition(std::int32_t id, const LevelTransition& entry);
    void removeTransition(std::int32_t id);
    std::string heroNameFor(std::int32_t ownerId) const;
    // Adds a fixed light; while a light map exists it is baked in at once.
    void addFixedLight(const LightSource& light);

    std::int32_t number = 0;  // 0 the town
    std::uint32_t dungeonType = 0;
    std::int32_t difficulty = 0;  // 0..3
    std::uint32_t levelValue = 0;
    std::int32_t paletteVariant = 0;
    std::string name;
    std::uint8_t musicTrack = 0;
    bool isTown = false;
    std::uint8_t state = kLevelUnloaded;
    // The level's fixed lights, baked into the light map when it is made.
    std::vector<LightSource> fixedLights;

    // The animated-tile entries of the map, and the sheets the renderers draw (the first);
    // level events rotate the slots.
    std::int32_t animTileCount = 0;
    std::array<AnimTileEntry, 3> animTiles{};
    std::array<void*, 3> animSheets{};
    void* tileTextures = nullptr;

    // What loading has still to do, and the sizes the bands are measured against.
    std::vector<std::int32_t> monsterTypes, objectTypes, effectKinds, itemGraphics;
    std::int32_t loadProgress = 0;
    std::int32_t objectTotal = 0, monsterTotal = 0, effectTotal = 0, itemTotal = 0;

    // The mean of the cell's light, in percent; 0 off the grid or without a light map.
    std::int32_t lightPercentAt(TilePoint cell);
    bool isCellInSight(TilePoint cell) const;
    // Marks the cells around (on even coordinates) that the sight map wants revealed.
    void revealAutomapAround(TilePoint cell);
    // Wall codes 0..11 (AMP type - 1); other codes answer false.
    bool isWallFacingSightArea(std::int32_t code, std::int32_t x, std::int32_t y) const;
    bool isHalfWallFacingSightArea(std::int32_t code, std::int32_t x, std::int32_t y) const;
    bool isNeighbourInSightArea(std::int32_t sides, std::int32_t x, std::int32_t y) const;
    std::int32_t screenDirectionBetween(TilePoint a, TilePoint b, bool eightWay) const;

    bool findFreeCellNear(TilePoint start, std::int32_t maxDistance, std::uint32_t mask,
                          bool visibleOnly, TilePoint& out) const;
    bool findFreeCellNearTarget(TilePoint start, std::uint32_t mask, bool visibleOnly,
                                TilePoint target, std::int32_t maxDistance, TilePoint& out) const;
    bool findRandomFreeCellAround(TilePoint centre, std::uint32_t mask, std::int32_t minDistance,
                                  std::int32_t maxDistance, TilePoint& out) const;

    // The free-cell test of the searches (without their distance limit).
    bool isFreeForSearch(std::int32_t x, std::int32_t y, std::uint32_t mask,
                         bool visibleOnly) const;

  private:
    void runLeaveChecks();
    void runOnloadEvents(MapHero& hero);
    std::int32_t loadBand(std::vector<std::int32_t>& list, std::int32_t total, std::int32_t base,
                          std::int32_t width, const char* what, void (Level::*load)(std::int32_t));
    void loadItem(std::int32_t id);
    void loadEffect(std::int32_t kind);
    void loadObject(std::int32_t id);
    void bindAll();

    bool reached(std::int32_t x, std::int32_t y) const;
    bool spiral(TilePoint start, TilePoint reference, std::int32_t maxDistance, std::uint32_t mask,
                bool visibleOnly, TilePoint& out) const;

    LevelServices* services_ = nullptr;
    std::uint32_t seed_ = 0;
    MapHero* hero_ = nullptr;
    // Kept in id order: a search over them (the warp's nearest transition) keeps the first of
    // equals, which must not depend on a hash.
    std::map<std::int32_t, LevelTransition> transitions_;
    std::unique_ptr<TileGrid> grid_;
    std::unique_ptr<LightManager> lights_;
    std::unique_ptr<VisionMap> sight_;
    // The parts a level built from a map has; their deleters come with them, so the grid
    // queries link without them (as without the world).
    std::unique_ptr<PathFinder, void (*)(PathFinder*)> pathFinder_{nullptr, nullptr};
    std::unique_ptr<LevelEventManager, void (*)(LevelEventManager*)> events_{nullptr, nullptr};
    void (*unloadOnDelete_)(Level&) = nullptr;
    // The world's services when the level's services make them for this level; they outlive
    // the world, which is deleted first.
    std::unique_ptr<WorldServices, void (*)(WorldServices*)> worldServices_{nullptr, nullptr};
    // Last, so it goes first: its entities still reach the grid and lights when deleted.
    // The deleter comes with the world, so the grid queries link without the world.
    std::unique_ptr<World, void (*)(World*)> world_{nullptr, nullptr};
};
