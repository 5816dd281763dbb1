// The hero's ability handlers as the action manager calls them: the missile, area and self
// spells and the skills it carries out itself, acting in the level the manager is bound to.
#pragma once
#include "combat/AbilityHandlers.h"

class ActionManager;
class CastingHero;

class HeroAbilities : public AbilityHandlers {
  public:
    HeroAbilities(ActionManager& actions, CastingHero& hero) : actions_(actions), hero_(hero) {}

    // A spell of no family here is refused.
    bool castSpell(Caster& caster, TilePoint casterCell, TilePoint target, std::int32_t spellId,
                   double cost) override;
    bool useSkill(Caster& caster, TilePoint casterCell, TilePoint target, std::int32_t skillId,
                  double cost) override;

  private:
    ActionManager& actions_;
    CastingHero& hero_;
};
