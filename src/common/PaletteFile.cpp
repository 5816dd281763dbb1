// Palette files turned into palettes, and palettes into buffers.
#include "common/PaletteFile.h"

#include <string>

#include "common/Log.h"

// Builds a palette from file bytes, counting missing data or a negative size as 0 bytes, and lets
// a palette serve as a DataBuffer.
std::unique_ptr<Palette> paletteFromFile(const FileData& file) {
    const std::size_t size = file.data && file.size > 0 ? static_cast<std::size_t>(file.size) : 0;
    std::unique_ptr<Palette> palette = Palette::fromBytes(file.data.get(), size);
    if (!palette) {
        Log::writeLine("GFX: Palette file of " + std::to_string(size) +
                       " bytes refused: a palette needs 768.");
    }
    return palette;
}

PaletteBuffer::PaletteBuffer(std::unique_ptr<Palette> palette) : palette_(std::move(palette)) {
    // Read through palette_, since the parameter is null after the move; a null palette must not
    // be passed in.
    data_ = palette_->data();
    size_ = palette_->size();
}
