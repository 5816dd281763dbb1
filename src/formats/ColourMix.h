// Colour-mix (TRN) tables: 256 bytes, byte i the colour index that replaces index i.
#pragma once
#include <cstddef>
#include <cstdint>

namespace colourmix {

constexpr std::uint32_t kTableBytes = 256;

// Long enough to be looked up with any index (longer files use their first 256 bytes).
bool isTable(const std::uint8_t* table, std::size_t size);
// Makes every entry 255 of a table 0, as the renderers do with the tables they read.
void zeroEntries255(std::uint8_t* table, std::size_t size);

}  // namespace colourmix
