// The spell book (B), in the right dock: six pages of seven spell slots, one page for each band
// of spells. Pointing at a known spell shows its description; clicking it also makes it the
// hero's secondary action, the one the right mouse button casts.
#pragma once
#include <cstdint>

#include "ui/Panel.h"
#include "ui/Rect.h"

class CharacterStats;
class QuickSlots;

class SpellBookPanel : public Panel {
  public:
    static constexpr std::int32_t kPageCount = 6;
    static constexpr std::int32_t kSlotsPerPage = 7;
    // pressedControl: a page tab 0..5, or the close button.
    static constexpr std::int32_t kNoControl = -1;
    static constexpr std::int32_t kCloseControl = 6;
    // hoveredElement: a spell id 0..41, or the first page tab's number.
    static constexpr std::int32_t kFirstTabElement = 42;
    // Interface pictures: the book, the row of tabs, and the first selected tab's button.
    static constexpr int kBookPicture = 16;
    static constexpr int kTabStripPicture = 34;
    static constexpr int kFirstTabButton = 28;
    static constexpr std::int32_t kSelectionIcon = 85;

    // The hero whose spells it shows and whose quick slots it binds.
    SpellBookPanel(CharacterStats& stats, QuickSlots& quickSlots);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    bool onMouseUp() override;
    void onOpen() override;
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionRight(x, y); }

    // The rectangles, in panel coordinates.
    static Rect panelRect() { return {320, 0, kDockWidth, kDockHeight}; }
    static Rect tabRect(std::int32_t tab) { return {327 + 51 * tab, 320, 52, 30}; }
    static Rect slotRect(std::int32_t slot) { return {331, 18 + 43 * slot, 37, 38}; }
    // A spell is known from effective level 1 on, whether learned or from item bonus levels.
    bool knows(std::int32_t spellId) const;

    const CharacterStats& stats() const { return stats_; }
    std::int32_t page() const { return page_; }
    std::int32_t shownSpell() const { return shownSpell_; }
    std::int32_t pressedControl() const { return pressedControl_; }
    std::int32_t hoveredElement() const { return hoveredElement_; }

  private:
    // The spell of the slot under the point on the current page, -1 when none.
    std::int32_t slotAt(std::int32_t px, std::int32_t py) const;
    std::int32_t tabAt(std::int32_t px, std::int32_t py) const;
    void showTabTooltip(std::int32_t tab) const;
    void drawBookAndFrame() const;

    CharacterStats& stats_;
    QuickSlots& quickSlots_;
    std::int32_t page_ = 0;
    std::int32_t shownSpell_ = -1;
    std::int32_t pressedControl_ = kNoControl;
    std::int32_t pendingPage_ = -1;
    std::int32_t hoveredElement_ = -1;
};
