// The built layout of a level before play: tiles, the builders' working grids, the things to
// place, the transitions and the level events with their pieces of map.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/MapBlock.h"
#include "world/MapPiece.h"

class DunBlock;
class RandomBag;

// One animated-tile sheet the level builds while loading.
struct AnimTileEntry {
    std::int16_t firstVariant = 0;
    std::int16_t secondVariant = 0;
    std::int32_t mode = 0;  // 1 the palette rotates, 2 the second variant's palette slides in
    std::uint8_t checkerboard = 0;
};

// Bits of the per-tile flags grid.
namespace cellflag {
constexpr std::uint16_t kInRoom = 0x01;
constexpr std::uint16_t kProtected = 0x02;
constexpr std::uint16_t kQuiet = 0x04;
constexpr std::uint16_t kStairs = 0x08;
constexpr std::uint16_t kBlocked = 0x200;
}  // namespace cellflag

class LevelMap : public MapBlock {
  public:
    LevelMap(const std::string& name, int width, int height, std::uint32_t dungeonType,
             int paletteVariant, std::uint32_t levelValue);
    ~LevelMap() override;
    LevelMap(const LevelMap&) = delete;
    LevelMap& operator=(const LevelMap&) = delete;

    // MapBlock.
    int cellCount() const override { return width_ * height_; }
    std::uint16_t width() const override { return static_cast<std::uint16_t>(width_); }
    std::uint16_t height() const override { return static_cast<std::uint16_t>(height_); }
    const std::vector<SpawnRecord>& spawnRecords() const override { return spawns_; }
    const std::uint16_t* tiles() const override { return tiles_.data(); }
    void setByte(std::uint8_t index, std::uint8_t value) override { bytes_[index] = value; }
    std::uint8_t byteAt(std::uint8_t index) const override { return bytes_[index]; }
    void addExtraRecord(const LayoutObjectRecord& record) override;
    const std::vector<LayoutObjectRecord>* extraRecords() const override { return &extra_; }
    bool isBlocked(int x, int y) const override;
    // Stored only inside the half-cell grid; marks the half-cell by kind.
    bool addSpawn(int kind, int x, int y, int type, int p0, int p1, int p2, int p3) override;
    bool setTile(int x, int y, int tile) override;
    bool setRoute(int type, const std::vector<RouteStep>& steps) override;
    bool route(int type, std::vector<RouteStep>& out) const override;

    // Grids by tile; reads outside the map answer 0, writes outside are refused.
    std::uint16_t tile(int x, int y) const;
    std::uint16_t wallMarks(int x, int y) const;
    bool setWallMarks(int x, int y, std::uint16_t marks);
    std::uint16_t cellFlags(int x, int y) const;
    bool setCellFlags(int x, int y, std::uint16_t flags);
    std::uint8_t cellCode(int x, int y) const;
    bool setCellCode(int x, int y, std::uint8_t code);
    std::uint8_t halfCell(int hx, int hy) const;
    bool setHalfCell(int hx, int hy, std::uint8_t value);
    bool insideTiles(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool insideHalfCells(int hx, int hy) const {
        return hx >= 0 && hy >= 0 && hx < 2 * width_ && hy < 2 * height_;
    }

    // Adds a transition of a table row on a half-cell; refused outside the half-cell grid.
    bool addTransition(int row, int x, int y, bool enabled);
    const std::vector<LevelTransition>& transitions() const { return transitions_; }

    // The map keeps its level events until the level takes them over.
    void addPiece(std::unique_ptr<MapPiece> piece);
    const std::vector<std::unique_ptr<MapPiece>>& pieces() const { return pieces_; }
    std::vector<std::unique_ptr<MapPiece>> releasePieces();

    const std::unordered_map<int, std::vector<RouteStep>>& routes() const { return routes_; }

    // The building kit. Every rectangle and stamp is clipped to the map.
    // DUN cell (u, v) goes to tile (x + v, y + u).
    void stampDun(const DunBlock& dun, int x, int y);
    void protectRect(int x, int y, int w, int h);
    void unprotectRect(int x, int y, int w, int h);
    void clearHalfCellsRect(int x, int y, int w, int h);
    // The floor pass of a dungeon type (0 to 4) over a rectangle; never clears a half-cell.
    void markFloor(std::uint32_t dungeonType, int x, int y, int w, int h);
    void markSpecialTiles();
    // Pushes the free-floor half-cells of the unprotected tiles; answers the bag's count.
    int collectFloorHalfCells(RandomBag& bag) const;

    std::uint32_t dungeonType() const { return dungeonType_; }
    int paletteVariant() const { return paletteVariant_; }
    const std::string& name() const { return name_; }
    std::int32_t musicTrack() const { return musicTrack_; }
    std::uint32_t levelValue() const { return levelValue_; }

    bool keepEmptyCells = false;
    // Up to three animated-tile sheets; builders may replace the defaults.
    int animTileCount = 0;
    AnimTileEntry animTiles[3];

  private:
    std::size_t tileIndex(int x, int y) const { return static_cast<std::size_t>(x) * height_ + y; }
    std::size_t halfIndex(int hx, int hy) const {
        return static_cast<std::size_t>(hx) * (2 * height_) + hy;
    }
    // Runs fn(x, y) over the part of the rectangle inside the map.
    template <typename Fn>
    void forTiles(int x, int y, int w, int h, Fn fn) const;

    std::vector<LevelTransition> transitions_;
    std::vector<std::unique_ptr<MapPiece>> pieces_;
    std::vector<SpawnRecord> spawns_;
    std::vector<LayoutObjectRecord> extra_;
    std::unordered_map<int, std::vector<RouteStep>> routes_;
    std::vector<std::uint16_t> tiles_;
    std::vector<std::uint16_t> wallMarks_;
    std::vector<std::uint16_t> cellFlags_;
    std::vector<std::uint8_t> cellCodes_;
    std::vector<std::uint8_t> halfCells_;
    int width_;
    int height_;
    std::uint32_t dungeonType_;
    int paletteVariant_;
    std::string name_;
    std::int32_t musicTrack_;
    std::uint32_t levelValue_;
    ByteSlots bytes_{};
};
