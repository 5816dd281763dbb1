// The player input controller: turns the world input no panel took into hero commands.
#pragma once
#include "hero/QuickSlots.h"

class ByteBuffer;

class PlayerController {
public:
    // Created on first use.
    static PlayerController& instance();
    virtual ~PlayerController() = default;

    // A new game: clears the quick slots (and, later, the target, repeat and cursor state).
    virtual void reset();

    void saveQuickSlots(ByteBuffer& buffer) const { quickSlots.save(buffer); }
    void loadQuickSlots(ByteBuffer& buffer) { quickSlots.load(buffer); }

    QuickSlots quickSlots;

protected:
    PlayerController() = default;
};
