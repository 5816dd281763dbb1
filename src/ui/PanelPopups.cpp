// The tooltip, the hovered-item record and the placing of popups.
#include "ui/PanelPopups.h"

#include <algorithm>

#include "common/Singletons.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "render/base/ScreenOffsets.h"

namespace {

// The rows above the HUD that popups keep to.
constexpr std::int32_t kPopupRows = 472;
constexpr std::int32_t kEdge = 5;
constexpr std::int32_t kGap = 2;
constexpr std::int32_t kPopupLineHeight = 16;

}  // namespace

Tooltip& Tooltip::global() {
    return singletons::Holder<Tooltip>::instance();
}

// Without lines draw returns at once, so clearing hides the tooltip until lines are filled in
// again.
void Tooltip::clear() {
    lines_.clear();
    anchor_ = Rect{0, 0, 0, 0};
}

// An index past the last line gives an empty string instead of reading outside the list.
std::string Tooltip::line(std::size_t index) const {
    return index < lines_.size() ? lines_[index] : std::string();
}

void Tooltip::draw(RenderContext* context) const {
    if (lines_.empty() || !context) return;
    std::int32_t widest = 0;
    for (const std::string& text : lines_) {
        widest = std::max(widest, Font::markupTextWidth(text, 0));
    }
    const std::int32_t width = widest + 12;
    // Two lines make a box 2 * 16 + 5 = 37 high, with their text at 5 and 21 below its top.
    const std::int32_t height = kPopupLineHeight * static_cast<std::int32_t>(lines_.size()) + 5;
    const PopupPlace place = placePopup(width, height, anchor_, ScreenOffsets::canvasWidth);
    drawShade(place.box.x, place.box.y, place.box.width, place.box.height);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::int32_t y = place.box.y + 5 + kPopupLineHeight * static_cast<std::int32_t>(i);
        context->drawMarkupText(lines_[i], place.centreX, y, 0, true);
    }
}

ItemPopupState& ItemPopupState::current() {
    return singletons::Holder<ItemPopupState>::instance();
}

// Leaves shopOpen as it was, so a new game has to clear that flag separately.
void ItemPopupState::resetForFrame() {
    item = nullptr;
    anchor = Rect{0, 0, 0, 0};
    ownerPanelId = 18;
    explicitPrice = -1;
    inShopPage = false;
}

// Prefers the place below the anchor, then above it, then beside it; x starts centred on the
// anchor and is held inside the canvas edges.
PopupPlace placePopup(std::int32_t width, std::int32_t height, const Rect& anchor,
                      std::int32_t canvasWidth) {
    std::int32_t x = anchor.x + anchor.width / 2 - width / 2;
    // A box too wide for the canvas keeps its left edge on the screen.
    if (x + width + kEdge > canvasWidth) x = canvasWidth - width - kEdge;
    if (x < kEdge) x = kEdge;
    std::int32_t y;
    // With an anchor at y 400, 30 high, a 37 high box ends at 469 and goes below at 432; a 53 high
    // one would reach 485, so it goes above at 345.
    if (anchor.y + anchor.height + height + kGap < kPopupRows) {
        y = anchor.y + anchor.height + kGap;
    } else if (anchor.y - height - kGap >= 0) {
        y = anchor.y - height - kGap;
    } else {
        y = (kPopupRows - height) / 2;
        // The box goes to the side with more room; if it does not fit there either, x stays as
        // centred and the box may cover the anchor.
        if (anchor.x + anchor.width / 2 > canvasWidth / 2) {
            if (anchor.x - width - kGap > kEdge) x = anchor.x - width - kGap;
        } else if (anchor.x + anchor.width + kGap + width < canvasWidth - kEdge) {
            x = anchor.x + anchor.width + kGap;
        }
    }
    return {Rect{x, y, width, height}, x + width / 2, y + height / 2};
}
