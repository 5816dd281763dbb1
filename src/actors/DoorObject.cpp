// Doors: closed at the first binding, opened and closed by the hero, locked, unlocked and broken
// by level events, their traps set off as they open.
#include "actors/DoorObject.h"

#include "actors/ObjectServices.h"
#include "common/Log.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/MapHero.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

// Runs a door as a small state machine whose state decides what operate does, which name and label
// colour are shown and which cell the door sorts with. Opening and closing keep four things in
// step: the state, the picture's frame, the cave tile number and the grid's door state. Level
// events lock, break or release the door, and a trap is sprung inside operate just before the door
// opens. The grid is there only after bindToLevel, so the first binding comes before the rest.
constexpr std::int32_t kPlainDoor = 34;
constexpr std::int32_t kCryptDoor = 35;
constexpr std::int32_t kCaveDoor = 36;
// The cave tiles under a closed door; an open door's are two further.
constexpr std::int32_t kCaveDoorTile = 146;
// The hero's lines at a locked and a broken door.
constexpr std::int32_t kLockedSpeech = 100;
constexpr std::int32_t kLockedSpeechOther = 102;
constexpr std::int32_t kBrokenSpeech = 101;
constexpr std::int32_t kRogueClass = 1;
constexpr std::int32_t kWarningLabel = 5;
// The mask beside the movement bit that a body or a thing in the doorway sets.
constexpr std::uint32_t kDoorwayMask = 256;

}  // namespace

// Orientations other than 2 become 1. doorTile reads the member, which is declared before it and
// so already set: 147 for orientation 2, otherwise 146.
DoorObject::DoorObject(TilePoint cell, std::int32_t objectType, std::int32_t doorOrientation)
    : DungeonObject(cell, objectType),
      orientation(doorOrientation == 2 ? 2 : 1),
      doorCell(cell),
      doorTile(orientation == 2 ? kCaveDoorTile + 1 : kCaveDoorTile) {}

DoorObject::~DoorObject() {
    if (grid && (state == kOpen || state == kClosed) && type != kCaveDoor) {
        grid->setDoorState(doorCell.x, doorCell.y, true, true);
    }
}

// The cave door gets a 48 pixel wide pick box, so clicks on transparent parts of its picture
// inside the box count too.
bool DoorObject::hitTest(std::int32_t x, std::int32_t y) const {
    return pickTest(x, y, type == kCaveDoor ? 48 : 0, true);
}

void DoorObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    switch (type) {
        case kPlainDoor:
            offsetY = 5;
            // Frames 0 and 1 are the closed pictures; operate adds 2 for the open one. The cave
            // door's pair is the other way round.
            frame = orientation == 2 ? 0 : 1;
            break;
        case kCryptDoor:
            offsetY = 4;
            frame = orientation == 1 ? 1 : 0;
            break;
        default:
            offsetY = 4;
            frame = orientation == 2 ? 1 : 0;
            break;
    }
    grid->setDoorState(doorCell.x, doorCell.y, false, type != kCaveDoor);
    // The trap is set first and the lock or break after it, so params[3] of 4 or 6 replaces the
    // trap state.
    if (params[2] > 1) state = kLinkedTrap;
    if (params[3] == 4) onEventType4();
    if (params[3] == 6) onEventType6();
    bound = true;
}

// Both masks must be clear; without a grid the doorway counts as not free.
bool DoorObject::doorwayFree() const {
    return grid && grid->isCellFree(doorCell.x, doorCell.y, kCellSolid) &&
           grid->isCellFree(doorCell.x, doorCell.y, kDoorwayMask);
}

void DoorObject::applyDoorState(bool open) {
    if (!grid || !level) return;
    switch (level->dungeonType) {
        case 1:
            grid->setDoorState(doorCell.x, doorCell.y, open, true);
            break;
        case 2:
            grid->setDoorState(doorCell.x, doorCell.y, open, true);
            // The open picture moves 3 pixels, right for orientation 1 and left for 2; closing
            // puts it back to 0.
            offsetX = !open ? 0 : orientation == 1 ? 3 : -3;
            break;
        case 3:
            // A tile spans two cells each way, so cell 21 lies in tile 10. doorTile must already
            // hold the new number when this runs.
            grid->refreshTileCells(doorCell.x / 2, doorCell.y / 2, 0xF, doorTile);
            grid->setDoorState(doorCell.x, doorCell.y, open, false);
            break;
        default:
            break;
    }
}

