// The monster base class: drawn, picked and hit on the map. Each behaviour kind is a class of
// its own; the base is also built for the kinds that have none.
#pragma once
#include <cstdint>

#include "world/LightMap.h"
#include "world/MapBlock.h"
#include "world/MapMonster.h"

class Level;

class Monster : public MapMonster {
  public:
    // Flag word bits.
    static constexpr std::uint32_t kPlaced = 0x04;
    static constexpr std::uint32_t kHidden = 0x40;  // never listed as visible
    static constexpr std::uint32_t kSpawnedInPlay = 0x800;
    static constexpr std::uint8_t kStoneState = 0x04;  // state bit while turned to stone

    Monster(std::int32_t type, TilePoint cell);
    ~Monster() override = default;

    // The hero clicks a living monster; talking monsters open their dialog.
    bool interact(MapHero& hero) override { return false; }
    virtual void unbindLevel() {}
    bool isAlive() const override { return life > 0; }
    // Takes the world's monster power as its own.
    void setPower(std::int32_t value) override { power = value; }
    void matchPower(std::int32_t value) override {
        if (power != value) setPower(value);
    }
    void update(std::int32_t ms) override {}
    // Binds to the level and takes the monster's cell there; a monster already placed (or
    // turned to stone) only takes the level.
    virtual void placeOnLevel(Level& level);
    // Of its cell and, while it moves, its next cell, the one nearer the reference.
    TilePoint nearestOccupiedCell(TilePoint reference) const override;
    // Whether a monster filter accepts this target.
    bool acceptsTarget(HitTarget& candidate) const override { return false; }

    // MapMonster
    void bindLevel(Level& level) override { placeOnLevel(level); }
    void leaveLevel(LightManager* lights) override;
    void setSpawnParams(const SpawnRecord& record) override { record.copyParams(params); }
    void markSpawnedInPlay() override { flags |= kSpawnedInPlay; }
    bool isHidden() const override { return (flags & kHidden) != 0; }
    std::int32_t monsterType() const override { return type; }
    // The types the summoners call up.
    std::int32_t calledUpTypes(std::int32_t (&types)[2]) const override;
    bool isStone() const override { return (state & kStoneState) != 0; }
    bool holdsLight() const override { return lightSlot >= 0; }
    bool isSlowed() const override { return slowTimer > 0; }

    // Entity
    std::int32_t screenX() const override { return pixelX; }
    std::int32_t screenY() const override { return pixelY; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }
    bool targetBarInfo(TargetBarInfo& out) const override;

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return {kMonsterKind, entityId, false}; }

    // HitTarget
    bool takeHit(const HitRecord& hit) override { return false; }
    std::uint32_t targetCategory() const override { return familyBits; }
    TilePoint previousCell() const override { return nextCell; }
    bool targetFlags() const override { return moving; }
    bool isDead() const override { return !isAlive(); }

    std::int32_t type = 0;
    std::int32_t power = 0;
    std::uint32_t flags = 0;
    std::int32_t entityId = 0;
    std::int32_t lightSlot = -1;  // 0..127 while it holds a moving light
    LightSource light;
    // Unique index, light radius, special index, fourth parameter.
    std::int32_t params[4] = {0, 0, 0, 0};
    std::uint8_t state = 0;
    std::int32_t slowTimer = 0;
    std::uint32_t familyBits = 0;
    TilePoint location;
    TilePoint nextCell;  // the other cell while it moves
    bool moving = false;
    double life = 1;
    double maxLife = 1;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;

  protected:
    Level* level_ = nullptr;
};
