// The bag keeps its own capacity so it grows in the steps the level builders expect.
#include "world/RandomBag.h"

#include <utility>

#include "common/Random.h"

RandomBag::RandomBag() : items_(32, 0), capacity_(32), count_(0) {}

void RandomBag::reserve(int capacity) {
    if (capacity <= capacity_) return;
    items_.resize(static_cast<std::size_t>(capacity), 0);
    capacity_ = capacity;
}

void RandomBag::push(std::uint32_t packed) {
    if (count_ == capacity_) reserve(capacity_ + capacity_ / 2);
    items_[static_cast<std::size_t>(count_)] = packed;
    ++count_;
    int slot = crt::rand() % count_;
    std::swap(items_[static_cast<std::size_t>(count_ - 1)], items_[static_cast<std::size_t>(slot)]);
}

std::uint32_t RandomBag::pop() {
    if (count_ == 0) return 0;
    --count_;
    return items_[static_cast<std::size_t>(count_)];
}
