// The item database's growable array of records held by value: a block whose every slot is
// constructed when the block is made, grown by half its capacity when full.
#pragma once
#include <memory>

template <typename Record>
class RecordArray {
  public:
    static constexpr int kInitialCapacity = 128;

    RecordArray() : data_(new Record[kInitialCapacity]()), capacity_(kInitialCapacity) {}
    RecordArray(const RecordArray&) = delete;
    RecordArray& operator=(const RecordArray&) = delete;

    // False, with nothing changed, unless the new capacity is larger than the present one.
    bool reserve(int newCapacity) {
        if (newCapacity <= capacity_ || !data_) return false;
        std::unique_ptr<Record[]> block(new Record[newCapacity]());
        for (int row = 0; row < count_; ++row) block[row] = data_[row];
        data_ = std::move(block);
        capacity_ = newCapacity;
        return true;
    }

    void append(const Record& record) {
        if (count_ == capacity_) reserve(capacity_ + capacity_ / 2);
        data_[count_++] = record;
    }

    // Rows 0..count - 1.
    const Record& operator[](int row) const { return data_[row]; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }

  private:
    std::unique_ptr<Record[]> data_;
    int capacity_;
    int count_ = 0;
};
