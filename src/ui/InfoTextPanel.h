// The HUD's six-row list of game messages: it follows the newest entries and lies under a dark
// shade that clears while the pointer is over it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/FloatingTexts.h"
#include "ui/Panel.h"
#include "ui/PanelListWindow.h"
#include "ui/Rect.h"

class InfoTextPanel : public Panel {
  public:
    static constexpr std::int32_t kRowCount = 6;
    static constexpr std::int32_t kRowPitch = 11;
    static constexpr std::int32_t kFadeMs = 250;
    static constexpr float kDarkAlpha = 0.75f;

    enum Shade : std::int32_t { kClear = 0, kClearing = 1, kDarkening = 2, kDark = 3 };

    // The entries it shows; the HUD hands it the game's message store.
    explicit InfoTextPanel(const std::vector<InfoTextStore::Entry>& entries);

    // Places the list (screen coordinates) and rebuilds its rows.
    void setBox(const Rect& box, std::int32_t originX, std::int32_t originY);
    // The pointer is over the list: the shade starts clearing.
    void wake();
    // The pointer left the list: the shade starts darkening.
    void fadeOut();
    // A new game: the list shows its first entries from the top, under the dark shade.
    void restart();

    // A press inside wakes the list and goes on; a motion inside wakes it and is taken.
    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }

    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;

    const Rect& box() const { return box_; }
    const std::array<Rect, kRowCount>& rows() const { return rows_; }
    // The visible entries [first, end) of the list.
    std::int32_t firstShown() const { return view_.first; }
    std::int32_t endShown() const { return view_.end; }
    bool showsScrollBar() const { return view_.count > kRowCount; }
    // The text colour of an entry: kinds 19 to 21 in colour 4, the others in colour 0.
    static std::int32_t colourOfKind(std::int32_t kind);
    std::int32_t shadeState() const { return shadeState_; }
    std::int32_t shadeTimerMs() const { return shadeTimerMs_; }
    bool awake() const { return awake_; }
    // The shade's alpha now, in whole 1/255 steps.
    float shadeAlpha() const;

  private:
    const std::vector<InfoTextStore::Entry>& entries_;
    std::array<Rect, kRowCount> rows_{};
    Rect box_{0, 0, 0, 0};
    std::int32_t lastCount_ = 0;
    ListWindow view_;
    std::int32_t shadeState_ = kDark;
    bool awake_ = false;
    std::int32_t shadeTimerMs_ = 0;
};
