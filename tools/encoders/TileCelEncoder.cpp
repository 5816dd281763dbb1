// Level-tile blocks: rows are stored bottom row first; triangles and trapezoids keep only the
// diamond's edge.
#include "encoders/TileCelEncoder.h"

namespace encoders {

namespace {

constexpr int kSide = 32;

std::uint8_t opaque(const IndexedImage& block, int x, int y) {
    std::uint16_t v = block.at(x, y);
    return v == kTransparentPixel ? 0 : static_cast<std::uint8_t>(v);
}

void appendRunRow(const IndexedImage& block, int y, Bytes& out) {
    int x = 0;
    while (x < kSide) {
        int n = 0;
        if (block.at(x, y) == kTransparentPixel) {
            while (x + n < kSide && block.at(x + n, y) == kTransparentPixel) ++n;
            out.push_back(static_cast<std::uint8_t>(-n));
        } else {
            while (x + n < kSide && block.at(x + n, y) != kTransparentPixel) ++n;
            out.push_back(static_cast<std::uint8_t>(n));
            for (int k = 0; k < n; ++k) out.push_back(opaque(block, x + k, y));
        }
        x += n;
    }
}

// A triangle row r holds kTriangleRowWidth[r] bytes; a trapezoid's rows 0 to 17 hold 32.
// Odd rows give up two bytes to padding (the outer two of a left shape, the first two of a
// right one), except a trapezoid's odd rows below 17.
void appendShapedRow(TileBlockType type, const IndexedImage& block, int y, Bytes& out) {
    bool trapezoid =
        type == TileBlockType::BlockTrapezoidLeft || type == TileBlockType::BlockTrapezoidRight;
    bool right =
        type == TileBlockType::BlockTriangleRight || type == TileBlockType::BlockTrapezoidRight;
    int bytes = trapezoid && y <= 17 ? kSide : tileblocks::kTriangleRowWidth[y];
    bool padded = y % 2 == 1 && !(trapezoid && y <= 16);
    int pixels = padded ? bytes - 2 : bytes;
    if (right && padded) out.insert(out.end(), 2, 0);
    int firstColumn = right ? kSide - pixels : 0;
    for (int k = 0; k < pixels; ++k) out.push_back(opaque(block, firstColumn + k, y));
    if (!right && padded) out.insert(out.end(), 2, 0);
}

}  // namespace

Bytes encodeTileBlock(TileBlockType type, const IndexedImage& block) {
    Bytes out;
    for (int y = kSide - 1; y >= 0; --y) {
        switch (type) {
            case TileBlockType::BlockSolid:
                for (int x = 0; x < kSide; ++x) out.push_back(opaque(block, x, y));
                break;
            case TileBlockType::BlockRuns:
                appendRunRow(block, y, out);
                break;
            default:
                appendShapedRow(type, block, y, out);
                break;
        }
    }
    return out;
}

Bytes encodeTileCel(const std::vector<Bytes>& blocks) {
    return assemblePlain(blocks);
}

std::uint16_t TileCelBuilder::add(TileBlockType type, const IndexedImage& block) {
    Bytes coded = encodeTileBlock(type, block);
    for (std::size_t k = 0; k < blocks_.size(); ++k) {
        if (types_[k] == type && blocks_[k] == coded)
            return tileblocks::reference(static_cast<std::uint16_t>(k + 1), type);
    }
    blocks_.push_back(std::move(coded));
    types_.push_back(type);
    return tileblocks::reference(static_cast<std::uint16_t>(blocks_.size()), type);
}

}  // namespace encoders
