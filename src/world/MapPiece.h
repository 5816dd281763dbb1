// A level event record with its own block of map: the tiles and spawn records the event
// writes into the running level.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/MapBlock.h"

class DunBlock;

class MapPiece : public MapBlock {
  public:
    // Every other field zero; no tiles until allocateTiles.
    MapPiece(int type, int id, bool keep);

    int cellCount() const override { return width_ * height_; }
    std::uint16_t width() const override { return static_cast<std::uint16_t>(width_); }
    std::uint16_t height() const override { return static_cast<std::uint16_t>(height_); }
    const std::vector<SpawnRecord>& spawnRecords() const override { return spawns_; }
    const std::uint16_t* tiles() const override { return tiles_.empty() ? nullptr : tiles_.data(); }
    void setByte(std::uint8_t index, std::uint8_t value) override { bytes_[index] = value; }
    std::uint8_t byteAt(std::uint8_t index) const override { return bytes_[index]; }
    void addExtraRecord(const LayoutObjectRecord&) override {}
    const std::vector<LayoutObjectRecord>* extraRecords() const override { return nullptr; }
    bool isBlocked(int, int) const override { return false; }
    // Stores every record: the piece's records carry half-cells of the level, not the piece.
    bool addSpawn(int kind, int x, int y, int type, int p0, int p1, int p2, int p3) override;
    bool setTile(int x, int y, int tile) override;
    bool setRoute(int, const std::vector<RouteStep>&) override { return false; }
    bool route(int, std::vector<RouteStep>&) const override { return false; }

    // Gives the piece width x height tiles, all 0.
    void allocateTiles(int width, int height);
    std::uint16_t tile(int x, int y) const;

    // Piece tile (tx + a, ty + b) takes DUN cell (columnOffset + b, rowOffset + a) for
    // a < rows, b < cols; empty cells become the type's empty tile unless keepEmptyCells.
    // Tiles outside the piece are skipped.
    void fillFromDun(const DunBlock& dun, std::uint32_t dungeonType, int tx, int ty, int rowOffset,
                     int columnOffset, int rows, int cols);
    // Tile (x0 + a, y0 + b) from rows[a * 5 + b]; false, nothing written, when the
    // rectangle does not fit the piece.
    bool setTilesFromRows(int x0, int y0, int w, int h, const std::int16_t* rows);

    int type = 0;
    int id = 0;
    std::uint16_t positionX = 0, positionY = 0;  // map tile of the piece's tile (0, 0)
    std::uint16_t cellX = 0, cellY = 0;          // half-cell that event types 4 to 6 act on
    std::uint16_t triggerX = 0, triggerY = 0;    // trigger rectangle in map tiles
    std::int32_t triggerW = 0, triggerH = 0;
    std::uint16_t counter = 0;
    bool keep = false;
    bool keepEmptyCells = false;
    std::int32_t shakeAmplitude = 0;
    float shakeDecay = 0.0f;

  private:
    std::vector<std::uint16_t> tiles_;
    std::vector<SpawnRecord> spawns_;
    int width_ = 0;
    int height_ = 0;
    ByteSlots bytes_{};
};
