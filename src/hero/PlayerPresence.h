// The hero as the map sees it: the drawn entity, the pointer's target and the combat target.
// Kept beside the hero's record so that its plain cell fields stay as they are.
#pragma once
#include "world/Entity.h"
#include "world/HitTarget.h"

class Player;

class PlayerPresence : public Entity, public HoverTarget, public HitTarget {
  public:
    // The category mask the hero answers as a hit target.
    static constexpr std::uint32_t kHeroCategory = 32;

    explicit PlayerPresence(Player& hero) : hero_(hero) {}

    // Entity
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override;
    ImageSheet* texture() const override { return sheet; }
    std::int32_t textureKind() const override { return kSheetFrame; }
    void displayName(std::string& out) const override;

    // HoverTarget
    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override;
    // Sets the occupancy bit of the hero's cell in the grid it stands on.
    void markCellOccupied() override;

    // HitTarget
    bool takeHit(const HitRecord& hit) override { return false; }
    std::uint32_t targetCategory() const override { return kHeroCategory; }
    TilePoint previousCell() const override;
    bool targetFlags() const override { return moving; }
    bool isDead() const override;

    // Drawing state the hero's animation keeps current.
    std::int32_t frame = 0;
    ImageSheet* sheet = nullptr;
    bool moving = false;

  private:
    Player& hero_;
};
