// The hero's map over the level in play: its grid, path finder, sight map and world.
#pragma once
#include "hero/HeroMap.h"

class Level;

// Carries the hero's requests to one level. The grid is used directly, while the world, path
// finder, sight map and lights are fetched anew at each call and may be null. The hero's code need
// not test for that: a missing part gives false, null, -1 or an empty reference, or the request
// does nothing.
class LevelHeroMap : public HeroMap {
  public:
    // Only the reference is stored, so the level must outlive this map.
    explicit LevelHeroMap(Level& level) : level_(level) {}

    std::int32_t levelNumber() const override;
    bool contains(TilePoint cell) const override;
    bool isCellFree(TilePoint cell, std::uint32_t mask) const override;
    bool tryOccupyCell(TilePoint cell, std::uint32_t mask) override;
    void setCellFlags(TilePoint cell, std::uint32_t mask) override;
    void clearCellFlags(TilePoint cell, std::uint32_t mask) override;
    bool findPath(TilePoint from, TilePoint to, WalkPath& path, std::int32_t range,
                  std::uint32_t mask) override;
    EntityRef pickAt(std::int32_t x, std::int32_t y) override;
    bool findEntityCell(const EntityRef& ref, TilePoint& cell) override;
    void hover(const EntityRef& picked) override;
    TilePoint cellUnderPointer(std::int32_t x, std::int32_t y) const override;
    bool targetCell(const EntityRef& ref, TilePoint& cell) override;
    bool hasTargetAt(TilePoint cell) override;
    void interact(const EntityRef& ref, TilePoint cell) override;
    void disarm(const EntityRef& ref, TilePoint cell) override;
    bool dropItem(GroundItem& item, TilePoint from) override;
    bool operateObjectAt(TilePoint cell) override;
    bool findFreeCellNear(TilePoint from, TilePoint target, std::int32_t maxDistance,
                          std::uint32_t mask, TilePoint& found) const override;
    void updateSight(TilePoint cell) override;
    void playHeroSpeech(std::int32_t speech) override;
    void playFootstep(std::int32_t x, std::int32_t y) override;
    void showNotice(const std::string& text, std::int32_t x, std::int32_t y) override;
    void playSound(std::int32_t id, float pitch, std::int32_t x, std::int32_t y) override;
    void playHeroCry(std::int32_t heroClass, std::int32_t kind, std::int32_t x,
                     std::int32_t y) override;
    void showFloatingText(const std::string& text, std::int32_t colour, std::int32_t kind,
                          std::int32_t x, std::int32_t y) override;
    HitTarget* targetAt(TilePoint cell) override;
    std::int32_t mapValue() const override;
    void revealLevelMap() override;
    void resetLevelObjects() override;
    void spawnHitEffect(std::int32_t element, const HitRecord& hit, TilePoint cell) override;
    void spawnObject(std::int32_t type, TilePoint cell) override;
    // Returns the slot taken, or -1 when there is none. Keep it and hand it back with the same
    // light to detachLight, which compares both before it clears the slot.
    std::int32_t attachLight(LightSource& light) override;
    void detachLight(std::int32_t slot, LightSource& light) override;

  private:
    // A reference cannot be bound again, so another level needs another map. The const methods do
    // not make the level const either: they can still call what changes it.
    Level& level_;
};
