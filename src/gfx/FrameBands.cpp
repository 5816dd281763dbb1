// Scanning a cell of an RGBA page band by band.
#include "gfx/FrameBands.h"

#include <algorithm>
#include <cmath>

// Each band takes one pass over its texels, which narrows the visible span and strikes out columns
// that are not fully opaque; a second pass over the columns then finds the longest opaque run. A
// height of 20 gives bands of 8, 8 and 4 rows.
void appendFrameBands(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX, int cellY,
                      int cellWidth, int cellHeight, std::vector<FrameBand>& out) {
    std::vector<std::uint8_t> opaqueColumn(static_cast<std::size_t>(std::max(cellWidth, 0)));
    for (int top = 0; top < cellHeight; top += FrameBand::kRows) {
        const int rows = std::min(FrameBand::kRows, cellHeight - top);
        // An inverted span: if no texel shows, from stays at or above to and the band keeps its 0,
        // 0 default, which showsNothing reports.
        int from = cellWidth, to = 0;
        bool translucent = false;
        std::fill(opaqueColumn.begin(), opaqueColumn.end(), 1);
        for (int r = 0; r < rows; ++r) {
            const int y = cellY + top + r;
            for (int c = 0; c < cellWidth; ++c) {
                const int x = cellX + c;
                const bool inside = x >= 0 && y >= 0 && x < pageWidth && y < pageHeight;
                const std::uint8_t alpha =
                    inside ? page[(static_cast<std::size_t>(y) * pageWidth + x) * 4 + 3] : 0;
                if (alpha != 0) {
                    from = std::min(from, c);
                    to = std::max(to, c + 1);
                }
                if (alpha != 255) opaqueColumn[static_cast<std::size_t>(c)] = 0;
                if (alpha != 0 && alpha != 255) translucent = true;
            }
        }
        FrameBand band;
        band.translucent = translucent;
        if (from < to) {
            band.visibleFrom = static_cast<std::int16_t>(from);
            band.visibleTo = static_cast<std::int16_t>(to);
        }
        int runStart = 0;
        // One step past the last column closes a run that touches the right edge.
        for (int c = 0; c <= cellWidth; ++c) {
            if (c < cellWidth && opaqueColumn[static_cast<std::size_t>(c)]) continue;
            // Only a strictly longer run replaces the kept one, so the leftmost of equal runs
            // wins.
            if (c - runStart > band.opaqueTo - band.opaqueFrom) {
                band.opaqueFrom = static_cast<std::int16_t>(runStart);
                band.opaqueTo = static_cast<std::int16_t>(c);
            }
            runStart = c + 1;
        }
        out.push_back(band);
    }
}

// For height 32 the side is 2 * 16.375 = 32.75, giving corners (32, -0.375), (-0.75, 16), (32,
// 32.375) and (64.75, 16).
void CellDiamond::corners(int height, float out[4][2]) {
    const float midX = static_cast<float>(height), midY = height * 0.5f;
    // Two columns to a row, as the cell's own slope.
    const float side = 2.0f * (midY + kReach);
    const float points[4][2] = {
        {midX, -kReach}, {midX - side, midY}, {midX, height + kReach}, {midX + side, midY}};
    for (int i = 0; i < 4; ++i) {
        out[i][0] = points[i][0];
        out[i][1] = points[i][1];
    }
}

bool visibleInsideDiamond(const std::uint8_t* page, int pageWidth, int pageHeight, int cellX,
                          int cellY, int cellWidth, int cellHeight) {
    if (cellHeight <= 0 || cellHeight % 2 != 0 || cellWidth != 2 * cellHeight) return false;
    constexpr double kMargin = 0.125;
    for (int r = 0; r < cellHeight; ++r) {
        const int y = cellY + r;
        // Half the diamond's width at the row's centre, less the margin.
        const double fromEdge = std::min(r + 0.5, cellHeight - r - 0.5);
        // In row 0 of a cell 32 high this is 2 * 0.875 - 0.125 = 1.625, which admits the four
        // middle columns, with centres 0.5 and 1.5 from the middle, and refuses the next at 2.5.
        const double reach = 2.0 * (fromEdge + CellDiamond::kReach) - kMargin;
        for (int c = 0; c < cellWidth; ++c) {
            const int x = cellX + c;
            const bool inside = x >= 0 && y >= 0 && x < pageWidth && y < pageHeight;
            // The page is read only inside its bounds; texels outside count as transparent, as in
            // appendFrameBands.
            if (!inside || page[(static_cast<std::size_t>(y) * pageWidth + x) * 4 + 3] == 0)
                continue;
            if (std::fabs(c + 0.5 - cellWidth * 0.5) > reach) return false;
        }
    }
    // A wholly transparent cell of the right shape also ends here.
    return true;
}
