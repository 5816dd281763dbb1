// The skill panel (F), in the left dock: the five skills of the hero's class. A click on a known
// skill puts it on a mouse button's action slot; the skill under the pointer is described.
#pragma once
#include <cstdint>

#include "ui/Panel.h"
#include "ui/Rect.h"

class CharacterStats;
class QuickSlots;

class SkillPanel : public Panel {
  public:
    static constexpr std::int32_t kSlotCount = 5;
    static constexpr int kBackgroundPicture = 43;
    static constexpr std::int32_t kTextX = 181;
    static constexpr std::int32_t kSelectionIcon = 85;

    SkillPanel(CharacterStats& stats, QuickSlots& quickSlots);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext*) override { renderFrameMask(); }
    bool onMouseUp() override { return closeOnMouseUp(); }
    void onOpen() override;
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

    // In panel coordinates.
    static Rect slotRect(std::int32_t slot);
    // The skill id of a slot of the hero's class.
    std::int32_t slotSkill(std::int32_t slot) const;
    bool learned(std::int32_t skillId) const;

    std::int32_t selectedSkill() const { return selectedSkill_; }
    std::int32_t hoveredSlot() const { return hoveredSlot_; }

  private:
    std::int32_t slotAt(std::int32_t px, std::int32_t py) const;

    CharacterStats& stats_;
    QuickSlots& quickSlots_;
    std::int32_t selectedSkill_ = -1;
    std::int32_t hoveredSlot_ = -1;
};
