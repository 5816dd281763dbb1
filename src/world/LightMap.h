// The light of a level in play: a colour per tile-grid cell that the renderer multiplies into
// floors, walls and sprites. Lights that stay in place are summed into a grid when added;
// moving ones are evaluated when a cell is looked up.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/TilePoint.h"

class TileGrid;
class LightManager;

using LightColour = std::array<float, 3>;

class LightSource {
  public:
    static constexpr std::uint8_t kMoving = 4;
    static constexpr std::int32_t kMinRadius = 1;
    static constexpr std::int32_t kMaxRadius = 30;

    // Colour, radius clamped to 1..30, kind; no position, no slot.
    void init(const LightColour& colour, std::int32_t radius, std::uint8_t kind);
    void initAt(const LightColour& colour, std::int32_t radius, std::int32_t pixelX,
                std::int32_t pixelY, std::uint16_t cellX, std::uint16_t cellY, std::uint8_t kind);
    // A static light in a manager leaves the dynamic grid, takes the new size and comes back
    // in the same slot; a moving light only takes the new size.
    void setRadius(std::int32_t radius);
    // The light's colour at a cell.
    LightColour contributionAt(std::int32_t cellX, std::int32_t cellY) const;
    bool isMoving() const { return (kind & kMoving) != 0; }
    std::int32_t radius() const { return range / 16; }

    LightManager* owner = nullptr;
    const TileGrid* grid = nullptr;
    LightColour colour{0, 0, 0};
    std::uint16_t cellX = 0;
    std::uint16_t cellY = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t range = 16;
    std::int32_t slot = -1;
    std::int32_t falloff = 16;
    std::uint8_t kind = 0;

  private:
    friend class LightManager;
    void setRange(std::int32_t radius);

    // What the light added to the dynamic grid, cell by cell over its square, so removing it
    // takes back exactly that even when it was moved or recoloured in between.
    struct Added {
        std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        std::vector<LightColour> values;
    } added_;
};

class LightManager {
  public:
    static constexpr std::int32_t kStaticSlots = 1024;
    static constexpr std::int32_t kMovingSlots = 128;
    static constexpr float kCap = 1.08f;

    explicit LightManager(const TileGrid& grid);

    bool findFreeStaticSlot(std::int32_t& index) const;
    bool findFreeMovingSlot(std::int32_t& index) const;

    // Stores a static light in a slot and adds it to the dynamic grid.
    bool addLight(std::int32_t slot, LightSource& light);
    // Takes back what the light added; with freeSlot the slot is emptied and slot set to -1.
    bool removeLight(LightSource& light, std::int32_t& slot, bool freeSlot);
    // Bakes a fixed light into the base grid.
    void addFixedLight(LightSource& light);
    // Moving lights are registered by their owners, who keep position and cell current.
    bool setMovingLight(std::int32_t slot, LightSource* light);
    LightSource* movingLight(std::int32_t slot) const;
    LightSource* staticLight(std::int32_t slot) const;

    // Computes and stores the cell's colour; the outermost rows and columns are left as they
    // are, and a cell off the grid is black.
    LightColour lightAt(std::int32_t x, std::int32_t y);
    // What lightAt last stored for the cell (the renderer reads neighbours this way); black
    // off the grid.
    LightColour storedAt(std::int32_t x, std::int32_t y) const {
        return inside(x, y) ? result_[index(x, y)] : LightColour{0, 0, 0};
    }
    LightColour dynamicAt(std::int32_t x, std::int32_t y) const;
    LightColour baseAt(std::int32_t x, std::int32_t y) const;

    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }
    const TileGrid& grid() const { return grid_; }
    LightColour caps{kCap, kCap, kCap};

  private:
    struct Square {
        std::int32_t x0, y0, x1, y1;
    };
    Square squareOf(const LightSource& light) const;
    std::size_t index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * height_ + y;
    }
    bool inside(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    const TileGrid& grid_;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::vector<LightColour> base_;
    std::vector<LightColour> dynamic_;
    std::vector<LightColour> result_;
    std::array<LightSource*, kStaticSlots> static_{};
    std::array<LightSource*, kMovingSlots> moving_{};
};
