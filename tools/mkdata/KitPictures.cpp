// Palettes, colour mixes, font pages and icon sheets the game reads on its way to the menus.
#include "KitPictures.h"

#include <string>

#include "KitItems.h"
#include "TextContrast.h"
#include "combat/SpellTable.h"
#include "encoders/CelEncoder.h"
#include "encoders/IndexedImage.h"
#include "encoders/PaletteFiles.h"
#include "gfx/ColorMixTable.h"
#include "gfx/FontTables.h"
#include "gfx/IconTable.h"
#include "render/SpriteDrawing.h"
#include "ui/MenuDrawing.h"

namespace datakit {
namespace {

using encoders::IndexedImage;
using encoders::kTransparentPixel;

// The letters' colours: white, a grey a little over half as bright, and light red, blue, gold
// and green, each 4.5 times as bright as black and more (the game's boxes are dark).
struct TextEntry {
    std::uint8_t index;
    std::array<std::uint8_t, 3> rgb;
};
constexpr TextEntry kTextEntries[] = {
    {kPlainTextIndex, {255, 255, 255}}, {kDimmedTextIndex, {150, 150, 150}},
    {kRedTextIndex, {255, 150, 140}},   {kBlueTextIndex, {146, 192, 255}},
    {kGoldTextIndex, {255, 214, 110}},  {kGreenTextIndex, {150, 236, 140}},
    {kNameBoxIndex, {20, 18, 28}},
};
// The town's ground, each colour as bright as the dimmest letters allow.
constexpr TextEntry kTownGround[] = {
    {kTownGrassIndex, {24, 50, 22}},
    {kTownGrassEdgeIndex, {16, 38, 16}},
    {kTownStreetIndex, {46, 44, 40}},
    {kTownStreetEdgeIndex, {32, 30, 28}},
};
// The town palette's entry the hovered item label's box is filled with: a dark blue that every
// text colour reads on.
constexpr std::array<std::uint8_t, 3> kHoveredLabelBox{34, 38, 74};

// A palette whose entries run through the hues, so neighbouring indices differ clearly;
// entry 0 is black as the game expects of its background. The fonts' entries hold the text
// colours.
encoders::PaletteBytes kitPalette(int shift) {
    encoders::PaletteBytes p{};
    for (int i = 1; i < 256; ++i) {
        int hue = (i * 37 + shift * 11) % 256;
        int level = 96 + (i % 5) * 40;
        p[3 * i] = static_cast<std::uint8_t>((hue * level) / 255);
        p[3 * i + 1] = static_cast<std::uint8_t>(((255 - hue) * level) / 255);
        p[3 * i + 2] = static_cast<std::uint8_t>(((hue * 3) % 256 * level) / 255);
    }
    auto put = [&p](int index, const std::array<std::uint8_t, 3>& rgb) {
        for (int k = 0; k < 3; ++k) p[3 * index + k] = rgb[k];
    };
    for (const TextEntry& e : kTextEntries) put(e.index, e.rgb);
    if (shift == 0) {
        put(SpriteDrawing::kHoveredLabelPaletteColour, kHoveredLabelBox);
        for (const TextEntry& e : kTownGround) put(e.index, e.rgb);
        // The panels tint a skill or spell icon with its row's town palette entry: white
        // leaves the icon's own colours.
        for (int row = 0; row < kAbilityRowCount; ++row) {
            const SpellInfo* ability = abilityRow(row);
            if (ability && ability->tint >= 0 && ability->tint <= 255)
                put(ability->tint, {255, 255, 255});
        }
    }
    return p;
}

// An icon: a filled box with a border of another colour and a diagonal stripe.
IndexedImage icon(int number, int width, int height) {
    std::uint8_t fill = static_cast<std::uint8_t>(16 + number % 200);
    std::uint8_t edge = static_cast<std::uint8_t>(255 - number % 16);
    IndexedImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            bool stripe = (x + y + number) % 9 == 0;
            image.set(x, y, border || stripe ? edge : fill);
        }
    }
    if (number == 0) {  // the pointer: a transparent corner so it reads as an arrow
        for (int y = 0; y < height; ++y)
            for (int x = y + 1; x < width; ++x) image.set(x, y, kTransparentPixel);
    }
    return image;
}

}  // namespace

std::uint8_t textIndex(int font, int variantNumber) {
    if (!fonts::validFont(font) || fonts::variantSlot(font, variantNumber) == 0)
        return kPlainTextIndex;
    switch (variantNumber) {
        case kMenuDimmedColour:
            return kDimmedTextIndex;
        case 2:
            return kRedTextIndex;
        case 3:
            return kBlueTextIndex;
        case 4:
            return kGoldTextIndex;
        default:
            return kGreenTextIndex;
    }
}

