// The panel manager's routing of the input to the panels, and the automap keys that belong to
// no panel.
#include "app/base/KeyCodes.h"
#include "audio/SoundSet.h"
#include "render/Automap.h"
#include "render/RenderManager.h"
#include "ui/Panel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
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

MouseEvent relative(const MouseEvent& event, std::int32_t originX, std::int32_t originY) {
    MouseEvent moved = event;
    moved.x -= originX;
    moved.y -= originY;
    return moved;
}

}  // namespace

bool PanelManager::onMouseDown(const MouseEvent& event) {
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
    if (hud && hud->onMouseDown(relative(event, marginX_, kHudY))) return true;
    if (isTradingPanel(leftPanelId())) return true;
    Panel* effects = table_[kActiveEffectsSlot];
    return effects && effects->onMouseDown(event);
}

bool PanelManager::onMouseUp(const MouseEvent&) {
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
    const MouseEvent onDock = relative(event, marginX_, kDockY);
    Panel* dialog = table_[kTownDialogSlot];
    if (dialog && dialog->onMouseMove(onDock)) return true;
    Panel* centre = table_[kCentreDockSlot];
    if (centre && kCentreArea.contains(onDock.x, onDock.y) && centre->onMouseMove(onDock)) {
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onMouseMove(relative(event, marginX_, 0))) return true;

    // Over a dock's close button the motion is the dock's, whatever the panel answered.
    if (Panel* left = table_[kLeftDockSlot]) {
        const MouseEvent onLeft = relative(event, marginX_ / 2, kDockY);
        left->clearHover();
        if (left->onMouseMove(onLeft)) return true;
        if (kLeftCloseButton.contains(onLeft.x, onLeft.y)) return true;
    }
    if (Panel* right = table_[kRightDockSlot]) {
        const MouseEvent onRight = relative(event, marginX_ / 2 + marginX_, kDockY);
        right->clearHover();
        if (right->onMouseMove(onRight)) return true;
        if (kRightCloseButton.contains(onRight.x, onRight.y)) return true;
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onMouseMove(relative(event, marginX_, kHudY))) return true;
    if (Panel* effects = table_[kActiveEffectsSlot]) effects->onMouseMove(event);
    if (hud) hud->clearHover();
    return false;
}

bool PanelManager::onMouseWheel(const MouseEvent& event) {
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
    Panel* centre = table_[kCentreDockSlot];
    if (centre && centre->onKeyDown(event)) return true;
    if (paused) return false;
    if (Panel* dialog = table_[kTownDialogSlot]) {
        dialog->onKeyDown(event);
        return true;
    }
    Panel* popupText = table_[kPopupTextSlot];
    if (popupText && popupText->onKeyDown(event)) return true;
    if (panelsEnabled) {
        for (int slot : {kLeftDockSlot, kRightDockSlot}) {
            Panel* docked = table_[std::size_t(slot)];
            if (docked && docked->onKeyDown(event)) return true;
        }
    }
    Panel* hud = table_[kHudSlot];
    if (hud && hud->onKeyDown(event)) return true;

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
            // Hides the map; the key still goes on to the hero's own handling.
            screen->automapShown = false;
            return false;
        default:
            return false;
    }
}

bool PanelManager::onKeyUp(const KeyEvent&) {
    return false;
}
