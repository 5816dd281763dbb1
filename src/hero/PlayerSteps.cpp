// The hero's command queue at work: one command per frame while idle, the walk from cell to
// cell with its pixel steps, the interaction at the end of a path, and the action states.
#include <algorithm>
#include <cmath>

#include "common/EntityId.h"
#include "common/Geometry.h"
#include "hero/AbilityFlags.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroCommands.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "render/base/Camera.h"

namespace {

// Skill ids and table flags the commands test.
constexpr std::int32_t kChargeSkill = 4;
constexpr std::int32_t kUsableInTown = abilityflag::kUsableInTown;
constexpr std::int32_t kInstantCast = abilityflag::kInstantCast;
constexpr std::int32_t kMeleeOnlyFlag = abilityflag::kMeleeOnly;
constexpr std::int32_t kNeedsBowFlag = abilityflag::kNeedsBow;
constexpr std::int32_t kCostsLife = abilityflag::kCostsLife;
// The refusals' speech lines.
constexpr std::int32_t kNotInTownSpeech = herospeech::kNotInTown;
constexpr std::int32_t kCoolingDownSpeech = herospeech::kCoolingDown;
constexpr std::int32_t kNoManaSpeech = herospeech::kNoMana;
constexpr std::int32_t kNoLifeSpeech = herospeech::kNoLife;
constexpr std::int32_t kWrongWeaponSpeech = herospeech::kWrongWeapon;

TilePoint cellOf(const PlayerCommand& command) {
    return TilePoint{static_cast<std::uint16_t>(command.cellX),
                     static_cast<std::uint16_t>(command.cellY)};
}

EntityRef targetOf(const PlayerCommand& command) {
    return EntityRef{command.targetKind, command.targetId,
                     static_cast<std::uint8_t>(command.targetFlags)};
}

// stepCommands repeats a held click only in these two modes, so a hero still showing a walk,
// attack or cast does not take up the click early.
bool isStandMode(std::int32_t mode) {
    return mode == heroanim::kStand || mode == heroanim::kTownStand;
}

bool isWalkMode(std::int32_t mode) {
    return mode == heroanim::kWalk || mode == heroanim::kTownWalk;
}

}  // namespace

// Only collects what the decision needs; herocommands::queue applies the rules. The charge's cost
// and the mana are those at the moment of queueing, and startAttack works the cost out again when
// the command runs.
void Player::queueCommand(const PlayerCommand& command) {
    herocommands::QueueConditions conditions;
    conditions.commandsBlocked = commandsBlocked();
    conditions.chargeCost = AbilityTables::current().skillCost(kChargeSkill, stats);
    conditions.mana = stats.mana;
    herocommands::queue(commands, command, conditions);
}

// A blocked or charging hero ignores the new path altogether. Otherwise it replaces whatever was
// waiting, while a step already under way runs to its end first, because busy keeps stepCommands
// away from the queue.
void Player::replaceCommands(const std::deque<PlayerCommand>& path) {
    if (commandsBlocked() || charging()) return;
    commands = path;
}

// A special action comes first, then a busy action, and only an idle hero takes a command from the
// queue. walkStep calls this again at the end of a cell, so a path goes on without an idle frame
// between two cells.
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
        // finishStep leaves actionKind at the walk, so the walking picture carries over from cell
        // to cell. Only here, with nothing left to do, does the hero change to standing.
        if (actionKind == kWalkAction) {
            setAction(kIdle);
            logCell("HERO: Player: stands");
        }
    } else {
        // Kept as a copy, since startWalk may clear the queue while the command is still running.
        const PlayerCommand command = herocommands::pop(commands);
        if (command.kind == 0) return;
        // Both fields must be set before runCommand: startWalk and startAttack take their cell
        // from stepTarget, and startAttack reads the ability and cost from currentCommand.
        stepTarget = cellOf(command);
        currentCommand = command;
        // A refused command ends the frame: the held click waits for the next one. A walk or
        // an action under way waits for its own end.
        if (!runCommand(command) || busy) return;
    }
    if (isStandMode(animationMode)) repeatHeldClick();
}

