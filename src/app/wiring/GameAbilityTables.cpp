// The hero's questions about abilities answered from the combat code's tables and formulas.
#include "app/wiring/GameAbilityTables.h"

#include "combat/PlayerCaster.h"
#include "combat/SkillFormulas.h"
#include "combat/SkillTable.h"
#include "combat/SpellFormulas.h"
#include "combat/SpellTable.h"

namespace {

// Shown in the ability lists.
constexpr std::int32_t kListed = spellflag::kInAbilityPopup;

}  // namespace

// Answers the hero's ability questions by looking up table rows or by running the combat formulas
// on the hero's stats. One shared object is installed; being static, it outlives this call, so the
// installed pointer stays valid. The object holds no data of its own here: each answer comes from
// the ability number and the stats passed in.
void GameAbilityTables::installForTheHero() {
    static const GameAbilityTables tables;
    AbilityTables::install(&tables);
}

bool GameAbilityTables::skillAvailable(std::int32_t skill) const {
    const SpellInfo* row = skillInfo(skill);
    // A skill without a row counts as not available.
    return row && (row->powerModifiers & powermod::kSkillExists) != 0;
}

bool GameAbilityTables::skillListed(std::int32_t skill) const {
    return (::skillFlags(skill) & kListed) != 0;
}

bool GameAbilityTables::spellListed(std::int32_t spell) const {
    return (::spellFlags(spell) & kListed) != 0;
}

std::int32_t GameAbilityTables::spellMagicRequirement(std::int32_t spell) const {
    const SpellInfo* row = spellInfo(spell);
    // A spell without a row gives 0, the same answer as a row that requires nothing.
    return row ? row->scrollRequirement : 0;
}

double GameAbilityTables::skillEffectValue(std::int32_t skill, const CharacterStats& hero) const {
    // The formulas work on a caster, so the stats are wrapped in one for the length of the call.
    // The :: is needed because the member of the same name hides the free function.
    return ::skillEffectValue(PlayerCaster(hero), skill);
}

double GameAbilityTables::skillValue(std::int32_t skill, std::int32_t which,
                                     const CharacterStats& hero) const {
    const PlayerCaster caster(hero);
    // Value 1 is the same number that skillEffectValue gives; anything outside 1 to 5 answers 0.
    switch (which) {
        case 1:
            return ::skillEffectValue(caster, skill);
        case 2:
            return skillEffectValue2(caster, skill);
        case 3:
            return skillEffectValue3(caster, skill);
        case 4:
            return skillEffectValue4(caster, skill);
        case 5:
            return skillEffectValue5(caster, skill);
        default:
            return 0;
    }
}

double GameAbilityTables::spellExtraValue(std::int32_t spell, const CharacterStats& hero) const {
    // This formula takes the spell first and the caster second, the reverse of the cost formulas
    // below.
    return ::spellExtraValue(spell, PlayerCaster(hero));
}

double GameAbilityTables::skillCost(std::int32_t skill, const CharacterStats& hero) const {
    return ::skillCost(PlayerCaster(hero), skill);
}

double GameAbilityTables::spellCost(std::int32_t spell, const CharacterStats& hero) const {
    return ::spellCost(PlayerCaster(hero), spell);
}

std::int32_t GameAbilityTables::skillFlags(std::int32_t skill) const {
    // Without the :: this would call itself endlessly; the same holds for spellFlags.
    return ::skillFlags(skill);
}

std::int32_t GameAbilityTables::spellFlags(std::int32_t spell) const {
    return ::spellFlags(spell);
}
