// The skills the action manager carries out itself: the targeting skills, the valiant strike's
// area hit and the skills that put a timed effect on the hero.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

class Caster;
class CastingHero;
class Level;

// True for the skills handled here; none refuses. Those that cost pay their cost.
bool useHeroSkill(Level& level, Caster& caster, CastingHero& hero, TilePoint target,
                  std::int32_t skillId, double cost);
