// Turns one SDL 1.2 event into a call of one virtual handler; every handler does nothing here.
#pragma once
#include <SDL.h>

// Lets a class react to SDL input by overriding only the handlers it needs; events for the others
// are dropped silently. The event loop hands each event to onEvent(), which picks the handler.
// onEvent() is virtual too, and an override that does not call this one cuts the handlers off. A
// single activity event may reach up to three of them.
class EventDispatcher {
  public:
    virtual ~EventDispatcher() = default;
    virtual void onEvent(const SDL_Event& event);

    virtual void onInputFocus() {}
    virtual void onInputBlur() {}
    virtual void onKeyDown(SDLKey symbol, SDLMod modifiers, Uint16 unicode) {}
    virtual void onKeyUp(SDLKey symbol, SDLMod modifiers, Uint16 unicode) {}
    virtual void onMouseFocus() {}
    virtual void onMouseBlur() {}
    virtual void onMouseMove(int x, int y, int relativeX, int relativeY, bool leftHeld,
                             bool rightHeld, bool middleHeld) {}
    // onEvent() sets exactly one of the two flags in each call.
    virtual void onMouseWheel(bool up, bool down) {}
    virtual void onLeftButtonDown(int x, int y) {}
    virtual void onLeftButtonUp(int x, int y) {}
    virtual void onRightButtonDown(int x, int y) {}
    virtual void onRightButtonUp(int x, int y) {}
    virtual void onMiddleButtonDown(int x, int y) {}
    virtual void onMiddleButtonUp(int x, int y) {}
    virtual void onJoyAxis(Uint8 device, Uint8 axis, Sint16 value) {}
    virtual void onJoyButtonDown(Uint8 device, Uint8 button) {}
    virtual void onJoyButtonUp(Uint8 device, Uint8 button) {}
    virtual void onJoyHat(Uint8 device, Uint8 hat, Uint8 value) {}
    virtual void onJoyBall(Uint8 device, Uint8 ball, Sint16 relativeX, Sint16 relativeY) {}
    virtual void onMinimize() {}
    virtual void onRestore() {}
    virtual void onResize(int width, int height) {}
    virtual void onExpose() {}
    virtual void onExit() {}
    // Also receives event types that onEvent() has no case for, so check type before using code or
    // the pointers.
    virtual void onUserEvent(Uint8 type, int code, void* data1, void* data2) {}
};
