// The panel manager's routing of the input to the panels, and the keys that belong to no
// panel: the automap's, closing everything, the music, the weapon swap, the zoom, the belt
// popup, the shouts and the item labels.
#include "audio/SoundSet.h"
#include "common/KeyCodes.h"
#include "ports/GameHost.h"
#include "render/Automap.h"
#include "render/RenderManager.h"
#include "ui/Console.h"
#include "ui/HudPanelBase.h"
#include "ui/Panel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "ui/Rect.h"

namespace {

// The area a centre-docked panel takes presses and motion in, and the close buttons of the
// docks, in the docked panels' coordinates.
constexpr Rect kCentreArea{0, 0, 640, 600};
constexpr Rect kLeftCloseButton{125, 354, 72, 21};
constexpr Rect kRightCloseButton{445, 354, 72, 21};
// What a press on a close button hands its panel.
constexpr std::int32_t kCloseCommand[] = {0};

// The HUD's automap key and its sound ("titlemov.wav").
constexpr std::int32_t kAutomapKey = '\t';
constexpr int kAutomapSound = 65;

// The zoom key switches between the near and the far view.
constexpr std::int32_t kNearZoom = 13;
constexpr std::int32_t kFarZoom = 6;

constexpr std::int32_t kEnterKey = 13;

MouseEvent relative(const MouseEvent& event, std::int32_t originX, std::int32_t originY) {
    MouseEvent moved = event;
    moved.x -= originX;
    moved.y -= originY;
    return moved;
}

// The shouts of the keys F9 to F12.
const char* shoutOf(std::int32_t key) {
    switch (key - keycode::F1) {
        case 8:
            return "I NEED HELP! COME HERE!";
        case 9:
            return "FOLLOW ME.";
        case 10:
            return "HERE'S SOMETHING FOR YOU...";
        case 11:
            return "NOW YOU DIE!";
        default:
            return nullptr;
    }
}

}  // namespace

bool PanelManager::onMouseDown(const MouseEvent& event) {
    retired_.clear();
    const MouseEvent onDock = relative(event, marginX_, kDockY);
    Panel* centre = table_[kCentreDockSlot];
    if (centre && kCentreArea.contains(onDock.x, onDock.y) && centre->onMouseDown(onDock)) {
        return true;
    }
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onMouseDown(onDock);
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseDown(relative(event, marginX_, 0))) return true;
    const MouseEvent onHud = relative(event, marginX_, kHudY);
    auto* hudControls = dynamic_cast<HudPanelBase*>(table_[kHudSlot]);
    if (hudControls && hudControls->popupMode >= HudPanelBase::kPopupByPointer &&
        hudControls->onPopupMouseDown(onHud)) {
        return true;
    }

    if (Panel* left = table_[kLeftDockSlot]) {
        const MouseEvent onLeft = relative(event, marginX_ / 2, kDockY);
        if (left->onMouseDown(onLeft)) return true;
        if (kLeftCloseButton.contains(onLeft.x, onLeft.y)) {
            left->activate(kCloseCommand, 1);
            return true;
        }
    }
    Panel* right = table_[kRightDockSlot];
    if (right && panelsEnabled) {
        const MouseEvent onRight = relative(event, marginX_ / 2 + marginX_, kDockY);
        if (right->onMouseDown(onRight)) return true;
        if (kRightCloseButton.contains(onRight.x, onRight.y)) {
            right->activate(kCloseCommand, 1);
            return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onMouseDown(onHud)) return true;
    if (isTradingPanel(leftPanelId())) return true;
    Panel* effects = table_[kActiveEffectsSlot];
    return effects && effects->onMouseDown(event);
}

bool PanelManager::onMouseUp(const MouseEvent& event) {
    retired_.clear();
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onMouseUp()) return true;
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseUp()) return true;
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onMouseUp();
        return true;
    }
    Panel* left = table_[kLeftDockSlot];
    if (left && left->onMouseUp()) return true;
    Panel* right = table_[kRightDockSlot];
    if (right && panelsEnabled && right->onMouseUp()) return true;
    Panel* hud = table_[kHudSlot];
    return hud && hud->onMouseUp();
}

