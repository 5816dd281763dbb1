// The owned byte buffer of one archive file and the level-data views on it.
#include "common/DataBuffer.h"

// Takes over a file's bytes and reads them as little-endian level records. The pair and grid
// readers go through byteAt, whose bounds check turns a bad offset into 0. Bytes of an empty file
// are not taken over but freed here, which leaves the buffer empty.
DataBuffer::DataBuffer(FileData&& file) {
    if (file.data && file.size > 0) {
        size_ = static_cast<std::uint32_t>(file.size);
        data_ = file.data.release();
        owns_ = true;
    }
    file.data.reset();
    file.size = 0;
}

DataBuffer::~DataBuffer() {
    // A derived class may point data_ at bytes it keeps elsewhere; owns_ then stays false and they
    // are not freed here.
    if (owns_) delete[] data_;
}

void DataBuffer::setRecords(std::int32_t count, std::int32_t blocksPerPiece) {
    count_ = count;
    blocksPerPiece_ = blocksPerPiece;
}

// Reads that fall outside the bytes answer 0: level files may be short or damaged.
std::uint8_t DataBuffer::byteAt(std::int64_t offset) const {
    if (offset < 0 || offset >= static_cast<std::int64_t>(size_)) return 0;
    return data_[offset];
}

std::int32_t DataBuffer::wordAt(std::int64_t offset) const {
    return byteAt(offset) | (byteAt(offset + 1) << 8);
}

std::uint8_t DataBuffer::pairByte0(std::int32_t id) const {
    if (empty()) return 0;
    return byteAt(2 * static_cast<std::int64_t>(id) - 2);
}

std::uint8_t DataBuffer::pairByte1(std::int32_t id) const {
    if (empty()) return 0;
    return byteAt(2 * static_cast<std::int64_t>(id) - 1);
}

std::int32_t DataBuffer::gridWidth() const {
    if (size_ < 2 || !data_) return -1;
    return wordAt(0);
}

std::int32_t DataBuffer::gridCell(std::int32_t x, std::int32_t y) const {
    if (empty()) return -1;
    std::int32_t width = wordAt(0);
    std::int32_t height = wordAt(2);
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // 64-bit, since two 16-bit sizes can pass the 32-bit range. With width 3, cell (1, 2) is
    // number 7, at byte 18.
    std::int64_t offset = 4 + 2 * (static_cast<std::int64_t>(y) * width + x);
    if (offset + 2 > static_cast<std::int64_t>(size_)) return 0;
    return wordAt(offset);
}
