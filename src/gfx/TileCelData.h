// The level-tile CEL: a table of 32 x 32 blocks addressed by the frame references of the level
// data.
#pragma once
#include "gfx/ImageData.h"
#include "gfx/TileBlocks.h"

class TileCelData : public ImageData {
  public:
    TileCelData() : ImageData(0) {}

    // Decodes the block a frame reference names into a 32 x 32 buffer (left untouched for
    // any other size). Block 0 means "no block" and, like a number past the table or a block
    // cut short by the end of the file, decodes nothing and answers false.
    bool decodeFrame(std::uint32_t reference, DecodeBuffer& buffer) override;
    bool load(FileData&& file) override;
    // False when nothing was loaded.
    bool unload() override;

    std::uint16_t blockCount() const { return frameCount_; }
};
