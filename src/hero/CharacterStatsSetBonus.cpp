// The bonuses of item sets on the hero: exchanged as the count of worn pieces changes, each
// bonus turned into changes of the bonus stat entries.
#include <cstdlib>

#include "hero/CharacterStats.h"
#include "hero/StatsOwner.h"
#include "items/ItemDatabase.h"
#include "items/ItemProperties.h"

void CharacterStats::applySetBonus(std::int32_t setId, std::int32_t pieces, bool apply) {
    const itemdata::ItemSetRecord& set = itemdb::itemSetRecord(setId);
    const int sign = apply ? 1 : -1;
    // Only the count that makes the set whole reads the full list; any other count, more
    // pieces than the set has included, reads the partial bonuses it reaches.
    if (pieces == set.pieceCount) {
        if (apply && set.completeSound >= 0 && owner) owner->playInterfaceSound(set.completeSound);
        for (const itemdata::SetProperty& bonus : set.fullBonuses) {
            if (bonus.code != 0) applyItemProperty(bonus.code, bonus.value, bonus.value2, sign);
        }
        return;
    }
    for (const itemdata::SetProperty& bonus : set.partialBonuses) {
        if (bonus.code != 0 && bonus.piecesNeeded <= pieces)
            applyItemProperty(bonus.code, bonus.value, bonus.value2, sign);
    }
}

void CharacterStats::applyItemProperty(std::int32_t code, std::int32_t p, std::int32_t q,
                                       int sign) {
    using itemprop::Effect;
    constexpr std::int32_t kAllResistancesLost = 255;
    const itemprop::CodeEffect e = itemprop::setBonusEffect(code);
    StatEntry* entry = e.stat >= 0 && e.stat < kStatCount ? &bonus[std::size_t(e.stat)] : nullptr;
    switch (e.effect) {
        case Effect::Add:
            if (entry) entry->value += sign * p;
            return;
        case Effect::AddPair:
            if (entry) {
                entry->value += sign * p;
                entry->value2 += sign * q;
            }
            return;
        case Effect::ResistancesLost:
            if (entry) entry->value -= sign * kAllResistancesLost;
            return;
        case Effect::LightPercent:
            bonus[LightRadius].value +=
                static_cast<std::int32_t>(sign * p / 100.0 * base[LightRadius].value);
            if (owner) owner->updateLightRadius();
            return;
        case Effect::ManaPercent:
            manaPercent += sign * p;
            return;
        case Effect::LifePercent:
            lifePercent += sign * p;
            return;
        case Effect::SpellLevels: {
            const std::int32_t spell = std::abs(p);
            if (spell >= kSpellCount) return;
            spellBonus[std::size_t(spell)] += sign * q;
            if (sign < 0 && spells[std::size_t(spell)].level <= 0 && owner)
                owner->removeQuickSlotSpell(spell);
            return;
        }
        case Effect::MonsterForm:
            applyFormProperty(sign > 0 ? p : 0, q);
            return;
        default:
            return;
    }
}
