// Looped animations: their layer and the plays counted down to their own end.
#include "actors/LoopedAnimObject.h"

void LoopedAnimObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    // The explosions, the ghost and the vapour are drawn over everything standing there.
    layer = (type == 26 || type == 27 || type == 31 || type == 62) ? 5 : 2;
    active = true;
    bound = true;
}

void LoopedAnimObject::update(std::int32_t ms) {
    if (!active) return;
    const std::int32_t step = frameTime();
    elapsed += ms;
    if (step <= 0 || elapsed < step) return;
    elapsed -= step;
    ++frame;
    if (frame < frameCount()) return;
    --count;
    if (count > 0) {
        frame = 0;
        elapsed = 0;
        return;
    }
    frame = frameCount() - 1;
    // The world takes it out of the level and deletes it.
    active = false;
}
