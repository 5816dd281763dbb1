// Town portals and level portals: they open with a sound and a swelling light, swing on their
// open row while open, and close by playing the opening row backwards. The hero steps in only
// while one is open.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "world/Entity.h"
#include "world/LightMap.h"
#include "world/MapBlock.h"

class Level;
class MissileGraphics;
class TileGrid;

class Portal : public HoverTarget, public Entity {
  public:
    enum State : std::int32_t { kNew = 0, kOpening = 1, kOpen = 2, kClosing = 3, kClosed = 4 };
    enum Type : std::int32_t { kTownPortalType = 1, kLevelPortalType = 2 };
    static constexpr std::int32_t kMaxLightRadius = 20;
    static constexpr std::int32_t kOpeningSound = 66;

    // For doubles: not bound, no record.
    Portal() = default;
    // A new entity id; graphic kind 25 for a town portal, 26 otherwise.
    Portal(std::int32_t type, std::int32_t marker, TilePoint cell, const LevelTransition& entry);
    ~Portal() override;
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;

    // HoverTarget: only while open and unless the marker is 2.
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override;

    // The hero steps in: the level request of its record, only while open.
    virtual bool use(std::int32_t heroId);
    virtual void update(std::int32_t ms);

    // Level, grid and graphics; the first time also position, cell flag 0x20, hit rectangle
    // and anchor. Then the light, and the phase resumed or the opening started.
    virtual void bindToLevel(Level& level);
    virtual void startOpening();
    virtual void switchPhase(bool flag);
    virtual void tick(std::int32_t ms);
    void attachLight();
    // Gives back the moving light slot and deletes the light.
    virtual void releaseLight();

    // Entity
    std::int32_t anchorX() const override { return anchorX_; }
    std::int32_t anchorY() const override { return anchorY_; }
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override;
    std::int32_t textureKind() const override { return kSheetFrame; }
    std::int32_t labelLineCount() const override { return state == kOpen ? 2 : 0; }
    std::int32_t labelHeight() const override { return 32; }

    std::int32_t lightRadius() const { return radius; }
    bool hasLight() const { return lightSlot >= 0; }

    TileGrid* grid = nullptr;
    const MissileGraphics* graphics = nullptr;
    std::int32_t graphicKind = 26;
    std::int32_t state = kNew;
    std::int32_t type = kLevelPortalType;
    std::int32_t marker = 1;
    TilePoint location;
    std::int32_t entityId = 0;
    std::int32_t hitX = -24;
    std::int32_t hitY = -86;
    std::int32_t hitWidth = 48;
    std::int32_t hitHeight = 96;
    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    std::int32_t radius = 1;
    std::int32_t row = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    std::int32_t frameLimit = 0;
    std::int32_t frameTimer = 0;
    std::int32_t frameTime = 50;
    bool forward = false;
    bool bound = false;
    bool shines = false;
    bool started = false;
    // Whether this portal set the cell's flag 0x20 (and so may clear it).
    bool setCellFlag = false;
    LevelTransition entry;
    // Frame counts of the opening and open rows when the graphics are missing.
    std::int32_t rowFrames[2] = {0, 0};

  protected:
    Level* level_ = nullptr;

  private:
    std::int32_t rowFrameCount(std::int32_t r) const;
    std::int32_t rowFrameTime(std::int32_t r) const;
    void setLightRadius(std::int32_t r);
    std::int32_t anchorX_ = 0;
    std::int32_t anchorY_ = -38;
};

// The pair of portals a town-portal spell opens, in the dungeon and in the town.
class TownPortal : public Portal {
  public:
    TownPortal(TilePoint cell, const LevelTransition& entry, std::int32_t portalId);
    // "TOWN PORTAL" over "FROM" and the name of the hero who opened it.
    void labelLine(std::int32_t line, std::string& out) const override;

    std::int32_t portalId;
};

// The portals quest events open to the quest levels.
class LevelPortal : public Portal {
  public:
    LevelPortal(TilePoint cell, const LevelTransition& entry);
    // "PORTAL TO" over the record's label.
    void labelLine(std::int32_t line, std::string& out) const override;
};

// The table row of a level portal id -6..-1; -1 for any other id.
std::int32_t levelPortalRow(std::int32_t portalId);
// Replaces the level's portal of that id by a new level portal at the cell; false (nothing
// opened) for an id outside -6..-1.
bool openLevelPortal(std::int32_t portalId, Level& level, TilePoint cell);
