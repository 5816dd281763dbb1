// Levers, switches, the crucified skeletons and the pedestals: each use fires a level event of
// the level the lever stands on; a two-way lever switches back and forth, a skeleton is broken
// by a blow and falls apart.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class LeverObject : public DungeonObject {
  public:
    // Item sound "lever.wav".
    static constexpr std::int32_t kLeverSound = 55;

    LeverObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~LeverObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return state != 0 ? noRef() : ownRef(); }
    void markCells() override { blockCell(location); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void unbind() override;
    // "CRUCIFIED SKELETON", "LEVER", "GRIM PEDESTAL", "BLOOD PEDESTAL" or "SKULL LEVER"; none
    // once used.
    void displayName(std::string& out) const override;

    bool isCrucifiedSkeleton() const { return type >= 21 && type <= 23; }

    std::int32_t state = 0;  // 1 used
    bool reusable = false;
    std::int32_t animDuration = 0;
    std::int32_t elapsed = 0;
    std::int32_t nextFrameAt = 0;  // 0: no animation running

  private:
    // The blood pedestal takes the stones of its quest one by one, the grim one the keystone;
    // a pedestal the hero brings nothing to stays as it was.
    bool operatePedestal();
    void fireEvent(std::int32_t event);
    void playPedestalSound(std::int32_t misc);
};
