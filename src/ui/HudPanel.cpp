// The HUD's input: presses, releases, pointer motion with tooltips, the belt and the keys.
#include "ui/HudPanel.h"

#include <cstdio>

#include "render/FloatingTexts.h"
#include "ui/Console.h"
#include "ui/HudLayout.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

// Turns mouse and key events into belt use, panel toggles, console entry, tooltips and hover
// state. Mouse events arrive relative to the HUD's origin, and whatever works in screen
// coordinates gets a shifted copy. A press on a panel or action button only records pendingPanel
// and the release does the toggling, while belt pockets, the automap button and the message button
// act on the press itself. popupMode decides how many belt rows can be hit, so the order in which
// motion and presses arrive matters.
constexpr int kButtonSound = 65;  // "titlemov.wav"
constexpr std::int32_t kWelcomeMs = 10000;

}  // namespace

HudPanel::HudPanel(std::unique_ptr<HudWorld> world, std::int32_t originX, std::int32_t originY)
    : HudPanelBase(originX, originY),
      world_(std::move(world)),
      console_(&Console::instance()),
      infoText_(std::make_unique<InfoTextPanel>(InfoTextStore::instance().entries)) {
    // Must come after the initialisers: the override reaches through console_ and infoText_ to
    // place the chat entry and the message list.
    setPosition(originX, originY);
}

void HudPanel::setPosition(std::int32_t x, std::int32_t y) {
    HudPanelBase::setPosition(x, y);
    console_->setEntryOrigin(x, y);
    // The box is given in screen coordinates: with the origin at (0, 120) its corner is (170,
    // 512).
    infoText_->setBox(Rect{x + 170, y + 392, 304, 69}, x, y);
}

// Works on a copy, so the caller's event stays relative to the HUD. With the origin at (0, 120), a
// pointer at (200, 400) becomes (200, 520).
MouseEvent HudPanel::onScreen(const MouseEvent& event) const {
    MouseEvent moved = event;
    moved.x += originX();
    moved.y += originY();
    return moved;
}

HudPanel::~HudPanel() = default;

// Does nothing without a panel manager. Callers pass args as the address of a local, good only for
// the duration of the call.
void HudPanel::toggle(std::int32_t id, const std::int32_t* args, std::int32_t count) {
    if (PanelManager* panels = manager()) panels->togglePanel(id, args, count);
}

bool HudPanel::anyDockOccupied() const {
    const PanelManager* panels = manager();
    if (!panels) return false;
    // Only the returned flag counts here; the id written to centre is dropped.
    std::int32_t centre = kNoPanel;
    return panels->leftPanelId() != kNoPanel || panels->rightPanelId() != kNoPanel ||
           panels->centrePanelId(centre);
}

// Without a manager the panels count as enabled, so the belt still takes presses and keys.
bool HudPanel::panelsEnabled() const {
    const PanelManager* panels = manager();
    return !panels || panels->panelsEnabled;
}

int HudPanel::beltRows() const {
    // Relies on the order of the modes: both open ones compare at or above kPopupByPointer. Hit
    // tests and drawing share this count, so a row can be pressed only while it is drawn.
    return popupMode >= kPopupByPointer ? 1 + world_->extraBeltRows() : 1;
}

bool HudPanel::levelUpShown() const {
    const PanelManager* panels = manager();
    const bool leftEmpty = !panels || panels->leftPanelId() == kNoPanel;
    return leftEmpty && world_->canSpendAttributePoints();
}

void HudPanel::clearHover() {
    hoveredElement = -1;
    // A popup opened by its key outlives the pointer leaving; one opened by the pointer closes.
    if (popupMode != kPopupByKey) popupMode = kPopupClosed;
}

void HudPanel::onNewGame() {
    hoveredElement = -1;
    pressedElement = kNoPress;
    pendingPanel = kNoPanel;
    consoleEntryOpen = false;
    popupMode = kPopupClosed;
    infoText_->restart();
}

