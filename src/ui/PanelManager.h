// The in-game panel manager: the panel table, the docks and the first look at every input
// while the game runs.
#pragma once
#include <array>
#include <cstdint>

#include "app/base/InputEvents.h"
#include "app/base/Singletons.h"

class Panel;
class RenderContext;
class ITM_BASE;

// What the panels fill while they draw and the item popup and tooltip show afterwards; the HUD
// view clears it at the start of every frame.
struct PopupState {
    const ITM_BASE* hoveredItem = nullptr;
    std::int32_t anchorX = 0;
    std::int32_t anchorY = 0;
    std::int32_t flags = 0;
    std::int32_t itemPopupMode = 18;
    std::int32_t tooltipMode = -1;
};

class PanelManager {
  public:
    // Entries of the panel table.
    enum Slot : int {
        kHudSlot = 0,
        kActiveEffectsSlot = 17,
        kLeftDockSlot = 32,
        kRightDockSlot = 33,
        kCentreDockSlot = 34,
        kPopupTextSlot = 36,
        kTownDialogSlot = 37,
        kTargetNameSlot = 38,
        kSlotCount = 39,
    };

    // Created on first use, deleted at exit.
    static PanelManager& instance();
    static PanelManager* existing();
    virtual ~PanelManager() = default;

    // Each answers true when a panel took the event.
    virtual bool onMouseDown(const MouseEvent& event);
    virtual bool onMouseUp(const MouseEvent& event);
    virtual bool onMouseMove(const MouseEvent& event);
    virtual bool onMouseWheel(const MouseEvent& event);
    virtual bool onKeyDown(const KeyEvent& event);
    virtual bool onKeyUp(const KeyEvent& event);

    virtual void update(std::int32_t milliseconds);
    // Positions again after a display-mode change.
    virtual void layout();
    // Recreates the hero-bound panels and empties the docks (a new game).
    virtual void rebuildHeroPanels();
    void showHelp() { helpShown = true; }

    // The item popup and the tooltip of the hovered thing, drawn from the popup state.
    virtual void drawItemPopup(RenderContext*) {}
    virtual void drawTooltip(RenderContext*) {}

    // Not owned; an empty entry is skipped.
    std::array<Panel*, kSlotCount> panels{};
    PopupState popup;
    bool paused = false;         // panels refuse world-related input while set
    bool panelsEnabled = false;  // set at the end of every level load
    bool helpShown = false;

  protected:
    friend class singletons::Holder<PanelManager>;
    PanelManager() = default;
};

// True while the labels of all ground items are shown.
extern bool ShowAllItemLabels;
