// Hands each admitted cast to the handler of its family.
#include "combat/HeroAbilities.h"

#include "combat/ActionManager.h"
#include "combat/AreaSpells.h"
#include "combat/GolemSpell.h"
#include "combat/MissileSpells.h"
#include "combat/SelfSpells.h"
#include "combat/SkillHandlers.h"

// Passes a cast to the first family that claims its spell id, wrapped in a SpellCast that all four
// spell handlers take, and a skill straight to useHeroSkill, refusing both while the action
// manager has no level.
bool HeroAbilities::castSpell(Caster& caster, TilePoint casterCell, TilePoint target,
                              std::int32_t spellId, double cost) {
    Level* level = actions_.level();
    if (!level) return false;
    const SpellCast cast{*level, caster, hero_, casterCell, target, spellId, cost};
    if (isMissileSpell(spellId)) return castMissileSpell(cast);
    if (isAreaSpell(spellId)) return castAreaSpell(cast);
    if (isSelfSpell(spellId)) return castSelfSpell(cast);
    if (spellId == kGolemSpellId) return castGolem(cast);
    return false;
}

// The cost is not charged here: it goes on to useHeroSkill, whose answer is returned unchanged.
bool HeroAbilities::useSkill(Caster& caster, TilePoint, TilePoint target, std::int32_t skillId,
                             double cost) {
    Level* level = actions_.level();
    if (!level) return false;
    return useHeroSkill(*level, caster, hero_, target, skillId, cost);
}
