// The missiles that choose their targets while they fly: the hero's guided arrow, which steers
// after a locked target, and the homing spirit, which walks the floor along paths like a monster.
#pragma once
#include <cstdint>
#include <deque>

#include "combat/ElementalMissile.h"
#include "common/EntityRef.h"

class HitTarget;

class GuidedMissile : public ElementalMissile {
  public:
    static constexpr std::int32_t kKind = 42;
    // How far around itself the arrow looks for its next target.
    static constexpr std::int32_t kSearchRings = 10;
    static constexpr std::int32_t kSearchCount = 5;
    static constexpr std::int32_t kSightDistance = 200;
    static constexpr std::int32_t kSightStep = 5;

    GuidedMissile(Level& level, TilePoint startCell, TilePoint targetCell,
                  const HitRecord& physicalHit, const HitRecord& fire, const HitRecord& lightning,
                  const HitRecord& cold, const HitRecord& magic, std::uint32_t excludeMask,
                  double angle, double range, double speed, std::int32_t pierce);

    void tick(std::int32_t dt) override;
    void onCellEntered() override;
    void impact() override;

    HitTarget* lockedTarget = nullptr;
    EntityRef lockedTargetRef{0, -1, false};
    std::int32_t retargeting = 0;
    TilePoint targetCell;
    std::uint32_t excludeMask = 0;

  private:
    // Locks onto the target standing on the cell unless its category is excluded.
    void lockOnto(TilePoint c);
    void dropLock();
    void turnToward(TilePoint c);
};

class HomingMissile : public Missile {
  public:
    static constexpr std::int32_t kFirstPathLimit = 50;
    static constexpr std::int32_t kRefusedPathLimit = 8;
    static constexpr std::size_t kStepsTakenPerPath = 8;
    static constexpr std::int32_t kPathRange = 20;
    static constexpr std::uint32_t kPathBlocking = 0x20;
    // Bits of homingFlags.
    static constexpr std::int32_t kStepping = 1;
    static constexpr std::int32_t kPastHalf = 2;

    HomingMissile(Level& level, std::int32_t kind, TilePoint startCell, TilePoint targetCell,
                  const HitRecord& hit, const HitRecord& blastHit, std::int32_t steps, double speed,
                  std::uint32_t excludeMask);

    // Counts as standing on its new cell from the half of each step on.
    TilePoint cell() const override {
        return (homingFlags & kPastHalf) ? currentCell : previousCell;
    }
    void update(std::int32_t dt) override;
    void impact() override;

    TilePoint targetCell;
    std::int32_t stepsLeft = 0;
    std::int32_t moveDirection = 0;
    std::deque<TilePoint> pathCells;
    HitRecord blastHit;
    std::int32_t stepOffset = 0;
    float stepProgress = 0;
    std::int32_t pathLimit = kFirstPathLimit;
    std::int32_t homingFlags = kPastHalf;
    std::uint32_t excludeMask = 0;

  private:
    void nextStep();
    void moveWithinStep(std::int32_t dt);
    void planPath();
    // With nothing better it walks on straight.
    void appendStraightStep();
};
