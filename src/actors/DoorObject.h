// A door of the three dungeon kinds: it opens and closes the way, the light and the missiles'
// flight through its cell, and may be locked, broken or trapped.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class DoorObject : public DungeonObject {
  public:
    enum DoorState : std::int32_t {
        kOpen = 0,
        kClosed = 1,
        kLinkedTrap = 3,  // closed; opening sets off the object of trigger id p3
        kRandomTrap = 4,  // closed; opening attacks the hero with a random effect
        kLocked = 5,
        kBroken = 6,
    };
    // Item sounds "doorclos.wav", "dooropen.wav" and "Trap.wav"; misc sound "trapdis.wav".
    static constexpr std::int32_t kCloseSound = 8;
    static constexpr std::int32_t kOpenSound = 9;
    static constexpr std::int32_t kTrapSound = 67;
    static constexpr std::int32_t kDisarmSound = 75;

    // Orientation 1 or 2 (p1 of 2 gives 2).
    DoorObject(TilePoint cell, std::int32_t objectType, std::int32_t orientation);
    // An open or closed door leaves its cell open behind it (not the type-36 doors).
    ~DoorObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void onEventType6() override;
    void onEventType5() override;
    void onEventType4() override;
    void disarmAndOperate(MapHero* hero) override;

    // "OPEN DOOR", "BLOCKED DOOR", "CLOSED DOOR", "LOCKED DOOR" or "BROKEN DOOR".
    void displayName(std::string& out) const override;
    // 5 (the warning colour) for a blocked open, a locked or a broken door, and for a trapped
    // one while the hero is a rogue.
    std::int32_t labelKind() const override;
    std::int32_t labelHeight() const override;
    // An open door sorts with the cell behind the doorway, so the hero in it is drawn over it.
    TilePoint cell() const override;

    std::int32_t state = kClosed;
    std::int32_t orientation = 1;
    TilePoint doorCell;
    std::int32_t doorTile = 0;

  private:
    // Nobody and nothing in the doorway.
    bool doorwayFree() const;
    // The cell flags and, in the caves, the tile under the door follow the state.
    void applyDoorState(bool open);
    void setMovementBlocked(bool blocked);
    // The run log follows the doors: "OBJECTS: The door at x,y opens." (or "closes.").
    void logDoor(const char* what) const;
};
