// The mana orb: a turret that locks on the hero within reach, charges and discharges
// lightning at him, and breaks when its life runs out.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actors/DungeonObject.h"

class LightManager;
class LightSource;

class ManaOrbObject : public DungeonObject {
  public:
    enum OrbState : std::int32_t { kDestroyed = 0, kIdle = 1, kCharging = 2, kDischarging = 3 };
    static constexpr std::int32_t kReachCells = 12;
    static constexpr std::int32_t kRestMs = 3000;
    static constexpr std::int32_t kBreakSound = 28;  // misc "elecimp1.wav", kept
    static constexpr std::int32_t kHitSound = 42;    // misc "grdlanch.wav"

    ManaOrbObject(TilePoint cell, std::int32_t objectType);
    ~ManaOrbObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return orbState != kDestroyed && pickTest(x, y, 36, false);
    }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    // Any caller breaks it.
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void reset() override;
    void unbind() override { removeLight(); }
    void displayName(std::string& out) const override { out = "MANA ORB"; }
    std::int32_t labelHeight() const override;
    bool targetBarInfo(TargetBarInfo& out) const override;
    bool takeHit(const HitRecord& hit) override;

    double maxLife = 0;
    std::array<std::int32_t, 5> resistances{};  // physical, magic, fire, lightning, cold
    HitTarget* target = nullptr;
    EntityRef targetRef{};
    std::int32_t orbState = kIdle;
    std::int32_t idleTimer = 0;
    std::int32_t elapsed = 0;
    std::unique_ptr<LightSource> light;
    std::int32_t lightSlot = -1;
    std::int32_t lightRadius = 0;
    LightManager* lights = nullptr;

  private:
    // Registration, cell, strength and hittable, as at binding.
    void standUp();
    void addLight();
    void removeLight();
    void discharge();
};