// False means refused and ends the frame in stepCommands. True covers an action that has begun,
// with busy set, as well as one that is already over, such as speech, after which a held click may
// repeat.
bool Player::runCommand(const PlayerCommand& command) {
    switch (command.kind) {
        case PlayerCommand::kWalk:
            return startWalk();
        case PlayerCommand::kInteract: {
            const EntityRef target = targetOf(command);
            if (map_) map_->interact(target, stepTarget);
            // A fountain drunk from while the button is held keeps the click held.
            PlayerController* controller = PlayerController::existing();
            if (controller && !target.has(EntityRef::kKeepsHeld)) controller->releaseHeldClick();
            break;
        }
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
            return startAttack(kMeleeAction);
        case PlayerCommand::kRanged:
            return startAttack(kRangedAction);
        case PlayerCommand::kCast:
            return startCast(command);
        default:
            break;
    }
    return true;
}

bool Player::startWalk() {
    if (!map_) return false;
    // Has to come before busy is set, as setDirection refuses to turn a busy hero. The hero
    // therefore faces the cell even when the step is then refused.
    setDirection(directionBetween(stepTarget, cell));
    // A closed door in the way opens; anything else ends the walk.
    if (!map_->isCellFree(stepTarget, kDoorFlag) && !map_->operateObjectAt(stepTarget)) {
        // The remaining steps of the path start from the cell that could not be entered, so they
        // are dropped with it.
        commands.clear();
        return false;
    }
    // The new cell is claimed before the old one is given up, so a hero who is refused still holds
    // the cell he stands on.
    if (!map_->tryOccupyCell(stepTarget, kStandFlag)) {
        commands.clear();
        return false;
    }
    map_->setCellFlags(stepTarget, kStandCompanionFlag);
    // Must run while cell still names the old position; after the assignment below it would clear
    // the flags just set on the new cell.
    map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
    // The hero takes the new cell at once; its picture gets there over the next frames.
    previousCell = cell;
    cell = stepTarget;
    map_->updateSight(cell);
    setAction(kWalkAction);
    stateFlags |= kWalking;
    presence.moving = true;
    busy = true;
    return true;
}

// Outside the town the attack goes ahead even when the chosen skill cannot be used: too little
// mana or life, a cooldown that does not start, or a charge at a neighbour all turn it into the
// plain attack skill.
bool Player::startAttack(std::int32_t action) {
    // No fighting in the town.
    if (inTown()) return false;
    std::int32_t ability = currentCommand.abilityId;
    const AbilityTables& tables = AbilityTables::current();
    ActionManagerPort* actions = ActionManagerPort::installed();
    bool charged = true;
    // Cost and reserves are compared as whole numbers. With a cost of 4.7 and 4.2 mana, 4 is not
    // above 4, so the skill is allowed and 4 is spent.
    double cost = std::trunc(tables.skillCost(ability, stats));
    // There is no run-up to a neighbouring cell, so the charge costs nothing and becomes a plain
    // attack below.
    if (ability == kChargeSkill && isAdjacent(stepTarget, cell)) {
        cost = 0;
        charged = false;
    }
    bool fellBack = false;
    if (tables.skillFlags(ability) & kCostsLife) {
        // Life may not be used up: with 5.9 life a cost of 5.1 compares as 5 against 5 and is
        // refused, whereas mana may be spent to the last whole point.
        if (cost >= std::trunc(stats.life)) {
            playSpeechOnce(kNoLifeSpeech, false);
            fellBack = true;
        } else {
            loseLife(cost);
        }
    } else if (cost > std::trunc(std::max(stats.mana, 0.0))) {
        playSpeechOnce(kNoManaSpeech, false);
        fellBack = true;
    } else if (action == kMeleeAction ||
               (actions ? actions->skillCooldownLeft(ability) <= 0 : true)) {
        spendMana(cost);
    }
    if (!fellBack && (charged || action == kRangedAction) && actions &&
        !actions->startHeroSkillCooldown(ability)) {
        fellBack = true;
    }
    if (!charged) fellBack = true;
    if (fellBack) ability = CharacterStats::kAttackSkill;
    pendingAbility = ability;
    pendingCell = stepTarget;
    pendingCost = currentCommand.cost;
    pendingType = HeroAbility::kSkill;
    pendingDone = false;
    // The charge runs cell by cell; its blow is a command of its own at the end.
    if (ability == kChargeSkill) {
        startCharge(currentCommand);
        return true;
    }
    // An attack on the hero's own cell has no direction, so he keeps the one he faces.
    if (stepTarget != cell) setDirection(directionBetween(stepTarget, cell));
    setAction(action);
    if (actionKind == action) busy = true;
    logCell(action == kRangedAction ? "HERO: Player: shoots" : "HERO: Player: attacks");
    return true;
}

