// The missiles that fly straight or fall and leave a map effect where they end: the bolt, the
// sweeping wave, the falling shard or meteor and the invisible rain that drops them.
#pragma once
#include <cstdint>

#include "combat/Missile.h"
#include "world/RandomBag.h"

// The acid pool a kind-0 bolt or a monster leaves: it lasts (rand() % 15000) / 20 +
// (strength + 1) x 2000 ms, strength being the third callback argument of the hit behind it.
MapEffect* newAcidPool(Level& level, TilePoint cell, const HitRecord& record,
                       std::int32_t strength);

// The common projectile: struck by the first target that accepts its hit.
class BoltMissile : public Missile {
  public:
    BoltMissile(Level& level, std::int32_t kind, TilePoint cell, const HitRecord& hit,
                const HitRecord& blastHit, double angle, double range, double speed);

    void tick(std::int32_t dt) override { advanceAnimation(dt); }
    void impact() override;

    HitRecord directHit;  // kept, not read
    HitRecord blastHit;   // handed to the effect the impact leaves
};

// A front that strikes whatever stands on its cell every interval, without being stopped by it.
class WaveMissile : public Missile {
  public:
    WaveMissile(Level& level, std::int32_t kind, TilePoint cell, const HitRecord& hit, double angle,
                double range, double speed, std::int32_t strikeInterval);

    void tick(std::int32_t dt) override;
    void impact() override;

    HitRecord hitCopy;
    std::int32_t strikeInterval = 0;
    std::int32_t strikeElapsed = 0;

  private:
    void strike();
};

// Drops onto its landing cell from above and strikes there; nothing stops it on its way.
class FallingMissile : public Missile {
  public:
    FallingMissile(Level& level, std::int32_t kind, TilePoint landingCell,
                   const HitRecord& landingHit, const HitRecord& blastHit, double fallHeight,
                   double speed);

    void tick(std::int32_t dt) override { advanceAnimation(dt); }
    void update(std::int32_t dt) override;
    void impact() override;
    bool isDrawable() const override { return true; }

    HitRecord landingHit;
    HitRecord blastHit;
    double landingY = 0;
    std::int32_t lightRadius = 0;
    std::int32_t maxLightRadius = 0;
};

// An invisible emitter that drops falling missiles on random visible cells of a square around
// its cell, one every interval.
class RainMissile : public Missile {
  public:
    static constexpr std::int32_t kSoundInterval = 1750;

    RainMissile(Level& level, std::int32_t kind, TilePoint centre, const HitRecord& hit,
                const HitRecord& fallHit, double fallHeight, double speed,
                std::int32_t dropInterval, std::int32_t dropRadius, std::int32_t dropSpacing,
                std::int32_t dropCount);

    void update(std::int32_t dt) override;
    void impact() override { state = kFinished; }

    HitRecord fallHit;
    std::int32_t dropInterval = 0;
    std::int32_t dropElapsed = 0;
    std::int32_t soundCountdown = 0;
    std::int32_t dropsLeft = 0;
    std::int32_t dropRadius = 0;
    std::int32_t dropSpacing = 1;
    RandomBag dropCells;

  private:
    void fillBag();
    void dropOne();
};
