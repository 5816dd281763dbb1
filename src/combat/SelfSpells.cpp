// The handlers of the healing and the life-for-mana pact, the timed effects of insanity,
// sacrifice and infravision, the warp, teleport and phasing, the town portal and the two
// targeting spells.
#include "combat/SelfSpells.h"

#include <vector>

#include "combat/Caster.h"
#include "combat/CastingHero.h"
#include "combat/DamageRolls.h"
#include "combat/SpellFormulas.h"
#include "common/Geometry.h"
#include "hero/AbilityIds.h"
#include "hero/TimedEffects.h"
#include "world/Level.h"
#include "world/MapBlock.h"
#include "world/TileGrid.h"
#include "world/TownPortalManager.h"
#include "world/World.h"

namespace {

using namespace spellid;

// Each handler takes a SpellCast, works out amounts from its caster, acts on the hero through
// k.hero, and returns whether the spell was carried out. castSelfSpell is the way in and picks the
// handler by spell id. Handlers that can be refused (warp, phasing, teleport, portal) act first
// and pay only after the act has succeeded, so a false result leaves mana untouched. The three
// timed spells share timedEffect to build their record, and phasing and teleport share
// teleportNear for the landing, the payment and the sound.
constexpr std::uint32_t kWalkMask = 1;
// Misc sounds of the spells.
constexpr std::int32_t kHealSound = 19;
constexpr std::int32_t kManaSound = 16;
constexpr std::int32_t kEffectSound = 2;
constexpr std::int32_t kInfravisionSound = 48;
constexpr std::int32_t kTeleportSound = 73;
constexpr std::int32_t kTelekinesisSound = 30;
// The timed effects the spells set on the hero.
constexpr std::int32_t kInfravisionEffect = 0;
constexpr std::int32_t kInsanityEffect = 3;
constexpr std::int32_t kSacrificeEffect = 4;
// Ten minutes at every spell level; insanity and sacrifice take their duration from k.effect()
// instead.
constexpr std::int32_t kInfravisionMs = 600000;
// The stat entries the effects raise.
constexpr std::int32_t kHitRecoveryEntry = 18;
constexpr std::int32_t kWalkSpeedEntry = 25;
constexpr std::int32_t kAttackSpeedEntry = 27;
constexpr std::int32_t kChanceToHitEntry = 28;
constexpr std::int32_t kAddedDamageEntry = 35;
constexpr std::int32_t kFireDamageEntry = 37;
constexpr std::int32_t kCastSpeedEntry = 44;
// The pointer's targeting modes.
constexpr std::int32_t kIdentifyMode = 1;
constexpr std::int32_t kTelekinesisMode = 6;
// Phasing looks this many times for a landing far enough away.
constexpr std::int32_t kPhasingTries = 63;
// How far a portal may stand from where it was aimed.
constexpr std::int32_t kPortalCellReach = 128;

// Cannot be refused: the mana is paid and the life added even if the hero has nothing to heal.
bool castHealing(const SpellCast& k) {
    const Caster& c = k.caster;
    const double amount = damage::healingAmount(c.spellLevel(kHealing), c.level(), c.magic(),
                                                c.heroClass(), c.entry53Total());
    k.payMana();
    SpellCast::sound(kHealSound);
    k.hero.addLife(amount);
    return true;
}

// The third argument of spellDamage picks the end of the range, true for the low one and false for
// the high one. The mana gained is one roll between the two.
bool castDarkPact(const SpellCast& k) {
    const std::int32_t lo = spellDamage(k.caster, kDarkPact, true);
    const std::int32_t hi = spellDamage(k.caster, kDarkPact, false);
    const std::int32_t amount = damage::rollBetween(lo, hi);
    k.payLife();
    // A pact that costs the hero his last life gives him nothing: the dead gain no mana.
    k.hero.addMana(amount);
    SpellCast::sound(kManaSound);
    return true;
}

// Fills in what the timed spells have in common. The modifiers are left for the caller to set, and
// infravision sets none.
TimedEffectRecord timedEffect(std::int32_t durationMs, std::uint8_t flag, std::int32_t value) {
    TimedEffectRecord r;
    r.kind = kEffectTimed;
    r.remaining = durationMs;
    r.flag = flag;
    // The record's value and second value.
    r.stackCount = value;
    r.maxStacks = 0;
    return r;
}

// All bonuses grow with the spell level, but only chance to hit also grows with the character
// level. At spell level 10 and character level 20 it is 20 * 10 / 4 + 25 = 75, attack speed is 35
// and cast speed 15. The divisions are whole-number ones, so multiplying before dividing by 4
// keeps precision.
bool castInsanity(const SpellCast& k) {
    const std::int32_t L = k.caster.spellLevel(kInsanity);
    const std::int32_t v = k.caster.level();
    TimedEffectRecord r = timedEffect(static_cast<std::int32_t>(k.effect()), 0, 0);
    r.modifiers = {{{kAttackSpeedEntry, L + 25, 0},
                    {kCastSpeedEntry, L / 2 + 10, 0},
                    {kHitRecoveryEntry, L + 25, 0},
                    {kWalkSpeedEntry, L + 25, 0},
                    {kChanceToHitEntry, v * L / 4 + 25, 0},
                    {kAddedDamageEntry, L + 5, 0}}};
    k.hero.setTimedEffect(kInsanityEffect, r);
    k.payLife();
    SpellCast::sound(kEffectSound);
    return true;
}

// Needs a single modifier, whose two numbers are the low and high ends of the added fire damage.
bool castSacrifice(const SpellCast& k) {
    TimedEffectRecord r = timedEffect(static_cast<std::int32_t>(k.effect()), 1, 1);
    r.modifiers[0] = {kFireDamageEntry, spellDamage(k.caster, kSacrifice, true),
                      spellDamage(k.caster, kSacrifice, false)};
    k.hero.setTimedEffect(kSacrificeEffect, r);
    SpellCast::sound(kEffectSound);
    return true;
}

bool castInfravision(const SpellCast& k) {
    SpellCast::sound(kInfravisionSound);
    k.hero.setTimedEffect(kInfravisionEffect, timedEffect(kInfravisionMs, 1, 0));
    return true;
}

// Takes the hero to the nearest active transition of the level. Refused when there is none, when
// its cell is not free to walk on, or when the hero cannot be placed there.
bool castWarp(const SpellCast& k) {
    std::vector<LevelTransition> transitions;
    if (!k.level.collectActiveTransitions(transitions)) return false;
    // Starts from a cell far off any ordinary map, so that the first real transition replaces it.
    // If nothing does, the grid check below turns the cast down.
    TilePoint nearest{0xFFFF, 0xFFFF};
    std::int32_t best = tileDistance(k.casterCell, nearest);
    for (const LevelTransition& t : transitions) {
        const TilePoint at{t.x, t.y};
        const std::int32_t d = tileDistance(k.casterCell, at);
        // Strictly nearer, so of several transitions at the same distance the first in the list
        // wins.
        if (d < best) {
            best = d;
            nearest = at;
        }
    }
    const TileGrid& grid = k.level.grid();
    if (!grid.contains(nearest) || !grid.isCellFree(nearest.x, nearest.y, kWalkMask)) return false;
    if (!k.hero.placeAt(nearest)) return false;
    k.payMana();
    SpellCast::sound(kTeleportSound);
    return true;
}

// The move comes before the payment: when moveNear finds no place, the cast ends with nothing
// spent and no sound.
bool teleportNear(const SpellCast& k, TilePoint cell) {
    if (!k.hero.moveNear(cell)) return false;
    k.payMana();
    SpellCast::sound(kTeleportSound);
    return true;
}

bool castPhasing(const SpellCast& k) {
    // Whole-number division, so the reach grows by one cell every three spell levels. At level 7 d
    // is 2: the search is given 6 and 10, and a cell counts from distance 8 on.
    const std::int32_t d = k.caster.spellLevel(kPhasing) / 3;
    TilePoint found{0, 0};
    for (std::int32_t attempt = 0; attempt < kPhasingTries; ++attempt) {
        const bool landed =
            k.level.findRandomFreeCellAround(k.casterCell, kWalkMask, d + 4, d + 8, found);
        // Cells that are too near are thrown back for another try. The first one far enough
        // settles the cast, whether or not the hero can then land there.
        if (tileDistance(found, k.casterCell) < d + 6) continue;
        return landed && teleportNear(k, found);
    }
    return false;
}

// Used for both the aimed cell and the caster's own, so that each attempt pays only if the manager
// really opened the portal.
bool openPortal(const SpellCast& k, TownPortalManager& portals, std::int32_t portalId,
                TilePoint cell) {
    if (!portals.open(portalId, k.level, cell)) return false;
    k.payMana();
    return true;
}

bool castTownPortal(const SpellCast& k) {
    TownPortalManager& portals = TownPortalManager::instance();
    // The portal is opened under the hero's own entity id.
    const std::int32_t portalId = k.hero.entityRef().id;
    // In the town, or before any town was built, a portal would lead nowhere.
    if (k.level.number == 0 || !portals.town()) {
        k.hero.showNotice(kNoPortalHereNotice);
        return false;
    }
    // An aimed portal is tried first. If no free cell lies near the target, or the portal is
    // refused there, control falls through to the hero's own cell below, and the notice appears
    // only when that fails too.
    if (k.targetSeen()) {
        // A quest tile opens its own portal, for free.
        if (k.level.world()->openPortalOnQuestTile(k.target)) return true;
        TilePoint cell;
        if (k.level.findFreeCellNear(k.target, kPortalCellReach, kWalkMask, true, cell) &&
            openPortal(k, portals, portalId, cell)) {
            return true;
        }
    }
    if (openPortal(k, portals, portalId, k.casterCell)) return true;
    k.hero.showNotice(kNoPortalHereNotice);
    return false;
}

// The mana is paid on entering the targeting mode, before a target has been picked.
bool castTelekinesis(const SpellCast& k) {
    k.payMana();
    k.hero.targetWithSpell(kTelekinesis, kTelekinesisMode);
    SpellCast::sound(kTelekinesisSound);
    return true;
}

// Like telekinesis, paid when the mode starts; the inventory is opened first so that there are
// items to point at.
bool castIdentify(const SpellCast& k) {
    k.payMana();
    k.hero.openInventoryUnlessDocked();
    k.hero.targetWithSpell(kIdentify, kIdentifyMode);
    return true;
}

}  // namespace

