// One thing the level renderer draws after the floors: a wall part, an entity or a marker,
// with the key that puts it in back-to-front order.
#pragma once
#include <cstdint>

class Entity;

enum DrawKind : std::int32_t {
    kDrawLeftWall = 1,
    kDrawRightWall = 2,
    kDrawWholePiece = 3,
    kDrawSpecialLeft = 4,
    kDrawSpecialRight = 5,
    kDrawAnimatedPart = 6,
    kDrawHero = 7,
    kDrawObject = 9,
    kDrawMonster = 10,
    kDrawMissile = 11,
    kDrawGroundItem = 12,
    kDrawTowner = 13,
    kDrawMarker = 15,
};

// Sort layers of the key.
constexpr std::int32_t kLayerWall = 1;
constexpr std::int32_t kLayerActor = 3;
constexpr std::int32_t kLayerSpecial = 5;
constexpr std::int32_t kLayerMarker = 1000003;

struct DrawItem {
    Entity* object = nullptr;
    std::int32_t kind = 0;
    std::int32_t flags = 0;
    std::int32_t ampType = 0;
    std::int32_t frame = 0;
    std::int32_t key = 0;
    std::uint16_t mapX = 0;
    std::uint16_t mapY = 0;
    std::int32_t screenX = 0;
    std::int32_t screenY = 0;
    std::int32_t split = 0;
};

// The key of a cell and layer: map x first, then map y, then the layer. Cells are signed,
// so a thing sorted one cell left of column 0 comes before it instead of after every
// other column.
constexpr std::int32_t sortKey(std::int32_t x, std::int32_t y, std::int32_t layer,
                               std::int32_t sortStride) {
    return x * sortStride + y * 8 + layer;
}
