// SDL key symbols to the game's key codes.
#include "common/KeyCodes.h"

#include <SDL.h>

// Maps SDL key symbols to the game's codes in two steps: the function keys by arithmetic, then the
// other named keys by a switch. The arithmetic relies on F1..F12 being consecutive in both
// numberings, so F5 becomes 128 + 4 = 132. Both Ctrl keys give one code. Enter and Escape have
// codes in keycode but no case here, so they answer 0.
std::int32_t translateKey(int sdlSymbol) {
    if (sdlSymbol >= SDLK_F1 && sdlSymbol <= SDLK_F12) return keycode::F1 + (sdlSymbol - SDLK_F1);
    switch (sdlSymbol) {
        case SDLK_BACKSPACE:
            return keycode::Backspace;
        case SDLK_INSERT:
            return keycode::Insert;
        case SDLK_HOME:
            return keycode::Home;
        case SDLK_PRINT:
            return keycode::Print;
        case SDLK_SCROLLOCK:
            return keycode::ScrollLock;
        case SDLK_PAUSE:
            return keycode::Pause;
        case SDLK_DELETE:
            return keycode::Delete;
        case SDLK_END:
            return keycode::End;
        case SDLK_PAGEUP:
            return keycode::PageUp;
        case SDLK_PAGEDOWN:
            return keycode::PageDown;
        case SDLK_NUMLOCK:
            return keycode::NumLock;
        case SDLK_UP:
            return keycode::Up;
        case SDLK_DOWN:
            return keycode::Down;
        case SDLK_LEFT:
            return keycode::Left;
        case SDLK_RIGHT:
            return keycode::Right;
        case SDLK_RCTRL:
        case SDLK_LCTRL:
            return keycode::Ctrl;
        default:
            return 0;
    }
}