// Checks cooldown, then cost, then weapon, and the first failure speaks its line and refuses the
// command. Nothing is paid here; the pending fields carry the cast on to startCastAnimation and
// performCast.
bool Player::startCast(const PlayerCommand& command) {
    const bool skill = command.abilityType == HeroAbility::kSkill;
    const std::int32_t id = command.abilityId;
    const AbilityTables& tables = AbilityTables::current();
    ActionManagerPort* actions = ActionManagerPort::installed();
    const std::int32_t cooldown = !actions ? 0
                                  : skill  ? actions->skillCooldownLeft(id)
                                           : actions->spellCooldownLeft(id);
    if (cooldown > 0) {
        playSpeechOnce(kCoolingDownSpeech, false);
        return false;
    }
    const std::int32_t flags = skill ? tables.skillFlags(id) : tables.spellFlags(id);
    if (flags & kCostsLife) {
        // Life must be above the cost, while mana may equal it: a cost of 10 is refused at 10 life
        // but accepted at 10 mana.
        if (!(stats.life > command.cost)) {
            playSpeechOnce(kNoLifeSpeech, false);
            return false;
        }
    } else if (stats.mana < command.cost) {
        playSpeechOnce(kNoManaSpeech, false);
        return false;
    }
    const bool bow = stats.weaponLook == CharacterStats::kBowLook;
    if (((flags & kMeleeOnlyFlag) && bow) || ((flags & kNeedsBowFlag) && !bow)) {
        playSpeechOnce(kWrongWeaponSpeech, false);
        return false;
    }
    if (stepTarget != cell) setDirection(directionBetween(stepTarget, cell));
    // Skills and spells share this one number: skills are shifted up by kSkillAbilityCode, and
    // startCastAnimation tells them apart by that threshold and subtracts it again.
    pendingAbility = id + (skill ? kSkillAbilityCode : 0);
    pendingCell = stepTarget;
    pendingCost = command.cost;
    pendingType = command.abilityType;
    pendingDone = false;
    // Set before setAction because startCastAnimation clears it again when the town refuses the
    // cast. In the other order the hero would stay busy with no cast under way.
    busy = true;
    setAction(kCastAction);
    return true;
}

// Moves the picture by one frame's share of the way to the cell that startWalk or the charge has
// already given the hero. Light, camera, recorded position and sound listener move along, and the
// end of the cell hands control on.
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
    // Clears busy before stepCommands is called below; with it still set, that call would come
    // straight back into walkStep.
    finishStep();
    // A charge chooses its next cell itself and leaves the command queue alone.
    if (charging()) {
        chargeStep();
        return;
    }
    // Comes before the queue is read, so commands that a held button adds can already count for
    // the next step.
    repeatHeldClick();
    previousCell = cell;
    stepCommands(kStepEndMs);
}