// The chat lines and the info-text list age with the HUD, which owns their place on the
// screen.
void HudPanel::update(std::int32_t elapsedMs) {
    console_->update(elapsedMs);
    infoText_->update(elapsedMs);
}

// The wheel over the info-text list wakes it and goes no further.
bool HudPanel::onMouseWheel(const MouseEvent& event) {
    return infoText_->onMouseMove(onScreen(event));
}

// Tries the belt pockets first, then the fixed elements, then the message list. Returns whether
// the HUD takes the press.
bool HudPanel::onMouseDown(const MouseEvent& event) {
    const bool inArea = hud::kArea.contains(event.x, event.y);
    // A press in the belt area that hits no pocket, or comes while panels are disabled, falls
    // through to the element test below.
    if (hud::element(hud::kBeltArea).rect.contains(event.x, event.y) && onPopupMouseDown(event)) {
        return true;
    }
    const int hit = hud::elementAt(event.x, event.y);
    if (hit < 0) {
        infoText_->onMouseDown(onScreen(event));
        // Drops any panel still waiting, so the coming release toggles nothing.
        pendingPanel = kNoPanel;
        return inArea;
    }
    switch (hit) {
        case hud::kLifeOrb:
        case hud::kManaOrb:
        case hud::kExperienceBar:
            return inArea;
        case hud::kAutomapButton:
            world_->toggleAutomap();
            break;
        case hud::kMessageButton:
            openConsoleEntry();
            break;
        case hud::kLevelUpButton:
            // While the button is hidden its place takes no press, and no sound is played.
            if (!levelUpShown()) return false;
            pendingPanel = kCharacterPanel;
            break;
        case hud::kPrimaryButton:
        case hud::kSecondaryButton:
            pendingPanel = kAbilityPopupPanel;
            // The side is kept as a negative code below kNoPress, apart from the element indices,
            // until onMouseUp turns it into 0 or 1.
            pressedElement = hit == hud::kPrimaryButton ? kPrimaryPressed : kSecondaryPressed;
            break;
        default:
            if (hit < hud::kCharacterButton) return inArea;  // a bottom-row pocket's rim
            pendingPanel = hud::element(hit).panel;
            break;
    }
    playInterfaceSound(kButtonSound);
    return true;
}

// Takes no position, so the panel chosen at the press is toggled wherever the pointer is released.
// Both press fields are cleared afterwards, which keeps a second release from toggling it again.
bool HudPanel::onMouseUp() {
    if (pendingPanel == kAbilityPopupPanel) {
        const std::int32_t side = pressedElement == kSecondaryPressed ? 1 : 0;
        toggle(kAbilityPopupPanel, &side, 1);
    } else if (pendingPanel != kNoPanel) {
        toggle(pendingPanel);
    }
    pendingPanel = kNoPanel;
    pressedElement = kNoPress;
    return true;
}

bool HudPanel::onPopupMouseDown(const MouseEvent& event) {
    if (!panelsEnabled()) {
        popupMode = kPopupClosed;
        return false;
    }
    // Upper rows count only while the popup is open; with it closed, only indices 0 to 4 can come
    // back.
    const int index = hud::pocketAt(event.x, event.y, beltRows());
    if (index < 0) return false;
    world_->pressBeltPocket(index, event.button == 3, event.shift, event.ctrl);
    pressedElement = kNoPress;
    return true;
}

void HudPanel::showTooltip(int index) {
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    const hud::ElementInfo& info = hud::element(index);
    char text[64];
    if (index == hud::kLifeOrb || index == hud::kManaOrb) {
        const bool life = index == hud::kLifeOrb;
        // Both formats take the same two doubles, so one call serves both orbs: life 42.5 of 60
        // gives "HEALTH 42.5 OF 60.0".
        std::snprintf(text, sizeof text, life ? "HEALTH %.1f OF %.1f" : "MANA %.1f OF %.1f",
                      life ? world_->life() : world_->mana(),
                      life ? world_->maxLife() : world_->maxMana());
        tooltip.addLine(text);
    } else if (index == hud::kExperienceBar) {
        tooltip.addLine(hud::experienceLine(world_->experience()));
        tooltip.addLine(hud::nextLevelLine(world_->level()));
    } else {
        tooltip.addLine(info.tooltip[0]);
        tooltip.addLine(info.tooltip[1]);
    }
    // The element's rectangle is relative to the HUD, and the anchor is moved to the screen.
    Rect anchor = info.rect;
    anchor.x += originX();
    anchor.y += originY();
    tooltip.setAnchor(anchor);
}

