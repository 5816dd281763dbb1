// The menu pictures as PCX files with palettes of their own, and the interface pictures as CEL
// and PNG files, in the frame counts, sizes and codings their loaders expect.
#include "KitInterface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "KitAbilityIcons.h"
#include "KitBackdrops.h"
#include "KitCraftingPages.h"
#include "KitDurabilityIcons.h"
#include "KitGameName.h"
#include "KitHudPicture.h"
#include "KitPictures.h"
#include "KitSpellBookTabs.h"
#include "TextContrast.h"
#include "encoders/CelEncoder.h"
#include "encoders/IndexedImage.h"
#include "encoders/PcxEncoder.h"
#include "encoders/PngEncoder.h"
#include "panels/CraftingPanel.h"
#include "panels/SpellBookPanel.h"
#include "ui/Panel.h"
#include "world/assets/InterfacePictureTable.h"
#include "world/assets/UiArtTable.h"

namespace datakit {

Rgb hsv(double hue, double saturation, double value) {
    double c = value * saturation;
    double h = std::fmod(hue, 360.0) / 60.0;
    double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    double m = value - c;
    auto byte = [&](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255.0)); };
    return {byte(r), byte(g), byte(b)};
}

namespace {

using encoders::IndexedImage;

// Palette slots of a kit menu picture.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kBody = 1;
constexpr std::uint8_t kGrid = 2;
constexpr std::uint8_t kNameInk = 3;
constexpr int kFirstBand = 16;
constexpr int kBandColours = 240;
constexpr int kMargin = 2;
constexpr int kGridStep = 32;

bool isBackground(int id) {
    static const int kBackgrounds[] = {1,  2,  4,  5,  6,  13, 17, 18, 21, 43,
                                       49, 50, 67, 68, 69, 70, 76, 78, 79};
    return std::find(std::begin(kBackgrounds), std::end(kBackgrounds), id) !=
           std::end(kBackgrounds);
}

// Hues far apart for neighbouring ids and for the pictures one menu screen shows together; the
// title's own amber keeps it apart from the other dark backdrops.
double pictureHue(int id) {
    if (id == uiart::kTitle) return 30.0;
    return std::fmod(id * 107.4, 360.0);
}

// The pictures that show the game's name, and the box it stands in on each: the title's upper
// part, and the logos left of the strip where their frames' bands run.
bool showsName(int id) {
    return id == uiart::kTitle || id == uiart::kLogo || id == uiart::kSmallLogo;
}
constexpr int kBandStrip = 24;
Rect nameBox(int id, int width, int frameHeight) {
    if (id == uiart::kTitle) return {100, 40, width - 200, 120};
    return {kMargin + 6, kMargin, width - kBandStrip - 2 * kMargin - 12, frameHeight - 2 * kMargin};
}
int nameCapHeight(int id, int frameHeight) {
    return id == uiart::kTitle ? 72 : frameHeight * 3 / 5;
}

// The backdrops and logos carry text: their body and grid stay dark enough that the fonts'
// dimmed grey reads on them at 4.5:1 and more.
bool carriesText(int id) {
    return isBackground(id) || showsName(id);
}
constexpr double kDarkBody = 0.012;
const Rgb kNameGold{255, 218, 128};

encoders::PaletteBytes menuPalette(int id, int frames) {
    encoders::PaletteBytes palette{};
    auto put = [&](int index, const Rgb& c) { std::memcpy(&palette[3 * index], c.data(), 3); };
    put(kBody, menuPictureColour(id));
    put(kGrid, menuPatternColour(id));
    if (showsName(id)) {
        put(kNameInk, kNameGold);
    }
    for (int k = 0; k < std::min(frames, kBandColours); ++k) {
        put(kFirstBand + k, hsv(pictureHue(id) + 180.0, 0.6, 0.35 + 0.6 * k / std::max(1, frames)));
    }
    return palette;
}

// A single picture: its colour crossed by grid lines, inside a transparent margin when keyed.
IndexedImage singlePicture(int width, int height, bool keyed) {
    IndexedImage image(width, height, kBody);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool margin =
                x < kMargin || y < kMargin || x >= width - kMargin || y >= height - kMargin;
            if (keyed && margin) {
                image.set(x, y, kBlack);
            } else if (x % kGridStep == 0 || y % kGridStep == 0) {
                image.set(x, y, kGrid);
            }
        }
    }
    return image;
}

