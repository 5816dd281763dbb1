// The game container's input routing: movies skip, menus in the menu state, panels first and
// then the player controller in the game, the wheel falling back to the zoom.
#include "app/GameContainer.h"
#include "app/GameManager.h"
#include "app/MenuController.h"
#include "common/EntityId.h"
#include "common/KeyCodes.h"
#include "hero/PlayerController.h"
#include "ports/ManagerPorts.h"
#include "ui/Console.h"
#include "ui/MenuScreen.h"
#include "ui/PanelManager.h"

// The repeat event starts blank and gets only the key and the repeated flag; nothing else of the
// original press is carried over. Arming again while a key is held replaces that key and starts
// the 750 ms wait anew.
void GameContainer::armKeyRepeat(std::int32_t key) {
    keyHeld_ = true;
    keyJustPressed_ = true;
    repeatEvent_ = KeyEvent{};
    repeatEvent_.key = key;
    repeatEvent_.repeated = true;
    repeatTimer_ = 0;
    repeatDelay_ = kRepeatFirstDelayMs;
}

void GameContainer::disarmKeyRepeat() {
    keyHeld_ = false;
    keyJustPressed_ = false;
    repeatEvent_ = KeyEvent{};
    repeatTimer_ = 0;
    repeatDelay_ = kRepeatFirstDelayMs;
}

void GameContainer::skipMovie() {
    if (movies_) movies_->skip();
}

MouseEvent GameContainer::interfacePoint(const MouseEvent& event) const {
    MouseEvent point = event;
    point.x = static_cast<std::int32_t>(float(event.x) * interfaceScaleX_);
    point.y = static_cast<std::int32_t>(float(event.y) * interfaceScaleY_);
    return point;
}

// The order matters: window to canvas scale, then the view shift, then the zoom, because
// toWorldPoint expects canvas coordinates. On an 800 wide canvas view shift 1 moves x by +200 and
// view shift 2 by -200.
MouseEvent GameContainer::worldPoint(const MouseEvent& event) const {
    MouseEvent point = event;
    point.x = static_cast<std::int32_t>(float(event.x) * worldScaleX_);
    point.y = static_cast<std::int32_t>(float(event.y) * worldScaleY_);
    if (!screen_) return point;
    float canvasWidth = screen_->canvasWidth();
    if (screen_->viewShift() == 1) point.x += static_cast<std::int32_t>(canvasWidth * 0.25f);
    if (screen_->viewShift() == 2) point.x += static_cast<std::int32_t>(canvasWidth * -0.25f);
    if (screen_->zoom() > 0.0f) point = toWorldPoint(point);
    return point;
}

// Maps the canvas onto its middle part, with the zoom's share cut off each side. On 800 x 600 at
// zoom 0.25 the edges are 200 and 150, so x 0, 400 and 800 become 200, 400 and 600, and y 300
// becomes 150 + 150 - 32 = 268.
MouseEvent GameContainer::toWorldPoint(const MouseEvent& event) const {
    MouseEvent point = event;
    if (!screen_) return point;
    float width = screen_->canvasWidth();
    float height = screen_->canvasHeight();
    float zoom = screen_->zoom();
    float edgeX = width * zoom;
    point.x = static_cast<std::int32_t>((width - 2.0f * edgeX) * float(event.x) / width) +
              static_cast<std::int32_t>(edgeX);
    float edgeY = height * zoom;
    point.y = static_cast<std::int32_t>((height - 2.0f * edgeY) * float(event.y) / height) +
              static_cast<std::int32_t>(edgeY) - static_cast<std::int32_t>(128.0f * zoom);
    return point;
}

// Loading counts outright. Out of the game a pending level counts only once no menu screen is
// current; until then the menu still gets its input.
bool GameContainer::levelOnItsWay() const {
    const std::int32_t state = gameState();
    if (state == GameManager::Loading) return true;
    // Its transition: the menus are gone and the level is asked for.
    return state == GameManager::OutOfGame && game_ &&
           game_->pendingLevel != GameManager::kNoLevel && !(menus_ && menus_->currentScreen());
}

void GameContainer::releaseHeldInput() {
    // Waits for a movie to end too: replayed during one, a held press would skip it and a held
    // release would be dropped.
    if (heldInput_.empty() || levelOnItsWay() || moviePlaying_) return;
    std::vector<HeldInput> held;
    // Emptied into a local list first, because the handlers called below may hold input again: if
    // a replayed key sets another level on its way, the rest goes back into heldInput_ in order
    // without disturbing this loop.
    held.swap(heldInput_);
    for (const HeldInput& input : held) {
        switch (input.kind) {
            case HeldInput::KeyDown:
                onKeyDown(input.key);
                break;
            case HeldInput::KeyUp:
                onKeyUp(input.key);
                break;
            case HeldInput::MouseDown:
                onMouseDown(input.mouse);
                break;
            case HeldInput::MouseUp:
                onMouseUp(input.mouse);
                break;
            case HeldInput::Wheel:
                onMouseWheel(input.mouse);
                break;
        }
    }
}

bool GameContainer::onQuitEvent() {
    return !game_ || game_->leaveForQuit();
}

