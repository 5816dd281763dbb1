// The character codes of the Enter and Escape keys, which reach the game's screens and panels
// as their characters, and the codes of the mouse buttons (the other keys are in keycode::).
#pragma once
#include <cstdint>

namespace inputcode {

inline constexpr std::int32_t kEnter = 13;
inline constexpr std::int32_t kEscape = 27;

inline constexpr std::int32_t kLeftButton = 1;
inline constexpr std::int32_t kRightButton = 3;

}  // namespace inputcode
