// The synthetic font files, icon sheets and colour-mix tables the fonts and the cursor manager
// read, for graphics tests that build them for real.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/ArchiveWriter.h"

namespace testsupport {

// The index every entry of the table of variant slot s of font f maps to.
std::uint8_t fontVariantIndex(int font, int slot);
// The index the emerald item table (colour mix 200) maps everything to.
constexpr std::uint8_t kEmeraldIndex = 77;

// "ctrlpan\smaltext.cel", "data\medtexts.cel", "data\bigtgold.cel" and the variants' tables.
std::vector<encoders::ArchiveEntry> fontFiles();
// The three icon sheets and the emerald and infravision tables.
std::vector<encoders::ArchiveEntry> iconFiles();

}  // namespace testsupport
