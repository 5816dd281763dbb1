// Palette chunks: skips, copies from the palette before the chunk, and new 6-bit colours.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace smacker {

using Palette = std::array<std::uint8_t, 768>;  // red, green, blue per entry

// Applies the chunk (its first byte included) to palette. False, with palette unchanged,
// when the chunk is damaged: longer than size, or running past entry 255.
bool applyPaletteChunk(const std::uint8_t* chunk, std::size_t size, Palette& palette);

}  // namespace smacker
