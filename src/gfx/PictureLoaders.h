// The typed loaders of pictures read from the archives: palettes, animation frames and PCX
// pictures. Every reader of these files in the game goes through them.
#pragma once
#include <memory>
#include <string>

#include "formats/Palette.h"
#include "gfx/ImageData.h"
#include "gfx/PcxImage.h"

// The archive paths of the town palette and of the general one.
extern const char* const kTownPaletteFile;
extern const char* const kGeneralPaletteFile;

// A palette from a PAL file of the archives, saturated as every palette of the game; null,
// with a log line naming the file, when it is missing or shorter than 768 bytes.
std::unique_ptr<Palette> loadPalette(const std::string& path);

// loadPalette for a palette the game cannot go on without: raises gfxerror::gfxError
// "Failed to create palette file: <path>." when there is none.
std::unique_ptr<Palette> requirePalette(const std::string& path);

// Fills an empty slot with the town palette, reading the file at most once; the slot's
// palette, or null (with a log line) when the file is missing or shorter than a palette.
Palette* loadTownPalette(std::unique_ptr<Palette>& slot);

// Reads a CEL or CL2 file into the image data (unloading its old frames first). A missing
// file raises fileerror::fileError "Cannot read or locate animation file in mpq archive:
// <path>."; a damaged one leaves the image data unloaded, with a log line.
ImageData& loadAnimation(const std::string& path, ImageData& image);

// Reads and decodes a PCX picture with the keyed flag (the old pixels are freed first). A
// missing file raises the same error with "pcx image"; a damaged one leaves no pixels.
PcxImage& loadPcxImage(const std::string& path, PcxImage& picture, bool keyed);
