// An RGBA picture the kit draws its interface placeholders on, piece by piece: every pixel it
// sets remembers the piece that set it, so a test can tell which piece shows where.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Rect.h"

namespace datakit {

class Rasteriser;

using Rgba = std::array<std::uint8_t, 4>;

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kStone{48, 46, 52, 255};
constexpr Rgba kRim{196, 166, 104, 255};
constexpr Rgba kShadow{24, 20, 16, 255};
constexpr Rgba kSocket{16, 14, 12, 255};
constexpr Rgba kLabel{240, 228, 190, 255};
// The dark inset an item stands on.
constexpr Rgba kInset{22, 20, 26, 255};
// The dark field the game writes a value or a name on: the fonts' light text reads on it.
constexpr Rgba kValueField{40, 34, 26, 255};

// How a label sits in its box across.
enum class Align { Left, Centre, Right };

class KitCanvas {
  public:
    static constexpr std::int16_t kNoPiece = -1;

    KitCanvas(int width, int height);
    ~KitCanvas();
    KitCanvas(const KitCanvas&) = delete;
    KitCanvas& operator=(const KitCanvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The piece the following drawing belongs to.
    void setPiece(std::int16_t piece) { piece_ = piece; }

    void put(int x, int y, const Rgba& c);
    void fill(const Rect& r, const Rgba& c);
    // A filled box with a light rim at its top-left and a dark one at its bottom-right, so it
    // reads as a raised frame; sunken swaps the rims.
    void frame(const Rect& r, const Rgba& body, int rim = 2, bool sunken = false);
    // The outline of a box, one pixel wide.
    void outline(const Rect& r, const Rgba& c);
    void disc(int cx, int cy, int r, const Rgba& c);
    // Capitals of at most capHeight pixels, squeezed across to fit the box, in the middle of
    // the box's height.
    void label(const std::string& text, const Rect& box, int capHeight = 7,
               Align align = Align::Centre, const Rgba& colour = kLabel);
    // One letter under another, centred across the box and down it.
    void verticalLabel(const std::string& text, const Rect& box, int capHeight,
                       const Rgba& colour = kLabel);

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t> takePixels() { return std::move(pixels_); }
    const std::vector<std::int16_t>& owners() const { return owners_; }
    std::vector<std::int16_t> takeOwners() { return std::move(owners_); }

  private:
    int pixelsFor(int capHeight);

    int width_;
    int height_;
    std::int16_t piece_ = kNoPiece;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::int16_t> owners_;
    std::unique_ptr<Rasteriser> fonts_;
    std::map<int, int> pixelsForCapitals_;
};

}  // namespace datakit
