// A list filled by appending and swapping the newcomer with a random element, so taking from
// the end hands out its elements in random order (free floor half-cells for monsters).
#pragma once
#include <cstdint>
#include <vector>

class RandomBag {
  public:
    RandomBag();

    // Packs a half-cell as x | y << 16.
    static std::uint32_t pack(std::uint16_t x, std::uint16_t y) {
        return static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(y) << 16;
    }
    static std::uint16_t unpackX(std::uint32_t packed) { return packed & 0xFFFF; }
    static std::uint16_t unpackY(std::uint32_t packed) { return packed >> 16; }

    // Grows by half when full, appends, then swaps the last item with the one at
    // rand() % count (one draw per push).
    void push(std::uint32_t packed);
    // The last item; 0 (half-cell (0, 0)) from an empty bag.
    std::uint32_t pop();
    // A capacity not above the current one changes nothing.
    void reserve(int capacity);

    int count() const { return count_; }
    int capacity() const { return capacity_; }
    std::uint32_t at(int index) const { return items_[static_cast<std::size_t>(index)]; }

  private:
    std::vector<std::uint32_t> items_;
    int capacity_;
    int count_;
};
