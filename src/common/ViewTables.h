// Fills of the screen offsets' view tables (the tables themselves belong to the screen offsets).
#pragma once
#include <cstdint>

// rows x width bytes: 1/2 upper-left/right and 3/4 lower-left/right corners outside a cell's
// diamond.
void fillViewCornerMask(std::uint8_t* table, std::int16_t width, std::int16_t height);
// rows x columns: entry = start + 1 + (r >> 1) - c, in signed 8-bit arithmetic.
void fillViewCellOffsetX(std::int8_t* table, std::int8_t start, std::int16_t rows,
                         std::int16_t columns);
// rows x columns: entry = c + start + ((r + 1) >> 1) - columns, in signed 8-bit arithmetic.
void fillViewCellOffsetY(std::int8_t* table, std::int8_t start, std::int16_t columns,
                         std::int16_t rows);
