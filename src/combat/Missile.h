// The missile base class: flies in a straight line from its start point in map pixels, plays a
// row of its kind's graphics, may carry a light that follows it, and is struck through the world
// by the target of the cell it flies over. Missiles have no kind and no id: they are never picked.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "world/HitRecord.h"
#include "world/LightMap.h"
#include "world/MapMissile.h"

class ImageSheet;
class Level;
class MapEffect;
class MissileGraphics;
class TileGrid;
class World;

// The colours of the missiles' lights.
namespace missilelight {
constexpr LightColour kRed{1.0f, 0.0f, 0.0f};
constexpr LightColour kGreen{0.0f, 1.0f, 0.0f};
constexpr LightColour kWhite{1.0f, 1.0f, 1.0f};
constexpr LightColour kBlue{0.0f, 0.0f, 1.0f};
constexpr LightColour kLightYellow{1.0f, 1.0f, 0.376f};
constexpr LightColour kPurple{0.502f, 0.0f, 0.502f};
constexpr LightColour kOrange{1.0f, 0.647f, 0.0f};
constexpr LightColour kLightCyan{0.502f, 1.0f, 1.0f};
}  // namespace missilelight

class Missile : public MapMissile {
  public:
    static constexpr std::int32_t kFlying = 1;
    static constexpr std::int32_t kFinished = 2;
    // Values of hitsEnabled.
    static constexpr std::int32_t kWorldHits = 1;
    static constexpr std::int32_t kOwnHits = 2;
    // The cell flag that stops missiles.
    static constexpr std::uint32_t kBlocksMissiles = 4;
    // Missiles multiply the speed they are given by this.
    static constexpr double kSpeedFactor = 1.33;

    // For doubles: no level, no graphics.
    Missile() = default;
    // Gives back the light, moving or static.
    ~Missile() override;
    Missile(const Missile&) = delete;
    Missile& operator=(const Missile&) = delete;

    // MapMissile
    void bindLevel(Level& level) override;
    void releaseLight() override;
    void update(std::int32_t dt) override;
    bool isFlying() const override { return state == kFlying; }
    std::int32_t graphicsKind() const override { return kind; }
    bool hitsTargets() const override { return hitsEnabled == kWorldHits; }
    // A piercing missile is not struck twice on the cell it struck last.
    bool spares(TilePoint c) const override { return pierce > 0 && c == struckCell; }
    const HitRecord& hitRecord() const override { return hit; }
    // The target of its cell accepted the hit.
    void onHit() override { impact(); }
    bool hasLeftStart() const override { return isDrawable(); }

    // Entity
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 4; }
    TilePoint cell() const override { return currentCell; }
    ImageSheet* texture() const override { return textures[layer]; }
    std::int32_t textureKind() const override { return kSheetFrame; }

    // Called at the end of every update.
    virtual void tick(std::int32_t dt) {}
    // Called after the missile entered a new cell.
    virtual void onCellEntered() {}
    // At most one frame step per call; past the last frame the row starts again.
    virtual void advanceAnimation(std::int32_t dt);
    void restartAnimation();
    // Runs at most once; every kind sets the state to finished itself.
    virtual void impact() {}
    // Not drawn while still in its launch cell.
    virtual bool isDrawable() const { return currentCell != previousCell; }

    const MissileGraphics* graphics = nullptr;
    std::array<ImageSheet*, 3> textures{};
    Level* level = nullptr;
    TileGrid* grid = nullptr;
    World* world = nullptr;
    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    bool lightMoves = true;
    TilePoint currentCell;
    TilePoint previousCell;
    // The launch cell; a piercing missile keeps here the cell it last struck.
    TilePoint struckCell;
    double x = 0;
    double y = 0;
    double startX = 0;
    double startY = 0;
    double verticalScale = 1.0;
    std::int32_t state = kFlying;
    std::int32_t hitsEnabled = kWorldHits;
    std::int32_t kind = 0;
    // Its attacker is the hero, who lives for the whole run, or a monster of this world, which
    // stays listed, dead or alive, until the world goes and deletes its missiles first.
    HitRecord hit;
    double angle = 0;
    double remaining = 0;
    double range = 0;
    double speed = 0;
    std::int32_t frameCount = 0;
    std::int32_t frameElapsed = 0;
    std::int32_t nextFrameTime = 0;
    std::int32_t frame = 0;
    std::int32_t row = 0;
    std::int32_t layer = 0;
    std::int8_t pierce = 0;
    bool impactAtRangeEnd = false;

  protected:
    void init(Level& level, std::int32_t kind, TilePoint cell, const HitRecord& hit, double angle,
              double range, double speed);
    // The row and the layer-0 texture that shows it.
    void setRow(std::int32_t newRow);
    // The row of the 16 or 8 screen directions of the current angle.
    void setRowBy16Directions();
    void setRowBy8Directions();
    // The first free slot; with none the missile stays unlit.
    void attachStaticLight(std::int32_t radius, const LightColour& colour);
    void attachMovingLight(std::int32_t radius, const LightColour& colour);
    void releaseStaticLight();
    void releaseMovingLight();
    // A moving light takes the missile's cell and point.
    void followWithMovingLight();
    // Into the world's pending effects; deleted when there is no world.
    void leaveEffect(MapEffect* effect);
    // A misc sound of the shared set at the missile's point.
    void playSound(std::int32_t id, float pitch, bool keep = false);
    // The straight flight starts again from the current point.
    void restartFlightHere();
    HitTarget* targetAt(TilePoint c) const;
    bool blocksMissiles(TilePoint c) const;
    bool insideGrid(TilePoint c) const;

  private:
    void attachGraphics();
    // A static light leaves the light map, moves to the new cell and comes back.
    void moveStaticLight(TilePoint to);
};