bool PanelManager::onMouseMove(const MouseEvent& event) {
    retired_.clear();
    // The panels under the pointer fill the tooltip again as they handle the motion.
    Tooltip::global().clear();
    const MouseEvent onDock = relative(event, marginX_, kDockY);
    Panel* dialog = table_[kTownDialogSlot];
    if (dialog && dialog->onMouseMove(onDock)) return true;
    Panel* centre = table_[kCentreDockSlot];
    if (centre && kCentreArea.contains(onDock.x, onDock.y) && centre->onMouseMove(onDock)) {
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseMove(relative(event, marginX_, 0))) return true;
    Panel* hud = table_[kHudSlot];
    const MouseEvent onHud = relative(event, marginX_, kHudY);
    const bool hudPopupOpen = hudPopupMode() >= HudPanelBase::kPopupByPointer;
    if (hud && hudPopupOpen) {
        if (hud->onMouseMove(onHud)) return true;
        hud->clearHover();
    }

    // Over a dock's close button the motion is the dock's, whatever the panel answered.
    struct Dock {
        int slot;
        std::int32_t originX;
        Rect closeButton;
    };
    const Dock docks[] = {{kLeftDockSlot, marginX_ / 2, kLeftCloseButton},
                          {kRightDockSlot, marginX_ / 2 + marginX_, kRightCloseButton}};
    for (const Dock& dock : docks) {
        Panel* docked = table_[std::size_t(dock.slot)];
        if (!docked) continue;
        const MouseEvent onPanel = relative(event, dock.originX, kDockY);
        docked->clearHover();
        if (docked->onMouseMove(onPanel)) return true;
        if (dock.closeButton.contains(onPanel.x, onPanel.y)) {
            docked->showCloseHint(dock.originX + dock.closeButton.x, kDockY + dock.closeButton.y,
                                  dock.closeButton.width, dock.closeButton.height);
            return true;
        }
    }
    if (hud && !hudPopupOpen && hud->onMouseMove(onHud)) return true;
    if (Panel* effects = table_[kActiveEffectsSlot]) effects->onMouseMove(event);
    if (hud) hud->clearHover();
    return false;
}

bool PanelManager::onMouseWheel(const MouseEvent& event) {
    retired_.clear();
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onMouseWheel(event)) return true;
    if (paused) return false;
    if (panelsEnabled) {
        Panel* dialog = table_[kTownDialogSlot];
        if (dialog && dialog->onMouseWheel(event)) return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseWheel(event)) return true;
    if (panelsEnabled) {
        for (int slot : {kLeftDockSlot, kRightDockSlot}) {
            Panel* docked = table_[std::size_t(slot)];
            if (docked && docked->onMouseWheel(event)) return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    return hud && hud->onMouseWheel(event) && panelsEnabled;
}

bool PanelManager::onKeyDown(const KeyEvent& event) {
    retired_.clear();
    Console::instance();
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onKeyDown(event)) return true;
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onKeyDown(event);
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onKeyDown(event)) return true;
    // While the player types, the letters are the chat line's; Enter goes on to the HUD,
    // which sends the line.
    const bool typing = chat_ && chat_->typing();
    if (typing && event.key != kEnterKey) {
        chat_->type(event);
        return true;
    }
    // The typed line's Enter is the HUD's: a docked panel must not take it first.
    if (panelsEnabled && !typing) {
        for (int slot : {kLeftDockSlot, kRightDockSlot}) {
            Panel* docked = table_[std::size_t(slot)];
            if (docked && docked->onKeyDown(event)) return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onKeyDown(event)) return true;
    if (automapKey(event)) return true;
    if (keyCooldownMs > 0) return false;
    hotkey(event);
    // The hero's controller still hears the key.
    return false;
}

bool PanelManager::automapKey(const KeyEvent& event) {
    RenderManager* screen = RenderManager::existing();
    if (!screen) return false;
    if (event.key == kAutomapKey) {
        SoundSet::globalInstance().playItem(kAutomapSound, 1.0f, 0.0f, 0.0f);
        screen->automapShown = !screen->automapShown;
        if (screen->automapShown) screen->resetAutomap();
        return true;
    }
    if (!screen->automapShown) return false;
    Automap* automap = screen->automap();
    switch (event.key) {
        case '+':
            screen->zoomInAutomap();
            return true;
        case '-':
            screen->zoomOutAutomap();
            return true;
        case keycode::Up:
            if (automap) automap->pan(0, 1);
            return true;
        case keycode::Down:
            if (automap) automap->pan(0, -1);
            return true;
        case keycode::Left:
            if (automap) automap->pan(1, 0);
            return true;
        case keycode::Right:
            if (automap) automap->pan(-1, 0);
            return true;
        case ' ':
            // Hides the map; the key still goes on to close the panels.
            screen->automapShown = false;
            return false;
        default:
            return false;
    }
}

void PanelManager::hotkey(const KeyEvent& event) {
    // Every key that gets this far rests the hotkeys, whether it is one of them or not, so
    // that a held or doubled key acts once.
    keyCooldownMs = kKeyCooldownMs;
    GameHost* host = GameHost::current();
    switch (event.key) {
        case ' ':
            closeAll();
            return;
        case 'M':
        case 'm':
            if (host) host->toggleMusicPause();
            return;
        case 'W':
        case 'w':
            if (panelsEnabled) {
                if (Panel* bag = table_[kInventorySlot]) bag->activate(nullptr, 0);
            }
            return;
        case 'Z':
        case 'z':
            if (host) host->setZoomLevel(host->zoomLevel() < kNearZoom ? kNearZoom : kFarZoom);
            return;
        case '`':
            setHudPopupMode(hudPopupMode() == HudPanelBase::kPopupByKey
                                ? HudPanelBase::kPopupClosed
                                : HudPanelBase::kPopupByKey);
            return;
        case keycode::Ctrl:
            labelLatch = !labelLatch;
            ShowAllItemLabels = labelLatch;
            return;
        default:
            if (const char* shout = shoutOf(event.key)) {
                if (chat_) chat_->say(shout);
            }
            return;
    }
}

bool PanelManager::onKeyUp(const KeyEvent& event) {
    Console::instance();
    return false;
}
