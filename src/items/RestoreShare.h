// The share of maximum life or mana a potion or a read spell book gives back.
#pragma once
#include <cstdint>

namespace restoreclass {
constexpr int kWarrior = 0, kRogue = 1, kSorceror = 2;
}  // namespace restoreclass

// From an eighth to three eighths of the maximum, both ends twice as much for the class the
// restore suits and half as much again for a rogue, then drawn between them. A potion draws only
// when the ends differ; a book always draws once (drawAlways).
std::int32_t restoreShare(double maximum, int heroClass, int doublingClass, bool drawAlways);
