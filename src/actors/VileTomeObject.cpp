// The vile tome and its circles: lighting under the hero, the carrying circles' wait, and the
// move to the place the parameters name once the level's event lets it.
#include "actors/VileTomeObject.h"

#include "actors/ObjectServices.h"
#include "common/Geometry.h"
#include "hero/Player.h"
#include "ports/GameExit.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/TileGrid.h"
#include "world/assets/ResourceManager.h"

namespace {

// Lights a circle while the hero stands on it and moves him elsewhere on the map. Binding fixes
// the role from the first parameter, and update then counts the standing time; for roles 2 and 3
// it calls operate itself once the wait is over. The tome goes through the same operate, with a
// check of the reader's side added. The hero is placed only after the level event and the search
// for a free cell have both succeeded.
constexpr std::int32_t kCircleOffsetY = 18;
constexpr std::int32_t kTomeClosedFrame = 3;
constexpr std::int32_t kTeleportSearchCells = 10;

}  // namespace

std::int32_t VileTomeObject::roleOf(std::int32_t parameter) {
    return parameter == 0 || parameter == 2 || parameter == 3 || parameter == kTomeRole ? parameter
                                                                                        : 1;
}

void VileTomeObject::loadGraphics() {
    // Worked out from the parameter, since the role field is not set until binding.
    const std::int32_t graphic = roleOf(params[0]) == kTomeRole ? kTomeGraphic : kCircleGraphic;
    ResourceManager& resources = ResourceManager::instance();
    resources.loadObjectGraphics(graphic);
    graphics = resources.getObjectGraphics(graphic);
    hittable = false;
}

void VileTomeObject::bindToLevel(Level& bindTo) {
    // The common steps first, so that the role's offset is not cleared by the first binding.
    beginBinding(bindTo);
    role = roleOf(params[0]);
    offsetY = kCircleOffsetY;
    switch (role) {
        case 0:
        case 2:
            frame = 0;
            break;
        case kTomeRole:
            offsetY = 0;
            frame = kTomeClosedFrame;
            blockCell(location);
            break;
        default:
            frame = 2;
            break;
    }
    active = true;
    bound = true;
}

void VileTomeObject::update(std::int32_t ms) {
    if (!grid) return;
    // A free cell darkens the circle and restarts the count. If something other than the hero
    // holds the cell, light and count stay as they are.
    if (grid->isCellFree(location.x, location.y, kCellSolid)) {
        if (lit) {
            --frame;
            lit = false;
        }
        standTime = 0;
        return;
    }
    Player& hero = Player::instance();
    if (hero.cell != location) return;
    standTime += ms;
    if (!lit) {
        // lit pairs each step up with one step down, so a plain circle goes 2, 3, 2 and does not
        // climb every update.
        ++frame;
        lit = true;
    }
    if (role == 2 || role == 3) {
        if (standTime > kCarryMs) {
            operate(&hero.presence);
            // Restarted even when operate refused, so the next try comes after another full wait.
            standTime = 0;
        }
    } else {
        standTime = 0;
    }
}

bool VileTomeObject::operate(MapHero*) {
    const GameExit* game = GameExit::current();
    if (game && game->exitPending()) {
        standTime = 0;
        return false;
    }
    Player& hero = Player::instance();
    if (role == kTomeRole) {
        if (directionBetween(hero.cell, location) != kReadingDirection) return false;
        // The frame goes from 3 to 4 once and stays there, even if the move below fails.
        if (frame == kTomeClosedFrame) ++frame;
    }
    const std::int32_t event = params[3];
    // A negative number needs no event; otherwise the level must have events and this one must
    // fire.
    const bool allowed = event < 0 || (level && level->events() && level->events()->fire(event));
    if (!allowed || !level) return false;
    const TilePoint destination{static_cast<std::uint16_t>(params[1]),
                                static_cast<std::uint16_t>(params[2])};
    TilePoint free;
    if (!level->findFreeCellNear(destination, kTeleportSearchCells, kCellSolid, false, free))
        return false;
    if (!hero.placeAt(free, kCellSolid)) return false;
    ObjectServices::current().playMiscSound(kTeleportSound, true, 0, 0);
    return true;
}

void VileTomeObject::displayName(std::string& out) const {
    if (role == kTomeRole) {
        out = "VILE TOME";
    } else {
        out.clear();
    }
}
