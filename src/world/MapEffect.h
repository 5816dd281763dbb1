// The base of the short-lived animated sprites laid on the map that are not missiles (impacts,
// pools, flickering flashes, rising walls): drawn, never picked. Each plays the rows of one
// missile graphic kind, may carry a static light and may hit what stands on its cell.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "world/CellPosition.h"
#include "world/Entity.h"
#include "world/HitRecord.h"
#include "world/LightMap.h"

class Level;
class MissileGraphics;
class TileGrid;
class World;

class MapEffect : public Entity {
  public:
    enum State : std::int32_t { kNew = 0, kRunning = 1, kFinished = 2, kDecal = 4 };

    // For doubles: no level, no graphics.
    MapEffect() = default;
    ~MapEffect() override;
    MapEffect(const MapEffect&) = delete;
    MapEffect& operator=(const MapEffect&) = delete;

    // Entity
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return layer; }
    std::int32_t splitWidth() const override;
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return partTextures[currentPart]; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // One frame step at most per call; the last frame hands over to onAnimationEnd.
    virtual void advanceAnimation(std::int32_t ms);
    virtual void onAnimationEnd() {}
    virtual void tick(std::int32_t ms) {}
    virtual void bindLevel(Level& level);
    virtual void releaseLight();
    virtual void update(std::int32_t ms);
    virtual void start() {}
    virtual void hitCells(std::int32_t& ms) {}

    // The row's sheet, frame count and first frame time, from the graphics.
    void setRow(std::int32_t newRow);
    void restartRow();
    // The part texture slot p shows the graphics' row.
    void setPart(std::int32_t p, std::int32_t graphicsRow);
    // The effect's copy of the hit record goes to the cell's hit target; a cell off the grid
    // or without a target is skipped.
    void hitCell(std::int32_t x, std::int32_t y);
    // A white or coloured light in the first free static slot; none when all are taken.
    void attachLight(const LightColour& colour, std::int32_t radius);
    void setLightRadius(std::int32_t radius);
    bool hasLight() const { return lightSlot >= 0; }
    std::int32_t lightRadius() const;

    const MissileGraphics* graphics = nullptr;
    std::int32_t graphicKind = 0;
    std::array<ImageSheet*, 3> partTextures{};
    Level* level = nullptr;
    TileGrid* grid = nullptr;
    World* world = nullptr;
    LightManager* lights = nullptr;
    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    TilePoint location;
    std::int32_t hitRadius = 1;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t lift = 0;
    std::int32_t state = kNew;
    HitRecord hit;
    std::int32_t frameCount = 0;
    std::int32_t timer = 0;
    std::int32_t nextFrameTime = 0;
    std::int32_t frame = 0;
    std::int32_t layer = 4;
    std::int32_t currentPart = 0;
    std::int32_t row = 0;

  protected:
    // At the cell's centre, or anchored at a pixel position while sorted by the cell.
    MapEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit);
    MapEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit,
              std::int32_t px, std::int32_t py);
    void takeLevel(Level& level);
    // Sound through the world's services at the effect's pixel position.
    void playMisc(std::int32_t id);
    bool isMiscPlaying(std::int32_t id) const;
    void stopMisc(std::int32_t id);
    // The light's radius moves one step toward its peak or back, by the frame.
    void flickerLight(std::int32_t minimum, std::int32_t maximum, std::int32_t& radius);
    // True when the attacker named by the hit record is dead while more than 1500 ms remain.
    bool attackerGone(std::int32_t lifetime) const;
};
