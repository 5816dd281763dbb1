// Shared by the picture fuzz targets: decode every frame of a loaded file, and turn fuzz bytes into
// a damaged valid file.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/FileData.h"
#include "encoders/IndexedImage.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/ImageData.h"

namespace picturefuzz {

// Bounds that keep one input fast; the decoders' own limits are what is under test.
constexpr std::uint32_t kMostFrames = 16;
constexpr std::uint32_t kMostCells = 1u << 16;

inline FileData fileOf(const std::uint8_t* data, std::size_t size) {
    FileData file;
    file.size = static_cast<std::int32_t>(size);
    file.data.reset(new std::uint8_t[size ? size : 1]);
    if (size) std::memcpy(file.data.get(), data, size);
    return file;
}

// Decodes frames into a buffer of the frame's size (cut to kMostCells) and into a small
// one, and reads every frame's range.
inline void decodeFrames(ImageData& image) {
    std::uint32_t frames = std::min<std::uint32_t>(image.frameCount(), kMostFrames);
    std::uint16_t width = image.frameWidth();
    std::uint16_t height = image.frameHeight();
    if (static_cast<std::uint32_t>(width) * height > kMostCells)
        height = static_cast<std::uint16_t>(kMostCells / std::max<std::uint16_t>(width, 1));
    DecodeBuffer full(height, width);
    DecodeBuffer small(3, 5);
    for (std::uint32_t f = 0; f < frames; ++f) {
        FrameInfo info;
        if (image.frameInfo(f, info, false)) {
            // A frame's range must lie inside the file.
            if (info.start > info.end || info.end > image.size()) __builtin_trap();
        }
        image.decodeFrame(f, small);
        image.decodeFrame(f, full);
    }
}

// Picture parameters and byte patches read from the fuzz input.
class InputReader {
  public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool more() const { return at_ < size_; }

    // Overwrites bytes of a valid file at positions the input chooses.
    void damage(std::vector<std::uint8_t>& file) {
        while (more() && !file.empty()) {
            std::uint32_t where = byte() | byte() << 8 | byte() << 16;
            file[where % file.size()] = byte();
        }
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline encoders::IndexedImage pictureFrom(InputReader& in) {
    int width = 1 + in.byte() % 48;
    int height = 32 * (1 + in.byte() % 5);
    return encoders::samplePicture(width, height, in.byte());
}

}  // namespace picturefuzz
