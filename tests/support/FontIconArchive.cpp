// Archive entries of synthetic fonts, icon sheets and flat colour-mix tables.
#include "support/FontIconArchive.h"

#include "encoders/FontFiles.h"
#include "encoders/IconSheets.h"
#include "encoders/PaletteFiles.h"
#include "gfx/FontTables.h"
#include "gfx/IconTable.h"

namespace testsupport {

namespace {

// All entries hold the same index, so whichever colour a pixel starts with, it comes out of this
// table as that one index.
encoders::Bytes flatMix(std::uint8_t index) {
    encoders::ColourMixBytes table{};
    table.fill(index);
    return encoders::encodeTrn(table);
}

}  // namespace

// Slot 1 gives 101 for font 0 and 111 for fonts 1 and 2, so the index of a drawn pixel tells which
// table was applied.
std::uint8_t fontVariantIndex(int font, int slot) {
    // Fonts 1 and 2 share their coloured variant's table.
    return static_cast<std::uint8_t>((font == 0 ? 100 : 110) + slot);
}

std::vector<encoders::ArchiveEntry> fontFiles() {
    std::vector<encoders::ArchiveEntry> files;
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        files.emplace_back(spec.fileName, encoders::syntheticFontFile(font));
        // Slot 0 gets no table, so a font with a variantCount of 1 adds just its font file.
        for (int slot = 1; slot < spec.variantCount; ++slot)
            files.emplace_back(spec.variants[slot].colourMixFile,
                               flatMix(fontVariantIndex(font, slot)));
    }
    return files;
}

std::vector<encoders::ArchiveEntry> iconFiles() {
    std::vector<encoders::ArchiveEntry> files;
    for (int sheet = 0; sheet < icons::kSheetCount; ++sheet)
        files.emplace_back(icons::sheetFile(sheet), encoders::syntheticIconSheet(sheet));
    // The two tables map to different indices, 77 and 90, so a test can tell which one coloured an
    // icon.
    files.emplace_back("items\\itemtrn\\gem_emerald.trn", flatMix(kEmeraldIndex));
    files.emplace_back("plrgfx\\infra.trn", flatMix(90));
    return files;
}

}  // namespace testsupport
