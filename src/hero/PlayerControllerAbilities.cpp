// The controller's use of the abilities on the mouse buttons: casts at a clicked cell, the
// casts of scrolls read from the inventory, and the pointer's targeting modes.
#include "hero/AbilityFlags.h"
#include "hero/AbilityIds.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "world/Entity.h"

namespace {

// The ids with a targeting mode of their own.
constexpr std::int32_t kHealOtherSpell = 4;
constexpr std::int32_t kTelekinesisSpell = 9;
constexpr std::int32_t kIdentifySpell = 42;
constexpr std::int32_t kItemRepairSkill = 0;
constexpr std::int32_t kTrapDisarmSkill = 5;
constexpr std::int32_t kStaffRechargeSkill = 10;

bool isSkill(const HeroAbility& entry) {
    return entry.type == HeroAbility::kSkill;
}

// Skill and spell ids overlap, so the type has to pick the table first. Scrolls and charged items
// are not kSkill and read the spell table.
std::int32_t flagsOf(const HeroAbility& entry) {
    const AbilityTables& tables = AbilityTables::current();
    return isSkill(entry) ? tables.skillFlags(entry.id) : tables.spellFlags(entry.id);
}

// The two switches stay apart because one number can name both a skill and a spell: 9 gives
// kTelekinesisMode as a spell but kAimMode as a skill. The result decides where onMouseDown sends
// the next click: 7..9 cast at once, 1..3 just end, and 4 and 6 are left for moveOrInteract.
std::int32_t modeFor(const HeroAbility& ability) {
    if (isSkill(ability)) {
        switch (ability.id) {
            case kItemRepairSkill:
                return PlayerController::kRepairMode;
            case kStaffRechargeSkill:
                return PlayerController::kRechargeMode;
            case kTrapDisarmSkill:
                return PlayerController::kDisarmMode;
            default:
                return PlayerController::kAimMode;
        }
    }
    switch (ability.id) {
        case kIdentifySpell:
            return PlayerController::kIdentifyMode;
        case kTelekinesisSpell:
            return PlayerController::kTelekinesisMode;
        case spellid::kRessurect:
            return PlayerController::kResurrectMode;
        case kHealOtherSpell:
            return PlayerController::kHealOtherMode;
        default:
            return PlayerController::kAimMode;
    }
}

// The cost stays at the command's default here; useAbilityAt fills it in for skills and spells
// only.
PlayerCommand castAt(TilePoint cell, const EntityRef& target, const HeroAbility& ability) {
    PlayerCommand cast;
    cast.kind = PlayerCommand::kCast;
    cast.cellX = static_cast<std::int16_t>(cell.x);
    cast.cellY = static_cast<std::int16_t>(cell.y);
    cast.targetKind = target.kind;
    cast.targetId = target.id;
    cast.targetFlags = target.flags;
    cast.abilityId = ability.id;
    // A scroll keeps its type so that the cast, once accepted, uses one up.
    cast.abilityType = ability.type;
    return cast;
}

}  // namespace

// A false answer sends the click on to moveOrInteract, which still puts the entry's id into a
// melee or ranged command. That is how the attack and the combat skills get used.
bool PlayerController::usesAbility(const HeroAbility* entry, const EntityRef& target) const {
    if (!entry) return false;
    const std::int32_t flags = flagsOf(*entry);
    if (isSkill(*entry)) {
        return entry->id != kAttackSkill && (flags & abilityflag::kCombatAbility) == 0;
    }
    // The right button and shift always cast; otherwise an aimed spell only at a foe.
    if ((flags & abilityflag::kAimedAtTarget) == 0 || button == 3 || shift) return true;
    // Anything that is neither an object nor a fighter ends up false, so a plain left click on
    // bare ground with an aimed spell walks there instead of casting.
    if (target.kind == kObjectKind) return target.has(EntityRef::kAttacked);
    return (target.kind == kMonsterKind || target.kind == kHeroKind) &&
           !target.has(EntityRef::kTalkedTo);
}

// Serves the casts that do not come from a button's slot; cooldowns are not looked at on this
// path. The command is not queued when the town refuses it, and callers can tell from the result.
bool PlayerController::queueCast(PlayerCommand cast, std::int32_t flags) {
    Player& hero = Player::instance();
    if (hero.inTown() && (flags & abilityflag::kUsableInTown) == 0) {
        hero.playSpeechOnce(herospeech::kNotInTown, false);
        return false;
    }
    hero.queueCommand(cast);
    return true;
}

