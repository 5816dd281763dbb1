// Counting frames for the FPS overlay.
#include "app/FrameRate.h"

void FrameRate::frameAt(std::uint32_t now) {
    if (!started_) {
        started_ = true;
        windowStart_ = now;
        frames_ = 0;
        return;
    }
    ++frames_;
    // Unsigned: the clock wrapping round still gives the time between.
    const std::uint32_t elapsed = now - windowStart_;
    if (elapsed < kWindowMs) return;
    rate_ = static_cast<float>(frames_) * 1000.0f / static_cast<float>(elapsed);
    windowStart_ = now;
    frames_ = 0;
}
