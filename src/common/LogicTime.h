// The logic delta: milliseconds of the current tick (at most 75), read by every per-tick
// update of the game; 0 outside the tick.
#pragma once
#include <cstdint>

namespace logictime {

constexpr std::int32_t kMaxDelta = 75;

std::int32_t delta();

// Sets the delta for the length of one tick and puts it back to 0 afterwards.
class TickScope {
  public:
    explicit TickScope(std::int32_t milliseconds);
    ~TickScope();
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;
};

}  // namespace logictime
