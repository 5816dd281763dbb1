// The in-game panel manager: the panel table, the docks and the first look at every input
// while the game runs.
#pragma once
#include <cstdint>

#include "app/base/InputEvents.h"
#include "app/base/Singletons.h"

class PanelManager {
  public:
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

    bool paused = false;         // panels refuse world-related input while set
    bool panelsEnabled = false;  // set at the end of every level load
    bool helpShown = false;

  protected:
    friend class singletons::Holder<PanelManager>;
    PanelManager() = default;
};

// True while the labels of all ground items are shown.
extern bool ShowAllItemLabels;
