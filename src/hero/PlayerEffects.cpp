// The hero's own timed effects: the ones built in code for shrines, fountains and skill
// follow-ups, the curses hits lay, the hiding effect's end, kill experience and level-ups.
#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "hero/AbilityTables.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"

namespace {

using S = CharacterStats;

// Skills whose values the effects read.
// The effect that doubles as the experience shrine's.
constexpr std::int32_t kExperienceEffect = TimedEffects::kExperienceShrine;
constexpr double kExperienceFactor = 1.5;
constexpr std::int32_t kLevelUpSound = 61;
constexpr std::int32_t kStealthBreakSound = 90;
constexpr std::int32_t kStealthAfterEffect = 20;

// The flag is 0 here, while applyEffectById starts its own record with 1. The modifiers are left
// at their defaults for the caller to fill.
TimedEffectRecord lasting(std::int32_t ms) {
    TimedEffectRecord record;
    record.kind = kEffectTimed;
    record.remaining = ms;
    record.flag = 0;
    record.stackCount = 0;
    return record;
}

}  // namespace

double Player::skillValue(std::int32_t skill, std::int32_t which) const {
    return AbilityTables::current().skillValue(skill, which, stats);
}

// Builds one record for the id and stores it at the end. Amounts that depend on the level are
// worked out once, here, with integer division, so a later level-up does not change a record
// already stored.
void Player::applyEffectById(std::int32_t id) {
    const std::int32_t L = stats.level();
    TimedEffectRecord r;
    r.kind = kEffectTimed;
    r.remaining = 0;
    r.flag = 1;
    r.stackCount = 0;
    r.maxStacks = 0;
    // This refers to the array inside r and stays valid when shrine() assigns a whole new record
    // to r. That assignment also resets the modifiers, so shrine() has to run before any m[] is
    // written.
    auto& m = r.modifiers;
    // The shrines' and fountains' effects last five minutes (the resistances ten) at flag 0.
    auto shrine = [&](std::int32_t ms) { r = lasting(ms); };
    switch (id) {
        case 15:
            r.remaining = 2500;
            m[0] = {S::Armour, -3 * L, 0};
            break;
        case 16:
            r.remaining = 3500;
            m[0] = {S::Armour, static_cast<std::int32_t>(skillValue(skillid::kValiantStrike, 3)),
                    0};
            break;
        case 17: {
            r.kind = kEffectStacking;
            r.remaining = 5000;
            // The count already reached is carried into the new record; starting from 0 would lose
            // the stacks built up so far.
            r.stackCount = effects.stackCount(17);
            r.maxStacks = static_cast<std::int32_t>(skillValue(skillid::kFrenzy, 3));
            const auto f = static_cast<std::int32_t>(skillValue(skillid::kFrenzy, 2));
            // The cap at -1 keeps both values a penalty: -0.5 truncates to 0 and becomes -1, while
            // -8 stays -8.
            const auto g = std::min(static_cast<std::int32_t>(skillValue(skillid::kFrenzy, 5)), -1);
            const auto h = std::min(static_cast<std::int32_t>(skillValue(skillid::kFrenzy, 4)), -1);
            m[0] = {S::AttackSpeed, f, 0};
            m[1] = {S::WalkSpeed, f, 0};
            m[2] = {S::AllResistances, g, 0};
            m[3] = {S::Armour, h, 0};
            m[4] = {S::ToHit, f, 0};
            m[5] = {S::DamagePercent, f, 0};
            break;
        }
        case 19:
            // Level 10 gives 22 seconds; from level 48 on the limit of 60 seconds holds.
            shrine(std::min((L + 12) * 1000, 60000));
            // lasting() leaves the count at 0, which checks such as the one in breakEffect19 read
            // as absent, so an effect that is looked up by its count needs a 1 here.
            r.stackCount = 1;
            m[0] = {S::WalkSpeed, -10, 0};
            // Each division truncates on its own: level 20 gives 16 + 10 + 5 = 31.
            m[1] = {S::AddedDamage, L * L / 25 + L / 2 + 5, 0};
            m[2] = {S::CriticalChance, 25, 0};
            break;
        case 20:
            shrine(5000);
            r.stackCount = 1;
            // At level 30 this is 30 + 60 + 10 = 100 armour, and the next line gives 12 + 7 + 1 =
            // 20.
            m[0] = {S::Armour, L + L * L / 15 + 10, 0};
            m[1] = {S::DamageTaken, L * L / 75 + L / 4 + 1, 0};
            m[2] = {S::WalkSpeed, 20, 0};
            break;
        case 27:
            shrine(300000);
            m[0] = {S::Armour, L * L / 15 + 2 * L + 5, 0};
            break;
        case 28:
            shrine(300000);
            m[0] = {S::DamagePercent, 150, 0};
            m[1] = {S::ToHit, L * L / 15 + 2 * L + 25, 0};
            break;
        case 29:
            shrine(300000);
            // The squared part is 0 below level 10, so the amount starts at 5; level 20 gives 9.
            m[0] = {S::ManaRegeneration, L * L / 100 + 5, 0};
            break;
        case 30:
            shrine(300000);
            m[0] = {S::AttackSpeed, 25, 0};
            m[1] = {S::CastSpeed, 25, 0};
            m[2] = {S::WalkSpeed, 10, 0};
            break;
        case 31:
            shrine(300000);
            m[0] = {S::MagicResistance, L + 25, 0};
            break;
        case 32:
            shrine(600000);
            m[0] = {S::FireResistance, L + 25, 0};
            break;
        case 33:
            shrine(600000);
            m[0] = {S::LightningResistance, L + 25, 0};
            break;
        case 34:
            shrine(300000);
            // No modifier is set, so the count alone shows that this effect is there.
            r.stackCount = 1;
            break;
        case 35:
            shrine(300000);
            m[0] = {S::AllSpellLevels, 2, 0};
            break;
        case 36:
            shrine(300000);
            m[0] = {S::Dexterity, L / 2 + 5, 0};
            break;
        case 37:
            shrine(300000);
            m[0] = {S::Strength, L / 2 + 5, 0};
            break;
        case 38:
            shrine(300000);
            m[0] = {S::Magic, L / 2 + 5, 0};
            break;
        case 39:
            shrine(300000);
            m[0] = {S::Vitality, L / 2 + 5, 0};
            break;
        case 40: {
            shrine(300000);
            // A shuffle bag of the four attributes: each push swaps the newcomer with a random
            // one; the last two are raised and lowered.
            std::int32_t bag[4];
            std::int32_t count = 0;
            // Relies on Strength to Vitality being four consecutive values, as bag has room for
            // exactly four.
            for (std::int32_t attribute = S::Strength; attribute <= S::Vitality; ++attribute) {
                bag[count] = attribute;
                ++count;
                // The count already includes the newcomer, so it may stay in its own place. The
                // first round can only give 0 but still uses up one random number.
                const std::int32_t other = crt::rand() % count;
                std::swap(bag[count - 1], bag[other]);
            }
            // The bag holds each attribute once, so the two always differ: at level 10 one gains
            // 10 and another loses 10.
            m[0] = {bag[3], L, 0};
            m[1] = {bag[2], -L, 0};
            break;
        }
        default:
            // The starting record, which ends at the next update.
            break;
    }
    effects.set(id, r);
}

