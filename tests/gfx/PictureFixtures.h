// Helpers shared by the picture tests: files from encoded bytes and pictures from decoded cells.
#pragma once
#include <cstring>

#include "common/FileData.h"
#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"
#include "gfx/DecodeBuffer.h"

namespace picturetest {

inline FileData fileOf(const encoders::Bytes& bytes) {
    FileData file;
    file.size = static_cast<std::int32_t>(bytes.size());
    file.data.reset(new std::uint8_t[bytes.size() ? bytes.size() : 1]);
    if (!bytes.empty()) std::memcpy(file.data.get(), bytes.data(), bytes.size());
    return file;
}

// The frame decoders fill cells bottom row first; this turns them back into a picture.
inline encoders::IndexedImage pictureFromBottomUp(const DecodeBuffer& buffer) {
    encoders::IndexedImage image(buffer.width(), buffer.height());
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x)
            image.set(x, buffer.height() - 1 - y, static_cast<std::uint16_t>(buffer.cell(x, y)));
    return image;
}

inline encoders::IndexedImage pictureFromTopDown(const DecodeBuffer& buffer) {
    encoders::IndexedImage image(buffer.width(), buffer.height());
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x)
            image.set(x, y, static_cast<std::uint16_t>(buffer.cell(x, y)));
    return image;
}

inline void putWord(encoders::Bytes& bytes, std::size_t at, std::uint32_t value) {
    encoders::putWord(bytes, at, value);
}

}  // namespace picturetest
