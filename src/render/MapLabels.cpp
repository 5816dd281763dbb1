/*
 * Finds a free spot on screen for each entity's label and answers which label lies at a pixel.
 * placeLabel measures the lines and forms a rectangle in view coordinates, which insertLabel then
 * moves around the boxes already there, asking findOverlap about every candidate. An accepted
 * rectangle joins the shared list, so earlier labels keep their places and later ones give way.
 * hitTest reads the same list. The view size and margin start at zero and must be set before
 * labels are placed.
 */
#include "render/MapLabels.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>

#include "gfx/Font.h"
#include "render/base/Camera.h"
#include "world/Entity.h"

namespace {

// The label font: the small one.
constexpr int kLabelFont = 0;
// Boxes are padded this much beyond their widest line.
constexpr std::int32_t kPadding = 12;
// Long edges are sampled at this step, so a narrow box lying across a wide one is found.
constexpr std::int32_t kEdgeStep = 32;

LabelBox clearedBox() {
    LabelBox box;
    box.target = EntityRef{0, -1, false};
    return box;
}

bool inside(const LabelRect& box, std::int32_t px, std::int32_t py) {
    // All four edges count as inside, so boxes that merely touch overlap.
    return box.x <= px && px <= box.x + box.width && box.y <= py && py <= box.y + box.height;
}

}  // namespace

LabelBoxList::LabelBoxList() {
    reset();
}

void LabelBoxList::reset() {
    boxes_.assign(static_cast<std::size_t>(capacity_), clearedBox());
    count_ = 0;
}

void LabelBoxList::append(const LabelBox& box) {
    if (count_ >= capacity_) {
        // From 128 the capacity goes to 192, then 288.
        capacity_ += capacity_ / 2;
        boxes_.resize(static_cast<std::size_t>(capacity_), clearedBox());
    }
    boxes_[count_] = box;
    ++count_;
}

void LabelBoxList::removeTarget(const EntityRef& target) {
    // Compacts in place: kept never passes n, so no unread box is overwritten. Removing A from A B
    // A C moves B to 0 and C to 1, then clears slots 2 and 3.
    std::int32_t kept = 0;
    for (std::int32_t n = 0; n < count_; ++n) {
        if (boxes_[n].target == target) continue;
        if (kept != n) boxes_[kept] = boxes_[n];
        ++kept;
    }
    for (std::int32_t n = kept; n < count_; ++n) boxes_[n] = clearedBox();
    count_ = kept;
}

MapLabels& MapLabels::instance() {
    return singletons::Holder<MapLabels>::instance();
}

MapLabels* MapLabels::existing() {
    return singletons::Holder<MapLabels>::existing();
}

MapLabels::MapLabels() : camera(&Camera::instance()) {}

bool MapLabels::placeLabel(Entity& entity, const EntityRef& target) {
    const std::int32_t lines = entity.labelLineCount();
    const std::int32_t ax = entity.anchorX() - camera->x;
    const std::int32_t ay = entity.anchorY() - camera->y;
    // The box is raised from its anchor by labelHeight(), so an anchor up to 39 pixels below the
    // view still gets one; the other sides allow 9.
    if (ax < -9 || ax >= viewWidth + 10 || ay < -9 || ay >= viewHeight + 40 || lines < 1) {
        return false;
    }
    std::int32_t lineWidth = 0;
    std::string line;
    for (std::int32_t n = 0; n < lines; ++n) {
        line.clear();
        entity.labelLine(n, line);
        lineWidth = std::max(lineWidth, Font::markupTextWidth(line, kLabelFont));
    }
    if (lineWidth <= 3) return false;

    LabelRect rect;
    // A widest line of 60 gives a box 72 wide, starting 36 left of the anchor before the entity's
    // own offset.
    rect.width = lineWidth + kPadding;
    rect.height = kLineHeight * lines;
    rect.x = ax - rect.width / 2 - entity.labelOffsetX();
    rect.y = ay - entity.labelHeight();
    clampIntoView(rect);
    return insertLabel(rect, target, &entity, lineWidth);
}

