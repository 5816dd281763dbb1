// Least-significant-bit-first bit stream, as every Smacker tree, video and packed audio stream is
// stored.
#pragma once
#include <cstdint>
#include <vector>

namespace encoders {

class SmackerBitWriter {
  public:
    void bit(bool value) {
        if (used_ == 0) bytes_.push_back(0);
        if (value) bytes_.back() |= static_cast<std::uint8_t>(1u << used_);
        used_ = (used_ + 1) & 7;
    }
    // An n-bit number, bit 0 first.
    void number(std::uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) bit((value >> i) & 1u);
    }
    // A code as a list of bits, first bit first.
    void code(const std::vector<bool>& bits) {
        for (bool b : bits) bit(b);
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    int used_ = 0;
};

}  // namespace encoders
