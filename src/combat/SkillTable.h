// The skill rows of the ability table, looked up by skill id, and which class learns which skill.
#pragma once
#include <cstdint>

#include "combat/SpellInfo.h"

// Skill id s is row 64 + s of the ability table.
constexpr int kSkillRowBase = 64;
constexpr int kSkillRowCount = 34;

// The row of a skill id, or null for an id outside 0..33.
const SpellInfo* skillInfo(int skillId);
// The flags of a skill id; 0 (nothing allowed) for an id outside 0..33.
std::int32_t skillFlags(int skillId);

// Each class owns five skill ids in a row: the first comes with the hero, the others at the
// character levels below. Classes 4 and 5 own only placeholder rows.
constexpr int kSkillsPerClass = 5;
constexpr std::int32_t kClassSkillLevels[kSkillsPerClass] = {1, 8, 16, 24, 32};
// Skill id of slot 0..4 of a hero class 0..5; -1 for any other class or slot.
int classSkill(int heroClass, int slot);
