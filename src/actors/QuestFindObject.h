// The slain hero and the mushroom patch: found once, each giving what its quest holds.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

// Both finds follow one pattern: state starts at 0, a successful operate sets it to 1, and from
// then on the object can't be picked and gives no entity reference. An operate that fails leaves
// state at 0, so the hero may try again. reset puts state back to 0.
class SlainHeroObject : public DungeonObject {
  public:
    static constexpr std::int32_t kQuest = 17;

    SlainHeroObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return state == 0 && pickTest(x, y, 0, true);
    }
    EntityRef entityRef() const override { return state != 0 ? noRef() : ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    // Only the state goes back; the random frame chosen at binding stays.
    void reset() override { state = 0; }
    void displayName(std::string& out) const override { out = "SLAIN HERO"; }

    std::int32_t state = 0;  // 1 used
};

class MushroomPatchObject : public DungeonObject {
  public:
    static constexpr std::int32_t kQuest = 16;
    // Spoken when the quest is not at the stage that yields the mushroom; the patch stays unused.
    static constexpr std::int32_t kRefusalSpeech = 13;

    MushroomPatchObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {
        layer = 0;
    }

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return state == 0 && pickTest(x, y, 48, true);
    }
    EntityRef entityRef() const override { return state != 0 ? noRef() : ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void displayName(std::string& out) const override { out = "MUSHROOM PATCH"; }
    // Sorted with the cell before its own.
    TilePoint cell() const override {
        // A patch at (30, 41) reports (29, 40), while location keeps the real cell for drops.
        return {static_cast<std::uint16_t>(location.x - 1),
                static_cast<std::uint16_t>(location.y - 1)};
    }

    std::int32_t state = 0;  // 1 used
};
