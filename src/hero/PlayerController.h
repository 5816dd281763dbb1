// The player input controller: turns the world input no panel took into hero commands.
#pragma once
#include <cstdint>

#include "app/base/InputEvents.h"
#include "app/base/Singletons.h"
#include "hero/QuickSlots.h"

class ByteBuffer;
class PlayLevel;

class PlayerController {
public:
    // Created on first use, deleted at exit.
    static PlayerController& instance();
    // Null until the first game made it.
    static PlayerController* existing();
    virtual ~PlayerController() = default;

    // A new game: no target, no repeat, no cursor state, empty quick slots.
    virtual void reset();

    void saveQuickSlots(ByteBuffer& buffer) const { quickSlots.save(buffer); }
    // The slots then refer to the entries of these stats.
    void loadQuickSlots(ByteBuffer& buffer, CharacterStats& stats) {
        quickSlots.bind(&stats);
        quickSlots.load(buffer);
    }

    void bindLevel(PlayLevel* level) { level_ = level; }
    PlayLevel* level() const { return level_; }

    virtual void onMouseDown(const MouseEvent& event);
    virtual void onMouseMove(const MouseEvent& event);
    // True when the wheel was taken (the container zooms otherwise).
    virtual bool onMouseWheel(const MouseEvent& event);
    virtual void onKeyDown(const KeyEvent& event);
    // Paths again toward a held target that moved.
    virtual void trackTarget();
    // A button release ends click-and-hold.
    void clearHold();

    QuickSlots quickSlots;
    bool inputLocked = false;  // set while paused: no world clicks
    bool clickAndHold = false;
    std::int32_t heldKind = 0;
    std::int32_t heldId = -1;
    std::int32_t heldValue = 0;
    bool repeat = false;
    std::uint16_t previewTile = 0;

protected:
    friend class singletons::Holder<PlayerController>;
    PlayerController() = default;

private:
    PlayLevel* level_ = nullptr;
};
