// The spell rows of the ability table, looked up by spell id, and the rules read straight off them.
#pragma once
#include <cstdint>

#include "combat/SpellInfo.h"

// Rows 0..63 are spells, row = spell id; ids 45..63 and the "EMPTY" ids are rows without a spell.
constexpr int kSpellRowCount = 64;
// The ids a hero can have: 0..44.
constexpr int kSpellIdCount = 45;

// The row of a spell id, or null for an id outside 0..63.
const SpellInfo* spellInfo(int spellId);
// The flags of a spell id; 0 (nothing allowed) for an id outside 0..63.
std::int32_t spellFlags(int spellId);
// A requirement raised `steps` times by requirement += int(requirement * 0.2), once for every
// spell level above the first; -1 stays -1.
std::int32_t raisedRequirement(std::int32_t requirement, int steps);
// The book requirement of a spell raised `steps` times; -1 for an id outside 0..63, the same as a
// row without a book.
std::int32_t spellMagicRequirement(int spellId, int steps);

// The ability table as one run of rows: spells 0..63, then skill id s at row 64 + s. Null outside.
constexpr int kAbilityRowCount = 98;
const SpellInfo* abilityRow(int row);
