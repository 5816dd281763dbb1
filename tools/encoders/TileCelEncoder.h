// Writes level-tile CEL files: 32 x 32 blocks in each of the six stored shapes.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"
#include "gfx/TileBlocks.h"

namespace encoders {

// One block from a 32 x 32 picture (top row first). Solid and shaped blocks store every
// pixel of their shape (transparent pixels as index 0) and ignore the pixels outside it;
// run blocks store transparent pixels as skips. Padding bytes are written as 0.
Bytes encodeTileBlock(TileBlockType type, const IndexedImage& block);
// The file: blocks numbered from 1 in the order given.
Bytes encodeTileCel(const std::vector<Bytes>& blocks);

// Gathers the blocks of one level-tile CEL and hands out their frame references (block
// number from 1 and shape), so level pieces can name them; equal blocks share one number.
class TileCelBuilder {
  public:
    std::uint16_t add(TileBlockType type, const IndexedImage& block);
    std::size_t blockCount() const { return blocks_.size(); }
    Bytes file() const { return encodeTileCel(blocks_); }

  private:
    std::vector<Bytes> blocks_;
    std::vector<TileBlockType> types_;
};

}  // namespace encoders
