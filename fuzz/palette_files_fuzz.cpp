// PAL palettes and TRN colour-mix tables from arbitrary bytes: every entry and every mixed
// index is read, the table is bound and cycled as the renderers do.
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/base/FileData.h"
#include "formats/ColourMix.h"
#include "formats/Palette.h"

namespace {

FileData fileOf(const std::uint8_t* data, std::size_t size) {
    FileData file;
    file.size = static_cast<std::int32_t>(size);
    file.data.reset(new std::uint8_t[size ? size : 1]);
    if (size) std::memcpy(file.data.get(), data, size);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // The first bytes choose the cut between the two files and a rotation; the rest is split.
    const std::size_t cut = 3 + ((data[0] | data[1] << 8) % (size - 2));
    const int first = data[2];
    const int last = first + (data[0] ^ data[1]) % 300 - 20;

    std::unique_ptr<Palette> strict = Palette::fromFile(fileOf(data + 3, cut - 3));
    if (strict && cut - 3 < Palette::kBytes) __builtin_trap();  // short files are refused
    Palette palette(fileOf(data + 3, cut - 3));
    DataBuffer table(fileOf(data + cut, size - cut));
    const bool usable = colourmix::isTable(table);
    if (usable) colourmix::zeroEntries255(table);
    if (palette.setColourMix(&table) != usable) __builtin_trap();
    palette.rotate(first, last);
    unsigned sum = 0;
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t index = static_cast<std::uint8_t>(i);
        Rgb c = palette.colour(index);
        sum += c.r + c.g + c.b + palette.mixedIndex(index);
        if (usable && palette.mixedIndex(index) != table.data()[i]) __builtin_trap();
    }
    palette.setColourMix(nullptr);
    for (int i = 0; i < 256; ++i) {
        if (palette.mixedIndex(static_cast<std::uint8_t>(i)) != i) __builtin_trap();
    }
    volatile unsigned sink = sum;
    (void)sink;
    return 0;
}
