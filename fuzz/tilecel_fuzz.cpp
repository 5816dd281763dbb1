// Fuzzes the level-tile CEL reader: every block shape, on raw bytes and on damaged valid files.
#include "PictureFuzz.h"
#include "encoders/TileCelEncoder.h"
#include "gfx/TileCelData.h"

namespace {

// Loads bytes as a tile file and decodes its blocks under eight type values into one reused
// buffer. The fuzz entry runs this twice: on the raw input, then on a file encoded from one to six
// sample blocks and damaged by the input, which gets past checks that raw bytes rarely pass.
void loadAndDecode(const std::vector<std::uint8_t>& bytes) {
    TileCelData tiles;
    if (!tiles.load(picturefuzz::fileOf(bytes.data(), bytes.size()))) return;
    DecodeBuffer buffer(32, 32);
    std::uint32_t blocks =
        std::min<std::uint32_t>(tiles.blockCount() + 1, picturefuzz::kMostFrames);
    for (std::uint32_t block = 0; block <= blocks; ++block) {
        for (std::uint32_t type = 0; type < 8; ++type) {
            buffer.reset();
            // The type sits above the low twelve bits, so block 3 with type 2 is asked for as
            // 0x2003.
            tiles.decodeFrame(block | type << 12, buffer);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loadAndDecode(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    std::vector<std::vector<std::uint8_t>> blocks;
    std::uint8_t count = 1 + in.byte() % 6;
    for (std::uint8_t k = 0; k < count; ++k) {
        auto type = static_cast<TileBlockType>(in.byte() % 6);
        blocks.push_back(encoders::encodeTileBlock(
            type, encoders::samplePicture(32, 32, k, type == TileBlockType::BlockRuns)));
    }
    std::vector<std::uint8_t> file = encoders::encodeTileCel(blocks);
    in.damage(file);
    loadAndDecode(file);
    return 0;
}
