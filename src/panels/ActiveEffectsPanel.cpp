// Listing, hovering, cancelling and drawing the hero's running timed effects.
#include "panels/ActiveEffectsPanel.h"

#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

constexpr std::int32_t kFirstSlotX = 600;
// Slots are 37 pixels wide, so a step of 40 leaves 3 pixels between neighbours.
constexpr std::int32_t kSlotStep = 40;
constexpr std::int32_t kUpperY = 13;
constexpr std::int32_t kLowerY = 63;
constexpr std::int32_t kSlotSize = 37;
constexpr std::int32_t kTooltipDrop = 10;
constexpr std::int32_t kUpperFrame = 1;
constexpr std::int32_t kLowerFrame = 5;

}  // namespace

ActiveEffectsPanel::ActiveEffectsPanel(TimedEffects* effects, EffectIconPainter* painter)
    : Panel(kActiveEffectsPanel), effects_(effects), painter_(painter) {}

// Slots run from right to left: slot 0 is at x = 600 and slot 11 at 600 - 40 * 11 = 160. The mouse
// handlers subtract rowsX from the pointer to compare with these, while screenSlot adds it for
// drawing.
Rect ActiveEffectsPanel::slotRect(bool lowerRow, int k) {
    return {kFirstSlotX - kSlotStep * k, lowerRow ? kLowerY : kUpperY, kSlotSize, kSlotSize};
}

Rect ActiveEffectsPanel::screenSlot(bool lowerRow, int k) const {
    Rect slot = slotRect(lowerRow, k);
    slot.x += rowsX();
    return slot;
}

// Both rows are rebuilt from nothing, so an effect that has ended drops out and those after it
// move up a slot. Without effects the rows stay empty.
void ActiveEffectsPanel::update(std::int32_t) {
    upperRow_.clear();
    lowerRow_.clear();
    if (!effects_) return;
    std::vector<EffectDisplayRow> rows;
    effects_->listActive(rows);
    for (const EffectDisplayRow& row : rows) {
        (row.inSecondColumn() ? lowerRow_ : upperRow_).push_back(row);
    }
}

// Only the upper row is tested, so a right click on a lower-row effect is never taken.
bool ActiveEffectsPanel::onMouseDown(const MouseEvent& event) {
    if (event.button != kRightButton) return false;
    const std::int32_t x = event.x - rowsX();
    for (int k = 0; k < kSlotsPerRow; ++k) {
        if (!slotRect(false, k).contains(x, event.y)) continue;
        if (k >= static_cast<int>(upperRow_.size())) return false;
        const EffectDisplayRow& row = upperRow_[static_cast<std::size_t>(k)];
        // The icon stays in upperRow_ until the next update lists the effects again. An effect
        // that cannot be cancelled still takes the click.
        if (row.cancellable && effects_) effects_->remove(row.effectId);
        return true;
    }
    return false;
}

// The old hover is dropped first, so leaving the icons or reaching an empty slot ends with nothing
// hovered and no lines.
bool ActiveEffectsPanel::onMouseMove(const MouseEvent& event) {
    clearHover();
    const std::int32_t x = event.x - rowsX();
    for (int k = 0; k < kSlotsPerRow; ++k) {
        for (bool lower : {false, true}) {
            if (!slotRect(lower, k).contains(x, event.y)) continue;
            const std::vector<EffectDisplayRow>& row = lower ? lowerRow_ : upperRow_;
            if (k >= static_cast<int>(row.size())) return false;
            (lower ? hoveredLower_ : hoveredUpper_) = k;
            showTooltip(row[static_cast<std::size_t>(k)], screenSlot(lower, k));
            return true;
        }
    }
    return false;
}

void ActiveEffectsPanel::clearHover() {
    hoveredUpper_ = -1;
    hoveredLower_ = -1;
    tooltipLines_.clear();
}

// Relies on clearHover having emptied tooltipLines_, since lines are only appended here. Null
// texts are skipped, so the tooltip has no blank lines for them.
void ActiveEffectsPanel::showTooltip(const EffectDisplayRow& row, const Rect& slot) {
    for (const char* line : {row.name, row.line1, row.line2, row.line3}) {
        if (line) tooltipLines_.emplace_back(line);
    }
    if (row.cancellable) tooltipLines_.emplace_back("RIGHT CLICK TO CANCEL");
    tooltipAnchor_ = {slot.x, slot.y + kTooltipDrop, slot.width, slot.height};
    // The one tooltip of the interface shows them.
    Tooltip& tooltip = Tooltip::global();
    for (const std::string& line : tooltipLines_) tooltip.addLine(line);
    tooltip.setAnchor(tooltipAnchor_);
}

std::vector<EffectIconDrawing> ActiveEffectsPanel::drawings() const {
    std::vector<EffectIconDrawing> icons;
    for (bool lower : {false, true}) {
        const std::vector<EffectDisplayRow>& row = lower ? lowerRow_ : upperRow_;
        // Effects past the twelfth stay in the row but get no icon.
        for (int k = 0; k < kSlotsPerRow && k < static_cast<int>(row.size()); ++k) {
            const EffectDisplayRow& effect = row[static_cast<std::size_t>(k)];
            EffectIconDrawing icon;
            icon.slot = screenSlot(lower, k);
            icon.abilityIcon = effect.hasAbilityIcon();
            icon.frameKind = lower ? kLowerFrame : kUpperFrame;
            icon.icon = effect.icon;
            icon.remainingMs = effect.remainingMs;
            // The time box is 38 wide against the slot's 37, so it starts one pixel to the left
            // and ends level with the slot. It sits one pixel below the icon: an upper slot at y =
            // 13 has its box at 13 + 37 + 1 = 51.
            icon.timeBoxX = icon.slot.x - 1;
            icon.timeBoxY = icon.slot.y + kSlotSize + 1;
            icons.push_back(icon);
        }
    }
    return icons;
}

void ActiveEffectsPanel::render(RenderContext* context) {
    if (!painter_) return;
    for (const EffectIconDrawing& icon : drawings()) painter_->draw(context, icon);
}
