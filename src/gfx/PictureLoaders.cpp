// Reading pictures out of the archives into palettes, image data and PCX pictures.
#include "gfx/PictureLoaders.h"

#include "common/ArchiveSet.h"
#include "common/Errors.h"
#include "common/LoaderError.h"
#include "common/Log.h"
#include "common/PaletteFile.h"

// Reads picture files through the archive set and passes their bytes to the matching decoder. A
// missing animation or PCX file raises, while a damaged one is logged and the caller still gets
// its object back, so callers must check whether it is loaded. Palettes answer null instead,
// unless required.
const char* const kTownPaletteFile = "levels\\towndata\\town.pal";
const char* const kGeneralPaletteFile = "palette\\general.pal";

std::unique_ptr<Palette> loadPalette(const std::string& path) {
    std::unique_ptr<Palette> palette = paletteFromFile(ArchiveSet::instance().readFile(path));
    if (!palette) Log::writeLine("GFX: No palette in " + path + ".");
    return palette;
}

std::unique_ptr<Palette> requirePalette(const std::string& path) {
    std::unique_ptr<Palette> palette = loadPalette(path);
    if (!palette) throw gfxerror::gfxError("Failed to create palette file: " + path + ".");
    return palette;
}

Palette* loadTownPalette(std::unique_ptr<Palette>& slot) {
    // A failed load leaves the slot empty, so the next call tries the file again.
    if (!slot) slot = loadPalette(kTownPaletteFile);
    return slot.get();
}

ImageData& loadAnimation(const std::string& path, ImageData& image) {
    FileData file = ArchiveSet::instance().readFile(path);
    if (file.empty()) raiseCannotRead("animation", path);
    // Done after the read, so a missing file leaves the old frames in place.
    if (image.loaded()) image.unload();
    // The refusal itself is logged by the image data; the line here names the file.
    if (!image.load(std::move(file))) Log::writeLine("GFX: Animation " + path + " is damaged.");
    return image;
}

PcxImage& loadPcxImage(const std::string& path, PcxImage& picture, bool keyed) {
    FileData file = ArchiveSet::instance().readFile(path);
    if (file.empty()) raiseCannotRead("pcx image", path);
    picture.freePixels();
    // Must precede decode, which consults the flag while it builds the texels.
    picture.keyed = keyed;
    if (!picture.decode(file.data.get(), static_cast<std::size_t>(file.size))) {
        Log::writeLine("GFX: PCX image " + path + " is damaged.");
    }
    return picture;
}
