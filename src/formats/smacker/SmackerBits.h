// Least-significant-bit-first reading of the Smacker bit streams (trees, video, packed sound),
// bounded by the data's end: reads past it give 0 bits and mark the stream as overrun.
#pragma once
#include <cstddef>
#include <cstdint>

namespace smacker {

class BitReader {
  public:
    BitReader(const std::uint8_t* data, std::size_t size) : data_(data), bits_(size * 8) {}

    unsigned bit() {
        if (position_ >= bits_) {
            overrun_ = true;
            return 0;
        }
        unsigned value = (data_[position_ >> 3] >> (position_ & 7)) & 1u;
        ++position_;
        return value;
    }
    // An n-bit number (n at most 16), its bit 0 first.
    unsigned number(int n) {
        unsigned value = 0;
        for (int i = 0; i < n; ++i) value |= bit() << i;
        return value;
    }
    bool overrun() const { return overrun_; }

  private:
    const std::uint8_t* data_;
    std::size_t bits_;
    std::size_t position_ = 0;
    bool overrun_ = false;
};

}  // namespace smacker
