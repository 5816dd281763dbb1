// The waypoints the hero has found, nine for each difficulty.
#pragma once
#include <array>

class ByteBuffer;

class WaypointList {
public:
    static constexpr int kDifficultyCount = 4;
    static constexpr int kWaypointCount = 9;

    virtual ~WaypointList() = default;

    std::array<std::array<bool, kWaypointCount>, kDifficultyCount> found{};

    virtual void save(ByteBuffer& buffer) const;
    // Any non-zero byte reads as found.
    virtual void load(ByteBuffer& buffer);
};