// Must list the same ids as the switch in castSelfSpell. A new spell needs a case in both: an id
// added only here would be claimed as a self spell and then refused.
bool isSelfSpell(std::int32_t spellId) {
    switch (spellId) {
        case kHealing:
        case kDarkPact:
        case kInsanity:
        case kSacrifice:
        case kInfravision:
        case kWarp:
        case kPhasing:
        case kTeleport:
        case kTownPortal:
        case kTelekinesis:
        case kIdentify:
            return true;
        default:
            return false;
    }
}

bool castSelfSpell(const SpellCast& cast) {
    // The portal handler uses the level's world without checking it, so a level outside any world
    // is turned away here for all spells.
    if (!cast.level.world()) return false;
    switch (cast.spellId) {
        case kHealing:
            return castHealing(cast);
        case kDarkPact:
            return castDarkPact(cast);
        case kInsanity:
            return castInsanity(cast);
        case kSacrifice:
            return castSacrifice(cast);
        case kInfravision:
            return castInfravision(cast);
        case kWarp:
            return castWarp(cast);
        case kPhasing:
            return castPhasing(cast);
        case kTeleport:
            // Teleport has no search of its own: the aimed cell goes straight to the shared
            // landing step.
            return teleportNear(cast, cast.target);
        case kTownPortal:
            return castTownPortal(cast);
        case kTelekinesis:
            return castTelekinesis(cast);
        case kIdentify:
            return castIdentify(cast);
        default:
            return false;
    }
}
