// The game's key codes for keys that have no Unicode character, and the table from SDL's symbols.
#pragma once
#include <cstdint>

namespace keycode {
constexpr std::int32_t Backspace = 8;
constexpr std::int32_t Enter = 13;
constexpr std::int32_t Escape = 27;
constexpr std::int32_t F1 = 128;  // F1..F12 are 128..139
constexpr std::int32_t Insert = 140;
constexpr std::int32_t Home = 141;
constexpr std::int32_t Print = 142;
constexpr std::int32_t ScrollLock = 143;
constexpr std::int32_t Pause = 144;
constexpr std::int32_t Delete = 145;
constexpr std::int32_t End = 146;
constexpr std::int32_t PageUp = 147;
constexpr std::int32_t PageDown = 148;
constexpr std::int32_t NumLock = 149;
constexpr std::int32_t Up = 150;
constexpr std::int32_t Down = 151;
constexpr std::int32_t Left = 152;
constexpr std::int32_t Right = 153;
constexpr std::int32_t Ctrl = 154;
}  // namespace keycode

// The game key code of an SDL 1.2 key symbol; 0 for every key that reaches the game as
// its Unicode character instead.
std::int32_t translateKey(int sdlSymbol);
