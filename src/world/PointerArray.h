// A growable array of pointers owned by its holder: count slots in use out of capacity. A
// removal moves the last element into the freed slot, so loops that remove look at the
// same index again.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>

enum class Growth {
    OneAndHalf,  // capacity + capacity / 2: the world's owning lists and the players list
    Double,      // pending and visible lists, the monster-type pool
};

template <class T>
class PointerArray {
  public:
    PointerArray(std::int32_t capacity, Growth growth)
        : items_(new T*[capacity > 0 ? capacity : 1]()),
          capacity_(capacity > 0 ? capacity : 1),
          growth_(growth) {}
    PointerArray(const PointerArray&) = delete;
    PointerArray& operator=(const PointerArray&) = delete;

    // False unless the new capacity is larger; the used slots are kept.
    bool reserve(std::int32_t newCapacity) {
        if (newCapacity <= capacity_ || !items_) return false;
        std::unique_ptr<T*[]> grown(new T*[newCapacity]());
        std::copy(items_.get(), items_.get() + count_, grown.get());
        items_ = std::move(grown);
        capacity_ = newCapacity;
        return true;
    }
    void push(T* item) {
        if (count_ == capacity_) {
            reserve(growth_ == Growth::OneAndHalf ? capacity_ + capacity_ / 2 : capacity_ * 2);
        }
        items_[count_++] = item;
    }
    T* pop() {
        if (count_ == 0) return nullptr;
        T* item = items_[--count_];
        items_[count_] = nullptr;
        return item;
    }
    void removeAt(std::int32_t i) {
        if (i < 0 || i >= count_) return;
        --count_;
        items_[i] = items_[count_];
        items_[count_] = nullptr;
    }
    // Removes the first slot holding the pointer; false when absent.
    bool remove(const T* item) {
        for (std::int32_t i = 0; i < count_; ++i) {
            if (items_[i] == item) {
                removeAt(i);
                return true;
            }
        }
        return false;
    }
    void clear() { count_ = 0; }
    // Replaces a used slot (heaps kept in the array reorder their entries in place).
    void set(std::int32_t i, T* item) {
        if (i >= 0 && i < count_) items_[i] = item;
    }

    std::int32_t count() const { return count_; }
    std::int32_t capacity() const { return capacity_; }
    bool empty() const { return count_ == 0; }
    T* operator[](std::int32_t i) const { return items_[i]; }
    T* const* begin() const { return items_.get(); }
    T* const* end() const { return items_.get() + count_; }

  private:
    std::unique_ptr<T*[]> items_;
    std::int32_t capacity_;
    std::int32_t count_ = 0;
    Growth growth_;
};
