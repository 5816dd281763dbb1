// What the panel manager asks of the HUD beyond a panel's operations: the state of its belt
// popup and the presses that popup takes.
#pragma once
#include <cstdint>

#include "ui/Panel.h"
#include "ui/PanelIds.h"

class HudPanelBase : public Panel {
  public:
    // The popup's modes: closed, opened by the pointer over a belt pocket, opened by its key.
    static constexpr std::int32_t kPopupClosed = 0;
    static constexpr std::int32_t kPopupByPointer = 1;
    static constexpr std::int32_t kPopupByKey = 2;

    HudPanelBase(std::int32_t originX, std::int32_t originY) : Panel(kHudPanel, originX, originY) {}

    // A press while the popup is open, relative to the popup's own origin; true when taken.
    virtual bool onPopupMouseDown(const MouseEvent&) { return false; }

    std::int32_t popupMode = kPopupClosed;
};
