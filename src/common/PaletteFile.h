// Palettes read from a file's bytes with a short file's refusal in the run log, and a palette
// kept among the resource loaders' buffers.
#pragma once
#include <memory>

#include "common/DataBuffer.h"
#include "common/FileData.h"
#include "formats/Palette.h"

// The file's palette; null, with a log line, for a file shorter than 768 bytes.
std::unique_ptr<Palette> paletteFromFile(const FileData& file);

// A palette in a buffer slot: the buffer's bytes are the palette's adjusted entries.
class PaletteBuffer : public DataBuffer {
  public:
    explicit PaletteBuffer(std::unique_ptr<Palette> palette);

    Palette& palette() { return *palette_; }
    const Palette& palette() const { return *palette_; }

  private:
    std::unique_ptr<Palette> palette_;
};