// Frames stacked top to bottom; frame k carries a band of its own colour in its right half,
// lower the later the frame, so a screenshot tells the frames apart.
IndexedImage sheetPicture(int width, int frameHeight, int frames, bool keyed, int bandLeft = -1) {
    if (bandLeft < 0) bandLeft = width / 2;
    IndexedImage image(width, frameHeight * frames, kBody);
    const int inner = std::max(1, frameHeight - 2 * kMargin);
    const int band = std::max(1, inner / frames);
    for (int k = 0; k < frames; ++k) {
        const int top = k * frameHeight;
        const int bandTop = kMargin + (k * inner) / frames;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                bool margin = x < kMargin || y < kMargin || x >= width - kMargin ||
                              y >= frameHeight - kMargin;
                if (keyed && margin) {
                    image.set(x, top + y, kBlack);
                } else if (x >= bandLeft && y >= bandTop && y < bandTop + band) {
                    image.set(x, top + y,
                              static_cast<std::uint16_t>(kFirstBand + k % kBandColours));
                }
            }
        }
    }
    return image;
}

void addMenuPictures(DataKit& kit) {
    for (int id = 0; id < uiart::kPictureCount; ++id) {
        encoders::Bytes file = menuPictureFile(id);
        if (!file.empty()) kit.add(KitArchive::Base, uiart::picturePath(id), std::move(file));
    }
}

// Sizes of the interface CEL pictures where the game leaves them to the file; the sizes and
// frame counts the interface set asks for are taken from its own table (celShape).
struct CelShape {
    int index;
    int width;
    int height;
    int frames;
};
constexpr CelShape kFileShapes[] = {
    {0, 261, 62, 1},   {2, 640, 144, 1},  {3, 640, 144, 1},  {4, 71, 19, 6},    {5, 71, 19, 3},
    {7, 320, 352, 1},  {9, 320, 352, 1},  {10, 320, 352, 1}, {11, 320, 352, 1}, {12, 287, 32, 1},
    {15, 320, 352, 1}, {16, 320, 352, 1}, {17, 76, 29, 5},   {19, 591, 303, 1}, {20, 271, 303, 1},
    {22, 71, 19, 6},   {24, 88, 88, 1},   {25, 88, 88, 1},   {28, 320, 352, 1}, {31, 320, 352, 1},
    {32, 306, 5, 1},   {33, 52, 30, 6},   {34, 307, 30, 1},  {43, 320, 352, 1}, {46, 646, 6, 1},
    {47, 6, 486, 1},
};

bool isPng(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// The file's shape: its own size or 64 x 64, then whatever the interface set forces (frame
// size, enough frames for its sheets and buttons).
CelShape celShape(int index) {
    namespace ip = interfacepictures;
    CelShape shape{index, 64, 64, 1};
    for (const CelShape& known : kFileShapes) {
        if (known.index == index) shape = known;
    }
    for (int row = 0; row < ip::kSetPictureCount; ++row) {
        const ip::SetPicture& p = ip::setPicture(row);
        if (p.index != index) continue;
        if (p.width != 0) {
            shape.width = p.width;
            shape.height = p.height;
        }
        shape.frames = std::max(shape.frames, std::max(1, p.endFrame));
    }
    for (int row = 0; row < ip::kButtonCount; ++row) {
        const ip::ButtonTexture& b = ip::buttonTexture(row);
        if (b.picture != index) continue;
        if (b.width != 0) {
            shape.width = b.width;
            shape.height = b.height;
        }
        shape.frames = std::max(shape.frames, b.frame + 1);
    }
    return shape;
}

bool hasFrameHeaders(int index) {
    namespace ip = interfacepictures;
    for (int row = 0; row < ip::kSetPictureCount; ++row) {
        if (ip::setPicture(row).index == index) {
            return ip::setPicture(row).kind == ip::LoadKind::AcelImage;
        }
    }
    return false;
}

// The spell icon sheets, large and small.
constexpr int kLargeSpellIconSheet = 6;
constexpr int kSmallSpellIconSheet = 18;

// Star maps are mostly sky (transparent), wide and tall enough for the star map box.
constexpr int kStarMapWidth = 512;
constexpr int kStarMapHeight = 320;
constexpr int kStarMapCount = 32;  // pictures 0 to 30 and "doom"

// One frame of an interface picture in palette indexes: the bottom row whole (the frame width
// is read from it) and a transparent notch at the top-left, a grid and a frame band.
// A sky leaves the body transparent: only the bottom row, the grid and the band are drawn.
IndexedImage celFrame(int width, int height, std::uint8_t fill, int frame, bool sky = false) {
    const std::uint8_t grid = static_cast<std::uint8_t>(32 + (fill - 32 + 100) % 200);
    const std::uint8_t band = static_cast<std::uint8_t>(32 + (fill - 32 + 7 * (frame + 1)) % 200);
    IndexedImage image(width, height, fill);
    constexpr int kRim = 3;
    const bool rimmed = width >= 64 && height >= 64;
    if (sky) {
        for (int y = 0; y < height - 1; ++y) {
            for (int x = 0; x < width; ++x) image.set(x, y, encoders::kTransparentPixel);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (y < 3 && x < 3 && y < height - 1) {
                image.set(x, y, encoders::kTransparentPixel);
            } else if (!sky && rimmed &&
                       (x < kRim || y < kRim || x >= width - kRim || y >= height - kRim)) {
                // Panels and text boxes get a rim in their grid colour, so they read as frames.
                image.set(x, y, grid);
            } else if (y % 16 == 8 && x >= width / 2) {
                image.set(x, y, band);
            } else if (x % kGridStep == 0 || y % kGridStep == 0) {
                image.set(x, y, grid);
            }
        }
    }
    return image;
}

}  // namespace