void MapLabels::clampIntoView(LabelRect& rect) const {
    // The right and bottom limits are applied last: a box wider than the room between the margins
    // ends up left of the left margin, and findOverlap then rejects it.
    if (rect.x < margin) rect.x = margin;
    if (rect.x + rect.width > viewWidth - margin) rect.x = viewWidth - margin - rect.width;
    if (rect.y < margin) rect.y = margin;
    if (rect.y + rect.height > viewHeight - margin) rect.y = viewHeight - margin - rect.height;
    rect.centreX = rect.x + (rect.width >> 1);
    rect.centreY = rect.y + (rect.height >> 1);
}

bool MapLabels::insertLabel(const LabelRect& rect, const EntityRef& target, Entity* entity,
                            std::int32_t lineWidth) {
    // Breadth-first search: spots beside the first obstacle are tried before spots beside later
    // ones. Each box is expanded once at most, which bounds the queue and ends the loop.
    std::deque<LabelRect> queue{rect};
    std::vector<bool> used(static_cast<std::size_t>(boxes.count()), false);
    const std::int32_t w = rect.width;
    while (!queue.empty()) {
        LabelRect candidate = queue.front();
        queue.pop_front();
        // Recomputes the centre from position and size, so the centres of queued copies need not
        // be exact.
        clampIntoView(candidate);
        const std::int32_t m = findOverlap(candidate);
        if (m == kFree) {
            boxes.append(LabelBox{candidate, target, entity, lineWidth});
            return true;
        }
        // The negative answer must be tested first, as m indexes used from here on.
        if (m == kOutsideMargins || used[m]) continue;
        used[m] = true;
        const LabelRect box = boxes[m].rect;
        // For a box 16 high at y 100 the step is 19, giving rows at 81, 62, 119 and 138.
        const std::int32_t step = box.height + kGap;
        const std::int32_t centredX = box.centreX - w / 2;
        // Above, two above, below, two below: centred on box m.
        for (std::int32_t rows : {-1, -2, 1, 2}) {
            LabelRect alt = box;
            alt.width = w;
            alt.x = centredX;
            alt.y += rows * step;
            alt.centreY += rows * step;
            queue.push_back(alt);
        }
        LabelRect right = box;
        right.width = w;
        right.x += box.width + kGap;
        right.centreX += box.width + kGap;
        queue.push_back(right);
        LabelRect left = box;
        left.width = w;
        left.x -= w + kGap;
        left.centreX -= w + kGap;
        queue.push_back(left);
    }
    return false;
}

std::int32_t MapLabels::findOverlap(const LabelRect& c) const {
    if (c.x < margin || c.x + c.width > viewWidth - margin || c.y < margin ||
        c.y + c.height > viewHeight - margin) {
        return kOutsideMargins;
    }
    for (std::int32_t n = 0; n < boxes.count(); ++n) {
        const LabelRect& b = boxes[n].rect;
        // Centre distances weed out distant boxes before the costlier point tests.
        const bool near = std::max(b.width, c.width) >= std::abs(c.centreX - b.centreX) &&
                          c.height >= std::abs(c.centreY - b.centreY);
        if (!near) continue;
        if (inside(b, c.x, c.y) || inside(b, c.x + c.width, c.y) ||
            inside(b, c.x, c.y + c.height) || inside(b, c.x + c.width, c.y + c.height)) {
            return n;
        }
        if (c.width > kEdgeStep) {
            // A candidate 100 wide at x 0 is probed at 32, 64 and 96.
            for (std::int32_t px = c.x + kEdgeStep; px < c.x + c.width; px += kEdgeStep) {
                if (inside(b, px, c.y) || inside(b, px, c.y + c.height)) return n;
            }
        }
    }
    return kFree;
}

EntityRef MapLabels::hitTest(std::int32_t x, std::int32_t y) const {
    for (std::int32_t n = 0; n < boxes.count(); ++n) {
        const LabelRect& b = boxes[n].rect;
        // Right and bottom edges are excluded here: a box at x 10, 20 wide, holds pixels 10 to 29.
        if (b.x <= x && x < b.x + b.width && b.y <= y && y < b.y + b.height) {
            return boxes[n].target;
        }
    }
    return EntityRef{0, -1, false};
}
