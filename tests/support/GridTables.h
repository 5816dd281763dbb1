// Small in-memory TIL, SOL and AMP tables, map blocks and grids for tile-grid tests.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/DataBuffer.h"
#include "world/TileGrid.h"

namespace testsupport {

inline std::unique_ptr<DataBuffer> bytesTable(const std::vector<std::uint8_t>& bytes) {
    FileData file;
    file.size = static_cast<std::int32_t>(bytes.size());
    if (!bytes.empty()) {
        file.data.reset(new std::uint8_t[bytes.size()]);
        std::memcpy(file.data.get(), bytes.data(), bytes.size());
    }
    return std::make_unique<DataBuffer>(std::move(file));
}

// One record of four little-endian u16 pieces per tile id, id 1 first.
inline std::unique_ptr<DataBuffer> tilTable(
    const std::vector<std::array<std::uint16_t, 4>>& tiles) {
    std::vector<std::uint8_t> bytes;
    for (const auto& t : tiles) {
        for (std::uint16_t p : t) {
            bytes.push_back(static_cast<std::uint8_t>(p & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(p >> 8));
        }
    }
    return bytesTable(bytes);
}

// Two bytes per tile id, id 1 first: automap type, automap flags.
inline std::unique_ptr<DataBuffer> ampTable(
    const std::vector<std::pair<std::uint8_t, std::uint8_t>>& tiles) {
    std::vector<std::uint8_t> bytes;
    for (const auto& t : tiles) {
        bytes.push_back(t.first);
        bytes.push_back(t.second);
    }
    return bytesTable(bytes);
}

// A map block stored column by column, as the grid reads level maps and pieces.
template <class Tile = std::uint16_t>
struct TestBlock {
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::vector<Tile> cells;
    std::set<std::pair<int, int>> blockedTiles;

    TestBlock(std::int32_t width, std::int32_t height, Tile fill)
        : w(width), h(height), cells(static_cast<std::size_t>(width) * height, fill) {}
    std::int32_t cellCount() const { return w * h; }
    std::uint16_t height() const { return static_cast<std::uint16_t>(h); }
    const Tile* tiles() const { return cells.data(); }
    bool isBlocked(std::int32_t x, std::int32_t y) const { return blockedTiles.count({x, y}) > 0; }
    Tile& at(std::int32_t x, std::int32_t y) { return cells[static_cast<std::size_t>(x) * h + y]; }
};

// Pieces of the standard test tiles: tile 1 floor (pieces 1..4, SOL 0), tile 2 wall (pieces
// 5..8, SOL 0x07), tile 3 door (pieces 9..12, SOL 0x02 on every piece).
enum TestTile : std::uint16_t { kFloorTile = 1, kWallTile = 2, kDoorTile = 3 };

inline std::unique_ptr<TileGrid> makeGrid(const TestBlock<>& block) {
    auto til = tilTable({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    auto sol = bytesTable({0, 0, 0, 0, 0, 7, 7, 7, 7, 2, 2, 2, 2});
    auto amp = ampTable({{0, 0}, {2, 0x40}, {0, 0x40}});
    auto grid = std::make_unique<TileGrid>(std::move(til), std::move(sol), std::move(amp),
                                           static_cast<std::uint16_t>(block.w),
                                           static_cast<std::uint16_t>(block.h));
    grid->copyFromMap(block, 0, 0, block.w, block.h);
    return grid;
}

// A map of floor tiles with the given tiles made walls.
inline TestBlock<> floorMap(std::int32_t w, std::int32_t h,
                            const std::vector<std::pair<int, int>>& walls = {}) {
    TestBlock<> block(w, h, kFloorTile);
    for (const auto& p : walls) block.at(p.first, p.second) = kWallTile;
    return block;
}

}  // namespace testsupport