// True means the click is spent, even if nothing was queued; false lets onMouseDown fall through
// to moveOrInteract, so a refused ability still walks or acts on the target.
bool PlayerController::useAbilityAt(TilePoint cell, const EntityRef& target, bool primary) {
    // A held left button that has slid onto another target is swallowed here. Returning false
    // instead would hand the click to moveOrInteract. The right button and shift skip this check
    // and leave heldTarget as it was.
    if (primary && !shift && !holdOn(target)) return true;
    held = true;
    Player& hero = Player::instance();
    // Cleared before the checks below, so even a refused cast drops what the hero had queued.
    hero.commands.clear();
    if (hero.inventory.cursorItem) return true;
    const int side = primary ? QuickSlots::kPrimary : QuickSlots::kSecondary;
    HeroAbility* entry = quickSlots.active[static_cast<std::size_t>(side)];
    if (!entry) return false;
    const bool skill = isSkill(*entry);
    ActionManagerPort* actions = ActionManagerPort::installed();
    // With no action manager installed every ability counts as ready.
    const std::int32_t cooldown = !actions ? 0
                                  : skill  ? actions->skillCooldownLeft(entry->id)
                                           : actions->spellCooldownLeft(entry->id);
    if (cooldown > 0) {
        hero.playSpeechOnce(herospeech::kCoolingDown, false);
        return false;
    }
    const std::int32_t flags = flagsOf(*entry);
    // Tested here rather than through queueCast, so that a refusal comes before the switch below
    // touches the quick slot.
    if (hero.inTown() && (flags & abilityflag::kUsableInTown) == 0) {
        hero.playSpeechOnce(herospeech::kNotInTown, false);
        return false;
    }
    // The id and type are copied into the command before the slot check below, which may put
    // another entry on the button.
    PlayerCommand cast = castAt(cell, target, *entry);
    const AbilityTables& tables = AbilityTables::current();
    switch (entry->type) {
        case HeroAbility::kSkill:
            cast.cost = tables.skillCost(entry->id, hero.stats);
            break;
        case HeroAbility::kSpell:
            cast.cost = tables.spellCost(entry->id, hero.stats);
            break;
        case HeroAbility::kScroll:
            // The scroll stays carried until the cast is accepted; an entry with none left
            // goes back to the attack.
            if (!quickSlots.checkActiveSlotAfterUse(side)) return true;
            break;
        case HeroAbility::kChargedItem:
            // As with a scroll, a failed check spends the click without queueing a cast, so the
            // hero does not walk off instead.
            if (!quickSlots.checkActiveSlotAfterUse(side)) return true;
            break;
        default:
            return false;
    }
    hero.queueCommand(cast);
    return true;
}

// The target is empty (kind 0) and the cell is the hero's own. Earlier commands are dropped even
// if the town then refuses the cast.
void PlayerController::castSpellAtSelf(const HeroAbility& ability) {
    Player& hero = Player::instance();
    hero.commands.clear();
    queueCast(castAt(hero.cell, EntityRef{}, ability), flagsOf(ability));
}

bool PlayerController::castSecondaryAtSelf() {
    const HeroAbility* entry = quickSlots.active[QuickSlots::kSecondary];
    if (!entry) return false;
    // Ids 0 and 10 count only for a skill, and 42 only for the other types, so a scroll of spell
    // 42 qualifies as well as the spell itself.
    const bool service = isSkill(*entry)
                             ? entry->id == kItemRepairSkill || entry->id == kStaffRechargeSkill
                             : entry->id == kIdentifySpell;
    if (!service) return false;
    // The result is dropped on purpose of the return value: true tells the caller that the entry
    // is one of the three services, even when a cooldown or the town refused it.
    useAbilityAt(Player::instance().cell, EntityRef{}, false);
    return true;
}

void PlayerController::castWithCursorMode(TilePoint cell, const EntityRef& target) {
    Player& hero = Player::instance();
    hero.commands.clear();
    // A refused cast keeps the mode and the aimed ability, so the next click tries again. The
    // command is already built when clearCursorMode resets aimedAbility.
    if (queueCast(castAt(cell, target, aimedAbility), flagsOf(aimedAbility))) clearCursorMode();
}

void PlayerController::setCursorModeForAbility(const HeroAbility& ability) {
    aimedAbility = ability;
    cursorMode = modeFor(ability);
}

// The mode and the aimed copy are reset together, so no ability stays behind without a mode.
void PlayerController::clearCursorMode() {
    cursorMode = kNoCursorMode;
    aimedAbility = HeroAbility{};
}