void GameContainer::onKeyDown(const KeyEvent& event) {
    if (moviePlaying_) {
        skipMovie();
        return;
    }
    if (levelOnItsWay()) {
        heldInput_.push_back({HeldInput::KeyDown, event, {}});
        return;
    }
    if (inGame()) {
        // The open text entry takes every key, Enter included, before any panel sees it.
        Console& console = Console::instance();
        if (console.takeEntryKey(event)) return;
        PanelManager* panels = PanelManager::existing();
        bool taken = panels && panels->onKeyDown(event);
        // The console is asked to open only when no panel took the key. The controller gets what
        // neither took, even with its input locked, as this handler does not test the lock the way
        // the mouse handlers do.
        taken = taken || console.openOnEnter(event);
        PlayerController* controller = PlayerController::existing();
        if (!taken && controller) controller->onKeyDown(event);
        // Noted even when a panel or the console's opening took the key; only the open text entry,
        // which returns earlier, keeps it from getting here.
        if (event.key == keycode::Print) screenshotRequested_ = true;
    } else if (gameState() == GameManager::OutOfGame) {
        if (menus_) menus_->dispatch([&](MenuScreen& screen) { screen.onKeyDown(event); });
    }
}

void GameContainer::onKeyUp(const KeyEvent& event) {
    if (moviePlaying_) return;
    if (levelOnItsWay()) {
        heldInput_.push_back({HeldInput::KeyUp, event, {}});
        return;
    }
    if (inGame()) {
        if (PanelManager* panels = PanelManager::existing()) panels->onKeyUp(event);
        // PRINT captures on its press only: a release in a later frame would take a second
        // picture of the same moment.
        if (event.key == keycode::Home) fpsOverlay_ = true;
        if (event.key == keycode::End) fpsOverlay_ = false;
    } else if (gameState() == GameManager::OutOfGame) {
        if (menus_) menus_->dispatch([&](MenuScreen& screen) { screen.onKeyUp(event); });
    }
}

void GameContainer::onMouseDown(const MouseEvent& event) {
    if (moviePlaying_) {
        skipMovie();
        return;
    }
    if (levelOnItsWay()) {
        heldInput_.push_back({HeldInput::MouseDown, {}, event});
        return;
    }
    if (inGame()) {
        PanelManager* panels = PanelManager::existing();
        // Panels are hit in interface coordinates and the world in its own, so each point is
        // converted separately from the raw window event.
        bool taken = panels && panels->onMouseDown(interfacePoint(event));
        PlayerController* controller = PlayerController::existing();
        if (!taken && controller && !controller->inputLocked) {
            controller->onMouseDown(worldPoint(event));
        }
    } else if (gameState() == GameManager::OutOfGame) {
        if (menus_) {
            MouseEvent point = interfacePoint(event);
            menus_->dispatch([&](MenuScreen& screen) { screen.onMouseDown(point); });
        }
    }
}

void GameContainer::onMouseUp(const MouseEvent& event) {
    if (moviePlaying_) return;
    if (levelOnItsWay()) {
        heldInput_.push_back({HeldInput::MouseUp, {}, event});
        return;
    }
    if (inGame()) {
        if (PanelManager* panels = PanelManager::existing())
            panels->onMouseUp(interfacePoint(event));
        PlayerController* controller = PlayerController::existing();
        // Runs wherever the button is released, so a hold begun on the world also ends when the
        // pointer has since moved over a panel.
        if (controller && !controller->inputLocked) controller->clearHold();
    } else if (menus_) {
        MouseEvent point = interfacePoint(event);
        menus_->dispatch([&](MenuScreen& screen) { screen.onMouseUp(point); });
    }
}

void GameContainer::onMouseWheel(const MouseEvent& event) {
    if (moviePlaying_) return;
    if (levelOnItsWay()) {
        heldInput_.push_back({HeldInput::Wheel, {}, event});
        return;
    }
    if (inGame()) {
        PanelManager* panels = PanelManager::existing();
        if (panels && panels->onMouseWheel(event)) return;
        PlayerController* controller = PlayerController::existing();
        if (controller && controller->onMouseWheel(event)) return;
        // Reached only when neither a panel nor the controller used the wheel. At level 19 a
        // further step up asks for 20 and at level 0 a step down asks for -1; setZoomLevel ignores
        // both.
        if (event.button == 3) setZoomLevel(zoomLevel() + 1);
        if (event.button == 4) setZoomLevel(zoomLevel() - 1);
    } else if (gameState() == GameManager::OutOfGame) {
        if (menus_) menus_->dispatch([&](MenuScreen& screen) { screen.onMouseWheel(event); });
    }
}

void GameContainer::onMouseMove(const MouseEvent& event) {
    if (!initialised_) return;
    // -1, -1 stands until the move is known to reach the world, so lastMouseEvent() holds a world
    // position only if the latest move landed there, not on a panel or outside the game.
    lastMouse_.x = -1;
    lastMouse_.y = -1;
    MouseEvent onInterface = interfacePoint(event);
    if (cursor_) cursor_->setPointer(onInterface.x, onInterface.y);
    if (!inGame()) return;
    EntityId& record = EntityId::instance();
    PanelManager* panels = PanelManager::existing();
    if (panels && panels->onMouseMove(onInterface)) {
        // The shared record takes interface coordinates while a panel has the pointer and world
        // coordinates otherwise, so its two numbers mean different things in the two cases.
        record.pointerX = onInterface.x;
        record.pointerY = onInterface.y;
        if (PlayerController* controller = PlayerController::existing()) {
            controller->onPointerOffWorld();
        }
        return;
    }
    MouseEvent onWorld = worldPoint(event);
    if (PlayerController* controller = PlayerController::existing()) {
        controller->onMouseMove(onWorld);
    }
    lastMouse_ = onWorld;
    record.pointerX = onWorld.x;
    record.pointerY = onWorld.y;
}
