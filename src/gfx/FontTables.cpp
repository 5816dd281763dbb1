// The font tables: one glyph order and one advance list per font; everything else derives from
// them.
#include "gfx/FontTables.h"

#include <array>
#include <string_view>

namespace fonts {
namespace {

// Glyph i draws character kGlyphOrder[i]; '\x01' marks a glyph no character maps to.
constexpr std::string_view kSmallGlyphOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789"
    "0-=+()[]\""
    "\x01'\x01:;,./?!&"
    "%#$*<>@\\^"
    "_|~ ";

// Medium and big both draw through this order. A hex escape takes in all hex digits that follow
// it, so the character right after \x01 must not be a digit or a letter from A to F.
constexpr std::string_view kLargeGlyphOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789"
    "0!#%&*()-"
    "+='\"\x01;:,.?"
    "/ ";

// clang-format off
constexpr std::array<std::int8_t, 68> kSmallAdvances = {
    11, 8, 9, 9, 8, 7, 9, 9, 4, 4, 9, 7, 12, 10, 11, 7, 10, 10, 6, 10, 11, 11, 13, 11, 11, 8,  // A-Z
    5, 7, 7, 8, 7, 7, 7, 7, 7,                                                                 // 1-9
    10, 5, 6, 7, 4, 4, 4, 4, 7, 7, 4, 4, 4, 5, 5, 3, 8, 7, 4, 11, 11, 7, 7, 8, 5, 5, 10,       // 35-61
    7, 7, 13, 7, 8, 6};                                                                        // 62-67

// The big font uses these advances doubled, so a value above 63 would not fit the signed byte in
// GlyphRecord; the widest, 22 for W, becomes 44.
constexpr std::array<std::int8_t, 56> kMediumAdvances = {
    16, 11, 14, 15, 11, 10, 14, 11, 6, 6, 12, 11, 17, 14, 17, 11, 16, 13, 11, 15, 18, 18, 22, 18,
    17, 12,                                                                                    // A-Z
    6, 12, 12, 12, 11, 12, 12, 12, 12,                                                         // 1-9
    16, 6, 11, 19, 16, 9, 7, 7, 8, 11, 10, 7, 11, 11, 6, 6, 6, 6, 12, 12, 10};                 // 35-55
// clang-format on

// clang-format off
constexpr FontSpec kFonts[kFontCount] = {
    {"ctrlpan\\smaltext.cel", 13, 11, 104, 99, 128, 128, 68, 5,
     {{{0, nullptr},
       {2, "monsters\\monsters\\pmr.trn"},
       {3, "monsters\\monsters\\gsda.trn"},
       {4, "monsters\\sneak\\sneakv3.trn"},
       {6, "monsters\\monsters\\de.trn"}}}},
    {"data\\medtexts.cel", 22, 22, 176, 154, 256, 256, 56, 2,
     {{{0, nullptr}, {5, "monsters\\monsters\\blkjd.trn"}}}},
    {"data\\bigtgold.cel", 46, 45, 368, 315, 512, 512, 56, 2,
     {{{0, nullptr}, {5, "monsters\\monsters\\blkjd.trn"}}}},
};
// clang-format on

static_assert(kSmallGlyphOrder.size() == kSmallAdvances.size());
static_assert(kLargeGlyphOrder.size() == kMediumAdvances.size());

// The length of the longest glyph order. buildLookup writes glyphs[i] with no bound check, so a
// longer order needs a larger value here.
constexpr int kMaxGlyphs = 68;

struct FontLookup {
    // Indexed by the character as an unsigned byte; -1 means the font has no glyph for it.
    std::array<std::int16_t, 256> glyphOf{};
    std::array<GlyphRecord, kMaxGlyphs> glyphs{};
};

FontLookup buildLookup(std::string_view order, const std::int8_t* advances, int scale) {
    FontLookup lookup;
    lookup.glyphOf.fill(-1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto glyph = static_cast<int>(i);
        // Glyph 35, the digit 0, lands in row 4, column 3, since 35 = 4 * 8 + 3; in the big font
        // its advance is 16 * 2 = 32.
        lookup.glyphs[i] = {static_cast<std::int8_t>(glyph / kCellsPerRow),
                            static_cast<std::int8_t>(glyph % kCellsPerRow),
                            static_cast<std::int8_t>(advances[i] * scale)};
        const unsigned char c = static_cast<unsigned char>(order[i]);
        // The record is already written, so an unmapped glyph keeps its cell and advance and can
        // still be reached by index.
        if (c == 0x01) continue;
        lookup.glyphOf[c] = static_cast<std::int16_t>(glyph);
        if (c >= 'A' && c <= 'Z') lookup.glyphOf[c - 'A' + 'a'] = static_cast<std::int16_t>(glyph);
    }
    return lookup;
}

// The tables are built once, on the first call, and their order must follow the font numbers. The
// font is not checked here.
const FontLookup& lookup(int font) {
    static const std::array<FontLookup, kFontCount> tables = {
        buildLookup(kSmallGlyphOrder, kSmallAdvances.data(), 1),
        buildLookup(kLargeGlyphOrder, kMediumAdvances.data(), 1),
        buildLookup(kLargeGlyphOrder, kMediumAdvances.data(), 2),
    };
    return tables[font];
}

}  // namespace

bool validFont(int font) {
    return font >= 0 && font < kFontCount;
}

const FontSpec& fontSpec(int font) {
    return kFonts[font];
}

int glyphIndex(char c, int font) {
    if (!validFont(font)) return -1;
    // Plain char may be signed; without the cast, characters above 127 could index before the
    // table.
    return lookup(font).glyphOf[static_cast<unsigned char>(c)];
}

// Neither argument is checked: a -1 from glyphIndex must be sorted out first, as characterAdvance
// does.
const GlyphRecord& glyphRecord(int font, int glyph) {
    return lookup(font).glyphs[glyph];
}

int characterAdvance(char c, int font) {
    const int glyph = glyphIndex(c, font);
    return glyph < 0 ? 0 : glyphRecord(font, glyph).advance;
}

// In the small font variant 6 gives slot 4, while variant 5, which it lacks, falls back to the
// plain page in slot 0.
int variantSlot(int font, int variant) {
    const FontSpec& spec = fontSpec(font);
    for (int slot = 1; slot < spec.variantCount; ++slot)
        if (spec.variants[slot].number == variant) return slot;
    return 0;
}

}  // namespace fonts
