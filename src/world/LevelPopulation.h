// Turning the spawn records of a built map (or of a map piece a level event applies) into the
// live entities of the level's world: each record goes by its kind to the factory, monsters by
// their behaviour kind and objects by the record itself.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "world/EntityFactory.h"
#include "world/MapBlock.h"

class Level;
class World;
class MapMonster;
class HitTarget;

// What the population reads of a map block.
struct PopulationSource {
    std::int32_t width = 0;                                  // tiles
    std::int32_t height = 0;                                 // tiles
    std::function<std::int32_t(std::int32_t index)> tileAt;  // entry i * height + j
    std::vector<SpawnRecord> spawns;
    const std::vector<LayoutObjectRecord>* layoutRecords = nullptr;  // null: none
    std::function<bool(std::int32_t type, std::vector<RouteStep>& out)> route;
};

// Reads any map block with the block operations (level maps and map pieces).
template <class Block>
PopulationSource populationSourceOf(const Block& block) {
    PopulationSource source;
    source.width = block.width();
    source.height = block.height();
    source.tileAt = [&block](std::int32_t i) {
        return static_cast<std::int32_t>(block.tiles()[i]);
    };
    source.spawns = block.spawnRecords();
    source.layoutRecords = block.extraRecords();
    source.route = [&block](std::int32_t type, std::vector<RouteStep>& out) {
        return block.route(type, out);
    };
    return source;
}

// The item an item record makes on a level of that map value (one draw for gold piles).
bool itemSpecOf(const SpawnRecord& record, std::int32_t levelValue, const EntityFactory& factory,
                ItemSpec& spec);

// Creates the source's entities; offsets in tiles, flags non-zero binds at once. The number
// created, or -1 when the source does not fit the level at the offset.
std::int32_t populateLevel(const PopulationSource& source, Level& level, World& world,
                           std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags);
std::int32_t spawnFromRecords(Level& level, World& world, const PopulationSource& source,
                              std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags,
                              std::int32_t& count);
bool createObjectFromRecord(World& world, const SpawnRecord& record, std::int32_t offsetX,
                            std::int32_t offsetY, std::uint8_t flags);
bool createItemFromRecord(Level& level, World& world, const SpawnRecord& record,
                          std::int32_t offsetX, std::int32_t offsetY);
bool createTownerFromRecord(World& world, const PopulationSource& source, const SpawnRecord& record,
                            std::int32_t offsetX, std::int32_t offsetY);
MapMonster* createMonster(HitTarget* owner, World& world, const SpawnRecord& record,
                          std::int32_t offsetX, std::int32_t offsetY, std::uint8_t flags);
bool placeLayoutObjects(const PopulationSource& source, World& world, std::uint8_t flags);
