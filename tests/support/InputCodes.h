// The key and mouse button codes the game's screens and panels are handed.
#pragma once
#include <cstdint>

namespace inputcode {

inline constexpr std::int32_t kEnter = 13;
inline constexpr std::int32_t kEscape = 27;
inline constexpr std::int32_t kUpKey = 150;
inline constexpr std::int32_t kDownKey = 151;
inline constexpr std::int32_t kLeftKey = 152;
inline constexpr std::int32_t kRightKey = 153;

inline constexpr std::int32_t kLeftButton = 1;
inline constexpr std::int32_t kRightButton = 3;

}  // namespace inputcode
