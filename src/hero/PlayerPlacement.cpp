// The hero moved by a spell or an object: taken off his cell and stood on another at once.
#include "hero/HeroMap.h"
#include "hero/Player.h"

namespace {

// A teleport lands within this many cells of where it was aimed.
constexpr std::int32_t kMoveNearReach = 10;

}  // namespace

bool Player::placeAt(TilePoint target, std::uint32_t mask) {
    if (!map_ || !map_->contains(target) || !map_->isCellFree(target, mask)) return false;
    map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
    previousCell = cell;
    cell = target;
    stepTarget = target;
    if (map_->isCellFree(cell, kStandFlag)) map_->setCellFlags(cell, kStandFlag);
    if (map_->isCellFree(cell, kStandCompanionFlag)) map_->setCellFlags(cell, kStandCompanionFlag);
    // A step under way ends where he lands.
    walk.finish();
    stateFlags &= ~(kWalking | kDoubleSpeedStep);
    presence.moving = false;
    commands.clear();
    busy = false;
    actionKind = kIdle;
    specialAction = kNoSpecial;
    inSpecialAction = false;
    setAction(kIdle);
    snapToCell();
    map_->updateSight(cell);
    previousCell = cell;
    logCell("HERO: Player: lands");
    return true;
}

bool Player::moveNear(TilePoint target) {
    TilePoint found;
    if (!map_ || !map_->findFreeCellNear(cell, target, kMoveNearReach, kStandFlag, found)) {
        return false;
    }
    return placeAt(found, kStandFlag);
}
