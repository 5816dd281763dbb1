// The kinds of map effects: pools on the floor, lit flashes with a state, one-shot animated
// impacts, flickering lights, expiring fields and the wall that rises, holds and sinks.
#pragma once
#include <cstdint>

#include "world/MapEffect.h"

// A pool or splash left on the floor (kinds 3, 5, 22): it marks its kind's bit in the cell and
// lies on its last frame, under the sprites, until the world holds too many effects.
class FloorEffect : public MapEffect {
  public:
    FloorEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit);
    ~FloorEffect() override;

    void onAnimationEnd() override;
    void tick(std::int32_t ms) override;

    // 1 for kind 3, 2 for kind 5, 4 for kind 22.
    static std::uint32_t bitOf(std::int32_t kind);

  private:
    std::uint32_t bit_ = 0;
};

// Kind 19: a flash in one of four states that hits its own cell every interval until its
// lifetime runs out or its attacker dies.
class LitStateEffect : public MapEffect {
  public:
    LitStateEffect(TilePoint cell, Level& level, const HitRecord& hit);
    LitStateEffect(TilePoint cell, Level& level, const HitRecord& hit, std::int32_t px,
                   std::int32_t py);

    void setState(std::int32_t lightState, std::int32_t lifetimeMs, std::int32_t intervalMs);
    void start() override;
    void hitCells(std::int32_t& ms) override;
    void tick(std::int32_t ms) override;
    void onAnimationEnd() override { restartRow(); }
    void bindLevel(Level& level) override;

    std::int32_t lifetime = 0;
    std::int32_t interval = 0;
    std::int32_t intervalTimer = 0;
    std::int32_t radius = 5;
    std::int32_t lightState = 0;

  private:
    void lightUp();
};

// A one-shot impact of the kinds of its table: hits once at the start, plays its sound, lets
// its light swell and fade and finishes after its last frame (kind 30 stays as a decal).
class AnimatedEffect : public MapEffect {
  public:
    AnimatedEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit);

    void start() override;
    void tick(std::int32_t ms) override;
    void onAnimationEnd() override;
    void bindLevel(Level& level) override;

    std::int32_t lightMin = 0;
    std::int32_t lightMax = 0;
    std::int32_t radius = 0;
    bool hitsCentre = true;

  private:
    void playStartSound();
};

// An effect that hits on a timer until its lifetime runs out, restarting its row meanwhile;
// a lit one flickers a white light between its minimum and maximum.
class TimedEffect : public MapEffect {
  public:
    void start() override;
    void onAnimationEnd() override { restartRow(); }
    void bindLevel(Level& level) override;

    std::int32_t lifetime = 0;
    std::int32_t interval = 0;
    std::int32_t intervalTimer = 0;
    std::int32_t lightMin = 1;
    std::int32_t lightMax = 6;
    std::int32_t radius = 1;

  protected:
    TimedEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit,
                std::int32_t px, std::int32_t py, std::int32_t lifetimeMs, std::int32_t intervalMs,
                std::int32_t maxLight);
    // Switches the white light on at the current radius.
    void lightUp();
    // The light's flicker, then the lifetime (which also ends when the attacker is gone,
    // if asked), then the hits of every interval passed.
    void runTimers(std::int32_t ms, bool endsWithAttacker);

  private:
    bool lit_ = false;
};

// Kinds 37 and 47 at a pixel position: a flickering white light that hits its own cell.
class FlickerLightEffect : public TimedEffect {
  public:
    FlickerLightEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit,
                       std::int32_t px, std::int32_t py, std::int32_t lifetimeMs,
                       std::int32_t intervalMs);

    void hitCells(std::int32_t& ms) override;
    void tick(std::int32_t ms) override { runTimers(ms, true); }
};

// Kind 4: mode 0 a lit field on the floor, mode 1 a ring that hits the eight cells around.
class ExpiringEffect : public TimedEffect {
  public:
    ExpiringEffect(TilePoint cell, Level& level, const HitRecord& hit, std::int32_t mode,
                   std::int32_t lifetimeMs, std::int32_t intervalMs);

    void hitCells(std::int32_t& ms) override;
    void tick(std::int32_t ms) override { runTimers(ms, false); }

    std::int32_t mode = 0;
};

// Kinds 0 and 12: a wall segment that rises (mode 0), holds (1) and sinks (2).
class SoundingEffect : public MapEffect {
  public:
    SoundingEffect(std::int32_t kind, TilePoint cell, Level& level, const HitRecord& hit,
                   std::int32_t lifetimeMs, std::int32_t intervalMs, bool withSound);

    void update(std::int32_t ms) override;
    void start() override;
    void hitCells(std::int32_t& ms) override;
    void tick(std::int32_t ms) override;
    void onAnimationEnd() override;
    void bindLevel(Level& level) override;
    void startSinking();

    std::int32_t mode = 0;
    std::int32_t lifetime = 0;
    std::int32_t interval = 0;
    std::int32_t intervalTimer = 0;
    std::int32_t radius = 1;
    std::int32_t lightMin = 1;
    std::int32_t lightMax = 6;
    bool withSound = false;

  private:
    void lightUp();
    // Kind 12 runs its frames by mode.
    void stepWallFrames(std::int32_t ms);
};