bool HudPanel::onMouseMove(const MouseEvent& event) {
    if (hud::element(hud::kBeltArea).rect.contains(event.x, event.y)) {
        // Uses the rows shown before this motion. With the popup closed only the bottom row can
        // open it; the extra rows answer from the next motion on.
        const int index = hud::pocketAt(event.x, event.y, beltRows());
        if (index >= 0) {
            if (popupMode != kPopupByKey) popupMode = kPopupByPointer;
            hoveredElement = index;
            return true;
        }
        // Between pockets popupMode is left alone, so crossing a gap does not close an open popup.
        hoveredElement = -1;
        return false;
    }
    // Outside the belt area the old hover goes first, so a motion that hits nothing leaves none
    // behind.
    clearHover();
    const int hit = hud::elementAt(event.x, event.y);
    if (hit == hud::kLevelUpButton && !levelUpShown()) {
        return hud::kArea.contains(event.x, event.y);
    }
    if (hit >= 0) {
        hoveredElement = hit;
        if (hit >= hud::kCharacterButton) showTooltip(hit);
        return true;
    }
    // The list fades once the pointer is neither on it nor on an element.
    if (!infoText_->onMouseMove(onScreen(event))) infoText_->fadeOut();
    return hud::kArea.contains(event.x, event.y);
}

// Opens the console's entry, or submits its line when it is open. While it is open the entry
// takes every key, its closing Enter included, so only the message button submits here.
void HudPanel::openConsoleEntry() {
    if (console_->entryActive()) {
        consoleEntryOpen = false;
        console_->submit();
        return;
    }
    console_->openEntry();
    consoleEntryOpen = true;
}

// Returns true when the HUD used the key. Panel keys act at once, without the press and release
// steps of the buttons.
bool HudPanel::onKeyDown(const KeyEvent& event) {
    const hud::KeyRule rule = hud::keyRule(event.key);
    switch (rule.action) {
        case hud::KeyAction::None:
            return false;
        case hud::KeyAction::Automap:
            playInterfaceSound(kButtonSound);
            world_->toggleAutomap();
            return true;
        case hud::KeyAction::Console:
            openConsoleEntry();
            return true;
        case hud::KeyAction::Escape:
            // One press either closes the docked panels or, with every dock empty, toggles the
            // game menu; it never does both.
            if (anyDockOccupied()) {
                if (PanelManager* panels = manager()) panels->closeAll();
            } else {
                toggle(kGameMenuPanel);
            }
            return true;
        case hud::KeyAction::BeltPocket:
            // Returning false leaves the key unused while panels are disabled.
            if (!panelsEnabled()) return false;
            world_->useBeltPocket(rule.value);
            return true;
        case hud::KeyAction::ActionPopup:
            playInterfaceSound(kButtonSound);
            toggle(kAbilityPopupPanel, &rule.value, 1);
            return true;
        case hud::KeyAction::TogglePanel:
            playInterfaceSound(kButtonSound);
            toggle(rule.value);
            return true;
        case hud::KeyAction::Pause:
            toggle(rule.value);
            return true;
        case hud::KeyAction::Help:
            playInterfaceSound(kButtonSound);
            if (PanelManager* panels = manager()) panels->showHelp();
            return true;
        case hud::KeyAction::Welcome:
            if (PanelManager* panels = manager()) {
                panels->showMessage("WELCOME TO KORVANTH SINGLE PLAYER BETA DEMO!", kWelcomeMs, 0);
            }
            return true;
    }
    // Reached only by an action value outside the enumerators, since every case above returns.
    return false;
}
