// The hero's death and its raising: the death cry, the cell let go, the death animation, the
// effects ended; and a resurrection or a raising on the spot.
#include "common/Log.h"
#include "hero/HeroMap.h"
#include "hero/HeroScreenPort.h"
#include "hero/Player.h"

namespace {

constexpr std::int32_t kDeathCry = 0;

}  // namespace

void Player::die(std::int32_t /*cause*/) {
    // No ear is dropped: nothing passes the cause that would make one.
    if (hasMonsterForm())
        playFormSound(heroanim::kDeath, 1.0f);
    else
        playCry(kDeathCry);
    if (map_) map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
    commands.clear();
    // A block under way would refuse the death, and the frame's death check would cry again
    // every frame until the block ended: death ends it.
    if (specialAction == kBlockSpecial) inSpecialAction = false;
    setSpecialAction(kDeathSpecial);
    stats.life = 0;
    effects.clear();
    dead = true;
    Log::writeLine("HERO: Player: dies at " + std::to_string(cell.x) + "," +
                   std::to_string(cell.y) + ".");
}

void Player::onDeathAnimationEnd() {
    Log::writeLine("HERO: Player: lies dead.");
    if (HeroScreenPort* screen = HeroScreenPort::installed()) screen->setPanelsEnabled(false);
}

bool Player::raise(bool full) {
    if ((stateFlags & kLyingDead) == 0) return false;
    if (map_ && !map_->isCellFree(cell, kStandFlag)) return false;
    if (map_) map_->setCellFlags(cell, kStandFlag | kStandCompanionFlag);
    // The level's own bit stays: the hero fights or walks as its level has it.
    stateFlags = inTown() ? kInTown : kInDungeon;
    dead = false;
    commands.clear();
    busy = false;
    actionKind = kIdle;
    specialAction = kNoSpecial;
    inSpecialAction = false;
    animationMode = -1;
    setAction(kIdle);
    snapToCell();
    if (map_) map_->updateSight(cell);
    if (HeroScreenPort* screen = HeroScreenPort::installed()) screen->setPanelsEnabled(true);
    if (full) stats.life = stats.maxLife();
    return true;
}
