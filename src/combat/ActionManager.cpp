// Binding to the level, the cooldown timers and the dispatch of spells and skills.
#include "combat/ActionManager.h"

#include "combat/AbilityHandlers.h"
#include "combat/Caster.h"
#include "combat/SkillFormulas.h"
#include "combat/SpellFormulas.h"
#include "common/CalculationModule.h"
#include "common/Geometry.h"
#include "common/Singletons.h"
#include "hero/AbilityIds.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

// Gates the spells and skills of a caster: castSpell and useSkill check a request through admit
// and the handler lists, then pass it to the installed handlers, whose answer they return. The
// hero variants add the stored hero as caster and refuse without one. Cooldowns are separate: the
// dispatchers neither test nor start a timer, so the calling code must use the start methods
// itself. Timers sit in two arrays indexed by id, run down in tickCooldowns, and read as 0 for an
// id outside the array.
template <std::size_t N>
std::int32_t timerOf(const std::array<std::int32_t, N>& timers, std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < N ? timers[static_cast<std::size_t>(id)] : 0;
}

}  // namespace

ActionManager& ActionManager::instance() {
    return singletons::Holder<ActionManager>::instance();
}

ActionManager::ActionManager() {
    clearCooldowns();
}

ActionManager::~ActionManager() {
    // Another manager may have been installed since, and its registration must survive this one's
    // end.
    if (ActionManagerPort::installed() == this) ActionManagerPort::install(nullptr);
    detachLevel();
}

void ActionManager::attachLevel(Level& level) {
    // The grid and world pointers are copies taken from this level, so all three are set and
    // cleared together; isBound looks at level_ alone.
    level_ = &level;
    grid_ = &level.grid();
    world_ = level.world();
}

void ActionManager::detachLevel() {
    level_ = nullptr;
    grid_ = nullptr;
    world_ = nullptr;
}

void ActionManager::tickCooldowns(std::int32_t elapsedMs) {
    for (std::int32_t& timer : spellTimers_) {
        // A timer of 30 hit by a 50 ms frame ends at -20 and then stays there, which still counts
        // as ready.
        if (timer > 0) timer -= elapsedMs;
    }
    for (std::int32_t& timer : skillTimers_) {
        if (timer > 0) timer -= elapsedMs;
    }
}

void ActionManager::clearCooldowns() {
    spellTimers_.fill(0);
    skillTimers_.fill(0);
}

std::int32_t ActionManager::spellTimer(std::int32_t spellId) const {
    return timerOf(spellTimers_, spellId);
}

std::int32_t ActionManager::skillTimer(std::int32_t skillId) const {
    return timerOf(skillTimers_, skillId);
}

bool ActionManager::startSpellCooldown(std::int32_t spellId, const Caster& caster) {
    // Ids 45 to 63 pass here and have a timer, though castSpell refuses them.
    if (spellId < 0 || spellId >= kSpellTimerCount) return false;
    std::int32_t& timer = spellTimers_[static_cast<std::size_t>(spellId)];
    // A running timer is left as it is, so a repeated call can't extend the wait.
    if (timer > 0) return false;
    timer = spellCooldown(spellId, caster);
    return true;
}

bool ActionManager::startSkillCooldown(std::int32_t skillId, const Caster& caster) {
    if (skillId < 0 || skillId >= kSkillTimerCount) return false;
    std::int32_t& timer = skillTimers_[static_cast<std::size_t>(skillId)];
    if (timer > 0) return false;
    timer = skillCooldown(skillId, caster);
    return true;
}

bool ActionManager::castHeroSpell(std::int32_t spellId, TilePoint from, TilePoint target,
                                  double cost) {
    return heroCaster_ && castSpell(*heroCaster_, from, target, spellId, cost);
}

bool ActionManager::useHeroSkill(std::int32_t skillId, TilePoint from, TilePoint target,
                                 double cost) {
    return heroCaster_ && useSkill(*heroCaster_, from, target, skillId, cost);
}

bool ActionManager::startHeroSpellCooldown(std::int32_t spellId) {
    return heroCaster_ && startSpellCooldown(spellId, *heroCaster_);
}

bool ActionManager::startHeroSkillCooldown(std::int32_t skillId) {
    return heroCaster_ && startSkillCooldown(skillId, *heroCaster_);
}

std::int32_t ActionManager::angleBetweenCells(TilePoint to, TilePoint from) {
    // Both y values go first, and the start comes before the end although the parameters are in
    // the opposite order.
    return angleBetween(cellCentreY(from), cellCentreY(to), cellCentreX(from), cellCentreX(to));
}

bool ActionManager::spellHasHandler(std::int32_t spellId) {
    // The "EMPTY" rows have none.
    return spellId >= 0 && spellId <= kLastSpellId && spellId != 21 && spellId != 32 &&
           spellId != 36 && spellId != 38;
}

bool ActionManager::skillHasHandler(std::int32_t skillId) {
    using namespace skillid;
    // The attack skills are carried out by the hero's attack code, not here.
    switch (skillId) {
        case kItemRepair:
        case kValiantStrike:
        case kShieldWall:
        case kTrapDisarm:
        case kPiercingShots:
        case kStaffRecharge:
        case kElementalDrain:
        case kManaShield:
        case kEtheralize:
        case kTemporalSlowdown:
        case kRage:
        case kInnerFire:
            return true;
        default:
            return false;
    }
}

bool ActionManager::admit(const Caster& caster, TilePoint casterCell, TilePoint& target) const {
    if (!isBound()) return false;
    // Runs before the grid test, because a caster at the edge who faces outwards gets a target
    // outside the grid. The caller's target is changed through the reference.
    if (target == casterCell) target = stepPoint(casterCell, caster.direction());
    return grid_->contains(casterCell) && grid_->contains(target);
}

bool ActionManager::castSpell(Caster& caster, TilePoint casterCell, TilePoint target,
                              std::int32_t spellId, double cost) {
    if (!admit(caster, casterCell, target)) return false;
    // The null test on handlers_ must come before the call below; the cost is passed on unpaid.
    if (!spellHasHandler(spellId) || !handlers_) return false;
    return handlers_->castSpell(caster, casterCell, target, spellId, cost);
}

bool ActionManager::useSkill(Caster& caster, TilePoint casterCell, TilePoint target,
                             std::int32_t skillId, double cost) {
    if (!admit(caster, casterCell, target)) return false;
    if (!skillHasHandler(skillId) || !handlers_) return false;
    return handlers_->useSkill(caster, casterCell, target, skillId, cost);
}
