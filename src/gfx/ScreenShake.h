// The screen shake: a list of swings of shrinking amplitude, each out, back, to the other side and
// back.
#pragma once
#include <cstdint>
#include <vector>

struct ShakeSwing {
    float amplitude = 0.0f;
    float speed = 0.0f;
};

struct ShakeOffset {
    float x = 0.0f;
    float y = 0.0f;
};

class ScreenShake {
  public:
    // Amplitude in pixels; each swing is decay (at most 0.9) times the previous one, down to 1.
    void start(float amplitude, float decay);
    void stop();
    void step(int ms);
    ShakeOffset offset() const;

    bool active() const { return active_; }
    const std::vector<ShakeSwing>& swings() const { return swings_; }
    float displacement() const { return displacement_; }
    float jitter() const { return jitter_; }
    bool side() const { return side_; }
    std::int32_t state() const { return state_; }
    std::int32_t index() const { return index_; }

  private:
    void nextSwing();
    void drawTilt();

    std::vector<ShakeSwing> swings_;
    float displacement_ = 0.0f;
    float jitter_ = 0.0f;  // degrees
    bool side_ = false;
    std::int32_t state_ = 0;
    std::int32_t index_ = 0;
    bool active_ = false;
};
