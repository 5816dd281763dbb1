// The running frame of a menu picture sheet: a timer that steps the frame at the sheet's pace.
#pragma once
#include <cstdint>

struct UiArtSheet;

class SheetAnimation {
  public:
    // Adds the milliseconds; once the timer reaches the frame time it starts again at 0 and the
    // frame moves on, wrapping at the frame count. A missing sheet stays on frame 0.
    void advance(const UiArtSheet* sheet, std::int32_t milliseconds);
    void reset() {
        frame_ = 0;
        timer_ = 0;
    }

    std::int32_t frame() const { return frame_; }
    std::int32_t timer() const { return timer_; }

  private:
    std::int32_t frame_ = 0;
    std::int32_t timer_ = 0;
};
