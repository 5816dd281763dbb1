// The clock of the small spinning markers of menus and dialogs: eight frames, one every 60 ms.
#pragma once
#include <cstdint>

class UiBlinkTimer {
  public:
    static constexpr std::int32_t kPeriodMs = 480;
    static constexpr std::int32_t kStepMs = 60;
    // The marker sheets in the interface pictures.
    static constexpr int kSmallMarkerSheet = 14;  // "data\pentspn2.cel", 12 x 12
    static constexpr int kLargeMarkerSheet = 13;  // "data\PentSpin.cel", 48 x 48

    static UiBlinkTimer& instance();

    // Once per frame; the marker moves at most one frame per call.
    void advance(std::int32_t elapsedMs);
    // The marker frame to draw, 0 to 7.
    std::int32_t step() const { return step_; }

  private:
    std::int32_t elapsedMs_ = 0;
    std::int32_t step_ = 0;
    std::int32_t nextStepAtMs_ = kStepMs;
};
