// The CHARGE: the hero runs cell by cell at the target, following it while it moves, and strikes
// it with the charge blow where the run ends.
#include "common/Geometry.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/HitTarget.h"

namespace {

constexpr std::int32_t kChargeSound = 92;
// The charge's path search reaches this far.
constexpr std::int32_t kChargePathRange = 20;
constexpr std::int32_t kChargeHitSkill = 31;
constexpr EntityRef kNoChargeTarget{0, -1, false};

}  // namespace

// Returns true while the run goes on. A target on the hero's cell or next to it is refused before
// the queue is touched.
bool Player::startCharge(const PlayerCommand& command) {
    chargeTarget = kNoChargeTarget;
    chargeSteps = 0;
    const TilePoint target{static_cast<std::uint16_t>(command.cellX),
                           static_cast<std::uint16_t>(command.cellY)};
    stepTarget = cell;
    if (tileDistance(target, cell) <= 1) return false;
    stepTarget = target;
    chargeTarget = EntityRef{command.targetKind, command.targetId,
                             static_cast<std::uint8_t>(command.targetFlags)};
    playMisc(kChargeSound, 1.0f);
    // Must come before chargeStep: a run that ends on its first step queues its blow there, and
    // clearing later would drop it.
    commands.clear();
    logCell("HERO: Player: charges");
    return chargeStep();
}

bool Player::holdsFoe(TilePoint at) {
    if (!map_ || !map_->contains(at)) return false;
    HitTarget* target = map_->targetAt(at);
    return target && target != &presence && target->targetCategory() != presence.targetCategory();
}

// Moves the hero one cell. A target that can't be located leaves stepTarget at its last known
// cell.
bool Player::chargeStep() {
    if (!map_) return endCharge(cell);
    TilePoint followed;
    if (chargeTarget.kind != 0 && map_->targetCell(chargeTarget, followed)) stepTarget = followed;
    if (cell == stepTarget) return endCharge(cell);
    std::int32_t d = directionBetween(stepTarget, cell);
    TilePoint next = stepPoint(cell, d);
    // A foe straight ahead skips the path search, so the run ends against it instead of going
    // round. If no path is found, the straight direction stays.
    if (!holdsFoe(next)) {
        WalkPath path;
        if (map_->findPath(cell, stepTarget, path, kChargePathRange, kStandFlag) && !path.empty()) {
            const TilePoint first{static_cast<std::uint16_t>(path.front().cellX),
                                  static_cast<std::uint16_t>(path.front().cellY)};
            d = directionBetween(first, cell);
            next = stepPoint(cell, d);
        }
    }
    direction = facing = d;
    // A closed door is operated first; the next check still ends the run if the cell can't be
    // stood on.
    if (!map_->isCellFree(next, kDoorFlag) && !map_->operateObjectAt(next)) return endCharge(next);
    if (!map_->isCellFree(next, kStandFlag)) return endCharge(next);
    map_->setCellFlags(next, kStandFlag | kStandCompanionFlag);
    map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
    previousCell = cell;
    cell = next;
    map_->updateSight(cell);
    stateFlags |= kWalking;
    presence.moving = true;
    chargeSteps += 1;
    inSpecialAction = true;
    setSpecialAction(kChargeSpecial);
    return true;
}

// Leaves chargeSteps alone, because buildMeleeHit needs it for the queued blow. The old queue is
// cleared before that blow goes in.
bool Player::endCharge(TilePoint headedInto) {
    previousCell = cell;
    inSpecialAction = false;
    specialAction = kNoSpecial;
    setAction(kIdle);
    commands.clear();
    // Passing the hero's own cell means nothing was run into, so no blow follows.
    if (headedInto != cell && holdsFoe(headedInto)) {
        PlayerCommand blow;
        blow.kind = PlayerCommand::kMelee;
        blow.cellX = static_cast<std::int16_t>(headedInto.x);
        blow.cellY = static_cast<std::int16_t>(headedInto.y);
        blow.abilityId = kChargeHitSkill;
        blow.abilityType = HeroAbility::kSkill;
        blow.cost = 0;
        queueCommand(blow);
    }
    return false;
}
