// The level in play: it owns the tile grid, the light map and the sight map, and answers the
// queries that combine them (light in percent, sight, automap marking, the walls the hero
// sees, free-cell searches).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/base/TilePoint.h"
#include "world/LightMap.h"

class TileGrid;
class VisionMap;
class World;
class WorldServices;
class EntityFactory;

class Level {
  public:
    // The spiral of the free-cell searches ends after its two legs of this length.
    static constexpr std::int32_t kSpiralLegs = 256;
    static constexpr std::int32_t kRandomTries = 256;

    explicit Level(std::unique_ptr<TileGrid> grid);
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

    std::int32_t number = 0;  // 0 the town
    std::uint32_t dungeonType = 0;
    std::int32_t difficulty = 0;  // 0..3
    std::uint32_t levelValue = 0;
    // The level's fixed lights, baked into the light map when it is made.
    std::vector<LightSource> fixedLights;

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
    bool reached(std::int32_t x, std::int32_t y) const;
    bool spiral(TilePoint start, TilePoint reference, std::int32_t maxDistance, std::uint32_t mask,
                bool visibleOnly, TilePoint& out) const;

    std::unique_ptr<TileGrid> grid_;
    std::unique_ptr<LightManager> lights_;
    std::unique_ptr<VisionMap> sight_;
    // Last, so it goes first: its entities still reach the grid and lights when deleted.
    // The deleter comes with the world, so the grid queries link without the world.
    std::unique_ptr<World, void (*)(World*)> world_{nullptr, nullptr};
};