// Returns true only when the door moved; a locked, broken or blocked door answers with a sound or
// a speech and returns false.
bool DoorObject::operate(MapHero* hero) {
    ObjectServices& services = ObjectServices::current();
    switch (state) {
        case kLocked: {
            services.playItemSound(kCloseSound, 0, 0);
            const bool other = crt::rand() % 2 != 0;
            services.playHeroSpeech(other ? kLockedSpeechOther : kLockedSpeech);
            return false;
        }
        case kBroken:
            services.playHeroSpeech(kBrokenSpeech);
            return false;
        case kOpen:
            services.playItemSound(kCloseSound, 0, 0);
            // Something standing in the doorway keeps the door open, though the closing sound has
            // already played.
            if (!doorwayFree()) return false;
            doorTile -= 2;
            state = kClosed;
            applyDoorState(false);
            frame -= 2;
            logDoor("closes");
            break;
        case kClosed:
        case kLinkedTrap:
        case kRandomTrap: {
            if (state == kRandomTrap) {
                std::int32_t mode = 0;
                std::int32_t flag = 0;
                activateAtDefault(mode, flag);
            }
            // The linked object is operated while the door still counts as closed. The door then
            // becomes kOpen and later plain kClosed, so the trap goes off once.
            if (state == kLinkedTrap && world()) world()->operateObjectById(params[2]);
            // Picks the sound from the old state, so it must come before the change to kOpen.
            services.playItemSound(state == kClosed ? kOpenSound : kTrapSound, 0, 0);
            doorTile += 2;
            state = kOpen;
            applyDoorState(true);
            frame += 2;
            logDoor("opens");
            break;
        }
        default:
            return false;
    }
    // The hero sees through the doorway at once, and the automap learns what lies behind it.
    MapHero* viewer = hero ? hero : world() ? world()->hero() : nullptr;
    // The mover may be null, as when a trap chain or a hit opens the door; the world's hero is
    // then used for sight and automap.
    if (viewer && level) {
        if (VisionMap* sight = level->sight()) sight->update(viewer->cell());
        level->revealAutomapAround(viewer->cell());
    }
    return true;
}

void DoorObject::logDoor(const char* what) const {
    Log::writeLine("OBJECTS: The door at " + std::to_string(doorCell.x) + "," +
                   std::to_string(doorCell.y) + " " + what + ".");
}

void DoorObject::setMovementBlocked(bool blocked) {
    TileCell* c = grid ? grid->cellAt(doorCell) : nullptr;
    if (!c) return;
    if (blocked) {
        c->flags |= kCellSolid;
    } else {
        c->flags &= ~static_cast<std::uint32_t>(kCellSolid);
    }
}

// An open door ignores this event, as it does the locking one, so neither can shut the way.
void DoorObject::onEventType6() {
    if (state == kOpen) return;
    state = kBroken;
    setMovementBlocked(true);
}

// Releases locked and broken doors alike; the lower states, open, closed and trapped, stay as they
// are.
void DoorObject::onEventType5() {
    if (state < kLocked) return;
    state = kClosed;
    setMovementBlocked(false);
}

void DoorObject::onEventType4() {
    if (state == kOpen) return;
    state = kLocked;
    setMovementBlocked(true);
}

void DoorObject::disarmAndOperate(MapHero* hero) {
    const Player& player = Player::instance();
    if (state > 2 && player.heroClass == kRogueClass) {
        // With dexterity 30 and level value 4 the chance is 60 - 20 = 40, and rolls 0 to 40
        // succeed. A negative chance cannot succeed.
        const std::int32_t chance =
            2 * player.stats.attributeTotal(CharacterStats::Dexterity) - 5 * levelValue();
        const std::int32_t roll = crt::rand() % 100;
        if (chance >= roll) {
            ObjectServices::current().playMiscSound(kDisarmSound, false, pixelX, pixelY);
            state = kClosed;
        }
    }
    // Runs whether or not the roll succeeded, so a trap that was not disarmed goes off now.
    operate(hero);
}

void DoorObject::displayName(std::string& out) const {
    switch (state) {
        case kOpen:
            out = doorwayFree() ? "OPEN DOOR" : "BLOCKED DOOR";
            break;
        case kLocked:
            out = "LOCKED DOOR";
            break;
        case kBroken:
            out = "BROKEN DOOR";
            break;
        // Trapped doors fall in here and read as closed; labelKind gives the trap away, and only
        // to a rogue.
        default:
            out = "CLOSED DOOR";
            break;
    }
}

std::int32_t DoorObject::labelKind() const {
    if (state == kOpen) return doorwayFree() ? 0 : kWarningLabel;
    if (state == kLocked || state == kBroken) return kWarningLabel;
    const bool trapped = state == kLinkedTrap || state == kRandomTrap;
    return trapped && Player::instance().heroClass == kRogueClass ? kWarningLabel : 0;
}

std::int32_t DoorObject::labelHeight() const {
    const std::int32_t h = DungeonObject::labelHeight();
    return type == kPlainDoor ? h - 32 : h;
}

// Orientation 1 steps back one column and 2 one row; doorCell keeps the real position for grid
// work.
TilePoint DoorObject::cell() const {
    if (state != kOpen) return location;
    if (orientation == 1) return {static_cast<std::uint16_t>(location.x - 1), location.y};
    return {location.x, static_cast<std::uint16_t>(location.y - 1)};
}
