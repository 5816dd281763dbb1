// Level-tile block decoders: solid squares, run-coded blocks, and the triangles and trapezoids of
// wall and floor edges.
#include "gfx/TileBlocks.h"

#include <algorithm>

namespace tileblocks {

// Only the triangle types read every entry; trapezoids take theirs from row 18 down. The entries
// add up to 544, the size storedSize() gives for a triangle. A trapezoid has 18 full rows of 32
// bytes (576) and the last 14 entries (224), which makes 800.
const std::array<std::uint8_t, kSide> kTriangleRowWidth = {
    0,  4,  4,  8,  8,  12, 12, 16, 16, 20, 20, 24, 24, 28, 28, 32,
    32, 32, 28, 28, 24, 24, 20, 20, 16, 16, 12, 12, 8,  8,  4,  4,
};

namespace {

// Rows 0 to 17 of a trapezoid are full; odd rows up to 16 carry no padding there.
constexpr int kTrapezoidFullRows = 18;
constexpr int kTrapezoidUnpaddedRows = 17;
constexpr int kPaddingBytes = 2;

bool isRight(TileBlockType type) {
    return type == TileBlockType::BlockTriangleRight || type == TileBlockType::BlockTrapezoidRight;
}

bool isTrapezoid(TileBlockType type) {
    return type == TileBlockType::BlockTrapezoidRight || type == TileBlockType::BlockTrapezoidLeft;
}

// The first stored row is the picture's bottom row; the buffer keeps the top row first.
int bufferRow(int storedIndex) {
    return kSide - 1 - storedIndex;
}

bool decodeSolid(const std::uint8_t* bytes, std::size_t available, DecodeBuffer& buffer) {
    for (int i = 0; i < kSide; ++i) {
        if (available < static_cast<std::size_t>(kSide) * (i + 1)) return false;
        std::copy_n(bytes + kSide * i, kSide, buffer.cells() + bufferRow(i) * kSide);
    }
    return true;
}

// Runs never cross rows in well-formed blocks; a longer one simply goes on in the next row.
bool decodeRuns(const std::uint8_t* bytes, std::size_t available, DecodeBuffer& buffer) {
    // Pixels are counted in stored order, bottom row first, and cellOf turns the count into a
    // buffer cell: pixel 33 is column 1 of stored row 1, so buffer row 30 and cell 961.
    constexpr int kPixels = kSide * kSide;
    std::size_t at = 0;
    int pixel = 0;
    auto cellOf = [](int p) { return bufferRow(p / kSide) * kSide + p % kSide; };
    while (pixel < kPixels) {
        if (at >= available) return false;
        auto control = static_cast<std::int8_t>(bytes[at++]);
        // A negative control byte skips pixels and leaves their cells as they were: 0xFC is -4, so
        // four pixels are passed over and no further bytes are read.
        if (control < 0) {
            pixel = std::min(kPixels, pixel - control);
            continue;
        }
        // The whole run must be present before any of it is copied. The subtraction cannot wrap,
        // because at never passes available.
        if (available - at < static_cast<std::size_t>(control)) return false;
        for (int k = 0; k < control && pixel < kPixels; ++k, ++pixel)
            buffer.cells()[cellOf(pixel)] = bytes[at + k];
        at += control;
    }
    return true;
}

bool decodeShaped(TileBlockType type, const std::uint8_t* bytes, std::size_t available,
                  DecodeBuffer& buffer) {
    std::size_t at = 0;
    // Counting down from row 31 follows the stored order, so at moves forward without gaps.
    // Padding is stepped over because at advances by layout.bytes, not by the pixel count.
    for (int row = kSide - 1; row >= 0; --row) {
        RowLayout layout = rowLayout(type, row);
        if (available - at < static_cast<std::size_t>(layout.bytes)) return false;
        std::copy_n(bytes + at + layout.first, layout.count,
                    buffer.cells() + row * kSide + layout.column);
        at += layout.bytes;
    }
    return true;
}

}  // namespace

TileBlockType blockType(std::uint16_t reference) {
    // The range check leaves only 1 to 5 for the cast below: 0x3005 gives 3, a left triangle.
    // References from 0x6000 up would otherwise yield values the enum does not have.
    if (reference < 0x1000 || reference > 0x5FFF) return TileBlockType::BlockSolid;
    return static_cast<TileBlockType>((reference >> 12) & 0x7);
}

std::size_t storedSize(TileBlockType type) {
    switch (type) {
        case TileBlockType::BlockSolid:
            return kSide * kSide;
        case TileBlockType::BlockRuns:
            return 0;
        case TileBlockType::BlockTriangleRight:
        case TileBlockType::BlockTriangleLeft:
            return 544;
        case TileBlockType::BlockTrapezoidRight:
        case TileBlockType::BlockTrapezoidLeft:
            return 800;
    }
    return 0;
}

RowLayout rowLayout(TileBlockType type, int row) {
    bool trapezoid = isTrapezoid(type);
    int bytes = trapezoid && row < kTrapezoidFullRows ? kSide : kTriangleRowWidth[row];
    bool padded = row % 2 == 1 && !(trapezoid && row < kTrapezoidUnpaddedRows);
    int count = padded ? bytes - kPaddingBytes : bytes;
    RowLayout layout{bytes, 0, count, 0};
    // Right shapes hug the right edge and keep their padding in front of the pixels. Row 31 stores
    // 4 bytes: the right triangle skips two and fills columns 30 and 31, while the left one fills
    // columns 0 and 1 and ignores the last two.
    if (isRight(type)) {
        layout.first = padded ? kPaddingBytes : 0;
        layout.column = kSide - count;
    }
    return layout;
}

bool decode(TileBlockType type, const std::uint8_t* bytes, std::size_t available,
            DecodeBuffer& buffer) {
    // The decoders compute cell positions from kSide alone, so a buffer of another size must be
    // turned away before they write.
    if (buffer.width() != kSide || buffer.height() != kSide) return false;
    switch (type) {
        case TileBlockType::BlockSolid:
            return decodeSolid(bytes, available, buffer);
        case TileBlockType::BlockRuns:
            return decodeRuns(bytes, available, buffer);
        default:
            return decodeShaped(type, bytes, available, buffer);
    }
}

}  // namespace tileblocks
