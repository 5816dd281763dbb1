// The sentry: rises out of the floor at a cell, scans for targets every interval and shoots
// bolts at them for its lifetime, then sinks away. The guardian (kind 14) shoots fire bolts at
// one target a scan; the sentinel (kind 31) frost bolts at several, and follows its owner.
#pragma once
#include <cstdint>

#include "combat/Missile.h"
#include "common/EntityRef.h"

class SentryMissile : public Missile {
  public:
    static constexpr std::int32_t kGuardian = 14;
    static constexpr std::int32_t kSentinel = 31;
    // sentryState values.
    static constexpr std::int32_t kRising = 0;
    static constexpr std::int32_t kSinking = 1;
    static constexpr std::int32_t kFiring = 2;
    static constexpr std::int32_t kIdle = 3;
    // Bits of sentryFlags.
    static constexpr std::int32_t kForward = 1;
    static constexpr std::int32_t kBackward = 2;
    static constexpr std::int32_t kBusy = 4;
    // The cell flag a standing sentry puts on its cell, which keeps others off it.
    static constexpr std::uint32_t kStandFlag = 0x20;
    static constexpr std::int32_t kScanRings = 56;
    static constexpr std::int32_t kShotReach = 11;
    static constexpr std::int32_t kShotRange = 650;
    // A sentinel farther than this from its owner rises again next to him.
    static constexpr std::int32_t kLeash = 6;

    // The owner is the hero who summoned it, known by his reference in the world's targets:
    // once the world no longer knows him, the sentry counts him as dead.
    SentryMissile(TilePoint cell, Level& level, EntityRef owner, std::int32_t kind,
                  const HitRecord& hit, double speed, std::int32_t lifetime,
                  std::int32_t fireInterval);

    // The light pulse.
    void tick(std::int32_t dt) override;
    void advanceAnimation(std::int32_t dt) override;
    void bindLevel(Level& level) override;
    void update(std::int32_t dt) override;
    void impact() override {}
    bool isDrawable() const override { return true; }

    EntityRef owner;
    std::int32_t sentryState = kRising;
    std::int32_t sentryFlags = 0;
    TilePoint targetCell;
    TilePoint destinationCell;
    std::int32_t lightRadius = 1;
    std::int32_t maxLightRadius = 7;
    std::int32_t minLightRadius = 1;
    std::int32_t lifetime = 0;
    std::int32_t fireInterval = 0;
    std::int32_t fireCountdown = 0;
    // Whether it put the stand flag on its cell itself: it takes off only its own.
    bool holdsCell = false;

  private:
    void attachKindLight();
    void enterState(std::int32_t s);
    void place();
    void sink();
    void think();
    void fire();
    void endAnimation();
    // The owner as the world knows him now; null once he has gone.
    HitTarget* ownerNow() const;
    std::int32_t rowFrameTime() const;
};
