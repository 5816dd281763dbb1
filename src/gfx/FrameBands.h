// Where a frame shows and where it hides what lies under it, band by band of rows: a drawer
// can leave out the bands that show nothing or that later opaque frames cover.
#pragma once
#include <cstdint>
#include <vector>

struct FrameBand {
    static constexpr int kRows = 8;
    // Columns [visibleFrom, visibleTo) hold every texel of the band with alpha above 0.
    std::int16_t visibleFrom = 0;
    std::int16_t visibleTo = 0;
    // The longest run of columns [opaqueFrom, opaqueTo) opaque (alpha 255) in every row.
    std::int16_t opaqueFrom = 0;
    std::int16_t opaqueTo = 0;
    // Some texel of the band is neither wholly transparent nor wholly opaque.
    bool translucent = false;

    bool showsNothing() const { return visibleTo <= visibleFrom; }
};

// Bands of a frame of the given height, the last one shorter when the height is not a multiple.
inline int bandsPerFrame(int height) {
    return (height + FrameBand::kRows - 1) / FrameBand::kRows;
}

// A floor shows only the diamond between the middles of its cell's edges: drawn as that diamond
// instead of the whole cell, the renderer rasterises half the pixels for the same picture. The
// diamond reaches kReach rows past the cell at its top and bottom corners (and as far as its
// slope takes that sideways), so that it holds rows of 4r + 4 texels around the middle column
// from row r = 0 down, yet covers no pixel centre outside the cell. Its corners are multiples of
// 1/8 pixel, exact in floats and in the rasteriser's fixed point.
struct CellDiamond {
    static constexpr float kReach = 0.375f;
    // Top, left, bottom and right corners of the diamond of a cell height rows high, (x, y).
    static void corners(int height, float out[4][2]);
};

// Whether the diamond of the cell holds the centre of every texel with alpha above 0, by at
// least an eighth of a pixel. Only cells twice as wide as high, of an even height, have one
// (floors are 64 x 32): in others the corners would not fall on eighths of a pixel.
bool visibleInsideDiamond(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX,
                          int cellY, int cellWidth, int cellHeight);

// Appends the bands of the cell whose top-left texel is (cellX, cellY) of an RGBA page, its
// first row on top. Texels outside the page count as transparent.
void appendFrameBands(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX, int cellY,
                      int cellWidth, int cellHeight, std::vector<FrameBand>& out);
