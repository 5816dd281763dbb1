// Palette building, colour lookup through colour-mix tables, and rotation for colour cycling.
#include "formats/Palette.h"

#include <algorithm>
#include <cstring>

#include "formats/ColourMix.h"

// Holds 256 colours as packed RGB bytes, saturated once on loading, so bytes taken from data() and
// loaded again would be saturated twice. Lookups go from an index through the bound table, or the
// identity table, to an entry. Rotation moves the stored entries, so mixed lookups see it too.
Palette::Palette(const std::uint8_t* bytes, std::size_t size) {
    if (bytes) std::memcpy(bytes_.data(), bytes, std::min<std::size_t>(size, kBytes));
    for (std::uint32_t i = 0; i < kEntries; ++i) {
        std::uint8_t* e = bytes_.data() + 3 * i;
        Rgb adjusted = hsl::adjust({e[0], e[1], e[2]}, 1.0, hsl::kPaletteSaturation, 1.0);
        e[0] = adjusted.r;
        e[1] = adjusted.g;
        e[2] = adjusted.b;
        identity_[i] = static_cast<std::uint8_t>(i);
    }
}

std::unique_ptr<Palette> Palette::fromBytes(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < kBytes) return nullptr;
    return std::make_unique<Palette>(bytes, size);
}

Rgb Palette::entry(std::uint8_t index) const {
    const std::uint8_t* e = bytes_.data() + 3 * index;
    return {e[0], e[1], e[2]};
}

std::uint8_t Palette::mixedIndex(std::uint8_t index) const {
    return colourMix_ ? colourMix_[index] : identity_[index];
}

bool Palette::setColourMix(const std::uint8_t* table, std::size_t size) {
    // A refused table also drops the one bound before. mixedIndex reads the table later without a
    // bounds check, so it must outlive its binding.
    if (table && !colourmix::isTable(table, size)) {
        colourMix_ = nullptr;
        return false;
    }
    colourMix_ = table;
    return true;
}

void Palette::rotate(int first, int last) {
    if (last >= static_cast<int>(kEntries) || first >= last || first < 0) return;
    std::uint8_t* bytes = bytes_.data();
    // rotate(2, 5) puts entry 4 at 2 and moves 2 and 3 up.
    std::rotate(bytes + 3 * first, bytes + 3 * (last - 1), bytes + 3 * last);
}
