// A file's bytes owned by an object; palettes and the level-data readers build on it.
#pragma once
#include <cstdint>

#include "common/FileData.h"

class DataBuffer {
  public:
    DataBuffer() = default;
    // Takes the file's bytes over and leaves the FileData empty.
    explicit DataBuffer(FileData&& file);
    virtual ~DataBuffer();
    DataBuffer(const DataBuffer&) = delete;
    DataBuffer& operator=(const DataBuffer&) = delete;

    const std::uint8_t* data() const { return data_; }
    // For tables the readers adjust after loading (colour-mix entries 255 made 0).
    std::uint8_t* data() { return data_; }
    std::uint32_t size() const { return size_; }
    bool owns() const { return owns_; }
    bool empty() const { return data_ == nullptr || size_ == 0; }

    // Records of level tables: MIN pieces or TIL tiles (0 for other files), and the
    // blocks per piece of a MIN file. Set by the loader that knows the file's kind.
    std::int32_t count() const { return count_; }
    std::int32_t blocksPerPiece() const { return blocksPerPiece_; }
    void setRecords(std::int32_t count, std::int32_t blocksPerPiece);

    // Two-byte records numbered from 1 (AMP files): their first and second byte; 0 outside.
    std::uint8_t pairByte0(std::int32_t id) const;
    std::uint8_t pairByte1(std::int32_t id) const;
    // DUN grid: u16 width, u16 height, then width x height u16 cells row by row.
    // The width; -1 without data.
    std::int32_t gridWidth() const;
    // The cell; 0 outside the grid or past the end of a short file; -1 without data.
    std::int32_t gridCell(std::int32_t x, std::int32_t y) const;

  protected:
    std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owns_ = false;

  private:
    std::uint8_t byteAt(std::int64_t offset) const;
    std::int32_t wordAt(std::int64_t offset) const;

    std::int32_t count_ = 0;
    std::int32_t blocksPerPiece_ = 0;
};
