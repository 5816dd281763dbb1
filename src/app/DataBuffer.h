// A file's bytes owned by an object; palettes and the level-data readers build on it.
#pragma once
#include <cstdint>

#include "app/FileData.h"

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

protected:
    std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owns_ = false;
};
