// The draw queue: a min-heap of draw items by key, then screen y, then the frame field, so equal
// keys keep a stable and useful order.
#pragma once
#include <cstdint>
#include <vector>

#include "render/DrawItem.h"

class DrawQueue {
  public:
    explicit DrawQueue(int capacity);

    void push(DrawItem* item);
    // The first item in draw order; null when empty.
    DrawItem* pop();
    void clear() { count_ = 0; }
    int count() const { return count_; }
    int capacity() const { return static_cast<int>(heap_.size()); }
    bool empty() const { return count_ == 0; }

    // Whether a is drawn before b.
    static bool before(const DrawItem& a, const DrawItem& b);

  private:
    void grow();

    std::vector<DrawItem*> heap_;
    int count_ = 0;
};
