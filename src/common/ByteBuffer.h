// The fixed-size memory image of one save or settings file, read and written at a cursor.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
enum class ReadResult;  // platform/RegularFile.h
struct WriteFailure;    // platform/AtomicFile.h
}

class ByteBuffer {
  public:
    ByteBuffer(std::uint32_t capacity, bool compressed);

    // Game paths ("Data\player_save\shared.box"), resolved under the working directory.
    // Only a regular file is read, and a named pipe or a device is never waited on; `read`
    // (when given) tells how the file's read went. A failed load leaves the bytes as they
    // were; the cursor never moves.
    bool loadFile(const std::string& path, platform::ReadResult* read = nullptr);
    // Writes the whole capacity (zlib level 1 when compressed) through a temporary
    // file renamed over the old one (writeFileAtomically: a link stays, and the file it leads
    // to takes the bytes); creates missing folders. False on any failure; `failure` (when
    // given) tells why the file was not written.
    bool saveFile(const std::string& path, platform::WriteFailure* failure = nullptr) const;
    // The bytes saveFile writes (the zlib stream of the whole capacity when compressed).
    bool fileImage(std::vector<std::uint8_t>& image) const;

    // Moves the cursor when offset is not beyond the capacity.
    bool setCursor(std::uint32_t offset);
    std::uint32_t cursor() const { return cursor_; }
    std::uint32_t capacity() const { return static_cast<std::uint32_t>(data_.size()); }
    // Zeroes every byte; the cursor stays.
    void clear();

    // Little-endian values at the cursor. A write without room for the whole value
    // is dropped; a read without room answers 0. Neither moves the cursor then.
    void writeInt32(std::int32_t value);
    std::int32_t readInt32();
    void writeInt16(std::int16_t value);
    std::int16_t readInt16();
    void writeByte(std::uint8_t value);
    std::uint8_t readByte();
    // The bytes up to the next NUL (or the end of the buffer); the cursor moves past the NUL.
    std::string readString();

    // The bytes; a successful loadFile may move them, so hold no pointer across it.
    const std::uint8_t* data() const { return data_.data(); }
    std::uint8_t* data() { return data_.data(); }
    bool compressed() const { return compressed_; }

  private:
    bool hasRoom(std::uint32_t bytes) const { return capacity() - cursor_ >= bytes; }
    void writeLittleEndian(std::uint32_t value, std::uint32_t bytes);
    std::uint32_t readLittleEndian(std::uint32_t bytes);

    std::vector<std::uint8_t> data_;
    std::vector<std::uint8_t> scratch_;  // a load unpacks here first
    std::uint32_t cursor_ = 0;
    bool compressed_;
};