// Goes through 0, 20, 40, 60, 80, 100 and back to 0. Integer division takes 35 to (1 + 1) * 20 =
// 40, and 100 gives 120, which wraps to 0.
std::int32_t Player::cycleTownWalkIncrease() {
    // A value between the steps (an older save's) goes on to the next whole step.
    std::int32_t next = (townWalkIncrease / 20 + 1) * 20;
    if (next > 100) next = 0;
    townWalkIncrease = static_cast<std::int16_t>(next);
    return next;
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
    // Replaces the whole set of flags, so walking, double speed and blocked commands end here as
    // well. Without a map the old flags stay.
    if (map_) stateFlags = map_->levelNumber() == 0 ? kInTown : kInDungeon;
    if (inTown()) {
        // Written directly because setDirection would refuse if the hero were still busy, and busy
        // is only cleared further down.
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
    // No mode matches -1, so setAnimationMode cannot return early and works out the animation
    // length again, even if the hero was already standing.
    animationMode = -1;
    setAnimationMode(inTown() ? heroanim::kTownStand : heroanim::kStand);
    snapToCell();
}

// Speeds are read from the stats when an action starts, so a changed walk rate takes effect from
// the next cell and a changed attack speed from the next attack.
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
                // The bonus is a percentage: 20 becomes 0.2.
                attackSpeed = stats.bonus[CharacterStats::AttackSpeed].value / 100.0;
                setAnimationMode(heroanim::kAttack);
            }
            break;
        case kCastAction:
            startCastAnimation();
            break;
        default:
            break;
    }
}

void Player::startCastAnimation() {
    castSpeed = stats.bonus[CharacterStats::CastSpeed].value / 100.0;
    const bool skill = pendingAbility >= kSkillAbilityCode;
    const AbilityTables& tables = AbilityTables::current();
    const std::int32_t flags = skill ? tables.skillFlags(pendingAbility - kSkillAbilityCode)
                                     : tables.spellFlags(pendingAbility);
    // Undoes the busy state set by startCast and returns before the instant cast at the end, so a
    // refused ability has no effect.
    if (inTown() && (flags & kUsableInTown) == 0) {
        busy = false;
        setAction(kIdle);
        playSpeechOnce(kNotInTownSpeech, false);
        return;
    }
    static constexpr std::int32_t kCastBits[3] = {0x1, 0x2, 0x4};
    static constexpr std::int32_t kCastSounds[3] = {17, 13, 15};
    // A row without a cast look still casts in the first one: a stand animation would never
    // reach the cast's action point and leave the hero busy for good.
    const std::int32_t looks = (flags & 0x7) != 0 ? flags : kCastBits[0];
    // With several look bits set, each one plays its sound and the last decides the picture: 0x6
    // passes through the second look and ends on the third.
    for (int i = 0; i < 3; ++i) {
        if ((looks & kCastBits[i]) == 0) continue;
        setAnimationMode(heroanim::kCastFirst + i);
        if ((stateFlags & kInDungeon) && hasMonsterForm())
            playFormSound(heroanim::kCastFirst + i, 1.0f);
        else
            playMisc(kCastSounds[i], 1.0f + heroClass / 10.0f);
    }
    // An instant ability takes effect now instead of at the animation's action point, which is why
    // startCast fills in the pending fields before it calls setAction.
    if (flags & kInstantCast) performCast();
}

// A different mode takes over at once. The same mode asked for again is ignored while a walk, or
// before the three-quarter point: with that point at 12, frame 11 plays on and frame 12 starts
// afresh.
void Player::setAnimationMode(std::int32_t mode) {
    // A walk goes on across cells, and an action's own animation is not cut short before
    // its last action point.
    if (mode == animationMode && (isWalkMode(mode) || clock.frame < clock.threeQuarterPoint)) {
        return;
    }
    animationMode = mode;
    updateAnimationLength();
}

bool Player::setDirection(std::int32_t newDirection) {
    if (busy || inSpecialAction) return false;
    // The mask keeps the direction within 0 to 7, so 8 becomes 0 and -1 becomes 7.
    direction = facing = newDirection & 7;
    return true;
}

void Player::repeatHeldClick() {
    PlayerController* controller = PlayerController::existing();
    if (controller && controller->held) controller->repeatAtCursor();
}
