// The process-wide player controller.
#include "hero/PlayerController.h"

PlayerController& PlayerController::instance() {
    return singletons::Holder<PlayerController>::instance();
}

PlayerController* PlayerController::existing() {
    return singletons::Holder<PlayerController>::existing();
}

void PlayerController::reset() {
    // The hero of the last game may be gone: the slots let go of its entries.
    quickSlots.bind(nullptr);
    clearHold();
    previewTile = 0;
}

// Picking and path finding need the world of the level in play; until the world joins
// there is nothing on the map to click, hover or follow.
void PlayerController::onMouseDown(const MouseEvent&) {}
void PlayerController::onMouseMove(const MouseEvent&) {}
bool PlayerController::onMouseWheel(const MouseEvent&) { return false; }
void PlayerController::onKeyDown(const KeyEvent&) {}
void PlayerController::trackTarget() {}

void PlayerController::clearHold() {
    clickAndHold = false;
    heldKind = 0;
    heldId = -1;
    heldValue = 0;
    repeat = false;
}
