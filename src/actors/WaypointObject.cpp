// The waypoint circle and the moving circle: the hero on their cell, the panel, the travel.
#include "actors/WaypointObject.h"

#include "actors/ObjectServices.h"
#include "common/Log.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/World.h"
#include "world/WorldServices.h"
#include "world/assets/ObjectGraphics.h"

namespace {

// The loading screen's second travel picture.
constexpr std::int32_t kCircleTravelPicture = 2;

}  // namespace

void WaypointObject::bindToLevel(Level& bindTo) {
    // If the common binding refuses, bound and the circle's own settings stay untouched.
    if (!beginBinding(bindTo)) return;
    offsetY = 18;
    frame = 2;
    // A click from afar walks the hero onto the circle.
    refFlags = kWalkOntoFlag;
    levelNumber = bindTo.number;
    bound = true;
    Log::writeLine("OBJECTS: The waypoint of level " + std::to_string(levelNumber) + " stands at " +
                   cellText() + ".");
}

std::string WaypointObject::cellText() const {
    return std::to_string(location.x) + "," + std::to_string(location.y);
}

// The hero's cell decides the state: 0 lets operate through, 1 makes it refuse. Stepping off also
// closes the panel.
void WaypointObject::update(std::int32_t) {
    if (Player::instance().cell == location) {
        state = 0;
        frame = 3;
        return;
    }
    state = 1;
    frame = 2;
    ObjectServices& services = ObjectServices::current();
    // The call below is the same toggle that opens the panel, so without this test it would open
    // while the hero is elsewhere.
    if (services.leftPanelId() != kWaypointPanel) return;
    services.togglePanel(kWaypointPanel);
    Log::writeLine("OBJECTS: The waypoint at " + cellText() + " closes the waypoint panel.");
}

bool WaypointObject::operate(MapHero*) {
    // The state comes from update, so a click takes effect only after an update has seen the hero
    // on the cell.
    if (state == 1) return false;
    ObjectServices& services = ObjectServices::current();
    // Already open counts as success, and returning here keeps the toggle from closing it again.
    if (services.leftPanelId() == kWaypointPanel) return true;
    services.playMiscSound(kWaypointSound, false, pixelX, pixelY);
    Player::instance().waypoints.discover(levelNumber);
    services.togglePanel(kWaypointPanel);
    Log::writeLine("OBJECTS: The waypoint at " + cellText() + " opens the waypoint panel.");
    return true;
}

void WaypointObject::labelLine(std::int32_t line, std::string& out) const {
    out.clear();
    if (line == 0) {
        out = "WAYPOINT";
        return;
    }
    if (line != 1) return;
    // Level 0 takes its name from the hero's first destination; even levels 2 to 16 are named by
    // area, so 6 gives 'CATACOMBS LEVEL 6'. For other numbers the line stays empty.
    switch (levelNumber) {
        case 0:
            out = "'" + Player::instance().waypoints.destinations[0].name + "'";
            break;
        case 2:
        case 4:
            out = "'CATHEDRAL LEVEL " + std::to_string(levelNumber) + "'";
            break;
        case 6:
        case 8:
            out = "'CATACOMBS LEVEL " + std::to_string(levelNumber) + "'";
            break;
        case 10:
        case 12:
            out = "'CAVES LEVEL " + std::to_string(levelNumber) + "'";
            break;
        case 14:
        case 16:
            out = "'HELL LEVEL " + std::to_string(levelNumber) + "'";
            break;
        default:
            break;
    }
}

std::int32_t WaypointObject::labelHeight() const {
    // Without graphics the height is 0.
    return graphics ? graphics->frameHeight() / 2 : 0;
}

void WaypointVariantObject::bindToLevel(Level& bindTo) {
    // Cleared ahead of the binding check, so a new binding can ask for a level change again.
    fired = false;
    if (!beginBinding(bindTo)) return;
    offsetY = 18;
    frame = 0;
    bound = true;
}

void WaypointVariantObject::update(std::int32_t ms) {
    const Player& hero = Player::instance();
    on = hero.cell == location ? 1 : 0;
    frame = on;
    // Standing on the cell is not enough: any action other than idle, such as walking across,
    // restarts the count.
    if (on == 1 && hero.actionKind == Player::kIdle) {
        // The time already counted decides: the travel comes on the first frame past it.
        operate(nullptr);
        standTime += ms;
    } else {
        standTime = 0;
    }
}

bool WaypointVariantObject::operate(MapHero*) {
    // With frames of 500 ms the calls see 0, 500, 1000, 1500, 2000 and 2500, so the sixth one
    // passes.
    if (standTime <= kStandMs) return false;
    --frame;
    on = 0;
    // A zero here means a move within the level, with the next two parameters as the cell;
    // otherwise they are the level and the arrival id.
    if (params[1] == 0) {
        Player::instance().placeAt(TilePoint{static_cast<std::uint16_t>(params[2]),
                                             static_cast<std::uint16_t>(params[3])});
        ObjectServices::current().playMiscSound(kTeleportSound, false, 0, 0);
    } else if (!fired) {
        // standTime is not reset here, so without this flag each further frame on the circle would
        // send another request.
        fired = true;
        if (World* w = world()) {
            LevelRequest request;
            request.delayMs = 1000;
            request.level = params[2];
            request.arrivalId = params[3];
            request.extra = kCircleTravelPicture;
            request.seed = 0;
            // Fades to black, then the game leaves for the level.
            w->services().requestLevelChange(request);
        }
    }
    return true;
}
