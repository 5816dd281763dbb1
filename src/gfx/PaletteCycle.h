// Colour cycling: the level palette's lava or water range and the general palette's entries 1 to 31
// rotate one step every 50 ms.
#pragma once
#include <cstdint>

class Palette;

class PaletteCycle {
  public:
    // The general palette's cycled range.
    static constexpr int kGeneralFirst = 1;
    static constexpr int kGeneralLast = 32;

    // One step: rotate the level palette's range when cycleStart >= 0, count the step when
    // cycleCount > 0, then rotate the general palette's range. A missing palette is skipped.
    void step(Palette* level, Palette* general);
    // Steps until cycleSteps reaches cycleCount + cycleStart; nothing while cycleCount is 0
    // (the step would never be counted). Answers the number of steps made.
    int catchUp(Palette* level, Palette* general);

    std::int32_t cycleCount = 0;
    std::int32_t cycleStart = 0;
    std::int32_t cycleSteps = 0;
};
