// Difficulty scaling of the monster tables: a row's hit points, level, experience,
// resistances, to-hit and damage for a power value and the difficulty of the level in play.
#pragma once
#include <array>
#include <cstdint>

#include "actors/MonsterTables.h"

namespace actors {

// Magic, fire, lightning, cold; bytes, so a sum past 255 wraps as the stored stat would.
using Resistances = std::array<std::uint8_t, 4>;

// Every function takes the difficulty d of the level in play; a value outside 0..3 is read as
// the nearest difficulty. p is a power value, o a to-hit or damage offset, given by the caller.
int typeMinLife(const MonsterType& row, int p, int d);
int typeMaxLife(const MonsterType& row, int p, int d);
int typeLevel(const MonsterType& row, int d);
int typeExperience(const MonsterType& row, int p, int d);
Resistances typeResistances(const MonsterType& row, int d);
int typeToHit(const MonsterType& row, int o, int d);
int typeMinDamage(const MonsterType& row, int o, int d);
int typeMaxDamage(const MonsterType& row, int o, int d);

int uniqueLife(const UniqueMonster& u, int p, int d);
int uniqueLevel(const UniqueMonster& u, int d);
int uniqueTreasureLevel(const UniqueMonster& u, int p, int d);
Resistances uniqueResistances(const UniqueMonster& u, int d);
int uniqueMinDamage(const UniqueMonster& u, int p, int d);
int uniqueMaxDamage(const UniqueMonster& u, int p, int d);

}  // namespace actors
