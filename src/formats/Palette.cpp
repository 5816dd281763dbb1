// Palette building, colour lookup through colour-mix tables, and rotation for colour cycling.
#include "formats/Palette.h"

#include <algorithm>
#include <cstring>

#include "app/base/Log.h"
#include "formats/ColourMix.h"

Palette::Palette(FileData&& file) : DataBuffer(std::move(file)) {
    if (size_ < kBytes) {
        auto* complete = new std::uint8_t[kBytes]();
        if (data_) std::memcpy(complete, data_, size_);
        if (owns_) delete[] data_;
        data_ = complete;
        size_ = kBytes;
        owns_ = true;
    }
    for (std::uint32_t i = 0; i < kEntries; ++i) {
        std::uint8_t* e = data_ + 3 * i;
        Rgb adjusted = hsl::adjust({e[0], e[1], e[2]}, 1.0, hsl::kPaletteSaturation, 1.0);
        e[0] = adjusted.r;
        e[1] = adjusted.g;
        e[2] = adjusted.b;
        identity_[i] = static_cast<std::uint8_t>(i);
    }
}

std::unique_ptr<Palette> Palette::fromFile(FileData&& file) {
    if (file.empty() || file.size < static_cast<std::int32_t>(kBytes)) {
        Log::writeLine("GFX: Palette file of " + std::to_string(file.empty() ? 0 : file.size) +
                       " bytes refused: a palette needs 768.");
        file.data.reset();
        file.size = 0;
        return nullptr;
    }
    return std::make_unique<Palette>(std::move(file));
}

Rgb Palette::entry(std::uint8_t index) const {
    const std::uint8_t* e = data_ + 3 * index;
    return {e[0], e[1], e[2]};
}

std::uint8_t Palette::mixedIndex(std::uint8_t index) const {
    return colourMix_ ? colourMix_->data()[index] : identity_[index];
}

bool Palette::setColourMix(const DataBuffer* table) {
    if (table && !colourmix::isTable(*table)) {
        Log::writeLine("GFX: Colour-mix table of " + std::to_string(table->size()) +
                       " bytes not bound: a table needs 256.");
        colourMix_ = nullptr;
        return false;
    }
    colourMix_ = table;
    return true;
}

void Palette::rotate(int first, int last) {
    if (last >= static_cast<int>(kEntries) || first >= last || first < 0) return;
    std::rotate(data_ + 3 * first, data_ + 3 * (last - 1), data_ + 3 * last);
}
