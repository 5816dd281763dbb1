// The hellforge anvil of its quest: it takes the broken blade the quest names, then, struck
// with the hellforge hammer in hand, forges the quest's reward.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class HellforgeAnvilObject : public DungeonObject {
  public:
    static constexpr std::int32_t kQuest = 22;
    // The quest's variants the anvil acts on, and the one it leaves.
    static constexpr std::int32_t kBladeVariant = 4;
    static constexpr std::int32_t kHammerVariant = 5;
    static constexpr std::int32_t kForgedVariant = 6;
    static constexpr std::int32_t kHammerBase = 143;
    static constexpr std::int32_t kRewardLevel = 6;
    static constexpr std::int32_t kAnvilItemSound = 36;  // an item type's sound
    static constexpr std::int32_t kForgeItemSound = 64;
    static constexpr std::int32_t kForgeMiscSound = 2;
    static constexpr std::int32_t kForgeEffect = 36;
    static constexpr std::int32_t kForgeEvent = 114;
    static constexpr std::int32_t kForgedSpeech = 75;
    static constexpr std::int32_t kWrongToolSpeech = 29;

    HellforgeAnvilObject(TilePoint cell, std::int32_t objectType)
        : DungeonObject(cell, objectType) {}
    ~HellforgeAnvilObject() override { releaseCell(location); }

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return state == 1 && pickTest(x, y, 0, true);
    }
    EntityRef entityRef() const override { return state == 1 ? ownRef() : noRef(); }
    void markCells() override { blockCell(location); }
    void bindToLevel(Level& level) override;
    void unbind() override { unregisterTarget(); }
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void displayName(std::string& out) const override { out = "HELLFORGE ANVIL"; }
    std::int32_t labelHeight() const override;

    // A blow of a weapon from the next cell works the anvil; nothing else touches it.
    bool takeHit(const HitRecord& hit) override;

    std::int32_t state = 1;  // 1 while usable
};
