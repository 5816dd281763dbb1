// The hero's command queue at work: one command per frame while idle, the walk from cell to
// cell with its pixel steps, the interaction at the end of a path, and the action states.
#include <algorithm>

#include "app/base/EntityId.h"
#include "app/base/Geometry.h"
#include "app/ports/GameHost.h"
#include "app/ports/ManagerPorts.h"
#include "hero/HeroCommands.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "render/base/Camera.h"

namespace {

TilePoint cellOf(const PlayerCommand& command) {
    return TilePoint{static_cast<std::uint16_t>(command.cellX),
                     static_cast<std::uint16_t>(command.cellY)};
}

EntityRef targetOf(const PlayerCommand& command) {
    return EntityRef{command.targetKind, command.targetId, command.targetFlags != 0};
}

bool isStandMode(std::int32_t mode) {
    return mode == heroanim::kStand || mode == heroanim::kTownStand;
}

bool isWalkMode(std::int32_t mode) {
    return mode == heroanim::kWalk || mode == heroanim::kTownWalk;
}

}  // namespace

void Player::queueCommand(const PlayerCommand& command) {
    herocommands::QueueConditions conditions;
    conditions.commandsBlocked = commandsBlocked();
    // Skill costs come with the hero's abilities; until then a charge costs nothing.
    conditions.chargeCost = 0;
    conditions.mana = stats.mana;
    herocommands::queue(commands, command, conditions);
}

void Player::replaceCommands(const std::deque<PlayerCommand>& path) {
    if (commandsBlocked() || charging()) return;
    commands = path;
}

void Player::stepCommands(std::int32_t frameMs) {
    if (inSpecialAction) {
        if (specialAction == kChargeSpecial) walkStep(frameMs);
        return;
    }
    if (busy) {
        if (actionKind == kWalkAction) walkStep(frameMs);
        return;
    }
    if (commands.empty()) {
        if (actionKind == kWalkAction) {
            setAction(kIdle);
            logCell("HERO: Player: stands");
        }
    } else {
        const PlayerCommand command = herocommands::pop(commands);
        if (command.kind == 0) return;
        stepTarget = cellOf(command);
        currentCommand = command;
        runCommand(command);
        // A walk under way or a refusal waits for its own end before the held click repeats.
        if (busy) return;
    }
    if (isStandMode(animationMode)) repeatHeldClick();
}

void Player::runCommand(const PlayerCommand& command) {
    switch (command.kind) {
        case PlayerCommand::kWalk:
            startWalk();
            break;
        case PlayerCommand::kInteract:
            if (map_) map_->interact(targetOf(command), stepTarget);
            if (PlayerController* controller = PlayerController::existing()) {
                controller->releaseHeldClick();
            }
            break;
        case PlayerCommand::kDisarm:
            if (map_) map_->disarm(targetOf(command), stepTarget);
            if (PlayerController* controller = PlayerController::existing()) {
                controller->releaseHeldClick();
            }
            break;
        case PlayerCommand::kSay:
            playSpeechOnce(command.speechId, true);
            break;
        case PlayerCommand::kMelee:
            startAttack(kMeleeAction);
            break;
        case PlayerCommand::kRanged:
            startAttack(kRangedAction);
            break;
        default:
            // Casts and their refusals come with the hero's abilities and the action manager.
            break;
    }
}

void Player::startWalk() {
    if (!map_) return;
    setDirection(directionBetween(stepTarget, cell));
    // A closed door in the way opens; anything else ends the walk.
    if (!map_->isCellFree(stepTarget, kDoorFlag) && !map_->operateObjectAt(stepTarget)) {
        commands.clear();
        return;
    }
    if (!map_->tryOccupyCell(stepTarget, kStandFlag)) {
        commands.clear();
        return;
    }
    map_->setCellFlags(stepTarget, kStandCompanionFlag);
    map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
    // The hero takes the new cell at once; its picture gets there over the next frames.
    previousCell = cell;
    cell = stepTarget;
    map_->updateSight(cell);
    setAction(kWalkAction);
    stateFlags |= kWalking;
    presence.moving = true;
    busy = true;
}

