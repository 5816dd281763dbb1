// Swing stepping and the offset of the world quad while the screen shakes.
#include "gfx/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"

// Amplitude and speed shrink together, so the swings take about equally long. Amplitude 4 with
// decay 0.5 queues 4, 2 and 1 at speeds 1, 0.5 and 0.25. The cap on decay makes the loop reach its
// end; an amplitude below 1 queues nothing.
void ScreenShake::start(float amplitude, float decay) {
    decay = std::min(decay, 0.9f);
    float a = amplitude;
    float s = 1.0f;
    while (a >= 1.0f) {
        swings_.push_back(ShakeSwing{a, s});
        a *= decay;
        s *= decay;
    }
    displacement_ = 0.0f;
    drawTilt();
    state_ = 1;
    active_ = true;
}

void ScreenShake::stop() {
    swings_.clear();
    displacement_ = 0.0f;
    jitter_ = 0.0f;
    side_ = false;
    state_ = 0;
    index_ = 0;
    active_ = false;
}

// The tilt is 0 to 24 degrees. Swapping the two draws would give other shakes for the same random
// sequence.
void ScreenShake::drawTilt() {
    jitter_ = static_cast<float>(crt::rand() % 25);
    side_ = crt::rand() % 2 == 0;
}

// Zeroing the displacement drops any overshoot past the centre before the next swing.
void ScreenShake::nextSwing() {
    ++index_;
    displacement_ = 0.0f;
    drawTilt();
}

// The states run 1, 3, 2, 4 and back to 1: out and back on one side, then on the other. Each out
// and back uses up one swing, and running out of swings stops the shake.
void ScreenShake::step(int ms) {
    if (!active_) return;
    if (index_ < 0 || index_ >= static_cast<std::int32_t>(swings_.size())) {
        stop();
        return;
    }
    const ShakeSwing swing = swings_[index_];
    const float move = swing.speed * ms;
    switch (state_) {
        case 1:
            displacement_ += move;
            if (displacement_ >= swing.amplitude) state_ = 3;
            break;
        case 2:
            displacement_ -= move;
            if (displacement_ <= -swing.amplitude) state_ = 4;
            break;
        case 3:
            displacement_ -= move;
            if (displacement_ <= 0.0f) {
                state_ = 2;
                nextSwing();
            }
            break;
        case 4:
            displacement_ += move;
            if (displacement_ >= 0.0f) {
                state_ = 1;
                nextSwing();
            }
            break;
        default:
            break;
    }
}

ShakeOffset ScreenShake::offset() const {
    float angle = 0.0f;
    if (state_ == 1 || state_ == 3) {
        angle = side_ ? 270.0f + jitter_ : 270.0f - jitter_;
    } else if (state_ == 2 || state_ == 4) {
        angle = side_ ? 90.0f - jitter_ : 90.0f + jitter_;
    }
    const float radians = angle * 3.1415927f / 180.0f;
    // The angle already carries the side, so only the distance counts; a negative displacement
    // would otherwise flip the direction back.
    const float d = std::fabs(displacement_);
    return ShakeOffset{std::cos(radians) * d, std::sin(radians) * d};
}
