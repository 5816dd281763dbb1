// The bytes of one file read from the archives; the receiver takes the bytes over.
#pragma once
#include <cstdint>
#include <memory>

struct FileData {
    std::unique_ptr<std::uint8_t[]> data;
    std::int32_t size = 0;  // 0 when no archive holds the file

    bool empty() const { return size == 0 || !data; }
};
