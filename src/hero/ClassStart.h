// What a new hero of each class starts with, as far as the hero selection shows it: the four
// attributes.
#pragma once
#include <array>
#include <cstdint>

namespace heroclass {

constexpr std::int32_t kClassCount = 6;

// Strength, magic, dexterity and vitality of a new hero of class 0 to 5; zeros for any other.
std::array<std::int32_t, 4> startingAttributes(std::int32_t heroClass);

}  // namespace heroclass
