// Random draws built on the game's generator.
#pragma once
#include <cstdint>
#include <vector>

// Uniform in the closed range between the smaller and the larger bound.
std::int32_t randomBetween(std::int32_t first, std::int32_t second);
// rand() mod (high - low + 1) + low; high below low answers low.
std::int32_t randomInRange(std::int32_t high, std::int32_t low);
// Appends value and swaps it with a random element, so taking from the end is a random pick.
bool pushShuffled(std::vector<std::int32_t>& bag, std::int32_t value);
