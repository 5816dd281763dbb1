// A data archive for graphics tests: the palettes and colour-mix tables the image loader and the
// rendering context read at start, plus the test's own files; opened as the only archive.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/PaletteFile.h"
#include "encoders/ArchiveWriter.h"
#include "encoders/PaletteFiles.h"
#include "support/TempDir.h"

namespace testsupport {

class GfxArchive {
  public:
    // With basics, adds "palette\general.pal" (distinctPalette), "levels\towndata\town.pal"
    // (townPaletteBytes), the default (identity) and stone (every index to 200) tables, and the
    // fonts with their variants' tables (FontIconArchive.h).
    explicit GfxArchive(const std::vector<encoders::ArchiveEntry>& files, bool basics = true);
    // Closes the archives and deletes the image loader made on them.
    ~GfxArchive();
    GfxArchive(const GfxArchive&) = delete;
    GfxArchive& operator=(const GfxArchive&) = delete;

    static encoders::PaletteBytes townPaletteBytes();
    // The town palette as the game reads it from its file.
    static std::unique_ptr<Palette> townPalette() {
        std::vector<std::uint8_t> bytes = encoders::encodePal(townPaletteBytes());
        FileData file;
        file.size = static_cast<std::int32_t>(bytes.size());
        file.data.reset(new std::uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), file.data.get());
        return paletteFromFile(file);
    }
    static encoders::ColourMixBytes stoneMix();

  private:
    TempDir dir_;
};

}  // namespace testsupport
