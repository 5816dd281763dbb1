// The game's own key and mouse events and the two listener interfaces that receive them.
#pragma once
#include <cstdint>

// A key in the game's key codes (translateKey) or a Unicode character, with the modifiers.
struct KeyEvent {
    std::int32_t key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // Sent again by the key repeat while the key is held, not pressed anew: what guards a
    // held key against acting too often must let every fresh press through.
    bool repeated = false;
};

// Button codes: 0 none (a move without a held button), 1 left, 2 middle, 3 right;
// the wheel uses 3 for up and 4 for down.
constexpr std::int32_t kLeftButton = 1;
constexpr std::int32_t kRightButton = 3;

struct MouseEvent {
    std::int32_t button = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class KeyboardListener {
  public:
    virtual ~KeyboardListener() = default;
    virtual void onKeyDown(const KeyEvent& event) = 0;
    virtual void onKeyUp(const KeyEvent& event) = 0;
};

class MouseListener {
  public:
    virtual ~MouseListener() = default;
    virtual void onMouseDown(const MouseEvent& event) = 0;
    virtual void onMouseUp(const MouseEvent& event) = 0;
    virtual void onMouseMove(const MouseEvent& event) = 0;
    virtual void onMouseWheel(const MouseEvent& event) = 0;
};
