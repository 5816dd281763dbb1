// The process-wide player controller.
#include "hero/PlayerController.h"

PlayerController& PlayerController::instance() {
    static PlayerController* controller = new PlayerController();
    return *controller;
}

void PlayerController::reset() {
    quickSlots.clear();
}
