// The spells that act through map effects or direct hits instead of missiles: the fire and
// lightning walls, the flash around the caster, the apocalypse on every monster in sight, the
// petrifying touch and the two healing touches that reach a hero at the target.
#pragma once
#include <cstdint>
#include <vector>

#include "combat/SpellCast.h"

class Level;

bool isAreaSpell(std::int32_t spellId);
// True once paid. Refused (false, nothing paid, nothing made) for a target out of sight, a
// stone curse with no target near its cell, and ids of other spells.
bool castAreaSpell(const SpellCast& cast);

// The neighbour of a cell across a direction 0..7, to one side (side set) or the other.
TilePoint perpendicularStep(bool side, TilePoint cell, std::int32_t direction);
// The cells a wall of that direction covers around its target, in the order its pieces rise:
// the target itself when reached and not solid for walking, then up to 5 cells to each side
// until one is outside, unreached or solid.
std::vector<TilePoint> wallCells(const Level& level, TilePoint target, std::int32_t direction);
