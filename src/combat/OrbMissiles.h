// The slow orb that works on its surroundings, the arrows of the fan and of traps, the invisible
// trail that leaves flames or lightning on every cell, and the charged bolt that wanders.
#pragma once
#include <cstdint>

#include "combat/ElementalMissile.h"

class OrbMissile : public Missile {
  public:
    static constexpr std::int32_t kMindMace = 23;
    static constexpr std::int32_t kFrozenOrb = 50;
    // The frost bolts the frozen orb sprays and bursts into.
    static constexpr std::int32_t kBoltRange = 350;
    static constexpr double kBoltSpeed = 0.32;

    OrbMissile(Level& level, std::int32_t kind, TilePoint cell, const HitRecord& hit, double angle,
               double range, double speed, std::int32_t interval);

    void tick(std::int32_t dt) override;
    void impact() override;

    HitRecord hitCopy;  // kept
    std::int32_t strikeInterval = 0;
    std::int32_t strikeElapsed = 0;
    std::int32_t emitAngle = 0;
    std::int32_t emitAngleStep = 0;
    std::int32_t emitCount = 0;

  private:
    void emit();
};

class ArrowMissile : public ElementalMissile {
  public:
    static constexpr std::int32_t kPlainKind = 1;

    ArrowMissile(Level& level, TilePoint cell, const HitRecord& physicalHit, const HitRecord& fire,
                 const HitRecord& lightning, const HitRecord& cold, const HitRecord& magic,
                 double angle, double range, double speed, std::int32_t pierce);
    // The traps' arrows: one record in all five places.
    ArrowMissile(Level& level, TilePoint cell, const HitRecord& hit, double angle, double range,
                 double speed);
    // The traps' arrows: a main record for the physical, cold and magic places.
    ArrowMissile(Level& level, TilePoint cell, const HitRecord& main, const HitRecord& fire,
                 const HitRecord& lightning, double angle, double range, double speed);

    // The kind whose graphics show the strongest elemental part; 1 for the plain arrow.
    static std::int32_t kindFor(const HitRecord& fire, const HitRecord& lightning,
                                const HitRecord& cold, const HitRecord& magic);

    void tick(std::int32_t dt) override;
    void impact() override;

    std::int32_t animated = 0;
};

class TrailMissile : public Missile {
  public:
    static constexpr std::int32_t kKind = 19;
    static constexpr std::int32_t kTrailKinds = 6;

    TrailMissile(Level& level, std::int32_t trailKind, TilePoint cell, const HitRecord& hit,
                 double angle, double range, double speed, std::int32_t effectA,
                 std::int32_t effectB, std::int32_t maxCells, bool withSound);

    void tick(std::int32_t dt) override;
    void onCellEntered() override;
    void impact() override {}

    TilePoint lastTrailCell;
    TilePoint trailStartCell;
    std::int32_t trailKind = 0;
    std::int32_t effectParamB = 0;
    std::int32_t effectParamA = 0;
    std::int32_t maxTrailCells = 0;
    std::int32_t trailSoundId = -1;
    std::int32_t trailSoundCountdown = 0;
};

class ChargedBoltMissile : public Missile {
  public:
    ChargedBoltMissile(Level& level, std::int32_t kind, TilePoint cell, const HitRecord& hit,
                       double angle, double range, double speed);

    void tick(std::int32_t dt) override;
    void impact() override;

    double leftAngle = 0;
    double rightAngle = 0;
    double launchAngle = 0;
    TilePoint lastCell{0, 0};
};
