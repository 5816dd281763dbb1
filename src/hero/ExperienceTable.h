// The experience at which each character level ends.
#pragma once
#include <cstdint>

namespace experience {

constexpr std::int32_t kMaxLevel = 60;

// Entry L (0..60) is the experience at which level L ends and level L + 1 begins; entry 0 is 0
// and entry 60 the level cap's. Levels outside 0..60 answer the nearest end.
std::uint32_t levelEnd(std::int32_t level);

}  // namespace experience
