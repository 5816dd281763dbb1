// The hero's running timed effects as two rows of icons at the top right of the screen, each
// with its time left and a tooltip; a right click ends an upper-row effect the player may end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "hero/TimedEffects.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

// One icon the panel draws, in screen pixels.
struct EffectIconDrawing {
    Rect slot;
    bool abilityIcon = false;    // else the item picture centred on the slot over a dark square
    std::int32_t frameKind = 1;  // the framed icon's frame: 1 upper row, 5 lower row
    std::int32_t icon = 0;
    std::int32_t remainingMs = 0;  // the time box under the icon shows when above 0
    std::int32_t timeBoxX = 0;
    std::int32_t timeBoxY = 0;
    std::int32_t timeBoxWidth = 38;
};

// Draws the icons with the interface's pictures; installed by the game's wiring.
class EffectIconPainter {
  public:
    virtual ~EffectIconPainter() = default;
    virtual void draw(RenderContext* context, const EffectIconDrawing& icon) = 0;
};

class ActiveEffectsPanel : public Panel {
  public:
    static constexpr int kSlotsPerRow = 12;

    // Null effects show nothing.
    explicit ActiveEffectsPanel(TimedEffects* effects, EffectIconPainter* painter = nullptr);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    // Lists the running effects again, every frame.
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void clearHover() override;

    // Slot k (0..11) of the upper or lower row, x counted from twice the origin.
    static Rect slotRect(bool lowerRow, int k);
    // The icons of the first 12 effects of each row, in screen pixels.
    std::vector<EffectIconDrawing> drawings() const;

    const std::vector<EffectDisplayRow>& upperRow() const { return upperRow_; }
    const std::vector<EffectDisplayRow>& lowerRow() const { return lowerRow_; }
    std::int32_t hoveredUpper() const { return hoveredUpper_; }
    std::int32_t hoveredLower() const { return hoveredLower_; }
    // The hovered effect's tooltip: its lines and the rectangle it is anchored to.
    const std::vector<std::string>& tooltipLines() const { return tooltipLines_; }
    const Rect& tooltipAnchor() const { return tooltipAnchor_; }

  private:
    // Twice the origin: the rows hang from the canvas's right edge.
    std::int32_t rowsX() const { return 2 * originX(); }
    Rect screenSlot(bool lowerRow, int k) const;
    void showTooltip(const EffectDisplayRow& row, const Rect& slot);

    TimedEffects* effects_;
    EffectIconPainter* painter_;
    std::vector<EffectDisplayRow> upperRow_;
    std::vector<EffectDisplayRow> lowerRow_;
    std::int32_t hoveredUpper_ = -1;
    std::int32_t hoveredLower_ = -1;
    std::vector<std::string> tooltipLines_;
    Rect tooltipAnchor_{0, 0, 0, 0};
};
