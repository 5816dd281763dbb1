// The skill panel's description of one skill: its name, the level it is learned at, its kind,
// its own text with the current values, the stats that raise it, its cooldown and its cost.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Caster;

struct SkillDescriptionLine {
    std::string text;
    std::int32_t y = 0;    // relative to the panel
    bool heading = false;  // the name and "SELECT SKILL", drawn in the panel's font
};

// The lines of a skill id (below 0: "SELECT SKILL" alone), each centred on the text column.
// textWidth measures a line in the panel's font, for wrapping the modifier names.
std::vector<SkillDescriptionLine> describeSkill(
    std::int32_t skillId, const Caster& hero,
    const std::function<int(const std::string&)>& textWidth);
