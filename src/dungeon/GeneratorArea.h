// The working rectangle of one build attempt and the operations that write rooms and walls
// into the map's grids (one grid cell per map tile).
#pragma once
#include <cstdint>

class LevelMap;
class GeneratorRoom;

// Wall marks of the generator.
namespace wallmark {
constexpr std::uint16_t kDoorX = 0x01, kDoorY = 0x02;
constexpr std::uint16_t kGapX = 0x04, kGapY = 0x08;
constexpr std::uint16_t kArchX = 0x10, kArchY = 0x20;
constexpr std::uint16_t kSpecialX = 0x40, kSpecialY = 0x80;
constexpr std::uint16_t kSolid = 0x100;
constexpr std::uint16_t kFixed = 0x800;
constexpr std::uint16_t kFixedQuest = 0x1000;
}  // namespace wallmark

// Cell codes of the generator.
namespace cellcode {
constexpr std::uint8_t kOpen = 0, kPillar = 1, kWallX = 2, kWallY = 3, kEndX = 6, kEndY = 7,
                       kCrossing = 8, kFloorByEnd = 13;
}

class GeneratorArea {
  public:
    GeneratorArea(LevelMap& map, int xMin, int xLimit, int yMin, int yLimit);

    LevelMap& map() const { return map_; }
    int xMin() const { return xMin_; }
    int xLimit() const { return xLimit_; }
    int yMin() const { return yMin_; }
    int yLimit() const { return yLimit_; }
    // Bit 1: walls drawn while it is set clear the solid bit of their cells.
    std::uint8_t options = 0;

    bool contains(int x, int y, int xext, int yext) const {
        return x >= xMin_ && y >= yMin_ && x + xext < xLimit_ && y + yext < yLimit_;
    }
    bool isProtected(int x, int y) const;

    void clearCells();
    bool carve(int x, int y, int xext, int yext);
    bool fillSolid(int x, int y, int xext, int yext);
    bool drawWallAlongY(int x, int yFrom, int yTo);
    bool drawWallAlongX(int y, int xFrom, int xTo);
    // Marks the cells [start, end) of a wall run of the given length starting at (x, y);
    // bits 0 remove the wall.
    bool markWallAlongY(int x, int y, int start, int end, std::uint16_t bits, int length);
    bool markWallAlongX(int x, int y, int start, int end, std::uint16_t bits, int length);
    bool isFree(int x, int y, int xext, int yext) const;
    bool isGrowthStripFree(const GeneratorRoom& room, int side) const;
    bool carveRoom(int x, int y, int xext, int yext);

  private:
    template <typename Fn>
    bool walk(int x, int y, int xext, int yext, Fn fn);
    void applyOptions(int x, int y);

    LevelMap& map_;
    int xMin_, xLimit_, yMin_, yLimit_;
};
