// The spinning markers' clock.
#include "ui/PanelBlinkTimer.h"

UiBlinkTimer& UiBlinkTimer::instance() {
    static UiBlinkTimer timer;
    return timer;
}

void UiBlinkTimer::advance(std::int32_t elapsedMs) {
    elapsedMs_ += elapsedMs;
    if (elapsedMs_ >= kPeriodMs) {
        elapsedMs_ = 0;
        step_ = 0;
        nextStepAtMs_ = kStepMs;
    }
    // The threshold follows from the step, so after a 200 ms call the marker shows frame 1 and
    // catches up over later calls.
    if (elapsedMs_ > nextStepAtMs_) {
        ++step_;
        nextStepAtMs_ = (step_ + 1) * kStepMs;
    }
}
