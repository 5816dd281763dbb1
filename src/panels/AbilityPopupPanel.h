// The ability popup (A, S, or the HUD's action buttons), in the centre dock: a grid of the
// hero's known skills, known spells, readable scrolls and charged item, from which a click puts
// one into the left or right action slot and F1 to F8 bind the one under the pointer.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "hero/CharacterStats.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class Player;
class QuickSlots;

class AbilityPopupPanel : public Panel {
  public:
    static constexpr std::int32_t kCellCount = 77;
    static constexpr std::int32_t kColumns = 11;
    // The gap entry's type: an empty cell between two groups.
    static constexpr std::int32_t kGapType = 4;
    // The frame of an entry that cannot be used now.
    static constexpr std::int32_t kUnusableFrame = 4;
    // Large-atlas icons of the hover highlight by entry type, and for any other type.
    static constexpr std::int32_t kHighlightIcons[5] = {88, 89, 86, 87, 85};

    AbilityPopupPanel(Player& hero, QuickSlots& quickSlots, std::int32_t originX = 0,
                      std::int32_t originY = 0);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent& event) override;
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void onOpen() override { entries_.clear(); }
    void onClose() override { entries_.clear(); }
    bool activate(const std::int32_t* args, std::int32_t count) override;

    // The frame kind an entry is drawn in: its type, or 4 when it cannot be used now.
    std::int32_t frameKind(const HeroAbility& entry) const;
    // The tooltip's lines of the hovered entry.
    void showEntryTooltip() const;

    const std::vector<HeroAbility*>& entries() const { return entries_; }
    const Rect& cellRect(std::int32_t k) const { return cells_[std::size_t(k)]; }
    std::int32_t side() const { return side_; }
    std::int32_t hoveredElement() const { return hoveredElement_; }
    bool isGap(const HeroAbility* entry) const { return entry == &gap_; }

  private:
    // The hovered entry when it is one of the list and not a gap; null otherwise.
    HeroAbility* hoveredEntry() const;
    void fillList();

    Player& hero_;
    QuickSlots& quickSlots_;
    std::array<Rect, kCellCount> cells_{};
    std::vector<HeroAbility*> entries_;
    HeroAbility gap_{};
    std::int32_t hoveredElement_ = -1;
    std::int32_t side_ = 1;
};
