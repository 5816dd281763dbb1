// PAL palettes and TRN colour-mix tables from arbitrary bytes: every entry and every mixed
// index is read, the table is bound and cycled as the renderers do.
#include <cstdint>
#include <memory>
#include <vector>

#include "formats/ColourMix.h"
#include "formats/Palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // The first bytes choose the cut between the two files and a rotation; the rest is split.
    const std::size_t cut = 3 + ((data[0] | data[1] << 8) % (size - 2));
    const int first = data[2];
    const int last = first + (data[0] ^ data[1]) % 300 - 20;

    // Copies of exactly the files' lengths, so that a read past either end is caught.
    const std::vector<std::uint8_t> file(data + 3, data + cut);
    std::vector<std::uint8_t> table(data + cut, data + size);

    std::unique_ptr<Palette> strict = Palette::fromBytes(file.data(), file.size());
    if (strict && file.size() < Palette::kBytes) __builtin_trap();  // short files are refused
    Palette palette(file.data(), file.size());
    // No bytes at all is no table: binding it unbinds.
    std::uint8_t* bytes = table.empty() ? nullptr : table.data();
    const bool usable = colourmix::isTable(bytes, table.size());
    if (usable) colourmix::zeroEntries255(bytes, table.size());
    if (palette.setColourMix(bytes, table.size()) != (usable || !bytes)) __builtin_trap();
    palette.rotate(first, last);
    unsigned sum = 0;
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t index = static_cast<std::uint8_t>(i);
        Rgb c = palette.colour(index);
        sum += c.r + c.g + c.b + palette.mixedIndex(index);
        if (usable && palette.mixedIndex(index) != table[i]) __builtin_trap();
    }
    palette.setColourMix(nullptr, 0);
    for (int i = 0; i < 256; ++i) {
        if (palette.mixedIndex(static_cast<std::uint8_t>(i)) != i) __builtin_trap();
    }
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
