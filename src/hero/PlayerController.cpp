// The process-wide player controller: clicks on the map become paths and commands for the hero.
#include "hero/PlayerController.h"

#include "common/EntityId.h"
#include "common/Geometry.h"
#include "common/HeldModifiers.h"
#include "common/KeyCodes.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/Entity.h"

namespace {

bool isFighter(std::int32_t kind) {
    return kind == kMonsterKind || kind == kHeroKind;
}

// A click on these ends the walk on the target's own cell (a waypoint circle asks for it by
// its flag); on anything else the walk stops next to it.
bool walksOntoTarget(const EntityRef& target) {
    return target.kind == 0 || target.kind == kPortalKind || target.kind == kTransitionAreaKind ||
           target.has(EntityRef::kWalkOnto);
}

// A click on a monster or hero fights it unless it is one to talk to; an object is fought only
// when it asks to be.
bool fightsMonster(const EntityRef& target) {
    return isFighter(target.kind) && !target.has(EntityRef::kTalkedTo);
}
bool breaksObject(const EntityRef& target) {
    return target.kind == kObjectKind && target.has(EntityRef::kAttacked) &&
           !target.has(EntityRef::kTalkedTo);
}

PlayerCommand commandAt(std::int32_t kind, TilePoint cell, const EntityRef& target) {
    PlayerCommand command;
    command.kind = kind;
    command.cellX = static_cast<std::int16_t>(cell.x);
    command.cellY = static_cast<std::int16_t>(cell.y);
    command.targetKind = target.kind;
    command.targetId = target.id;
    command.targetFlags = target.flags;
    return command;
}

bool holdsBow(const Player& hero) {
    return hero.stats.weaponLook == CharacterStats::kBowLook;
}

}  // namespace

PlayerController& PlayerController::instance() {
    return singletons::Holder<PlayerController>::instance();
}

PlayerController* PlayerController::existing() {
    return singletons::Holder<PlayerController>::existing();
}

void PlayerController::reset() {
    // The hero of the last game may be gone: the slots let go of its entries.
    quickSlots.bind(nullptr);
    clearHold();
    clearCursorMode();
    following = false;
    followTarget = EntityRef{};
    previewTile = 0;
}

HeroMap* PlayerController::map() const {
    return Player::instance().map();
}

void PlayerController::clearHold() {
    held = false;
    heldTarget = EntityRef{};
}

void PlayerController::onMouseDown(const MouseEvent& event) {
    following = false;
    HeroMap* m = map();
    if (!m) return;
    Player& hero = Player::instance();
    // An item on the cursor goes to the floor first; the click does nothing else then.
    if (hero.inventory.cursorItem && m->dropItem(*hero.inventory.cursorItem, hero.cell)) {
        // The world owns it now; the pointer is plain again.
        hero.inventory.releaseCursorItem().release();
        return;
    }
    const EntityRef target = m->pickAt(event.x, event.y);
    TilePoint cell = hero.cell;
    if (target.kind == 0 || !m->findEntityCell(target, cell)) {
        cell = m->cellUnderPointer(event.x, event.y);
    }
    if (!m->contains(cell)) return;
    button = event.button;
    shift = event.shift;
    ctrl = event.ctrl;
    if (cursorMode >= kResurrectMode && cursorMode <= kHealOtherMode) {
        castWithCursorMode(cell, target);
        return;
    }
    if (cursorMode >= kIdentifyMode && cursorMode <= kRechargeMode) {
        hero.commands.clear();
        clearCursorMode();
        return;
    }
    if (button < 1 || button > 3) return;
    const bool primary = button != kRightButton;
    const HeroAbility* entry =
        quickSlots.active[primary ? QuickSlots::kPrimary : QuickSlots::kSecondary];
    if (usesAbility(entry, target) && useAbilityAt(cell, target, primary)) return;
    moveOrInteract(cell, target, primary);
}

bool PlayerController::holdOn(const EntityRef& target) {
    if (held && (target.kind != heldTarget.kind || target.id != heldTarget.id)) return false;
    heldTarget = target;
    held = true;
    return true;
}