std::uint8_t placeholderColour(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<std::uint8_t>(32 + h % 200);
}

namespace {

std::array<std::uint8_t, 3> paletteColour(int shift, int n) {
    const encoders::PaletteBytes palette = kitPalette(shift);
    const std::size_t at = 3 * static_cast<std::size_t>(n & 255);
    return {palette[at], palette[at + 1], palette[at + 2]};
}

}  // namespace

bool everyTextColourReadsOn(const std::array<std::uint8_t, 3>& ground) {
    for (const TextEntry& e : kTextEntries) {
        if (e.index == kNameBoxIndex) continue;
        if (contrastRatio(e.rgb, ground) < kReadableContrast) return false;
    }
    return true;
}

std::array<std::uint8_t, 3> townPaletteColour(int n) {
    return paletteColour(0, n);
}

std::array<std::uint8_t, 3> generalPaletteColour(int n) {
    return paletteColour(1, n);
}

void addPalettes(DataKit& kit) {
    kit.add(KitArchive::Base, "levels\\towndata\\town.pal", encoders::encodePal(kitPalette(0)));
    kit.add(KitArchive::Data, "palette\\general.pal", encoders::encodePal(kitPalette(1)));
}

namespace {

// The variant number of the font page coloured through the table of this file, or -1 when no
// font uses it.
int fontVariantOf(const std::string& name) {
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const fonts::FontSpec& spec = fonts::fontSpec(font);
        for (int slot = 1; slot < spec.variantCount; ++slot)
            if (name == spec.variants[slot].colourMixFile) return spec.variants[slot].number;
    }
    return -1;
}

// Every colour to the general palette's entry nearest a darker shade of it, so that dimmed text
// reads darker than plain text of the same font on any picture.
encoders::ColourMixBytes dimmingMix() {
    const encoders::PaletteBytes general = kitPalette(1);
    encoders::ColourMixBytes table = encoders::identityMix();
    for (int i = 1; i < 255; ++i) {
        long best = -1;
        for (int j = 1; j < 255; ++j) {
            long d = 0;
            for (int k = 0; k < 3; ++k) {
                const long want = general[3 * i + k] * 45 / 100;
                d += (general[3 * j + k] - want) * (general[3 * j + k] - want);
            }
            if (best < 0 || d < best) {
                best = d;
                table[i] = static_cast<std::uint8_t>(j);
            }
        }
    }
    return table;
}

}  // namespace

void addColourMixes(DataKit& kit) {
    for (int id = 0; id < kColorMixCount; ++id) {
        const char* name = colorMixFileName(id);
        if (!name || !*name) continue;
        encoders::ColourMixBytes table = encoders::identityMix();
        // Each table moves the colours by its own step; 255 stays, as the game keeps it. The
        // default table, which every figure drawn without a colouring goes through, keeps
        // every colour: the figures' colours are the ones the kit drew.
        const bool plain = std::string(name) == colorMixFileName(kColorMixDefault);
        for (int i = 1; i < 255 && !plain; ++i)
            table[i] = static_cast<std::uint8_t>(1 + (i + id) % 254);
        // The fonts' tables turn the plain letters into their own colour; the one that dims
        // text (page titles, entries that cannot be chosen) dims every colour.
        const int variant = fontVariantOf(name);
        if (variant == kMenuDimmedColour) table = dimmingMix();
        if (variant >= 0) {
            for (int font = 0; font < fonts::kFontCount; ++font) {
                if (fonts::variantSlot(font, variant) != 0)
                    table[kPlainTextIndex] = textIndex(font, variant);
            }
        }
        kit.add(KitArchive::Base, name, encoders::encodeTrn(table));
    }
}

void addCursorSheets(DataKit& kit) {
    for (int sheet = 0; sheet < icons::kSheetCount; ++sheet) {
        std::vector<IndexedImage> frames;
        for (int n = 0; n < icons::kIconCount; ++n) {
            if (icons::iconSheet(n) != sheet) continue;
            if (iconShowsAnItem(n)) {
                frames.push_back(itemIconPicture(n));
                continue;
            }
            icons::IconSize size = icons::iconSize(n);
            if (size.width == 0) size = icons::classSize(3);
            frames.push_back(icon(n, size.width, size.height));
        }
        kit.add(KitArchive::Base, icons::sheetFile(sheet),
                encoders::encodeCel(frames, encoders::CelFrameHeader::Rows));
    }
}

}  // namespace datakit
