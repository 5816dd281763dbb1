// Components are stored in 6 bits and widened to 8 by repeating their top bits.
#include "formats/smacker/SmackerPalette.h"

namespace smacker {
namespace {

// Rebuilds a palette from a chunk of skip, copy and colour operations, working on a copy that
// replaces the caller's palette only once all 256 entries are covered. Widening reaches the full
// range: 63 becomes 252 | 3 = 255.
std::uint8_t widen(std::uint8_t value) {
    value &= 0x3F;
    return static_cast<std::uint8_t>(value << 2 | value >> 4);
}

}  // namespace

bool applyPaletteChunk(const std::uint8_t* chunk, std::size_t size, Palette& palette) {
    if (size < 1) return false;
    // Counted in 4-byte units with this byte included: 3 means 12 bytes.
    const std::size_t length = std::size_t{chunk[0]} * 4;
    if (length == 0 || length > size) return false;
    // Copies read from here, so entries already rewritten in next cannot leak into them.
    const Palette before = palette;
    Palette next = palette;
    std::size_t at = 1;
    int entry = 0;
    while (entry < 256) {
        if (at >= length) return false;
        const std::uint8_t op = chunk[at++];
        if (op & 0x80) {
            // 0x85 keeps the next 6 entries.
            entry += (op & 0x7F) + 1;
            if (entry > 256) return false;
        } else if (op & 0x40) {
            if (at >= length) return false;
            const int count = (op & 0x3F) + 1;
            const int source = chunk[at++];
            if (entry + count > 256 || source + count > 256) return false;
            for (int i = 0; i < count * 3; ++i) next[entry * 3 + i] = before[source * 3 + i];
            entry += count;
        } else {
            // The operation byte is itself the red component.
            if (at + 2 > length) return false;
            next[entry * 3] = widen(op);
            next[entry * 3 + 1] = widen(chunk[at]);
            next[entry * 3 + 2] = widen(chunk[at + 1]);
            at += 2;
            ++entry;
        }
    }
    palette = next;
    return true;
}

}  // namespace smacker
