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

    bool showsNothing() const { return visibleTo <= visibleFrom; }
};

// Bands of a frame of the given height, the last one shorter when the height is not a multiple.
inline int bandsPerFrame(int height) {
    return (height + FrameBand::kRows - 1) / FrameBand::kRows;
}

// Appends the bands of the cell whose top-left texel is (cellX, cellY) of an RGBA page, its
// first row on top. Texels outside the page count as transparent.
void appendFrameBands(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX, int cellY,
                      int cellWidth, int cellHeight, std::vector<FrameBand>& out);
