// Starting, stacking, counting down and ending the hero's timed effects.
#include "hero/TimedEffects.h"

#include "hero/CharacterStats.h"
#include "hero/TimedEffectsOwner.h"

namespace {

// The hero's lines when a two-stage effect starts and when its after-effect sets in.
constexpr std::int32_t kInsanitySpeech = 60;
constexpr std::int32_t kRageSpeech = 70;
constexpr std::int32_t kAfterEffectSpeech = 72;

constexpr std::int32_t kInsanityAfterMs = 15000;
constexpr std::int32_t kRageAfterMs = 12000;
// Rage's fourth modifier carries in value2 the life percent it fills the hero up to.
constexpr int kRageLifeModifier = 3;

// A stacking record takes the running one's count one further and, below its maximum, adds the
// running values of the same stats; at the maximum the sum stays and only the time is renewed.
void stackOnto(TimedEffectRecord& next, const TimedEffectRecord& running) {
    next.stackCount += 1;
    const bool atMaximum = next.stackCount >= next.maxStacks;
    if (atMaximum) next.stackCount = next.maxStacks;
    for (std::size_t i = 0; i < next.modifiers.size(); ++i) {
        EffectModifier& mine = next.modifiers[i];
        const EffectModifier& old = running.modifiers[i];
        // Modifiers pair up by slot, not by a search for the stat: a stat that sits in another
        // slot of the running record is not carried over.
        if (mine.statId != old.statId) continue;
        if (atMaximum) {
            mine.value = old.value;
            mine.value2 = old.value2;
        } else {
            mine.value += old.value;
            mine.value2 += old.value2;
        }
    }
}

// The count of 1 marks the second stage: runEndAction starts an after-effect only at 0, so this
// record ends without starting another. The modifiers are left empty for the caller to fill.
TimedEffectRecord afterEffectOf(const TimedEffectRecord& ended, std::int32_t remaining) {
    TimedEffectRecord next;
    next.kind = ended.kind;
    next.flag = ended.flag;
    next.remaining = remaining;
    next.stackCount = 1;
    next.maxStacks = 0;
    return next;
}

}  // namespace

// The old modifiers go out before the new ones come in, because a stacked record already contains
// the old values. With +10 running and a stacking +5 that is summed, the bonus loses 10 and gains
// 15. The record is copied first, so it may even refer to the entry erased here.
void TimedEffects::set(std::int32_t id, const TimedEffectRecord& record) {
    TimedEffectRecord next = record;
    auto running = effects_.find(id);
    if (running != effects_.end()) {
        // Replaced, not ended: the old effect's end action does not run.
        applyModifiers(running->second, -1);
        if (next.kind == kEffectStacking) stackOnto(next, running->second);
        effects_.erase(running);
    }
    effects_[id] = next;
    applyModifiers(next, 1);
    afterSet(id);
}

void TimedEffects::remove(std::int32_t id) {
    // Uses a list of its own instead of ending_, so that a removal requested by the owner during
    // endAll does not change the list being walked.
    if (isActive(id)) endAll(std::vector<std::int32_t>{id});
}

void TimedEffects::update(std::int32_t elapsedMs) {
    ending_.clear();
    // Expired ids are only collected here, since endAll erases from the map and may insert into
    // it. An effect with 16 ms left ends in a 16 ms frame. Overshoot is not carried on: an
    // after-effect started now has its full time.
    for (auto& [id, effect] : effects_) {
        if (effect.kind == kEffectUntilLevelEntry) continue;
        effect.remaining -= elapsedMs;
        if (effect.remaining < 1) ending_.push_back(id);
    }
    if (!ending_.empty()) endAll(ending_);
}

void TimedEffects::endLevelEffects() {
    ending_.clear();
    for (const auto& [id, effect] : effects_) {
        if (effect.kind == kEffectUntilLevelEntry) ending_.push_back(id);
    }
    if (!ending_.empty()) endAll(ending_);
}

void TimedEffects::endAll(const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids) {
        auto running = effects_.find(id);
        // The end action of an earlier id may already have removed this one.
        if (running == effects_.end()) continue;
        // A copy, because the end action still needs the modifiers after the erase. The erase must
        // come before that action: Insanity and Rage set the same id again, and an entry still
        // present would have its modifiers taken out twice.
        const TimedEffectRecord ended = running->second;
        applyModifiers(ended, -1);
        effects_.erase(running);
        runEndAction(ended, id);
    }
}

void TimedEffects::clear() {
    for (const auto& [id, effect] : effects_) applyModifiers(effect, -1);
    effects_.clear();
}

std::int32_t TimedEffects::stackCount(std::int32_t id) const {
    // A result of 0 is ambiguous: the first stage of Insanity or Rage also counts 0. isActive
    // tells the two apart.
    const TimedEffectRecord* effect = find(id);
    return effect ? effect->stackCount : 0;
}

// The pointer lasts only until the effect ends or is set again, as both erase the entry.
const TimedEffectRecord* TimedEffects::find(std::int32_t id) const {
    auto running = effects_.find(id);
    return running == effects_.end() ? nullptr : &running->second;
}

