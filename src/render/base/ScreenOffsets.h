// The screen geometry shared by everything that draws the world or lays the interface over
// it: canvas size, the centred interface column, the bottom panel and the view-cell tables.
#pragma once
#include <cstdint>

class ScreenOffsets {
  public:
    static constexpr std::int32_t kCanvasHeight = 600;
    static constexpr std::int32_t kPanelTop = 472;
    static constexpr std::int8_t kViewRows = 61;
    static constexpr std::int8_t kViewColumns = 26;
    static constexpr int kCornerMaskRows = 33;
    static constexpr int kCornerMaskColumns = 64;
    // The view cell that shows the hero's own cell.
    static constexpr int kHeroViewRow = 26;
    static constexpr int kHeroViewColumn = 13;

    // Stores the sizes and (re)builds the three tables; both heights are always 600.
    static void setUp(std::int32_t canvasWidth, std::int32_t canvasHeight,
                      std::int32_t interfaceWidth, std::int32_t interfaceHeight);
    // Frees the tables (finalization).
    static void release();
    static bool ready() { return viewCellOffsetX != nullptr; }
    // A point inside the canvas but off its first row and column.
    static bool onCanvas(std::int32_t x, std::int32_t y) {
        return x >= 1 && x < canvasWidth && y >= 1 && y < canvasHeight;
    }

    static inline std::int32_t canvasWidth = 800;
    static inline std::int32_t canvasHeight = kCanvasHeight;
    static inline std::int32_t panelLeft = 80;
    static inline std::int32_t interfaceHalfWidth = 400;
    static inline std::int32_t panelTop = kPanelTop;
    static inline std::int8_t viewRows = kViewRows;
    static inline std::int8_t viewColumns = kViewColumns;
    // Row pointers: viewCellOffsetX[row][column] is the map-x offset of a view cell from the
    // hero's cell, viewCellOffsetY the map-y offset; viewCornerMask[y][x] the diamond region
    // code of a pixel in a cell's 64 x 32 box. Null until set up.
    static inline std::int8_t** viewCellOffsetX = nullptr;
    static inline std::int8_t** viewCellOffsetY = nullptr;
    static inline std::uint8_t** viewCornerMask = nullptr;
};
