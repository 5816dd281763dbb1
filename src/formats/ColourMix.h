// Colour-mix (TRN) tables: 256 bytes, byte i the colour index that replaces index i.
#pragma once
#include <cstdint>

#include "app/base/DataBuffer.h"

namespace colourmix {

constexpr std::uint32_t kTableBytes = 256;

// Long enough to be looked up with any index (longer files use their first 256 bytes).
bool isTable(const DataBuffer& table);
// Makes every entry 255 of a table 0, as the renderers do with the tables they read.
void zeroEntries255(DataBuffer& table);

}  // namespace colourmix