void TimedEffects::listActive(std::vector<EffectDisplayRow>& out) const {
    for (const auto& [id, effect] : effects_) {
        const EffectDisplayRow* info = timedEffectInfo(id);
        if (!info) continue;
        EffectDisplayRow row = *info;
        row.remainingMs = effect.remaining;
        row.stackCount = effect.stackCount;
        const bool curse = id == 15 || (id >= 20 && id <= 26) || id == 40;
        // Both stages share one id, so the count decides the column: 0 stays in the first, 1 goes
        // to the second. Only the low byte is replaced, turning 0x100 into 0x101 and keeping the
        // icon bit.
        const bool afterEffect = (id == kInsanity || id == kRage) && effect.stackCount != 0;
        if (curse || afterEffect)
            row.column = (row.column & ~0xFF) | EffectDisplayRow::kSecondColumn;
        out.push_back(row);
    }
}

// Effects on the same stat add up, and sign -1 undoes exactly what +1 did. This holds only while
// the modifiers of a stored record stay unchanged, so a running effect is altered through set.
void TimedEffects::applyModifiers(const TimedEffectRecord& record, std::int32_t sign) {
    if (!stats_) return;
    for (const EffectModifier& modifier : record.modifiers) {
        // Id 0 is the empty modifier; anything past the table is a damaged record.
        if (modifier.statId <= 0 || modifier.statId >= CharacterStats::kStatCount) continue;
        StatEntry& entry = stats_->bonus[static_cast<std::size_t>(modifier.statId)];
        entry.value += sign * modifier.value;
        entry.value2 += sign * modifier.value2;
    }
}

void TimedEffects::afterSet(std::int32_t id) {
    // The entry must exist already; the index operator would otherwise create an empty effect. The
    // reference is to the stored record, after any stacking.
    const TimedEffectRecord& effect = effects_[id];
    switch (id) {
        case kInfravision:
            if (owner_) owner_->setSenseMonsters(true);
            break;
        case kInsanity:
            if (!owner_) break;
            if (effect.stackCount == 0) owner_->playSpeech(kInsanitySpeech);
            if (effect.stackCount == 1) owner_->playSpeech(kAfterEffectSpeech);
            break;
        case kRage:
            if (!owner_) break;
            if (effect.stackCount == 0) {
                owner_->playSpeech(kRageSpeech);
                // With a target of 50 and life at 30 percent, 20 is restored; at 50 or above
                // nothing happens.
                const std::int32_t missing =
                    effect.modifiers[kRageLifeModifier].value2 - lifePercent();
                if (missing >= 1) owner_->restoreLifePercent(missing);
            }
            if (effect.stackCount == 1) owner_->playSpeech(kAfterEffectSpeech);
            break;
        default:
            break;
    }
}

void TimedEffects::runEndAction(const TimedEffectRecord& ended, std::int32_t id) {
    switch (id) {
        case kInfravision:
            if (owner_) owner_->setSenseMonsters(false);
            break;
        case kInsanity: {
            // Only the first stage leaves the weakness behind; the weakness itself leaves nothing.
            if (ended.stackCount != 0) break;
            // The effect is already out of the map, so the set below starts afresh and stacks onto
            // nothing.
            TimedEffectRecord weakness = afterEffectOf(ended, kInsanityAfterMs);
            for (int i = 0; i < 4; ++i) {
                const EffectModifier& haste = ended.modifiers[static_cast<std::size_t>(i)];
                // Each haste is turned into an equal loss, cast speed into a double one: +20
                // becomes -40 there and -20 elsewhere.
                const std::int32_t factor = haste.statId == CharacterStats::CastSpeed ? 2 : 1;
                weakness.modifiers[static_cast<std::size_t>(i)] = {haste.statId,
                                                                   -haste.value * factor, 0};
            }
            // The regeneration loss grows with the level: -35 at level 30, and -5 without stats.
            const std::int32_t level = stats_ ? stats_->level() : 0;
            weakness.modifiers[4] = {CharacterStats::AllResistances, -100, 0};
            weakness.modifiers[5] = {CharacterStats::LifeRegeneration, -5 - level, 0};
            set(id, weakness);
            break;
        }
        case kRage: {
            if (ended.stackCount != 0) break;
            TimedEffectRecord lethargy = afterEffectOf(ended, kRageAfterMs);
            for (int i = 0; i < 3; ++i) {
                const EffectModifier& boost = ended.modifiers[static_cast<std::size_t>(i)];
                // Integer division drops the fraction, so a boost of 15 leaves -7. The life
                // modifier in the fourth slot is not carried over.
                lethargy.modifiers[static_cast<std::size_t>(i)] = {boost.statId, -(boost.value / 2),
                                                                   0};
            }
            set(id, lethargy);
            break;
        }
        // The modifiers are already taken out here, so the items are tested without them.
        case 11:
        case 12:
        case 13:
        case 14:
        case 40:
            // Elixirs and the fountain change attributes, which the worn items depend on.
            if (owner_) owner_->recheckEquipment();
            break;
        default:
            break;
    }
}

std::int32_t TimedEffects::lifePercent() const {
    if (!stats_) return 0;
    const double maximum = stats_->maxLife();
    if (maximum <= 0) return 0;
    // The fraction is cut off: 199 of 400 life gives 49.
    return static_cast<std::int32_t>(stats_->currentLife() / maximum * 100);
}
