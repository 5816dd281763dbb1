// Blocks are decoded into a buffer of whole blocks and cropped when read, so a picture whose
// sides are not multiples of 4 never writes past a row.
#include "formats/smacker/SmackerVideo.h"

#include <algorithm>
#include <cstring>

namespace smacker {
namespace {

// Blocks covered by one TYPE code, by bits 2-7 of its value.
constexpr std::array<std::uint32_t, 64> kRuns = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,  17,  18,  19,   20,  21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,  39,  40,  41,   42,  43, 44,
    45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 128, 256, 512, 1024, 2048};

enum BlockKind { kMono = 0, kFullBlock = 1, kVoid = 2, kSolid = 3 };

// A two-colour block's row: bit c of the map's four bits picks the second colour for pixel c;
// here as a mask of the bytes that take it.
constexpr std::array<std::uint32_t, 16> kNibbleBytes = [] {
    std::array<std::uint32_t, 16> masks{};
    for (int n = 0; n < 16; ++n)
        for (int c = 0; c < 4; ++c)
            if (n >> c & 1) masks[n] |= 0xFFu << (8 * c);
    return masks;
}();

// Four pixels, the first in the low byte, whatever the machine's byte order.
inline void put32(std::uint8_t* out, std::uint32_t four) {
    out[0] = static_cast<std::uint8_t>(four);
    out[1] = static_cast<std::uint8_t>(four >> 8);
    out[2] = static_cast<std::uint8_t>(four >> 16);
    out[3] = static_cast<std::uint8_t>(four >> 24);
}

}  // namespace

bool VideoDecoder::open(int version, std::uint32_t width, std::uint32_t height,
                        const std::uint8_t* trees, std::size_t size,
                        const std::array<std::uint32_t, 4>& treeBytes) {
    version_ = version;
    width_ = width;
    height_ = height;
    stride_ = (width + 3) / 4 * 4;
    rows_ = (height + 3) / 4 * 4;
    picture_.assign(static_cast<std::size_t>(stride_) * rows_, 0);
    BitReader bits(trees, size);
    for (int t = 0; t < 4; ++t) {
        // The size field is 4 x (nodes + 3): an upper bound on the nodes to read.
        const std::uint32_t maxNodes = treeBytes[t] / 4 > 3 ? treeBytes[t] / 4 - 3 : 1;
        if (!trees_[t].read(bits, maxNodes)) return false;
    }
    return true;
}

bool VideoDecoder::decode(const std::uint8_t* data, std::size_t size) {
    BitReader bits(data, size);
    // Local copies: the picture's bytes are written through a byte pointer, which the compiler
    // must otherwise take as possibly changing the decoder's members.
    RecentCodes map(trees_[kMap]), colour(trees_[kColour]), full(trees_[kFull]),
        types(trees_[kType]);
    const std::size_t stride = stride_;
    const std::uint32_t across = stride_ / 4;
    const std::uint32_t blocks = across * (rows_ / 4);
    const std::size_t rowBytes = std::size_t{stride_} * 4;  // one row of blocks
    std::uint32_t block = 0;
    while (block < blocks) {
        const std::uint16_t type = types.get(bits);
        const int kind = type & 3;
        const std::uint32_t run = kRuns[(type >> 2) & 0x3F];
        const std::uint32_t end = run < blocks - block ? block + run : blocks;
        if (kind == kVoid) {  // the blocks keep the previous frame's pixels
            block = end;
            if (bits.overrun()) return false;
            continue;
        }
        int fullMode = 0;  // 0: four pairs a row; 1: doubled; 2: half
        if (kind == kFullBlock && version_ == 4) {
            if (bits.bit())
                fullMode = 1;
            else if (bits.bit())
                fullMode = 2;
        }
        const std::uint8_t data8 = static_cast<std::uint8_t>(type >> 8);
        std::uint32_t column = block % across;
        std::uint8_t* row = picture_.data() + block / across * rowBytes;
        for (; block < end; ++block) {
            std::uint8_t* out = row + column * 4;
            if (++column == across) {
                column = 0;
                row += rowBytes;
            }
            switch (kind) {
                case kMono: {
                    const std::uint16_t colours = colour.get(bits);
                    const std::uint16_t bitmap = map.get(bits);
                    const std::uint32_t zero = (colours & 0xFFu) * 0x01010101u;
                    const std::uint32_t one = (colours >> 8) * 0x01010101u;
                    for (int r = 0; r < 4; ++r, out += stride) {
                        const std::uint32_t mask = kNibbleBytes[(bitmap >> (r * 4)) & 0xF];
                        put32(out, (zero & ~mask) | (one & mask));
                    }
                    break;
                }
                case kFullBlock:
                    if (fullMode == 0) {
                        for (int r = 0; r < 4; ++r, out += stride) {
                            const std::uint16_t right = full.get(bits);
                            const std::uint16_t left = full.get(bits);
                            put32(out, left | static_cast<std::uint32_t>(right) << 16);
                        }
                    } else if (fullMode == 1) {
                        for (int h = 0; h < 2; ++h) {
                            const std::uint16_t v = full.get(bits);
                            const std::uint32_t four =
                                (v & 0xFFu) * 0x0101u |
                                (static_cast<std::uint32_t>(v >> 8) * 0x0101u) << 16;
                            for (int r = 0; r < 2; ++r, out += stride) put32(out, four);
                        }
                    } else {
                        for (int h = 0; h < 2; ++h) {
                            const std::uint16_t right = full.get(bits);
                            const std::uint16_t left = full.get(bits);
                            const std::uint32_t four = left | static_cast<std::uint32_t>(right)
                                                                  << 16;
                            for (int r = 0; r < 2; ++r, out += stride) put32(out, four);
                        }
                    }
                    break;
                default:  // solid
                    for (int r = 0; r < 4; ++r, out += stride) put32(out, data8 * 0x01010101u);
                    break;
            }
        }
        if (bits.overrun()) return false;
    }
    return true;
}

void VideoDecoder::copyPicture(std::vector<std::uint8_t>& out) const {
    out.resize(static_cast<std::size_t>(width_) * height_);
    if (stride_ == width_) {
        std::memcpy(out.data(), picture_.data(), out.size());
        return;
    }
    for (std::uint32_t y = 0; y < height_; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y) * width_], &picture_[y * stride_], width_);
}

}  // namespace smacker
