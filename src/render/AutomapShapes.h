// What the automap draws of one map tile: the edge codes chosen from the tile's AMP bytes, the
// 5 x 5 lattice of the tile's diamond and the shapes built of lattice segments.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "gfx/Color.h"

// Where the automap's strokes go: lines and points in the current colour, and text.
class AutomapCanvas {
  public:
    virtual ~AutomapCanvas() = default;
    virtual void setColour(const Color& colour) = 0;
    virtual void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) = 0;
    virtual void point(std::int32_t x, std::int32_t y) = 0;
    // Line width 2, smoothing on, point size 1 (true); line width 1, smoothing off (false).
    virtual void setMapStrokes(bool on) = 0;
    // Small-font text in a text colour, left edge at x.
    virtual void text(std::int32_t textColour, std::int32_t x, std::int32_t y,
                      const std::string& text) = 0;
};

namespace automap {

// The automap's colours.
extern const Color kWallColour;      // A: walls and edges
extern const Color kMarkerColour;    // B: doors, stairs, gate lines, quest crosses
extern const Color kHeroColour;      // C: the hero's arrow
extern const Color kFloorColour;     // D: dots of empty and marked floor
extern const Color kRedDotColour;    // E on type-3 levels but 26
extern const Color kSlateDotColour;  // E on other types

// Codes of one diamond side.
enum SideCode : std::uint8_t { kSide = 1, kSideAndColumn = 4, kDoor = 8, kColumn = 16 };
// Fill codes.
enum FillCode : std::int32_t {
    kFillColumn = 1,
    kFillFloorDots = 2,
    kFillStairs = 4,
    kFillTownCorner = 8,
    kFillTownBridge = 0x10,
    kFillSpecialDots = 0x20,
    kFillGate = 0x40,
    kFillCaveDots = 0x80,
    kFillEmptyDots = 0x100,
};

struct EdgeCodes {
    std::uint8_t nw = 0;
    std::uint8_t ne = 0;
    std::uint8_t se = 0;
    std::uint8_t sw = 0;
    std::int32_t fill = 0;

    bool operator==(const EdgeCodes& o) const {
        return nw == o.nw && ne == o.ne && se == o.se && sw == o.sw && fill == o.fill;
    }
};

// The codes of an AMP shape type; types outside 1..12 and type 7 set nothing.
EdgeCodes codesForType(std::int32_t type);
// The town's flag byte, taken as a whole value.
void applyTownFlags(EdgeCodes& codes, std::uint8_t flags);
// The dungeons' flag bits, with the rules that keep a door from running into a column.
void applyDungeonFlags(EdgeCodes& codes, std::uint8_t flags);

struct LatticePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// P(r, c) = (trunc((c - r) * stepX) + centreX, trunc((r + c) * stepY)), rebuilt at each draw.
// Corners: P(0, 0) top, P(0, 4) right, P(4, 4) bottom, P(4, 0) left.
class Lattice {
  public:
    void build(float stepX, float stepY, std::int32_t centreX);
    LatticePoint at(int r, int c) const { return points_[r * 5 + c]; }
    float stepX() const { return stepX_; }
    float stepY() const { return stepY_; }

  private:
    std::array<LatticePoint, 25> points_{};
    float stepX_ = 0.0f;
    float stepY_ = 0.0f;
};

// Draws the shapes of one tile with the lattice moved to (sx, sy). Every shape leaves the
// canvas in the wall colour.
class ShapePainter {
  public:
    ShapePainter(AutomapCanvas& canvas, const Lattice& lattice)
        : canvas_(canvas), lattice_(lattice) {}

    // dungeonType: 0 the town, 1..6. specialDots: colour E of the level.
    void dungeonShape(const EdgeCodes& codes, std::int32_t sx, std::int32_t sy,
                      std::int32_t dungeonType, const Color& specialDots);
    void townShape(const EdgeCodes& codes, std::int32_t sx, std::int32_t sy,
                   const Color& specialDots);
    void questCross(std::int32_t sx, std::int32_t sy);
    // The hero's arrow of direction 0..7 (other directions draw nothing).
    void heroArrow(std::int32_t direction, std::int32_t sx, std::int32_t sy);

  private:
    void segment(int r0, int c0, int r1, int c1);
    void column(std::int32_t dx, std::int32_t dy);
    void dots(const Color& colour);
    void stairs(bool withSides);
    void side(int which);  // 0 NW, 1 NE, 2 SE, 3 SW
    void door(int which);

    AutomapCanvas& canvas_;
    const Lattice& lattice_;
    std::int32_t sx_ = 0;
    std::int32_t sy_ = 0;
};

}  // namespace automap
