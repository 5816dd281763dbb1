// Fuzzes the fonts' text measuring, both word wraps and the glyph layout on arbitrary text, and the
// font page on damaged font files.
#include <string>
#include <vector>

#include "PictureFuzz.h"
#include "encoders/FontFiles.h"
#include "gfx/Font.h"
#include "gfx/FontPage.h"
#include "gfx/IcelData.h"

namespace {

// Gives the number of characters that measureAndWrap expects on the wrapped lines; carriage
// returns, asterisks and characters without a glyph in the font are left out.
std::size_t drawableCount(const std::string& text, int font) {
    std::size_t count = 0;
    for (char c : text)
        if (c != '\r' && c != '*' && Font::hasGlyph(c, font)) ++count;
    return count;
}

void measureAndWrap(const std::string& text, int font, int maxWidth, char breakChar, bool cut) {
    const int width = Font::textWidth(text, font);
    // Markup may only take width away from a text, never add to it.
    if (Font::markupTextWidth(text, font) > width) __builtin_trap();

    // Every drawable character ends up on exactly one line: a width break never repeats one.
    std::vector<std::string> lines;
    Font::wrapTextUpper(lines, text, font, maxWidth, breakChar, cut);
    std::size_t placed = 0;
    for (const std::string& line : lines) placed += line.size();
    if (placed != drawableCount(text, font)) __builtin_trap();

    std::vector<std::string> kept;
    // The list starts empty, so the returned count must equal its size.
    const int added = Font::wrapText(kept, text, font, maxWidth, breakChar);
    if (added != static_cast<int>(kept.size())) __builtin_trap();

    // The remainder keeps its sign, so the clip values can be negative too: a maxWidth of -512
    // gives -12 - 5 = -17.
    VerticalClip clip = Font::makeVerticalClip({}, font, maxWidth % 50 - 5, breakChar % 50 - 5);
    const std::vector<GlyphQuad> quads = Font::layoutQuads(text, 0, 0, font, cut, clip);
    // A character yields at most one quad, and each quad must stay within the 0 to 1 texture range
    // with its top not below its bottom.
    if (quads.size() > text.size()) __builtin_trap();
    for (const GlyphQuad& q : quads)
        if (q.uMin < 0 || q.uMax > 1 || q.vMin < 0 || q.vMax > 1 || q.top > q.bottom)
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    picturefuzz::InputReader in(data, size);
    const int font = in.byte() % 4;  // 3 is no font at all
    // The signed byte gives widths from -512 to 508 in steps of 4, so zero and negative widths are
    // wrapped as well.
    const int maxWidth = static_cast<std::int8_t>(in.byte()) * 4;
    const char breakChar = static_cast<char>(in.byte());
    const bool cut = in.byte() & 1;
    std::string text;
    while (in.more() && text.size() < 512) text += static_cast<char>(in.byte());
    measureAndWrap(text, font, maxWidth, breakChar, cut);

    if (font < 3) {
        // Built once and copied for each input, because the damage is written in place and must
        // not carry over to the next run.
        static const std::vector<std::uint8_t> files[3] = {encoders::syntheticFontFile(0),
                                                           encoders::syntheticFontFile(1),
                                                           encoders::syntheticFontFile(2)};
        std::vector<std::uint8_t> file = files[font];
        // A second reader starts again at the first byte, since the text loop has used up the
        // other one. The settings and text bytes thus serve as patches too: 1, 0, 0, 9 writes 9 at
        // offset 1.
        picturefuzz::InputReader damage(data, size);
        damage.damage(file);
        IcelData frames;
        if (frames.load(picturefuzz::fileOf(file.data(), file.size()))) {
            DecodeBuffer page;
            composeFontPage(frames, font, page);
        }
    }
    return 0;
}
