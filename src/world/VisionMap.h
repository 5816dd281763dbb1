// What the hero can see from its cell: which cells light reaches, which lie in its line of
// sight, which lie in the screen's view area, and which the automap should reveal. One byte
// of flags per tile-grid cell, recomputed from scratch around the hero.
#pragma once
#include <cstdint>
#include <vector>

#include "common/TilePoint.h"

class TileGrid;

enum SightFlag : std::uint8_t {
    kSightReached = 0x02,   // light reaches it from the centre within 18 cells
    kSightInLine = 0x04,    // in the hero's line of sight
    kSightVisited = 0x08,   // reached, or the centre itself
    kSightEnclosed = 0x10,  // reached with at least three reached neighbours
    kSightAutomap = 0x20,   // to be revealed on the automap (walls included)
    kSightInView = 0x40,    // inside the view area around the centre
};

class VisionMap {
  public:
    static constexpr std::int32_t kReach = 18;
    static constexpr std::int32_t kPushLimit = 10000;

    // Sizes the flags from the grid and takes the view size and offsets of the screen
    // offsets (read again at each update, since a display-mode change rebuilds them).
    explicit VisionMap(const TileGrid& grid);

    // Clears every flag and runs the flood, line-of-sight, view and interior passes.
    void update(TilePoint centre);

    // 0 outside the grid.
    std::uint8_t flagsAt(std::int32_t x, std::int32_t y) const {
        return inside(x, y) ? flags_[static_cast<std::size_t>(x) * height_ + y] : 0;
    }
    bool has(std::int32_t x, std::int32_t y, std::uint8_t flag) const {
        return (flagsAt(x, y) & flag) != 0;
    }
    // For level code that marks cells by hand (and tests); off the grid nothing happens.
    void setFlagsAt(std::int32_t x, std::int32_t y, std::uint8_t flags) {
        if (inside(x, y)) at(x, y) = flags;
    }
    TilePoint centre() const { return centre_; }
    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }

  private:
    struct Entry {
        std::uint8_t flag;
        std::int32_t x;
        std::int32_t y;
    };
    bool inside(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    std::uint8_t& at(std::int32_t x, std::int32_t y) {
        return flags_[static_cast<std::size_t>(x) * height_ + y];
    }
    bool withinReach(std::int32_t x, std::int32_t y) const;
    bool letsLightPass(std::int32_t x, std::int32_t y) const;
    void push(std::int32_t x, std::int32_t y) { stack_.push_back({0, x, y}); }

    void floodFill();
    void lineOfSight();
    void viewArea();
    void interior();

    const TileGrid& grid_;
    std::vector<std::uint8_t> flags_;
    TilePoint centre_;
    std::vector<Entry> stack_;
    std::int32_t pushes_ = 0;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
};
