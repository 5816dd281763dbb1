// The image loader's palettes, colour mix and the create operations that wrap its builds.
#include "gfx/ImageLoader.h"

#include <cstdio>

#include "common/Errors.h"
#include "formats/ColourMix.h"
#include "formats/Palette.h"
#include "gfx/ArchiveReads.h"
#include "gfx/PictureLoaders.h"

namespace {

// Owns the single loader; null before the first instance() and after destroyInstance().
std::unique_ptr<ImageLoader> theLoader;
// Kept outside the loader, so it can be set before one exists and survives destroyInstance().
bool listCompressionSetting = true;

// The pattern must hold exactly two %s, the kind and then the file. A message longer than 319
// characters is cut, not overrun.
[[noreturn]] void failed(const char* pattern, const char* kind, const std::string& file) {
    char message[320];
    std::snprintf(message, sizeof message, pattern, kind, file.c_str());
    throw gfxerror::gfxError(message);
}

const char* messageOf(ImageFormat format) {
    switch (format) {
        case ImageFormat::Icel:
            return "Failed to create ICEL texture %s: %s.";
        case ImageFormat::Acel:
            return "Failed to create ACEL texture %s: %s.";
        case ImageFormat::Cl2:
            return "Failed to create CL2 texture %s: %s.";
        case ImageFormat::Pcx:
            return "Failed to create PCX texture %s: %s.";
        case ImageFormat::Png:
            return "Failed to create PNG texture %s: %s.";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "Failed to create texture %s: %s.";
}

}  // namespace

ImageLoader& ImageLoader::instance() {
    // When the constructor throws, theLoader stays null and the next call tries again from the
    // start.
    if (!theLoader) theLoader.reset(new ImageLoader());
    return *theLoader;
}

// References from instance() dangle after this; the next instance() builds a new loader and reads
// its palettes again.
void ImageLoader::destroyInstance() {
    theLoader.reset();
}

bool ImageLoader::exists() {
    return theLoader != nullptr;
}

void ImageLoader::setListCompression(bool compressed) {
    listCompressionSetting = compressed;
}

bool ImageLoader::listCompression() {
    return listCompressionSetting;
}

ImageLoader::ImageLoader() {
    // Every palette index starts with alpha 255.
    alphaTable_.fill(255);
    generalPalette_ = requirePalette(kGeneralPaletteFile);
    if (!loadTownPalette(townPalette_))
        failed("Failed to create %s file: %s.", "palette", kTownPaletteFile);
    // currentPalette_ only borrows: it points at generalPalette_ here and at ownedCurrent_ after
    // setPalette.
    currentPalette_ = generalPalette_.get();
}

// The body runs before the members are destroyed, so the palette and the table both still exist
// while they are parted.
ImageLoader::~ImageLoader() {
    releaseColourMix();
}

void ImageLoader::releaseColourMix() {
    // The palette lets go of the table before its bytes are freed on the next line. Without a
    // table bound this does no harm to the loader's own state, so callers need not ask first.
    if (currentPalette_) currentPalette_->setColourMix(nullptr, 0);
    colourMix_.reset();
}

void ImageLoader::setPalette(const std::string& paletteFile) {
    // Read into a local first: if this throws, the current palette, its name and its colour mix
    // stay as they were.
    std::unique_ptr<Palette> palette = requirePalette(paletteFile);
    // Must come before the assignment to ownedCurrent_, which destroys a palette set earlier, the
    // one currentPalette_ may still point at. The new palette starts without a mix, so setColorMix
    // has to follow setPalette, not precede it.
    if (currentPalette_) currentPalette_->setColourMix(nullptr, 0);
    currentPaletteName_ = paletteFile;
    ownedCurrent_ = std::move(palette);
    currentPalette_ = ownedCurrent_.get();
}

void ImageLoader::resetPalette() {
    // Goes first because it works through currentPalette_, which would dangle once ownedCurrent_
    // is reset.
    releaseColourMix();
    ownedCurrent_.reset();
    currentPalette_ = generalPalette_.get();
}

// The answer is null only without a current palette; an unreadable table throws instead. The
// palette answered still belongs to the loader.
Palette* ImageLoader::setColorMix(const std::string& trnFile, bool zero255) {
    if (!currentPalette_) return nullptr;
    // The old table goes before the new one is read, so after a failed read no mix is bound at
    // all.
    releaseColourMix();
    std::unique_ptr<DataBuffer> table = gfxfiles::readColourMix(trnFile);
    if (!table) failed("Failed to create %s file: %s.", "color mix", trnFile);
    // Done on the loader's own table before the palette is given it.
    if (zero255) colourmix::zeroEntries255(table->data(), table->size());
    colourMix_ = std::move(table);
    // Binds the bytes colourMix_ now owns, which is why the table is stored first.
    currentPalette_->setColourMix(colourMix_->data(), colourMix_->size());
    return currentPalette_;
}

std::unique_ptr<Image> ImageLoader::createSingle(ImageFormat format, int frame, bool compressed,
                                                 const std::string& file, int forcedWidth,
                                                 int forcedHeight) {
    // buildImage takes neither the compression nor the format as a parameter, so both are left in
    // members before the call. They keep these values until the next create operation.
    compressed_ = compressed;
    format_ = format;
    std::unique_ptr<TextureBuild> build = buildImage(frame, file, forcedWidth, forcedHeight);
    // A build that answers null becomes an exception, so callers get an Image or a gfxError, never
    // null.
    if (!build) failed(messageOf(format), "image", file);
    // The Image takes the build over and with it the duty to delete its textures.
    return std::make_unique<Image>(std::move(build));
}

std::unique_ptr<Image> ImageLoader::createIcelImage(int frame, bool compressed,
                                                    const std::string& file, int forcedWidth,
                                                    int forcedHeight) {
    return createSingle(ImageFormat::Icel, frame, compressed, file, forcedWidth, forcedHeight);
}

std::unique_ptr<Image> ImageLoader::createAcelImage(int frame, bool compressed,
                                                    const std::string& file, int forcedWidth,
                                                    int forcedHeight) {
    return createSingle(ImageFormat::Acel, frame, compressed, file, forcedWidth, forcedHeight);
}

std::unique_ptr<Image> ImageLoader::createPcxImage(bool keyed, const std::string& file) {
    // PCX images have no compression parameter: the flag is set on each call, so a value left by
    // an earlier create does not carry over.
    compressed_ = true;
    format_ = ImageFormat::Pcx;
    std::unique_ptr<TextureBuild> build = buildPcxImage(keyed, file);
    if (!build) failed(messageOf(ImageFormat::Pcx), "image", file);
    return std::make_unique<Image>(std::move(build));
}

std::unique_ptr<Image> ImageLoader::createPngImage(bool compressed, const std::string& file) {
    // Set ahead of buildPngImage, which is given the file name alone.
    compressed_ = compressed;
    format_ = ImageFormat::Png;
    std::unique_ptr<TextureBuild> build = buildPngImage(file);
    if (!build) failed(messageOf(ImageFormat::Png), "image", file);
    return std::make_unique<Image>(std::move(build));
}

// The shared path of the three range operations below. It follows createSingle, with "sheet" in
// the error message and an ImageSheet around the build.
std::unique_ptr<ImageSheet> ImageLoader::createSheet(ImageFormat format, int first, int last,
                                                     int forcedWidth, int forcedHeight,
                                                     const std::string& file, bool compressed) {
    compressed_ = compressed;
    format_ = format;
    std::unique_ptr<SheetBuild> build = buildSheet(first, last, forcedWidth, forcedHeight, file);
    if (!build) failed(messageOf(format), "sheet", file);
    return std::make_unique<ImageSheet>(std::move(build));
}

std::unique_ptr<ImageSheet> ImageLoader::createCl2Sheet(int first, int last, int forcedWidth,
                                                        int forcedHeight, const std::string& file,
                                                        bool compressed) {
    // The four ints in a row must keep this order: a swapped pair, such as last and forcedWidth,
    // would still compile.
    return createSheet(ImageFormat::Cl2, first, last, forcedWidth, forcedHeight, file, compressed);
}

std::unique_ptr<ImageSheet> ImageLoader::createAcelSheet(int first, int last, int forcedWidth,
                                                         int forcedHeight, const std::string& file,
                                                         bool compressed) {
    // Here the format goes first and the compression last, while createSingle takes the
    // compression ahead of the file.
    return createSheet(ImageFormat::Acel, first, last, forcedWidth, forcedHeight, file, compressed);
}

std::unique_ptr<ImageSheet> ImageLoader::createIcelSheet(int first, int last, int forcedWidth,
                                                         int forcedHeight, const std::string& file,
                                                         bool compressed) {
    return createSheet(ImageFormat::Icel, first, last, forcedWidth, forcedHeight, file, compressed);
}

std::unique_ptr<ImageSheet> ImageLoader::createCl2SheetFromList(std::vector<int>& frames,
                                                                int forcedWidth, int forcedHeight,
                                                                const std::string& file) {
    // Read at each call, so setListCompression also affects the later list sheets of a loader that
    // already exists.
    compressed_ = listCompressionSetting;
    format_ = ImageFormat::Cl2;
    // frames is the caller's own vector, passed on by reference: a caller that needs the list
    // afterwards must keep a copy.
    std::unique_ptr<SheetBuild> build = buildSheetFromList(frames, forcedWidth, forcedHeight, file);
    if (!build) failed(messageOf(ImageFormat::Cl2), "sheet", file);
    return std::make_unique<ImageSheet>(std::move(build));
}
