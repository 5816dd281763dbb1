// Every list of the generator is filled the same way: append, then swap the newcomer with the
// element at rand() % count (possibly itself), so taking from the end is a random pick.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "common/Random.h"

template <typename T>
void pushShuffledItem(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    std::size_t r = static_cast<std::size_t>(crt::rand()) % list.size();
    std::swap(list.back(), list[r]);
}