// The amount goes into the modifier with the sign it came with, so a curse has to be passed as a
// negative number. An id without a case is stored with no time and no modifier.
void Player::applyHitEffect(std::int32_t amount, std::int32_t id, std::int32_t durationMs) {
    TimedEffectRecord r;
    r.kind = kEffectStacking;
    r.flag = 1;
    r.stackCount = effects.stackCount(id);
    r.remaining = 0;
    switch (id) {
        case 21:
            // This effect has a fixed length of five minutes; durationMs is ignored.
            r.remaining = 300000;
            r.maxStacks = 10000;
            r.modifiers[0] = {S::Vitality, amount, 0};
            break;
        case 22:
        case 23:
        case 24:
        case 25:
        case 26: {
            static constexpr std::int32_t kStat[] = {S::AllResistances, S::MagicResistance,
                                                     S::LightningResistance, S::FireResistance,
                                                     S::ColdResistance};
            // A duration of 0 stands for the default of one minute.
            r.remaining = durationMs != 0 ? durationMs : 60000;
            r.maxStacks = 100;
            // The table follows the order of the ids: 24 gives index 2, LightningResistance.
            r.modifiers[0] = {kStat[id - 22], amount, 0};
            break;
        }
        default:
            break;
    }
    effects.set(id, r);
}

// Does nothing unless the effect is there, so callers need not check first. With keep set, the
// effect still ends with its sound, but the follow-up effect is not applied.
void Player::breakEffect19(bool keep) {
    if (effects.stackCount(TimedEffects::kStealth) < 1) return;
    effects.remove(TimedEffects::kStealth);
    playMisc(kStealthBreakSound, 1.0f);
    if (!keep) applyEffectById(kStealthAfterEffect);
}

std::int32_t Player::gainKillExperience(std::int32_t type, std::int32_t monsterLevel,
                                        std::int32_t baseExperience) {
    // A dead hero gets neither the experience nor the kill count.
    if (!isAlive()) return 0;
    double x = baseExperience;
    if (effects.stackCount(kExperienceEffect) != 0) x *= kExperienceFactor;
    // A type outside the table is not counted, but the kill still pays experience.
    if (type >= 0 && type < CharacterStats::kMonsterKindCount) stats.killCounts[type] += 1;
    // The fraction is cut off after the factor: a base of 15 becomes 22.5 and goes in as 22.
    const std::uint32_t gain = stats.addExperience(monsterLevel, static_cast<std::int32_t>(x));
    // The gain is unsigned, so it is capped before the cast; a larger one would turn negative.
    // Only the reported number is capped, after the experience has been added.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(gain, 0x7FFFFFFF));
}

void Player::onLevelUp() {
    playInterfaceSound(kLevelUpSound);
    // Quests need the number of the current level, so this step is skipped without a map; the
    // sound and the equipment check are not.
    if (map_) quests.activate(map_->levelNumber(), stats.level());
    inventory.recheckEquipment();
}

void Player::recheckEquipment() {
    inventory.recheckEquipment();
}

void Player::updateLightRadius() {
    light.setRadius(stats.total(CharacterStats::LightRadius));
}

void Player::removeQuickSlotSpell(std::int32_t spell) {
    // The slots belong to the process-wide controller, and instance() creates it if it does not
    // exist yet.
    PlayerController::instance().quickSlots.removeSpell(spell);
}

void Player::playInterfaceSound(std::int32_t id) {
    GameHost* host = GameHost::current();
    // Goes straight to the mixer with no position, so it needs no map; without a host or mixer it
    // stays silent.
    if (host && host->mixer()) host->mixer()->playInterfaceSound(id, 1.0f);
}

void Player::playMisc(std::int32_t id, float pitch) const {
    // Played at the hero's pixel position through the map, so a hero without a map makes no sound.
    if (map_) map_->playSound(id, pitch, pixelX, pixelY);
}

void Player::playCry(std::int32_t kind) const {
    if (map_) map_->playHeroCry(heroClass, kind, pixelX, pixelY);
}
