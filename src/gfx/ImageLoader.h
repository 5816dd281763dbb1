// The image loader: turns CEL, CL2, PCX and PNG files of the archives into Images and
// ImageSheets, coloured by its current palette, and makes the glyph textures of the fonts.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/DataBuffer.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/Image.h"
#include "gfx/ImageData.h"
#include "gfx/ImageSheet.h"
#include "gfx/RgbaTable.h"

class Palette;

// One glyph page of a font.
struct FontTexture {
    std::uint32_t id = 0;
    float width = 0.0f;
    float height = 0.0f;
};

enum class ImageFormat : std::int32_t { Cl2 = 0, Icel = 1, Acel = 2, Pcx = 3, Png = 4 };

class ImageLoader {
  public:
    // Created on first use: reads the general and the town palette (gfxerror::gfxError when
    // either is missing).
    static ImageLoader& instance();
    // Deletes the instance (at exit, and between tests).
    static void destroyInstance();
    static bool exists();

    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    void setPalette(const std::string& paletteFile);
    void resetPalette();
    std::string paletteName() const { return currentPaletteName_; }
    // Binds the TRN table to the current palette and answers it (null without one).
    Palette* setColorMix(const std::string& trnFile, bool zero255);
    // Unbinds and deletes the table setColorMix bound.
    void dropColorMix() { releaseColourMix(); }

    std::unique_ptr<Image> createIcelImage(int frame, bool compressed, const std::string& file,
                                           int forcedWidth, int forcedHeight);
    std::unique_ptr<Image> createAcelImage(int frame, bool compressed, const std::string& file,
                                           int forcedWidth, int forcedHeight);
    std::unique_ptr<Image> createPcxImage(bool keyed, const std::string& file);
    std::unique_ptr<Image> createPngImage(bool compressed, const std::string& file);
    // Frames first to last - 1; first = last = 0 (or the whole-file flag) takes every frame.
    std::unique_ptr<ImageSheet> createCl2Sheet(int first, int last, int forcedWidth,
                                               int forcedHeight, const std::string& file,
                                               bool compressed);
    std::unique_ptr<ImageSheet> createAcelSheet(int first, int last, int forcedWidth,
                                                int forcedHeight, const std::string& file,
                                                bool compressed);
    std::unique_ptr<ImageSheet> createIcelSheet(int first, int last, int forcedWidth,
                                                int forcedHeight, const std::string& file,
                                                bool compressed);
    // The listed frames, one per cell; the list is emptied.
    std::unique_ptr<ImageSheet> createCl2SheetFromList(std::vector<int>& frames, int forcedWidth,
                                                       int forcedHeight, const std::string& file);
    // A font page: cells of 256 transparent, others coloured by the current palette.
    FontTexture buildFontTexture(const DecodeBuffer& page);

    // Set by the resource manager before a range build that takes every frame of its file.
    void setWholeFile(bool whole) { wholeFile_ = whole; }
    // The compression of list builds: true at start, cleared by the resource manager.
    static void setListCompression(bool compressed);
    static bool listCompression();

    Palette* currentPalette() const { return currentPalette_; }
    Palette* generalPalette() const { return generalPalette_.get(); }
    Palette* townPalette() const { return townPalette_.get(); }
    const DataBuffer* colourMix() const { return colourMix_.get(); }

  private:
    ImageLoader();

    std::unique_ptr<TextureBuild> buildImage(int frame, const std::string& file, int forcedWidth,
                                             int forcedHeight);
    std::unique_ptr<TextureBuild> buildPcxImage(bool keyed, const std::string& file);
    std::unique_ptr<TextureBuild> buildPngImage(const std::string& file);
    std::unique_ptr<SheetBuild> buildSheet(int first, int last, int forcedWidth, int forcedHeight,
                                           const std::string& file);
    std::unique_ptr<SheetBuild> buildSheetFromList(std::vector<int>& frames, int forcedWidth,
                                                   int forcedHeight, const std::string& file);
    std::unique_ptr<SheetBuild> buildSheetOfFrames(const std::vector<int>& frames, int w, int h);
    std::unique_ptr<ImageSheet> createSheet(ImageFormat format, int first, int last,
                                            int forcedWidth, int forcedHeight,
                                            const std::string& file, bool compressed);
    std::unique_ptr<Image> createSingle(ImageFormat format, int frame, bool compressed,
                                        const std::string& file, int forcedWidth, int forcedHeight);

    bool openImageData(const std::string& file);
    bool frameSize(int forcedWidth, int forcedHeight, int& width, int& height) const;
    void fillPage(SheetBuild& build, int page, const std::vector<int>& frames);
    void decodeIntoPage(int frame, int pageWidth, int pageHeight);
    void refreshColours();
    void dropImageData();
    void ownCurrentPalette(std::unique_ptr<Palette> palette);
    void releaseColourMix();

    std::unique_ptr<Palette> generalPalette_;
    std::unique_ptr<Palette> townPalette_;
    Palette* currentPalette_ = nullptr;
    std::unique_ptr<Palette> ownedCurrent_;  // set when currentPalette_ came from setPalette
    std::unique_ptr<ImageData> imageData_;
    std::unique_ptr<DataBuffer> colourMix_;
    std::vector<std::uint8_t> pageBuffer_;
    std::array<std::uint8_t, 256> alphaTable_{};
    RgbaTable colours_{};
    std::int32_t cellX_ = 0;  // bytes into a page row
    std::int32_t cellY_ = 0;
    std::int32_t frameWidth_ = 0;
    std::int32_t frameHeight_ = 0;
    float pageWidth_ = 0.0f;
    float pageHeight_ = 0.0f;
    bool wholeFile_ = false;
    bool compressed_ = false;
    ImageFormat format_ = ImageFormat::Cl2;
    std::string currentPaletteName_;
};
