// The handlers that carry out the hero's spells and skills once the action manager has let a
// request through. Each checks its own conditions and pays the cost only when it acts.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

class Caster;

class AbilityHandlers {
  public:
    virtual ~AbilityHandlers() = default;
    // True when the spell or skill was carried out; a refusal costs nothing.
    virtual bool castSpell(Caster& caster, TilePoint casterCell, TilePoint target,
                           std::int32_t spellId, double cost) = 0;
    virtual bool useSkill(Caster& caster, TilePoint casterCell, TilePoint target,
                          std::int32_t skillId, double cost) = 0;
};
