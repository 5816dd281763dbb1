// The floor flame vent: it erupts when the hero steps on it, rises, burns and falls back,
// burning whoever stands on it meanwhile.
#pragma once
#include <cstdint>
#include <memory>

#include "actors/DungeonObject.h"

class LightManager;
class LightSource;

class LightObject : public DungeonObject {
  public:
    enum Phase : std::int32_t {
        kIdle = 0,
        kBurningUp = 1,
        kBurningDown = 2,
        kRising = 3,
        kFalling = 4
    };
    static constexpr std::int32_t kEruptSound = 69;  // misc "spoutstr.wav", kept
    // The hero's category as a target.
    static constexpr std::uint32_t kHeroCategory = 32;

    LightObject(TilePoint cell, std::int32_t objectType);
    ~LightObject() override;

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero*) override { return false; }
    void update(std::int32_t ms) override;
    void unbind() override { removeLight(); }

    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    std::int32_t lightRadius = 0;
    LightManager* lights = nullptr;
    std::int32_t elapsed = 0;
    std::int32_t phase = kIdle;

  private:
    void addLight();
    void removeLight();
    void setLightRadius(std::int32_t radius);
    void burn();
};
