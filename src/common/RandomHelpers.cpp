// Range draws and the shuffled bag.
#include "common/RandomHelpers.h"

#include <utility>

#include "common/Random.h"

// Reduces one generator draw to a range or a bag position. The range is computed in 64 bits
// because high - low + 1 can overflow 32.
std::int32_t randomBetween(std::int32_t first, std::int32_t second) {
    std::int64_t low = std::min(first, second);
    std::int64_t high = std::max(first, second);
    return static_cast<std::int32_t>(crt::rand() % (high - low + 1) + low);
}

std::int32_t randomInRange(std::int32_t high, std::int32_t low) {
    // Unsigned, so high 3 with low 5 wraps to 4294967294 and the span becomes 1. A draw is used up
    // even then.
    std::uint32_t difference = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    std::int64_t span = difference < 2147483647u ? std::int64_t(difference) + 1 : 1;
    return static_cast<std::int32_t>(crt::rand() % span + low);
}

bool pushShuffled(std::vector<std::int32_t>& bag, std::int32_t value) {
    if (bag.capacity() == bag.size()) {
        std::size_t capacity = bag.capacity() < 32 ? 32 : bag.capacity() + (bag.capacity() >> 1);
        bag.reserve(capacity);
    }
    bag.push_back(value);
    // Taken after the push, so the size is never 0 and the new value may stay last.
    std::size_t r = static_cast<std::size_t>(crt::rand()) % bag.size();
    std::swap(bag.back(), bag[r]);
    return true;
}