std::uint8_t fillColour(const std::string& name, int width, int height, bool sky) {
    std::uint8_t fill = placeholderColour(name);
    if (sky || width < 64 || height < 64) return fill;
    for (int tries = 0; tries < 200 && !everyTextColourReadsOn(generalPaletteColour(fill));
         ++tries)
        fill = static_cast<std::uint8_t>(32 + (fill - 32 + 1) % 200);
    return fill;
}

namespace {

encoders::Bytes celFile(const std::string& name, int width, int height, int frames,
                        encoders::CelFrameHeader header, bool sky = false) {
    const std::uint8_t fill = fillColour(name, width, height, sky);
    std::vector<IndexedImage> images;
    for (int k = 0; k < frames; ++k) images.push_back(celFrame(width, height, fill, k, sky));
    return encoders::encodeCel(images, header);
}

// The game menu's frame (interface picture 26): the name in gold on a near-black box with a
// gold rim. The game draws the picture's first columns at its right end, so the box is laid
// out as the menu shows it and its columns moved to where the game takes them from.
constexpr int kGameMenuFramePicture = 26;
constexpr int kGameMenuFrameSplit = 22;
IndexedImage gameMenuFrame(int width, int height) {
    IndexedImage shown(width, height, kNameBoxIndex);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (y < 2 || y >= height - 2 || x < 2 || x >= width - 2)
                shown.set(x, y, kGoldTextIndex);
        }
    }
    writeGameName(shown, {12, 8, width - 24, height - 16}, height / 2, kGoldTextIndex);
    IndexedImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int from =
                x < kGameMenuFrameSplit ? width - kGameMenuFrameSplit + x : x - kGameMenuFrameSplit;
            image.set(x, y, shown.at(from, y));
        }
    }
    return image;
}

encoders::Bytes pngFile(const std::string& name, int width, int height) {
    std::uint8_t seed = placeholderColour(name);
    Rgb fill = hsv(seed * 7.0, 0.7, 0.85);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            bool grid = x % kGridStep == 0 || y % kGridStep == 0;
            for (int c = 0; c < 3; ++c) p[c] = grid ? fill[c] / 3 : fill[c];
            p[3] = 255;
        }
    }
    return encoders::encodePng(width, height, encoders::PngColour::Rgba, pixels);
}