void Player::startAttack(std::int32_t action) {
    // No fighting in the town.
    if (inTown()) return;
    pendingAbility = currentCommand.abilityId;
    if (stepTarget != cell) setDirection(directionBetween(stepTarget, cell));
    setAction(action);
    if (actionKind == action) busy = true;
}

void Player::walkStep(std::int32_t frameMs) {
    walkstep::StepConditions conditions;
    conditions.direction = direction;
    conditions.doubleSpeed = (stateFlags & kDoubleSpeedStep) != 0;
    conditions.charging = charging();
    conditions.slowTimeMs = chillTimer;
    conditions.slowFactor = slowFactor;
    conditions.townWalk = animationMode == heroanim::kTownWalk;
    conditions.townWalkIncrease = townWalkIncrease;
    const walkstep::PixelPoint moved =
        walk.advance(direction, walkstep::increment(walkSpeed, frameMs, conditions));
    pixelX += moved.x;
    pixelY += moved.y;
    moveLight();
    // The view follows the hero by the same amounts.
    Camera& camera = Camera::instance();
    camera.x += moved.x;
    camera.y += moved.y;
    EntityId& record = EntityId::instance();
    record.heroX = pixelX;
    record.heroY = pixelY;
    GameHost* host = GameHost::current();
    if (host && host->mixer()) host->mixer()->setListenerPosition(float(pixelX), float(pixelY));
    if (!walk.finished(direction)) return;
    finishStep();
    repeatHeldClick();
    previousCell = cell;
    stepCommands(kStepEndMs);
}

void Player::finishStep() {
    snapToCell();
    stateFlags &= ~(kWalking | kDoubleSpeedStep);
    presence.moving = false;
    walk.finish();
    busy = false;
    direction = facing;
}

void Player::snapToCell() {
    placeAt(cell);
}

void Player::resetActionState() {
    if (map_) stateFlags = map_->levelNumber() == 0 ? kInTown : kInDungeon;
    if (inTown()) {
        direction = facing = 7;
    } else {
        direction = facing = 2;
    }
    walk.finish();
    presence.moving = false;
    actionKind = kIdle;
    specialAction = kNoSpecial;
    busy = false;
    inSpecialAction = false;
    animationMode = -1;
    setAnimationMode(inTown() ? heroanim::kTownStand : heroanim::kStand);
    snapToCell();
}

void Player::setAction(std::int32_t kind) {
    actionKind = kind;
    const bool town = inTown();
    switch (kind) {
        case kIdle:
            setAnimationMode(town ? heroanim::kTownStand : heroanim::kStand);
            break;
        case kWalkAction:
            walkSpeed = stats.walkRate();
            setAnimationMode(town ? heroanim::kTownWalk : heroanim::kWalk);
            break;
        case kMeleeAction:
        case kRangedAction:
            if (town) {
                setAnimationMode(heroanim::kTownStand);
            } else {
                attackSpeed = stats.total(CharacterStats::AttackSpeed) / 100.0;
                setAnimationMode(heroanim::kAttack);
            }
            break;
        default:
            break;
    }
}

void Player::setAnimationMode(std::int32_t mode) {
    // A walk goes on across cells, and an action's own animation is not cut short before
    // its last action point.
    if (mode == animationMode &&
        (isWalkMode(mode) || clock.frame < clock.threeQuarterPoint)) {
        return;
    }
    animationMode = mode;
    updateAnimationLength();
}

bool Player::setDirection(std::int32_t newDirection) {
    if (busy || inSpecialAction) return false;
    direction = facing = newDirection & 7;
    return true;
}

void Player::repeatHeldClick() {
    PlayerController* controller = PlayerController::existing();
    if (controller && controller->held) controller->repeatAtCursor();
}
