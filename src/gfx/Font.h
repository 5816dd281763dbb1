// The three bitmap fonts: measuring, wrapping and drawing text as one textured quad per glyph.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "gfx/DecodeBuffer.h"
#include "gfx/FontTables.h"
#include "gfx/FontTextureBuild.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"

// Rows cut from the top and bottom of every glyph of the next drawText, in pixels and in
// texture units of the font's page.
struct VerticalClip {
    int top = 0;
    int bottom = 0;
    float topV = 0.0f;
    float bottomV = 0.0f;
    bool active = false;
};

// One glyph quad: the screen rectangle and its texture rectangle on the font's page.
struct GlyphQuad {
    float left, top, right, bottom;
    float uMin, vMin, uMax, vMax;
};

class Font : public TextPainter {
  public:
    // Reads every font's glyph page from its file and fixes the colours of each variant (the
    // general palette, through the variant's colour-mix table) as the loader has them now.
    // A font file that is missing or unreadable raises fileerror::fileError, a colour-mix
    // file that fails gfxerror::gfxError. The textures are built on first use: the title
    // screen draws no text, and a page built later still takes the colours fixed here.
    // A texture that fails raises gfxerror::gfxError where it is built.
    explicit Font(ImageLoader& loader);
    // Deletes the textures.
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // One quad per glyph from the variant's page (anything but the font's coloured variants
    // draws the plain page) in the current colour; uses up the vertical clip.
    void drawText(const std::string& text, int x, int y, int variant, int font,
                  bool centred) override;
    // Cuts top and bottom rows (a negative value keeps that side) from every glyph of the
    // next drawText.
    void setVerticalClip(int font, int top, int bottom) override;
    const VerticalClip& verticalClip() const { return clip_; }
    // The page of a font's variant slot (0 the plain page), built now if it was not yet.
    const FontTexture& texture(int font, int slot) const;

    // Sum of the advances; characters the font has no glyph for add nothing.
    static int textWidth(const std::string& text, int font);
    // As textWidth, leaving out every character from "[" through "]".
    static int markupTextWidth(const std::string& text, int font);
    // Fonts 0 to 2 answer from their tables; any other font number answers true.
    static bool hasGlyph(char c, int font);

    // Upper-cases and wraps text into lines (the list is emptied first), ending a line at
    // breakChar once the width reaches maxWidth and, with cutWords, inside a word too; a
    // carriage return or "*" ends a line and adds an empty one. Returns the number of lines
    // ended by the width plus the final line.
    static int wrapTextUpper(std::vector<std::string>& lines, const std::string& text, int font,
                             int maxWidth, char breakChar, bool cutWords);
    // Wraps text keeping its case and appends the lines; every carriage-return piece is
    // followed by a line holding one blank. Returns the number of lines appended.
    static int wrapText(std::vector<std::string>& lines, const std::string& text, int font,
                        int maxWidth, char breakChar);

    // The quads drawText draws: nothing for an empty text, an unknown font or a clip that
    // covers the whole cell. Characters without a glyph draw nothing and move the pen by 0.
    static std::vector<GlyphQuad> layoutQuads(const std::string& text, int x, int y, int font,
                                              bool centred, const VerticalClip& clip);
    // The clip setVerticalClip makes from the previous one; a negative side is left as it was.
    static VerticalClip makeVerticalClip(const VerticalClip& previous, int font, int top,
                                         int bottom);

  private:
    void deleteTextures();

    // Built on first use; an id of 0 is a page not built yet.
    mutable std::array<std::array<FontTexture, fonts::kMaxVariants>, fonts::kFontCount> textures_{};
    std::array<DecodeBuffer, fonts::kFontCount> pages_;
    std::array<std::array<FontColours, fonts::kMaxVariants>, fonts::kFontCount> colours_{};
    VerticalClip clip_;
};