void addInterfaceCels(DataKit& kit) {
    namespace ip = interfacepictures;
    for (int index = 0; index < ip::kPictureCount; ++index) {
        const std::string name = ip::pictureFile(index);
        if (name.empty() || name == "notused") continue;
        if (index == Panel::kFramePicture) {
            kit.add(KitArchive::Data, name, hudFramePicture());
            continue;
        }
        if (index == CraftingPanel::kPagesPicture) {
            kit.add(KitArchive::Data, name, craftingPagesPicture());
            continue;
        }
        if (index == SpellBookPanel::kTabStripPicture) {
            kit.add(KitArchive::Base, name,
                    encoders::encodeCel({spellBookTabStrip()}, encoders::CelFrameHeader::None));
            continue;
        }
        if (index == kSpellBookSelectedTabsPicture) {
            kit.add(KitArchive::Base, name,
                    encoders::encodeCel(spellBookSelectedTabs(), encoders::CelFrameHeader::None));
            continue;
        }
        if (index == Panel::kLargeIconsPicture || index == Panel::kSmallIconsPicture) {
            kit.add(KitArchive::Data, name,
                    abilityIconAtlasPicture(index == Panel::kLargeIconsPicture));
            continue;
        }
        if (index == kLargeSpellIconSheet || index == kSmallSpellIconSheet) {
            kit.add(KitArchive::Base, name,
                    encoders::encodeCel(spellIconSheet(index == kLargeSpellIconSheet),
                                        encoders::CelFrameHeader::None));
            continue;
        }
        if (isPng(name)) {
            // Power-of-two sides, as the PNG builder needs. The crafting panel's three pages
            // lie side by side in picture 42, their pressed looks below them.
            const int width = index == 42 ? 1024 : 512;
            const int height = index == 40 ? 128 : width;
            kit.add(KitArchive::Data, name, pngFile(name, width, height));
            continue;
        }
        const CelShape shape = celShape(index);
        const encoders::CelFrameHeader header = hasFrameHeaders(index)
                                                    ? encoders::CelFrameHeader::Rows
                                                    : encoders::CelFrameHeader::None;
        if (index == interfacepictures::kDurabilityIcons) {
            kit.add(KitArchive::Base, name,
                    encoders::encodeCel(durabilityIcons(shape.width, shape.height), header));
            continue;
        }
        if (index == kGameMenuFramePicture) {
            kit.add(KitArchive::Base, name,
                    encoders::encodeCel({gameMenuFrame(shape.width, shape.height)}, header));
            continue;
        }
        if (hasDesignedBackdrop(index)) {
            kit.add(
                KitArchive::Base, name,
                encoders::encodeCel({designedBackdrop(index, shape.width, shape.height)}, header));
            continue;
        }
        kit.add(KitArchive::Base, name,
                celFile(name, shape.width, shape.height, shape.frames, header));
    }
    for (int n = 0; n < kStarMapCount; ++n) {
        const std::string name = ip::starMapFile(n);
        kit.add(
            KitArchive::Base, name,
            celFile(name, kStarMapWidth, kStarMapHeight, 1, encoders::CelFrameHeader::None, true));
    }
}

}  // namespace

MenuPictureSize menuPictureSize(int id) {
    if (!uiart::validPicture(id)) return {0, 0};
    const std::string name = uiart::entry(id).name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bin") == 0) return {0, 0};
    if (isBackground(id)) return {640, 480};
    switch (id) {
        case 3:
            return {100, 24};
        case 8:
            return {60, 24};
        case 9:
            return {40, 20};
        case 10:
            return {30, 16};
        case 12:
            return {48, 48};
        case 20:
            return {120, 30};
        case 23:
            return {30, 30};
        case uiart::kFocus16:
            return {20, 16};
        case uiart::kFocus42:
            return {48, 42};
        case 40:
            return {120, 76};
        case uiart::kKutas:
            return {64, 64};
        case uiart::kLogo:
            return {480, 80};
        case uiart::kScrollArrow:
            return {25, 22};
        case 64:
            return {16, 16};
        case uiart::kSmallLogo:
            return {390, 52};
        case 80:
            return {200, 30};
        default:
            break;
    }
    // The 258-frame glyph sheets stay within the PCX reader's 4096 rows; other small pictures.
    const int side = uiart::entry(id).frameCount > 200 ? 14 : 64;
    return {side, side};
}

namespace {

// The brightness (HSV value) of a picture's body: the brightest of its hue under the darkness
// limit for the pictures that carry text.
double bodyValue(int id) {
    double value = 0.9;
    if (carriesText(id)) {
        while (value > 0.01 && relativeLuminance(hsv(pictureHue(id), 0.75, value)) > kDarkBody)
            value -= 0.005;
    }
    return value;
}

}  // namespace

Rgb menuPictureColour(int id) {
    return hsv(pictureHue(id), 0.75, bodyValue(id));
}

Rgb menuPatternColour(int id) {
    // Under text the lines are darker than the body, elsewhere a dark shade of its hue.
    return hsv(pictureHue(id), 0.75, carriesText(id) ? bodyValue(id) * 0.55 : 0.3);
}

encoders::Bytes menuPictureFile(int id) {
    MenuPictureSize size = menuPictureSize(id);
    if (size.width == 0) return {};
    const uiart::UiArtEntry& entry = uiart::entry(id);
    const bool named = showsName(id);
    IndexedImage image =
        entry.frameCount == 0
            ? singlePicture(size.width, size.frameHeight, entry.keyed)
            : sheetPicture(size.width, size.frameHeight, entry.frameCount, entry.keyed,
                           named ? size.width - kBandStrip - kMargin : -1);
    if (named) {
        const Rect box = nameBox(id, size.width, size.frameHeight);
        for (int k = 0; k < std::max<int>(1, entry.frameCount); ++k) {
            writeGameName(image, {box.x, box.y + k * size.frameHeight, box.width, box.height},
                          nameCapHeight(id, size.frameHeight), kNameInk);
        }
    }
    return encoders::encodePcx(image, menuPalette(id, entry.frameCount));
}

void addInterfacePictures(DataKit& kit) {
    addMenuPictures(kit);
    addInterfaceCels(kit);
}

}  // namespace datakit
