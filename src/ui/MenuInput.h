// The mouse buttons a turned wheel reports to the menus, and the sounds of the menus' cursor.
#pragma once
#include <cstdint>

constexpr std::int32_t kWheelUpButton = 3;
constexpr std::int32_t kWheelDownButton = 4;
constexpr int kMenuMoveSound = 65;    // "titlemov.wav"
constexpr int kMenuSelectSound = 66;  // "titlslct.wav"
