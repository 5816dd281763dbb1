// The waypoints the hero has found, nine for each difficulty, and where each one leads.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class ByteBuffer;

struct WaypointDestination {
    static constexpr std::int32_t kDungeonLevelType = 2;
    std::int32_t type = kDungeonLevelType;
    std::int32_t level = 0;  // the dungeon level number it leads to; 0 the town
    std::string name;
};

class WaypointList {
  public:
    static constexpr int kDifficultyCount = 4;
    static constexpr int kWaypointCount = 9;
    static constexpr int kTown = 0;

    // The nine destinations; only the town found, in every difficulty; difficulty normal.
    WaypointList();

    // Index of the waypoint of a dungeon level number; the town's for a level without one.
    static int indexOfLevel(std::int32_t levelNumber);
    // The waypoint of that dungeon level becomes found in the current difficulty.
    void discover(std::int32_t levelNumber);
    // Whether a waypoint is found in the current difficulty; false for an index out of range.
    bool isFound(int index) const;

    // The 36 found bytes, difficulty by difficulty, at the start of the waypoint section.
    void save(ByteBuffer& buffer) const;
    // Any non-zero byte reads as found; the saved flags replace all of construction's.
    void load(ByteBuffer& buffer);

    std::array<WaypointDestination, kWaypointCount> destinations;
    std::array<std::array<bool, kWaypointCount>, kDifficultyCount> found{};
    // 0 normal to 3 doom; the hero copies the game's on entering a level.
    std::int32_t difficulty = 0;
};
