// The name boxes of one frame: each labelled entity gets a box above its anchor, kept inside the
// view and moved out of the way of the boxes placed before it. The pointer pick asks which
// box lies under the pointer.
#pragma once
#include <cstdint>
#include <vector>

#include "common/EntityRef.h"
#include "common/Singletons.h"

struct Camera;
class Entity;
class RenderContext;

struct LabelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
};

struct LabelBox {
    LabelRect rect;
    EntityRef target;
    Entity* entity = nullptr;
    std::int32_t lineWidth = 0;  // the widest line's width
};

class LabelBoxList {
  public:
    static constexpr std::int32_t kInitialCapacity = 128;

    LabelBoxList();

    // Every box cleared at the current capacity (a grown list keeps its size), count 0.
    void reset();
    // Grows the list by half when it is full.
    void append(const LabelBox& box);
    // Drops the boxes of an entity that left the map before the next reset, keeping the order
    // of the others (the pick takes the first box under the pointer).
    void removeTarget(const EntityRef& target);

    std::int32_t capacity() const { return capacity_; }
    std::int32_t count() const { return count_; }
    const LabelBox& operator[](std::int32_t n) const { return boxes_[n]; }

  private:
    std::vector<LabelBox> boxes_;
    std::int32_t capacity_ = kInitialCapacity;
    std::int32_t count_ = 0;
};

class MapLabels {
  public:
    // findOverlap's answers besides a box number.
    static constexpr std::int32_t kFree = -1;
    static constexpr std::int32_t kOutsideMargins = -2;
    // Rows of one label line and the gap kept between moved boxes.
    static constexpr std::int32_t kLineHeight = 16;
    static constexpr std::int32_t kGap = 3;

    static MapLabels& instance();
    static MapLabels* existing();

    MapLabels();

    // A box for the entity's label lines; true when one was placed.
    bool placeLabel(Entity& entity, const EntityRef& target);
    // The target of the first box holding the view pixel, or {0, -1, false}.
    EntityRef hitTest(std::int32_t x, std::int32_t y) const;

    // Tries the label's own rectangle, then places beside every box it runs into.
    bool insertLabel(const LabelRect& rect, const EntityRef& target, Entity* entity,
                     std::int32_t lineWidth);
    // kFree, kOutsideMargins or the number of the first box the candidate overlaps.
    std::int32_t findOverlap(const LabelRect& candidate) const;
    // Moves the rectangle inside the margins (left and top win) and recomputes its centre.
    void clampIntoView(LabelRect& rect) const;

    Camera* camera;
    RenderContext* context = nullptr;
    LabelBoxList boxes;
    std::int32_t viewWidth = 0;
    std::int32_t viewHeight = 0;
    std::int32_t margin = 0;
};
