// Loading the level-tile block table and dispatching each reference to its block decoder.
#include "gfx/TileCelData.h"

#include "common/Log.h"

bool TileCelData::load(FileData&& file) {
    if (!takeFile(file)) return false;
    if (size_ < 4) return refuse("Tile CEL", "file shorter than its block count.");
    std::uint32_t blocks = word(0);
    // Reckoned in 64 bits, since a count of 0xFFFFFFFF would wrap to a table of 0 bytes in 32 bits
    // and pass the size check.
    std::uint64_t tableBytes = 4 * (static_cast<std::uint64_t>(blocks) + 1);
    // The limit of 0xFFFF keeps the later cast to the 16-bit frameCount_ from losing anything.
    if (blocks == 0 || blocks > 0xFFFF || tableBytes > size_)
        return refuse("Tile CEL", "block table of " + std::to_string(blocks) +
                                      " blocks does not fit the file's " + std::to_string(size_) +
                                      " bytes.");
    frameTable_.resize(blocks + 1);
    // Entry 0 holds the block count itself, so block k is found at index k with no shift. With 3
    // blocks the table takes 16 bytes, and no block may start before byte 16.
    for (std::uint32_t k = 0; k <= blocks; ++k) frameTable_[k] = word(4 * k);
    // One refusal for the file, not one line for every block the tiles ask for later.
    for (std::uint32_t k = 1; k <= blocks; ++k) {
        if (frameTable_[k] < tableBytes || frameTable_[k] >= size_) {
            return refuse("Tile CEL", "block " + std::to_string(k) + " starts at byte " +
                                          std::to_string(frameTable_[k]) + ", outside the file's " +
                                          std::to_string(size_) + " bytes.");
        }
    }
    frameCount_ = static_cast<std::uint16_t>(blocks);
    loaded_ = true;
    return true;
}

bool TileCelData::unload() {
    // Read before release(), so the answer tells the state before the call.
    bool wasLoaded = loaded_;
    release();
    return wasLoaded;
}

bool TileCelData::decodeFrame(std::uint32_t reference, DecodeBuffer& buffer) {
    if (buffer.width() != tileblocks::kSide || buffer.height() != tileblocks::kSide) return false;
    if (!data_) return false;
    auto ref = static_cast<std::uint16_t>(reference);
    std::uint16_t block = tileblocks::blockNumber(ref);
    // Block 0 is an ordinary empty place, so it is refused without a log line.
    if (block == 0) return false;
    if (block > frameCount_ || frameTable_[block] >= size_) {
        Log::writeLine("GFX: Tile CEL: block " + std::to_string(block) + " is not in the file.");
        return false;
    }
    std::uint32_t start = frameTable_[block];
    // The decoder may read up to the end of the file, not just to the next block's start, because
    // the length of a run block is known only by decoding it.
    if (tileblocks::decode(tileblocks::blockType(ref), data_.get() + start, size_ - start, buffer))
        return true;
    Log::writeLine("GFX: Tile CEL: block " + std::to_string(block) + " is cut short.");
    return false;
}
