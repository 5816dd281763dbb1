// The compiled-in table of ground-item graphic ids 0..45: file, texture kind and anchor
// adjustments.
#pragma once
#include <cstdint>

namespace itemgfx {

constexpr int kIdCount = 46;
constexpr int kFrameTime = 32;

struct ItemRow {
    const char* name;  // under "items\"
    std::uint8_t textureKind;
    std::int8_t adjustX;
    std::int8_t adjustY;
};

bool validId(int id);
// Row id; row 0 outside the table.
const ItemRow& itemRow(int id);

}  // namespace itemgfx
