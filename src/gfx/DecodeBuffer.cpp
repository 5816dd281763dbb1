// Allocation and reset of the decode grid.
#include "gfx/DecodeBuffer.h"

void DecodeBuffer::allocate(std::uint16_t height, std::uint16_t width) {
    height_ = height;
    width_ = width;
    cellCount_ = static_cast<std::int32_t>(height) * width;
    cells_.assign(static_cast<std::size_t>(cellCount_), kTransparent);
}

void DecodeBuffer::reset() {
    // Assigning the current count rewrites the cells in place, so the size fields stay right.
    cells_.assign(cells_.size(), kTransparent);
}

void DecodeBuffer::release() {
    cells_.clear();
    // clear() alone keeps the capacity; this asks for the memory itself to be given back.
    cells_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
    cellCount_ = 0;
}
