// The modifier keys the keyboard holds at this moment, for input that acts again without an
// event of its own (a held click repeating): the application answers from the platform's
// keyboard state; with nothing installed the caller keeps what its last event said.
#pragma once

struct HeldModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

class HeldModifierQuery {
  public:
    virtual ~HeldModifierQuery() = default;
    virtual HeldModifiers heldModifiers() = 0;

    // Null until installed; installing null removes it.
    static HeldModifierQuery* installed();
    static void install(HeldModifierQuery* query);
};
