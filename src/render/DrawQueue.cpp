// Heap operations of the draw queue.
#include "render/DrawQueue.h"

#include <algorithm>
#include <utility>

// The vector's size is the capacity, and count_ tells how much is in use. The minimum of 32 also
// keeps grow effective, as half of a size of 1 would add nothing.
DrawQueue::DrawQueue(int capacity) : heap_(static_cast<std::size_t>(std::max(capacity, 32))) {}

bool DrawQueue::before(const DrawItem& a, const DrawItem& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.screenY != b.screenY) return a.screenY < b.screenY;
    return a.frame < b.frame;
}

void DrawQueue::grow() {
    heap_.resize(heap_.size() + heap_.size() / 2);
}

// The queue stores bare pointers and frees none, so an item must stay alive, with its key, screenY
// and frame unchanged, until popped.
void DrawQueue::push(DrawItem* item) {
    if (count_ == capacity()) grow();
    int at = count_++;
    heap_[at] = item;
    while (at > 0) {
        const int parent = (at - 1) / 2;
        if (!before(*heap_[at], *heap_[parent])) break;
        std::swap(heap_[at], heap_[parent]);
        at = parent;
    }
}

DrawItem* DrawQueue::pop() {
    if (count_ == 0) return nullptr;
    DrawItem* top = heap_[0];
    heap_[0] = heap_[--count_];
    int at = 0;
    for (;;) {
        const int left = 2 * at + 1;
        if (left >= count_) break;
        int child = left;
        // The earlier child must move up, or it would end below its sibling.
        if (left + 1 < count_ && before(*heap_[left + 1], *heap_[left])) child = left + 1;
        if (!before(*heap_[child], *heap_[at])) break;
        std::swap(heap_[at], heap_[child]);
        at = child;
    }
    return top;
}