bool PlayerController::moveOrInteract(TilePoint cell, const EntityRef& target, bool primary) {
    HeroMap* m = map();
    if (!m) return false;
    Player& hero = Player::instance();
    const HeroAbility* entry =
        quickSlots.active[primary ? QuickSlots::kPrimary : QuickSlots::kSecondary];
    const std::int32_t abilityId = entry ? entry->id : kAttackSkill;
    const std::int32_t abilityType = entry ? entry->type : HeroAbility::kSkill;
    const std::int32_t attackKind = holdsBow(hero) ? PlayerCommand::kRanged : PlayerCommand::kMelee;

    if (shift) {
        // An attack where the hero stands, without walking.
        hero.commands.clear();
        PlayerCommand attack = commandAt(attackKind, cell, target);
        attack.abilityId = abilityId;
        attack.abilityType = abilityType;
        hero.queueCommand(attack);
        held = true;
        return true;
    }
    if (!holdOn(target)) return true;
    hero.commands.clear();

    const bool shootsFromHere = holdsBow(hero) && (fightsMonster(target) || breaksObject(target));
    if (button != kRightButton && !shootsFromHere) {
        WalkPath path;
        if (m->findPath(hero.cell, cell, path, kPathRange, kPathMask)) {
            if (!walksOntoTarget(target) && !path.empty()) path.pop_back();
            hero.replaceCommands(path);
        } else if (tileDistance(cell, hero.cell) > 1) {
            // Somewhere the hero could stand but cannot reach; a wall says nothing.
            if (m->isCellFree(cell, kPathMask)) {
                hero.playSpeechOnce(Player::kCannotGetThereSpeech, false);
            }
            return true;
        }
    }

    if (target.kind == 0) {
        clearCursorMode();
        return true;
    }
    std::int32_t kind = PlayerCommand::kInteract;
    if ((target.kind == kObjectKind && target.has(EntityRef::kAttacked)) || fightsMonster(target)) {
        kind = attackKind;
    }
    if (cursorMode == kDisarmMode) {
        kind = target.kind == kObjectKind ? PlayerCommand::kDisarm : 0;
    } else if (cursorMode == kTelekinesisMode) {
        const bool reachable = target.kind == kObjectKind || target.kind == kItemKind;
        if (reachable) hero.commands.clear();
        kind = reachable ? PlayerCommand::kInteract : 0;
    }
    clearCursorMode();
    PlayerCommand act = commandAt(kind, cell, target);
    if (kind == PlayerCommand::kMelee || kind == PlayerCommand::kRanged) {
        act.abilityId = abilityId;
        act.abilityType = abilityType;
    }
    hero.queueCommand(act);
    if (kind == PlayerCommand::kMelee && isFighter(target.kind) && m->hasTargetAt(cell)) {
        following = true;
        followCell = cell;
        followTarget = target;
        followType = abilityType;
    }
    return true;
}

void PlayerController::trackTarget() {
    if (!following) return;
    HeroMap* m = map();
    TilePoint now;
    if (!m || !m->targetCell(followTarget, now) || now == followCell) return;
    repathToTarget(*m, Player::instance());
}

void PlayerController::repathToTarget(HeroMap& m, Player& hero) {
    m.targetCell(followTarget, followCell);
    WalkPath path;
    if (!m.findPath(hero.cell, followCell, path, kPathRange, kPathMask)) {
        following = false;
        return;
    }
    if (!path.empty()) path.pop_back();
    PlayerCommand attack = commandAt(PlayerCommand::kMelee, followCell, followTarget);
    attack.abilityId = kAttackSkill;
    attack.abilityType = followType;
    path.push_back(attack);
    hero.replaceCommands(path);
}

void PlayerController::repeatAtCursor() {
    if (inputLocked) return;
    const Player& hero = Player::instance();
    // An attack repeats only once its last action point has passed.
    const bool attacking =
        hero.actionKind == Player::kMeleeAction || hero.actionKind == Player::kRangedAction;
    if (attacking && hero.clock.frame <= hero.clock.threeQuarterPoint) return;
    // Shift and ctrl as the keyboard holds them now, not as they were at the press.
    if (HeldModifierQuery* keyboard = HeldModifierQuery::installed()) {
        const HeldModifiers now = keyboard->heldModifiers();
        shift = now.shift;
        ctrl = now.ctrl;
    }
    const EntityId& record = EntityId::instance();
    MouseEvent again;
    again.button = button;
    again.shift = shift;
    again.ctrl = ctrl;
    again.x = record.pointerX;
    again.y = record.pointerY;
    onMouseDown(again);
}

void PlayerController::onMouseMove(const MouseEvent& event) {
    HeroMap* m = map();
    if (!m) return;
    const EntityRef picked = m->pickAt(event.x, event.y);
    EntityId::instance().underPointer = picked;
    m->hover(picked);
}

void PlayerController::onPointerOffWorld() {
    const EntityRef none{};
    EntityId::instance().underPointer = none;
    if (HeroMap* m = map()) m->hover(none);
}

bool PlayerController::onMouseWheel(const MouseEvent&) {
    // Only the tile-edit mode takes the wheel, and nothing switches it on.
    return false;
}

void PlayerController::onKeyDown(const KeyEvent& event) {
    if (inputLocked) return;
    const std::int32_t n = event.key - keycode::F1;
    if (n < 0 || n >= QuickSlots::kHotkeyCount) return;
    HeroAbility* entry = quickSlots.hotkeys[static_cast<std::size_t>(n)];
    if (!entry || entry->level == 0) return;
    if (entry->type == HeroAbility::kChargedItem && entry->count == 0) return;
    const int side =
        entry->side == QuickSlots::kSecondary ? QuickSlots::kSecondary : QuickSlots::kPrimary;
    quickSlots.active[static_cast<std::size_t>(side)] = entry;
}
