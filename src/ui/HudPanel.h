// The control panel at the bottom of the screen: orbs, belt, panel buttons, action buttons,
// level-up button, experience bar and durability warnings, with the keys that open panels.
#pragma once
#include <cstdint>
#include <memory>

#include "ui/HudPanelBase.h"
#include "ui/HudWorld.h"
#include "ui/InfoTextPanel.h"

class Console;
class Image;
class ImageSheet;

class HudPanel : public HudPanelBase {
  public:
    static constexpr std::int32_t kNoPress = -1;
    static constexpr std::int32_t kPrimaryPressed = -2;
    static constexpr std::int32_t kSecondaryPressed = -3;

    // At (marginX, 120); the interface pictures are made here when no one made them yet.
    HudPanel(std::unique_ptr<HudWorld> world, std::int32_t originX = 0, std::int32_t originY = 120);
    ~HudPanel() override;

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override;
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void renderOverlay(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    void clearHover() override;
    void onNewGame() override;
    bool onPopupMouseDown(const MouseEvent& event) override;
    // Also places the info-text list in the chat box.
    void setPosition(std::int32_t x, std::int32_t y) override;

    // The six-row list of game messages, the HUD's own.
    InfoTextPanel& infoText() { return *infoText_; }

    // The belt rows shown: 1, plus the hero's extra rows while the popup is open.
    int beltRows() const;
    // Whether the level-up button is there: points to spend and an empty left dock.
    bool levelUpShown() const;

    std::int32_t pressedElement = kNoPress;
    std::int32_t hoveredElement = -1;
    bool consoleEntryOpen = false;
    std::int32_t pendingPanel = 18;

  private:
    void openConsoleEntry();
    void toggle(std::int32_t id, const std::int32_t* args = nullptr, std::int32_t count = 0);
    void showTooltip(int element);
    bool anyDockOccupied() const;
    bool panelsEnabled() const;
    void drawActionButton(RenderContext* context, int side);
    void drawDurabilityWarnings();
    void drawExperienceBar();
    // The backdrop from the frame texture, under everything else of the HUD.
    void drawBackdrop();
    void drawOrbs(bool lit);

    // The pointer in the info-text list's coordinates: the screen's.
    MouseEvent onScreen(const MouseEvent& event) const;

    std::unique_ptr<HudWorld> world_;
    Console* console_ = nullptr;
    std::unique_ptr<InfoTextPanel> infoText_;
    Image* frameTexture_ = nullptr;
    Image* levelUpImage_ = nullptr;
    Image* levelUpHotImage_ = nullptr;
    ImageSheet* durabilityIcons_ = nullptr;
};
