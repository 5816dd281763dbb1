// The colour-cycling step and the catch-up run when a level palette is replaced.
#include "gfx/PaletteCycle.h"

#include "formats/Palette.h"

void PaletteCycle::step(Palette* level, Palette* general) {
    if (cycleStart >= 0 && level) level->rotate(cycleStart, cycleStart + cycleCount);
    if (cycleCount > 0) ++cycleSteps;
    if (general) general->rotate(kGeneralFirst, kGeneralLast);
}

int PaletteCycle::catchUp(Palette* level, Palette* general) {
    if (cycleCount <= 0) return 0;
    int steps = 0;
    const std::int64_t target = static_cast<std::int64_t>(cycleCount) + cycleStart;
    while (cycleSteps < target) {
        step(level, general);
        ++steps;
    }
    return steps;
}
