// Fountains and pools: a drink heals, refreshes mana or blesses; some serve again and again,
// the others once until the level is made usable again. Their water loops endlessly.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class FountainObject : public DungeonObject {
  public:
    // Misc sounds, kept loaded.
    static constexpr std::int32_t kFountainSound = 39;    // "fountain.wav"
    static constexpr std::int32_t kGoatShrineSound = 43;  // "gshrine.wav"

    FountainObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~FountainObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return state != 0 ? noRef() : ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void reset() override;
    void markCells() override { blockOwnCells(); }
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override;
    std::int32_t labelOffsetX() const override { return type == 46 ? -8 : 0; }

    std::int32_t shrineKind() const { return params[1]; }

    std::int32_t state = 0;  // 1 used
    std::int32_t loopFrames = 0;
    std::int32_t loopDuration = 0;
    std::int32_t elapsed = 0;
    std::int32_t nextFrameAt = 0;

  private:
    void blockOwnCells();
    void releaseOwnCells();
};
