// The frame rate the FPS overlay shows: frames counted at each frame's start over a window of
// about half a second, the rate of the last full window.
#pragma once
#include <cstdint>

class FrameRate {
  public:
    static constexpr std::uint32_t kWindowMs = 500;

    // A frame starts at now (ms, as the video clock counts).
    void frameAt(std::uint32_t now);
    // Frames a second over the last full window; 0 until one has passed.
    float perSecond() const { return rate_; }

  private:
    bool started_ = false;
    std::uint32_t windowStart_ = 0;
    std::uint32_t frames_ = 0;
    float rate_ = 0.0f;
};
