// Least-significant-bit-first reading of the Smacker bit streams (trees, video, packed sound),
// bounded by the data's end: reads past it give 0 bits and mark the stream as overrun; and the
// file's little-endian words.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace smacker {

// The little-endian 32-bit word at p.
inline std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Bits come from a 64-bit word refilled eight bytes at a time, so a code of up to 32 bits is
// looked at and taken with a shift, not bit by bit.
class BitReader {
  public:
    // The most bits peek() may ask for after a refill().
    static constexpr int kPeekable = 56;

    BitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // At least kPeekable bits are held afterwards.
    void refill() {
        if (next_ + 8 <= size_) {
            std::uint64_t word;
            std::memcpy(&word, data_ + next_, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            word = __builtin_bswap64(word);
#endif
            // Bits above held_ may already hold the next byte's first bits; the same ones.
            word_ |= word << held_;
            next_ += (63 - held_) >> 3;
            held_ |= 56;
        } else {
            refillAtEnd();
        }
    }
    // The next n bits (n at most kPeekable and at most what is held), bit 0 first.
    unsigned peek(int n) const {
        return static_cast<unsigned>(word_ & ((std::uint64_t{1} << n) - 1));
    }
    void skip(int n) {
        word_ >>= n;
        held_ -= n;
    }
    // Makes n bits peekable (n at most kPeekable).
    void need(int n) {
        if (held_ < n) refill();
    }

    unsigned bit() {
        need(1);
        const unsigned value = static_cast<unsigned>(word_ & 1u);
        skip(1);
        return value;
    }
    // An n-bit number (n at most 16), its bit 0 first.
    unsigned number(int n) {
        need(n);
        const unsigned value = peek(n);
        skip(n);
        return value;
    }
    // Whether more bits were taken than the data holds.
    bool overrun() const {
        return next_ * 8 - static_cast<std::size_t>(held_) > size_ * 8;
    }

  private:
    // Byte by byte near the end, with zero bytes past it (counted, for overrun()).
    void refillAtEnd() {
        while (held_ < kPeekable) {
            const std::uint64_t byte = next_ < size_ ? data_[next_] : 0;
            word_ |= byte << held_;
            ++next_;
            held_ += 8;
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;  // the first byte not yet in word_
    std::uint64_t word_ = 0;
    int held_ = 0;  // bits of word_ not yet taken
};

}  // namespace smacker
