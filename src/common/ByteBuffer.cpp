// Save-file buffer: cursor rules, zlib images and safe replacement of the file on disk.
#include "common/ByteBuffer.h"

#include <zlib.h>

#include <cstring>
#include <memory>

#include "platform/AtomicFile.h"
#include "platform/HostPath.h"
#include "platform/RegularFile.h"

namespace {

// A save image is a few hundred KB; a file far beyond any compressed image is not ours.
constexpr std::size_t kLargestFileRead = 64 * 1024 * 1024;

}  // namespace

ByteBuffer::ByteBuffer(std::uint32_t capacity, bool compressed)
    : data_(capacity, 0), compressed_(compressed) {}

bool ByteBuffer::loadFile(const std::string& path, platform::ReadResult* read) {
    std::vector<std::uint8_t> file;
    const platform::ReadResult result =
        platform::readRegularFile(platform::resolvePath(path), kLargestFileRead, file);
    if (read) *read = result;
    if (result != platform::ReadResult::Read) return false;
    if (!compressed_) {
        if (file.size() < data_.size()) return false;
        std::copy(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(data_.size()),
                  data_.begin());
        return true;
    }
    // Unpacked beside the data, which stays as it was when the stream fails; on success the
    // two trade places (the room is kept for the next load).
    scratch_.resize(data_.size());
    uLongf length = static_cast<uLongf>(scratch_.size());
    if (uncompress(scratch_.data(), &length, file.data(), static_cast<uLong>(file.size())) !=
        Z_OK) {
        return false;
    }
    std::copy(data_.begin() + static_cast<std::ptrdiff_t>(length), data_.end(),
              scratch_.begin() + static_cast<std::ptrdiff_t>(length));
    data_.swap(scratch_);
    return true;
}

bool ByteBuffer::fileImage(std::vector<std::uint8_t>& image) const {
    if (!compressed_) {
        image = data_;
        return true;
    }
    // Packed into room that is not zeroed first: a save image is mostly zeros and packs
    // small, so most of the room is never touched.
    uLongf length = compressBound(static_cast<uLong>(data_.size()));
    std::unique_ptr<Bytef[]> packed(new Bytef[length]);
    if (compress2(packed.get(), &length, data_.data(), static_cast<uLong>(data_.size()), 1) !=
        Z_OK) {
        return false;
    }
    image.assign(packed.get(), packed.get() + length);
    return true;
}

bool ByteBuffer::saveFile(const std::string& path, platform::WriteFailure* failure) const {
    std::string hostPath = platform::resolvePath(path);
    if (!platform::ensureParentFolders(hostPath)) return false;
    std::vector<std::uint8_t> image;
    if (!fileImage(image)) return false;
    return platform::writeFileAtomically(hostPath, image.data(), image.size(), failure);
}

bool ByteBuffer::setCursor(std::uint32_t offset) {
    if (offset > capacity()) return false;
    cursor_ = offset;
    return true;
}

void ByteBuffer::clear() {
    // One call, not a loop: with coverage or sanitizer checks on every byte of a loop, clearing
    // the half-megabyte character image was the largest cost of a save in the checked builds.
    if (!data_.empty()) std::memset(data_.data(), 0, data_.size());
}

void ByteBuffer::writeLittleEndian(std::uint32_t value, std::uint32_t bytes) {
    if (!hasRoom(bytes)) return;
    for (std::uint32_t i = 0; i < bytes; ++i) data_[cursor_ + i] = (value >> (8 * i)) & 0xFF;
    cursor_ += bytes;
}

std::uint32_t ByteBuffer::readLittleEndian(std::uint32_t bytes) {
    if (!hasRoom(bytes)) return 0;
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) value |= std::uint32_t(data_[cursor_ + i]) << (8 * i);
    cursor_ += bytes;
    return value;
}

void ByteBuffer::writeInt32(std::int32_t value) {
    writeLittleEndian(static_cast<std::uint32_t>(value), 4);
}
std::int32_t ByteBuffer::readInt32() {
    return static_cast<std::int32_t>(readLittleEndian(4));
}
void ByteBuffer::writeInt16(std::int16_t value) {
    writeLittleEndian(static_cast<std::uint16_t>(value), 2);
}
std::int16_t ByteBuffer::readInt16() {
    return static_cast<std::int16_t>(readLittleEndian(2));
}
void ByteBuffer::writeByte(std::uint8_t value) {
    writeLittleEndian(value, 1);
}
std::uint8_t ByteBuffer::readByte() {
    return static_cast<std::uint8_t>(readLittleEndian(1));
}

std::string ByteBuffer::readString() {
    std::string text;
    while (cursor_ < capacity() && data_[cursor_] != 0) text += static_cast<char>(data_[cursor_++]);
    if (cursor_ < capacity()) ++cursor_;  // past the NUL
    return text;
}
