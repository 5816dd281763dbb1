// What the level renderers read of the level in play: its cells with their pieces, tiles and
// screen boxes, the automap table, light and sight, the hero and the entities to queue. The
// level behind it answers; tests answer with plain data.
#pragma once
#include <cstdint>
#include <vector>

#include "gfx/Color.h"

class Entity;
class ImageSheet;

struct SceneCell {
    std::uint16_t piece = 0;
    std::uint16_t tile = 0;
    // The top-left of the cell's 64 x 32 box in map pixels.
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// An entity as the queue takes it: its cell, its screen position in map pixels, and what
// decides its items.
struct SceneEntity {
    Entity* entity = nullptr;
    std::int32_t id = 0;
    std::int32_t cellX = 0;
    std::int32_t cellY = 0;
    std::int32_t screenX = 0;
    std::int32_t screenY = 0;
    std::int32_t layer = 0;    // the entity's draw layer
    std::int32_t marker = 0;   // what showsMarker answered; 0 for none
    std::int32_t anchorX = 0;  // where a marker is drawn (map pixels)
    std::int32_t anchorY = 0;
    std::int32_t splitWidth = 0;   // effects: the width of the left part, 0 for none
    std::int32_t objectType = -1;  // dungeon objects
    std::int32_t flags = 0;        // monsters: 0x40 stone, 0x100 slowed, 0x80 holds a light
    bool alive = true;             // monsters
    bool hasTexture = true;        // missiles
};

enum class SceneList : int {
    GroundItems = 0,
    Hero = 1,
    Monsters = 2,
    InfravisionMonsters = 3,
    Objects = 4,
    Missiles = 5,
    Effects = 6,
    Portals = 7,
    Towners = 8,
};

class LevelScene {
  public:
    virtual ~LevelScene() = default;

    virtual int dungeonType() const = 0;
    virtual int levelNumber() const = 0;
    virtual int mapWidth() const = 0;  // cells
    virtual int mapHeight() const = 0;
    // False outside the map.
    virtual bool cellAt(int x, int y, SceneCell& out) const = 0;
    // The AMP record of a tile id: its automap type and flags.
    virtual std::uint8_t ampType(int tile) const = 0;
    virtual std::uint8_t ampFlags(int tile) const = 0;
    virtual bool isAutomapMarked(int x, int y) const = 0;
    virtual bool isAutomapMarkedEmpty(int x, int y) const = 0;
    virtual int automapNeighbourShape(int x, int y) const = 0;
    virtual bool isCellFree(int x, int y, std::uint32_t mask) const = 0;

    // Brings the cell's light up to date before it is drawn; light() reads the last value.
    virtual void updateLight(int x, int y) = 0;
    virtual Color light(int x, int y) const = 0;
    virtual std::uint8_t visionBits(int x, int y) const = 0;
    virtual bool isWallFacingSightArea(int wallType, int x, int y) const = 0;
    virtual bool isHalfWallFacingSightArea(int ampType, int x, int y) const = 0;
    virtual bool isNeighbourInSightArea(int direction, int x, int y) const = 0;

    virtual int cameraX() const = 0;
    virtual int cameraY() const = 0;
    virtual int heroCellX() const = 0;
    virtual int heroCellY() const = 0;
    virtual bool heroDead() const = 0;
    virtual bool worldSlowed() const = 0;
    // The level's first animated-tile sheet (types 3, 4 and 6); null without one.
    virtual ImageSheet* animatedSheet() const = 0;
    // The visible entities of a list, in the world's order.
    virtual void entities(SceneList list, std::vector<SceneEntity>& out) const = 0;
};
