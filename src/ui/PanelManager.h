// The in-game panel manager: the panel table, the docks, the first look at every input while
// the game runs, the panels' per-frame step and their layout.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/InputEvents.h"
#include "common/Singletons.h"

class Panel;
class RenderContext;

// Makes the game's panel of an id (PanelId), or null for an id without a panel.
using PanelMaker = std::function<std::unique_ptr<Panel>(std::int32_t id)>;

// What the manager needs of the console's chat entry, installed by the console: while the
// player types, keys go into the line; the shout keys say their line.
class ChatEntry {
  public:
    virtual ~ChatEntry() = default;
    virtual bool typing() const = 0;
    virtual void type(const KeyEvent& event) = 0;
    virtual void say(const std::string& line) = 0;
};

class PanelManager {
  public:
    // Entries of the panel table. Entries 0 to 17 are the panels of those ids, 18 to 30 the
    // town dialogs (18 + the town person's kind); the manager owns those, the popup text
    // panel and the target name bar. The docks, the open dialog and entry 31 (the HUD again)
    // refer to panels it owns.
    enum Slot : int {
        kHudSlot = 0,
        kInventorySlot = 3,
        kActiveEffectsSlot = 17,
        kFirstTownDialogSlot = 18,
        kLastTownDialogSlot = 30,
        kHudAliasSlot = 31,
        kLeftDockSlot = 32,
        kRightDockSlot = 33,
        kCentreDockSlot = 34,
        kPopupTextSlot = 36,
        kTownDialogSlot = 37,
        kTargetNameSlot = 38,
        kSlotCount = 39,
    };
    // The y origins of the docked panels and popups, and of the HUD's coordinate space.
    static constexpr std::int32_t kDockY = 60;
    static constexpr std::int32_t kHudY = 120;
    // How long the manager's own hotkeys rest after any key reached them.
    static constexpr std::int32_t kKeyCooldownMs = 250;

    // Created on first use, deleted at exit.
    static PanelManager& instance();
    static PanelManager* existing();
    virtual ~PanelManager();
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    // The panel of an entry; null for an empty entry or one outside the table.
    Panel* panel(std::int32_t slot) const;
    // Puts a panel into an entry the manager owns (any other entry is refused), in place of
    // the one there, which leaves every dock it was in; the panel is positioned as layout
    // positions that entry.
    void setPanel(std::int32_t slot, std::unique_ptr<Panel> panel);
    // The game's panel maker: the empty entries of the lasting panels are filled at once, the
    // hero-bound ones (the inventory and the active effects) at every rebuildHeroPanels.
    void setPanelMaker(PanelMaker make);

    // Opens panel id in its dock, or closes it when it is there; count > 0 hands the newly
    // opened panel the arguments. Refused while a town dialog is open.
    void togglePanel(std::int32_t id, const std::int32_t* args = nullptr, std::int32_t count = 0);
    // Closes every docked panel and the open town dialog.
    void closeAll();
    // Makes the town dialog of an entry (18 to 30) the open one: it takes every press,
    // release and key until closeAll.
    void openTownDialog(std::int32_t slot);
    // The id of the panel in the left or right dock; kNoPanel when the dock is empty.
    std::int32_t leftPanelId() const;
    std::int32_t rightPanelId() const;
    // True and the id when the centre dock holds a panel; out is left alone otherwise.
    bool centrePanelId(std::int32_t& out) const;
    // At the start of every level load: entering the town (level 0) turns the town dialogs'
    // talk over.
    void onLevelLoad(std::int32_t levelNumber);

    // Each answers true when a panel took the event. Presses and motion arrive in interface
    // pixels; each panel gets them relative to its coordinate space.
    virtual bool onMouseDown(const MouseEvent& event);
    virtual bool onMouseUp(const MouseEvent& event);
    virtual bool onMouseMove(const MouseEvent& event);
    virtual bool onMouseWheel(const MouseEvent& event);
    virtual bool onKeyDown(const KeyEvent& event);
    virtual bool onKeyUp(const KeyEvent& event);

    virtual void update(std::int32_t milliseconds);
    // Positions every panel again for the canvas width of the moment.
    virtual void layout();
    // Recreates the hero-bound panels, empties the docks and the popup, and lets every other
    // panel and the manager's own flags forget the last game (a new game).
    virtual void rebuildHeroPanels();
    // The help popup, or a notice shown for durationMs in a text colour, in place of the
    // popup there.
    void showHelp();
    void showMessage(const std::string& text, std::int32_t durationMs, std::int32_t textColor);
    // A popup's own way out (its close button, its time up): it leaves the table at once and
    // is deleted once its call has returned.
    void closePopup(const Panel* popup);
    // The console's chat entry; null while there is none.
    void setChatEntry(ChatEntry* chat) { chat_ = chat; }

    // The item popup and the tooltip of the hovered thing.
    virtual void drawItemPopup(RenderContext* context);
    virtual void drawTooltip(RenderContext* context);

    bool paused = false;        // only the centre dock gets input while set
    bool panelsEnabled = true;  // the docked panels take input; cleared while the hero is dead
    bool helpShown = false;     // the popup is the help of a new hero
    bool labelLatch = false;    // CTRL holds the ground items' labels on
    bool altHeld = false;       // the ALT key is down (the game container keeps it)
    // Time left before the manager's own hotkeys react again; may run below 0.
    std::int32_t keyCooldownMs = 0;

  protected:
    friend class singletons::Holder<PanelManager>;
    PanelManager();

  private:
    // Calls a panel's onOpen or onClose with togglePanel shut for its duration.
    void notify(Panel& panel, void (Panel::*what)());
    // Where layout puts the panel of an entry.
    void position(std::int32_t slot, Panel& panel) const;
    // The keys of the shown automap: true when the key was the map's.
    bool automapKey(const KeyEvent& event);
    // The keys that belong to no panel.
    void hotkey(const KeyEvent& event);
    // The HUD's belt popup: 0 closed, 1 opened by the pointer, 2 by its key.
    std::int32_t hudPopupMode() const;
    void setHudPopupMode(std::int32_t mode);

    // The interface margin, (canvas width - 640) / 2, as of the last layout.
    std::int32_t marginX_ = 0;
    PanelMaker make_;
    ChatEntry* chat_ = nullptr;
    // Popups that closed themselves, deleted at the next call that is not their own.
    std::vector<std::unique_ptr<Panel>> retired_;
    // Set while a panel's onOpen or onClose runs.
    bool opening_ = false;
    std::array<std::unique_ptr<Panel>, kSlotCount> owned_;
    // The panel table: the owned panels and the docks' and open dialog's references.
    std::array<Panel*, kSlotCount> table_{};
};

// True while the labels of all ground items are shown.
extern bool ShowAllItemLabels;
