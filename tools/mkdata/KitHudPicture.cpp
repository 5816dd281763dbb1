// The frame picture drawn piece by piece at the source rectangles the HUD and the docked
// panels cut out of it, with DejaVu labels on the buttons and titles.
#include "KitHudPicture.h"

#include <cstddef>
#include <string>

#include "GlyphRasteriser.h"
#include "encoders/PngEncoder.h"

namespace datakit {
namespace {

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kStone{48, 46, 52, 255};
constexpr Rgba kRim{196, 166, 104, 255};
constexpr Rgba kShadow{24, 20, 16, 255};
constexpr Rgba kSocket{16, 14, 12, 255};
constexpr Rgba kLabel{240, 228, 190, 255};

class Canvas {
  public:
    Canvas() : pixels_(static_cast<std::size_t>(kHudPictureWidth) * kHudPictureHeight * 4) {}

    void put(int x, int y, const Rgba& c) {
        if (x < 0 || y < 0 || x >= kHudPictureWidth || y >= kHudPictureHeight) return;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * kHudPictureWidth + x) * 4];
        for (int i = 0; i < 4; ++i) p[i] = c[i];
    }
    void fill(int x, int y, int w, int h, const Rgba& c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) put(i, j, c);
    }
    // A filled box with a light rim at its top-left and a dark one at its bottom-right, so it
    // reads as a raised frame.
    void frame(int x, int y, int w, int h, const Rgba& body, int rim = 2) {
        fill(x, y, w, h, body);
        fill(x, y, w, rim, kRim);
        fill(x, y, rim, h, kRim);
        fill(x, y + h - rim, w, rim, kShadow);
        fill(x + w - rim, y, rim, h, kShadow);
    }
    void disc(int cx, int cy, int r, const Rgba& c) {
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
                if (i * i + j * j <= r * r) put(cx + i, cy + j, c);
    }
    // Text centred in the box, as tall as fits.
    void label(Rasteriser& fonts, const std::string& text, int x, int y, int w, int h) {
        const int pixels = fonts.pixelsForCapitals(h >= 16 ? 9 : h - 6 > 5 ? h - 6 : 5);
        int width = 0;
        for (char c : text) width += fonts.render(c, pixels, 1.0).advance;
        int pen = x + (w - width) / 2;
        const int baseline = y + (h + pixels * 3 / 4) / 2;
        for (char c : text) {
            const Bitmap b = fonts.render(c, pixels, 1.0);
            for (int j = 0; j < b.rows; ++j)
                for (int i = 0; i < b.width; ++i)
                    if (b.at(i, j)) put(pen + b.left + i, baseline - b.top + j, kLabel);
            pen += b.advance;
        }
    }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

  private:
    std::vector<std::uint8_t> pixels_;
};

// The HUD backdrop's source origin: HUD point (x, y) lies at (x + 192, y + 32) of the picture.
constexpr int kBackdropX = 112;
constexpr int kBackdropY = 364;
int backdropX(int hudX) {
    return hudX + 192;
}
int backdropY(int hudY) {
    return hudY + 32;
}

void drawBackdrop(Canvas& c, Rasteriser& fonts) {
    c.frame(kBackdropX, kBackdropY, 800, 148, kHudBackdropColour, 3);
    // The orb sockets, dark where an orb is empty, under the centres the fills are drawn at.
    c.disc(kBackdropX + 82, kBackdropY + 61, 56, kSocket);
    c.disc(kBackdropX + 733, kBackdropY + 61, 56, kSocket);
    // The chat lines and the info text show through their box.
    c.fill(backdropX(168), backdropY(390), 310, 80, kClear);
    // The belt: five pockets on a strip.
    c.frame(357, 388, 148, 31, kStone);
    for (int p = 0; p < 5; ++p) c.frame(357 + 2 + 29 * p, 390, 29, 29, kSocket, 1);
    // The buttons with their hotkeys.
    struct Button {
        int x, y, w, h;
        const char* text;
        Rgba colour;
    };
    const Button buttons[] = {
        {88, 359, 71, 19, "CHAR", {120, 60, 40, 255}},
        {88, 385, 71, 19, "SKILLS", {60, 100, 50, 255}},
        {484, 359, 71, 19, "INV", {110, 90, 30, 255}},
        {484, 385, 71, 19, "SPELLS", {50, 60, 120, 255}},
        {316, 359, 27, 27, "M", {40, 100, 100, 255}},
        {348, 359, 28, 27, "Q", {100, 40, 100, 255}},
        {382, 359, 27, 27, "K", {90, 70, 40, 255}},
        {415, 359, 27, 27, "E", {40, 80, 40, 255}},
        {447, 359, 28, 27, "T", {80, 40, 40, 255}},
        {57, 440, 27, 27, "ESC", {70, 70, 70, 255}},
        {557, 440, 27, 27, "G", {70, 70, 90, 255}},
    };
    for (const Button& b : buttons) {
        c.frame(backdropX(b.x), backdropY(b.y), b.w, b.h, b.colour);
        c.label(fonts, b.text, backdropX(b.x), backdropY(b.y), b.w, b.h);
    }
    // The action button sockets.
    c.frame(backdropX(95), backdropY(411), 58, 56, kSocket);
    c.frame(backdropX(491), backdropY(411), 58, 56, kSocket);
}

void drawOrbFills(Canvas& c) {
    // Cut out bottom-up by the fill height: discs in their 160 x 115 rectangles.
    c.disc(15 + 80, 6 + 57, 56, kLifeOrbColour);
    c.disc(195 + 80, 6 + 57, 56, kManaOrbColour);
}

void drawPanelPieces(Canvas& c, Rasteriser& fonts) {
    // The experience bar's frame: the bar shows through its middle.
    c.frame(19, 152, 313, 8, kRim, 1);
    c.fill(19 + 10, 152 + 2, 293, 4, kClear);
    // A docked panel's top and bottom with the close button in the bottom one.
    c.frame(19, 162, 320, 24, kStone, 3);
    c.frame(19, 188, 320, 31, kStone, 3);
    c.frame(144, 192, 72, 20, {110, 40, 40, 255});
    c.label(fonts, "CLOSE", 144, 192, 72, 20);
    // The titles of the docked panels.
    struct Title {
        int x, y, w;
        const char* text;
    };
    const Title titles[] = {
        {164, 256, 89, "QUESTS"},   {112, 223, 95, "CHARACTER"}, {217, 223, 94, "INVENTORY"},
        {113, 240, 93, "SPELLS"},   {216, 240, 97, "SKILLS"},    {18, 256, 80, "CRAFTING"},
        {109, 256, 48, "TEAM"},     {265, 273, 108, "STASH"},    {142, 273, 122, "PRIVATE"},
        {52, 273, 90, "WAYPOINTS"}, {260, 256, 76, "OPTIONS"},   {373, 273, 55, "SHOP"},
    };
    for (const Title& t : titles) {
        c.fill(t.x, t.y, t.w, 16, kStone);
        c.label(fonts, t.text, t.x, t.y, t.w, 16);
    }
}

}  // namespace

std::vector<std::uint8_t> hudFramePixels() {
    Canvas canvas;
    Rasteriser fonts;
    drawBackdrop(canvas, fonts);
    drawOrbFills(canvas);
    drawPanelPieces(canvas, fonts);
    return std::move(canvas.pixels());
}

std::vector<std::uint8_t> hudFramePicture() {
    return encoders::encodePng(kHudPictureWidth, kHudPictureHeight, encoders::PngColour::Rgba,
                               hudFramePixels());
}

}  // namespace datakit
