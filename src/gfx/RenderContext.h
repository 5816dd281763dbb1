// The rendering context handed to every drawing routine: fonts, the palettes of the point path,
// the cache of colour-mix tables with the two selected ones, palette cycling, text and points.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/DataBuffer.h"
#include "gfx/Color.h"
#include "gfx/ImageData.h"
#include "gfx/NamedColors.h"
#include "gfx/PaletteCycle.h"
#include "gfx/PointBatch.h"
#include "gfx/PointFrameSheets.h"
#include "gfx/TextureBuild.h"

class Palette;

// What text drawing needs of the bitmap fonts: one line of text in a font and glyph variant.
class TextPainter {
  public:
    virtual ~TextPainter() = default;
    virtual void drawText(const std::string& text, int x, int y, int variant, int font,
                          bool centred) = 0;
    // Cuts top and bottom rows (a negative value keeps that side) from every glyph of the
    // next line of text.
    virtual void setVerticalClip(int font, int top, int bottom) {}
};

class RenderContext {
  public:
    // Keeps the town palette (owned elsewhere), builds the fonts, loads the general palette
    // and the default and stone colour mixes; raises fileerror::fileError for a font file
    // and gfxerror::gfxError for a palette or table that cannot be read.
    explicit RenderContext(Palette* townPalette);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The fonts drawText draws with (the bitmap fonts from construction on).
    void setFont(std::unique_ptr<TextPainter> font);
    TextPainter* font() const { return font_.get(); }

    void loadGeneralPalette();
    // Replaces the level palette.
    void setPalette(const std::string& paletteFile);
    // Loads table id of the colour-mix table into the cache unless it is there; unless
    // keep255 every entry 255 becomes 0.
    void loadColorMix(int id, bool keep255);
    void useDefaultColorMix();
    void useStoneColorMix();
    // Selects cached (or loaded) table id as the first or the second table.
    void selectMixA(int id);
    void selectMixB(int id);
    // Current GL colour = colour n of the town palette (through its table when translate is set).
    void setPaletteColor(int n);
    void cyclePalette();

    // Text in the small font; colours 1 and 5 to 8 tint plain glyphs, 0, 2, 3 and 4 pick
    // the font's coloured glyph pages.
    void drawText(TextColor colour, int x, int y, const std::string& text, bool centred);
    // Text in the medium font, plain glyphs, centred on x.
    void drawTextPlain(int x, int y, const std::string& text);
    // Text with "[n]" colour markup in the small font.
    void drawMarkupText(const std::string& text, int x, int y, TextColor baseColour, bool centred);

    // A CL2 frame as points in the general palette through both tables; clipX and clipY cut
    // the left (top) part when positive and the right (bottom) part when negative.
    void drawCl2Points(const FrameInfo& frame, int x, int y, int clipX, int clipY, float red,
                       float green, float blue, float alpha);
    // The opaque pixels of a CL2 frame as large points in colorRedVeil.
    void drawCl2Outline(const FrameInfo& frame, int x, int y, int clipX, int clipY);
    // The same pixels as drawCl2Points and drawCelPoints (before their clip), baked once into
    // a one-frame sheet to be drawn with an opaque white tint, or with the factors' excess over
    // 1 as a lit tint; null without pixels or palette.
    PointFrameSheets::Baked cl2FrameSheet(const FrameInfo& frame, float red, float green,
                                          float blue, float alpha);
    PointFrameSheets::Baked celFrameSheet(const FrameInfo& frame, float red, float green,
                                          float blue, float alpha, bool useLevelPalette);
    PointFrameSheets& frameSheets() { return frameSheets_; }
    // A CEL frame as points through the first table, in the level or the general palette,
    // inside the clip rectangle of frame pixels.
    void drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip, float red,
                       float green, float blue, float alpha, bool useLevelPalette);
    void drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                        const Color& colour, bool skipFirstColumn, bool skipLastColumn);
    // An 8-bit picture, top row first, coloured by a 768-byte palette.
    void drawIndexedPixels(const std::uint8_t* palette, const std::uint8_t* pixels, int width,
                           int height, int x, int y);

    Palette* townPalette() const { return townPalette_; }
    Palette* levelPalette() const { return levelPalette_.get(); }
    Palette* generalPalette() const { return generalPalette_.get(); }
    const std::uint8_t* mixA() const { return mixA_; }
    const std::uint8_t* mixB() const { return mixB_; }
    bool hasColorMix(int id) const { return cache_.count(id) != 0; }
    PaletteCycle& cycle() { return cycle_; }
    bool translate() const { return translate_; }
    void setTranslate(bool on) { translate_ = on; }

  private:
    const std::uint8_t* cachedMix(int id);
    void drawBatch(float pointSize, const Color* brightening);

    std::unique_ptr<TextPainter> font_;
    Palette* townPalette_ = nullptr;
    std::unique_ptr<Palette> levelPalette_;
    std::unique_ptr<Palette> generalPalette_;
    const std::uint8_t* mixA_ = nullptr;
    const std::uint8_t* mixB_ = nullptr;
    std::map<std::int32_t, std::unique_ptr<DataBuffer>> cache_;
    PaletteCycle cycle_;
    bool translate_ = false;
    // The point path's arrays, reused by every call (too large for the stack).
    PointBatch points_;
    RgbaTable colours_{};
    PointFrameSheets frameSheets_;
};
