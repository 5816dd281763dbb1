// The codes of the mouse buttons the tests press (the keys' codes are in keycode::).
#pragma once
#include <cstdint>

namespace inputcode {

inline constexpr std::int32_t kLeftButton = 1;
inline constexpr std::int32_t kRightButton = 3;

}  // namespace inputcode
