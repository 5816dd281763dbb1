// The canonical text of a level map, and the build of a random level from a seed that the
// golden values are taken from.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class LevelMap;

namespace leveldump {

// Size, palette variant, tiles, cell flags, half-cells, spawn records in order, transitions,
// extra records, byte slots, then the draws and the attempt that made the map.
std::string dump(const LevelMap& map, std::uint64_t drawsConsumed, int attempt);

struct BuiltLevel {
    std::unique_ptr<LevelMap> map;  // none when every attempt failed
    std::uint64_t draws = 0;        // values taken from the generator by the build
    int attempts = 0;
};
// Seeds the game's generator and builds the random level as the game does.
BuiltLevel buildFromSeed(std::uint32_t seed, int level, int difficulty);
// The SHA-256 of the dump of that level ("none" when no map was built).
std::string levelHash(std::uint32_t seed, int level, int difficulty);
// Values the game's generator gave between two of its states.
std::uint64_t stepsBetween(std::uint32_t from, std::uint32_t to);
// An ASCII picture of the cell codes, one text row per map row y.
std::string cellCodePicture(const LevelMap& map);

}  // namespace leveldump
