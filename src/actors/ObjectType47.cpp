// The pressure plate's look, its hold time and its trigger.
#include "actors/ObjectType47.h"

#include "actors/ObjectServices.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/MapHero.h"
#include "world/TileGrid.h"
#include "world/World.h"

// Runs a plate that counts how long the hero stands on it and then triggers once per press.
// Binding picks the resting frame from the first parameter, update gathers the time and calls
// operate, and operate fires the target and moves to the next frame.
void ObjectType47::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    look = params[0];
    switch (look) {
        case 1:
            frame = 8;
            break;
        case 2:
            frame = 4;
            break;
        case 3:
            frame = 6;
            break;
        case 5:
            frame = 1;
            break;
        default:
            // The world would drop an inactive object without deleting it; the plate stays
            // listed but out of play instead.
            inPlay = false;
            break;
    }
    bound = true;
}

void ObjectType47::update(std::int32_t ms) {
    if (!inPlay || !grid) return;
    World* w = world();
    const bool heroOnIt = w && w->hero() && w->hero()->cell() == location;
    if (!grid->isCellFree(location.x, location.y, kCellSolid) && heroOnIt) {
        // With params[3] at 500 and steps of 50 ms, the tenth update triggers. Later updates call
        // operate again, but its pressed test turns them away.
        holdTime += ms;
        if (holdTime >= params[3]) operate(nullptr);
        return;
    }
    holdTime = 0;
    // The plate rises again only with a positive params[2]; otherwise it stays pressed.
    if (pressed && params[2] > 0) {
        --frame;
        pressed = false;
    }
}

bool ObjectType47::operate(MapHero*) {
    if (pressed || !inPlay) return false;
    pressed = true;
    // A negative hold time makes params[1] an object id instead of a level event.
    if (params[3] < 0) {
        if (World* w = world()) w->operateObjectById(params[1]);
    } else if (params[1] >= 0 && level && level->events()) {
        level->events()->fire(params[1]);
    }
    ++frame;
    ObjectServices::current().playItemSound(kPressSound, pixelX, pixelY);
    return true;
}
