// The compiled-in table of dungeon-object graphic ids 0..86: file, texture kind, anchor
// adjustments, frame time and colour mix.
#pragma once
#include <cstdint>

namespace objectgfx {

constexpr int kIdCount = 87;
// The trap hole's frames are read at a size of their own.
constexpr int kForcedSizeId = 60;
constexpr int kForcedWidth = 64;
constexpr int kForcedHeight = 144;

struct ObjectRow {
    const char* name;  // under "objects\"
    std::uint8_t textureKind = 0;
    std::int8_t adjustX = 0;
    std::int8_t adjustY = 0;
    std::uint16_t frameTime = 80;
    std::int16_t colourMix = 109;
};

bool validId(int id);
// Row id; row 0 outside the table.
const ObjectRow& objectRow(int id);

}  // namespace objectgfx
